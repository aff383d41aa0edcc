// A base for a data store's aggregation handler: Passdown hands each entry of the aggregation
// list to the operation of its kind and asks for the result once all were accepted.
#ifndef KORVA_SQLENGINE_DSIEXTABSTRACTAGGREGATIONHANDLER_H
#define KORVA_SQLENGINE_DSIEXTABSTRACTAGGREGATIONHANDLER_H

#include "SQLEngine/SEAggrFunctionID.h"
#include "sqlengine/IAggregationHandler.h"

namespace Korva
{
namespace SQLEngine
{
class AEValueExpr;

class DSIExtAbstractAggregationHandler : public IAggregationHandler
{
public:
    // Null as soon as one entry is refused; a COUNT(*) over an operand that is not a table, or a
    // grouping entry without grouping list, is a logic error.
    Support::SharedPtr<DSIExtResultSet> Passdown(AEAggregate* in_aggregate) override;

    // The aggregated rows once every entry was accepted.
    virtual Support::SharedPtr<DSIExtResultSet> CreateResult() = 0;

    virtual bool SetAggregateFn(SEAggrFunctionID in_functionID, AEValueExpr* in_operand,
                                bool in_isDistinct) = 0;

    // Always COUNT(*).
    virtual bool SetCountStarFn(SEAggrFunctionID in_functionID) = 0;

    virtual bool SetGroupingExpr(AEValueExpr* in_expr) = 0;
};

} // namespace SQLEngine
} // namespace Korva

#endif
