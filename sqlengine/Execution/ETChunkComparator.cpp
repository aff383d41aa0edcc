#include "sqlengine/Execution/ETChunkComparator.h"

#include "dsi/RowBlock.h"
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
    return m_rowComparator(RowOffset(in_y), RowOffset(in_x));
}
} // namespace SQLEngine
} // namespace Korva
