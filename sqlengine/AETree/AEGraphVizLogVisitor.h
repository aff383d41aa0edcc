// Writes the graph lines of one node of an algebraic tree: an edge to each child and the child's
// label. Every node class goes through DefaultVisit.
#ifndef KORVA_SQLENGINE_AEGRAPHVIZLOGVISITOR_H
#define KORVA_SQLENGINE_AEGRAPHVIZLOGVISITOR_H

#include "SQLEngine/AETree/AENodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
class AEGraphVizLog;

class AEGraphVizLogVisitor : public AENodeVisitor
{
public:
    // Writes to in_log, which it does not own.
    explicit AEGraphVizLogVisitor(AEGraphVizLog* in_log) : m_log(in_log) {}

    void DefaultVisit(AENode* in_node) override;

private:
    AEGraphVizLog* m_log;
};

} // namespace SQLEngine
} // namespace Korva

#endif
