// The conditional value expressions: searched and simple CASE, and COALESCE and NULLIF, which
// are rewritten into a searched CASE. The CASE nodes decide the result type themselves.
#ifndef KORVA_SQLENGINE_AECASEEXPRBUILDER_H
#define KORVA_SQLENGINE_AECASEEXPRBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"

#include "SQLEngine/AETree/Value/AEValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;

class AECaseExprBuilder : public AEBuilderBaseT<AEValueExpr, Support::SharedPtr<AEValueExpr>>
{
public:
    explicit AECaseExprBuilder(AEQueryScope* in_scope) : m_scope(in_scope) {}

    ~AECaseExprBuilder() override {}

    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

private:
    void BuildSearchedCase(PSNonTerminalParseNode* in_node);
    void BuildSimpleCase(PSNonTerminalParseNode* in_node);

    // CASE WHEN NOT (a1 IS NULL) THEN a1 ... WHEN NOT (an IS NULL) THEN an END.
    void BuildCoalesce(PSNonTerminalParseNode* in_node);

    // CASE WHEN a = b THEN NULL ELSE a END.
    void BuildNullIf(PSNonTerminalParseNode* in_node);

    // The ELSE value, or none for a null node; another shape raises "InvalidParseTree" with the
    // caller's line.
    Support::SharedPtr<AEValueExpr> BuildElse(PSParseNode* in_else, int in_line);

    AEQueryScope* m_scope;
};

} // namespace SQLEngine
} // namespace Korva

#endif
