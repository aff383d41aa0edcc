/*
 * Walks a range of the swap assistant's block map and hands out the block pointers, without
 * touching the map or its finished marks.
 */
#include "sqlengine/Execution/ETMSBlockIterator.h"

#include "dsi/RowStore/RowStoreErrors.h"

namespace Korva
{
namespace SQLEngine
{
ETMSBlockIterator::ETMSBlockIterator(Position in_begin, Position in_end) : m_current(in_begin), m_end(in_end)
{
}

bool ETMSBlockIterator::HasMore()
{
    return m_current != m_end;
}

DSI::RowBlock* ETMSBlockIterator::Next()
{
    if (m_current == m_end)
    {
        DSI::ThrowRowStoreInvalidOperation("Next", "ETMSBlockIterator", __LINE__);
    }
    DSI::RowBlock* block = m_current->second.m_block;
    // Moved on before the block is returned, so erasing that block's map entry leaves m_current
    // valid.
    ++m_current;
    return block;
}
} // namespace SQLEngine
} // namespace Korva
