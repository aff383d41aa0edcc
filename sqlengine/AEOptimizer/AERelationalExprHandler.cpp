/*
 * Walks a relational tree from the top and rewrites it from the bottom. Passdown sends a node to
 * its visit method, which runs new handlers over the operands and swaps in their replacements
 * before it decides about the node itself. Selections, aggregations and joins are offered through
 * the factory, a derived table can give way to its operand, and the other visits at most change
 * what lies below. A null m_result means the node stays; otherwise the caller puts the replacement
 * in and drops the old node.
 */
#include "sqlengine/AEOptimizer/AERelationalExprHandler.h"

#include "SQLEngine/AETree/AESort.h"
#include "SQLEngine/AETree/AETopNSort.h"
#include "SQLEngine/AETree/Relational/AEAggregate.h"
#include "SQLEngine/AETree/Relational/AECrossJoin.h"
#include "SQLEngine/AETree/Relational/AEDistinct.h"
#include "SQLEngine/AETree/Relational/AEJoin.h"
#include "SQLEngine/AETree/Relational/AEProject.h"
#include "SQLEngine/AETree/Relational/AESelect.h"
#include "SQLEngine/AETree/Relational/AESubQuery.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Relational/AETop.h"
#include "SQLEngine/DSIExtOperationHandlerFactory.h"
#include "SQLEngine/DSIExtResultSet.h"
#include "sqlengine/AEOptimizer/AEOptimizerUtils.h"
#include "sqlengine/AEOptimizer/AEPassdownFilter.h"
#include "sqlengine/AEOptimizer/AEPassdownJoin.h"
#include "sqlengine/IAggregationHandler.h"
#include "sqlengine/IBooleanExprHandler.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::SharedPtr;

namespace
{
bool IsFinalOperand(const AERelationalExpr* in_operand)
{
    return (AE_NT_TABLE == in_operand->GetNodeType()) || (AE_NT_DUMMY_TABLE == in_operand->GetNodeType());
}

// Offers the operand of a one-operand node; whether it is now a table.
template <typename NodeT> bool AEPassdownOperand(NodeT* in_node, DSIExtOperationHandlerFactory* in_factory)
{
    if (IsFinalOperand(in_node->GetOperand()))
    {
        return true;
    }
    // The operand gets a handler of its own, so its m_result starts empty and cannot mix with the
    // result of the node above.
    AutoPtr<AERelationalExpr> replacement =
        AERelationalExprHandler(in_factory).Passdown(in_node->GetOperand());
    if (replacement.IsNull())
    {
        return false;
    }
    // A replacement may have been taken out of the old operand, as VisitSelect and VisitSubQuery
    // do, so destroying the old node when the function ends does not take the replacement with it.
    AutoPtr<AERelationalExpr> old = in_node->TakeOperand();
    in_node->SetOperand(replacement);
    return AE_NT_TABLE == in_node->GetOperand()->GetNodeType();
}
} // namespace

AutoPtr<AERelationalExpr> AERelationalExprHandler::Passdown(AERelationalExpr* in_relation)
{
    in_relation->AcceptVisitor(*this);
    return m_result;
}

bool AERelationalExprHandler::PassdownOperands(AEBinaryRelationalExpr* in_node,
                                               DSIExtOperationHandlerFactory* in_factory)
{
    if (AE_NT_TABLE != in_node->GetLeftOperand()->GetNodeType())
    {
        AutoPtr<AERelationalExpr> replacement =
            AERelationalExprHandler(in_factory).Passdown(in_node->GetLeftOperand());
        if (!replacement.IsNull())
        {
            AutoPtr<AERelationalExpr> old = in_node->TakeLeftOperand();
            in_node->SetLeftOperand(replacement);
        }
    }
    // The right side is offered even when the left did not become a table. In a join of a UNION
    // with a filtered table, the filter can still be passed down although the method returns false
    // and the join stays.
    if (AE_NT_TABLE != in_node->GetRightOperand()->GetNodeType())
    {
        AutoPtr<AERelationalExpr> replacement =
            AERelationalExprHandler(in_factory).Passdown(in_node->GetRightOperand());
        if (!replacement.IsNull())
        {
            AutoPtr<AERelationalExpr> old = in_node->TakeRightOperand();
            in_node->SetRightOperand(replacement);
        }
    }
    return (AE_NT_TABLE == in_node->GetLeftOperand()->GetNodeType()) &&
           (AE_NT_TABLE == in_node->GetRightOperand()->GetNodeType());
}

void AERelationalExprHandler::VisitSelect(AESelect* in_node)
{
    if (!AEPassdownOperand(in_node, m_factory))
    {
        return;
    }
    AETable* table = AEGetAsTable(in_node->GetOperand());
    AutoPtr<IBooleanExprHandler> handler = m_factory->CreateFilterHandler(table->GetTable());
    if (handler.IsNull())
    {
        return;
    }
    // The condition leaves the node here, and Passdown reduces this local to what is still to be
    // evaluated. Any remainder has to be put back below, or the selection would lose it.
    AutoPtr<AEBooleanExpr> condition = in_node->TakeSelectCond();
    SharedPtr<DSIExtResultSet> result = AEPassdownFilter(handler.Get()).Passdown(condition);
    if (!result.IsNull())
    {
        table->SetTable(result);
    }
    if (!condition.IsNull())
    {
        in_node->SetSelectCond(condition);
    }
    else
    {
        m_result = in_node->TakeOperand();
    }
}

void AERelationalExprHandler::VisitAggregate(AEAggregate* in_node)
{
    if (!AEPassdownOperand(in_node, m_factory))
    {
        return;
    }
    AETable* table = AEGetAsTable(in_node->GetOperand());
    AutoPtr<IAggregationHandler> handler = m_factory->CreateAggregationHandler(table->GetTable());
    if (handler.IsNull())
    {
        return;
    }
    SharedPtr<DSIExtResultSet> result = handler->Passdown(in_node);
    // There is no partial result as in VisitSelect: a null result leaves the aggregation in place
    // over its table.
    if (!result.IsNull())
    {
        m_result = AutoPtr<AERelationalExpr>(new AETable(result));
        // This has to happen while the aggregation still exists, because the caller destroys it
        // once it has the replacement.
        AEUpdateProxyColumns(in_node, m_result.Get());
    }
}

void AERelationalExprHandler::VisitJoin(AEJoin* in_node)
{
    if (PassdownOperands(in_node, m_factory))
    {
        m_result = AEPassdownJoin(m_factory).Passdown(in_node);
    }
}

void AERelationalExprHandler::VisitCrossJoin(AECrossJoin* in_node)
{
    // The cross join itself is never offered, so the return value is not needed; the call is made
    // for the changes below.
    PassdownOperands(in_node, m_factory);
}

void AERelationalExprHandler::VisitSubQuery(AESubQuery* in_node)
{
    // The tests run in this order so that a subquery outside FROM, or a correlated one, is turned
    // down before anything below it is touched.
    if (!in_node->IsInFromClause() || in_node->IsCorrelated() || !AEPassdownOperand(in_node, m_factory))
    {
        return;
    }
    m_result = in_node->TakeOperand();
    AEUpdateColumns(in_node, m_result->GetAsNamedRelationalExpr());
}

void AERelationalExprHandler::VisitProject(AEProject* in_node)
{
    AEPassdownOperand(in_node, m_factory);
}

void AERelationalExprHandler::VisitDistinct(AEDistinct* in_node)
{
    AEPassdownOperand(in_node, m_factory);
}

void AERelationalExprHandler::VisitSort(AESort* in_node)
{
    AEPassdownOperand(in_node, m_factory);
}

void AERelationalExprHandler::VisitTopNSort(AETopNSort* in_node)
{
    AEPassdownOperand(in_node, m_factory);
}

void AERelationalExprHandler::VisitTop(AETop* in_node)
{
    AEPassdownOperand(in_node, m_factory);
}

// Tables are final; set operations and VALUES rows are not looked into.
void AERelationalExprHandler::VisitTable(AETable*) {}
void AERelationalExprHandler::VisitTableConstructor(AETableConstructor*) {}
void AERelationalExprHandler::VisitUnion(AEUnion*) {}
void AERelationalExprHandler::VisitIntersect(AEIntersect*) {}
void AERelationalExprHandler::VisitExcept(AEExcept*) {}

} // namespace SQLEngine
} // namespace Korva
