// SQLColumns: every column of every table the metadata helper lists, each table opened through the
// data engine; a table that cannot be opened is left out. DATA_TYPE (and the TYPE_NAME looked up by
// it) gives date, time and timestamp columns the codes of the application's ODBC version.
#ifndef KORVA_SQLENGINE_DSIEXTCOLUMNSMETADATASOURCE_H
#define KORVA_SQLENGINE_DSIEXTCOLUMNSMETADATASOURCE_H

#include "SQLEngine/DSIExtPartiallyFilteredMetadataSource.h"
#include "SQLEngine/DSIExtResultSet.h"

#include <map>
#include <utility>

namespace Korva
{
namespace SQLEngine
{
class DSIExtSqlDataEngine;

class DSIExtColumnsMetadataSource : public DSIExtPartiallyFilteredMetadataSource
{
public:
    // Reads the type names of the data engine's type-information result; a null helper or data
    // engine is an invalid argument.
    DSIExtColumnsMetadataSource(const DSI::DSIMetadataRestrictions& in_restrictions,
                                Support::AutoPtr<DSIExtMetadataHelper> in_helper,
                                DSIExtSqlDataEngine* in_dataEngine);

    // Releases the current table; a later move starts with the next one.
    void CloseCursor() override;

    bool GetMetadata(DSI::DSIOutputMetadataColumnTag in_tag, Support::SqlData* io_data, korva_int32 in_offset,
                     korva_int32 in_maxSize) override;

    bool Move(DSI::DSIDirection in_direction, korva_int32 in_offset) override;

private:
    void BuildTypeNameMap();

    Support::SharedPtr<DSIExtResultSet> m_table;
    DSI::IColumns* m_columns;
    korva_int32 m_column;
    DSIExtSqlDataEngine* m_dataEngine;
    std::map<std::pair<korva_int16, korva_uint16>, Support::korva_wstring> m_typeNames;
};
} // namespace SQLEngine
} // namespace Korva

#endif
