// SQLPrimaryKeys: the columns of the named table's primary-key index, if it has one.
#ifndef KORVA_SQLENGINE_DSIEXTPRIMARYKEYSMETADATASOURCE_H
#define KORVA_SQLENGINE_DSIEXTPRIMARYKEYSMETADATASOURCE_H

#include "SQLEngine/DSIExtResultSet.h"
#include "dsi/Catalog/DSIMetadataSource.h"

namespace Korva
{
namespace SQLEngine
{
class DSIExtIndexMetadata;
class DSIExtSqlDataEngine;

class DSIExtPrimaryKeysMetadataSource : public DSI::DSIMetadataSource
{
public:
    // Opens the restricted table now; a null data engine is an invalid argument.
    DSIExtPrimaryKeysMetadataSource(const DSI::DSIMetadataRestrictions& in_restrictions,
                                    DSIExtSqlDataEngine* in_dataEngine);

    // Releases the table; later moves answer false.
    void CloseCursor() override;

    bool GetMetadata(DSI::DSIOutputMetadataColumnTag in_tag, Support::SqlData* io_data, korva_int32 in_offset,
                     korva_int32 in_maxSize) override;

    bool Move(DSI::DSIDirection in_direction, korva_int32 in_offset) override;

private:
    Support::SharedPtr<DSIExtResultSet> m_table;
    Support::korva_wstring m_columnName;
    korva_int32 m_position;
    DSIExtIndexMetadata* m_primaryKey;
};
} // namespace SQLEngine
} // namespace Korva

#endif
