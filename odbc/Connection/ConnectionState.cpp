/*
 * Supplies the behaviour that connection states share: allocating and freeing statements and
 * descriptors, answering information calls, and passing attributes to the connection's store.
 * Handles given to the application are generated by the driver and registered there, while the
 * objects behind them are added to the connection, so allocating and freeing must keep both sides
 * in step. Refusals leave as exceptions rather than return codes, and warnings go to the
 * connection's DiagManager. No method here assigns out_nextState; a state that must change
 * overrides the operation and may call the base version for the common work.
 */
#include "odbc/Connection/ConnectionState.h"

#include "dsi/Handles/IConnection.h"
#include "odbc/Attributes.h"
#include "odbc/CInterfaceUtilities.h"
#include "odbc/Connection/Connection.h"
#include "odbc/Connection/ConnectionAttributes.h"
#include "odbc/Connection/ODBCFunctionsHelper.h"
#include "odbc/Descriptors/ExplicitAppDescriptor.h"
#include "odbc/Driver.h"
#include "odbc/Environment.h"
#include "odbc/EnvironmentAttributes.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/HandleObjects.h"
#include "odbc/KorvaWStringHelper.h"
#include "odbc/ODBCLog.h"
#include "support/AttributeData.h"
#include "support/ErrorException.h"
#include "support/IODBCStringConverter.h"
#include "support/NumberConverter.h"
#include "support/Platform.h"
#include "support/ScopeGuard.h"

#include <sqlext.h>

#include <cstring>
#include <memory>

using namespace Korva::Support;

namespace Korva
{
namespace ODBC
{
namespace
{
const char* const CLASS_NAME = "ConnectionState";
// Attribute ids and info types are separate number ranges. ATTR_ODBC_VERSION is asked of the
// environment's attributes, the other two ATTR_ ids belong to the connection's, and the INFO_
// values go to GetInfo.
const SQLINTEGER ATTR_ODBC_VERSION = 200;
const SQLINTEGER ATTR_AUTOCOMMIT = 102;
const SQLINTEGER ATTR_CURRENT_CATALOG = 109;
const korva_uint16 INFO_DATA_SOURCE_READ_ONLY = 25;
const korva_uint16 INFO_CURSOR_SENSITIVITY = 10001;
} // namespace

// The caller passes its class name so that a derived state logs under its own. A state that logs
// and then calls the base operation leaves two entries, as ConnectionState2::SQLGetConnectAttr
// does.
void ConnectionState::LogEntry(const char* in_className, const char* in_functionName)
{
    LogEntrance(m_connection->GetLog(), "Korva::ODBC", in_className, in_functionName);
}

korva_wstring ConnectionState::ToWString(const SQLWCHAR* in_text, korva_int32 in_length)
{
    korva_wstring result;
    if (nullptr == in_text)
    {
        return result;
    }
    Platform::s_platform->GetODBCStringConverter()->ConvertSQLWCHARCharsToWString(in_text, in_length, false,
                                                                                  result);
    return result;
}

void ConnectionState::FreeDescriptorOnly(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                                         ConnectionState*& out_nextState)
{
    if (SQL_HANDLE_STMT == in_handleType)
    {
        Refuse(DIAG_HY000, "FreeStmtWithoutAllocStmt");
    }
    if (SQL_HANDLE_DESC != in_handleType)
    {
        Refuse(DIAG_HY000, "FreeNonStmtDescInConn");
    }
    // The qualified name bypasses virtual dispatch. A state's SQLFreeHandle override calls this
    // helper, so an unqualified call would come back to that override and recurse without end.
    ConnectionState::SQLFreeHandle(in_handleType, in_handle, out_nextState);
}

void ConnectionState::PostTruncation(DiagManager* in_diagnostics)
{
    in_diagnostics->PostWarning(DIAG_01004, 1, korva_wstring("StrRightTruncWarn"), -1, -1);
}

void ConnectionState::Refuse(DiagState in_state, const char* in_key)
{
    // ODBCInternalException takes only the message key, so the state is not passed on in this
    // case; other states travel in the ErrorException.
    if (DIAG_HY000 == in_state)
    {
        throw ODBCInternalException(korva_wstring(in_key));
    }
    throw ErrorException(in_state, 1, korva_wstring(in_key), -1, -1);
}

SQLRETURN ConnectionState::SQLAllocHandle(SQLSMALLINT in_handleType, SQLHANDLE in_inputHandle,
                                          SQLHANDLE* out_handle, ConnectionState*& out_nextState)
{
    LogEntry(CLASS_NAME, "SQLAllocHandle");
    if (SQL_HANDLE_STMT == in_handleType)
    {
        Driver* driver = Driver::GetDriver();
        // The application receives this generated handle, not the Statement pointer. Later calls
        // find the object through the driver's statement handle map.
        void* handle = driver->GenerateStatementHandle();
        Statement* statement = HandleObjects::MakeStatement(handle, m_connection);
        // Until the driver has registered the statement nothing else would delete it, so the guard
        // does if RegisterStatement throws.
        ScopeGuard undo([statement]() { HandleObjects::DeleteStatement(statement); });
        driver->RegisterStatement(handle, statement);
        // From here the driver's map knows the statement, and the guard must no longer delete it:
        // otherwise it would run at the return below and leave the map with a dangling pointer.
        undo.Dismiss();
        *out_handle = handle;
        m_connection->AddStatement(statement);
        return SQL_SUCCESS;
    }
    if (SQL_HANDLE_DESC != in_handleType)
    {
        Refuse(DIAG_HY000, "AllocNonStmtDescInConn");
    }
    Driver* driver = Driver::GetDriver();
    IMessageSource* messageSource = m_connection->GetDSIConnection()->GetMessageSource();
    SQLHANDLE handle = driver->GenerateDescriptorHandle();
    // Holds the descriptor while it is set up and registered, so an exception in those steps
    // deletes it.
    std::unique_ptr<ExplicitAppDescriptor> descriptor(
        new ExplicitAppDescriptor(handle, messageSource, m_connection->GetLog(), m_connection));
    *out_handle = handle;
    DiagManager* diagnostics = descriptor->GetDiagManager();
    // The descriptor has a DiagManager of its own. It starts with the connection's locale and ODBC
    // 2.x setting, so its diagnostics follow the same conventions; both are set once, at
    // allocation.
    diagnostics->SetLocale(m_connection->GetDiagManager()->GetLocale());
    diagnostics->SetIs2x(m_connection->GetDiagManager()->Is2x());
    driver->RegisterAppDescriptor(handle, descriptor.get());
    // The unique_ptr lets go only after registration has succeeded. From then on the connection is
    // the one asked to delete the descriptor, in SQLFreeHandle.
    ExplicitAppDescriptor* registered = descriptor.release();
    m_connection->AddExplicitAppDescriptor(registered);
    return SQL_SUCCESS;
}

SQLRETURN ConnectionState::SQLEndTran(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                                      SQLSMALLINT in_completionType, ConnectionState*& out_nextState)
{
    return SQL_SUCCESS;
}

// Both branches look the handle up first, refuse before changing anything, then delete the object
// through the connection and unregister the handle. The object pointer must not be used after the
// delete, which is why unregistering goes by the handle value.
void ConnectionState::SQLFreeHandle(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                                    ConnectionState*& out_nextState)
{
    if (SQL_HANDLE_STMT == in_handleType)
    {
        Driver* driver = Driver::GetDriver();
        Statement* statement = driver->GetStatementHandleMap().MapStatementHandle(in_handle);
        if (nullptr == statement)
        {
            Refuse(DIAG_HY000, "InvalidStmt");
        }
        // The freeing call holds the statement itself; a hold of another thread's call refuses.
        // The refusal is the connection's: the statement's records are its running call's, which
        // may still add to them (a fetch ended by SQLCancel adds HY008).
        if (!driver->GetStatementHandleMap().RetireStatements({in_handle}, 1))
        {
            throw ErrorException(DIAG_HY010, 1, korva_wstring("StmtCallRunning"), -1, -1);
        }
        m_connection->DeleteStatement(statement);
        driver->UnregisterStatement(in_handle);
        return;
    }
    if (SQL_HANDLE_DESC != in_handleType)
    {
        Refuse(DIAG_HY000, "FreeNonStmtDescInConn");
    }
    Driver* driver = Driver::GetDriver();
    AppDescriptor* descriptor = driver->GetAppDescriptor(in_handle);
    if (nullptr == descriptor)
    {
        Refuse(DIAG_HY000, "InvalidAppDesc");
    }
    // Implicit descriptors come with a statement and end with it; freeing one here would leave its
    // statement pointing at a deleted object.
    if (!descriptor->IsExplicit())
    {
        Refuse(DIAG_HY017, "FreeImplicitAppDesc");
    }
    m_connection->DeleteExplicitAppDescriptor(descriptor);
    driver->UnregisterAppDescriptor(in_handle);
}

SQLRETURN ConnectionState::SQLGetFunctions(SQLUSMALLINT in_functionId, SQLUSMALLINT* out_supported)
{
    LogEntry(CLASS_NAME, "SQLGetFunctions");
    if (nullptr == out_supported)
    {
        // The answer has nowhere to go (the driver managers refuse this themselves).
        Refuse(DIAG_HY009, "InvalidNullDataBuffer");
    }
    // The id also decides how much room the caller must provide: SQL_API_ODBC3_ALL_FUNCTIONS_SIZE
    // elements for the bitmap, 100 for the ODBC 2 array, and a single SQLUSMALLINT for one
    // function.
    if (SQL_API_ODBC3_ALL_FUNCTIONS == in_functionId)
    {
        ODBCFunctionsHelper::GetFunctionsODBC3(out_supported);
    }
    else if (SQL_API_ALL_FUNCTIONS == in_functionId)
    {
        ODBCFunctionsHelper::GetFunctionsODBC2(out_supported);
    }
    else
    {
        // Only the single-function answer takes the ODBC version into account, read from the
        // environment the connection belongs to.
        const korva_int32 version = m_connection->GetParentEnvironment()
                                        ->GetAttributes()
                                        ->GetAttribute(ATTR_ODBC_VERSION)
                                        ->GetInt32Value();
        ODBCFunctionsHelper::FunctionIsSupported(in_functionId, out_supported, version);
    }
    return SQL_SUCCESS;
}

void ConnectionState::SQLGetInfoW(SQLUSMALLINT in_infoType, SQLPOINTER out_value, SQLSMALLINT in_bufferLength,
                                  SQLSMALLINT* out_length)
{
    AttributeData* answer = m_connection->GetInfo(in_infoType);
    if (nullptr == answer)
    {
        // The message names the info type by its number, so a request for type 12345 carries
        // "12345" as the parameter.
        std::vector<korva_wstring> params(1, NumberConverter::ConvertUInt16ToWString(in_infoType));
        throw ErrorException(DIAG_HY096, 1, korva_wstring("GetInfoPropNotFound"), params, -1, -1);
    }
    if (INFO_CURSOR_SENSITIVITY == in_infoType)
    {
        // A 32-bit answer whatever the buffer length says. The store keeps it as a native
        // integer, which is wider than 32 bits on a 64-bit host: the cell takes either width.
        SQLULEN cell = 0;
        SQLINTEGER length = 0;
        Attributes::ExtractAttrData(m_connection->GetDiagManager(), answer, in_bufferLength, &cell, &length);
        SQLUINTEGER value = 0;
        // ExtractAttrData reports how many bytes it wrote. On a 64-bit host a native integer gives
        // length 8 and the whole cell is narrowed to 32 bits. A 32-bit answer gives length 4 and
        // fills only the first four bytes of the cell, so exactly those are copied; narrowing the
        // cell instead would pick the wrong half on a big-endian host.
        if (static_cast<SQLINTEGER>(sizeof(SQLULEN)) == length)
        {
            value = static_cast<SQLUINTEGER>(cell);
        }
        else
        {
            std::memcpy(&value, &cell, sizeof(value));
        }
        if (nullptr != out_value)
        {
            *static_cast<SQLUINTEGER*>(out_value) = value;
        }
        if (nullptr != out_length)
        {
            *out_length = sizeof(SQLUINTEGER);
        }
        return;
    }
    CInterfaceUtilities::GetInfoSqlType(in_infoType);
    // ExtractAttrData writes a 32-bit length while the application's variable has 16 bits. Passing
    // out_length straight through would overwrite the two bytes after it.
    SQLINTEGER length = 0;
    Attributes::ExtractAttrData(m_connection->GetDiagManager(), answer, in_bufferLength, out_value, &length);
    if (nullptr != out_length)
    {
        *out_length = static_cast<SQLSMALLINT>(length);
    }
}

void ConnectionState::SQLNativeSqlW(SQLWCHAR* in_text, SQLINTEGER in_textLength, SQLWCHAR* out_text,
                                    SQLINTEGER in_bufferLength, SQLINTEGER* out_length)
{
    // This check has to come first: ToWString turns a null pointer into a null string without
    // complaint, and the data store would then be asked to translate that.
    if (nullptr == in_text)
    {
        Refuse(DIAG_HY009, "InvalidNullStatementText");
    }
    const korva_wstring text = ToWString(in_text, in_textLength);
    korva_wstring native;
    m_connection->GetDSIConnection()->ToNativeSQL(text, native);
    KorvaWStringHelper::CheckOutputBufferLength(out_text, in_bufferLength);
    KorvaWStringHelper::ExtractWStringForODBCReturnValue(native, true, out_text, in_bufferLength, out_length,
                                                         m_connection->GetDiagManager(), nullptr);
}

void ConnectionState::SQLGetConnectAttr(SQLINTEGER in_attribute, SQLPOINTER out_value,
                                        SQLINTEGER in_bufferLength, SQLINTEGER* out_length)
{
    LogEntry(CLASS_NAME, "SQLGetConnectAttr");
    m_connection->GetAttributes()->GetAttribute(in_attribute, out_value, in_bufferLength, out_length);
}

void ConnectionState::SQLSetConnectAttr(SQLINTEGER in_attribute, SQLPOINTER in_value, SQLINTEGER in_length,
                                        ConnectionState*& out_nextState)
{
    LogEntry(CLASS_NAME, "SQLSetConnectAttr");
    ConnectionAttributes* attributes = m_connection->GetAttributes();
    if (ATTR_AUTOCOMMIT == in_attribute)
    {
        // An integer attribute travels in the pointer argument itself, so in_value is converted
        // and never dereferenced. Going through SQLULEN, which is as wide as a pointer, keeps the
        // narrowing to 32 bits explicit.
        const SQLUINTEGER value = static_cast<SQLUINTEGER>(reinterpret_cast<SQLULEN>(in_value));
        // Turning autocommit on goes to the store in any case; turning it off (0) does so only
        // when the connection supports transactions.
        if (0 != value || m_connection->IsTransactionsSupported())
        {
            attributes->SetAttribute(in_attribute, in_value, in_length);
            // Reads the value back from the store instead of using the argument, so the
            // connection's flag follows what was actually kept. Only 1 enables autocommit. If
            // SetAttribute throws, the flag stays as it was.
            m_connection->SetAutocommitEnabled(1 ==
                                               attributes->GetAttribute(ATTR_AUTOCOMMIT)->GetUInt32Value());
            return;
        }
        // Reached only for value 0 without transaction support. Neither way out calls
        // SetAttribute, so the stored value and the connection's flag keep their former state. The
        // type and null tests must precede the comparison, which dereferences the string.
        AttributeData* readOnly = m_connection->GetInfo(INFO_DATA_SOURCE_READ_ONLY);
        if (nullptr != readOnly && ATTR_WSTRING == readOnly->GetType() &&
            nullptr != readOnly->GetWStringValue() && *readOnly->GetWStringValue() == korva_wstring("Y"))
        {
            // Nothing to protect on a read-only source: autocommit simply stays on.
            return;
        }
        // Without transactions every statement is committed when it runs. Refusing manual-commit
        // mode would stop every client that starts in it, so the value is substituted: autocommit
        // stays on, and SQLEndTran has no transaction to end.
        m_connection->GetDiagManager()->PostWarning(DIAG_01S02, 1, korva_wstring("AutocommitStaysOn"), -1,
                                                    -1);
        return;
    }
    // Tested before the store is touched, so a refused change leaves the current catalog as it
    // was. Other attributes may be set while cursors are open.
    if (ATTR_CURRENT_CATALOG == in_attribute && m_connection->HasOpenCursors())
    {
        Refuse(DIAG_24000, "InvalidCursorStateSetCatalog");
    }
    attributes->SetAttribute(in_attribute, in_value, in_length);
}
SQLRETURN ConnectionState::SQLCancel(Statement*, ConnectionState*&)
{
    return SQL_INVALID_HANDLE;
}

ConnectionState* ConnectionState::AfterStatementCall(StatementCall, SQLUSMALLINT)
{
    return nullptr;
}
} // namespace ODBC
} // namespace Korva
