// Writes one node's line of the execution-tree log; every node class goes through DefaultVisit.
#ifndef KORVA_SQLENGINE_ETTREELOGVISITOR_H
#define KORVA_SQLENGINE_ETTREELOGVISITOR_H

#include "sqlengine/ETree/ETNodeVisitor.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
class ETTreeLog;

class ETTreeLogVisitor : public ETNodeVisitor
{
public:
    // Writes to in_log, which it does not own; the level starts at 0.
    explicit ETTreeLogVisitor(ETTreeLog& in_log) : m_curLevel(0), m_log(in_log) {}

    // The depth of the node visited next.
    void SetCurLevel(korva_uint32 in_level) { m_curLevel = in_level; }

    void DefaultVisit(ETNode* in_node) override;

private:
    korva_uint32 m_curLevel;
    ETTreeLog& m_log;
};

} // namespace SQLEngine
} // namespace Korva

#endif
