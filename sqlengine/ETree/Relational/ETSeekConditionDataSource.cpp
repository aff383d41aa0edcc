/*
 * Keeps the state behind one seek value: the expression, a request whose buffer is reused for each
 * evaluation, the key segment and the conversion status. Derived classes get the steps for
 * evaluating and for setting segment and status, while GetData hands out the result.
 */
#include "sqlengine/ETree/Relational/ETSeekConditionDataSource.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const SEEK_DATA_SOURCE_SOURCE = "ETree/Relational/ETSeekConditionDataSource";

// Checked before the request is built over the metadata.
Support::SqlTypeMetadata* CheckedSeekValueType(ETValueExpr* in_valueExpr,
                                               Support::SqlTypeMetadata* in_metadata)
{
    if ((nullptr == in_valueExpr) || (nullptr == in_metadata))
    {
        PSThrow::InvalidArgument(SEEK_DATA_SOURCE_SOURCE, __LINE__);
    }
    if (Support::TDW_BUFFER_OWNED != in_metadata->GetBufferOwnership())
    {
        PSThrow::InvalidOperation("ETSeekConditionDataSource", SEEK_DATA_SOURCE_SOURCE, __LINE__);
    }
    return in_metadata;
}
} // namespace

ETSeekConditionDataSource::ETSeekConditionDataSource(Support::SharedPtr<ETValueExpr> in_valueExpr,
                                                     Support::SqlTypeMetadata* in_metadata)
    : m_valueExpr(in_valueExpr), m_request(CheckedSeekValueType(in_valueExpr.Get(), in_metadata), true),
      m_status(ET_SEEK_DATA_EXACT)
{
    m_request.SetMaxSize(-1);
}

ETSeekConditionDataSource::~ETSeekConditionDataSource() {}

const DSIExtKeySegment& ETSeekConditionDataSource::GetData() const
{
    // The rounded statuses pass, since a neighbouring key is still usable as a range bound once
    // its endpoint type is adjusted.
    if ((ET_SEEK_DATA_BELOW_TYPE == m_status) || (ET_SEEK_DATA_ABOVE_TYPE == m_status))
    {
        PSThrow::InvalidOperation("GetData", SEEK_DATA_SOURCE_SOURCE, __LINE__);
    }
    return m_segment;
}

Support::SqlData* ETSeekConditionDataSource::EvaluateValue()
{
    Support::SqlData* value = m_request.GetSqlData();
    // The request serves row after row, so a NULL flag or an offset left by the previous
    // evaluation has to be cleared before the expression writes its value.
    value->SetNull(false);
    m_request.SetOffset(0);
    m_valueExpr->RetrieveData(m_request);
    return value;
}

void ETSeekConditionDataSource::SetSegmentFrom(Support::SqlData* in_value)
{
    // A NULL key matches no row; without a value the generator knows.
    if (in_value->IsNull() || (nullptr == in_value->GetBuffer()))
    {
        ClearSegment();
        return;
    }
    // The bytes are not copied: the segment holds good only while the value keeps this buffer and
    // its contents. A zero-length value with a buffer is a real key, unlike NULL.
    m_segment.m_value = in_value->GetBuffer();
    m_segment.m_length = in_value->GetLength();
}
} // namespace SQLEngine
} // namespace Korva
