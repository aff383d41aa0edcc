// Turns one value-expression parse sub-tree into a typed value node: literals, parameters,
// arithmetic, signs and aggregates itself; column references, CASE forms, scalar-function calls
// and subqueries through the builders that own them.
#ifndef KORVA_SQLENGINE_AEVALUEEXPRBUILDER_H
#define KORVA_SQLENGINE_AEVALUEEXPRBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"

#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/Parser/PSLiteralType.h"
#include "SQLEngine/SEAggrFunctionID.h"

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;

class AEValueExprBuilder : public AEBuilderBaseT<AEValueExpr, Support::SharedPtr<AEValueExpr>>
{
public:
    explicit AEValueExprBuilder(AEQueryScope* in_scope) : m_scope(in_scope) {}

    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;
    void VisitFlagParseNode(PSFlagParseNode* in_node) override;
    void VisitIdentifierParseNode(PSIdentifierParseNode* in_node) override;
    void VisitParameterParseNode(PSParameterParseNode* in_node) override;
    void VisitLiteralParseNode(PSLiteralParseNode* in_node) override;
    void VisitIntervalLiteralParseNode(PSIntervalLiteralParseNode* in_node) override;

    void BuildLiteral(PSLiteralParseNode* in_node);
    void BuildIdentifier(PSIdentifierParseNode* in_node);

    // One parameter node per marker: a marker built a second time (an operand that a rewrite
    // uses twice) shares the node registered the first time.
    void BuildParameter(PSParameterParseNode* in_node);

    void BuildIntervalLiteral(PSIntervalLiteralParseNode* in_node);
    void BuildNull(PSParseNode* in_node);
    void BuildDefault(PSParseNode* in_node);
    void BuildDatetimeLiteral(PSNonTerminalParseNode* in_node, PSLiteralType in_literalType);
    void BuildUnaryPlusSign(PSNonTerminalParseNode* in_node);
    void BuildUnaryMinusSign(PSNonTerminalParseNode* in_node);
    void BuildBinaryArithmetic(PSNonTerminalParseNode* in_node);
    SESetQuantifier GetSetQuantifier(SEAggrFunctionID in_functionId, PSNonTerminalParseNode* in_node);
    void BuildAggrFunction(SEAggrFunctionID in_functionId, PSNonTerminalParseNode* in_node);

    // COALESCE, NULLIF, simple and searched CASE.
    void BuildCase(PSNonTerminalParseNode* in_node);

    // A scalar-function call, CONVERT and CAST included.
    void BuildScalarFn(PSNonTerminalParseNode* in_node);

    // A query used as a value: one column, built in a child scope.
    void BuildValueSubQuery(PSNonTerminalParseNode* in_node);

private:
    // The literal under a sign, typed as a signed value.
    Support::SharedPtr<AEValueExpr> BuildSignedOperand(PSParseNode* in_operand);

    AEQueryScope* m_scope;
};

} // namespace SQLEngine
} // namespace Korva

#endif
