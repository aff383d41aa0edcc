/*
 * Allocates a block's zero-filled buffer on construction and frees it on destruction.
 */
#include "dsi/RowStore/MemoryFileBlock.h"

namespace Korva
{
namespace DSI
{
MemoryFileBlock::MemoryFileBlock(korva_uint32 in_size) : m_buffer(new char[in_size]()), m_size(in_size) {}

MemoryFileBlock::~MemoryFileBlock()
{
    delete[] m_buffer;
}
} // namespace DSI
} // namespace Korva
