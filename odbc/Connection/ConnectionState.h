// Base of the connection's state objects (C2 to C6): what every state does alike, and the
// operations each state answers. An operation returns its SQLRETURN and, through out_nextState,
// a new state for the connection to install (null to stay); ownership passes to the caller.
#ifndef KORVA_ODBC_CONNECTIONSTATE_H
#define KORVA_ODBC_CONNECTIONSTATE_H

#include "odbc/Connection/StatementCall.h"
#include "support/DiagState.h"
#include "support/Variant.h"
#include "support/korva_wstring.h"

#include <vector>

#include <sql.h>

namespace Korva
{
namespace ODBC
{
class Connection;
class DiagManager;
class Statement;

class ConnectionState
{
public:
    explicit ConnectionState(Connection* in_connection) : m_connection(in_connection) {}
    virtual ~ConnectionState() {}

    ConnectionState(const ConnectionState&) = delete;
    ConnectionState& operator=(const ConnectionState&) = delete;

    virtual bool IsConnected() = 0;

    // Allocates a statement or an explicit application descriptor.
    virtual SQLRETURN SQLAllocHandle(SQLSMALLINT in_handleType, SQLHANDLE in_inputHandle,
                                     SQLHANDLE* out_handle, ConnectionState*& out_nextState);

    virtual SQLRETURN SQLBrowseConnectW(SQLWCHAR* in_connectionString, SQLSMALLINT in_length,
                                        SQLWCHAR* out_connectionString, SQLSMALLINT in_bufferLength,
                                        SQLSMALLINT* out_length, ConnectionState*& out_nextState) = 0;

    virtual SQLRETURN SQLConnectW(SQLWCHAR* in_serverName, SQLSMALLINT in_serverNameLength,
                                  SQLWCHAR* in_userName, SQLSMALLINT in_userNameLength,
                                  SQLWCHAR* in_authentication, SQLSMALLINT in_authenticationLength,
                                  ConnectionState*& out_nextState) = 0;

    virtual SQLRETURN SQLDisconnect(SQLHDBC in_handle, ConnectionState*& out_nextState) = 0;

    virtual SQLRETURN SQLDriverConnectW(SQLHWND in_windowHandle, SQLWCHAR* in_connectionString,
                                        SQLSMALLINT in_length, SQLWCHAR* out_connectionString,
                                        SQLSMALLINT in_bufferLength, SQLSMALLINT* out_length,
                                        SQLUSMALLINT in_completion, ConnectionState*& out_nextState) = 0;

    // SQL_SUCCESS and nothing done: there is no transaction to end.
    virtual SQLRETURN SQLEndTran(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                                 SQLSMALLINT in_completionType, ConnectionState*& out_nextState);

    // Frees an explicit application descriptor.
    virtual void SQLFreeHandle(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                               ConnectionState*& out_nextState);

    // The bitmap, the array or a single answer, by the function id.
    virtual SQLRETURN SQLGetFunctions(SQLUSMALLINT in_functionId, SQLUSMALLINT* out_supported);

    // Writes the answer of GetInfo; HY096 when there is none.
    virtual void SQLGetInfoW(SQLUSMALLINT in_infoType, SQLPOINTER out_value, SQLSMALLINT in_bufferLength,
                             SQLSMALLINT* out_length);

    // The data store's native form of the text.
    virtual void SQLNativeSqlW(SQLWCHAR* in_text, SQLINTEGER in_textLength, SQLWCHAR* out_text,
                               SQLINTEGER in_bufferLength, SQLINTEGER* out_length);

    virtual void SQLGetConnectAttr(SQLINTEGER in_attribute, SQLPOINTER out_value, SQLINTEGER in_bufferLength,
                                   SQLINTEGER* out_length);

    virtual void SQLSetConnectAttr(SQLINTEGER in_attribute, SQLPOINTER in_value, SQLINTEGER in_length,
                                   ConnectionState*& out_nextState);

    // The statement calls reach the connection only through SQLCancel; without statements (C2 to
    // C4) it answers SQL_INVALID_HANDLE and posts nothing.
    virtual SQLRETURN SQLCancel(Statement* in_statement, ConnectionState*& out_nextState);

    // The state that the end of a statement call that did not fail leaves (null to stay); the
    // states without statements never see one. in_option is SQLFreeStmt's option.
    virtual ConnectionState* AfterStatementCall(StatementCall in_call, SQLUSMALLINT in_option);

protected:
    void LogEntry(const char* in_className, const char* in_functionName);

    // The application's wide text (a length in characters or SQL_NTS); null gives the null string.
    static Support::korva_wstring ToWString(const SQLWCHAR* in_text, korva_int32 in_length);

    // SQLFreeHandle of the states without statements (C2 to C4): only a descriptor can be freed.
    void FreeDescriptorOnly(SQLSMALLINT in_handleType, SQLHANDLE in_handle, ConnectionState*& out_nextState);

    // Posts "StrRightTruncWarn" (01004): the connection string out was cut.
    static void PostTruncation(DiagManager* in_diagnostics);

    // Throws the refusal with the key; DiagState 63 as an internal error.
    [[noreturn]] static void Refuse(Support::DiagState in_state, const char* in_key);

    Connection* m_connection;
};
} // namespace ODBC
} // namespace Korva

#endif
