/*
 * Holds the helpers that exported functions share for logging, for turning a caught exception into
 * an ErrorException and for putting it on a handle's diagnostics. An escaped exception passes
 * through TranslateEscaped, then LogError, then Post. Where ordinary exceptions are swallowed,
 * abi::__forced_unwind is still rethrown, because glibc aborts the process when a thread's
 * cancellation is caught and not passed on.
 */
#include "odbc/CInterface.h"

#include "odbc/ODBCDiagnostics/DiagManager.h"
#include "odbc/ODBCLog.h"
#include "support/EncodingInfo.h"

#include <cxxabi.h>
#include <new>

namespace Korva
{
namespace ODBC
{
using Support::korva_wstring;

void CInterface::LogEntry(const char* in_functionName)
{
    LogEntrance(Driver::s_driver.GetDSILog(), "", "CInterface", in_functionName);
}

void CInterface::LogInvalidHandle(const char* in_functionName, const char* in_text)
{
    Support::ILogger* log = Driver::s_driver.GetDSILog();
    if (nullptr == log)
    {
        return;
    }
    try
    {
        // Passing the text as an argument to "%s" keeps a percent sign in it from being read as a
        // format.
        log->LogError("", "CInterface", in_functionName, "%s", in_text);
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
    }
}

void CInterface::LogError(const char* in_functionName, const Support::ErrorException& in_error)
{
    LogErrorQuietly(Driver::s_driver.GetDSILog(), "", "CInterface", in_functionName, in_error);
}

Support::ErrorException CInterface::TranslateEscaped(int in_catches)
{
    try
    {
        // Rethrows the exception being handled so that the clauses below can sort it by type.
        // Outside a catch block this would call std::terminate.
        throw;
    }
    catch (const Support::ErrorException& e)
    {
        // An error whose bit is missing falls through to "GenErr" at the end: with CATCH_MEMORY
        // alone, 1 & 2 is 0.
        if (0 != (in_catches & CATCH_ERROR))
        {
            return e;
        }
    }
    catch (const std::bad_alloc&)
    {
        if (0 != (in_catches & CATCH_MEMORY))
        {
            return Support::ErrorException(Support::DIAG_HY001, 1, korva_wstring("MemAllocErr"), -1, -1);
        }
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
    }
    return Support::ErrorException(Support::DIAG_HY000, 1, korva_wstring("GenErr"), -1, -1);
}

void CInterface::Post(DiagManager* in_diagManager, const Support::ErrorException& in_error)
{
    if (nullptr == in_diagManager)
    {
        return;
    }
    try
    {
        // The copy comes before ClearRecords, so if copying throws, the old records are still
        // there.
        Support::ErrorException error(in_error);
        in_diagManager->ClearRecords();
        in_diagManager->AddError(error);
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
    }
}

void CInterface::PostTruncation(DiagManager* in_diagManager)
{
    // The wide operation under an ANSI one may have cut the same text already, into the room the
    // ANSI buffer gives, and said so: one cut, one record.
    if (nullptr != in_diagManager &&
        !in_diagManager->HasRecordWithODBC3xState(Support::SQLState::FromString("01004")))
    {
        in_diagManager->PostWarning(Support::DIAG_01004, 1, korva_wstring("StrRightTruncWarn"), -1, -1);
    }
}

korva_int32 CInterface::GetDriverManagerCodeUnitSize()
{
    return Support::EncodingInfo::GetNumBytesInCodeUnit(korva_wstring::s_driverManagerEncoding);
}

void CInterface::PostKeepingRecords(DiagManager* in_diagManager, const Support::ErrorException& in_error)
{
    if (nullptr == in_diagManager)
    {
        return;
    }
    try
    {
        Support::ErrorException error(in_error);
        in_diagManager->AddError(error);
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
    }
}
} // namespace ODBC
} // namespace Korva
