#include "SQLEngine/AETree/AETreeLogVisitor.h"

#include "SQLEngine/AETree/AENode.h"
#include "SQLEngine/AETree/AETreeLog.h"

#include <string>

namespace Korva
{
namespace SQLEngine
{
namespace
{
// The line is the log's format text, so no "%" of a node's text (a LIKE pattern) may stay in it.
void ReplacePercents(std::string& io_line)
{
    static const std::string PERCENT_TEXT = "<percent>";
    std::string::size_type position = io_line.find('%');
    while (std::string::npos != position)
    {
        io_line.replace(position, 1, PERCENT_TEXT);
        position = io_line.find('%', position + PERCENT_TEXT.size());
    }
}
} // namespace

void AETreeLogVisitor::DefaultVisit(AENode* in_node)
{
    std::string line(static_cast<std::size_t>(4) * m_curLevel, ' ');
    line += in_node->GetLogString().GetAsPlatformString();
    ReplacePercents(line);
    m_log->LogDebug("Korva::SQLEngine", "AETreeLogVisitor", "DefaultVisit", line.c_str());
}

} // namespace SQLEngine
} // namespace Korva
