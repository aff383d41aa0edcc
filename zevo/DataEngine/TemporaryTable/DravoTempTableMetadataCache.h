// The metadata cache of a data engine whose connection has temporary tables: the session's
// temporary tables appear under their ODBC names ("#..."), the generated Zevo tables of every
// session are hidden, and the columns of a temporary table come from its generated Zevo table.
#ifndef KORVA_DRAVO_DRAVOTEMPTABLEMETADATACACHE_H
#define KORVA_DRAVO_DRAVOTEMPTABLEMETADATACACHE_H

#include "zevo/ZevoClient/Catalog/DravoMetadataCache.h"

namespace Korva
{
namespace Dravo
{
class DravoTemporaryTableManager;

class DravoTempTableMetadataCache : public DravoMetadataCache
{
public:
    // Asks nothing yet.
    DravoTempTableMetadataCache(IDravoZevoClient& in_client, DravoTemporaryTableManager& in_manager);

    ~DravoTempTableMetadataCache() override;

    // A "#" name or a generated name is never cached as a Zevo table.
    void AddTable(const std::string& in_schema, const std::string& in_table) override;

    // A "#" name becomes the generated Zevo name of the session's table.
    void ConverToZevoTableName(const std::string& in_schema, std::string& io_table) override;

    // The Zevo tables, then the session's temporary tables in ascending order.
    void GetTables(const std::string& in_schema, std::vector<std::string>& io_tables) override;

    // A "#" name is one of the session's temporary tables or none; any other name is Zevo's.
    bool HasTable(const std::string& in_schema, const std::string& in_table) override;

    // For a "#" name, the columns of its generated Zevo table; a table that is gone from Zevo is
    // dropped from the session and reported.
    void GetColumnsMetadataFromZevo(const std::string& in_catalog, const std::string& in_schema,
                                    const std::string& in_table,
                                    DSI::DSIResultSetColumns& io_columns) override;

    // A "#" name's columns are kept per created table, so a table dropped and created again under
    // the same name is described afresh; "TempTableNotExistError" when the session has no such table.
    std::string GetTableColumnsKey(const std::string& in_schema, const std::string& in_table) override;

    // Zevo's listing without the generated names of any session.
    void GetTablesFromZevo(const std::string& in_schema, std::vector<std::string>& io_tables) override;

protected:
    // Without any session's generated names, with the session's tables that match the patterns
    // (the server was asked for the patterns as they are).
    void AdjustListing(const std::string& in_schemaPattern, const std::string& in_tablePattern,
                       std::vector<DravoTableName>& io_tables) override;

private:
    DravoTemporaryTableManager& m_manager;
};
} // namespace Dravo
} // namespace Korva

#endif
