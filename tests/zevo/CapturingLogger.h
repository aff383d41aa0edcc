// A logger that keeps every line it is asked to write, with its level.
#ifndef KORVA_TESTS_ZEVO_CAPTURINGLOGGER_H
#define KORVA_TESTS_ZEVO_CAPTURINGLOGGER_H

#include "support/ErrorException.h"
#include "support/ILogger.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

// Turns each printf-style log call into finished text and appends it with its level to a public
// list, in call order, for a test to read afterwards. The variadic methods differ only in the
// level they pass on to one private formatter. Function entrances and errors passed as exception
// objects add no line, so a count of error lines covers just the formatted ones.
class CapturingLogger : public Korva::Support::ILogger
{
public:
    struct Line
    {
        Korva::Support::LogLevel m_level;
        std::string m_text;
    };

    std::vector<Line> m_lines;

    const std::string& GetLocale() const override { return m_locale; }
    // Always trace, since SetLogLevel does nothing: a caller that asks for the level before
    // logging gets the same answer throughout.
    Korva::Support::LogLevel GetLogLevel() const override { return Korva::Support::LOG_TRACE; }
    void SetLocale(const std::string& in_locale) override { m_locale = in_locale; }
    void SetLogLevel(Korva::Support::LogLevel) override {}

    void LogFunctionEntrance(const char*, const char*, const char*) override {}
    void LogError(const char*, const char*, const char*, const Korva::Support::ErrorException&) override {}

// Supplies a whole method body, braces included. The va_start has to sit in the function that has
// the ellipsis, so this part cannot move into Capture, and it relies on the last named parameter
// being called in_format.
#define CAPTURE(level)                                                                                       \
    {                                                                                                        \
        va_list args;                                                                                        \
        va_start(args, in_format);                                                                           \
        Capture(level, in_format, args);                                                                     \
        va_end(args);                                                                                        \
    }
    // Each CAPTURE is the body of the method declared just before it, and the next declaration
    // follows on the same line.
    void LogDebug(const char*, const char*, const char*, const char* in_format, ...) override
        CAPTURE(Korva::Support::LOG_DEBUG) void LogError(const char*, const char*, const char*,
                                                         const char* in_format, ...) override
        CAPTURE(Korva::Support::LOG_ERROR) void LogFatal(const char*, const char*, const char*,
                                                         const char* in_format, ...) override
        CAPTURE(Korva::Support::LOG_FATAL) void LogInfo(const char*, const char*, const char*,
                                                        const char* in_format, ...) override
        CAPTURE(Korva::Support::LOG_INFO) void LogTrace(const char*, const char*, const char*,
                                                        const char* in_format, ...) override
        CAPTURE(Korva::Support::LOG_TRACE) void LogWarning(const char*, const char*, const char*,
                                                           const char* in_format, ...) override
        CAPTURE(Korva::Support::LOG_WARNING)
#undef CAPTURE

            private : void Capture(Korva::Support::LogLevel in_level, const char* in_format, va_list in_args)
    {
        // vsnprintf cuts at the buffer's size and still ends the text with a NUL, so a message of
        // 5000 characters is kept as its first 4095.
        char buffer[4096];
        vsnprintf(buffer, sizeof(buffer), in_format, in_args);
        // The buffer is copied into the line's string, so the text outlives this call.
        m_lines.push_back({in_level, buffer});
    }

    std::string m_locale = "en-US";
};

#endif
