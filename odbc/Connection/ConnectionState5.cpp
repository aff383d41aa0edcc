#include "odbc/Connection/ConnectionState5.h"

#include "dsi/Handles/IConnection.h"
#include "odbc/Connection/Connection.h"
#include "odbc/Connection/ConnectionState2.h"
#include "odbc/Connection/ConnectionState4.h"
#include "odbc/Connection/ConnectionState6.h"
#include "odbc/HandleObjects.h"

#include <sqlext.h>

using namespace Korva::Support;

namespace Korva
{
namespace ODBC
{
namespace
{
const char* const CLASS_NAME = "ConnectionState5";
}

SQLRETURN ConnectionState5::SQLDisconnect(SQLHDBC in_handle, ConnectionState*& out_nextState)
{
    LogEntry(CLASS_NAME, "SQLDisconnect");
    m_connection->DeleteAllStatements();
    m_connection->GetDSIConnection()->Disconnect();
    out_nextState = new ConnectionState2(m_connection);
    return SQL_SUCCESS;
}

SQLRETURN ConnectionState5::SQLEndTran(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                                       SQLSMALLINT in_completionType, ConnectionState*& out_nextState)
{
    LogEntry(CLASS_NAME, "SQLEndTran");
    if ((SQL_COMMIT != in_completionType) && (SQL_ROLLBACK != in_completionType))
    {
        Refuse(DIAG_HY012, "InvalidTransType");
    }
    EndAllTransactions(in_completionType);
    return SQL_SUCCESS;
}

void ConnectionState5::SQLFreeHandle(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                                     ConnectionState*& out_nextState)
{
    FreeStatementOrDescriptor(in_handleType, in_handle, out_nextState);
    if (SQL_HANDLE_STMT == in_handleType && !m_connection->HasStatements())
    {
        out_nextState = new ConnectionState4(m_connection);
    }
}

void ConnectionState5::SQLSetConnectAttr(SQLINTEGER in_attribute, SQLPOINTER in_value, SQLINTEGER in_length,
                                         ConnectionState*& out_nextState)
{
    if (SQL_ATTR_PACKET_SIZE == in_attribute)
    {
        Refuse(DIAG_HY011, "AttrCantBeSetNow");
    }
    ConnectionState::SQLSetConnectAttr(in_attribute, in_value, in_length, out_nextState);
}
ConnectionState* ConnectionState5::AfterExecution()
{
    if (m_connection->IsTransactionInProgress())
    {
        return new ConnectionState6(m_connection);
    }
    m_connection->CompleteStatementTransactions();
    if (m_connection->IsAutocommitEnabled() && m_connection->HasOpenCursors())
    {
        return new ConnectionState6(m_connection);
    }
    return nullptr;
}

ConnectionState* ConnectionState5::AfterStatementCall(StatementCall in_call, SQLUSMALLINT)
{
    switch (in_call)
    {
    case STATEMENT_CALL_PREPARE:
        return m_connection->IsTransactionInProgress() ? new ConnectionState6(m_connection) : nullptr;
    case STATEMENT_CALL_EXECUTE:
        return AfterExecution();
    case STATEMENT_CALL_MORE_RESULTS:
        return (m_connection->IsAutocommitEnabled() && m_connection->HasOpenCursors())
                   ? new ConnectionState6(m_connection)
                   : nullptr;
    case STATEMENT_CALL_CATALOG:
        return (!m_connection->IsAutocommitEnabled() && m_connection->IsTransactionInProgress())
                   ? new ConnectionState6(m_connection)
                   : nullptr;
    case STATEMENT_CALL_CLOSE_CURSOR:
    case STATEMENT_CALL_FREE_STMT:
        return nullptr;
    }
    return nullptr;
}

SQLRETURN ConnectionState5::SQLCancel(Statement* in_statement, ConnectionState*&)
{
    LogEntry(CLASS_NAME, "SQLCancel");
    return HandleObjects::SQLCancel(in_statement);
}
} // namespace ODBC
} // namespace Korva
