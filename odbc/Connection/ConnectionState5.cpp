#include "odbc/Connection/ConnectionState5.h"

#include "dsi/IConnection.h"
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
SQLRETURN ConnectionState5::SQLPrepareW(Statement* in_statement, SQLWCHAR* in_text, SQLINTEGER in_length,
                                        ConnectionState*& out_nextState)
{
    LogEntry(CLASS_NAME, "SQLPrepareW");
    if (!m_connection->BeginTransaction(in_statement))
    {
        return SQL_ERROR;
    }
    const SQLRETURN result = HandleObjects::SQLPrepareW(in_statement, in_text, in_length);
    if ((SQL_ERROR != result) && m_connection->IsTransactionInProgress())
    {
        out_nextState = new ConnectionState6(m_connection);
    }
    return result;
}

ConnectionState* ConnectionState5::AfterExecution(SQLRETURN in_result)
{
    if (SQL_ERROR == in_result)
    {
        return nullptr;
    }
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

SQLRETURN ConnectionState5::SQLExecDirectW(Statement* in_statement, SQLWCHAR* in_text, SQLINTEGER in_length,
                                           ConnectionState*& out_nextState)
{
    return ExecuteInTransaction(
        CLASS_NAME, "SQLExecDirectW", in_statement,
        [&]() { return HandleObjects::SQLExecDirectW(in_statement, in_text, in_length); }, out_nextState);
}

SQLRETURN ConnectionState5::SQLExecute(Statement* in_statement, ConnectionState*& out_nextState)
{
    return ExecuteInTransaction(
        CLASS_NAME, "SQLExecute", in_statement, [&]() { return HandleObjects::SQLExecute(in_statement); },
        out_nextState);
}

SQLRETURN ConnectionState5::SQLMoreResults(Statement* in_statement, ConnectionState*& out_nextState)
{
    LogEntry(CLASS_NAME, "SQLMoreResults");
    if (!m_connection->BeginTransaction(in_statement))
    {
        return SQL_ERROR;
    }
    const SQLRETURN result = HandleObjects::SQLMoreResults(in_statement);
    if ((SQL_ERROR != result) && m_connection->IsAutocommitEnabled() && m_connection->HasOpenCursors())
    {
        out_nextState = new ConnectionState6(m_connection);
    }
    return result;
}

SQLRETURN ConnectionState5::ExecuteCatalogFunction(Statement* in_statement, CatalogFunctionId in_function,
                                                   const std::vector<Support::Variant>& in_arguments,
                                                   ConnectionState*& out_nextState)
{
    LogEntry(CLASS_NAME, "ExecuteCatalogFunction");
    const SQLRETURN result = ConnectionStateStatement::ExecuteCatalogFunction(in_statement, in_function,
                                                                              in_arguments, out_nextState);
    if ((SQL_ERROR != result) && !m_connection->IsAutocommitEnabled() &&
        m_connection->IsTransactionInProgress())
    {
        out_nextState = new ConnectionState6(m_connection);
    }
    return result;
}

SQLRETURN ConnectionState5::SQLCloseCursor(Statement* in_statement, ConnectionState*&)
{
    LogEntry(CLASS_NAME, "SQLCloseCursor");
    return HandleObjects::SQLCloseCursor(in_statement);
}

SQLRETURN ConnectionState5::SQLFreeStmt(Statement* in_statement, SQLUSMALLINT in_option, ConnectionState*&)
{
    LogEntry(CLASS_NAME, "SQLFreeStmt");
    return HandleObjects::SQLFreeStmt(in_statement, in_option);
}

SQLRETURN ConnectionState5::SQLCancel(Statement* in_statement, ConnectionState*&)
{
    LogEntry(CLASS_NAME, "SQLCancel");
    return HandleObjects::SQLCancel(in_statement);
}
} // namespace ODBC
} // namespace Korva
