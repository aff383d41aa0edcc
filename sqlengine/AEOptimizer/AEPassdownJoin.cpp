/*
 * Replaces a join of two tables by one table once the join handler delivers a result set. The
 * condition is offered first, then column references move from both old tables to the new one, and
 * only then is a remaining condition offered to the filter handler. The old tables must stay alive
 * until the references have moved, because their result sets are needed to find the new column
 * positions.
 */
#include "sqlengine/AEOptimizer/AEPassdownJoin.h"

#include "SQLEngine/AETree/AETreeWalker.h"
#include "SQLEngine/AETree/Relational/AEJoin.h"
#include "SQLEngine/AETree/Relational/AESelect.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/DSIExtOperationHandlerFactory.h"
#include "SQLEngine/DSIExtResultSet.h"
#include "sqlengine/AEOptimizer/AEOptimizerThrow.h"
#include "sqlengine/AEOptimizer/AEOptimizerUtils.h"
#include "sqlengine/AEOptimizer/AEPassdownFilter.h"
#include "sqlengine/IBooleanExprHandler.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::SharedPtr;

namespace
{
const char* const PASSDOWN_JOIN_PATH = "AEOptimizer/AEPassdownJoin";

SharedPtr<DSIExtResultSet> PassdownInnerJoin(AEJoin* in_join, IBooleanExprHandler* in_handler)
{
    // The filter code needs an owning pointer, so the condition leaves the join for the offer.
    // What remains goes back at once: a refused join is whole again, and the later column walk can
    // reach the remainder through the tree.
    AutoPtr<AEBooleanExpr> condition = in_join->TakeJoinCond();
    SharedPtr<DSIExtResultSet> result = AEPassdownFilter(in_handler).Passdown(condition);
    if (!condition.IsNull())
    {
        in_join->SetJoinCond(condition);
    }
    return result;
}

// An outer join's condition is offered whole, never split.
SharedPtr<DSIExtResultSet> PassdownOuterJoin(AEJoin* in_join, IBooleanExprHandler* in_handler)
{
    if (!in_handler->Passdown(in_join->GetJoinCond()))
    {
        return SharedPtr<DSIExtResultSet>();
    }
    SharedPtr<DSIExtResultSet> result = in_handler->TakeResult();
    if (!result.IsNull())
    {
        // The local owner destroys the condition at the end of this block, so the join has none
        // left and the caller returns the bare table.
        AutoPtr<AEBooleanExpr> taken = in_join->TakeJoinCond();
    }
    return result;
}

// Re-points one column reference of the old table to its place in the joined table.
void ResolvePassdownColumn(AEColumn* in_column, AETable* in_oldTable, AETable* in_newTable)
{
    korva_int16 position =
        in_newTable->GetTable()->ResolveColumn(in_oldTable->GetTable(), in_column->GetColumnNum());
    // A negative position means the joined result set has no place for a column the statement
    // still reads, so the rewrite cannot go on.
    if (0 > position)
    {
        AEOptimizerThrow::LogicError(PASSDOWN_JOIN_PATH, __LINE__);
    }
    // Table and number change together, as the old number means nothing in the joined table: if
    // the lookup answers 4 for column 1, the reference becomes column 4 of the new table.
    in_column->SetNamedRelationalExpr(in_newTable);
    in_column->SetColumnNum(static_cast<korva_uint16>(position));
}

void ResolveColumns(AETable* in_oldTable, AETable* in_newTable)
{
    AETreeWalker walker(AEFindQueryRoot(in_oldTable));
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        if (AE_NT_COLUMN == node->GetNodeType())
        {
            AEColumn* column = node->GetAsValueExpr()->GetAsColumn();
            if (column->GetNamedRelationalExpr() == in_oldTable)
            {
                ResolvePassdownColumn(column, in_oldTable, in_newTable);
            }
        }
    }
    // References outside the walked query (outer references from deeper queries) follow too.
    while (!in_oldTable->GetReferencedColumns().empty())
    {
        // The front is fetched anew each time, because the loop relies on re-pointing to take the
        // column out of the old table's list; otherwise it would not end.
        ResolvePassdownColumn(in_oldTable->GetReferencedColumns().front().Get(), in_oldTable, in_newTable);
    }
}

AutoPtr<AERelationalExpr> PassdownJoinCond(AEJoin* in_join, AutoPtr<AETable> in_newTable,
                                           DSIExtOperationHandlerFactory* in_factory)
{
    AutoPtr<IBooleanExprHandler> handler = in_factory->CreateFilterHandler(in_newTable->GetTable());
    AutoPtr<AEBooleanExpr> condition = in_join->TakeJoinCond();
    if (!handler.IsNull())
    {
        SharedPtr<DSIExtResultSet> result = AEPassdownFilter(handler.Get()).Passdown(condition);
        if (!result.IsNull())
        {
            // The filtered result set goes into the same table object, so the references just
            // moved to it stay valid. Their column numbers are not resolved again, so the filtered
            // set has to keep the column positions.
            in_newTable->SetTable(result);
        }
    }
    if (condition.IsNull())
    {
        return AutoPtr<AERelationalExpr>(in_newTable.Detach());
    }
    // Only an inner join gets here with a condition left over, as an outer join's is taken whole
    // or not at all. For an inner join, filtering above the joined rows gives the same result as
    // filtering in the join.
    return AutoPtr<AERelationalExpr>(
        new AESelect(AutoPtr<AERelationalExpr>(in_newTable.Detach()), condition));
}
} // namespace

AutoPtr<AERelationalExpr> AEPassdownJoin::Passdown(AEJoin* in_join)
{
    AETable* left = AEGetLeftOperandAsTable(in_join);
    AETable* right = AEGetRightOperandAsTable(in_join);
    AutoPtr<IBooleanExprHandler> handler =
        m_factory->CreateJoinHandler(left->GetTable(), right->GetTable(), in_join->GetJoinType());
    if (handler.IsNull())
    {
        return AutoPtr<AERelationalExpr>();
    }
    SharedPtr<DSIExtResultSet> result = (AE_INNER_JOIN == in_join->GetJoinType())
                                            ? PassdownInnerJoin(in_join, handler.Get())
                                            : PassdownOuterJoin(in_join, handler.Get());
    // Without a result set the join still has its condition and its operands, and the null return
    // tells the caller to keep it.
    if (result.IsNull())
    {
        return AutoPtr<AERelationalExpr>();
    }
    AutoPtr<AETable> table(new AETable(result));
    // Both tables are resolved before the remaining condition is offered, so the filter handler
    // sees columns of the new table and not of the old ones.
    ResolveColumns(left, table.Get());
    ResolveColumns(right, table.Get());
    if (nullptr != in_join->GetJoinCond())
    {
        return PassdownJoinCond(in_join, table, m_factory);
    }
    return AutoPtr<AERelationalExpr>(table.Detach());
}

} // namespace SQLEngine
} // namespace Korva
