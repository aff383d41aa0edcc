// Writes one node's line of the algebraic-tree text log: four blanks per level, then the node's
// text. Every node class goes through DefaultVisit.
#ifndef KORVA_SQLENGINE_AETREELOGVISITOR_H
#define KORVA_SQLENGINE_AETREELOGVISITOR_H

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
class AETreeLog;

class AETreeLogVisitor : public AENodeVisitor
{
public:
    // Writes to in_log, which it does not own; the level starts at 0.
    explicit AETreeLogVisitor(AETreeLog* in_log) : m_log(in_log), m_curLevel(0) {}

    // The depth of the node visited next.
    void SetCurLevel(korva_uint32 in_level) { m_curLevel = in_level; }

    void DefaultVisit(AENode* in_node) override;

private:
    AETreeLog* m_log;
    korva_uint32 m_curLevel;
};

} // namespace SQLEngine
} // namespace Korva

#endif
