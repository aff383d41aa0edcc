#include "sqlengine/AETree/AETreeLog.h"

#include "SQLEngine/AETree/AENode.h"
#include "SQLEngine/AETree/AETreeWalker.h"
#include "sqlengine/AETree/AETreeLogVisitor.h"

namespace Korva
{
namespace SQLEngine
{
AETreeLog::AETreeLog(const Support::korva_wstring& in_fileName) : SETreeLog(in_fileName) {}

AETreeLog::~AETreeLog() {}

void AETreeLog::DumpToLog(AENode* in_root)
{
    AETreeLogVisitor visitor(this);
    AETreeWalker walker(in_root);
    while (walker.HasMore())
    {
        visitor.SetCurLevel(walker.GetNextLevel());
        walker.GetNext()->AcceptVisitor(visitor);
    }
}

} // namespace SQLEngine
} // namespace Korva
