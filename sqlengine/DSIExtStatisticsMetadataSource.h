// SQLStatistics: a table-statistics row when the table knows its row count, then a row per column of each
// index (unique ones only when asked).
#ifndef KORVA_SQLENGINE_DSIEXTSTATISTICSMETADATASOURCE_H
#define KORVA_SQLENGINE_DSIEXTSTATISTICSMETADATASOURCE_H

#include "SQLEngine/DSIExtResultSet.h"
#include "dsi/Catalog/DSIMetadataSource.h"

namespace Korva
{
namespace SQLEngine
{
class DSIExtIndexMetadata;
class DSIExtSqlDataEngine;

class DSIExtStatisticsMetadataSource : public DSI::DSIMetadataSource
{
public:
    // Opens the restricted table now; a null data engine is an invalid argument.
    DSIExtStatisticsMetadataSource(const DSI::DSIMetadataRestrictions& in_restrictions,
                                   DSIExtSqlDataEngine* in_dataEngine);

    // Releases the table; later moves answer false.
    void CloseCursor() override;

    bool GetMetadata(DSI::DSIOutputMetadataColumnTag in_tag, Support::SqlData* io_data, korva_int32 in_offset,
                     korva_int32 in_maxSize) override;

    bool Move(DSI::DSIDirection in_direction, korva_int32 in_offset) override;

private:
    Support::SharedPtr<DSIExtResultSet> m_table;
    korva_int32 m_position;
    korva_uint32 m_indexesTaken;
    DSIExtIndexMetadata* m_index;
    bool m_isUniqueOnly;
    bool m_isStarted;
};
} // namespace SQLEngine
} // namespace Korva

#endif
