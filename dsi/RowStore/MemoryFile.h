// An in-memory file of equal-sized blocks charged to the row-store budget.
#ifndef KORVA_DSI_MEMORYFILE_H
#define KORVA_DSI_MEMORYFILE_H

#include "support/IFile.h"
#include "support/korva_wstring.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class MemoryFileBlock;

// Takes the place of a swap file under the memory-only strategy. Byte p lies in block
// p / block size at offset p mod block size; blocks are made on first write.
class MemoryFile : public Support::IFile
{
public:
    explicit MemoryFile(korva_uint32 in_blockSize);

    // Gives every block back to the memory manager.
    ~MemoryFile() override;

    // Always true.
    bool IsOpen() override;

    // Does nothing.
    void Flush() override;

    // "MemoryFile".
    const Support::korva_wstring& GetName() const override;

    korva_int64 GetPosition() override;

    // Reads up to in_count bytes below the size; a missing block raises "SwapReadError".
    korva_int64 Read(char* out_buffer, korva_int64 in_count) override;

    // Does nothing and keeps the content.
    bool ReOpen(Support::FileOpenMode in_mode) override;

    // A negative result position resets the position to 0 and returns -1.
    korva_int64 Seek(korva_int64 in_offset, SeekDirection in_direction) override;

    // Writes at the position, making blocks as needed; a refused block raises "DSIMemAllocErr".
    korva_int64 Write(const char* in_buffer, korva_int64 in_count) override;

    // Gives every block back and empties the file.
    virtual void Clear();

private:
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // The block of list entry in_index, made (and the list lengthened) when missing.
    MemoryFileBlock* GetBlockForWrite(korva_uint64 in_index);

    std::vector<MemoryFileBlock*> m_blocks;
    Support::korva_wstring m_name;
    korva_int64 m_position;
    korva_int64 m_size;
    korva_uint32 m_blockSize;
};
} // namespace DSI
} // namespace Korva

#endif
