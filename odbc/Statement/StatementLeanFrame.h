// The entry and exit of a statement call's locks and flags, and the lean frame of the calls made
// once per row or value, inline where the exports and the statement run them.
#ifndef KORVA_ODBC_STATEMENTLEANFRAME_H
#define KORVA_ODBC_STATEMENTLEANFRAME_H

#include "odbc/Statement/DirectGetData.h"
#include "odbc/Statement/Statement.h"
#include "odbc/Statement/StatementState.h"
#include "support/AsymmetricFence.h"
#include "support/CriticalSection.h"
#include "support/ILogger.h"

#include <cxxabi.h>
#include <optional>

namespace Korva
{
namespace ODBC
{
// Takes the call lock (and, for a short call, the flag mutex) and sets the flags; on leaving,
// a cancelable call clears its flag under the flag mutex. A retrieval call sets and clears its
// flag without the flag mutex, so that it takes one lock pair: SQLCancel announces itself before
// it reads the flag, and the call reads that announcement after setting or clearing the flag, with
// an asymmetric fence between store and load on both sides (the call's is a plain store, the
// cancel's a system call), so either the cancel sees the flag as the call left it, or the call
// waits for the cancel to finish. A retrieval call leaves the cancel request as it is: only
// execution checks it, and every execution clears it on entry.
template <Statement::FrameKind KIND>
inline void Statement::EnterCall(Statement* io_statement, bool in_isAsymmetric)
{
    io_statement->m_callLock.Lock();
    if constexpr (FRAME_RETRIEVAL == KIND)
    {
        Support::AsymmetricFence::StoreBeforeLoads(io_statement->m_isInCancelableFunction, true,
                                                   in_isAsymmetric);
        if (io_statement->m_isCancelArriving.load())
        {
            Support::CriticalSectionGuard waitForCancel(io_statement->m_flagLock);
        }
    }
    else
    {
        io_statement->m_flagLock.Lock();
        io_statement->m_isCancelRequested = false;
        io_statement->m_isInCancelableFunction = (FRAME_SHORT != KIND);
        if constexpr (FRAME_SHORT != KIND)
        {
            io_statement->m_flagLock.Unlock();
        }
    }
}

template <Statement::FrameKind KIND>
inline void Statement::LeaveCall(Statement* io_statement, bool in_isAsymmetric)
{
    if constexpr (FRAME_RETRIEVAL == KIND)
    {
        Support::AsymmetricFence::StoreBeforeLoads(io_statement->m_isInCancelableFunction, false,
                                                   in_isAsymmetric);
        if (io_statement->m_isCancelArriving.load())
        {
            // A cancel that saw this call running finishes before the call returns.
            Support::CriticalSectionGuard waitForCancel(io_statement->m_flagLock);
        }
        io_statement->m_callLock.Unlock();
    }
    else
    {
        if constexpr (FRAME_CANCELABLE == KIND)
        {
            io_statement->m_flagLock.Lock();
            io_statement->m_isInCancelableFunction = false;
        }
        io_statement->m_flagLock.Unlock();
        io_statement->m_callLock.Unlock();
    }
}

inline bool Statement::HasFrameWork() const
{
    return ((nullptr != m_log) && (m_log->GetLogLevel() > Support::LOG_DEBUG)) ||
           m_diagManager.HasErrorRecords() || m_diagManager.HasWarningRecords();
}

template <typename Operation>
inline bool Statement::RunLeanFrame(const char* in_functionName, FrameCatch in_catch, SQLRETURN& out_result,
                                    Operation&& in_operation)
{
    const bool isAsymmetric = Support::AsymmetricFence::IsAsymmetric();
    EnterCall<FRAME_RETRIEVAL>(this, isAsymmetric);
    bool isDone = false;
    try
    {
        const std::optional<SQLRETURN> result = in_operation();
        if (result.has_value())
        {
            out_result = WithWarnings(*result);
            isDone = true;
        }
    }
    catch (const abi::__forced_unwind&)
    {
        LeaveCall<FRAME_RETRIEVAL>(this, isAsymmetric);
        throw;
    }
    catch (...)
    {
        // Reported as the full frame reports it: on this statement's records, its lock held.
        out_result = ReportEscaped(in_functionName, in_catch);
        isDone = true;
    }
    LeaveCall<FRAME_RETRIEVAL>(this, isAsymmetric);
    return isDone;
}

inline bool Statement::SQLGetDataDirect(SQLUSMALLINT in_column, SQLSMALLINT in_cType, SQLPOINTER out_value,
                                        SQLLEN in_bufferLength, SQLLEN* out_lengthOrIndicator,
                                        SQLRETURN& out_result)
{
    // Inline whole into the export: out of line, the operation would reload every argument.
    return RunLeanFrame(
        "SQLGetData", CATCH_NO_DATA, out_result, [&]() __attribute__((always_inline)) {
            return (DirectGetDataStep::SERVED == DirectGetData::Try<true>(*this, in_column, in_cType,
                                                                          out_value, in_bufferLength,
                                                                          out_lengthOrIndicator))
                       ? std::optional<SQLRETURN>(SQL_SUCCESS)
                       : std::nullopt;
        });
}
} // namespace ODBC
} // namespace Korva

#endif
