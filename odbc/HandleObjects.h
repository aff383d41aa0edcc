// What the exported functions and the driver need of the connection, statement and descriptor
// handle objects, in one place: each kind answers through its own class.
#ifndef KORVA_ODBC_HANDLEOBJECTS_H
#define KORVA_ODBC_HANDLEOBJECTS_H

#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

#include <sql.h>

namespace Korva
{
namespace DSI
{
class IConnection;
class IStatement;
} // namespace DSI

namespace ODBC
{
class AppDescriptor;
class Connection;
class Descriptor;
class DiagManager;
class Environment;
class LocalIntegratedSecurityManager;
class Statement;

class HandleObjects
{
public:
    // A new connection over the data store connection; it owns in_dsiConnection and
    // in_securityManager (which may be null) once made. The caller keeps both when it throws.
    static Connection* MakeConnection(Environment* in_environment, DSI::IConnection* in_dsiConnection,
                                      LocalIntegratedSecurityManager* in_securityManager);
    static void DeleteConnection(Connection* in_connection);
    static DSI::IConnection* GetDSIConnection(Connection* in_connection);
    static DiagManager* GetDiagManager(Connection* in_connection);
    static bool IsTransactionInProgress(Connection* in_connection);
    static bool IsTransactionsSupported(Connection* in_connection);

    // SQLGetInfo SQL_MULTIPLE_ACTIVE_TXN of the connection is "Y".
    static bool HasMultipleActiveTransactions(Connection* in_connection);

    // The connection's SQLEndTran in a frame of its own (the environment's runs it on each
    // connection): what escapes is recorded on the connection.
    static SQLRETURN EndTransaction(Connection* in_connection, SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                                    SQLSMALLINT in_completionType);

    static DSI::IStatement* GetDSIStatement(Statement* in_statement);
    static DiagManager* GetDiagManager(Statement* in_statement);
    static Connection* GetParentConnection(Statement* in_statement);

    // What a connection asks of its statements. A statement handle is made for the connection
    // (its handle already generated) and deleted through these; SQLDisconnect closes cursors and
    // SQLCancel reaches the statement here.
    static Statement* MakeStatement(void* in_handle, Connection* in_connection);
    static void DeleteStatement(Statement* in_statement);
    static void* GetHandle(Statement* in_statement);
    static bool HasCursor(Statement* in_statement);
    static void EndTransaction(Statement* in_statement, korva_int16 in_completionType,
                               bool in_completionFlag);
    static const Support::korva_wstring& GetCursorName(Statement* in_statement);
    static void SetCursorName(Statement* in_statement, const Support::korva_wstring& in_name);
    static SQLRETURN SQLCloseCursor(Statement* in_statement);
    static SQLRETURN SQLCancel(Statement* in_statement);

    static DiagManager* GetDiagManager(Descriptor* in_descriptor);
    static Connection* GetParentConnection(Descriptor* in_descriptor);

    // The application descriptor as a descriptor.
    static Descriptor* AsDescriptor(AppDescriptor* in_descriptor);
};
} // namespace ODBC
} // namespace Korva

#endif
