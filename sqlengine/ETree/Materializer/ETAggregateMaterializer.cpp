/*
 * Turns an algebraic aggregation into its execution operator. Without a grouping list the operand
 * and the aggregation list are materialized as they stand. With one, the algebraic tree is changed
 * in place, and the chain of projection, sort and duplicate remover is built from it bottom up.
 * The proxies in the aggregation list are pointed first at the algebraic projection and then at
 * the finished input, before the list itself is materialized. Ownership moves upward with each
 * operator, while plain pointers to the sort and the duplicate remover are kept to connect them to
 * the aggregation at the end.
 */
#include "sqlengine/ETree/Materializer/ETAggregateMaterializer.h"

#include "SQLEngine/AETree/Relational/AEAggregate.h"
#include "SQLEngine/AETree/Relational/AEProject.h"
#include "SQLEngine/AETree/Value/AEAggrFunction.h"
#include "SQLEngine/AETree/Value/AEProxyColumn.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "sqlengine/AETree/AESemantics.h"
#include "sqlengine/DSIExtExecutorContext.h"
#include "sqlengine/ETree/Materializer/ETMaterializer.h"
#include "sqlengine/ETree/Materializer/ETMaterializerUtils.h"
#include "sqlengine/ETree/Relational/ETAggregation.h"
#include "sqlengine/ETree/Relational/ETDistinctMove.h"
#include "sqlengine/ETree/Relational/ETSort.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_AGGREGATE_MATERIALIZER_SOURCE = "ETree/Materializer/ETAggregateMaterializer";

// Whether an earlier materialization has already put the grouping projection under the node: its
// first element, a grouping expression, is then a proxy of the projection's first column. The tree
// stays rewritten, so a statement executed again reuses the projection instead of stacking another.
bool IsETAggregateRewritten(AEAggregate* in_node)
{
    AERelationalExpr* operand = in_node->GetOperand();
    AEValueList* list = in_node->GetAggregationList();
    // Both conditions guard the reads below: child 0 exists only in a list that is not empty, and
    // a proxy says something about this rewrite only when a projection lies under the node.
    if ((AE_NT_PROJECT != operand->GetNodeType()) || (0 == list->GetChildCount()))
    {
        return false;
    }
    AEValueExpr* first = list->GetChild(0)->GetAsValueExpr();
    return (AE_NT_PROXY_COLUMN == first->GetNodeType()) && (0 == first->GetAsProxyColumn()->GetColumnNum());
}
} // namespace

ETAggregateMaterializer::ETAggregateMaterializer(ETMaterializer* in_materializer,
                                                 IPushDownContainer* in_container)
    : m_materializer(in_materializer), m_container(in_container)
{
    if (nullptr == m_materializer)
    {
        PSThrow::InvalidArgument(ET_AGGREGATE_MATERIALIZER_SOURCE, __LINE__);
    }
}

Support::AutoPtr<ETRelationalExpr> ETAggregateMaterializer::Materialize(AEAggregate* in_node)
{
    if (nullptr == in_node)
    {
        PSThrow::InvalidArgument(ET_AGGREGATE_MATERIALIZER_SOURCE, __LINE__);
    }
    DSIExtExecutorContext* context = m_materializer->GetExecutorContext();
    AEValueList* aggregationList = in_node->GetAggregationList();
    Support::AutoPtr<ETRelationalExpr> aggregation;
    if (!in_node->HasGroupingList())
    {
        Support::AutoPtr<ETRelationalExpr> input(
            m_materializer->MaterializeRelationalExpr(in_node->GetOperand(), nullptr));
        Support::AutoPtr<ETValueList> list(m_materializer->MaterializeValueList(aggregationList));
        aggregation.Attach(new ETAggregation(input, list, aggregationList, context->IsCanceled(), false));
    }
    else
    {
        // Filled in by MaterializeAggrInput. The input owns the sort, so this pointer is valid
        // only as long as the input lives.
        ETSort* sort = nullptr;
        Support::AutoPtr<ETRelationalExpr> input(MaterializeAggrInput(in_node, sort));
        // The cast relies on MaterializeAggrInput returning an ETDistinctMove as its top operator.
        // The pointer is taken now because the input is handed to the aggregation below.
        ETDistinctMove* groups = static_cast<ETDistinctMove*>(input.Get());
        // MaterializeAggrInput left the proxies naming the algebraic projection. They must name
        // the execution input before the list is materialized on the next line.
        ETMaterializerUtils::UpdateProxyColRefs(aggregationList, input.Get(), in_node->GetQueryScope());
        Support::AutoPtr<ETValueList> list(m_materializer->MaterializeValueList(aggregationList));
        ETAggregation* made = new ETAggregation(input, list, aggregationList, context->IsCanceled(), true);
        // The aggregation gets its owner before SetGroupInput is called, so it is released if that
        // call throws.
        aggregation.Attach(made);
        made->SetGroupInput(groups, sort);
    }
    // The node receives a plain pointer; the operator belongs to the caller through the returned
    // AutoPtr.
    in_node->SetMaterializedExpr(aggregation.Get());
    return aggregation;
}

Support::AutoPtr<ETRelationalExpr> ETAggregateMaterializer::MaterializeAggrInput(AEAggregate* in_node,
                                                                                 ETSort*& out_sort)
{
    AEValueList* aggregationList = in_node->GetAggregationList();
    AEQueryScope* scope = in_node->GetQueryScope();
    // This check must come before IsETAggregateRewritten, which reads the operand's node type
    // without testing for null.
    if (nullptr == in_node->GetOperand())
    {
        PSThrow::InvalidOperation("MaterializeAggrInput", ET_AGGREGATE_MATERIALIZER_SOURCE, __LINE__);
    }
    AERelationalExpr* projectNode = in_node->GetOperand();
    if (!IsETAggregateRewritten(in_node))
    {
        // For GROUP BY region with SUM(price * qty), the projection list becomes region, price *
        // qty and the aggregation list becomes proxy 0, SUM(proxy 1).
        Support::AutoPtr<AEValueList> projectionList(CreateProjListFromAggrList(aggregationList, scope));
        // The old operand is taken off the aggregation and placed under the new projection, which
        // then takes its place as the operand.
        Support::AutoPtr<AERelationalExpr> project(new AEProject(in_node->TakeOperand(), projectionList));
        // The plain pointer is read before SetOperand takes the projection over, because the rest
        // of the method still needs the node.
        projectNode = project.Get();
        in_node->SetOperand(project);
    }
    // Also after an earlier execution (or in a copy of the tree) the proxies name this projection.
    ETMaterializerUtils::UpdateProxyColRefs(aggregationList, projectNode, scope);

    Support::AutoPtr<ETRelationalExpr> projection(
        m_materializer->MaterializeRelationalExpr(projectNode, nullptr));
    // The first groupCount projection columns are taken as the grouping keys, so the aggregation
    // list must start with the grouping expressions. For GROUP BY a, b with SUM(c) the projection
    // is a, b, c and the keys are 0 and 1; an aggregate over a column placed ahead of b would
    // shift b out of the keys.
    const korva_uint16 groupCount = static_cast<korva_uint16>(in_node->GetGroupingList()->GetChildCount());
    std::vector<korva_uint16> keys;
    std::vector<SESortSpec> specs;
    for (korva_uint16 column = 0; column < groupCount; ++column)
    {
        keys.push_back(column);
        specs.push_back(SESortSpec{column, true});
    }
    // Each group's rows only need to be side by side: the rows are grouped, not ordered.
    DSIExtExecutorContext* context = m_materializer->GetExecutorContext();
    out_sort = new ETSort(projection, Support::AutoPtr<DSI::IColumns>(projectNode->CreateResultSetColumns()),
                          specs, context->IsCanceled(), context->GetDataEngineContext(), false);
    // Ownership passes to this AutoPtr and then to the duplicate remover; out_sort remains a plain
    // pointer for the caller.
    Support::AutoPtr<ETRelationalExpr> sort(out_sort);
    // The sort carries the full set of projection columns, since the aggregates' arguments are
    // among them, while the columns described for the duplicate remover are the grouping keys
    // alone.
    return Support::AutoPtr<ETRelationalExpr>(
        new ETDistinctMove(sort, Support::AutoPtr<DSI::IColumns>(projectNode->CreateResultSetColumns(keys)),
                           keys, context->GetDataEngineContext()));
}

Support::AutoPtr<AEValueList> CreateProjListFromAggrList(AEValueList* in_aggregationList,
                                                         AEQueryScope* in_scope)
{
    Support::AutoPtr<AEValueList> projectionList(new AEValueList());
    // Items are replaced in place and none is added or removed, so the count stays right
    // throughout the loop.
    const korva_uint32 count = in_aggregationList->GetChildCount();
    for (korva_uint32 index = 0; index < count; ++index)
    {
        AEValueExpr* item = in_aggregationList->GetChild(index)->GetAsValueExpr();
        switch (item->GetNodeType())
        {
        case AE_NT_AGGR_FUNCTION:
        {
            AEAggrFunction* function = item->GetAsAggrFunction();
            if (nullptr == function->GetOperand())
            {
                PSThrow::InvalidOperation("CreateProjListFromAggrList", ET_AGGREGATE_MATERIALIZER_SOURCE,
                                          __LINE__);
            }
            // A constant argument stays where it is.
            if (nullptr != AESemantics::FindUniqueQueryScope(function->GetOperand(), true))
            {
                // The argument is taken out of the function before its proxy goes in, so the
                // expression itself moves to the projection and the function reads the projected
                // column.
                Support::SharedPtr<AEValueExpr> argument(function->TakeOperand());
                function->SetOperand(Support::SharedPtr<AEValueExpr>(
                    CreateProxyExpr(projectionList.Get(), argument, in_scope)));
            }
            break;
        }
        // Has no argument and so adds no column, which means a list index and a column number can
        // differ. In region, COUNT(*), SUM(qty) the sum is at index 2 but its argument is column
        // 1.
        case AE_NT_COUNT_STAR_AGGR_FUNCTION:
            break;
        default:
            // The projection list already holds the expression when ReplaceNode swaps it out, so
            // it outlives its place in this list.
            in_aggregationList->ReplaceNode(
                index, Support::SharedPtr<AEValueExpr>(CreateProxyExpr(
                           projectionList.Get(), Support::SharedPtr<AEValueExpr>(item), in_scope)));
            break;
        }
    }
    return projectionList;
}

// Equal expressions are not merged: SUM(x) and MAX(x) give two projection columns, each with its
// own proxy.
Support::SharedPtr<AEProxyColumn> CreateProxyExpr(AEValueList* io_projectionList,
                                                  Support::SharedPtr<AEValueExpr> in_expression,
                                                  AEQueryScope* in_scope)
{
    if (in_expression.IsNull())
    {
        PSThrow::InvalidArgument(ET_AGGREGATE_MATERIALIZER_SOURCE, __LINE__);
    }
    const korva_uint32 position = io_projectionList->AddNode(in_expression);
    // The projection node does not exist yet while its list is being built, so null is passed
    // here; MaterializeAggrInput calls UpdateProxyColRefs once the node is there.
    return Support::SharedPtr<AEProxyColumn>(
        new AEProxyColumn(in_expression, in_scope, nullptr, static_cast<korva_uint16>(position)));
}
} // namespace SQLEngine
} // namespace Korva
