#include "odbc/HandleObjects.h"

#include "odbc/CallFrame.h"
#include "odbc/Connection/Connection.h"
#include "odbc/Descriptors/AppDescriptor.h"
#include "odbc/LocalIntegratedSecurityManager.h"
#include "odbc/Statement/Statement.h"
#include "support/AttributeData.h"
#include "support/AutoPtr.h"
#include "support/ErrorException.h"
#include "support/ScopeGuard.h"

#include <sqlext.h>

namespace Korva
{
namespace ODBC
{
Connection* HandleObjects::MakeConnection(Environment* in_environment, DSI::IConnection* in_dsiConnection,
                                          LocalIntegratedSecurityManager* in_securityManager)
{
    Support::AutoPtr<LocalIntegratedSecurityManager> securityManager(in_securityManager);
    // The caller still owns what the connection did not take.
    Support::ScopeGuard undo([&securityManager]() { securityManager.Detach(); });
    Connection* connection = new Connection(in_environment, in_dsiConnection, securityManager);
    undo.Dismiss();
    return connection;
}

void HandleObjects::DeleteConnection(Connection* in_connection)
{
    delete in_connection;
}

bool HandleObjects::IsTransactionInProgress(Connection* in_connection)
{
    return in_connection->IsTransactionInProgress();
}

bool HandleObjects::IsTransactionsSupported(Connection* in_connection)
{
    return in_connection->IsTransactionsSupported();
}

bool HandleObjects::HasMultipleActiveTransactions(Connection* in_connection)
{
    Support::AttributeData* answer = in_connection->GetInfo(SQL_MULTIPLE_ACTIVE_TXN);
    return (nullptr != answer) && (Support::ATTR_WSTRING == answer->GetType()) &&
           (*answer->GetWStringValue() == Support::korva_wstring("Y"));
}

SQLRETURN HandleObjects::EndTransaction(Connection* in_connection, SQLSMALLINT in_handleType,
                                        SQLHANDLE in_handle, SQLSMALLINT in_completionType)
{
    return CallFrame::RunNested(
        [&](CallFrame& io_frame)
        { return in_connection->SQLEndTran(io_frame, in_handleType, in_handle, in_completionType); });
}

DSI::IConnection* HandleObjects::GetDSIConnection(Connection* in_connection)
{
    return in_connection->GetDSIConnection();
}

DiagManager* HandleObjects::GetDiagManager(Connection* in_connection)
{
    return in_connection->GetDiagManager();
}

Statement* HandleObjects::MakeStatement(void* in_handle, Connection* in_connection)
{
    return new Statement(in_handle, in_connection);
}

void HandleObjects::DeleteStatement(Statement* in_statement)
{
    delete in_statement;
}

void* HandleObjects::GetHandle(Statement* in_statement)
{
    return in_statement->GetHandle();
}

bool HandleObjects::HasCursor(Statement* in_statement)
{
    return in_statement->HasCursor();
}

void HandleObjects::EndTransaction(Statement* in_statement, korva_int16 in_completionType,
                                   bool in_completionFlag)
{
    CallFrame::RunNested(
        [&](CallFrame& io_frame)
        { return in_statement->EndTransaction(io_frame, in_completionType, in_completionFlag); });
}

const Support::korva_wstring& HandleObjects::GetCursorName(Statement* in_statement)
{
    return in_statement->GetCursorName();
}

void HandleObjects::SetCursorName(Statement* in_statement, const Support::korva_wstring& in_name)
{
    in_statement->SetCursorName(in_name);
}

SQLRETURN HandleObjects::SQLCloseCursor(Statement* in_statement)
{
    return CallFrame::RunNested([&](CallFrame& io_frame) { return in_statement->SQLCloseCursor(io_frame); });
}

SQLRETURN HandleObjects::SQLCancel(Statement* in_statement)
{
    return in_statement->SQLCancel();
}

DSI::IStatement* HandleObjects::GetDSIStatement(Statement* in_statement)
{
    return in_statement->GetDSIStatement();
}

DiagManager* HandleObjects::GetDiagManager(Statement* in_statement)
{
    return in_statement->GetDiagManager();
}

Connection* HandleObjects::GetParentConnection(Statement* in_statement)
{
    return in_statement->GetParentConnection();
}

DiagManager* HandleObjects::GetDiagManager(Descriptor* in_descriptor)
{
    return in_descriptor->GetDiagManager();
}

Connection* HandleObjects::GetParentConnection(Descriptor* in_descriptor)
{
    return in_descriptor->GetParentConnection();
}

Descriptor* HandleObjects::AsDescriptor(AppDescriptor* in_descriptor)
{
    return in_descriptor;
}
} // namespace ODBC
} // namespace Korva
