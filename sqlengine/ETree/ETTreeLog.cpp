/*
 * Dumps a tree by pairing a walker, which decides order and depth, with a visitor that writes each
 * line.
 */
#include "sqlengine/ETree/ETTreeLog.h"

#include "sqlengine/ETree/ETNode.h"
#include "sqlengine/ETree/ETTreeLogVisitor.h"
#include "sqlengine/ETree/ETTreeWalker.h"

namespace Korva
{
namespace SQLEngine
{
ETTreeLog::ETTreeLog(const Support::korva_wstring& in_fileName) : SETreeLog(in_fileName) {}

ETTreeLog::~ETTreeLog() {}

void ETTreeLog::DumpToLog(ETNode* in_root)
{
    ETTreeLogVisitor visitor(*this);
    ETTreeWalker walker(in_root);
    while (walker.HasMore())
    {
        // The level must be read before GetNext, which already moves the walker on to the
        // following node.
        visitor.SetCurLevel(walker.GetNextLevel());
        walker.GetNext()->AcceptVisitor(&visitor);
    }
}

} // namespace SQLEngine
} // namespace Korva
