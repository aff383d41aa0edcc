// One fixed-size block of a memory file, charged to the row-store budget.
#ifndef KORVA_DSI_MEMORYFILEBLOCK_H
#define KORVA_DSI_MEMORYFILEBLOCK_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace DSI
{
// Made only by MemoryManager::AllocateBlock and freed only by MemoryManager::ReleaseBlock,
// so that every block's charge goes back to the budget.
class MemoryFileBlock
{
public:
    korva_uint32 GetSize() const { return m_size; }

    char* GetBuffer() { return m_buffer; }

private:
    friend class MemoryManager;

    // A zero-filled buffer of in_size bytes; throws std::bad_alloc.
    explicit MemoryFileBlock(korva_uint32 in_size);
    ~MemoryFileBlock();

    MemoryFileBlock(const MemoryFileBlock&) = delete;
    MemoryFileBlock& operator=(const MemoryFileBlock&) = delete;

    char* m_buffer;
    korva_uint32 m_size;
};
} // namespace DSI
} // namespace Korva

#endif
