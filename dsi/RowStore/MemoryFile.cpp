/*
 * Maps a byte position to a block and an offset in it, and copies block by block for reads and
 * writes. Read and Write share one position and advance it only after the whole copy. Blocks come
 * from the memory manager, which may refuse them, and go back to it in Clear.
 */
#include "dsi/RowStore/MemoryFile.h"

#include "dsi/RowStore/MemoryFileBlock.h"
#include "dsi/RowStore/MemoryManager.h"
#include "dsi/RowStore/RowStoreErrors.h"

#include <algorithm>
#include <cstring>

namespace Korva
{
namespace DSI
{
using namespace Support;

MemoryFile::MemoryFile(korva_uint32 in_blockSize)
    : m_name("MemoryFile"), m_position(0), m_size(0), m_blockSize(in_blockSize)
{
}

MemoryFile::~MemoryFile()
{
    Clear();
}

bool MemoryFile::IsOpen()
{
    return true;
}

void MemoryFile::Flush() {}

const korva_wstring& MemoryFile::GetName() const
{
    return m_name;
}

korva_int64 MemoryFile::GetPosition()
{
    return m_position;
}

bool MemoryFile::ReOpen(FileOpenMode in_mode)
{
    return true;
}

void MemoryFile::Clear()
{
    MemoryManager* manager = MemoryManager::GetInstance();
    // Entries skipped by a seek past the end are null; ReleaseBlock ignores them.
    for (MemoryFileBlock* block : m_blocks)
    {
        manager->ReleaseBlock(block);
    }
    m_blocks.clear();
    m_position = 0;
    m_size = 0;
}

korva_int64 MemoryFile::Seek(korva_int64 in_offset, SeekDirection in_direction)
{
    korva_int64 position = 0;
    switch (in_direction)
    {
    case SEEK_DIR_FORWARD:
        position = m_position + in_offset;
        break;
    case SEEK_DIR_BACKWARD:
        position = m_position - in_offset;
        break;
    case SEEK_DIR_START:
        position = in_offset;
        break;
    case SEEK_DIR_END:
        // The offset counts back from the end: size 100 and offset 30 give position 70.
        position = m_size - in_offset;
        break;
    default:
        ThrowRowStoreInvalidArgument("MemoryFile", __LINE__);
    }
    if (position < 0)
    {
        m_position = 0;
        return -1;
    }
    // A position past the size is accepted. Read returns 0 there, and Write extends the file from
    // it.
    m_position = position;
    return m_position;
}

korva_int64 MemoryFile::Read(char* out_buffer, korva_int64 in_count)
{
    if ((nullptr == out_buffer) || (in_count <= 0))
    {
        ThrowRowStoreInvalidArgument("MemoryFile", __LINE__);
    }
    if (m_position >= m_size)
    {
        return 0;
    }
    const korva_int64 total = std::min(in_count, m_size - m_position);
    // With 16384-byte blocks, position 40000 is block 2, offset 7232. A 10000-byte read then takes
    // 9152 bytes from block 2 and 848 from the start of block 3.
    korva_uint64 index = static_cast<korva_uint64>(m_position) / m_blockSize;
    korva_uint64 offset = static_cast<korva_uint64>(m_position) % m_blockSize;
    korva_int64 done = 0;
    while (done < total)
    {
        if ((index >= m_blocks.size()) || (nullptr == m_blocks[index]))
        {
            ThrowRowStoreError("SwapReadError");
        }
        const korva_int64 piece = std::min<korva_int64>(total - done, m_blockSize - offset);
        std::memcpy(out_buffer + done, m_blocks[index]->GetBuffer() + offset, piece);
        done += piece;
        ++index;
        offset = 0;
    }
    m_position += total;
    return total;
}

MemoryFileBlock* MemoryFile::GetBlockForWrite(korva_uint64 in_index)
{
    if (in_index >= m_blocks.size())
    {
        // Lengthening may leave null entries before in_index. They stay unallocated and uncharged
        // until written, and Read raises an error on reaching one.
        m_blocks.resize(in_index + 1, nullptr);
    }
    if (nullptr == m_blocks[in_index])
    {
        m_blocks[in_index] = MemoryManager::GetInstance()->AllocateBlock(m_blockSize);
        // The entry stays null after a refusal, so a later write can try again.
        if (nullptr == m_blocks[in_index])
        {
            ThrowRowStoreError("DSIMemAllocErr");
        }
    }
    return m_blocks[in_index];
}

korva_int64 MemoryFile::Write(const char* in_buffer, korva_int64 in_count)
{
    if ((nullptr == in_buffer) || (in_count < 0))
    {
        ThrowRowStoreInvalidArgument("MemoryFile", __LINE__);
    }
    if (0 == in_count)
    {
        return 0;
    }
    korva_uint64 index = static_cast<korva_uint64>(m_position) / m_blockSize;
    korva_uint64 offset = static_cast<korva_uint64>(m_position) % m_blockSize;
    korva_int64 done = 0;
    while (done < in_count)
    {
        MemoryFileBlock* block = GetBlockForWrite(index);
        const korva_int64 piece = std::min<korva_int64>(in_count - done, m_blockSize - offset);
        std::memcpy(block->GetBuffer() + offset, in_buffer + done, piece);
        done += piece;
        ++index;
        offset = 0;
    }
    // Reached only when all blocks were obtained. If one is refused, position and size keep their
    // old values, though earlier pieces are already copied. The maximum keeps a write inside the
    // file from shrinking it.
    m_position += in_count;
    m_size = std::max(m_size, m_position);
    return in_count;
}
} // namespace DSI
} // namespace Korva
