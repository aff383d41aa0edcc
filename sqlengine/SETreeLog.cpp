#include "SQLEngine/SETreeLog.h"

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

void SETreeLog::FormatLogLine(Support::LogLevel in_level, const char* in_namespace, const char* in_className,
                              const char* in_functionName, const char* in_format, std::string& io_line)
{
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
