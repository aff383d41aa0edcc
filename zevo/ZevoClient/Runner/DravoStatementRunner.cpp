#include "zevo/ZevoClient/Runner/DravoStatementRunner.h"

#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/Rows/DravoRowSetBuffer.h"
#include "zevo/ZevoClient/Rows/DravoZevoResultSetUtilities.h"
#include "zevo/ZevoClient/Runner/DravoClientWaits.h"
#include "zevo/ZevoClient/Runner/DravoLostBeforeSent.h"
#include "zevo/ZevoClient/Runner/DravoStatementText.h"
#include "zevo/ZevoClient/Runner/DravoThriftErrors.h"

#include <sql.h>
#include <thrift/transport/TTransportException.h>

#include <algorithm>
#include <cxxabi.h>
#include <strings.h>

namespace Korva
{
namespace Dravo
{
using apache::thrift::TException;
using apache::thrift::transport::TTransportException;
using Support::AutoPtr;
using Support::ErrorException;
using Support::korva_wstring;

namespace
{
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoStatementRunner";
const char* const SHOW_FUNCTIONS = "SHOW FUNCTIONS";
const char* const ZEVO_SYSTEM = "ZEVO_SYSTEM";
// The catalog and the table every result column is described in; its schema is the connection's.
const char* const DRAVO_CATALOG = DRAVO_ZEVO_CATALOG;
const char* const RESULT_SET_TABLE = "ResultSetTable";

// The time-out a request waits under, and which one it is.
struct CallLimit
{
    korva_uint32 m_seconds;
    DravoWaitBound::Kind m_kind;
};

// Statement work waits under the query time-out (the connection's without a statement), any
// other request under the connection's time-out.
CallLimit LimitOf(const DravoClientWaits& in_waits, bool in_isStatementWork)
{
    if (in_isStatementWork)
    {
        return {in_waits.StatementSeconds(), in_waits.StatementKind()};
    }
    return {in_waits.ConnectionSeconds(), DravoWaitBound::CONNECTION_TIMEOUT};
}

// A request made both for a statement (a table it reads, a procedure it calls) and for a catalog
// function waits no longer than either time-out: the shorter of those set, none when neither is.
CallLimit ShorterLimit(const DravoClientWaits& in_waits)
{
    const CallLimit statement = LimitOf(in_waits, true);
    const CallLimit connection = LimitOf(in_waits, false);
    if ((statement.m_seconds == 0) ||
        ((connection.m_seconds != 0) && (connection.m_seconds < statement.m_seconds)))
    {
        return connection;
    }
    return statement;
}
} // namespace

class DravoStatementRunner::BoundedCall
{
public:
    // in_isStatementWork: bounded by the query time-out (the connection's without a statement);
    // otherwise by the connection's time-out.
    BoundedCall(IDravoZevoWire& in_wire, bool in_isStatementWork)
        : BoundedCall(in_wire, LimitOf(in_wire.Waits(), in_isStatementWork))
    {
    }

    BoundedCall(IDravoZevoWire& in_wire, const CallLimit& in_limit)
        : m_wire(in_wire), m_scope(in_wire.Waits().GetBound(), in_limit.m_seconds, in_limit.m_kind)
    {
    }

    ~BoundedCall()
    {
        if (m_wire.Waits().GetBound().GetEnd() == DravoWaitBound::NOT_ENDED)
        {
            return;
        }
        try
        {
            m_wire.AfterEndedCall();
        }
        catch (...)
        {
        }
    }

    BoundedCall(const BoundedCall&) = delete;
    BoundedCall& operator=(const BoundedCall&) = delete;

private:
    IDravoZevoWire& m_wire;
    DravoWaitBoundScope m_scope;
};

template <typename Action>
void DravoStatementRunner::InWireTerms(const char* in_key, const std::vector<korva_wstring>& in_params,
                                       Action&& in_action)
{
    DravoThriftErrors::Translate(
        in_action, [this](const TException& in_exception) { m_wire->ThrowError(in_exception); }, in_key,
        in_params);
}

DravoStatementRunner::DravoStatementRunner(Support::ILogger& in_log, DravoSettings& in_settings,
                                           Support::IWarningListener& in_warningListener,
                                           Support::IWarningListener* in_statementWarningListener,
                                           bool in_isTextRows, std::unique_ptr<IDravoZevoWire> in_wire)
    : m_log(in_log), m_settings(in_settings), m_warningListener(in_warningListener),
      m_statementWarningListener(in_statementWarningListener), m_isTextRows(in_isTextRows),
      m_wire(std::move(in_wire)), m_isExecuted(false), m_isRunning(false), m_hasFunctions(false),
      m_rowReader(in_isTextRows, in_settings,
                  (in_statementWarningListener != nullptr) ? *in_statementWarningListener
                                                           : in_warningListener)
{
    m_log.LogFunctionEntrance(NS, CLS, "DravoStatementRunner");
}

DravoStatementRunner::~DravoStatementRunner()
{
    m_log.LogFunctionEntrance(NS, CLS, "~DravoStatementRunner");
    try
    {
        m_wire->CloseAtEnd((m_operation && m_operation->m_isOpen) ? m_operation.get() : nullptr);
    }
    catch (...)
    {
    }
}

void DravoStatementRunner::LogSignature(const char* in_function, const std::string& in_arguments)
{
    m_log.LogFunctionEntrance(NS, CLS, in_function);
    if (!in_arguments.empty())
    {
        DravoUtils::LogString(&m_log, NS, CLS, in_function, in_arguments, Support::LOG_DEBUG);
    }
}

AutoPtr<IDravoZevoClient> DravoStatementRunner::CreateOperationClient()
{
    AutoPtr<IDravoZevoClient> client(new DravoStatementRunner(m_log, m_settings, m_warningListener,
                                                              m_statementWarningListener, m_isTextRows,
                                                              m_wire->CreateOperationWire()));
    client->SetQueryTimeoutSource(m_wire->Waits().GetQueryTimeoutSource());
    return client;
}

bool DravoStatementRunner::InterruptWait()
{
    return m_wire->InterruptWait();
}

void DravoStatementRunner::EndOwnWaits()
{
    m_wire->EndOwnWaits();
}

void DravoStatementRunner::SetQueryTimeoutSource(const std::atomic<korva_uint32>* in_seconds)
{
    m_wire->Waits().SetQueryTimeoutSource(in_seconds);
}

void DravoStatementRunner::CloseOperationQuietly()
{
    if (m_operation && m_operation->m_isOpen)
    {
        m_operation->m_isOpen = false;
        m_wire->CloseQuietly(*m_operation);
    }
}

void DravoStatementRunner::TidyUpIfEnded()
{
    if (m_wire->Waits().GetBound().GetEnd() != DravoWaitBound::NOT_ENDED && m_operation &&
        m_operation->m_isOpen)
    {
        m_operation->m_isOpen = false;
        m_wire->TidyUpEnded(*m_operation);
    }
}

std::unique_ptr<DravoWireOperation>
DravoStatementRunner::RunStatement(const std::string& in_statement, bool in_isStartOnly, bool& out_isRunning)
{
    LogSignature("RunStatement");
    // The text may hold the values of bound parameters: only a TRACE log shows it.
    DravoUtils::LogString(&m_log, NS, CLS, "RunStatement", in_statement, Support::LOG_TRACE);
    out_isRunning = false;
    std::unique_ptr<DravoWireOperation> operation;
    InWireTerms("DravoExecuteQueryError", {DravoUtils::FromUTF8(in_statement)},
                [&]
                {
                    // A statement is sent again only when it provably never reached the server, and only
                    // when it just reads: a statement that changes data, or one the server may have run, is
                    // never sent twice. A connection lost before the statement was written (while opening
                    // it, its session or the session's "use", or writing the request) proves that; such a
                    // read is written on a new connection, a bounded number of times within the call's
                    // bound.
                    const bool onlyReads = DravoStatementText::IsQuery(in_statement);
                    DravoLostBeforeSent lost(onlyReads, m_wire->Waits().GetBound(), m_log, CLS,
                                             "RunStatement");
                    IDravoZevoWire::SendFate fate = IDravoZevoWire::SEND_NOT_SENT;
                    bool renewSession = false; // the server said it no longer knows the session
                    bool isRenewed = false;
                    bool isResend = false;
                    while (true)
                    {
                        try
                        {
                            fate = IDravoZevoWire::SEND_NOT_SENT;
                            if (renewSession)
                            {
                                // A new session serves the next statement, and this one too when it only
                                // reads; a write is answered with the server's words.
                                m_wire->RenewSession();
                                renewSession = false;
                                isRenewed = true;
                                if (!onlyReads)
                                {
                                    break;
                                }
                            }
                            if (isResend)
                            {
                                EnterSchemaBeforeResend(in_statement);
                            }
                            bool isSessionLost = false;
                            operation = m_wire->Send(in_statement, in_isStartOnly, fate, isSessionLost);
                            // The session is gone and the server said so before running the statement.
                            if ((fate == IDravoZevoWire::SEND_ANSWERED) && !isRenewed && isSessionLost)
                            {
                                renewSession = true;
                                isResend = true;
                                continue;
                            }
                        }
                        catch (const TTransportException& e)
                        {
                            lost.OnLost(fate != IDravoZevoWire::SEND_NOT_SENT, e.what());
                            isResend = true;
                            continue;
                        }
                        catch (const ErrorException& e)
                        {
                            if (fate == IDravoZevoWire::SEND_NOT_SENT)
                            {
                                RethrowBeforeSent(e);
                            }
                            throw;
                        }
                        break;
                    }
                    out_isRunning = m_wire->CheckSent(*operation, fate);
                    operation->m_statement = in_statement;
                });
    return operation;
}

void DravoStatementRunner::RethrowBeforeSent(const ErrorException& in_error)
{
    // Only the bound's own error is said again, in the words of a statement that was not sent.
    DravoWaitBound& bound = m_wire->Waits().GetBound();
    if (in_error.GetStateKey() == Support::DIAG_HYT00 && bound.GetEnd() == DravoWaitBound::TIMED_OUT)
    {
        bound.ThrowEndedBeforeSent();
    }
    // Called from a handler: the error itself goes on, whatever its class.
    throw;
}

void DravoStatementRunner::EnterSchemaBeforeResend(const std::string& in_statement)
{
    // A "set" needs no database, and the "use" itself brings the session there.
    if (DravoStatementText::IsSetStatement(in_statement) ||
        (in_statement == DravoStatementText::UseStatement(m_settings.m_schema)))
    {
        return;
    }
    EnterSchema();
    if (DravoStatementText::MayChangeSchema(in_statement))
    {
        m_wire->SetInSchema(std::string());
    }
}

void DravoStatementRunner::EnterSchema()
{
    LogSignature("EnterSchema");
    if (DravoStatementText::IsEnvironmentSchema(m_settings.m_schema) ||
        m_wire->IsInSchema(m_settings.m_schema))
    {
        // No server has the environment schema, and a session in the schema already is not told
        // again.
        return;
    }
    bool isRunning = false;
    std::unique_ptr<DravoWireOperation> use =
        RunStatement(DravoStatementText::UseStatement(m_settings.m_schema), false, isRunning);
    // The use is done: a close the server does not answer does not stop the statement.
    use->m_isOpen = false;
    m_wire->CloseQuietly(*use);
    m_wire->SetInSchema(m_settings.m_schema);
}

void DravoStatementRunner::SendQuery(bool in_isStartOnly)
{
    BoundedCall bounded(*m_wire, true);
    if (m_query.empty())
    {
        ThrowDravoError("DravoExecuteNullQueryError", {});
    }
    // Closing the last run's operation only tidies up: a lost connection there is not this run's
    // failure (the next request rebuilds the transport).
    CloseOperationQuietly();
    m_operation.reset();
    m_isExecuted = false;
    m_isRunning = false;
    if (!DravoStatementText::IsSetStatement(m_query))
    {
        // A "set" reads or changes the session's configuration, whatever its database.
        EnterSchema();
    }
    if (DravoStatementText::MayChangeSchema(m_query))
    {
        // Whatever the server makes of it, the session's schema is no longer known.
        m_wire->SetInSchema(std::string());
    }
    bool isRunning = false;
    m_operation = RunStatement(m_query, in_isStartOnly, isRunning);
    m_isExecuted = true;
    m_isRunning = isRunning;
}

void DravoStatementRunner::WaitForRun()
{
    BoundedCall bounded(*m_wire, true);
    // Whatever the wait ends with, the run is no longer waited for: an operation whose wait a
    // time-out or a cancel ended is cancelled and closed on the server, and a failed one is done.
    m_isRunning = false;
    try
    {
        m_wire->WaitForRun(*m_operation);
    }
    catch (...)
    {
        if (m_wire->Waits().GetBound().GetEnd() != DravoWaitBound::NOT_ENDED)
        {
            m_operation->m_isOpen = false;
        }
        m_isExecuted = false;
        throw;
    }
}

void DravoStatementRunner::Execute()
{
    LogSignature("Execute");
    if (m_isRunning && m_operation)
    {
        WaitForRun();
        return;
    }
    SendQuery(false);
}

void DravoStatementRunner::ExecuteAtMostOnce()
{
    LogSignature("ExecuteAtMostOnce");
    if (!m_isExecuted || m_isRunning)
    {
        Execute();
    }
}

void DravoStatementRunner::StartAtMostOnce()
{
    LogSignature("StartAtMostOnce");
    if (!m_isExecuted)
    {
        SendQuery(true);
    }
}

void DravoStatementRunner::CloseExecutedOperation()
{
    LogSignature("CloseExecutedOperation");
    m_isExecuted = false;
    m_isRunning = false;
    // The operation is this client's own: once closed here, no later close (the next query, the
    // client's end) may send it again.
    if (!m_operation || !m_operation->m_isOpen)
    {
        return;
    }
    std::unique_ptr<DravoWireOperation> operation = std::move(m_operation);
    operation->m_isOpen = false;
    DravoWaitBoundScope scope(m_wire->Waits().GetBound(),
                              DravoWaitBound::TidyUpSeconds(m_wire->Waits().ConnectionSeconds()),
                              DravoWaitBound::CONNECTION_TIMEOUT);
    // The statement itself succeeded; the server ends a session's operations with the session.
    m_wire->CloseQuietly(*operation);
}

bool DravoStatementRunner::IsExecuted()
{
    LogSignature("IsExecuted");
    return m_isExecuted;
}

void DravoStatementRunner::OnEndOfData()
{
    LogSignature("OnEndOfData");
    m_isExecuted = false;
}

void DravoStatementRunner::SetQuery(const std::string& in_query)
{
    LogSignature("SetQuery");
    // The text may hold the values of bound parameters: only a TRACE log shows it.
    DravoUtils::LogString(&m_log, NS, CLS, "SetQuery", in_query, Support::LOG_TRACE);
    // The previous query's operation is done with; a failure to close it does not stop the next.
    CloseOperationQuietly();
    m_operation.reset();
    m_isExecuted = false;
    m_isRunning = false;
    m_query = in_query;
}

void DravoStatementRunner::TestConnection()
{
    LogSignature("TestConnection");
    // The transport (and the session) are always opened, also for the environment schema, so that
    // an unreachable server fails the connect.
    m_wire->Open();
    EnterSchema();
}

void DravoStatementRunner::FetchNRows(DravoRowSetBuffer& io_buffer, korva_int32 in_rowCount)
{
    LogSignature("FetchNRows", "in_numRows=\"" + std::to_string(in_rowCount) + "\"");
    io_buffer.ClearFailure();
    if (!m_operation)
    {
        io_buffer.KeepFailure([] { ThrowDravoError("DravoExecuteNullQueryError", {}); });
        return;
    }
    // Often on the fetch thread, outside any call of the application's: the query time-out bounds
    // each block's wait from the moment it is asked for. A fetch is never sent again nor its query
    // run again: the server may have moved past the rows of a lost reply, and running the query
    // anew would give rows twice.
    BoundedCall bounded(*m_wire, true);
    switch (m_wire->FetchBlock(*m_operation, io_buffer, in_rowCount))
    {
    case IDravoZevoWire::FETCH_LAST:
        // Every row has come: the close only tidies up, once the reader has the end
        // (AfterLastBlock). The end of the data is left for the reader to mark (OnEndOfData):
        // clearing the executed flag here would let a reader still on the last block run the query
        // again.
        m_isCloseAfterLast = true;
        break;
    case IDravoZevoWire::FETCH_ENDED:
        // A wait the call's bound ended leaves the server working on the operation.
        TidyUpIfEnded();
        break;
    case IDravoZevoWire::FETCH_BLOCK:
        break;
    }
}

void DravoStatementRunner::AfterLastBlock()
{
    if (m_isCloseAfterLast)
    {
        m_isCloseAfterLast = false;
        CloseOperationQuietly();
    }
}

void DravoStatementRunner::GetResultSetSchema(DSI::DSIResultSetColumns& io_columns)
{
    LogSignature("GetResultSetSchema");
    if (!m_isExecuted || !m_operation)
    {
        return;
    }
    if (!m_operation->m_columns)
    {
        // Asked of the server once per operation.
        BoundedCall bounded(*m_wire, true);
        InWireTerms("DravoGetRSSchemaError", {},
                    [&]
                    {
                        auto columns = std::make_unique<std::vector<DravoColumnDescription>>();
                        try
                        {
                            m_wire->ResultColumns(*m_operation, *columns);
                        }
                        catch (const ErrorException&)
                        {
                            TidyUpIfEnded();
                            throw;
                        }
                        m_operation->m_columns = std::move(columns);
                    });
    }
    for (const DravoColumnDescription& column : *m_operation->m_columns)
    {
        io_columns.AddColumn(DravoZevoResultSetUtilities::CreateResultSetColumn(
                                 DRAVO_CATALOG, m_settings.m_schema, RESULT_SET_TABLE, column, m_settings)
                                 .Detach());
    }
}

const std::vector<std::string>& DravoStatementRunner::GetFunctions()
{
    LogSignature("GetFunctions");
    if (m_hasFunctions)
    {
        return m_functionNames;
    }
    // Asked when a statement calls a procedure as well as for SQLProcedures: the statement's own
    // time-out bounds it too.
    BoundedCall bounded(*m_wire, ShorterLimit(m_wire->Waits()));
    try
    {
        InWireTerms("DravoGetSchemaNamesError", {},
                    [&]
                    {
                        bool isRunning = false;
                        std::unique_ptr<DravoWireOperation> functions =
                            RunStatement(SHOW_FUNCTIONS, false, isRunning);
                        if (m_wire->HasOneResultPerConnection())
                        {
                            // The function list replaced the stored query's result on the server: that query
                            // has to run again before its rows or columns are read.
                            m_isExecuted = false;
                            m_isRunning = false;
                            m_operation.reset();
                        }
                        m_wire->FetchFirstColumn(*functions, m_functionNames);
                        std::sort(m_functionNames.begin(), m_functionNames.end());
                        m_hasFunctions = true;
                    });
    }
    catch (const ErrorException& e)
    {
        RethrowBeforeSent(e);
    }
    return m_functionNames;
}

void DravoStatementRunner::GetSchemaNames(std::vector<std::string>& io_names)
{
    LogSignature("GetAllDatabases");
    BoundedCall bounded(*m_wire, false);
    InWireTerms("DravoGetSchemaNamesError", {}, [&] { m_wire->SchemaNames(io_names); });
}

void DravoStatementRunner::GetTableNames(std::vector<std::string>& io_names, const std::string& in_schema)
{
    LogSignature("GetAllTablesOfDatabase", "in_schemaName=\"" + in_schema + "\"");
    BoundedCall bounded(*m_wire, false);
    InWireTerms("DravoGetTableNamesError", {DravoUtils::FromUTF8(in_schema)},
                [&] { m_wire->TableNames(io_names, in_schema); });
}

bool DravoStatementRunner::GetTablesMatching(std::vector<DravoTableName>& io_tables,
                                             const std::string& in_schemaPattern,
                                             const std::string& in_tablePattern)
{
    LogSignature("GetTablesMatching",
                 "in_schemaPattern=\"" + in_schemaPattern + "\" in_tablePattern=\"" + in_tablePattern + "\"");
    BoundedCall bounded(*m_wire, false);
    bool isAsked = false;
    InWireTerms("DravoGetTableNamesError", {DravoUtils::FromUTF8(in_schemaPattern)},
                [&] { isAsked = m_wire->TablesMatching(io_tables, in_schemaPattern, in_tablePattern); });
    return isAsked;
}

void DravoStatementRunner::GetTableSchema(DSI::DSIResultSetColumns& io_columns, const std::string& in_catalog,
                                          const std::string& in_schema, const std::string& in_table)
{
    LogSignature("GetTableSchema", "in_dbName=\"" + in_schema + "\" in_tableName=\"" + in_table + "\"");
    if (strcasecmp(in_schema.c_str(), ZEVO_SYSTEM) == 0 && strcasecmp(in_table.c_str(), ZEVO_SYSTEM) == 0)
    {
        // The environment table is the driver's own: no server is asked.
        for (const char* name : {"ENVKEY", "ENVVALUE"})
        {
            io_columns.AddColumn(
                DravoZevoResultSetUtilities::CreateResultSetColumn(in_catalog, in_schema, in_table,
                                                                   DravoColumnDescription{name}, m_settings)
                    .Detach());
        }
        return;
    }
    // Asked when a statement names the table as well as for SQLColumns: the statement's own
    // time-out bounds it too.
    BoundedCall bounded(*m_wire, ShorterLimit(m_wire->Waits()));
    try
    {
        InWireTerms("DravoGetTableSchemaError",
                    {DravoUtils::FromUTF8(in_schema), DravoUtils::FromUTF8(in_table)},
                    [&] { m_wire->TableColumns(io_columns, in_catalog, in_schema, in_table); });
    }
    catch (const ErrorException& e)
    {
        RethrowBeforeSent(e);
    }
}

bool DravoStatementRunner::GetColumnsMatching(std::vector<DravoTableColumns>& io_tables,
                                              const std::string& in_catalog,
                                              const std::string& in_schemaPattern,
                                              const std::string& in_tablePattern)
{
    LogSignature("GetColumnsMatching",
                 "in_schemaPattern=\"" + in_schemaPattern + "\" in_tablePattern=\"" + in_tablePattern + "\"");
    BoundedCall bounded(*m_wire, false);
    bool isAsked = false;
    InWireTerms(
        "DravoGetTableSchemaError",
        {DravoUtils::FromUTF8(in_schemaPattern), DravoUtils::FromUTF8(in_tablePattern)},
        [&] { isAsked = m_wire->ColumnsMatching(io_tables, in_catalog, in_schemaPattern, in_tablePattern); });
    return isAsked;
}
} // namespace Dravo
} // namespace Korva
