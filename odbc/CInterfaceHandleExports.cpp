// Exported functions that allocate and free handles, set and read environment attributes and
// end transactions, and the statement calls that pass through the statement's connection.
#include "odbc/ODBCExports.h"

#include "odbc/CInterface.h"
#include "odbc/Connection/Connection.h"
#include "odbc/Descriptors/Descriptor.h"
#include "odbc/Statement/Statement.h"
#include "support/Platform.h"

#include <cxxabi.h>

using namespace Korva::ODBC;
using Korva::Support::ErrorException;
using Korva::Support::korva_wstring;

namespace
{
ErrorException NullOutputHandle()
{
    return ErrorException(Korva::Support::DIAG_HY009, 1, korva_wstring("InvalidUseOfNullPointer"), -1, -1);
}
} // namespace

SQLRETURN SQL_API SQLAllocHandle(SQLSMALLINT HandleType, SQLHANDLE InputHandle, SQLHANDLE* OutputHandle)
{
    const char* const name = "SQLAllocHandle";
    try
    {
        if (!CInterface::StartUp())
        {
            Korva::Support::Platform::LogToStdErr("[ODBC] Failed to initialize Driver.");
            return SQL_ERROR;
        }
        if (nullptr == Driver::s_driver.GetDSILog())
        {
            Korva::Support::Platform::LogToStdErr("[ODBC] Failed to initialize Driver log.");
            return SQL_ERROR;
        }
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        return SQL_ERROR;
    }
    CInterface::LogEntry(name);
    switch (HandleType)
    {
    case SQL_HANDLE_ENV:
    {
        CInterface::EndEvent endEvent(SQL_API_SQLALLOCHANDLE);
        if (nullptr != InputHandle)
        {
            CInterface::LogInvalidHandle(name, "Invalid non-null handle.");
            return SQL_INVALID_HANDLE;
        }
        if (nullptr == OutputHandle)
        {
            // No environment exists yet to carry the record.
            CInterface::LogError(name, NullOutputHandle());
            return SQL_ERROR;
        }
        return Driver::s_driver.CreateEnvironment(OutputHandle);
    }
    case SQL_HANDLE_DBC:
        return CInterface::Run<Environment, false>(
            name, SQL_API_SQLALLOCHANDLE, InputHandle, CInterface::CATCH_GENERAL,
            [&](Environment* in_environment, CallFrame& io_frame)
            {
                if (nullptr == OutputHandle)
                {
                    CInterface::Post(in_environment->GetDiagManager(), NullOutputHandle());
                    return static_cast<SQLRETURN>(SQL_ERROR);
                }
                // A failure, returned or escaped, leaves the null handle.
                *OutputHandle = nullptr;
                SQLHANDLE allocated = nullptr;
                const SQLRETURN result =
                    in_environment->SQLAllocHandle(io_frame, HandleType, InputHandle, &allocated);
                if (SQL_ERROR != result)
                {
                    *OutputHandle = allocated;
                }
                return result;
            });

    case SQL_HANDLE_STMT:
    case SQL_HANDLE_DESC:
        return CInterface::Run<Connection, false>(
            name, SQL_API_SQLALLOCHANDLE, InputHandle, CInterface::CATCH_GENERAL,
            [&](Connection* in_connection, CallFrame& io_frame)
            {
                if (nullptr == OutputHandle)
                {
                    CInterface::Post(HandleObjects::GetDiagManager(in_connection), NullOutputHandle());
                    return static_cast<SQLRETURN>(SQL_ERROR);
                }
                SQLRETURN result =
                    in_connection->SQLAllocHandle(io_frame, HandleType, InputHandle, OutputHandle);
                if (SQL_ERROR == result)
                {
                    *OutputHandle = nullptr;
                }
                return result;
            });

    default:
    {
        CInterface::EndEvent endEvent(SQL_API_SQLALLOCHANDLE);
        return SQL_ERROR;
    }
    }
}

SQLRETURN SQL_API SQLFreeHandle(SQLSMALLINT HandleType, SQLHANDLE Handle)
{
    const char* const name = "SQLFreeHandle";
    switch (HandleType)
    {
    case SQL_HANDLE_ENV:
    {
        CInterface::EndEvent endEvent(SQL_API_SQLFREEHANDLE);
        try
        {
            if (!CInterface::StartUp())
            {
                return SQL_ERROR;
            }
            CInterface::LogEntry(name);
            return Driver::s_driver.FreeEnvironment(Handle);
        }
        catch (const abi::__forced_unwind&)
        {
            throw;
        }
        catch (...)
        {
            return SQL_ERROR;
        }
    }
    case SQL_HANDLE_DBC:
        return CInterface::Run<Connection>(
            name, SQL_API_SQLFREEHANDLE, Handle, CInterface::CATCH_GENERAL,
            [&](Connection* in_connection, CallFrame& io_frame)
            { return in_connection->GetParentEnvironment()->SQLFreeHandle(io_frame, HandleType, Handle); });
    case SQL_HANDLE_STMT:
        return CInterface::Run<Statement>(name, SQL_API_SQLFREEHANDLE, Handle, CInterface::CATCH_GENERAL,
                                          [&](Statement* in_statement, CallFrame& io_frame) {
                                              return HandleObjects::GetParentConnection(in_statement)
                                                  ->SQLFreeHandle(io_frame, HandleType, Handle);
                                          });
    case SQL_HANDLE_DESC:
        return CInterface::Run<Descriptor>(
            name, SQL_API_SQLFREEHANDLE, Handle, CInterface::CATCH_GENERAL,
            [&](Descriptor* in_descriptor, CallFrame& io_frame)
            {
                if (!in_descriptor->IsExplicit())
                {
                    // A statement's own descriptor lives as long as the statement; the refusal is
                    // the descriptor's, where the application reads the records of its call.
                    CInterface::Post(HandleObjects::GetDiagManager(in_descriptor),
                                     ErrorException(Korva::Support::DIAG_HY017, 1,
                                                    korva_wstring("FreeImplicitAppDesc"), -1, -1));
                    return static_cast<SQLRETURN>(SQL_ERROR);
                }
                return in_descriptor->GetParentConnection()->SQLFreeHandle(io_frame, HandleType, Handle);
            });
    default:
    {
        CInterface::EndEvent endEvent(SQL_API_SQLFREEHANDLE);
        try
        {
            CInterface::StartUp();
        }
        catch (const abi::__forced_unwind&)
        {
            throw;
        }
        catch (...)
        {
        }
        return SQL_ERROR;
    }
    }
}

SQLRETURN SQL_API SQLGetEnvAttr(SQLHENV EnvironmentHandle, SQLINTEGER Attribute, SQLPOINTER Value,
                                SQLINTEGER BufferLength, SQLINTEGER* StringLength)
{
    return CInterface::Run<Environment>(
        "SQLGetEnvAttr", SQL_API_SQLGETENVATTR, EnvironmentHandle, CInterface::CATCH_GENERAL,
        [&](Environment* in_environment, CallFrame& io_frame)
        { return in_environment->SQLGetEnvAttr(io_frame, Attribute, Value, BufferLength, StringLength); });
}

SQLRETURN SQL_API SQLSetEnvAttr(SQLHENV EnvironmentHandle, SQLINTEGER Attribute, SQLPOINTER Value,
                                SQLINTEGER StringLength)
{
    return CInterface::Run<Environment>(
        "SQLSetEnvAttr", SQL_API_SQLSETENVATTR, EnvironmentHandle, CInterface::CATCH_GENERAL,
        [&](Environment* in_environment, CallFrame& io_frame)
        { return in_environment->SQLSetEnvAttr(io_frame, Attribute, Value, StringLength); });
}

SQLRETURN SQL_API SQLEndTran(SQLSMALLINT HandleType, SQLHANDLE Handle, SQLSMALLINT CompletionType)
{
    const char* const name = "SQLEndTran";
    switch (HandleType)
    {
    case SQL_HANDLE_ENV:
        return CInterface::Run<Environment>(
            name, SQL_API_SQLENDTRAN, Handle, CInterface::CATCH_GENERAL,
            [&](Environment* in_environment, CallFrame& io_frame)
            { return in_environment->SQLEndTran(io_frame, HandleType, Handle, CompletionType); });
    case SQL_HANDLE_DBC:
        return CInterface::Run<Connection>(
            name, SQL_API_SQLENDTRAN, Handle, CInterface::CATCH_GENERAL,
            [&](Connection* in_connection, CallFrame& io_frame)
            { return in_connection->SQLEndTran(io_frame, HandleType, Handle, CompletionType); });
    default:
    {
        CInterface::EndEvent endEvent(SQL_API_SQLENDTRAN);
        try
        {
            if (!CInterface::StartUp())
            {
                return SQL_ERROR;
            }
            CInterface::LogEntry(name);
            CInterface::LogInvalidHandle(name, "Invalid handle.");
        }
        catch (const abi::__forced_unwind&)
        {
            throw;
        }
        catch (...)
        {
            return SQL_ERROR;
        }
        return SQL_INVALID_HANDLE;
    }
    }
}

SQLRETURN SQL_API SQLFreeStmt(SQLHSTMT StatementHandle, SQLUSMALLINT Option)
{
    return CInterface::Run<Statement>(
        "SQLFreeStmt", SQL_API_SQLFREESTMT, StatementHandle, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement, CallFrame& io_frame)
        {
            SQLRETURN result = in_statement->SQLFreeStmt(io_frame, Option);
            // SQL_DROP frees the handle once the statement accepted it.
            if ((SQL_DROP == Option) && SQL_SUCCEEDED(result))
            {
                result = HandleObjects::GetParentConnection(in_statement)
                             ->SQLFreeHandle(io_frame, SQL_HANDLE_STMT, StatementHandle);
            }
            return result;
        });
}

SQLRETURN SQL_API SQLCancel(SQLHSTMT StatementHandle)
{
    return CInterface::Run<Statement>(
        "SQLCancel", SQL_API_SQLCANCEL, StatementHandle, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement)
        { return HandleObjects::GetParentConnection(in_statement)->SQLCancel(in_statement); });
}

SQLRETURN SQL_API SQLCloseCursor(SQLHSTMT StatementHandle)
{
    return CInterface::Run<Statement>(
        "SQLCloseCursor", SQL_API_SQLCLOSECURSOR, StatementHandle, CInterface::CATCH_GENERAL,
        [&](Statement* in_statement, CallFrame& io_frame) { return in_statement->SQLCloseCursor(io_frame); });
}
