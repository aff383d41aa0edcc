/*
 * Supplies a catalog call with no rows: Move() reports none, and a cell asked for anyway is set to
 * NULL instead of keeping old contents.
 */
#include "dsi/Catalog/DSIEmptyMetadataSource.h"

#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace DSI
{
DSIEmptyMetadataSource::DSIEmptyMetadataSource(const DSIMetadataRestrictions& in_restrictions)
    : DSIMetadataSource(in_restrictions)
{
}

bool DSIEmptyMetadataSource::GetMetadata(DSIOutputMetadataColumnTag, Support::SqlData* io_data, korva_int32,
                                         korva_int32)
{
    io_data->SetNull(true);
    return false;
}
} // namespace DSI
} // namespace Korva
