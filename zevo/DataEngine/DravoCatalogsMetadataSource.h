// SQLTables' list of every catalog (SQL_ALL_CATALOGS) over Zevo: the one catalog the driver names,
// ZEVO, without asking the server. The engine's own source would walk every table of every schema
// to find the catalogs on the way.
#ifndef KORVA_DRAVO_DRAVOCATALOGSMETADATASOURCE_H
#define KORVA_DRAVO_DRAVOCATALOGSMETADATASOURCE_H

#include "dsi/Catalog/DSIMetadataSource.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace Dravo
{
class DravoCatalogsMetadataSource : public DSI::DSIMetadataSource
{
public:
    explicit DravoCatalogsMetadataSource(const DSI::DSIMetadataRestrictions& in_restrictions);

    void CloseCursor() override {}

    // TABLE_CAT only.
    bool GetMetadata(DSI::DSIOutputMetadataColumnTag in_tag, Support::SqlData* io_data, korva_int32 in_offset,
                     korva_int32 in_maxSize) override;

    // One row, then the end.
    bool Move(DSI::DSIDirection in_direction, korva_int32 in_offset) override;

private:
    Support::korva_wstring m_catalog;
    bool m_isStarted = false;
};
} // namespace Dravo
} // namespace Korva

#endif
