#include "SQLEngine/Parser/PSParseTreeLog.h"

#include "SQLEngine/Parser/PSParseNode.h"
#include "SQLEngine/Parser/PSParseTreeLogVisitor.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
using Support::LogLevel;

PSParseTreeLog::PSParseTreeLog(const Support::korva_wstring& in_fileName) : DSILog(in_fileName)
{
    // The tree log is written whenever it is asked for, even with the driver's log switched off.
    SetLogLevel(Support::LOG_TRACE);
    SetLogNamespace("Korva::SQLEngine");
}

PSParseTreeLog::~PSParseTreeLog() {}

void PSParseTreeLog::FormatLogLine(LogLevel in_level, const char* in_namespace, const char* in_className,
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

void PSParseTreeLog::DumpParseTreeToLog(PSParseNode* in_node)
{
    PSParseTreeLogVisitor visitor(this);
    std::vector<PSParseNode*> pending(1, in_node);
    while (!pending.empty())
    {
        PSParseNode* node = pending.back();
        pending.pop_back();
        node->AcceptVisitor(visitor);
        if (PS_DT_NON_TERMINAL != node->GetDataType())
        {
            continue;
        }
        // Last child first, so that the first child comes off next.
        for (korva_uint32 i = node->GetChildCount(); i > 0; --i)
        {
            pending.push_back(node->GetChild(i - 1));
        }
    }
}

} // namespace SQLEngine
} // namespace Korva
