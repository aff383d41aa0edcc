// The file log of the driver and of each connection.
#ifndef KORVA_DSI_DSILOG_H
#define KORVA_DSI_DSILOG_H

#include "support/CriticalSection.h"
#include "support/ILogger.h"
#include "support/korva_wstring.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace Korva
{
namespace DSI
{
// Writes one line per call to a file in the log folder, opened for appending, or to standard
// error when the file cannot be opened or is refused (a link, another user's file, not a regular
// file). Calls below the level or outside the namespace filter
// return before anything is formatted.
class DSILog : public Support::ILogger
{
public:
    // Level, folder, namespace filter and locale come from the driver-wide settings; the file
    // is the log folder followed by in_fileName.
    explicit DSILog(const Support::korva_wstring& in_fileName);

    // Takes the file path, level and filter as given; only the locale comes from the settings.
    DSILog(const std::string& in_fileName, Support::LogLevel in_level, const std::string& in_namespace);

    ~DSILog() override;

    DSILog(const DSILog&) = delete;
    DSILog& operator=(const DSILog&) = delete;

    // Empty while the file is open (or none is named); else the file and why it could not be
    // used, for the application to be told.
    const std::string& GetOpenFailure() const;

    const std::string& GetLocale() const override;
    Support::LogLevel GetLogLevel() const override;

    void LogDebug(const char* in_namespace, const char* in_className, const char* in_functionName,
                  const char* in_format, ...) override KORVA_LOG_FORMAT_CHECK;
    void LogError(const char* in_namespace, const char* in_className, const char* in_functionName,
                  const Support::ErrorException& in_exception) override;
    void LogError(const char* in_namespace, const char* in_className, const char* in_functionName,
                  const char* in_format, ...) override KORVA_LOG_FORMAT_CHECK;
    void LogFatal(const char* in_namespace, const char* in_className, const char* in_functionName,
                  const char* in_format, ...) override KORVA_LOG_FORMAT_CHECK;
    void LogFunctionEntrance(const char* in_namespace, const char* in_className,
                             const char* in_functionName) override;
    void LogInfo(const char* in_namespace, const char* in_className, const char* in_functionName,
                 const char* in_format, ...) override KORVA_LOG_FORMAT_CHECK;
    void LogTrace(const char* in_namespace, const char* in_className, const char* in_functionName,
                  const char* in_format, ...) override KORVA_LOG_FORMAT_CHECK;
    void LogWarning(const char* in_namespace, const char* in_className, const char* in_functionName,
                    const char* in_format, ...) override KORVA_LOG_FORMAT_CHECK;
    void SetLocale(const std::string& in_locale) override;
    void SetLogLevel(Support::LogLevel in_level) override;

    // Replaces the namespace filter; an empty filter lets every namespace through.
    virtual void SetLogNamespace(const std::string& in_namespace);

    // Appends one whole line (ending in a line feed) to io_line; the caller's format stays
    // unexpanded, since the line is the format of the final write. Subclasses change the layout.
    virtual void FormatLogLine(Support::LogLevel in_level, const char* in_namespace, const char* in_className,
                               const char* in_functionName, const char* in_format, std::string& io_line);

    // True when the log is on and its level lets calls of in_level through.
    bool IsInLevel(Support::LogLevel in_level) const;

    // True when in_namespace begins with the filter.
    bool IsInNamespace(const char* in_namespace) const;

    // The five-character name of a level; "UNKWN" for anything above LOG_TRACE.
    static const char* ConvertLogLevelToCString(Support::LogLevel in_level);
    static std::string ConvertLogLevelToString(Support::LogLevel in_level);

    // A level from a setting value: a name (with or without "LOG_", any case) or a number,
    // clamped to 0..6; anything else is LOG_OFF.
    static Support::LogLevel ConvertStringToLogLevel(const std::string& in_text);
    static Support::LogLevel ConvertStringToLogLevel(const Support::korva_wstring& in_text);

private:
    void LogLine(Support::LogLevel in_level, const char* in_namespace, const char* in_className,
                 const char* in_functionName, const char* in_format, va_list in_args);

    // Opens the file (or falls back to standard error) unless a stream is set.
    void PrepareOStream();

    // Flushes and closes an owned file; the log then has no stream.
    void ReleaseOStream();

    FILE* m_file;
    Support::LogLevel m_level;
    Support::korva_wstring m_fileName;
    std::string m_namespace;
    Support::CriticalSection m_lock;
    bool m_ownsFile;
    std::string m_locale;
    std::string m_openFailure;
};
} // namespace DSI
} // namespace Korva

#endif
