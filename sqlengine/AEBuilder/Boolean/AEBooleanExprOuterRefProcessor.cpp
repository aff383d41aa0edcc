/*
 * Each value operand reached by the shared walk goes to AEValueExprOuterRefProcessor together with
 * the scope given at the start. Lists are changed in place, while a single value comes back as a
 * pointer that the walker stores in the old operand's slot.
 */
#include "sqlengine/AEBuilder/Boolean/AEBooleanExprOuterRefProcessor.h"

#include "sqlengine/AEBuilder/Value/AEValueExprOuterRefProcessor.h"

#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"
#include "sqlengine/SESqlErrorException.h"

namespace Korva
{
namespace SQLEngine
{
void AEBooleanExprOuterRefProcessor::Process(AEBooleanExpr* in_condition, AEQueryScope* in_scope)
{
    AEBooleanExprOuterRefProcessor processor(in_scope);
    processor.Process(static_cast<AENode*>(in_condition));
}

void AEBooleanExprOuterRefProcessor::DefaultVisit(AENode* in_node)
{
    // A node kind without a visit of its own stops the statement here instead of being skipped.
    throw SESqlErrorException(SESqlError(SE_ERR_NON_GROUPING_COL_IN_SEL_LIST), {in_node->GetLogString()});
}

void AEBooleanExprOuterRefProcessor::ProcessValueList(AEValueList* in_list)
{
    AEValueExprOuterRefProcessor::Process(in_list, GetScope());
}

Support::SharedPtr<AEValueExpr> AEBooleanExprOuterRefProcessor::ProcessValue(AEValueExpr* in_value)
{
    return AEValueExprOuterRefProcessor::Process(in_value, GetScope());
}

} // namespace SQLEngine
} // namespace Korva
