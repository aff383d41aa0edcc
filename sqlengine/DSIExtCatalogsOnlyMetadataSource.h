// The catalogs of the data store's tables, each once, in the order first seen.
#ifndef KORVA_SQLENGINE_DSIEXTCATALOGSONLYMETADATASOURCE_H
#define KORVA_SQLENGINE_DSIEXTCATALOGSONLYMETADATASOURCE_H

#include "SQLEngine/DSIExtMetadataHelper.h"
#include "dsi/Catalog/DSIMetadataSource.h"
#include "support/AutoPtr.h"

#include <set>

namespace Korva
{
namespace SQLEngine
{
class DSIExtCatalogsOnlyMetadataSource : public DSI::DSIMetadataSource
{
public:
    // A null helper is an invalid argument.
    DSIExtCatalogsOnlyMetadataSource(const DSI::DSIMetadataRestrictions& in_restrictions,
                                     Support::AutoPtr<DSIExtMetadataHelper> in_helper);

    void CloseCursor() override {}

    // TABLE_CAT only.
    bool GetMetadata(DSI::DSIOutputMetadataColumnTag in_tag, Support::SqlData* io_data, korva_int32 in_offset,
                     korva_int32 in_maxSize) override;

    bool Move(DSI::DSIDirection in_direction, korva_int32 in_offset) override;

private:
    Support::AutoPtr<DSIExtMetadataHelper> m_helper;
    _Identifier m_current;
    // Told apart code unit by code unit: names that differ only in case are both listed.
    std::set<Support::korva_wstring> m_returned;
};
} // namespace SQLEngine
} // namespace Korva

#endif
