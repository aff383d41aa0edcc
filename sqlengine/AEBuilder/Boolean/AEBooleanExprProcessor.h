// Walks a finished condition and composes each value operand against the query's aggregation (aggregates and
// grouping expressions become proxy columns), in place.
#ifndef KORVA_SQLENGINE_AEBOOLEANEXPRPROCESSOR_H
#define KORVA_SQLENGINE_AEBOOLEANEXPRPROCESSOR_H

#include "sqlengine/AEBuilder/Boolean/AEBooleanExprValueWalker.h"

namespace Korva
{
namespace SQLEngine
{
class AEBooleanExpr;

class AEBooleanExprProcessor : public AEBooleanExprValueWalker
{
public:
    explicit AEBooleanExprProcessor(AEQueryScope* in_scope) : AEBooleanExprValueWalker(in_scope) {}

    static void Process(AEBooleanExpr* in_condition, AEQueryScope* in_scope);

    using AEBooleanExprValueWalker::Process;

    // Any other node in a condition is a fault of the builder.
    void DefaultVisit(AENode* in_node) override;

protected:
    void ProcessValueList(AEValueList* in_list) override;
    Support::SharedPtr<AEValueExpr> ProcessValue(AEValueExpr* in_value) override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
