#include "zevo/ZevoClient/Catalog/DravoMetadataCache.h"

#include "dsi/Catalog/DSIPatternUtilities.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/ZevoClient/Runner/IDravoZevoClient.h"

#include <algorithm>
#include <memory>
#include <strings.h>

namespace Korva
{
namespace Dravo
{
DravoMetadataCache::DravoMetadataCache(IDravoZevoClient& in_client) : m_client(in_client) {}

DravoMetadataCache::~DravoMetadataCache() {}

template <typename Request> void DravoMetadataCache::AskServer(Request in_request)
{
    try
    {
        in_request();
    }
    catch (const DravoMetadataRequestFailure&)
    {
        // A request made inside another: already said.
        throw;
    }
    catch (const Support::ErrorException& e)
    {
        throw DravoMetadataRequestFailure(e);
    }
}

const std::vector<std::string>& DravoMetadataCache::GetSchemas()
{
    if (m_schemasCache.m_isSchemaListLoaded)
    {
        return m_schemasCache.m_schemaNames;
    }
    std::vector<std::string> names;
    AskServer([&] { m_client.GetSchemaNames(names); });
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

// Whether a catalog pattern names one schema, the environment schema, which no server has: it
// holds no wildcard, and read without its escapes it is that name.
bool NamesOnlySysEnvSchema(const std::string& in_pattern)
{
    std::string name;
    for (size_t i = 0; i < in_pattern.size(); ++i)
    {
        const char c = in_pattern[i];
        if ((c == '%') || (c == '_'))
        {
            return false;
        }
        if ((c == '\\') && (i + 1 < in_pattern.size()))
        {
            ++i;
        }
        name += in_pattern[i];
    }
    return IsSysEnvName(name, SYS_ENV_SCHEMA);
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
        AskServer([&] { GetTablesFromZevo(in_schema, record.m_tableNames); });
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
    return 0 != GetTableColumns(DRAVO_ZEVO_CATALOG, in_schema, in_table)->GetColumnCount();
}

bool DravoMetadataCache::MatchesCatalogPattern(const std::string& in_name, const std::string& in_pattern)
{
    std::string name(in_name);
    std::string pattern(in_pattern);
    for (std::string* text : {&name, &pattern})
    {
        for (char& c : *text)
        {
            if ((c >= 'A') && (c <= 'Z'))
            {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
    }
    return DSI::DSIPatternUtilities::LikeCompare(name.c_str(), pattern.c_str(), "\\");
}

void DravoMetadataCache::ListTables(const std::string& in_schemaPattern, const std::string& in_tablePattern,
                                    bool in_withColumns, std::vector<DravoTableName>& out_tables)
{
    out_tables.clear();
    if (NamesOnlySysEnvSchema(in_schemaPattern))
    {
        // The environment table is the driver's and its columns are known: nothing to ask.
        if (MatchesCatalogPattern(SYS_ENV_TABLE, in_tablePattern))
        {
            out_tables.push_back(DravoTableName{SYS_ENV_SCHEMA, SYS_ENV_TABLE});
        }
        return;
    }
    bool isAnswered = false;
    if (in_withColumns)
    {
        std::vector<DravoTableColumns> described;
        isAnswered =
            m_client.GetColumnsMatching(described, DRAVO_ZEVO_CATALOG, in_schemaPattern, in_tablePattern);
        for (DravoTableColumns& table : described)
        {
            DravoTablesMetadataCache& record = GetTablesMetaCache(table.m_schema);
            const std::string key = GetTableColumnsKey(table.m_schema, table.m_table);
            if (record.m_tableColumns.end() == record.m_tableColumns.find(key))
            {
                record.m_tableColumns[key] = table.m_columns.release();
            }
            out_tables.push_back(DravoTableName{table.m_schema, table.m_table});
        }
    }
    else
    {
        isAnswered = m_client.GetTablesMatching(out_tables, in_schemaPattern, in_tablePattern);
    }
    if (isAnswered)
    {
        // The environment table is the driver's: no server lists it.
        if (MatchesCatalogPattern(SYS_ENV_SCHEMA, in_schemaPattern) &&
            MatchesCatalogPattern(SYS_ENV_TABLE, in_tablePattern))
        {
            out_tables.push_back(DravoTableName{SYS_ENV_SCHEMA, SYS_ENV_TABLE});
        }
    }
    else
    {
        // A server without patterns: its schemas one by one, matched here.
        for (const std::string& schema : GetSchemas())
        {
            if (!MatchesCatalogPattern(schema, in_schemaPattern))
            {
                continue;
            }
            std::vector<std::string> tables;
            GetTables(schema, tables);
            for (const std::string& table : tables)
            {
                if (MatchesCatalogPattern(table, in_tablePattern))
                {
                    out_tables.push_back(DravoTableName{schema, table});
                }
            }
        }
        return;
    }
    AdjustListing(in_schemaPattern, in_tablePattern, out_tables);
}

void DravoMetadataCache::GetTables(const std::string& in_schema, std::vector<std::string>& io_tables)
{
    io_tables = GetSortedTableList(in_schema).m_tableNames;
}

void DravoMetadataCache::AddTable(const std::string& in_schema, const std::string& in_table)
{
    // A list not asked for yet comes from the server, which has the new table by then.
    DravoTablesMetadataCache& record = GetTablesMetaCache(in_schema);
    if (record.m_isTableListLoaded)
    {
        record.m_tableNames.push_back(in_table);
        std::sort(record.m_tableNames.begin(), record.m_tableNames.end());
    }
    // A look-up before the table existed kept no columns for it: the table is asked for again.
    auto columns = record.m_tableColumns.find(GetTableColumnsKey(in_schema, in_table));
    if ((record.m_tableColumns.end() != columns) && (0 == columns->second->GetColumnCount()))
    {
        delete columns->second;
        record.m_tableColumns.erase(columns);
    }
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
    // A table Zevo does not know is not asked for again; a failed request is, the next time.
    std::unique_ptr<DSI::DSIResultSetColumns> columns(new DSI::DSIResultSetColumns());
    AskServer([&] { GetColumnsMetadataFromZevo(in_catalog, in_schema, in_table, *columns); });
    record.m_tableColumns[key] = columns.get();
    return columns.release();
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
    const std::vector<std::string>* functions = nullptr;
    AskServer([&] { functions = &m_client.GetFunctions(); });
    return *functions;
}

bool DravoMetadataCache::HasProcedure(const std::string& in_name)
{
    const std::vector<std::string>& functions = GetFunctions();
    return std::binary_search(functions.begin(), functions.end(), in_name);
}
} // namespace Dravo
} // namespace Korva
