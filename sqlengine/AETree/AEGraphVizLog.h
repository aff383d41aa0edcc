// An algebraic tree as a GraphViz directed graph: a ".dot" file in the log folder, written anew
// for every dump, with one edge and one label line per child.
#ifndef KORVA_SQLENGINE_AEGRAPHVIZLOG_H
#define KORVA_SQLENGINE_AEGRAPHVIZLOG_H

#include "support/AutoPtr.h"
#include "support/TextFile.h"

#include <string>

namespace Korva
{
namespace SQLEngine
{
class AENode;

class AEGraphVizLog
{
public:
    // Creates or empties in_fileName in the log folder; a file that cannot be opened raises
    // "CannotOpenFile".
    explicit AEGraphVizLog(const Support::korva_wstring& in_fileName);

    // Closes the file.
    ~AEGraphVizLog();

    AEGraphVizLog(const AEGraphVizLog&) = delete;
    AEGraphVizLog& operator=(const AEGraphVizLog&) = delete;

    // Writes the graph of the tree below in_root; a null root raises "InvalidArgument".
    void DumpToLog(AENode* in_root);

    // Writes one line of the graph.
    void LogLine(const std::string& in_line);

private:
    Support::AutoPtr<Support::TextFile> m_file;
};

} // namespace SQLEngine
} // namespace Korva

#endif
