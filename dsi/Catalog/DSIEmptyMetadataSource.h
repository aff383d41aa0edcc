// A row source without rows, for catalog calls the data store offers no source for.
#ifndef KORVA_DSI_DSIEMPTYMETADATASOURCE_H
#define KORVA_DSI_DSIEMPTYMETADATASOURCE_H

#include "dsi/Catalog/DSIMetadataSource.h"

namespace Korva
{
namespace DSI
{
class DSIEmptyMetadataSource : public DSIMetadataSource
{
public:
    explicit DSIEmptyMetadataSource(const DSIMetadataRestrictions& in_restrictions);

    void CloseCursor() override {}

    // Marks the cell NULL.
    bool GetMetadata(DSIOutputMetadataColumnTag in_tag, Support::SqlData* io_data, korva_int32 in_offset,
                     korva_int32 in_maxSize) override;

    bool Move(DSIDirection, korva_int32) override { return false; }
};
} // namespace DSI
} // namespace Korva

#endif
