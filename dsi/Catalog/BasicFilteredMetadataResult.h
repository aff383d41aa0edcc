// A full catalog result: every column comes from the row source.
#ifndef KORVA_DSI_BASICFILTEREDMETADATARESULT_H
#define KORVA_DSI_BASICFILTEREDMETADATARESULT_H

#include "dsi/Catalog/FilteredMetadataResult.h"

namespace Korva
{
namespace DSI
{
class BasicFilteredMetadataResult : public FilteredMetadataResult
{
public:
    BasicFilteredMetadataResult(DSIMetadataSource* in_source,
                                std::vector<DSIOutputMetadataColumn*>& io_columns,
                                std::vector<DSIMetadataFilter*>& io_filters, Support::ILogger* in_log,
                                bool in_isFiltering);

    // Always throws "CannotGetDerivedDataOnBasicResult".
    bool GetDerivedMetadata(DSIDerivedMetadataColumnID in_derivedId, Support::SqlData* io_data,
                            korva_int32 in_offset, korva_int32 in_maxSize) override;
};
} // namespace DSI
} // namespace Korva

#endif
