/*
 * Turns each visited node into one log line, made of the current level and the node's log string.
 */
#include "sqlengine/ETree/ETTreeLogVisitor.h"

#include "sqlengine/ETree/ETNode.h"
#include "sqlengine/ETree/ETTreeLog.h"

namespace Korva
{
namespace SQLEngine
{
void ETTreeLogVisitor::DefaultVisit(ETNode* in_node)
{
    m_log.LogTreeLine(m_curLevel, in_node->GetLogString(), "ETTreeLogVisitor");
}

} // namespace SQLEngine
} // namespace Korva
