// The result of the catalogs-only, schemas-only, table-types-only and catalogs-and-schemas
// enumerations: the columns derived as NULL read NULL. It always filters.
#ifndef KORVA_DSI_NULLCOLUMNSMETADATARESULT_H
#define KORVA_DSI_NULLCOLUMNSMETADATARESULT_H

#include "dsi/Catalog/FilteredMetadataResult.h"

namespace Korva
{
namespace DSI
{
class NullColumnsMetadataResult : public FilteredMetadataResult
{
public:
    NullColumnsMetadataResult(DSIMetadataSource* in_source, std::vector<DSIOutputMetadataColumn*>& io_columns,
                              std::vector<DSIMetadataFilter*>& io_filters, Support::ILogger* in_log);

    // NULL for a derived-NULL column; any other id throws "InvalidDerivedColumnID".
    bool GetDerivedMetadata(DSIDerivedMetadataColumnID in_derivedId, Support::SqlData* io_data,
                            korva_int32 in_offset, korva_int32 in_maxSize) override;
};
} // namespace DSI
} // namespace Korva

#endif
