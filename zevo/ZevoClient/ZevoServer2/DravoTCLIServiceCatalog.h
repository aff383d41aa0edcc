// What one ZevoServer2 wire asks the server about names and types: the result columns of an
// executed statement, and the catalog calls of the metadata cache (schemas, tables, the columns of
// a table), each retried once on a rebuilt transport and once in a new session, since they only
// read.
#ifndef KORVA_DRAVO_DRAVOTCLISERVICECATALOG_H
#define KORVA_DRAVO_DRAVOTCLISERVICECATALOG_H

#include "TCLIService_types.h"
#include "support/korva_wstring.h"
#include "zevo/ZevoClient/Rows/DravoColumnDescription.h"
#include "zevo/ZevoClient/Runner/IDravoZevoClient.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korva
{
namespace Support
{
class ILogger;
}
namespace DSI
{
class DSIResultSetColumns;
}
namespace Dravo
{
namespace CLI
{
class TCLIServiceClient;
}
class DravoTCLIServiceChannel;
class DravoTCLIServiceFetcher;
struct DravoSettings;

class DravoTCLIServiceCatalog
{
public:
    DravoTCLIServiceCatalog(Support::ILogger& in_log, DravoSettings& in_settings,
                            DravoTCLIServiceChannel& io_channel, DravoTCLIServiceFetcher& io_fetcher);

    DravoTCLIServiceCatalog(const DravoTCLIServiceCatalog&) = delete;
    DravoTCLIServiceCatalog& operator=(const DravoTCLIServiceCatalog&) = delete;

    // The result columns of an operation as the server describes them.
    void GetResultSetSchema(const CLI::TOperationHandle& in_handle,
                            std::vector<DravoColumnDescription>& out_columns);

    void GetSchemaNames(std::vector<std::string>& io_names);
    void GetTableNames(std::vector<std::string>& io_names, const std::string& in_schema);
    void GetTablesMatching(std::vector<DravoTableName>& io_tables, const std::string& in_schemaPattern,
                           const std::string& in_tablePattern);
    void GetTableSchema(DSI::DSIResultSetColumns& io_columns, const std::string& in_catalog,
                        const std::string& in_schema, const std::string& in_table);
    void GetColumnsMatching(std::vector<DravoTableColumns>& io_tables, const std::string& in_catalog,
                            const std::string& in_schemaPattern, const std::string& in_tablePattern);

    // The string values at in_position of every row of an operation, which is then closed.
    void FetchEntireStringColumn(const CLI::TOperationHandle& in_handle, size_t in_position,
                                 std::vector<std::string>& out_values);

private:
    // Every row of a catalog operation, block by block, until the server has no more; the
    // operation is then closed.
    void VisitCatalogRows(const CLI::TOperationHandle& in_handle,
                          const std::function<void(const CLI::TRow&)>& in_visit);

    // Every row of one GetColumns request over the patterns.
    void VisitColumnRows(const std::string& in_schemaPattern, const std::string& in_tablePattern,
                         const std::function<void(const CLI::TRow&)>& in_visit);

    // A catalog request in the current session, retried once on a rebuilt transport and once in
    // a new session.
    template <typename Request, typename Reply>
    void CallCatalog(Request& io_request, Reply& out_reply,
                     void (CLI::TCLIServiceClient::*in_call)(Reply&, const Request&),
                     const char* in_operation);

    Support::ILogger& m_log;
    DravoSettings& m_settings;
    DravoTCLIServiceChannel& m_channel;
    DravoTCLIServiceFetcher& m_fetcher;
};
} // namespace Dravo
} // namespace Korva

#endif
