/*
 * Keeps the values and the optional last condition of an index seek, and checks at construction
 * that the index can take that shape. Each equality column pairs a segment, which readers see,
 * with a key buffer, which backs it; SetSegment and the copy constructor update both together. The
 * last column condition has one owner at a time and can be taken out and put back between seeks.
 */
#include "sqlengine/DSIExtSeekCondition.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/IColumn.h"
#include "sqlengine/DSIExtKeyBuffer.h"
#include "sqlengine/IIndexMetadata.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const SEEK_CONDITION_SOURCE = "DSIExtSeekCondition";
}

DSIExtSeekCondition::DSIExtSeekCondition(const IIndexMetadata& in_index, korva_uint16 in_equalityCount,
                                         Support::AutoPtr<DSIExtColumnCondition> in_lastColumnCondition)
    : m_index(in_index), m_segments(in_equalityCount), m_buffers(in_equalityCount),
      m_lastColumnCondition(in_lastColumnCondition)
{
    // Counts the last condition as one more column: on a three-column index, two equality columns
    // plus a condition make 3 and pass, while three plus a condition make 4 and are refused.
    const std::size_t fixedColumns = in_equalityCount + (m_lastColumnCondition.IsNull() ? 0 : 1);
    const std::size_t indexColumns = m_index.GetIndexColumns().size();
    if (0 == fixedColumns)
    {
        PSThrow::InvalidArgument(SEEK_CONDITION_SOURCE, __LINE__);
    }
    if (indexColumns < fixedColumns)
    {
        PSThrow::InvalidArgument(SEEK_CONDITION_SOURCE, __LINE__);
    }
    // Without partial-key seeks every index column needs an equality value, which also rules out a
    // last condition, as no column is left for it.
    if (!m_index.IsPartialKeySeekSupported() && (in_equalityCount != indexColumns))
    {
        PSThrow::InvalidArgument(SEEK_CONDITION_SOURCE, __LINE__);
    }
    if (!m_lastColumnCondition.IsNull() &&
        !m_index.IsColumnConditionTypeSupported(m_lastColumnCondition->GetConditionType()))
    {
        PSThrow::InvalidArgument(SEEK_CONDITION_SOURCE, __LINE__);
    }
}

// The index is shared by reference, so it must outlive the copies too. Segments are read back from
// the cloned buffers rather than copied from the source, whose segments are tied to its own
// buffers. Columns not yet set stay without buffer and value.
DSIExtSeekCondition::DSIExtSeekCondition(const DSIExtSeekCondition& in_other)
    : m_index(in_other.m_index), m_segments(in_other.m_segments.size()), m_buffers(in_other.m_buffers.size())
{
    for (std::size_t i = 0; i < m_buffers.size(); ++i)
    {
        if (in_other.m_buffers[i])
        {
            m_buffers[i].reset(in_other.m_buffers[i]->Clone().Detach());
            m_segments[i] = m_buffers[i]->GetSegment();
        }
    }
    if (!in_other.m_lastColumnCondition.IsNull())
    {
        m_lastColumnCondition = in_other.m_lastColumnCondition->Clone();
    }
}

DSIExtSeekCondition::~DSIExtSeekCondition() {}

Support::AutoPtr<DSIExtSeekCondition> DSIExtSeekCondition::Clone() const
{
    return Support::AutoPtr<DSIExtSeekCondition>(new DSIExtSeekCondition(*this));
}

void DSIExtSeekCondition::SetSegment(korva_uint16 in_column, const DSIExtKeySegment& in_segment, bool in_copy)
{
    // This bound also covers the index column lookup below, because the constructor refused more
    // equality columns than the index has.
    if (in_column >= m_segments.size())
    {
        PSThrow::InvalidOperation("SetSegment", SEEK_CONDITION_SOURCE, __LINE__);
    }
    std::unique_ptr<DSIExtKeyBuffer>& buffer = m_buffers[in_column];
    // A buffer is replaced only when a copy is wanted and it merely refers to bytes. An owning
    // buffer is kept even when in_copy is false.
    if (!buffer || (in_copy && !buffer->IsOwning()))
    {
        // Made before the old buffer goes, so a type the buffers refuse leaves the column as it was.
        Support::AutoPtr<DSIExtKeyBuffer> made =
            DSIExtKeyBuffer::CreateBuffer(*m_index.GetIndexColumns()[in_column]->GetMetadata(), in_copy);
        buffer.reset(made.Detach());
    }
    buffer->SetValue(in_segment);
    // Read after SetValue, so the segment describes the new value and not the one before it.
    m_segments[in_column] = buffer->GetSegment();
}

const DSIExtColumnCondition& DSIExtSeekCondition::GetLastColumnCondition() const
{
    if (m_lastColumnCondition.IsNull())
    {
        PSThrow::InvalidOperation("GetLastColumnCondition", SEEK_CONDITION_SOURCE, __LINE__);
    }
    return *m_lastColumnCondition;
}

DSIExtColumnCondition& DSIExtSeekCondition::GetLastColumnCondition()
{
    if (m_lastColumnCondition.IsNull())
    {
        PSThrow::InvalidOperation("GetLastColumnCondition", SEEK_CONDITION_SOURCE, __LINE__);
    }
    return *m_lastColumnCondition;
}

Support::AutoPtr<DSIExtColumnCondition> DSIExtSeekCondition::TakeLastColumnCondition()
{
    if (m_lastColumnCondition.IsNull())
    {
        PSThrow::InvalidOperation("TakeLastColumnCondition", SEEK_CONDITION_SOURCE, __LINE__);
    }
    // Detach leaves the member null, which is what lets SetLastColumnCondition accept another.
    // With zero equality columns, nothing is fixed in between.
    return Support::AutoPtr<DSIExtColumnCondition>(m_lastColumnCondition.Detach());
}

void DSIExtSeekCondition::SetLastColumnCondition(Support::AutoPtr<DSIExtColumnCondition> in_condition)
{
    if (in_condition.IsNull())
    {
        PSThrow::InvalidArgument(SEEK_CONDITION_SOURCE, __LINE__);
    }
    // A held condition is never silently replaced; call TakeLastColumnCondition first.
    if (!m_lastColumnCondition.IsNull())
    {
        PSThrow::InvalidOperation("SetLastColumnCondition", SEEK_CONDITION_SOURCE, __LINE__);
    }
    m_lastColumnCondition = in_condition;
}
} // namespace SQLEngine
} // namespace Korva
