#include "sqlengine/AETree/AEGraphVizLogVisitor.h"

#include "SQLEngine/AETree/AENode.h"
#include "sqlengine/AETree/AEGraphVizLog.h"
#include "support/NumberConverter.h"

#include <cstdint>

namespace Korva
{
namespace SQLEngine
{
namespace
{
// The node's text and its address in decimal, in double quotes: unique while the tree lives.
Support::korva_wstring Identifier(const AENode* in_node)
{
    return Support::korva_wstring("\"") + in_node->GetLogString() +
           Support::NumberConverter::ConvertUInt64ToWString(reinterpret_cast<std::uintptr_t>(in_node)) +
           Support::korva_wstring("\"");
}
} // namespace

void AEGraphVizLogVisitor::DefaultVisit(AENode* in_node)
{
    const Support::korva_wstring edgeStart = Identifier(in_node) + Support::korva_wstring(" -> ");
    AENodeIterator children = in_node->GetChildren();
    while (children.HasMore())
    {
        // An empty child place has no node to draw.
        AENode* child = children.GetNext();
        if (nullptr == child)
        {
            continue;
        }
        const Support::korva_wstring childId = Identifier(child);
        m_log->LogLine((edgeStart + childId).GetAsUTF8());
        m_log->LogLine((childId + Support::korva_wstring("[label = \"") + child->GetLogString() +
                        Support::korva_wstring("\"]"))
                           .GetAsUTF8());
    }
}

} // namespace SQLEngine
} // namespace Korva
