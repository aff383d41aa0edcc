// The parse-tree visitor every builder derives from: each visit of a node class the builder was
// not taught to handle ends in DefaultVisit, which refuses the node.
#ifndef KORVA_SQLENGINE_AEPARSETREEVISITOR_H
#define KORVA_SQLENGINE_AEPARSETREEVISITOR_H

#include "sqlengine/Parser/IParseTreeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
class PSParseNode;

class AEParseTreeVisitor : public IParseTreeVisitor
{
public:
    ~AEParseTreeVisitor() override {}

    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;
    void VisitNullParseNode(PSNullParseNode* in_node) override;
    void VisitFlagParseNode(PSFlagParseNode* in_node) override;
    void VisitIdentifierParseNode(PSIdentifierParseNode* in_node) override;
    void VisitParameterParseNode(PSParameterParseNode* in_node) override;
    void VisitLiteralParseNode(PSLiteralParseNode* in_node) override;
    void VisitIntervalLiteralParseNode(PSIntervalLiteralParseNode* in_node) override;
    void VisitIntervalDataTypeParseNode(PSIntervalDataTypeParseNode* in_node) override;
    void VisitScalarFnParseNode(PSScalarFnParseNode* in_node) override;

    // Raises "InvalidParseTree": the builder has no rule for this node.
    [[noreturn]] virtual void DefaultVisit(PSParseNode* in_node);
};

} // namespace SQLEngine
} // namespace Korva

#endif
