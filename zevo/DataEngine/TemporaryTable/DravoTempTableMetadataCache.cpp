/*
 * Puts the session's temporary tables into the catalog on top of the base cache. Names that
 * IsOdbcTempTableName accepts are answered through the temporary table manager, and other names go
 * to the base class. Listings are filtered of generated names first and then given the session's
 * ODBC names. Whatever needs a temporary table's state takes its locked handle from the manager
 * and keeps it only as long as that state is used.
 */
#include "zevo/DataEngine/TemporaryTable/DravoTempTableMetadataCache.h"

#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Data/IColumn.h"
#include "support/ErrorException.h"
#include "zevo/DataEngine/TemporaryTable/DravoTemporaryTableManager.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/Utils/DravoUtils.h"

#include <map>

namespace Korva
{
namespace Dravo
{
DravoTempTableMetadataCache::DravoTempTableMetadataCache(IDravoZevoClient& in_client,
                                                         DravoTemporaryTableManager& in_manager)
    : DravoMetadataCache(in_client), m_manager(in_manager)
{
}

DravoTempTableMetadataCache::~DravoTempTableMetadataCache() = default;

void DravoTempTableMetadataCache::GetTablesFromZevo(const std::string& in_schema,
                                                    std::vector<std::string>& io_tables)
{
    DravoMetadataCache::GetTablesFromZevo(in_schema, io_tables);
    m_manager.FilterTempTables(in_schema, io_tables);
}

void DravoTempTableMetadataCache::GetTables(const std::string& in_schema, std::vector<std::string>& io_tables)
{
    DravoMetadataCache::GetTables(in_schema, io_tables);
    // Added to the caller's list after the base class has filled it, so the session's names come
    // last.
    m_manager.AppendTempTablesOdbcNames(in_schema, io_tables);
}

bool DravoTempTableMetadataCache::HasTable(const std::string& in_schema, const std::string& in_table)
{
    if (DravoTemporaryTableManager::IsOdbcTempTableName(in_table))
    {
        return m_manager.HasTempTable(in_schema, in_table);
    }
    return DravoMetadataCache::HasTable(in_schema, in_table);
}

// Regroups the flat listing by schema, because the manager filters and appends per schema, then
// rebuilds it. The result is ordered by schema name, with the server's tables before the session's
// in each.
void DravoTempTableMetadataCache::AdjustListing(const std::string& in_schemaPattern,
                                                const std::string& in_tablePattern,
                                                std::vector<DravoTableName>& io_tables)
{
    std::map<std::string, std::vector<std::string>> bySchema;
    for (DravoTableName& table : io_tables)
    {
        bySchema[table.m_schema].push_back(std::move(table.m_table));
    }
    // The session's tables are the driver's own: no server lists them under their "#" names, so
    // every schema holding one is looked at, whatever the server listed there.
    for (const std::string& schema : m_manager.GetTempTableSchemas())
    {
        if (MatchesCatalogPattern(schema, in_schemaPattern))
        {
            // Leaves the list of a schema the server did report untouched and adds an empty one
            // otherwise, so a schema holding only temporary tables still gets its turn below.
            bySchema.try_emplace(schema);
        }
    }
    // True for "%" or "%%", false for "a%" and for an empty pattern.
    const bool isEveryTable =
        !in_tablePattern.empty() && (std::string::npos == in_tablePattern.find_first_not_of('%'));
    io_tables.clear();
    for (auto& schema : bySchema)
    {
        // Entries of this schema pass through unfiltered and gain no temporary tables.
        if (SYS_ENV_SCHEMA != schema.first)
        {
            m_manager.FilterTempTables(schema.first, schema.second, isEveryTable);
            std::vector<std::string> temporary;
            m_manager.AppendTempTablesOdbcNames(schema.first, temporary);
            for (std::string& table : temporary)
            {
                // The manager appends all its names for the schema, so the pattern is applied
                // here; the server's own tables are not matched again.
                if (MatchesCatalogPattern(table, in_tablePattern))
                {
                    schema.second.push_back(std::move(table));
                }
            }
        }
        for (std::string& table : schema.second)
        {
            io_tables.push_back(DravoTableName{schema.first, std::move(table)});
        }
    }
}

void DravoTempTableMetadataCache::AddTable(const std::string& in_schema, const std::string& in_table)
{
    // Neither the ODBC name nor the generated Zevo name of a temporary table is listed as a Zevo
    // table: the catalog shows the session's tables under their ODBC names only.
    std::string sessionId;
    // Both strings only receive output; the return value alone decides whether the name is a
    // generated one.
    std::string timestamp;
    if (!DravoTemporaryTableManager::IsOdbcTempTableName(in_table) &&
        !m_manager.ExtractTempTableGuidAndTimestamp(in_table, sessionId, timestamp))
    {
        DravoMetadataCache::AddTable(in_schema, in_table);
    }
}

void DravoTempTableMetadataCache::ConverToZevoTableName(const std::string& in_schema, std::string& io_table)
{
    if (DravoTemporaryTableManager::IsOdbcTempTableName(io_table))
    {
        // The handle is a temporary that lasts until the end of this statement, so the name is
        // read under the slot's lock. Once this returns, the lock no longer protects the table
        // behind the name.
        io_table = m_manager.GetLockedZevoTemporaryTable(in_schema, io_table)->GetZevoName();
    }
}

std::string DravoTempTableMetadataCache::GetTableColumnsKey(const std::string& in_schema,
                                                            const std::string& in_table)
{
    if (!DravoTemporaryTableManager::IsOdbcTempTableName(in_table))
    {
        return DravoMetadataCache::GetTableColumnsKey(in_schema, in_table);
    }
    const korva_uint64 creation =
        m_manager.GetLockedZevoTemporaryTable(in_schema, in_table)->GetCreationNumber();
    // "#t" with creation number 7 gives "#t/7". The schema is not part of the key, so the creation
    // number alone separates tables of the same name.
    return in_table + "/" + std::to_string(creation);
}

void DravoTempTableMetadataCache::GetColumnsMetadataFromZevo(const std::string& in_catalog,
                                                             const std::string& in_schema,
                                                             const std::string& in_table,
                                                             DSI::DSIResultSetColumns& io_columns)
{
    if (!DravoTemporaryTableManager::IsOdbcTempTableName(in_table))
    {
        DravoMetadataCache::GetColumnsMetadataFromZevo(in_catalog, in_schema, in_table, io_columns);
        return;
    }
    // The caller's set may already hold columns, so the new ones are counted from here. With 2
    // present, index 3 is the temporary table's column 1, which is the position IsNotNullColumn
    // expects.
    const korva_uint16 before = io_columns.GetColumnCount();
    {
        // The handle keeps the slot locked while the server is asked and the NOT NULL flags are
        // read. The inner block ends its life, so the lock is released before DropTable is called
        // below.
        DravoLockedZevoTemporaryTable table = m_manager.GetLockedZevoTemporaryTable(in_schema, in_table);
        DravoMetadataCache::GetColumnsMetadataFromZevo(in_catalog, in_schema, table->GetZevoName(),
                                                       io_columns);
        // Zevo's table takes NULL anywhere: the columns declared NOT NULL are described so here.
        for (korva_uint16 i = before; i < io_columns.GetColumnCount(); ++i)
        {
            if (table->IsNotNullColumn(static_cast<korva_uint16>(i - before)))
            {
                io_columns.GetColumn(i)->GetColumnMetadata()->m_nullable = DSI::DSI_NO_NULLS;
            }
        }
    }
    // No added column is the sign of a missing table. An exception from the query itself leaves
    // the method earlier, and the session then keeps its table.
    if (io_columns.GetColumnCount() > before)
    {
        return;
    }
    // The generated table is gone (another session's clean-up dropped it after it expired): the
    // session forgets it too, so that the name can be created again.
    try
    {
        m_manager.DropTable(in_schema, in_table, GetClient());
    }
    catch (const Support::ErrorException&)
    {
        // The missing table is the error to report; the drop is tried again at disconnect.
    }
    // Raised whether or not the drop succeeded, and names the table by its "#" name, the one the
    // application knows, not by the generated one.
    throw Support::ErrorException(
        Support::DIAG_42S02, DRAVO_COMPONENT_ID, Support::korva_wstring("DravoTempTableNoLongerExistError"),
        {DravoUtils::FromUTF8(in_catalog + "." + in_schema + "." + in_table)}, -1, -1);
}
} // namespace Dravo
} // namespace Korva
