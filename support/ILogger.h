// The interface every layer writes its diagnostic log through.
#ifndef KORVA_SUPPORT_ILOGGER_H
#define KORVA_SUPPORT_ILOGGER_H

#include "support/LogLevel.h"

#include <string>

// printf checking of the format and its arguments; argument 1 is the implicit this.
#define KORVA_LOG_FORMAT_CHECK __attribute__((format(printf, 5, 6)))

namespace Korva
{
namespace Support
{
class ErrorException;

// One call writes one line. Namespace, class and function name the caller ("Korva::DSI",
// "DSIMessageSource", "GetParameterizedMessage"); the format and its arguments are printf's.
class ILogger
{
public:
    virtual ~ILogger() {}

    // The locale in which the log turns exceptions into texts.
    virtual const std::string& GetLocale() const = 0;

    // The current threshold.
    virtual LogLevel GetLogLevel() const = 0;

    virtual void LogDebug(const char* in_namespace, const char* in_className, const char* in_functionName,
                          const char* in_format, ...) KORVA_LOG_FORMAT_CHECK = 0;

    // Writes the exception's text, loading it in the log's locale first.
    virtual void LogError(const char* in_namespace, const char* in_className, const char* in_functionName,
                          const ErrorException& in_exception) = 0;

    virtual void LogError(const char* in_namespace, const char* in_className, const char* in_functionName,
                          const char* in_format, ...) KORVA_LOG_FORMAT_CHECK = 0;

    virtual void LogFatal(const char* in_namespace, const char* in_className, const char* in_functionName,
                          const char* in_format, ...) KORVA_LOG_FORMAT_CHECK = 0;

    // Marks entry into a function at trace level.
    virtual void LogFunctionEntrance(const char* in_namespace, const char* in_className,
                                     const char* in_functionName) = 0;

    virtual void LogInfo(const char* in_namespace, const char* in_className, const char* in_functionName,
                         const char* in_format, ...) KORVA_LOG_FORMAT_CHECK = 0;

    virtual void LogTrace(const char* in_namespace, const char* in_className, const char* in_functionName,
                          const char* in_format, ...) KORVA_LOG_FORMAT_CHECK = 0;

    virtual void LogWarning(const char* in_namespace, const char* in_className, const char* in_functionName,
                            const char* in_format, ...) KORVA_LOG_FORMAT_CHECK = 0;

    virtual void SetLocale(const std::string& in_locale) = 0;

    // Changes the threshold; LOG_OFF releases the log's stream.
    virtual void SetLogLevel(LogLevel in_level) = 0;
};
} // namespace Support
} // namespace Korva

#endif
