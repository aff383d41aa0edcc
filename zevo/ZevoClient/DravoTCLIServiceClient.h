// The ZevoServer2 client: the IDravoZevoClient the rest of the driver uses, over the TCLIService
// protocol V1. It composes one part per job: the channel onto the statement's shared transport and
// session (with its reconnects and the bounds of its waits), the execution of statements, the
// fetching and reading of rows, and the catalog calls.
#ifndef KORVA_DRAVO_DRAVOTCLISERVICECLIENT_H
#define KORVA_DRAVO_DRAVOTCLISERVICECLIENT_H

#include "TCLIService_types.h"
#include "support/TypedDataWrapper/TDWType.h"
#include "support/korva_wstring.h"
#include "zevo/ZevoClient/DravoRowReader.h"
#include "zevo/ZevoClient/DravoTCLIServiceCatalog.h"
#include "zevo/ZevoClient/DravoTCLIServiceChannel.h"
#include "zevo/ZevoClient/DravoTCLIServiceExecution.h"
#include "zevo/ZevoClient/DravoTCLIServiceFetcher.h"
#include "zevo/ZevoClient/IDravoZevoClient.h"

#include <map>
#include <memory>
#include <string>

namespace Korva
{
namespace Support
{
class ILogger;
class IWarningListener;
} // namespace Support

namespace Dravo
{
class DravoTCLIServiceSession;
class DravoZevoClientFactory;
struct DravoSettings;

class DravoTCLIServiceClient : public IDravoZevoClient
{
public:
    // in_statementWarningListener is null for the connection client; nothing is opened here. A
    // client given a session shares its transport and session; otherwise it has its own.
    DravoTCLIServiceClient(Support::ILogger& in_log, DravoSettings& in_settings,
                           Support::IWarningListener& in_warningListener,
                           Support::IWarningListener* in_statementWarningListener,
                           DravoZevoClientFactory& in_factory,
                           std::shared_ptr<DravoTCLIServiceSession> in_session = nullptr);

    // Closes this client's open operation; the last client of a session closes the session and
    // the transport. Every failure is swallowed.
    ~DravoTCLIServiceClient() override;

    Support::AutoPtr<IDravoZevoClient> CreateOperationClient() override;
    bool InterruptWait() override;
    void EndOwnWaits() override;
    void SetQueryTimeoutSource(const std::atomic<korva_uint32>* in_seconds) override;

    void ExecuteAtMostOnce() override;
    void StartAtMostOnce() override;
    void CloseExecutedOperation() override;
    void FetchNRows(DravoRowSetBuffer& io_buffer, korva_int32 in_rowCount) override;
    const std::vector<std::string>& GetFunctions() override;
    void GetSchemaNames(std::vector<std::string>& io_names) override;
    void GetResultSetSchema(DSI::DSIResultSetColumns& io_columns) override;
    void GetTableNames(std::vector<std::string>& io_names, const std::string& in_schema) override;
    void GetTableSchema(DSI::DSIResultSetColumns& io_columns, const std::string& in_catalog,
                        const std::string& in_schema, const std::string& in_table) override;
    bool GetTablesMatching(std::vector<DravoTableName>& io_tables, const std::string& in_schemaPattern,
                           const std::string& in_tablePattern) override;
    bool GetColumnsMatching(std::vector<DravoTableColumns>& io_tables, const std::string& in_catalog,
                            const std::string& in_schemaPattern, const std::string& in_tablePattern) override;
    bool IsExecuted() override;
    void OnEndOfData() override;
    DravoRowReader& GetRowReader() override { return m_rowReader; }
    void SetQuery(const std::string& in_query) override;

    // Opens the transport and the session, then runs the "use" statement.
    void TestConnection() override;

    // Runs the stored query after the "use" statement.
    virtual void Execute();

    // The status as one text, for logs and messages.
    static std::string LogTStatusToString(const CLI::TStatus& in_status);

    // Raises the error of a status other than SUCCESS.
    static void ThrowOnNotSuccess(const CLI::TStatus& in_status, const std::string& in_operation,
                                  Support::ILogger& in_log);

    // Appends one result column per column of a result schema, typed by the column's primitive
    // type (VARCHAR when it has none or an unknown one). Beside the catalog calls.
    static void AppendResultColumns(const CLI::TTableSchema& in_schema, const DravoSettings& in_settings,
                                    DSI::DSIResultSetColumns& io_columns);

    // TCLIService type id to ODBC SQL type code, for result columns. Beside the catalog calls.
    static const std::map<int, korva_int16> ZEVO_TYPE_TO_SQL_TYPE_MAP;

    // JDBC type code to ODBC SQL type code, for table columns. Beside the catalog calls.
    static const std::map<int, korva_int16> JDBC_SQL_TYPE_TO_ODBC_SQL_TYPE_MAP;

private:
    Support::ILogger& m_log;
    DravoSettings& m_settings;
    Support::IWarningListener& m_warningListener;
    Support::IWarningListener* m_statementWarningListener;
    DravoZevoClientFactory& m_factory;
    bool m_hasFunctions;

    // In this order: each part uses the ones before it.
    DravoTCLIServiceChannel m_channel;
    DravoTCLIServiceExecution m_execution;
    DravoTCLIServiceFetcher m_fetcher;
    DravoTCLIServiceCatalog m_catalog;
    DravoRowReader m_rowReader;
};
} // namespace Dravo
} // namespace Korva

#endif
