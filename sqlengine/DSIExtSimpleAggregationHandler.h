// An aggregation handler base for data stores that aggregate table columns and literals only:
// functions and grouping expressions over anything else are refused.
#ifndef KORVA_SQLENGINE_DSIEXTSIMPLEAGGREGATIONHANDLER_H
#define KORVA_SQLENGINE_DSIEXTSIMPLEAGGREGATIONHANDLER_H

#include "sqlengine/DSIExtAbstractAggregationHandler.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
class AELiteral;

class DSIExtSimpleAggregationHandler : public DSIExtAbstractAggregationHandler
{
public:
    bool SetAggregateFn(SEAggrFunctionID in_functionID, AEValueExpr* in_operand, bool in_isDistinct) override;
    bool SetGroupingExpr(AEValueExpr* in_expr) override;

    virtual bool SetAggregateFnOnColumn(SEAggrFunctionID in_functionID, korva_uint16 in_column,
                                        bool in_isDistinct) = 0;
    virtual bool SetAggregateFnOnLiteral(SEAggrFunctionID in_functionID, AELiteral* in_literal,
                                         bool in_isDistinct) = 0;
    virtual bool SetGroupingColumn(korva_uint16 in_column) = 0;
};

} // namespace SQLEngine
} // namespace Korva

#endif
