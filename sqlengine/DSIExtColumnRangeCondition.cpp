#include "sqlengine/DSIExtColumnRangeCondition.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/DSIExtKeyBuffer.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const RANGE_CONDITION_SOURCE = "DSIExtColumnRangeCondition";

std::unique_ptr<DSIExtKeyBuffer> MakeRangeBuffer(const Support::SqlTypeMetadata& in_type, bool in_isOwning)
{
    return std::unique_ptr<DSIExtKeyBuffer>(DSIExtKeyBuffer::CreateBuffer(in_type, in_isOwning).Detach());
}

std::unique_ptr<DSIExtKeyBuffer> CloneRangeBuffer(DSIExtRangeEndpointType in_type,
                                                  const std::unique_ptr<DSIExtKeyBuffer>& in_buffer)
{
    if ((DSIEXT_ENDPOINT_UNBOUNDED == in_type) || !in_buffer)
    {
        return nullptr;
    }
    return std::unique_ptr<DSIExtKeyBuffer>(in_buffer->Clone().Detach());
}
} // namespace

DSIExtColumnRangeCondition::DSIExtColumnRangeCondition(const Support::SqlTypeMetadata& in_columnType,
                                                       DSIExtRangeEndpointType in_minimumType,
                                                       DSIExtRangeEndpointType in_maximumType)
    : DSIExtColumnCondition(DSIEXT_CC_RANGE), m_columnType(in_columnType), m_minimumType(in_minimumType),
      m_maximumType(in_maximumType)
{
    if ((DSIEXT_ENDPOINT_UNBOUNDED == in_minimumType) && (DSIEXT_ENDPOINT_UNBOUNDED == in_maximumType))
    {
        PSThrow::InvalidArgument(RANGE_CONDITION_SOURCE, __LINE__);
    }
    if (DSIEXT_ENDPOINT_UNBOUNDED != in_minimumType)
    {
        m_minimumBuffer = MakeRangeBuffer(m_columnType, false);
    }
    if (DSIEXT_ENDPOINT_UNBOUNDED != in_maximumType)
    {
        m_maximumBuffer = MakeRangeBuffer(m_columnType, false);
    }
}

DSIExtColumnRangeCondition::DSIExtColumnRangeCondition(const DSIExtColumnRangeCondition& in_other)
    : DSIExtColumnCondition(DSIEXT_CC_RANGE), m_columnType(in_other.m_columnType),
      m_minimumType(in_other.m_minimumType), m_maximumType(in_other.m_maximumType),
      m_minimumBuffer(CloneRangeBuffer(in_other.m_minimumType, in_other.m_minimumBuffer)),
      m_maximumBuffer(CloneRangeBuffer(in_other.m_maximumType, in_other.m_maximumBuffer))
{
}

DSIExtColumnRangeCondition::~DSIExtColumnRangeCondition() {}

const DSIExtColumnRangeCondition* DSIExtColumnRangeCondition::GetAsColumnRange() const
{
    return this;
}

DSIExtColumnRangeCondition* DSIExtColumnRangeCondition::GetAsColumnRange()
{
    return this;
}

Support::AutoPtr<DSIExtColumnCondition> DSIExtColumnRangeCondition::Clone() const
{
    return Support::AutoPtr<DSIExtColumnCondition>(new DSIExtColumnRangeCondition(*this));
}

void DSIExtColumnRangeCondition::SetMinimumType(DSIExtRangeEndpointType in_type)
{
    if ((DSIEXT_ENDPOINT_UNBOUNDED == in_type) && (DSIEXT_ENDPOINT_UNBOUNDED == m_maximumType))
    {
        PSThrow::InvalidArgument(RANGE_CONDITION_SOURCE, __LINE__);
    }
    m_minimumType = in_type;
}

void DSIExtColumnRangeCondition::SetMaximumType(DSIExtRangeEndpointType in_type)
{
    if ((DSIEXT_ENDPOINT_UNBOUNDED == in_type) && (DSIEXT_ENDPOINT_UNBOUNDED == m_minimumType))
    {
        PSThrow::InvalidArgument(RANGE_CONDITION_SOURCE, __LINE__);
    }
    m_maximumType = in_type;
}

DSIExtKeySegment DSIExtColumnRangeCondition::GetMinimumSegment() const
{
    return GetEndSegment(m_minimumType, m_minimumBuffer, "GetMinimumSegment");
}

DSIExtKeySegment DSIExtColumnRangeCondition::GetMaximumSegment() const
{
    return GetEndSegment(m_maximumType, m_maximumBuffer, "GetMaximumSegment");
}

void DSIExtColumnRangeCondition::SetMinimumSegment(const DSIExtKeySegment& in_segment, bool in_copy)
{
    SetEndSegment(m_minimumType, m_minimumBuffer, in_segment, in_copy, "SetMinimumSegment");
}

void DSIExtColumnRangeCondition::SetMaximumSegment(const DSIExtKeySegment& in_segment, bool in_copy)
{
    SetEndSegment(m_maximumType, m_maximumBuffer, in_segment, in_copy, "SetMaximumSegment");
}

DSIExtKeySegment DSIExtColumnRangeCondition::GetEndSegment(DSIExtRangeEndpointType in_type,
                                                           const std::unique_ptr<DSIExtKeyBuffer>& in_buffer,
                                                           const char* in_operation) const
{
    if (DSIEXT_ENDPOINT_UNBOUNDED == in_type)
    {
        PSThrow::InvalidOperation(in_operation, RANGE_CONDITION_SOURCE, __LINE__);
    }
    // An end made bounded after construction has no buffer until its first value.
    return in_buffer ? in_buffer->GetSegment() : DSIExtKeySegment();
}

void DSIExtColumnRangeCondition::SetEndSegment(DSIExtRangeEndpointType in_type,
                                               std::unique_ptr<DSIExtKeyBuffer>& io_buffer,
                                               const DSIExtKeySegment& in_segment, bool in_copy,
                                               const char* in_operation)
{
    if (DSIEXT_ENDPOINT_UNBOUNDED == in_type)
    {
        PSThrow::InvalidOperation(in_operation, RANGE_CONDITION_SOURCE, __LINE__);
    }
    if (!io_buffer || (in_copy && !io_buffer->IsOwning()))
    {
        io_buffer = MakeRangeBuffer(m_columnType, in_copy);
    }
    io_buffer->SetValue(in_segment);
}
} // namespace SQLEngine
} // namespace Korva
