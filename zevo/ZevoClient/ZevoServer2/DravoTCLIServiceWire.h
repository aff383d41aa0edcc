// The ZevoServer2 wire: the TCLIService protocol V1 under the statement runner. It composes one part
// per job: the channel onto the statement's shared transport and session (with its reconnects and
// the bounds of its waits), the fetching of rows, and the catalog calls; statements are sent,
// polled and closed here.
#ifndef KORVA_DRAVO_DRAVOTCLISERVICEWIRE_H
#define KORVA_DRAVO_DRAVOTCLISERVICEWIRE_H

#include "TCLIService_types.h"
#include "zevo/ZevoClient/Runner/IDravoZevoWire.h"
#include "zevo/ZevoClient/ZevoServer2/DravoTCLIServiceCatalog.h"
#include "zevo/ZevoClient/ZevoServer2/DravoTCLIServiceChannel.h"
#include "zevo/ZevoClient/ZevoServer2/DravoTCLIServiceFetcher.h"

#include <memory>
#include <string>

namespace Korva
{
namespace Support
{
class ILogger;
}
namespace Dravo
{
class DravoTCLIServiceSession;
class IDravoTransportFactory;
struct DravoSettings;

// A ZevoServer2 operation: the server's answer to the statement (its handle names the operation).
class DravoTCLIServiceOperation : public DravoWireOperation
{
public:
    CLI::TExecuteStatementResp m_reply;

    // Asked to run asynchronously: the answer may not yet say whether it has a result set.
    bool m_isSentAsync = false;

    // A status poll has seen the run finished: nothing of it is left to wait for.
    bool m_isRunDone = false;

    const CLI::TOperationHandle& Handle() const { return m_reply.operationHandle; }
};

class DravoTCLIServiceWire : public IDravoZevoWire
{
public:
    // A wire given a session shares its transport and session; otherwise it has its own.
    DravoTCLIServiceWire(Support::ILogger& in_log, DravoSettings& in_settings,
                         IDravoTransportFactory& in_factory,
                         std::shared_ptr<DravoTCLIServiceSession> in_session = nullptr);

    DravoTCLIServiceWire(const DravoTCLIServiceWire&) = delete;
    DravoTCLIServiceWire& operator=(const DravoTCLIServiceWire&) = delete;

    std::unique_ptr<IDravoZevoWire> CreateOperationWire() override;
    DravoClientWaits& Waits() override { return m_channel.Waits(); }
    bool InterruptWait() override;
    void EndOwnWaits() override;
    [[noreturn]] void ThrowError(const apache::thrift::TException& in_exception) override;
    bool HasOneResultPerConnection() const override { return false; }

    // Opens the transport and the session.
    void Open() override;

    bool IsInSchema(const std::string& in_schema) override;
    void SetInSchema(const std::string& in_schema) override;
    std::unique_ptr<DravoWireOperation> Send(const std::string& in_statement, bool in_isStartOnly,
                                             SendFate& io_fate, bool& out_isSessionLost) override;
    bool CheckSent(DravoWireOperation& in_operation, SendFate in_fate) override;
    void RenewSession() override;
    void WaitForRun(DravoWireOperation& io_operation) override;
    FetchOutcome FetchBlock(DravoWireOperation& io_operation, DravoRowSetBuffer& io_buffer,
                            korva_int32 in_rowCount) override;
    void FetchFirstColumn(DravoWireOperation& io_operation, std::vector<std::string>& out_values) override;
    void ResultColumns(DravoWireOperation& io_operation,
                       std::vector<DravoColumnDescription>& out_columns) override;
    void CloseQuietly(DravoWireOperation& io_operation) override;
    void TidyUpEnded(DravoWireOperation& io_operation) override;
    void CloseAtEnd(DravoWireOperation* io_operation) override;

    void SchemaNames(std::vector<std::string>& io_names) override;
    void TableNames(std::vector<std::string>& io_names, const std::string& in_schema) override;
    void TableColumns(DSI::DSIResultSetColumns& io_columns, const std::string& in_catalog,
                      const std::string& in_schema, const std::string& in_table) override;
    bool TablesMatching(std::vector<DravoTableName>& io_tables, const std::string& in_schemaPattern,
                        const std::string& in_tablePattern) override;
    bool ColumnsMatching(std::vector<DravoTableColumns>& io_tables, const std::string& in_catalog,
                         const std::string& in_schemaPattern, const std::string& in_tablePattern) override;

private:
    // How far a wait for an operation's run goes.
    enum PollGoal
    {
        POLL_UNTIL_FINAL,   // the server has stopped working on the operation
        POLL_UNTIL_COMPILED // the operation is past PENDING: it runs, or has stopped
    };

    // Asks for the operation's state, at once and then after pauses that grow to
    // AsyncExecPollInterval, until in_goal is reached; returns the last state and sets
    // out_status to the answer's status, an error when the operation stopped in a state other
    // than FINISHED_STATE. A wait that the bound ends has the operation cancelled and closed on
    // the server (and no longer open).
    int PollUntil(PollGoal in_goal, DravoTCLIServiceOperation& io_operation, CLI::TStatus& out_status);

    // Waits until the operation's run has finished; the run's failure is raised as the
    // statement's.
    void WaitUntilDone(DravoTCLIServiceOperation& io_operation);

    // Whether a statement is asked to run asynchronously: with EnableAsyncExec, or when only
    // started (SQLPrepare's) on a server that can run it so.
    bool RunsAsync(bool in_isStartOnly) const;

    Support::ILogger& m_log;
    DravoSettings& m_settings;
    IDravoTransportFactory& m_factory;

    // In this order: each part uses the ones before it.
    DravoTCLIServiceChannel m_channel;
    DravoTCLIServiceFetcher m_fetcher;
    DravoTCLIServiceCatalog m_catalog;
};
} // namespace Dravo
} // namespace Korva

#endif
