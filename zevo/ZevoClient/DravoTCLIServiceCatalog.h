// What one ZevoServer2 client asks the server about names and types: the result columns of the
// executed query, and the catalog calls of the metadata cache (schemas, tables, the columns of a
// table, the function names), each run under the connection's time-out and retried once on a
// rebuilt transport and once in a new session, since they only read.
#ifndef KORVA_DRAVO_DRAVOTCLISERVICECATALOG_H
#define KORVA_DRAVO_DRAVOTCLISERVICECATALOG_H

#include "TCLIService_types.h"
#include "support/korva_wstring.h"
#include "zevo/ZevoClient/IDravoZevoClient.h"

#include <functional>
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
class DravoTCLIServiceExecution;
class DravoTCLIServiceFetcher;
struct DravoSettings;

class DravoTCLIServiceCatalog
{
public:
    DravoTCLIServiceCatalog(Support::ILogger& in_log, DravoSettings& in_settings,
                            DravoTCLIServiceChannel& io_channel, DravoTCLIServiceExecution& io_execution,
                            DravoTCLIServiceFetcher& io_fetcher);
    ~DravoTCLIServiceCatalog();

    DravoTCLIServiceCatalog(const DravoTCLIServiceCatalog&) = delete;
    DravoTCLIServiceCatalog& operator=(const DravoTCLIServiceCatalog&) = delete;

    // The result columns of the executed query, asked for once; none before execution.
    void GetResultSetSchema(DSI::DSIResultSetColumns& io_columns);

    // The next query's columns are not the last one's.
    void ForgetResultSetSchema();

    void GetSchemaNames(std::vector<std::string>& io_names);
    void GetTableNames(std::vector<std::string>& io_names, const std::string& in_schema);
    void GetTablesMatching(std::vector<DravoTableName>& io_tables, const std::string& in_schemaPattern,
                           const std::string& in_tablePattern);
    void GetTableSchema(DSI::DSIResultSetColumns& io_columns, const std::string& in_catalog,
                        const std::string& in_schema, const std::string& in_table);
    void GetColumnsMatching(std::vector<DravoTableColumns>& io_tables, const std::string& in_catalog,
                            const std::string& in_schemaPattern, const std::string& in_tablePattern);

    // The names "SHOW FUNCTIONS" gives, sorted.
    void GetFunctions(std::vector<std::string>& out_names);

private:
    // The cached result schema of the executed query; null before execution.
    CLI::TGetResultSetMetadataResp* GetZevoResultSetSchema();

    // Every row of a catalog operation, block by block, until the server has no more; the
    // operation is then closed.
    void VisitCatalogRows(const CLI::TOperationHandle& in_handle,
                          const std::function<void(const CLI::TRow&)>& in_visit);

    // Runs a catalog request under the connection's time-out: the driver's own errors stand, a
    // failed transport or an unreadable reply is a lost connection (08S01), anything else raises
    // in_key with in_params.
    template <typename Request>
    void RunCatalogRequest(const char* in_key, const std::vector<Support::korva_wstring>& in_params,
                           Request in_request);

    // Every row of one GetColumns request over the patterns.
    void VisitColumnRows(const std::string& in_schemaPattern, const std::string& in_tablePattern,
                         const std::function<void(const CLI::TRow&)>& in_visit);

    // The string values at in_position of every row of an operation.
    void FetchEntireStringColumn(const CLI::TOperationHandle& in_handle, size_t in_position,
                                 std::vector<std::string>& out_values);

    // A catalog request in the current session, retried once on a rebuilt transport and once in
    // a new session.
    template <typename Request, typename Reply>
    void CallCatalog(Request& io_request, Reply& out_reply,
                     void (CLI::TCLIServiceClient::*in_call)(Reply&, const Request&),
                     const char* in_operation);

    Support::ILogger& m_log;
    DravoSettings& m_settings;
    DravoTCLIServiceChannel& m_channel;
    DravoTCLIServiceExecution& m_execution;
    DravoTCLIServiceFetcher& m_fetcher;
    CLI::TGetResultSetMetadataResp* m_resultSetMetadata;
};
} // namespace Dravo
} // namespace Korva

#endif
