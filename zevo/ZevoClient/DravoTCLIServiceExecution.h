// The statements of one ZevoServer2 client: its stored query and the operation it opened, the
// "use" before it, ExecuteStatement with status polling under the statement's bound, the retries a
// statement may have, and the closing of its operation.
#ifndef KORVA_DRAVO_DRAVOTCLISERVICEEXECUTION_H
#define KORVA_DRAVO_DRAVOTCLISERVICEEXECUTION_H

#include "TCLIService_types.h"

#include <string>

namespace Korva
{
namespace Support
{
class ILogger;
}
namespace Dravo
{
class DravoTCLIServiceChannel;
struct DravoSettings;

class DravoTCLIServiceExecution
{
public:
    DravoTCLIServiceExecution(Support::ILogger& in_log, DravoSettings& in_settings,
                              DravoTCLIServiceChannel& io_channel);

    DravoTCLIServiceExecution(const DravoTCLIServiceExecution&) = delete;
    DravoTCLIServiceExecution& operator=(const DravoTCLIServiceExecution&) = delete;

    // Stores the next query; the previous query's operation is closed first, and a failure to
    // close it does not stop the next.
    void SetQuery(const std::string& in_query);

    const std::string& GetQuery() const { return m_query; }

    // Runs the stored query after the "use" statement, or waits for the run of the one Start
    // sent, under the statement's bound of this call; its operation stays open.
    void Execute();

    // Sends the stored query so that its columns can be read, and leaves the wait for its run to
    // Execute when the server runs it asynchronously: the time-out in force then bounds it. A
    // server that runs it at once answers only when it has run.
    void Start();

    // The stored query was sent (its operation and columns can be read); its run may still be
    // under way (IsRunning).
    bool IsExecuted() const { return m_isExecuted; }
    bool IsRunning() const { return m_isRunning; }

    // The stored query's operation was asked to run asynchronously: the server's answer may not yet
    // say whether it has a result set.
    bool IsSentAsync() const { return m_isSentAsync; }

    // The reader has reached the end of the rows: the next read runs the query again.
    void OnEndOfData() { m_isExecuted = false; }

    // Closes the executed query's operation once; a failure to close it is swallowed.
    void CloseExecutedOperation();

    // The stored query's operation, and whether it is open on the server.
    const CLI::TOperationHandle& GetOperationHandle() const { return m_operationHandle; }
    bool HasOpenOperation() const { return m_hasOpenOperation; }

    // Closes the stored query's operation when it is open.
    void CloseOwnOperation();

    // After a call on the stored query's operation whose wait a cancel or a time-out ended: the
    // server is asked to cancel the operation, which is closed.
    void TidyUpIfEnded();

    // A statement in the current session, with its retries; the reply's handle names its
    // operation, which the caller closes.
    void ExecuteStatement(CLI::TExecuteStatementResp& out_reply, const std::string& in_statement);

    // The "use" statement for the connection's schema, unless the session is in it already.
    void ExecuteUseDatabaseQuery();

    // Closes the stored query's operation under the bound for tidying up; never raises.
    void CloseOwnOperationQuietly();

private:
    // How far one ExecuteStatement got.
    enum ExecuteFate
    {
        EXECUTE_NOT_SENT, // the request was not written whole: the server cannot have run it
        EXECUTE_SENT,     // written, no answer read
        EXECUTE_ANSWERED, // the server answered the request itself
        EXECUTE_POLLED    // the answer is the last status poll's
    };

    // One ExecuteStatement with status polling (unless in_isStartOnly); io_fate tells how far it
    // got.
    void SendStatement(CLI::TExecuteStatementReq& in_request, CLI::TExecuteStatementResp& out_reply,
                       ExecuteFate& io_fate, bool in_isStartOnly);

    // Asks for the operation's state until the server has stopped working on it; the answer's
    // status, an error unless the state is FINISHED_STATE. A wait that the bound ends has the
    // operation cancelled and closed on the server.
    void PollUntilFinal(const CLI::TOperationHandle& in_operation, CLI::TStatus& out_status);

    // As ExecuteStatement; in_isStartOnly leaves the run of an asynchronous statement to
    // PollUntilFinal, and out_isRunning says whether it is left so.
    void ExecuteWithRetries(CLI::TExecuteStatementResp& out_reply, const std::string& in_statement,
                            bool in_isStartOnly, bool& out_isRunning);

    // Sends the stored query after the "use" statement, under the statement's bound of this call.
    void SendQuery(bool in_isStartOnly);

    // Whether the stored query is asked to run asynchronously: with EnableAsyncExec, or when only
    // started (SQLPrepare's) on a server that can run it so.
    bool RunsAsync(bool in_isStartOnly) const;

    // Waits for the run of the stored query that Start left running.
    void WaitForRun();

    // A session opened in place of one the server no longer knows starts in its default
    // database: before a statement is sent again in it, it is told the connection's schema as
    // the lost one was (not for a "set", nor for that "use" itself).
    void EnterSchemaOfNewSession(const std::string& in_statement);

    // The "use" statement of the connection's schema.
    std::string UseStatement() const;

    Support::ILogger& m_log;
    DravoSettings& m_settings;
    DravoTCLIServiceChannel& m_channel;
    std::string m_query;
    bool m_isExecuted;
    // The stored query's operation was started asynchronously and its run not yet waited for.
    bool m_isRunning;
    bool m_isSentAsync;

    // The stored query's operation is open on the server: closed at the end of its rows, before
    // another query runs, or with the client.
    bool m_hasOpenOperation;
    CLI::TOperationHandle m_operationHandle;
};
} // namespace Dravo
} // namespace Korva

#endif
