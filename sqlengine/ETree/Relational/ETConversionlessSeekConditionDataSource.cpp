/*
 * Refreshes a seek value by handing the evaluated expression straight to the index segment, and
 * only while the base class marks it stale.
 */
#include "sqlengine/ETree/Relational/ETConversionlessSeekConditionDataSource.h"

namespace Korva
{
namespace SQLEngine
{
ETConversionlessSeekConditionDataSource::ETConversionlessSeekConditionDataSource(
    Support::SharedPtr<ETValueExpr> in_valueExpr, Support::SqlTypeMetadata* in_metadata)
    : ETSeekConditionDataSource(in_valueExpr, in_metadata)
{
}

bool ETConversionlessSeekConditionDataSource::UpdateData(ETSeekConditionDataConversionStatus& out_status)
{
    // Without a conversion nothing can be rounded or out of range.
    out_status = ET_SEEK_DATA_EXACT;
    if (!IsStale())
    {
        return false;
    }
    SetSegmentFrom(EvaluateValue());
    SetStale(false);
    return true;
}
} // namespace SQLEngine
} // namespace Korva
