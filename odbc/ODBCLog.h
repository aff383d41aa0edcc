// Log calls of the ODBC layer that are made only when the log asks for them.
#ifndef KORVA_ODBC_ODBCLOG_H
#define KORVA_ODBC_ODBCLOG_H

#include "support/ILogger.h"

#include <cxxabi.h>

namespace Korva
{
namespace ODBC
{
// Entry lines are written only at TRACE, so the common path costs one level query.
inline void LogEntrance(Support::ILogger* in_log, const char* in_namespace, const char* in_className,
                        const char* in_functionName)
{
    if ((nullptr != in_log) && (in_log->GetLogLevel() > Support::LOG_DEBUG))
    {
        in_log->LogFunctionEntrance(in_namespace, in_className, in_functionName);
    }
}

// Logs an error; a failing log never ends the call that reports the error.
inline void LogErrorQuietly(Support::ILogger* in_log, const char* in_namespace, const char* in_className,
                            const char* in_functionName, const Support::ErrorException& in_error)
{
    if (nullptr == in_log)
    {
        return;
    }
    try
    {
        in_log->LogError(in_namespace, in_className, in_functionName, in_error);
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

#endif
