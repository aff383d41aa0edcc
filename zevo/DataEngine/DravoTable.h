// A Zevo table as the SQL engine reads it: a result set of SELECT * over schema.table, sent only
// when the table is first read, with its columns from the metadata cache. Also creates and drops
// Zevo tables for the engine's DDL.
#ifndef KORVA_DRAVO_DRAVOTABLE_H
#define KORVA_DRAVO_DRAVOTABLE_H

#include "zevo/DataEngine/DravoResultSetBase.h"

#include <map>
#include <string>

namespace Korva
{
namespace DSI
{
class IColumns;
}

namespace Dravo
{
class DravoMetadataCache;

class DravoTable : public DravoResultSetBase
{
public:
    // Empty names are an invalid argument.
    DravoTable(DravoStatement& in_statement, DravoSettings& in_settings, DravoMetadataCache& in_metadataCache,
               const std::string& in_catalog, const std::string& in_schema, const std::string& in_table);

    ~DravoTable() override;

    // The cached columns; nothing is sent to Zevo for them.
    DSI::IColumns* GetSelectColumns() override;

    void GetCatalogName(Support::korva_wstring& out_name) override;
    void GetSchemaName(Support::korva_wstring& out_name) override;
    void GetTableName(Support::korva_wstring& out_name) override;

    // Hands the table's query to the client once, then runs it at most once.
    void ExecuteQueryAtMostOnce() override;

    // SELECT * FROM schema.table.
    virtual void GenerateZevoQL(std::string& out_query);

    // The table's name on the Zevo side.
    virtual std::string GetZevoTableName() { return m_tableName; }

    // CREATE TABLE schema.table (...) with Zevo's row format; the cache then lists the table.
    static void CreateTable(const std::string& in_schema, const std::string& in_table,
                            DSI::IColumns* in_columns, DravoSettings& in_settings,
                            IDravoZevoClient& io_client, DravoMetadataCache& io_metadataCache);

    // DROP TABLE IF EXISTS schema.table; the cache is left as it is.
    static void DropTable(const std::string& in_schema, const std::string& in_table,
                          IDravoZevoClient& io_client);

    // Zevo's type name of an ODBC SQL type code.
    static const std::map<korva_int16, std::string>& GetSqlTypeToZevoTypeNameMap();

protected:
    bool MoveToNextRow() override;

    // Takes the columns from the metadata cache; none means the table has gone.
    bool InitializeSelectColumns() override;

    DravoMetadataCache& m_metadataCache;
    std::string m_catalog;
    std::string m_schema;
    std::string m_tableName;
    bool m_isQuerySet;
};
} // namespace Dravo
} // namespace Korva

#endif
