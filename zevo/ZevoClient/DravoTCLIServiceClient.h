// The ZevoServer2 client: sessions, statement execution with status polling, retries and
// reconnects over the TCLIService protocol V1.
#ifndef KORVA_DRAVO_DRAVOTCLISERVICECLIENT_H
#define KORVA_DRAVO_DRAVOTCLISERVICECLIENT_H

#include "TCLIService_types.h"
#include "support/TypedDataWrapper/TDWType.h"
#include "support/korva_wstring.h"
#include "zevo/ZevoClient/DravoWaitBound.h"
#include "zevo/ZevoClient/IDravoZevoClient.h"

#include <functional>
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
namespace CLI
{
class TCLIServiceClient;
}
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

    void AddSysEnvTableRowTorBuffer(const std::string& in_key, const std::string& in_value,
                                    DravoRowSetBuffer& io_buffer) override;
    void ExecuteAtMostOnce() override;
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
    bool IsRowParsingRequired() override;
    void ParseCurrentRow(DravoResultSetCurrentRowContext& io_context, bool in_isKeyValueRow) override;
    bool RetrieveData(korva_int32 in_row, korva_int16 in_column, Support::SqlData* io_data,
                      korva_int32 in_offset, korva_int32 in_maxSize,
                      DravoResultSetCurrentRowContext& io_context) override;
    void SetQuery(const std::string& in_query) override;

    // Opens the transport and the session, then runs the "use" statement.
    void TestConnection() override;

    void ThrowOnFetchFailure(DravoRowSetBuffer& io_buffer) override;

    // Runs the stored query after the "use" statement.
    virtual void Execute();

    // True for text that only reads (SELECT, WITH, SHOW, DESCRIBE, EXPLAIN, SET, USE), which may
    // safely run a second time after a lost connection.
    static bool IsQuery(const std::string& in_statement);

    // The status as one text, for logs and messages.
    static std::string LogTStatusToString(const CLI::TStatus& in_status);

    // Raises the error of a status other than SUCCESS.
    static void ThrowOnNotSuccess(const CLI::TStatus& in_status, const std::string& in_operation,
                                  Support::ILogger& in_log);

    // Appends one result column per column of a result schema, typed by the column's primitive
    // type (VARCHAR when it has none or an unknown one).
    static void AppendResultColumns(const CLI::TTableSchema& in_schema, const DravoSettings& in_settings,
                                    DSI::DSIResultSetColumns& io_columns);

    // Fills the double from whichever member of the value is set; out_isSet tells whether one was.
    static void CoerceToNumericVal(const CLI::TColumnValue& in_value, double& out_value, bool& out_isSet);

    // Fills the string member from whichever other member is set; unset when none is.
    static void CoerceToStringVal(CLI::TColumnValue& io_value);

    // TCLIService type id to ODBC SQL type code, for result columns.
    static const std::map<int, korva_int16> ZEVO_TYPE_TO_SQL_TYPE_MAP;

    // JDBC type code to ODBC SQL type code, for table columns.
    static const std::map<int, korva_int16> JDBC_SQL_TYPE_TO_ODBC_SQL_TYPE_MAP;

private:
    void InitializeFetchResultsReq(CLI::TFetchResultsReq& out_request);
    void InitializeFetchResultsReq(CLI::TFetchResultsReq& out_request,
                                   const CLI::TOperationHandle& in_handle);

    // One FetchResults call into the buffer, its rows into the compact block or into the reply;
    // closes the operation when no rows came. A cancel may break the wait for the reply.
    void FetchNRowsInternal(DravoRowSetBuffer& io_buffer, CLI::TFetchResultsReq& in_request,
                            bool in_checkStatus, bool in_isCompact);

    // Closes the stored query's operation when it is open.
    void CloseOwnOperation();

    // The values of the current row, for splitting a key-value row in place.
    static std::vector<CLI::TColumnValue>& KeyValueRow(DravoResultSetCurrentRowContext& io_context);

    // The cached result schema of the executed query; null before execution.
    CLI::TGetResultSetMetadataResp* GetZevoResultSetSchem();

    // Every row of a catalog operation, block by block, until the server has no more.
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

    // Where the conversions of a retrieved value post their warnings: the statement's listener
    // when one is registered.
    Support::IWarningListener& RetrievalListener();

    void PostWarning(const char* in_key, const std::vector<Support::korva_wstring>& in_params,
                     korva_int32 in_row, korva_int32 in_column);

    // The transport, rebuilt first when it is broken or has served its requests; the caller
    // holds the exchange lock.
    CLI::TCLIServiceClient* GetZevoThriftClient();
    void CreateZevoThriftClient();
    void Reconnect();

    // GetZevoThriftClient, rebuilding also a transport the server has closed: for a request that
    // is about to be written.
    CLI::TCLIServiceClient* GetZevoThriftClientForRequest();
    // A copy: another client of the session may replace the session meanwhile.
    CLI::TSessionHandle GetSessionHandle(bool in_forceNew);

    // How far one ExecuteStatement got.
    enum ExecuteFate
    {
        EXECUTE_NOT_SENT, // the request was not written whole: the server cannot have run it
        EXECUTE_SENT,     // written, no answer read
        EXECUTE_ANSWERED, // the server answered the request itself
        EXECUTE_POLLED    // the answer is the last status poll's
    };

    // One ExecuteStatement with status polling; io_fate tells how far it got.
    void Execute(CLI::TExecuteStatementReq& in_request, CLI::TExecuteStatementResp& out_reply,
                 ExecuteFate& io_fate);

    // A statement in the current session, with its retries.
    void Execute(CLI::TExecuteStatementResp& out_reply, const std::string& in_statement);

    void ExecuteUseDatabaseQuery();
    void CloseOperation(const CLI::TOperationHandle& in_handle);

    // The seconds that bound statement work (the query time-out; the connection's without a
    // statement) and everything else (the connection's time-out).
    korva_uint32 StatementSeconds() const;
    DravoWaitBound::Kind StatementKind() const;
    korva_uint32 ConnectionSeconds() const;

    // After a wait that a cancel or a time-out ended: asks the server to cancel the operation
    // and closes it, under a bound of their own; failures are swallowed.
    void TidyUpEndedOperation(const CLI::TOperationHandle& in_handle);

    // Closes an operation; never raises.
    void CloseOperationQuietly(const CLI::TOperationHandle& in_handle);

    // Closes the stored query's operation under the bound for tidying up; never raises.
    void CloseOwnOperationQuietly();

    // The deadline and cancel of this client's calls, and the bound of its tidying up after one
    // ended; m_activeBound is the one its exchanges run under.
    DravoWaitBound m_waitBound;
    DravoWaitBound m_tidyBound;
    DravoWaitBound* m_activeBound;
    const std::atomic<korva_uint32>* m_queryTimeout;

    Support::ILogger& m_log;
    DravoSettings& m_settings;
    Support::IWarningListener& m_warningListener;
    Support::IWarningListener* m_statementWarningListener;
    DravoZevoClientFactory& m_factory;
    std::shared_ptr<DravoTCLIServiceSession> m_session;
    bool m_isExecuted;
    bool m_hasFetchedRows;
    bool m_hasFunctions;

    // The stored query's operation is open on the server: closed at the end of its rows, before
    // another query runs, or with the client.
    bool m_hasOpenOperation;
    std::string m_query;
    CLI::TGetResultSetMetadataResp* m_resultSetMetadata;
    CLI::TGetResultSetMetadataReq m_metadataRequest;
    CLI::TFetchResultsReq m_fetchRequest;
};
} // namespace Dravo
} // namespace Korva

#endif
