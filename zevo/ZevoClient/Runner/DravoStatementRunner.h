// The IDravoZevoClient of either server: the stored query and whether it ran, the "use" of the
// connection's schema before a statement, the at-most-once resend of a read whose connection was
// lost before it was written, the bounds of every call, the end of an operation whose wait a
// cancel or a time-out ended, and the catalog calls' bound; over a wire adapter per server
// (IDravoZevoWire).
#ifndef KORVA_DRAVO_DRAVOSTATEMENTRUNNER_H
#define KORVA_DRAVO_DRAVOSTATEMENTRUNNER_H

#include "support/korva_wstring.h"
#include "zevo/ZevoClient/Rows/DravoRowReader.h"
#include "zevo/ZevoClient/Runner/IDravoZevoClient.h"
#include "zevo/ZevoClient/Runner/IDravoZevoWire.h"

#include <memory>
#include <string>
#include <vector>

namespace Korva
{
namespace Support
{
class ErrorException;
class ILogger;
class IWarningListener;
} // namespace Support

namespace Dravo
{
struct DravoSettings;

class DravoStatementRunner : public IDravoZevoClient
{
public:
    // in_statementWarningListener is null for the connection client; in_isTextRows: the server
    // sends rows as text (ZevoServer1). Nothing is opened here.
    DravoStatementRunner(Support::ILogger& in_log, DravoSettings& in_settings,
                         Support::IWarningListener& in_warningListener,
                         Support::IWarningListener* in_statementWarningListener, bool in_isTextRows,
                         std::unique_ptr<IDravoZevoWire> in_wire);

    // Closes this client's open operation; the wire closes what it alone holds. Never raises.
    ~DravoStatementRunner() override;

    DravoStatementRunner(const DravoStatementRunner&) = delete;
    DravoStatementRunner& operator=(const DravoStatementRunner&) = delete;

    Support::AutoPtr<IDravoZevoClient> CreateOperationClient() override;
    bool InterruptWait() override;
    void EndOwnWaits() override;
    void SetQueryTimeoutSource(const std::atomic<korva_uint32>* in_seconds) override;

    void ExecuteAtMostOnce() override;
    void StartAtMostOnce() override;
    void CloseExecutedOperation() override;
    void FetchNRows(DravoRowSetBuffer& io_buffer, korva_int32 in_rowCount) override;
    void AfterLastBlock() override;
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

    // Reaches the server, then runs the "use" statement.
    void TestConnection() override;

    // Runs the stored query after the "use" statement, or waits for the run StartAtMostOnce left,
    // under the statement's bound of this call.
    void Execute();

private:
    // A call of this client under the bound of statement work or of the connection's other
    // requests; a wait the bound ended is told to the wire.
    class BoundedCall;

    // Sends the stored query after the "use" statement; in_isStartOnly leaves the run of an
    // asynchronous statement to Execute.
    void SendQuery(bool in_isStartOnly);

    // Waits for the run of the stored query that StartAtMostOnce left running.
    void WaitForRun();

    // One statement with its resends: a read is written on a new connection when the connection
    // was provably lost before it was written, and once in a new session when the server no
    // longer knows the session; nothing that may have run is ever sent again. out_isRunning: the
    // server runs it on (started only).
    std::unique_ptr<DravoWireOperation> RunStatement(const std::string& in_statement, bool in_isStartOnly,
                                                     bool& out_isRunning);

    // The "use" of the connection's schema, unless the session is in it already.
    void EnterSchema();

    // Before a statement is sent again in a new session or on a new connection: the session is
    // told the connection's schema (not for a "set", nor for that "use" itself).
    void EnterSchemaBeforeResend(const std::string& in_statement);

    // The stored query's operation: closed quietly, or cancelled and closed when a wait of the
    // call was ended by its bound.
    void CloseOperationQuietly();
    void TidyUpIfEnded();

    void LogSignature(const char* in_function, const std::string& in_arguments = std::string());

    // Runs in_action through the error ladder, a Thrift exception said in the wire's terms and
    // anything else but the driver's own errors as in_key with in_params.
    // Raises in_error, or for an expired query time-out the record of a statement that was not
    // sent: the wait ended before the statement went out (a look-up it needs, its session).
    [[noreturn]] void RethrowBeforeSent(const Support::ErrorException& in_error);

    template <typename Action>
    void InWireTerms(const char* in_key, const std::vector<Support::korva_wstring>& in_params,
                     Action&& in_action);

    Support::ILogger& m_log;
    DravoSettings& m_settings;
    Support::IWarningListener& m_warningListener;
    Support::IWarningListener* m_statementWarningListener;
    const bool m_isTextRows;
    std::unique_ptr<IDravoZevoWire> m_wire;

    std::string m_query;
    bool m_isExecuted;
    // The stored query was started asynchronously and its run not yet waited for.
    bool m_isRunning;
    bool m_hasFunctions;
    // The fetch saw the last rows: the operation is closed once the reader has the end.
    bool m_isCloseAfterLast = false;
    // The stored query's operation; null before it was sent.
    std::unique_ptr<DravoWireOperation> m_operation;
    // The cells' warnings go to the statement's listener when there is one, else to the
    // connection's.
    DravoRowReader m_rowReader;
};
} // namespace Dravo
} // namespace Korva

#endif
