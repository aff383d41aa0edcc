// Zevo's schemas, tables, columns and functions as one data engine sees them: each list is asked
// of the Zevo client once and kept for the life of the data engine.
#ifndef KORVA_DRAVO_DRAVOMETADATACACHE_H
#define KORVA_DRAVO_DRAVOMETADATACACHE_H

#include "support/ErrorException.h"
#include "zevo/ZevoClient/Catalog/DravoSchemasMetadataCache.h"
#include "zevo/ZevoClient/Runner/IDravoZevoClient.h"

#include <string>
#include <vector>

namespace Korva
{
namespace Dravo
{
// The driver's own environment table and its columns.
constexpr const char* SYS_ENV_SCHEMA = "ZEVO_SYSTEM";
constexpr const char* SYS_ENV_TABLE = "ZEVO_SYSTEM";
constexpr const char* SYS_ENV_KEY_COLUMN_NAME = "ENVKEY";
constexpr const char* SYS_ENV_VALUE_COLUMN_NAME = "ENVVALUE";

// The error of a request for schemas, tables, columns or functions that the server or the network
// failed, as the client raised it. It says so itself, whatever caught it on the way: a statement
// prepared over it is reported with it, not sent as written as if the engine could not read it.
class DravoMetadataRequestFailure : public Support::ErrorException
{
public:
    explicit DravoMetadataRequestFailure(const Support::ErrorException& in_error)
        : Support::ErrorException(in_error)
    {
    }
};

class DravoMetadataCache
{
public:
    // Asks nothing yet.
    explicit DravoMetadataCache(IDravoZevoClient& in_client);

    virtual ~DravoMetadataCache();

    // Records a table just created: in the schema's list when it was loaded, and as unknown no more.
    virtual void AddTable(const std::string& in_schema, const std::string& in_table);

    // The Zevo-side name of a table; nothing here (temporary tables have their own names).
    virtual void ConverToZevoTableName(const std::string& in_schema, std::string& io_table);

    // Replaces io_tables by the schema's sorted table list.
    virtual void GetTables(const std::string& in_schema, std::vector<std::string>& io_tables);

    // Whether the server knows the table: asked as the table's columns (a table has at least
    // one), which the table opened next needs anyway, instead of the schema's whole list.
    virtual bool HasTable(const std::string& in_schema, const std::string& in_table);

    // Fills io_columns from the client's table schema.
    virtual void GetColumnsMetadataFromZevo(const std::string& in_catalog, const std::string& in_schema,
                                            const std::string& in_table,
                                            DSI::DSIResultSetColumns& io_columns);

    // Appends the client's table names of the schema to io_tables.
    virtual void GetTablesFromZevo(const std::string& in_schema, std::vector<std::string>& io_tables);

    // The name under which GetTableColumns keeps a table's columns: the table name itself here.
    virtual std::string GetTableColumnsKey(const std::string& in_schema, const std::string& in_table);

    // Zevo's schemas, then ZEVO_SYSTEM; asked once.
    const std::vector<std::string>& GetSchemas();

    // The schema's record, created empty (not loaded) for a schema not seen before.
    DravoTablesMetadataCache& GetTablesMetaCache(const std::string& in_schema);

    // The schema's record with its table list loaded and sorted.
    DravoTablesMetadataCache& GetSortedTableList(const std::string& in_schema);

    // The table's columns, owned by the cache; an unknown table gives an empty set, kept as well.
    DSI::DSIResultSetColumns* GetTableColumns(const std::string& in_catalog, const std::string& in_schema,
                                              const std::string& in_table);

    // Zevo's function names, sorted.
    const std::vector<std::string>& GetFunctions();

    // Whether the function list holds the name, byte for byte.
    bool HasProcedure(const std::string& in_name);

    // The tables a catalog call may list: those whose schema and name match the catalog patterns
    // ('%', '_', '\' escapes; matched without regard to case), the environment table among them
    // when it matches. A server that takes patterns is asked once (with in_withColumns, for the
    // tables' columns as well, which the cache then keeps, so that opening them asks nothing
    // more); any other is walked schema by schema and matched here.
    void ListTables(const std::string& in_schemaPattern, const std::string& in_tablePattern,
                    bool in_withColumns, std::vector<DravoTableName>& out_tables);

    // Whether the name matches the catalog pattern, without regard to ASCII case.
    static bool MatchesCatalogPattern(const std::string& in_name, const std::string& in_pattern);

protected:
    IDravoZevoClient& GetClient() { return m_client; }

    // Adjusts what the server listed before the catalog call sees it.
    virtual void AdjustListing(const std::string&, const std::string&, std::vector<DravoTableName>&) {}

private:
    DravoMetadataCache(const DravoMetadataCache&) = delete;
    DravoMetadataCache& operator=(const DravoMetadataCache&) = delete;

    // Runs a request of the server; its failure goes on as a DravoMetadataRequestFailure.
    template <typename Request> void AskServer(Request in_request);

    IDravoZevoClient& m_client;
    DravoSchemasMetadataCache m_schemasCache;
};
} // namespace Dravo
} // namespace Korva

#endif
