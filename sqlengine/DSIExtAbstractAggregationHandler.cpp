/*
 * Offers an aggregation to a data store piece by piece. Passdown walks the aggregation list in
 * order and sends each entry to the aggregate, COUNT(*) or grouping operation, and CreateResult
 * runs only after the last was accepted. For a list of C1 and SUM(C2), it calls SetGroupingExpr
 * with C1, SetAggregateFn with C2, then CreateResult.
 */
#include "sqlengine/DSIExtAbstractAggregationHandler.h"

#include "SQLEngine/AETree/Relational/AEAggregate.h"
#include "SQLEngine/AETree/Value/AEAggrFunction.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/DSIExtResultSet.h"
#include "sqlengine/AEOptimizer/AEOptimizerThrow.h"

namespace Korva
{
namespace SQLEngine
{
using Support::SharedPtr;

namespace
{
const char* const AGGREGATION_HANDLER_PATH = "DSIExtAbstractAggregationHandler";
}

SharedPtr<DSIExtResultSet> DSIExtAbstractAggregationHandler::Passdown(AEAggregate* in_aggregate)
{
    AEValueList* entries = in_aggregate->GetAggregationList();
    // A missing list counts as empty, so the loop is skipped and CreateResult is called directly.
    korva_uint32 count = (nullptr == entries) ? 0 : entries->GetChildCount();
    for (korva_uint32 i = 0; i < count; ++i)
    {
        AEValueExpr* entry = entries->GetChild(i)->GetAsValueExpr();
        bool isAccepted = false;
        switch (entry->GetNodeType())
        {
        case AE_NT_AGGR_FUNCTION:
        {
            AEAggrFunction* function = entry->GetAsAggrFunction();
            // Only an explicit DISTINCT quantifier sets the last argument; anything else is passed
            // as not distinct.
            isAccepted = SetAggregateFn(function->GetFunctionID(), function->GetOperand(),
                                        SE_SET_QUANTIFIER_DISTINCT == function->GetSetQuantifier());
            break;
        }
        case AE_NT_COUNT_STAR_AGGR_FUNCTION:
            if (AE_NT_TABLE != in_aggregate->GetOperand()->GetNodeType())
            {
                AEOptimizerThrow::LogicError(AGGREGATION_HANDLER_PATH, __LINE__);
            }
            isAccepted = SetCountStarFn(SE_FUNCT_COUNT_STAR);
            break;
        default:
            // Entries of any other kind are taken as grouping expressions. Only the presence of a
            // grouping list is checked, not whether it contains this entry.
            if (nullptr == in_aggregate->GetGroupingList())
            {
                AEOptimizerThrow::LogicError(AGGREGATION_HANDLER_PATH, __LINE__);
            }
            isAccepted = SetGroupingExpr(entry);
            break;
        }
        if (!isAccepted)
        {
            // Entries accepted earlier stay set in the handler, as nothing here takes them back.
            return SharedPtr<DSIExtResultSet>();
        }
    }
    return CreateResult();
}

} // namespace SQLEngine
} // namespace Korva
