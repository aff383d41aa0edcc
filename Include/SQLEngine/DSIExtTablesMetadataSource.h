// SQLTables over the data store's metadata helper: one row per table, every one of type "TABLE".
#ifndef KORVA_SQLENGINE_DSIEXTTABLESMETADATASOURCE_H
#define KORVA_SQLENGINE_DSIEXTTABLESMETADATASOURCE_H

#include "SQLEngine/DSIExtPartiallyFilteredMetadataSource.h"

namespace Korva
{
namespace SQLEngine
{
class DSIExtSqlDataEngine;

class DSIExtTablesMetadataSource : public DSIExtPartiallyFilteredMetadataSource
{
public:
    // A null helper or data engine is an invalid argument.
    DSIExtTablesMetadataSource(const DSI::DSIMetadataRestrictions& in_restrictions,
                               Support::AutoPtr<DSIExtMetadataHelper> in_helper,
                               DSIExtSqlDataEngine* in_dataEngine);

    void CloseCursor() override {}

    bool GetMetadata(DSI::DSIOutputMetadataColumnTag in_tag, Support::SqlData* io_data, korva_int32 in_offset,
                     korva_int32 in_maxSize) override;

    bool Move(DSI::DSIDirection in_direction, korva_int32 in_offset) override;

private:
    DSIExtSqlDataEngine* m_dataEngine;
};
} // namespace SQLEngine
} // namespace Korva

#endif
