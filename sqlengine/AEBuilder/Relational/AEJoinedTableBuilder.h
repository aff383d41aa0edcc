// CROSS, INNER, LEFT, RIGHT and FULL joins with their ON condition, and the ODBC outer-join
// escape around one of them.
#ifndef KORVA_SQLENGINE_AEJOINEDTABLEBUILDER_H
#define KORVA_SQLENGINE_AEJOINEDTABLEBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"

#include "SQLEngine/AETree/Relational/AERelationalExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;

class AEJoinedTableBuilder : public AEBuilderBaseT<AERelationalExpr, Support::AutoPtr<AERelationalExpr>>
{
public:
    explicit AEJoinedTableBuilder(AEQueryScope* in_scope) : m_scope(in_scope) {}

    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

    void BuildJoin(PSNonTerminalType in_type, PSNonTerminalParseNode* in_node);
    void BuildCrossJoin(PSNonTerminalParseNode* in_node);
    void BuildVSOuterJoin(PSNonTerminalParseNode* in_node);

private:
    AEQueryScope* m_scope;
};

} // namespace SQLEngine
} // namespace Korva

#endif
