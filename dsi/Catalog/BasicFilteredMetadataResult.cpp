/*
 * Passes source, columns, filters, log and filtering flag unchanged to FilteredMetadataResult,
 * which does the work. Its own part is to refuse derived columns, since a result of this kind has
 * none to compute.
 */
#include "dsi/Catalog/BasicFilteredMetadataResult.h"

#include "dsi/Diagnostics/DSIException.h"

namespace Korva
{
namespace DSI
{
BasicFilteredMetadataResult::BasicFilteredMetadataResult(DSIMetadataSource* in_source,
                                                         std::vector<DSIOutputMetadataColumn*>& io_columns,
                                                         std::vector<DSIMetadataFilter*>& io_filters,
                                                         Support::ILogger* in_log, bool in_isFiltering)
    : FilteredMetadataResult(in_source, io_columns, io_filters, in_log, in_isFiltering)
{
}

bool BasicFilteredMetadataResult::GetDerivedMetadata(DSIDerivedMetadataColumnID, Support::SqlData*,
                                                     korva_int32, korva_int32)
{
    // The two -1 arguments are passed because no particular row or column is at fault.
    throw DSIException(Support::korva_wstring("CannotGetDerivedDataOnBasicResult"), -1, -1);
}
} // namespace DSI
} // namespace Korva
