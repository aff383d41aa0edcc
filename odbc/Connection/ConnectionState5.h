// C5: connected with statements, no transaction and no open cursor under autocommit.
#ifndef KORVA_ODBC_CONNECTIONSTATE5_H
#define KORVA_ODBC_CONNECTIONSTATE5_H

#include "odbc/Connection/ConnectionStateStatement.h"

namespace Korva
{
namespace ODBC
{
class ConnectionState5 : public ConnectionStateStatement
{
public:
    explicit ConnectionState5(Connection* in_connection) : ConnectionStateStatement(in_connection) {}

    bool IsConnected() override { return true; }

    SQLRETURN SQLCancel(Statement* in_statement, ConnectionState*& out_nextState) override;
    // C6 when a transaction began, or when autocommit is on and a cursor is open.
    ConnectionState* AfterStatementCall(StatementCall in_call, SQLUSMALLINT in_option) override;
    SQLRETURN SQLDisconnect(SQLHDBC in_handle, ConnectionState*& out_nextState) override;

    // Commits or rolls back; HY012 for another completion type.
    SQLRETURN SQLEndTran(SQLSMALLINT in_handleType, SQLHANDLE in_handle, SQLSMALLINT in_completionType,
                         ConnectionState*& out_nextState) override;

    void SQLFreeHandle(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                       ConnectionState*& out_nextState) override;

    void SQLSetConnectAttr(SQLINTEGER in_attribute, SQLPOINTER in_value, SQLINTEGER in_length,
                           ConnectionState*& out_nextState) override;

private:
    // What an execution leaves: C6 while a transaction or, with autocommit, a cursor is open.
    ConnectionState* AfterExecution();
};
} // namespace ODBC
} // namespace Korva

#endif
