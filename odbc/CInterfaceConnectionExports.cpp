// Exported functions that take a connection handle: each runs the call frame around one call of
// the connection; the ANSI forms convert their text around the wide operation.
#include "odbc/ODBCExports.h"

#include "odbc/CInterface.h"
#include "odbc/CInterfaceUtilities.h"
#include "odbc/Connection/Connection.h"
#include "odbc/Connection/ConnectionAttributes.h"
#include "odbc/Connection/ConnectionAttributesInfo.h"
#include "odbc/Statement/StatementAttributesInfo.h"
#include "support/NumberConverter.h"

#include <climits>

using namespace Korva::ODBC;

namespace
{
// The pointer comes from in_text, so that object has to outlive the connection call that uses it.
// The callers therefore declare their ANSIInputText in the lambda that makes the call.
SQLWCHAR* Wide(ANSIInputText& in_text)
{
    return static_cast<SQLWCHAR*>(in_text.GetText());
}

// The connection's wide operations take 16-bit lengths while the converted text may be longer. A
// length of 40 stays 40 and 32767 stays 32767, but 32768 becomes SQL_NTS, so the receiver finds
// the end by the NUL. Clamping alone would cut such a text to its first 32767 characters.
SQLSMALLINT ShortLength(const ANSIInputText& in_text)
{
    // The converted text ends in a NUL: one longer than a short length can say goes whole.
    return (in_text.GetLength() > SHRT_MAX) ? static_cast<SQLSMALLINT>(SQL_NTS)
                                            : CInterface::Clamp<SQLSMALLINT>(in_text.GetLength());
}

// Whether an attribute's value is text: the connection table, then the statement table (the
// ODBC 2 way of setting statement options on a connection), then the data store's custom
// attributes; "InvalidAttrIdent" (HY092) for an attribute none of them knows.
bool IsTextAttribute(Connection* in_connection, SQLINTEGER in_attribute)
{
    // The order of the three lookups matters: the first table that knows the attribute decides its
    // type, and the later ones are not asked.
    const ConnectionAttributesInfo& connectionInfo = ConnectionAttributesInfo::s_instance;
    if (connectionInfo.IsConnectionAttribute(in_attribute))
    {
        // A known attribute of another type gives false here, which is a real answer and not a
        // reason to go on to the next table.
        return Korva::Support::ATTR_WSTRING == connectionInfo.GetAttributeType(in_attribute);
    }
    const StatementAttributesInfo& statementInfo = StatementAttributesInfo::s_instance;
    if (statementInfo.IsStatementAttribute(in_attribute))
    {
        return Korva::Support::ATTR_WSTRING == statementInfo.GetAttributeType(in_attribute);
    }
    // Custom attributes are looked up on the connection itself, unlike the two shared tables
    // above, so the answer for the same number may depend on the connection in use.
    ConnectionAttributes* attributes = in_connection->GetAttributes();
    if (attributes->IsCustomAttribute(in_attribute))
    {
        return Korva::Support::ATTR_WSTRING == attributes->GetCustomAttributeType(in_attribute);
    }
    // The message takes the attribute number as its one parameter, written as wide text: attribute
    // 99999 is passed as "99999".
    std::vector<Korva::Support::korva_wstring> parameters(
        1, Korva::Support::NumberConverter::ConvertInt32ToWString(in_attribute));
    // Both callers ask from inside the call frame and include CATCH_ERROR in their mask, so this
    // exception is handled there. A new caller needs the same, or the specific HY092 diagnostic
    // may not be what the application gets.
    throw Korva::Support::ErrorException(
        Korva::Support::DIAG_HY092, 1, Korva::Support::korva_wstring("InvalidAttrIdent"), parameters, -1, -1);
}
} // namespace

SQLRETURN SQL_API SQLConnect(SQLHDBC ConnectionHandle, SQLCHAR* ServerName, SQLSMALLINT NameLength1,
                             SQLCHAR* UserName, SQLSMALLINT NameLength2, SQLCHAR* Authentication,
                             SQLSMALLINT NameLength3)
{
    // One variable serves the call frame and the conversions, so a refused argument is reported
    // under the same function name as the call.
    const char* const name = "SQLConnect";
    return CInterface::Run<Connection>(
        name, SQL_API_SQLCONNECT, ConnectionHandle, CInterface::CATCH_GENERAL,
        [&](Connection* in_connection, CallFrame& io_frame)
        {
            // The three converted texts belong to this lambda and stay alive until the wide
            // connect has returned. Creating them inside the frame also means that a failure while
            // converting is reported on the connection.
            ANSIInputText server;
            ANSIInputText user;
            ANSIInputText authentication;
            SQLRETURN result = SQL_ERROR;
            // The conversions run in order and stop at the first failure. If the user name is
            // refused, the authentication text is not converted, no connect is attempted, and the
            // value ConvertInput left in result becomes the return code.
            if (!CInterface::ConvertInput(name, in_connection, server, ServerName, NameLength1, false,
                                          result) ||
                !CInterface::ConvertInput(name, in_connection, user, UserName, NameLength2, false, result) ||
                !CInterface::ConvertInput(name, in_connection, authentication, Authentication, NameLength3,
                                          false, result))
            {
                return result;
            }
            // The lengths come from the converted texts and not from the NameLength arguments,
            // because a character that takes several bytes in the ANSI text can become a single
            // wide one.
            return in_connection->SQLConnectW(io_frame, Wide(server), ShortLength(server), Wide(user),
                                              ShortLength(user), Wide(authentication),
                                              ShortLength(authentication));
        });
}

SQLRETURN SQL_API SQLConnectW(SQLHDBC hdbc, SQLWCHAR* szDSN, SQLSMALLINT cbDSN, SQLWCHAR* szUID,
                              SQLSMALLINT cbUID, SQLWCHAR* szAuthStr, SQLSMALLINT cbAuthStr)
{
    // The application's pointers and lengths go to the connection untouched, so checking them is
    // left to SQLConnectW.
    return CInterface::Run<Connection>(
        "SQLConnectW", SQL_API_SQLCONNECT, hdbc, CInterface::CATCH_GENERAL,
        [&](Connection* in_connection, CallFrame& io_frame)
        { return in_connection->SQLConnectW(io_frame, szDSN, cbDSN, szUID, cbUID, szAuthStr, cbAuthStr); });
}

SQLRETURN SQL_API SQLBrowseConnect(SQLHDBC ConnectionHandle, SQLCHAR* InConnectionString,
                                   SQLSMALLINT StringLength1, SQLCHAR* OutConnectionString,
                                   SQLSMALLINT BufferLength, SQLSMALLINT* StringLength2Ptr)
{
    const char* const name = "SQLBrowseConnect";
    return CInterface::Run<Connection>(
        name, SQL_API_SQLBROWSECONNECT, ConnectionHandle, CInterface::CATCH_MEMORY,
        [&](Connection* in_connection, CallFrame& io_frame)
        {
            // The input is converted before any output is prepared, so a refused connection string
            // returns without touching OutConnectionString here.
            ANSIInputText input;
            SQLRETURN result = SQL_ERROR;
            if (!CInterface::ConvertInput(name, in_connection, input, InConnectionString, StringLength1,
                                          false, result))
            {
                return result;
            }
            // The wide operation runs as a callback, which lets the helper choose the wide buffer
            // it writes to and convert the result for the application afterwards. The flag is true
            // here and false in SQLDriverConnect and SQLNativeSql, which refuse a negative buffer
            // length themselves beforehand; this function makes no such check of its own.
            return CInterface::ConvertCharacterOutput(
                in_connection, OutConnectionString, BufferLength, StringLength2Ptr, true,
                [&](SQLWCHAR* in_output, SQLSMALLINT in_outputLength)
                {
                    // The callback must write to in_output and not to OutConnectionString, which
                    // is an ANSI buffer. StringLength2Ptr is the same variable the helper was
                    // given, so both work on one length.
                    return in_connection->SQLBrowseConnectW(io_frame, Wide(input), ShortLength(input),
                                                            in_output, in_outputLength, StringLength2Ptr);
                });
        });
}

SQLRETURN SQL_API SQLBrowseConnectW(SQLHDBC hdbc, SQLWCHAR* szConnStrIn, SQLSMALLINT cbConnStrIn,
                                    SQLWCHAR* szConnStrOut, SQLSMALLINT cbConnStrOutMax,
                                    SQLSMALLINT* pcbConnStrOut)
{
    return CInterface::Run<Connection>(
        "SQLBrowseConnectW", SQL_API_SQLBROWSECONNECT, hdbc, CInterface::CATCH_GENERAL,
        [&](Connection* in_connection, CallFrame& io_frame)
        {
            return in_connection->SQLBrowseConnectW(io_frame, szConnStrIn, cbConnStrIn, szConnStrOut,
                                                    cbConnStrOutMax, pcbConnStrOut);
        });
}

SQLRETURN SQL_API SQLDisconnect(SQLHDBC ConnectionHandle)
{
    // There is no text to convert, so a single entry point serves ANSI and wide applications. The
    // handle is passed on as well as the connection object found from it.
    return CInterface::Run<Connection>("SQLDisconnect", SQL_API_SQLDISCONNECT, ConnectionHandle,
                                       CInterface::CATCH_GENERAL,
                                       [&](Connection* in_connection, CallFrame& io_frame)
                                       { return in_connection->SQLDisconnect(io_frame, ConnectionHandle); });
}

SQLRETURN SQL_API SQLGetConnectAttr(SQLHDBC ConnectionHandle, SQLINTEGER Attribute, SQLPOINTER Value,
                                    SQLINTEGER BufferLength, SQLINTEGER* StringLength)
{
    // The two flags are combined because IsTextAttribute can throw an ErrorException: with
    // CATCH_MEMORY alone, as in SQLGetInfo, that exception would not be covered by the mask.
    return CInterface::Run<Connection>(
        "SQLGetConnectAttr", SQL_API_SQLGETCONNECTATTR, ConnectionHandle,
        CInterface::CATCH_MEMORY | CInterface::CATCH_ERROR,
        [&](Connection* in_connection, CallFrame& io_frame)
        {
            // The attribute's type is settled before the helper is entered, since function
            // arguments are evaluated first. An attribute that no table knows therefore throws
            // before the connection is asked for a value. The type is needed because Value is
            // untyped: only text has to be converted, while a number must reach the application as
            // it is.
            return CInterface::GetPossibleText(
                in_connection, IsTextAttribute(in_connection, Attribute), Value, BufferLength, StringLength,
                [&](SQLPOINTER in_buffer, SQLINTEGER in_length) {
                    // The connection has one operation for both forms, and it delivers text in
                    // wide characters. It gets the helper's buffer and length in place of Value
                    // and BufferLength, since those describe the application's ANSI buffer.
                    return in_connection->SQLGetConnectAttr(io_frame, Attribute, in_buffer, in_length,
                                                            StringLength);
                });
        });
}

SQLRETURN SQL_API SQLGetConnectAttrW(SQLHDBC hdbc, SQLINTEGER fAttribute, SQLPOINTER rgbValue,
                                     SQLINTEGER cbValueMax, SQLINTEGER* pcbValue)
{
    // The wide form needs no type lookup, because the value is already in the form the connection
    // delivers. An unknown attribute is thus left for the connection to answer.
    return CInterface::Run<Connection>(
        "SQLGetConnectAttrW", SQL_API_SQLGETCONNECTATTR, hdbc, CInterface::CATCH_GENERAL,
        [&](Connection* in_connection, CallFrame& io_frame)
        { return in_connection->SQLGetConnectAttr(io_frame, fAttribute, rgbValue, cbValueMax, pcbValue); });
}

SQLRETURN SQL_API SQLDriverConnect(SQLHDBC hdbc, SQLHWND hwnd, SQLCHAR* szConnStrIn, SQLSMALLINT cbConnStrIn,
                                   SQLCHAR* szConnStrOut, SQLSMALLINT cbConnStrOutMax,
                                   SQLSMALLINT* pcbConnStrOut, SQLUSMALLINT fDriverCompletion)
{
    const char* const name = "SQLDriverConnect";
    return CInterface::Run<Connection>(
        name, SQL_API_SQLDRIVERCONNECT, hdbc, CInterface::CATCH_MEMORY,
        [&](Connection* in_connection, CallFrame& io_frame)
        {
            // This comes before the input is converted, so a call with both a negative buffer
            // length and an unusable connection string gets the buffer length diagnostic. A length
            // of 0 passes, and -1 is refused.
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
            return CInterface::ConvertCharacterOutput(
                in_connection, szConnStrOut, cbConnStrOutMax, pcbConnStrOut, false,
                [&](SQLWCHAR* in_output, SQLSMALLINT in_outputLength)
                {
                    // The window handle and the completion mode pass through unchanged; only the
                    // two strings differ between the ANSI and the wide form.
                    return in_connection->SQLDriverConnectW(io_frame, hwnd, Wide(input), ShortLength(input),
                                                            in_output, in_outputLength, pcbConnStrOut,
                                                            fDriverCompletion);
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
        [&](Connection* in_connection, CallFrame& io_frame)
        {
            // The negative buffer length check of the ANSI form is not repeated here, so the
            // connection receives cbConnStrOutMax exactly as the application gave it.
            return in_connection->SQLDriverConnectW(io_frame, hwnd, szConnStrIn, cbConnStrIn, szConnStrOut,
                                                    cbConnStrOutMax, pcbConnStrOut, fDriverCompletion);
        });
}

SQLRETURN SQL_API SQLSetConnectAttr(SQLHDBC ConnectionHandle, SQLINTEGER Attribute, SQLPOINTER Value,
                                    SQLINTEGER StringLength)
{
    const char* const name = "SQLSetConnectAttr";
    return CInterface::Run<Connection>(
        name, SQL_API_SQLSETCONNECTATTR, ConnectionHandle, CInterface::CATCH_MEMORY | CInterface::CATCH_ERROR,
        [&](Connection* in_connection, CallFrame& io_frame)
        {
            // In contrast to SQLGetConnectAttr, the type question is passed as a callable, so the
            // helper decides when to ask it. When it is asked, it can throw HY092 for an unknown
            // attribute, and the connection's setter is then not reached. The setter receives
            // in_value and in_length from the helper, which may be converted text and its length
            // in place of the application's own.
            return CInterface::SetPossibleText(
                name, in_connection, Value, StringLength,
                [&]() { return IsTextAttribute(in_connection, Attribute); },
                [&](SQLPOINTER in_value, SQLINTEGER in_length)
                { return in_connection->SQLSetConnectAttr(io_frame, Attribute, in_value, in_length); });
        });
}

SQLRETURN SQL_API SQLSetConnectAttrW(SQLHDBC hdbc, SQLINTEGER fAttribute, SQLPOINTER rgbValue,
                                     SQLINTEGER cbValue)
{
    return CInterface::Run<Connection>(
        "SQLSetConnectAttrW", SQL_API_SQLSETCONNECTATTR, hdbc, CInterface::CATCH_GENERAL,
        [&](Connection* in_connection, CallFrame& io_frame)
        { return in_connection->SQLSetConnectAttr(io_frame, fAttribute, rgbValue, cbValue); });
}

SQLRETURN SQL_API SQLNativeSql(SQLHDBC ConnectionHandle, SQLCHAR* InStatementText, SQLINTEGER TextLength1,
                               SQLCHAR* OutStatementText, SQLINTEGER BufferLength, SQLINTEGER* TextLength2Ptr)
{
    const char* const name = "SQLNativeSql";
    return CInterface::Run<Connection>(
        name, SQL_API_SQLNATIVESQL, ConnectionHandle, CInterface::CATCH_MEMORY,
        [&](Connection* in_connection, CallFrame& io_frame)
        {
            // The output length is tested before the SQL text is converted, so a refused call does
            // not pay for converting a long statement.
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
            return CInterface::ConvertCharacterOutput(
                in_connection, OutStatementText, BufferLength, TextLength2Ptr, false,
                [&](SQLWCHAR* in_output, SQLINTEGER in_outputLength)
                {
                    // Lengths are 32-bit in this function, so the converted length goes in
                    // directly: 40000 characters are passed as 40000, where ShortLength would have
                    // to fall back on SQL_NTS.
                    return in_connection->SQLNativeSqlW(io_frame, Wide(input), input.GetLength(), in_output,
                                                        in_outputLength, TextLength2Ptr);
                });
        });
}

SQLRETURN SQL_API SQLNativeSqlW(SQLHDBC hdbc, SQLWCHAR* szSqlStrIn, SQLINTEGER cbSqlStrIn, SQLWCHAR* szSqlStr,
                                SQLINTEGER cbSqlStrMax, SQLINTEGER* pcbSqlStr)
{
    return CInterface::Run<Connection>("SQLNativeSqlW", SQL_API_SQLNATIVESQL, hdbc, CInterface::CATCH_GENERAL,
                                       [&](Connection* in_connection, CallFrame& io_frame) {
                                           return in_connection->SQLNativeSqlW(io_frame, szSqlStrIn,
                                                                               cbSqlStrIn, szSqlStr,
                                                                               cbSqlStrMax, pcbSqlStr);
                                       });
}

SQLRETURN SQL_API SQLGetInfo(SQLHDBC ConnectionHandle, SQLUSMALLINT InfoType, SQLPOINTER InfoValue,
                             SQLSMALLINT BufferLength, SQLSMALLINT* StringLength)
{
    return CInterface::Run<Connection>(
        "SQLGetInfo", SQL_API_SQLGETINFO, ConnectionHandle, CInterface::CATCH_MEMORY,
        [&](Connection* in_connection, CallFrame& io_frame)
        {
            // An info type outside the table is the connection's to answer (HY096 when it has no
            // answer), as the wide form does.
            const bool isText =
                CInterfaceUtilities::IsInfoTypeInTable(InfoType) &&
                (Korva::Support::ATTR_WSTRING == CInterfaceUtilities::GetInfoSqlType(InfoType));
            // The table test stands first in the condition so that GetInfoSqlType is asked only
            // about types the table holds. For a type outside it, isText is false and the value is
            // treated like a number, without text conversion.
            return CInterface::GetPossibleText(
                in_connection, isText, InfoValue, BufferLength, StringLength,
                [&](SQLPOINTER in_buffer, SQLSMALLINT in_length) {
                    // Both forms end in the same SQLGetInfoW; here its buffer and length come from
                    // the helper, so that text can be converted before it reaches InfoValue.
                    return in_connection->SQLGetInfoW(io_frame, InfoType, in_buffer, in_length, StringLength);
                });
        });
}

SQLRETURN SQL_API SQLGetInfoW(SQLHDBC hdbc, SQLUSMALLINT fInfoType, SQLPOINTER rgbInfoValue,
                              SQLSMALLINT cbInfoValueMax, SQLSMALLINT* pcbInfoValue)
{
    return CInterface::Run<Connection>("SQLGetInfoW", SQL_API_SQLGETINFO, hdbc, CInterface::CATCH_GENERAL,
                                       [&](Connection* in_connection, CallFrame& io_frame) {
                                           return in_connection->SQLGetInfoW(io_frame, fInfoType,
                                                                             rgbInfoValue, cbInfoValueMax,
                                                                             pcbInfoValue);
                                       });
}

SQLRETURN SQL_API SQLGetFunctions(SQLHDBC ConnectionHandle, SQLUSMALLINT FunctionId, SQLUSMALLINT* Supported)
{
    // Supported is handed on as the application's own pointer, because for some function ids ODBC
    // fills a whole array and not a single value. Replacing it with one local variable would break
    // those calls.
    return CInterface::Run<Connection>(
        "SQLGetFunctions", SQL_API_SQLGETFUNCTIONS, ConnectionHandle, CInterface::CATCH_GENERAL,
        [&](Connection* in_connection, CallFrame& io_frame)
        { return in_connection->SQLGetFunctions(io_frame, FunctionId, Supported); });
}
