#include "odbc/Connection/ConnectionState6.h"

#include "odbc/Connection/Connection.h"
#include "odbc/Connection/ConnectionState4.h"
#include "odbc/Connection/ConnectionState5.h"
#include "odbc/HandleObjects.h"
#include "odbc/ODBCDiagnostics/DiagManager.h"
#include "support/AttributeData.h"
#include "support/SQLState.h"

#include <sqlext.h>

#include <memory>

using namespace Korva::Support;

namespace Korva
{
namespace ODBC
{
namespace
{
const char* const CLASS_NAME = "ConnectionState6";
const korva_uint16 INFO_CURSOR_COMMIT_BEHAVIOR = 23;
const korva_uint16 INFO_CURSOR_ROLLBACK_BEHAVIOR = 24;
} // namespace

SQLRETURN ConnectionState6::SQLDisconnect(SQLHDBC, ConnectionState*&)
{
    Refuse(DIAG_25000, "InvalidTransState");
}

SQLRETURN ConnectionState6::SQLEndTran(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                                       SQLSMALLINT in_completionType, ConnectionState*& out_nextState)
{
    LogEntry(CLASS_NAME, "SQLEndTran");
    if (SQL_COMMIT != in_completionType && SQL_ROLLBACK != in_completionType)
    {
        if (SQL_HANDLE_ENV == in_handleType || SQL_HANDLE_DBC == in_handleType)
        {
            Refuse(DIAG_HY012, "InvalidTransType");
        }
        return SQL_ERROR;
    }
    if (SQL_HANDLE_ENV == in_handleType)
    {
        EndAllTransactions(in_completionType);
        AttributeData* behavior = m_connection->GetInfo(
            SQL_COMMIT == in_completionType ? INFO_CURSOR_COMMIT_BEHAVIOR : INFO_CURSOR_ROLLBACK_BEHAVIOR);
        if (!m_connection->HasStatements())
        {
            out_nextState = new ConnectionState4(m_connection);
            return SQL_SUCCESS;
        }
        if (nullptr == behavior || SQL_CB_PRESERVE != behavior->GetUInt16Value())
        {
            out_nextState = new ConnectionState5(m_connection);
            return SQL_SUCCESS;
        }
        return m_connection->BeginTransaction() ? SQL_SUCCESS : SQL_ERROR;
    }
    if (SQL_HANDLE_DBC == in_handleType)
    {
        // A failed commit or rollback keeps its error on the connection and the transaction
        // open, so the application can see why and end it again.
        EndAllTransactions(in_completionType);
        out_nextState = new ConnectionState5(m_connection);
        return SQL_SUCCESS;
    }
    return SQL_ERROR;
}

void ConnectionState6::SQLFreeHandle(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                                     ConnectionState*& out_nextState)
{
    FreeStatementOrDescriptor(in_handleType, in_handle, out_nextState);
    if (SQL_HANDLE_STMT == in_handleType && m_connection->IsAutocommitEnabled())
    {
        out_nextState = m_connection->HasStatements()
                            ? static_cast<ConnectionState*>(new ConnectionState5(m_connection))
                            : new ConnectionState4(m_connection);
    }
}

void ConnectionState6::SQLSetConnectAttr(SQLINTEGER in_attribute, SQLPOINTER in_value, SQLINTEGER in_length,
                                         ConnectionState*& out_nextState)
{
    if (SQL_ATTR_PACKET_SIZE == in_attribute || SQL_ATTR_TXN_ISOLATION == in_attribute)
    {
        Refuse(DIAG_HY011, "AttrCantBeSetNow");
    }
    std::unique_ptr<ConnectionState> next;
    if (SQL_ATTR_AUTOCOMMIT == in_attribute &&
        SQL_AUTOCOMMIT_ON == static_cast<SQLUINTEGER>(reinterpret_cast<SQLULEN>(in_value)))
    {
        m_connection->CommitAllTransactions(false);
        next.reset(new ConnectionState5(m_connection));
    }
    ConnectionState::SQLSetConnectAttr(in_attribute, in_value, in_length, out_nextState);
    out_nextState = next.release();
}

ConnectionState* ConnectionState6::DoCloseCursor()
{
    if (m_connection->IsAutocommitEnabled() && !m_connection->HasOpenCursorsWithoutLock())
    {
        return new ConnectionState5(m_connection);
    }
    return nullptr;
}
ConnectionState* ConnectionState6::AfterExecution()
{
    if (m_connection->IsTransactionInProgress())
    {
        return nullptr;
    }
    m_connection->CompleteStatementTransactions();
    return m_connection->HasOpenCursors() ? nullptr : new ConnectionState5(m_connection);
}

ConnectionState* ConnectionState6::AfterStatementCall(StatementCall in_call, SQLUSMALLINT in_option)
{
    switch (in_call)
    {
    case STATEMENT_CALL_PREPARE:
    case STATEMENT_CALL_CATALOG:
        return nullptr;
    case STATEMENT_CALL_EXECUTE:
        return AfterExecution();
    case STATEMENT_CALL_MORE_RESULTS:
        return (m_connection->IsAutocommitEnabled() && !m_connection->HasOpenCursors())
                   ? new ConnectionState5(m_connection)
                   : nullptr;
    case STATEMENT_CALL_CLOSE_CURSOR:
        return DoCloseCursor();
    case STATEMENT_CALL_FREE_STMT:
        return (SQL_CLOSE == in_option) ? DoCloseCursor() : nullptr;
    }
    return nullptr;
}

SQLRETURN ConnectionState6::SQLCancel(Statement* in_statement, ConnectionState*& out_nextState)
{
    LogEntry(CLASS_NAME, "SQLCancel");
    const SQLRETURN result = HandleObjects::SQLCancel(in_statement);
    // While a cancelable call runs it owns the state, and asking the statements about their
    // cursors would wait for that call's lock while holding the lock it needs to finish.
    if ((SQL_SUCCESS_WITH_INFO == result) && !m_connection->IsCancelableCallRunning() &&
        HandleObjects::GetDiagManager(in_statement)->HasRecordWithODBC3xState(Support::SQLState("01S05")))
    {
        out_nextState = DoCloseCursor();
    }
    return result;
}
} // namespace ODBC
} // namespace Korva
