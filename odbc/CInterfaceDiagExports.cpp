// Exported diagnostics functions. They read the records the application asks about, so they
// never clear or post anything themselves.
#include "odbc/ODBCExports.h"

#include "dsi/Driver/DSIDriverSingleton.h"
#include "dsi/Driver/IDriver.h"
#include "odbc/ANSIOutputText.h"
#include "odbc/CInterface.h"
#include "odbc/CInterfaceUtilities.h"
#include "odbc/ODBCDiagnostics/DiagManager.h"
#include "support/EncodingInfo.h"
#include "support/ILogger.h"
#include "support/IMessageSource.h"
#include "support/IODBCStringConverter.h"
#include "support/Platform.h"
#include "support/korva_wstring.h"

#include <cxxabi.h>
#include <new>
#include <string>
#include <vector>

using namespace Korva::ODBC;
using Korva::Support::ErrorException;
using Korva::Support::korva_wstring;

namespace
{
SQLRETURN DoGetDiagRecW(SQLSMALLINT in_handleType, SQLHANDLE in_handle, SQLSMALLINT in_recNumber,
                        SQLWCHAR* out_sqlState, SQLINTEGER* out_nativeError, SQLWCHAR* out_messageText,
                        SQLSMALLINT in_bufferLength, SQLSMALLINT* out_textLength)
{
    CInterface::StartUp();
    DiagManager* diagManager =
        CInterfaceUtilities::GetDiagManager(&Driver::s_driver, in_handleType, in_handle);
    if (nullptr == diagManager)
    {
        return SQL_INVALID_HANDLE;
    }
    return diagManager->SQLGetDiagRecW(in_recNumber, out_sqlState, out_nativeError, out_messageText,
                                       in_bufferLength, out_textLength);
}

SQLRETURN DoGetDiagFieldW(SQLSMALLINT in_handleType, SQLHANDLE in_handle, SQLSMALLINT in_recNumber,
                          SQLSMALLINT in_diagIdentifier, SQLPOINTER out_value, SQLSMALLINT in_bufferLength,
                          SQLSMALLINT* out_stringLength)
{
    CInterface::StartUp();
    DiagManager* diagManager =
        CInterfaceUtilities::GetDiagManager(&Driver::s_driver, in_handleType, in_handle);
    if (nullptr == diagManager)
    {
        return SQL_INVALID_HANDLE;
    }
    return diagManager->SQLGetDiagFieldW(in_recNumber, in_diagIdentifier, out_value, in_bufferLength,
                                         out_stringLength);
}

// The frame of the diagnostics exports: only the end event, no start event, and an escaped
// exception is logged but neither clears nor posts.
template <typename Work>
SQLRETURN RunDiagnostics(const char* in_functionName, SQLUSMALLINT in_functionId, SQLSMALLINT in_bufferLength,
                         int in_catches, Work&& in_work)
{
    CInterface::EndEvent endEvent(in_functionId);
    try
    {
        if (!CInterface::StartUp())
        {
            return SQL_ERROR;
        }
        CInterface::LogEntry(in_functionName);
        if (in_bufferLength < 0)
        {
            return SQL_ERROR;
        }
        return in_work();
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        try
        {
            CInterface::LogError(in_functionName, CInterface::TranslateEscaped(in_catches));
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

bool IsKnownHandle(SQLSMALLINT in_handleType, SQLHANDLE in_handle, const char* in_functionName)
{
    if (nullptr != CInterfaceUtilities::GetDiagManager(&Driver::s_driver, in_handleType, in_handle))
    {
        return true;
    }
    CInterface::LogInvalidHandle(in_functionName, "Invalid handle.");
    return false;
}

// An ANSI diagnostics text was cut: the warning goes to the log only, never to the records
// being read.
void LogTruncation(const char* in_functionName)
{
    try
    {
        Korva::Support::ILogger* log = Driver::s_driver.GetDSILog();
        Korva::DSI::IDriver* driver = Korva::DSI::DSIDriverSingleton::GetDSIDriver();
        if ((nullptr == log) || (nullptr == driver) || (log->GetLogLevel() < Korva::Support::LOG_WARNING))
        {
            return;
        }
        korva_wstring text;
        driver->GetMessageSource()->LoadMessage(log->GetLocale(), korva_wstring("StrRightTruncWarn"), 1,
                                                text);
        log->LogWarning("", "CInterface", in_functionName, "%s", text.GetAsUTF8().c_str());
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
    }
}

SQLSMALLINT ClampToSmallInt(korva_int32 in_value)
{
    return (in_value > 32767) ? static_cast<SQLSMALLINT>(32767) : static_cast<SQLSMALLINT>(in_value);
}

bool IsTextDiagField(SQLSMALLINT in_diagIdentifier)
{
    switch (in_diagIdentifier)
    {
    case SQL_DIAG_SQLSTATE:
    case SQL_DIAG_MESSAGE_TEXT:
    case SQL_DIAG_DYNAMIC_FUNCTION:
    case SQL_DIAG_CLASS_ORIGIN:
    case SQL_DIAG_SUBCLASS_ORIGIN:
    case SQL_DIAG_CONNECTION_NAME:
    case SQL_DIAG_SERVER_NAME:
        return true;
    default:
        return false;
    }
}
} // namespace

SQLRETURN SQL_API SQLGetDiagRecW(SQLSMALLINT fHandleType, SQLHANDLE handle, SQLSMALLINT iRecord,
                                 SQLWCHAR* szSqlState, SQLINTEGER* pfNativeError, SQLWCHAR* szErrorMsg,
                                 SQLSMALLINT cbErrorMsgMax, SQLSMALLINT* pcbErrorMsg)
{
    const char* const name = "SQLGetDiagRecW";
    return RunDiagnostics(name, SQL_API_SQLGETDIAGREC, cbErrorMsgMax, CInterface::CATCH_GENERAL,
                          [&]()
                          {
                              if (!IsKnownHandle(fHandleType, handle, name))
                              {
                                  return static_cast<SQLRETURN>(SQL_INVALID_HANDLE);
                              }
                              return DoGetDiagRecW(fHandleType, handle, iRecord, szSqlState, pfNativeError,
                                                   szErrorMsg, cbErrorMsgMax, pcbErrorMsg);
                          });
}

SQLRETURN SQL_API SQLGetDiagFieldW(SQLSMALLINT fHandleType, SQLHANDLE handle, SQLSMALLINT iRecord,
                                   SQLSMALLINT fDiagField, SQLPOINTER rgbDiagInfo, SQLSMALLINT cbDiagInfoMax,
                                   SQLSMALLINT* pcbDiagInfo)
{
    const char* const name = "SQLGetDiagFieldW";
    return RunDiagnostics(name, SQL_API_SQLGETDIAGFIELD, cbDiagInfoMax, CInterface::CATCH_GENERAL,
                          [&]()
                          {
                              if (!IsKnownHandle(fHandleType, handle, name))
                              {
                                  return static_cast<SQLRETURN>(SQL_INVALID_HANDLE);
                              }
                              return DoGetDiagFieldW(fHandleType, handle, iRecord, fDiagField, rgbDiagInfo,
                                                     cbDiagInfoMax, pcbDiagInfo);
                          });
}

SQLRETURN SQL_API SQLGetDiagRec(SQLSMALLINT HandleType, SQLHANDLE Handle, SQLSMALLINT RecNumber,
                                SQLCHAR* Sqlstate, SQLINTEGER* NativeError, SQLCHAR* MessageText,
                                SQLSMALLINT BufferLength, SQLSMALLINT* TextLength)
{
    const char* const name = "SQLGetDiagRec";
    return RunDiagnostics(
        name, SQL_API_SQLGETDIAGREC, BufferLength, CInterface::CATCH_MEMORY,
        [&]()
        {
            // Five characters and a terminator, four bytes each whatever the driver-manager encoding.
            std::vector<korva_uint32> wideState(8, 0);
            ANSIOutputText message(MessageText, BufferLength, false);
            korva_int32 wideLength = message.GetWideLength();
            SQLRETURN result = DoGetDiagRecW(
                HandleType, Handle, RecNumber,
                (nullptr == Sqlstate) ? nullptr : reinterpret_cast<SQLWCHAR*>(wideState.data()), NativeError,
                static_cast<SQLWCHAR*>(message.GetWideBuffer()), ClampToSmallInt(wideLength), TextLength);
            if ((SQL_SUCCESS != result) && (SQL_SUCCESS_WITH_INFO != result))
            {
                return result;
            }
            if (nullptr != Sqlstate)
            {
                korva_wstring state;
                Korva::Support::Platform::s_platform->GetODBCStringConverter()->ConvertSQLWCHARCharsToWString(
                    wideState.data(), SQL_NTS, false, state);
                const std::string bytes = state.GetAsPlatformString();
                if ((5 != state.GetLength()) || (5 != bytes.size()))
                {
                    return static_cast<SQLRETURN>(SQL_ERROR);
                }
                for (size_t i = 0; i < 5; ++i)
                {
                    Sqlstate[i] = static_cast<SQLCHAR>(bytes[i]);
                }
                Sqlstate[5] = 0;
            }
            korva_int32 length = (nullptr != TextLength) ? *TextLength : 0;
            if (message.Finish((nullptr != TextLength) ? &length : nullptr))
            {
                LogTruncation(name);
                if (SQL_SUCCESS == result)
                {
                    result = SQL_SUCCESS_WITH_INFO;
                }
            }
            if (nullptr != TextLength)
            {
                *TextLength = ClampToSmallInt(length);
            }
            return result;
        });
}

SQLRETURN SQL_API SQLGetDiagField(SQLSMALLINT HandleType, SQLHANDLE Handle, SQLSMALLINT RecNumber,
                                  SQLSMALLINT DiagIdentifier, SQLPOINTER DiagInfo, SQLSMALLINT BufferLength,
                                  SQLSMALLINT* StringLength)
{
    const char* const name = "SQLGetDiagField";
    return RunDiagnostics(name, SQL_API_SQLGETDIAGFIELD, BufferLength, CInterface::CATCH_MEMORY,
                          [&]()
                          {
                              if (!IsTextDiagField(DiagIdentifier))
                              {
                                  return DoGetDiagFieldW(HandleType, Handle, RecNumber, DiagIdentifier,
                                                         DiagInfo, BufferLength, StringLength);
                              }
                              ANSIOutputText text(static_cast<SQLCHAR*>(DiagInfo), BufferLength, true);
                              SQLSMALLINT wideLength = -1;
                              // The wide call counts in 16 bits; a capacity that is a multiple of four stays
                              // one.
                              korva_int32 capacity = text.GetWideLength();
                              if (capacity > 32764)
                              {
                                  capacity = 32764;
                              }
                              SQLRETURN result = DoGetDiagFieldW(
                                  HandleType, Handle, RecNumber, DiagIdentifier, text.GetWideBuffer(),
                                  static_cast<SQLSMALLINT>(capacity), &wideLength);
                              if ((SQL_SUCCESS != result) && (SQL_SUCCESS_WITH_INFO != result))
                              {
                                  return result;
                              }
                              korva_int32 length = -1;
                              if (-1 != wideLength)
                              {
                                  length = wideLength / Korva::Support::EncodingInfo::GetNumBytesInCodeUnit(
                                                            korva_wstring::s_driverManagerEncoding);
                              }
                              if (text.Finish(&length))
                              {
                                  LogTruncation(name);
                                  if (SQL_SUCCESS == result)
                                  {
                                      result = SQL_SUCCESS_WITH_INFO;
                                  }
                              }
                              if ((nullptr != StringLength) && (-1 != length))
                              {
                                  *StringLength = ClampToSmallInt(length);
                              }
                              return result;
                          });
}
