/*
 * Passes the value operands found by the shared walk to AEValueExprComposer, with the query scope
 * that the static entry point stored in a temporary processor. Lists are composed in place; a
 * single value is returned for the walker to put back.
 */
#include "sqlengine/AEBuilder/Boolean/AEBooleanExprProcessor.h"

#include "sqlengine/AEBuilder/Value/AEValueExprComposer.h"

#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"
#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
void AEBooleanExprProcessor::Process(AEBooleanExpr* in_condition, AEQueryScope* in_scope)
{
    AEBooleanExprProcessor processor(in_scope);
    processor.Process(static_cast<AENode*>(in_condition));
}

void AEBooleanExprProcessor::DefaultVisit(AENode*)
{
    // Reported as an internal error, not as an SQL error like the outer-reference processor's.
    PSThrow::InvalidOperation("DefaultVisit", "AEBuilder/Boolean/AEBooleanExprProcessor", __LINE__);
}

void AEBooleanExprProcessor::ProcessValueList(AEValueList* in_list)
{
    AEValueExprComposer::Compose(in_list, GetScope());
}

Support::SharedPtr<AEValueExpr> AEBooleanExprProcessor::ProcessValue(AEValueExpr* in_value)
{
    return AEValueExprComposer::Compose(in_value, GetScope());
}

} // namespace SQLEngine
} // namespace Korva
