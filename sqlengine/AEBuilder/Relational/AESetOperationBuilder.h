// Builds UNION, UNION ALL, EXCEPT and EXCEPT ALL of two query expressions, after checking that the
// two sides have as many columns and that each left column converts to its right partner. The
// right side always gets a query scope of its own.
#ifndef KORVA_SQLENGINE_AESETOPERATIONBUILDER_H
#define KORVA_SQLENGINE_AESETOPERATIONBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"

#include "SQLEngine/AETree/Relational/AERelationalExpr.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;

class AESetOperationBuilder : public AEBuilderBaseT<AERelationalExpr, Support::AutoPtr<AERelationalExpr>>
{
public:
    // With in_newScope the left operand's query specification gets a child scope of in_scope.
    AESetOperationBuilder(AEQueryScope* in_scope, bool in_newScope);

    ~AESetOperationBuilder() override;

    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

    // Whether either operand reads columns of an enclosing query.
    bool IsQueryCorrelated() const { return m_isCorrelated; }

    // The same width ("InvalidNumberColumnsSet") and convertible column types
    // ("IncompatibleSetColumnTypes"), both naming in_operation.
    static void CheckSemantics(AERelationalExpr* in_left, AERelationalExpr* in_right,
                               const Support::korva_wstring& in_operation);

private:
    AEQueryScope* m_scope;
    bool m_newScope;
    bool m_isCorrelated;
};

} // namespace SQLEngine
} // namespace Korva

#endif
