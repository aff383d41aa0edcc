#include "sqlengine/AETree/AETreeLogVisitor.h"

#include "SQLEngine/AETree/AENode.h"
#include "sqlengine/AETree/AETreeLog.h"

namespace Korva
{
namespace SQLEngine
{
void AETreeLogVisitor::DefaultVisit(AENode* in_node)
{
    m_log->LogTreeLine(m_curLevel, in_node->GetLogString(), "AETreeLogVisitor");
}

} // namespace SQLEngine
} // namespace Korva
