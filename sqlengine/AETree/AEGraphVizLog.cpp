/*
 * Writes a tree as one GraphViz digraph: DumpToLog puts the opening and closing lines around a
 * walk in which a visitor takes each node and sends its lines back through LogLine.
 */
#include "sqlengine/AETree/AEGraphVizLog.h"

#include "SQLEngine/AETree/AENode.h"
#include "SQLEngine/AETree/AETreeWalker.h"
#include "sqlengine/AETree/AEGraphVizLogVisitor.h"
#include "support/KorvaSettingReader.h"

namespace Korva
{
namespace SQLEngine
{
AEGraphVizLog::AEGraphVizLog(const Support::korva_wstring& in_fileName)
    : m_file(new Support::TextFile(Support::korva_wstring(Support::KorvaSettingReader::GetLogPath()) +
                                       in_fileName,
                                   Support::OPENMODE_WRITEONLY))
{
}

AEGraphVizLog::~AEGraphVizLog() {}

void AEGraphVizLog::DumpToLog(AENode* in_root)
{
    LogLine("digraph query {");
    AEGraphVizLogVisitor visitor(this);
    AETreeWalker walker(in_root);
    while (walker.HasMore())
    {
        // Labels are written while the parent is visited, so the root gets no label line.
        walker.GetNext()->AcceptVisitor(visitor);
    }
    LogLine("}");
}

void AEGraphVizLog::LogLine(const std::string& in_line)
{
    m_file->WriteLine(in_line);
}

} // namespace SQLEngine
} // namespace Korva
