#include "sqlengine/Execution/ETChunkComparator.h"

#include "dsi/RowStore/RowBlock.h"
#include "sqlengine/Execution/ETRowComparator.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
inline korva_uint64 RowOffset(const ETChunk* in_chunk)
{
    return in_chunk->m_block->GetOffsets()[in_chunk->m_currentRow - in_chunk->m_block->GetFirstRow()];
}
} // namespace

bool ETChunkComparator::operator()(const ETChunk* in_x, const ETChunk* in_y) const
{
    if (m_usesPrefix && (in_x->m_prefix != in_y->m_prefix))
    {
        return in_y->m_prefix < in_x->m_prefix;
    }
    m_rowComparator.SetBuffers(in_y->m_block->GetBytes(), in_x->m_block->GetBytes());
    const korva_int32 order = m_rowComparator.Order(RowOffset(in_y), RowOffset(in_x));
    // Equal keys leave in the order of their runs, which hold the rows in the order they came: the
    // sort is stable, so that a bounded top-n keeps the same rows among equal keys.
    return (0 != order) ? (order < 0) : (in_y->m_firstRow < in_x->m_firstRow);
}
} // namespace SQLEngine
} // namespace Korva
