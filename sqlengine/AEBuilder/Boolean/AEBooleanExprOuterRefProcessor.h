// Walks a finished condition and binds each value operand's references to enclosing queries, in place.
#ifndef KORVA_SQLENGINE_AEBOOLEANEXPROUTERREFPROCESSOR_H
#define KORVA_SQLENGINE_AEBOOLEANEXPROUTERREFPROCESSOR_H

#include "sqlengine/AEBuilder/Boolean/AEBooleanExprValueWalker.h"

namespace Korva
{
namespace SQLEngine
{
class AEBooleanExpr;

class AEBooleanExprOuterRefProcessor : public AEBooleanExprValueWalker
{
public:
    explicit AEBooleanExprOuterRefProcessor(AEQueryScope* in_scope) : AEBooleanExprValueWalker(in_scope) {}

    static void Process(AEBooleanExpr* in_condition, AEQueryScope* in_scope);

    using AEBooleanExprValueWalker::Process;

    // Any other node: "NonGroupingColInSelList" with the node's log text.
    void DefaultVisit(AENode* in_node) override;

protected:
    void ProcessValueList(AEValueList* in_list) override;
    Support::SharedPtr<AEValueExpr> ProcessValue(AEValueExpr* in_value) override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
