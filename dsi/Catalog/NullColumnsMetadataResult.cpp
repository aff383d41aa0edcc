/*
 * Supplies NULL for the derived columns of a filtered result and leaves row movement and all other
 * columns to the base class. The base constructor is always given true for filtering, so the
 * source sees the filters and CheckRow tests each row.
 */
#include "dsi/Catalog/NullColumnsMetadataResult.h"

#include "dsi/Diagnostics/DSIException.h"
#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace DSI
{
NullColumnsMetadataResult::NullColumnsMetadataResult(DSIMetadataSource* in_source,
                                                     std::vector<DSIOutputMetadataColumn*>& io_columns,
                                                     std::vector<DSIMetadataFilter*>& io_filters,
                                                     Support::ILogger* in_log)
    : FilteredMetadataResult(in_source, io_columns, io_filters, in_log, true)
{
}

bool NullColumnsMetadataResult::GetDerivedMetadata(DSIDerivedMetadataColumnID in_derivedId,
                                                   Support::SqlData* io_data, korva_int32, korva_int32)
{
    if (DSI_DERIVED_NULL_COLUMN != in_derivedId)
    {
        throw DSIException(Support::korva_wstring("InvalidDerivedColumnID"), -1, -1);
    }
    // RetrieveData sends only derived columns here, so ordinary columns still read from the
    // source.
    io_data->SetNull(true);
    return false;
}
} // namespace DSI
} // namespace Korva
