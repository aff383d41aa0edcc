#include "odbc/HandleObjects.h"

#include "support/ErrorException.h"

namespace Korva
{
namespace ODBC
{
// Connection, statement and descriptor handle objects are not part of the driver yet: making a
// connection is refused, so no such handle is ever registered and nothing reaches the others
// with an object.

Connection* HandleObjects::MakeConnection(Environment* in_environment, DSI::IConnection* in_dsiConnection,
                                          LocalIntegratedSecurityManager* in_securityManager)
{
    throw Support::ErrorException(Support::DIAG_HYC00, 1, Support::korva_wstring("NotImplementedYet"), -1,
                                  -1);
}

void HandleObjects::DeleteConnection(Connection* in_connection) {}

bool HandleObjects::IsTransactionInProgress(Connection* in_connection)
{
    return false;
}

bool HandleObjects::IsTransactionsSupported(Connection* in_connection)
{
    return false;
}

bool HandleObjects::HasMultipleActiveTransactions(Connection* in_connection)
{
    return false;
}

SQLRETURN HandleObjects::EndTransaction(Connection* in_connection, SQLSMALLINT in_handleType,
                                        SQLHANDLE in_handle, SQLSMALLINT in_completionType)
{
    return SQL_ERROR;
}

DSI::IConnection* HandleObjects::GetDSIConnection(Connection* in_connection)
{
    return nullptr;
}

DiagManager* HandleObjects::GetDiagManager(Connection* in_connection)
{
    return nullptr;
}

DSI::IStatement* HandleObjects::GetDSIStatement(Statement* in_statement)
{
    return nullptr;
}

DiagManager* HandleObjects::GetDiagManager(Statement* in_statement)
{
    return nullptr;
}

Connection* HandleObjects::GetParentConnection(Statement* in_statement)
{
    return nullptr;
}

DiagManager* HandleObjects::GetDiagManager(Descriptor* in_descriptor)
{
    return nullptr;
}

Connection* HandleObjects::GetParentConnection(Descriptor* in_descriptor)
{
    return nullptr;
}

Descriptor* HandleObjects::AsDescriptor(AppDescriptor* in_descriptor)
{
    return nullptr;
}
} // namespace ODBC
} // namespace Korva
