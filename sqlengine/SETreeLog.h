// A file log of the engine's own for tree dumps (parse trees, algebraic trees): written whenever a
// dump is asked for, whatever the driver-wide log level, for the engine's namespace only. The
// dump's lines go in as DEBUG lines and are written bare; callers' lines of other levels keep
// the standard layout.
#ifndef KORVA_SQLENGINE_SETREELOG_H
#define KORVA_SQLENGINE_SETREELOG_H

#include "dsi/Diagnostics/DSILog.h"

namespace Korva
{
namespace SQLEngine
{
class SETreeLog : public DSI::DSILog
{
public:
    // The file in_fileName in the log folder, appended to, at level TRACE.
    explicit SETreeLog(const Support::korva_wstring& in_fileName);

    ~SETreeLog() override;

    // Writes one node line of a tree dump at DEBUG: four blanks per level, then in_text in the
    // application's encoding with every "%" written as "<percent>" (the line is the log's format).
    void LogTreeLine(korva_uint32 in_level, const Support::korva_wstring& in_text, const char* in_className);

    void FormatLogLine(Support::LogLevel in_level, const char* in_namespace, const char* in_className,
                       const char* in_functionName, const char* in_format, std::string& io_line) override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
