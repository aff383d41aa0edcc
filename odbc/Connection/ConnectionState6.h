// C6: a transaction is in progress, or a cursor is open while autocommit is on.
#ifndef KORVA_ODBC_CONNECTIONSTATE6_H
#define KORVA_ODBC_CONNECTIONSTATE6_H

#include "odbc/Connection/ConnectionStateStatement.h"

namespace Korva
{
namespace ODBC
{
class ConnectionState6 : public ConnectionStateStatement
{
public:
    explicit ConnectionState6(Connection* in_connection) : ConnectionStateStatement(in_connection) {}

    bool IsConnected() override { return true; }

    SQLRETURN SQLCancel(Statement* in_statement, ConnectionState*& out_nextState) override;
    // C5 once the transaction ended, or autocommit is on, and no cursor stays open.
    ConnectionState* AfterStatementCall(StatementCall in_call, SQLUSMALLINT in_option) override;
    // 25000: the transaction must end first.
    SQLRETURN SQLDisconnect(SQLHDBC in_handle, ConnectionState*& out_nextState) override;

    SQLRETURN SQLEndTran(SQLSMALLINT in_handleType, SQLHANDLE in_handle, SQLSMALLINT in_completionType,
                         ConnectionState*& out_nextState) override;

    void SQLFreeHandle(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                       ConnectionState*& out_nextState) override;

    void SQLSetConnectAttr(SQLINTEGER in_attribute, SQLPOINTER in_value, SQLINTEGER in_length,
                           ConnectionState*& out_nextState) override;

    // C5 when autocommit is on and no cursor is open; null otherwise.
    ConnectionState* DoCloseCursor();

private:
    // What an execution leaves: C5 once it ended the transaction and no cursor stays open.
    ConnectionState* AfterExecution();
};
} // namespace ODBC
} // namespace Korva

#endif
