#include "zevo/DataEngine/DravoMetadataCache.h"

#include "zevo/ZevoClient/IDravoZevoClient.h"

#include <algorithm>
#include <strings.h>

namespace Korva
{
namespace Dravo
{
DravoMetadataCache::DravoMetadataCache(IDravoZevoClient& in_client) : m_client(in_client) {}

DravoMetadataCache::~DravoMetadataCache() {}

const std::vector<std::string>& DravoMetadataCache::GetSchemas()
{
    if (m_schemasCache.m_isSchemaListLoaded)
    {
        return m_schemasCache.m_schemaNames;
    }
    std::vector<std::string> names;
    m_client.GetSchemaNames(names);
    names.push_back(SYS_ENV_SCHEMA);
    m_schemasCache.m_schemaNames.swap(names);

    // The environment table is listed whatever the server says; its list is still asked for
    // once, so the server's own tables of that schema join it.
    std::unique_ptr<DravoTablesMetadataCache> environment(new DravoTablesMetadataCache());
    environment->m_tableNames.push_back(SYS_ENV_TABLE);
    m_schemasCache.m_schemaTables[SYS_ENV_SCHEMA] = std::move(environment);
    m_schemasCache.m_isSchemaListLoaded = true;
    return m_schemasCache.m_schemaNames;
}

namespace
{
bool IsSysEnvName(const std::string& in_name, const char* in_envName)
{
    return 0 == strcasecmp(in_name.c_str(), in_envName);
}
} // namespace

DravoTablesMetadataCache& DravoMetadataCache::GetTablesMetaCache(const std::string& in_schema)
{
    // The environment schema is filed under its own spelling whatever letter case the caller has,
    // so that a lower-cased look-up finds the environment table listed there.
    const std::string& key =
        IsSysEnvName(in_schema, SYS_ENV_SCHEMA) ? std::string(SYS_ENV_SCHEMA) : in_schema;
    std::unique_ptr<DravoTablesMetadataCache>& record = m_schemasCache.m_schemaTables[key];
    if (!record)
    {
        record.reset(new DravoTablesMetadataCache());
    }
    return *record;
}

DravoTablesMetadataCache& DravoMetadataCache::GetSortedTableList(const std::string& in_schema)
{
    DravoTablesMetadataCache& record = GetTablesMetaCache(in_schema);
    if (!record.m_isTableListLoaded)
    {
        GetTablesFromZevo(in_schema, record.m_tableNames);
        std::sort(record.m_tableNames.begin(), record.m_tableNames.end());
        record.m_isTableListLoaded = true;
    }
    return record;
}

void DravoMetadataCache::GetTablesFromZevo(const std::string& in_schema, std::vector<std::string>& io_tables)
{
    // Filled apart and appended, so that what the list held (ZEVO_SYSTEM) stays whatever the
    // client does with the list it is given.
    std::vector<std::string> fromZevo;
    m_client.GetTableNames(fromZevo, in_schema);
    io_tables.insert(io_tables.end(), fromZevo.begin(), fromZevo.end());
}

bool DravoMetadataCache::HasTable(const std::string& in_schema, const std::string& in_table)
{
    if (IsSysEnvName(in_schema, SYS_ENV_SCHEMA) && IsSysEnvName(in_table, SYS_ENV_TABLE))
    {
        return true;
    }
    const std::vector<std::string>& tables = GetSortedTableList(in_schema).m_tableNames;
    return std::binary_search(tables.begin(), tables.end(), in_table);
}

void DravoMetadataCache::GetTables(const std::string& in_schema, std::vector<std::string>& io_tables)
{
    io_tables = GetSortedTableList(in_schema).m_tableNames;
}

void DravoMetadataCache::AddTable(const std::string& in_schema, const std::string& in_table)
{
    DravoTablesMetadataCache& record = GetSortedTableList(in_schema);
    record.m_tableNames.push_back(in_table);
    std::sort(record.m_tableNames.begin(), record.m_tableNames.end());
}

void DravoMetadataCache::ConverToZevoTableName(const std::string&, std::string&) {}

DSI::DSIResultSetColumns* DravoMetadataCache::GetTableColumns(const std::string& in_catalog,
                                                              const std::string& in_schema,
                                                              const std::string& in_table)
{
    const std::string key = GetTableColumnsKey(in_schema, in_table);
    DravoTablesMetadataCache& record = GetTablesMetaCache(in_schema);
    auto found = record.m_tableColumns.find(key);
    if (record.m_tableColumns.end() != found)
    {
        return found->second;
    }
    // Stored before it is filled: a table Zevo does not know, or a failed request, is not asked
    // for again.
    DSI::DSIResultSetColumns* columns = new DSI::DSIResultSetColumns();
    record.m_tableColumns[key] = columns;
    GetColumnsMetadataFromZevo(in_catalog, in_schema, in_table, *columns);
    return columns;
}

std::string DravoMetadataCache::GetTableColumnsKey(const std::string&, const std::string& in_table)
{
    return in_table;
}

void DravoMetadataCache::GetColumnsMetadataFromZevo(const std::string& in_catalog,
                                                    const std::string& in_schema, const std::string& in_table,
                                                    DSI::DSIResultSetColumns& io_columns)
{
    m_client.GetTableSchema(io_columns, in_catalog, in_schema, in_table);
}

const std::vector<std::string>& DravoMetadataCache::GetFunctions()
{
    return m_client.GetFunctions();
}

bool DravoMetadataCache::HasProcedure(const std::string& in_name)
{
    const std::vector<std::string>& functions = GetFunctions();
    return std::binary_search(functions.begin(), functions.end(), in_name);
}
} // namespace Dravo
} // namespace Korva
