#include "SQLEngine/ETree/ETTreeLog.h"

#include "SQLEngine/ETree/ETNode.h"
#include "SQLEngine/ETree/ETTreeLogVisitor.h"
#include "SQLEngine/ETree/ETTreeWalker.h"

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
        visitor.SetCurLevel(walker.GetNextLevel());
        walker.GetNext()->AcceptVisitor(&visitor);
    }
}

} // namespace SQLEngine
} // namespace Korva
