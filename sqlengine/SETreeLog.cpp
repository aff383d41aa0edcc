/*
 * Writes tree dumps as plain indented lines. LogTreeLine builds the finished line and hands it to
 * LogDebug in place of a format, and FormatLogLine appends DEBUG formats unexpanded, so the two
 * must be changed together.
 */
#include "sqlengine/SETreeLog.h"

#include <string>

namespace Korva
{
namespace SQLEngine
{
SETreeLog::SETreeLog(const Support::korva_wstring& in_fileName) : DSILog(in_fileName)
{
    SetLogLevel(Support::LOG_TRACE);
    SetLogNamespace("Korva::SQLEngine");
}

SETreeLog::~SETreeLog() {}

void SETreeLog::LogTreeLine(korva_uint32 in_level, const Support::korva_wstring& in_text,
                            const char* in_className)
{
    static const std::string PERCENT_TEXT = "<percent>";
    // The cast makes the multiplication run in size_t rather than 32 bits; level 2 gives 8 blanks.
    std::string line(static_cast<std::size_t>(4) * in_level, ' ');
    line += in_text.GetAsPlatformString();
    std::string::size_type position = line.find('%');
    while (std::string::npos != position)
    {
        line.replace(position, 1, PERCENT_TEXT);
        // The search goes on behind the inserted text, so "a%b%" becomes "a<percent>b<percent>" in
        // one pass.
        position = line.find('%', position + PERCENT_TEXT.size());
    }
    // The line is its own format: its percent signs are replaced above.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wformat-security"
#endif
    LogDebug("Korva::SQLEngine", in_className, "DefaultVisit", line.c_str());
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
}

void SETreeLog::FormatLogLine(Support::LogLevel in_level, const char* in_namespace, const char* in_className,
                              const char* in_functionName, const char* in_format, std::string& io_line)
{
    // Only DEBUG itself is written bare; a TRACE line also takes the standard layout.
    if (Support::LOG_DEBUG != in_level)
    {
        DSILog::FormatLogLine(in_level, in_namespace, in_className, in_functionName, in_format, io_line);
        return;
    }
    io_line += in_format;
    io_line += '\n';
}

} // namespace SQLEngine
} // namespace Korva
