// Exported functions that take a connection handle. Connection handle objects are not part of
// the driver yet, so no connection handle is ever found and these answer SQL_INVALID_HANDLE.
#include "odbc/ODBCExports.h"

#include "odbc/CInterface.h"
#include "odbc/CInterfaceUtilities.h"

using namespace Korva::ODBC;

SQLRETURN SQL_API SQLConnect(SQLHDBC ConnectionHandle, SQLCHAR* ServerName, SQLSMALLINT NameLength1,
                             SQLCHAR* UserName, SQLSMALLINT NameLength2, SQLCHAR* Authentication,
                             SQLSMALLINT NameLength3)
{
    const char* const name = "SQLConnect";
    return CInterface::Run<Connection>(
        name, SQL_API_SQLCONNECT, ConnectionHandle, CInterface::CATCH_GENERAL,
        [&](Connection* in_connection)
        {
            ANSIInputText server;
            ANSIInputText user;
            ANSIInputText authentication;
            SQLRETURN result = SQL_ERROR;
            if (!CInterface::ConvertInput(name, in_connection, server, ServerName, NameLength1, false,
                                          result) ||
                !CInterface::ConvertInput(name, in_connection, user, UserName, NameLength2, false, result) ||
                !CInterface::ConvertInput(name, in_connection, authentication, Authentication, NameLength3,
                                          false, result))
            {
                return result;
            }
            return CInterface::NotImplementedYet(in_connection);
        });
}

SQLRETURN SQL_API SQLConnectW(SQLHDBC hdbc, SQLWCHAR* szDSN, SQLSMALLINT cbDSN, SQLWCHAR* szUID,
                              SQLSMALLINT cbUID, SQLWCHAR* szAuthStr, SQLSMALLINT cbAuthStr)
{
    return CInterface::Run<Connection>("SQLConnectW", SQL_API_SQLCONNECT, hdbc, CInterface::CATCH_GENERAL,
                                       [&](Connection* in_connection)
                                       { return CInterface::NotImplementedYet(in_connection); });
}

SQLRETURN SQL_API SQLBrowseConnect(SQLHDBC ConnectionHandle, SQLCHAR* InConnectionString,
                                   SQLSMALLINT StringLength1, SQLCHAR* OutConnectionString,
                                   SQLSMALLINT BufferLength, SQLSMALLINT* StringLength2Ptr)
{
    const char* const name = "SQLBrowseConnect";
    return CInterface::Run<Connection>(
        name, SQL_API_SQLBROWSECONNECT, ConnectionHandle, CInterface::CATCH_MEMORY,
        [&](Connection* in_connection)
        {
            ANSIInputText input;
            SQLRETURN result = SQL_ERROR;
            if (!CInterface::ConvertInput(name, in_connection, input, InConnectionString, StringLength1,
                                          false, result))
            {
                return result;
            }
            return CInterface::ConvertCharacterOutput(in_connection, OutConnectionString, BufferLength,
                                                      StringLength2Ptr, true,
                                                      [&](SQLWCHAR* in_output, SQLSMALLINT in_outputLength) {
                                                          return CInterface::NotImplementedYet(in_connection);
                                                      });
        });
}

SQLRETURN SQL_API SQLBrowseConnectW(SQLHDBC hdbc, SQLWCHAR* szConnStrIn, SQLSMALLINT cbConnStrIn,
                                    SQLWCHAR* szConnStrOut, SQLSMALLINT cbConnStrOutMax,
                                    SQLSMALLINT* pcbConnStrOut)
{
    return CInterface::Run<Connection>(
        "SQLBrowseConnectW", SQL_API_SQLBROWSECONNECT, hdbc, CInterface::CATCH_GENERAL,
        [&](Connection* in_connection) { return CInterface::NotImplementedYet(in_connection); });
}

SQLRETURN SQL_API SQLDisconnect(SQLHDBC ConnectionHandle)
{
    return CInterface::Run<Connection>(
        "SQLDisconnect", SQL_API_SQLDISCONNECT, ConnectionHandle, CInterface::CATCH_GENERAL,
        [&](Connection* in_connection) { return CInterface::NotImplementedYet(in_connection); });
}

SQLRETURN SQL_API SQLGetConnectAttr(SQLHDBC ConnectionHandle, SQLINTEGER Attribute, SQLPOINTER Value,
                                    SQLINTEGER BufferLength, SQLINTEGER* StringLength)
{
    return CInterface::Run<Connection>("SQLGetConnectAttr", SQL_API_SQLGETCONNECTATTR, ConnectionHandle,
                                       CInterface::CATCH_MEMORY | CInterface::CATCH_ERROR,
                                       [&](Connection* in_connection)
                                       { return CInterface::NotImplementedYet(in_connection); });
}

SQLRETURN SQL_API SQLGetConnectAttrW(SQLHDBC hdbc, SQLINTEGER fAttribute, SQLPOINTER rgbValue,
                                     SQLINTEGER cbValueMax, SQLINTEGER* pcbValue)
{
    return CInterface::Run<Connection>(
        "SQLGetConnectAttrW", SQL_API_SQLGETCONNECTATTR, hdbc, CInterface::CATCH_GENERAL,
        [&](Connection* in_connection) { return CInterface::NotImplementedYet(in_connection); });
}

SQLRETURN SQL_API SQLDriverConnect(SQLHDBC hdbc, SQLHWND hwnd, SQLCHAR* szConnStrIn, SQLSMALLINT cbConnStrIn,
                                   SQLCHAR* szConnStrOut, SQLSMALLINT cbConnStrOutMax,
                                   SQLSMALLINT* pcbConnStrOut, SQLUSMALLINT fDriverCompletion)
{
    const char* const name = "SQLDriverConnect";
    return CInterface::Run<Connection>(
        name, SQL_API_SQLDRIVERCONNECT, hdbc, CInterface::CATCH_MEMORY,
        [&](Connection* in_connection)
        {
            if (cbConnStrOutMax < 0)
            {
                return CInterface::InvalidBufferLength(in_connection);
            }
            ANSIInputText input;
            SQLRETURN result = SQL_ERROR;
            if (!CInterface::ConvertInput(name, in_connection, input, szConnStrIn, cbConnStrIn, false,
                                          result))
            {
                return result;
            }
            return CInterface::ConvertCharacterOutput(in_connection, szConnStrOut, cbConnStrOutMax,
                                                      pcbConnStrOut, false,
                                                      [&](SQLWCHAR* in_output, SQLSMALLINT in_outputLength) {
                                                          return CInterface::NotImplementedYet(in_connection);
                                                      });
        });
}

SQLRETURN SQL_API SQLDriverConnectW(SQLHDBC hdbc, SQLHWND hwnd, SQLWCHAR* szConnStrIn,
                                    SQLSMALLINT cbConnStrIn, SQLWCHAR* szConnStrOut,
                                    SQLSMALLINT cbConnStrOutMax, SQLSMALLINT* pcbConnStrOut,
                                    SQLUSMALLINT fDriverCompletion)
{
    return CInterface::Run<Connection>(
        "SQLDriverConnectW", SQL_API_SQLDRIVERCONNECT, hdbc, CInterface::CATCH_GENERAL,
        [&](Connection* in_connection) { return CInterface::NotImplementedYet(in_connection); });
}

SQLRETURN SQL_API SQLSetConnectAttr(SQLHDBC ConnectionHandle, SQLINTEGER Attribute, SQLPOINTER Value,
                                    SQLINTEGER StringLength)
{
    return CInterface::Run<Connection>("SQLSetConnectAttr", SQL_API_SQLSETCONNECTATTR, ConnectionHandle,
                                       CInterface::CATCH_MEMORY | CInterface::CATCH_ERROR,
                                       [&](Connection* in_connection)
                                       { return CInterface::NotImplementedYet(in_connection); });
}

SQLRETURN SQL_API SQLSetConnectAttrW(SQLHDBC hdbc, SQLINTEGER fAttribute, SQLPOINTER rgbValue,
                                     SQLINTEGER cbValue)
{
    return CInterface::Run<Connection>(
        "SQLSetConnectAttrW", SQL_API_SQLSETCONNECTATTR, hdbc, CInterface::CATCH_GENERAL,
        [&](Connection* in_connection) { return CInterface::NotImplementedYet(in_connection); });
}

SQLRETURN SQL_API SQLNativeSql(SQLHDBC ConnectionHandle, SQLCHAR* InStatementText, SQLINTEGER TextLength1,
                               SQLCHAR* OutStatementText, SQLINTEGER BufferLength, SQLINTEGER* TextLength2Ptr)
{
    const char* const name = "SQLNativeSql";
    return CInterface::Run<Connection>(
        name, SQL_API_SQLNATIVESQL, ConnectionHandle, CInterface::CATCH_MEMORY,
        [&](Connection* in_connection)
        {
            if (BufferLength < 0)
            {
                return CInterface::InvalidBufferLength(in_connection);
            }
            ANSIInputText input;
            SQLRETURN result = SQL_ERROR;
            if (!CInterface::ConvertInput(name, in_connection, input, InStatementText, TextLength1, false,
                                          result))
            {
                return result;
            }
            return CInterface::ConvertCharacterOutput(in_connection, OutStatementText, BufferLength,
                                                      TextLength2Ptr, false,
                                                      [&](SQLWCHAR* in_output, SQLINTEGER in_outputLength) {
                                                          return CInterface::NotImplementedYet(in_connection);
                                                      });
        });
}

SQLRETURN SQL_API SQLNativeSqlW(SQLHDBC hdbc, SQLWCHAR* szSqlStrIn, SQLINTEGER cbSqlStrIn, SQLWCHAR* szSqlStr,
                                SQLINTEGER cbSqlStrMax, SQLINTEGER* pcbSqlStr)
{
    return CInterface::Run<Connection>("SQLNativeSqlW", SQL_API_SQLNATIVESQL, hdbc, CInterface::CATCH_GENERAL,
                                       [&](Connection* in_connection)
                                       { return CInterface::NotImplementedYet(in_connection); });
}

SQLRETURN SQL_API SQLGetInfo(SQLHDBC ConnectionHandle, SQLUSMALLINT InfoType, SQLPOINTER InfoValue,
                             SQLSMALLINT BufferLength, SQLSMALLINT* StringLength)
{
    return CInterface::Run<Connection>(
        "SQLGetInfo", SQL_API_SQLGETINFO, ConnectionHandle, CInterface::CATCH_MEMORY,
        [&](Connection* in_connection)
        {
            if (Korva::Support::ATTR_WSTRING != CInterfaceUtilities::GetInfoSqlType(InfoType))
            {
                return CInterface::NotImplementedYet(in_connection);
            }
            return CInterface::ConvertByteOutput(in_connection, InfoValue, BufferLength, StringLength,
                                                 [&](void* in_value, SQLSMALLINT in_valueLength)
                                                 { return CInterface::NotImplementedYet(in_connection); });
        });
}

SQLRETURN SQL_API SQLGetInfoW(SQLHDBC hdbc, SQLUSMALLINT fInfoType, SQLPOINTER rgbInfoValue,
                              SQLSMALLINT cbInfoValueMax, SQLSMALLINT* pcbInfoValue)
{
    return CInterface::Run<Connection>("SQLGetInfoW", SQL_API_SQLGETINFO, hdbc, CInterface::CATCH_GENERAL,
                                       [&](Connection* in_connection)
                                       { return CInterface::NotImplementedYet(in_connection); });
}

SQLRETURN SQL_API SQLGetFunctions(SQLHDBC ConnectionHandle, SQLUSMALLINT FunctionId, SQLUSMALLINT* Supported)
{
    return CInterface::Run<Connection>(
        "SQLGetFunctions", SQL_API_SQLGETFUNCTIONS, ConnectionHandle, CInterface::CATCH_GENERAL,
        [&](Connection* in_connection) { return CInterface::NotImplementedYet(in_connection); });
}
