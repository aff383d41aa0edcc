#include "sqlengine/DSIExtSimpleAggregationHandler.h"

#include "SQLEngine/AETree/Value/AELiteral.h"
#include "sqlengine/DSIExtColumnRef.h"

namespace Korva
{
namespace SQLEngine
{
bool DSIExtSimpleAggregationHandler::SetAggregateFn(SEAggrFunctionID in_functionID, AEValueExpr* in_operand,
                                                    bool in_isDistinct)
{
    if (AE_NT_LITERAL == in_operand->GetNodeType())
    {
        return SetAggregateFnOnLiteral(in_functionID, in_operand->GetAsLiteral(), in_isDistinct);
    }
    DSIExtColumnRef column;
    if (GetTableColRef(in_operand, column))
    {
        return SetAggregateFnOnColumn(in_functionID, column.m_column, in_isDistinct);
    }
    return false;
}

bool DSIExtSimpleAggregationHandler::SetGroupingExpr(AEValueExpr* in_expr)
{
    DSIExtColumnRef column;
    return GetTableColRef(in_expr, column) && SetGroupingColumn(column.m_column);
}

} // namespace SQLEngine
} // namespace Korva
