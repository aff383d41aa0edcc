#include "sqlengine/AETree/AEBoundTypes.h"

#include "SQLEngine/AETree/AENode.h"
#include "SQLEngine/AETree/AETreeWalker.h"
#include "SQLEngine/AETree/Boolean/AEComparison.h"
#include "SQLEngine/AETree/Boolean/AEInPredicate.h"
#include "SQLEngine/AETree/Boolean/AEQuantifiedComparison.h"
#include "SQLEngine/AETree/Relational/AENamedRelationalExpr.h"
#include "SQLEngine/AETree/Relational/AERelationalExpr.h"
#include "SQLEngine/AETree/Relational/AEUnion.h"
#include "SQLEngine/AETree/Value/AEAggrFunction.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/AETree/Value/AEProxyColumn.h"
#include "SQLEngine/AETree/Value/AESearchedCase.h"
#include "SQLEngine/AETree/Value/AESimpleCase.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/AETree/Value/AEValueSubQuery.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
namespace
{
// Whether a marker stands under in_node, not counting subqueries (they type their own values).
bool IsMarkerCompared(AENode* in_node)
{
    AETreeWalker walker(in_node);
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        if (AE_NT_PARAMETER == node->GetNodeType())
        {
            return true;
        }
        if (node->IsRelationalExpr())
        {
            walker.SkipCurSubTree();
        }
    }
    return false;
}
// The nodes of the whole statement around in_node for which in_isWanted holds, in walk order.
template <typename IsWanted> std::vector<AENode*> NodesOfStatement(AENode* in_node, IsWanted in_isWanted)
{
    AENode* root = in_node;
    while (nullptr != root->GetParent())
    {
        root = root->GetParent();
    }
    std::vector<AENode*> nodes;
    AETreeWalker walker(root);
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        if (in_isWanted(node))
        {
            nodes.push_back(node);
        }
    }
    return nodes;
}

// The column references in the statement that read a column of in_relation. Looked for in the
// tree itself: a relation also keeps references of nodes the optimizer has dropped since.
std::vector<AENode*> ColumnReferences(AENode* in_relation)
{
    return NodesOfStatement(in_relation,
                            [in_relation](AENode* in_node)
                            {
                                return (AE_NT_COLUMN == in_node->GetNodeType()) &&
                                       (in_node->GetAsValueExpr()->GetAsColumn()->GetNamedRelationalExpr() ==
                                        in_relation);
                            });
}

// The proxy columns in the statement that read a column of in_aggregate: what the select list,
// HAVING or ORDER BY compute over an aggregate reads it through them.
std::vector<AENode*> ProxyReferences(AENode* in_aggregate)
{
    return NodesOfStatement(
        in_aggregate,
        [in_aggregate](AENode* in_node)
        {
            const AEProxyColumn* proxy = (AE_NT_PROXY_COLUMN == in_node->GetNodeType())
                                             ? dynamic_cast<AEProxyColumn*>(in_node)
                                             : nullptr;
            if (nullptr == proxy)
            {
                return false;
            }
            // A proxy inside the aggregation (a grouping value) is typed on the walk that reached it.
            for (AENode* above = in_node->GetParent(); nullptr != above; above = above->GetParent())
            {
                if (above == in_aggregate)
                {
                    return false;
                }
            }
            // Before the materializer points it at the aggregation, a proxy reads the value it was
            // made over, one of the aggregation's own.
            if (proxy->GetRelationalExpr() == in_aggregate)
            {
                return true;
            }
            for (AENode* value = proxy->GetRefVal(); nullptr != value; value = value->GetParent())
            {
                if (value == in_aggregate)
                {
                    return true;
                }
            }
            return false;
        });
}

// Collects the markers that give in_node its value (FindStandInMarkers); false when a value that
// feeds it has a type of its own.
bool CollectStandInMarkers(AENode* in_node, std::vector<AEParameter*>& io_markers,
                           std::vector<AENode*>& io_between);

// The same for the column at in_position of a relational expression: a UNION's from both branches.
bool CollectColumnMarkers(AENode* in_relation, korva_uint16 in_position,
                          std::vector<AEParameter*>& io_markers, std::vector<AENode*>& io_between)
{
    if ((nullptr == in_relation) || !in_relation->IsRelationalExpr())
    {
        return false;
    }
    if ((AE_NT_UNION == in_relation->GetNodeType()) && (2 == in_relation->GetChildCount()))
    {
        if (!CollectColumnMarkers(in_relation->GetChild(0), in_position, io_markers, io_between) ||
            !CollectColumnMarkers(in_relation->GetChild(1), in_position, io_markers, io_between))
        {
            return false;
        }
        io_between.push_back(in_relation);
        return true;
    }
    AERelationalExpr* relation = in_relation->GetAsRelationalExpr();
    if (in_position >= relation->GetColumnCount())
    {
        return false;
    }
    // A projection's columns are its values; a DISTINCT, a filter or a sort hands them on.
    AEValueExpr* value = dynamic_cast<AEValueExpr*>(relation->GetColumn(in_position));
    return (nullptr != value) && CollectStandInMarkers(value, io_markers, io_between);
}

// The same for a CASE: only its results give it its value (each WHEN clause's THEN value and the
// ELSE); its conditions, and a simple CASE's operand and WHEN values, are only compared.
bool CollectCaseMarkers(AENode* in_case, std::vector<AEParameter*>& io_markers,
                        std::vector<AENode*>& io_between)
{
    AEValueList* clauses = nullptr;
    AENode* elseValue = nullptr;
    // Cast, not asked by node type: a node of another class may answer with any type.
    if (AESearchedCase* searched = dynamic_cast<AESearchedCase*>(in_case))
    {
        clauses = searched->GetWhenClauseList();
        elseValue = searched->HasElseClause() ? searched->GetElseClause() : nullptr;
    }
    else if (AESimpleCase* simple = dynamic_cast<AESimpleCase*>(in_case))
    {
        clauses = simple->GetWhenClauseList();
        elseValue = simple->HasElseClause() ? simple->GetElseClause() : nullptr;
    }
    else
    {
        return false;
    }
    for (korva_uint32 i = 0; (nullptr != clauses) && (i < clauses->GetChildCount()); ++i)
    {
        if (!CollectStandInMarkers(clauses->GetChild(i)->GetChild(1), io_markers, io_between))
        {
            return false;
        }
    }
    if ((nullptr != elseValue) && !CollectStandInMarkers(elseValue, io_markers, io_between))
    {
        return false;
    }
    io_between.push_back(in_case);
    return true;
}

bool CollectStandInMarkers(AENode* in_node, std::vector<AEParameter*>& io_markers,
                           std::vector<AENode*>& io_between)
{
    AENode* node = in_node;
    while ((nullptr != node) && (AE_NT_RENAME == node->GetNodeType()))
    {
        node = node->GetChild(0);
    }
    if (nullptr == node)
    {
        return false;
    }
    // Cast, not asked by node type: a node of another class may answer with any type.
    switch (node->GetNodeType())
    {
    case AE_NT_PARAMETER:
    {
        AEParameter* marker = dynamic_cast<AEParameter*>(node);
        if (nullptr == marker)
        {
            return false;
        }
        if (!marker->IsUntypedSoFar())
        {
            return false;
        }
        io_markers.push_back(marker);
        return true;
    }
    case AE_NT_NULL:
        return true;
    case AE_NT_SEARCHED_CASE:
    case AE_NT_SIMPLE_CASE:
        return CollectCaseMarkers(node, io_markers, io_between);
    case AE_NT_COLUMN:
    {
        AEColumn* column = dynamic_cast<AEColumn*>(node);
        AENamedRelationalExpr* relation = (nullptr == column) ? nullptr : column->GetNamedRelationalExpr();
        if ((nullptr == relation) || (AE_NT_SUB_QUERY != relation->GetNodeType()) ||
            (0 == relation->GetChildCount()))
        {
            return false;
        }
        return CollectColumnMarkers(relation->GetChild(0), column->GetColumnNum(), io_markers, io_between);
    }
    case AE_NT_PROXY_COLUMN:
    {
        // An aggregate of the select list, HAVING or ORDER BY: the value it was made over, or the
        // aggregation's column once the proxy reads it.
        AEProxyColumn* proxy = dynamic_cast<AEProxyColumn*>(node);
        if (nullptr == proxy)
        {
            return false;
        }
        if (nullptr != proxy->GetRelationalExpr())
        {
            return CollectColumnMarkers(proxy->GetRelationalExpr(), proxy->GetColumnNum(), io_markers,
                                        io_between);
        }
        return CollectStandInMarkers(proxy->GetRefVal(), io_markers, io_between);
    }
    case AE_NT_AGGR_FUNCTION:
    {
        // MIN and MAX are of their operand's type.
        AEAggrFunction* aggregate = dynamic_cast<AEAggrFunction*>(node);
        if ((nullptr == aggregate) ||
            ((SE_FUNCT_MIN != aggregate->GetFunctionID()) && (SE_FUNCT_MAX != aggregate->GetFunctionID())) ||
            !CollectStandInMarkers(aggregate->GetOperand(), io_markers, io_between))
        {
            return false;
        }
        io_between.push_back(node);
        return true;
    }
    case AE_NT_VALUE_SUB_QUERY:
        if ((nullptr == dynamic_cast<AEValueSubQuery*>(node)) ||
            !CollectColumnMarkers(node->GetChild(0), 0, io_markers, io_between))
        {
            return false;
        }
        io_between.push_back(node);
        return true;
    default:
        return false;
    }
}
} // namespace

namespace
{
enum RetypeStep
{
    // The node took another type, or hands its operands' on: what is above it is typed again too.
    RETYPE_CHANGED,
    // The node's type stays: nothing above it changes.
    RETYPE_KEPT,
    // Nothing above the node takes a type from it (a condition, a statement).
    RETYPE_DONE
};

// Types one value node again from its operands' present types; relational nodes hand their
// columns on.
RetypeStep RetypeNode(AENode* in_node, DSIExtDataEngineContext* in_context)
{
    switch (in_node->GetNodeType())
    {
    case AE_NT_VALUE_LIST:
    case AE_NT_RENAME:
    case AE_NT_NEGATE:
    case AE_NT_SEARCHED_WHEN_CLAUSE:
    case AE_NT_SIMPLE_WHEN_CLAUSE:
        // They hand their operand's type on (a WHEN clause its THEN value's), or hold values.
        return RETYPE_CHANGED;
    case AE_NT_COMPARISON:
        // The values meet in their common type; nothing above takes a type from a condition.
        in_node->GetAsBooleanExpr()->GetAsComparison()->RetypeOperands(in_context->GetCoercionHandler());
        return RETYPE_DONE;
    case AE_NT_IN_PREDICATE:
        in_node->GetAsBooleanExpr()->GetAsInPredicate()->RetypeOperands(in_context->GetCoercionHandler());
        return RETYPE_DONE;
    case AE_NT_QUANTIFIED_COMPARISON:
        in_node->GetAsBooleanExpr()->GetAsQuantifiedComparison()->RetypeOperands(
            in_context->GetCoercionHandler());
        return RETYPE_DONE;
    case AE_NT_AGGR_FUNCTION:
        return in_node->GetAsValueExpr()->GetAsAggrFunction()->RetypeFromOperand() ? RETYPE_CHANGED
                                                                                   : RETYPE_KEPT;
    case AE_NT_SEARCHED_CASE:
    {
        AESearchedCase* searched = in_node->GetAsValueExpr()->GetAsSearchedCase();
        const Support::SqlTypeMetadata before = *searched->GetMetadata();
        searched->InitializeMetadata();
        return AEBoundTypes::IsBoundTypeKept(before, *searched->GetMetadata()) ? RETYPE_KEPT : RETYPE_CHANGED;
    }
    case AE_NT_SIMPLE_CASE:
    {
        AESimpleCase* simple = in_node->GetAsValueExpr()->GetAsSimpleCase();
        const Support::SqlTypeMetadata before = *simple->GetMetadata();
        simple->InitializeMetadata();
        return AEBoundTypes::IsBoundTypeKept(before, *simple->GetMetadata()) ? RETYPE_KEPT : RETYPE_CHANGED;
    }
    case AE_NT_UNION:
        in_node->GetAsRelationalExpr()->GetAsUnion()->RetypeColumns();
        return RETYPE_CHANGED;
    default:
        break;
    }
    if (in_node->IsRelationalExpr())
    {
        // A projection, a derived table, a sort: their columns are the values below.
        return RETYPE_CHANGED;
    }
    if (!in_node->IsValueExpr())
    {
        return RETYPE_DONE;
    }
    return in_node->GetAsValueExpr()->UpdateMetadata(in_context) ? RETYPE_CHANGED : RETYPE_KEPT;
}

// Types the values under in_node again from the leaves up, where a marker stands under them (not
// counting subqueries): a value that stands in two places (a NULLIF's argument, tested and given)
// has one parent, so the walk above its marker passes through one of the places only.
void RetypeBelow(AENode* in_node, DSIExtDataEngineContext* in_context)
{
    if (in_node->IsRelationalExpr() || !IsMarkerCompared(in_node))
    {
        return;
    }
    for (korva_uint32 i = 0; i < in_node->GetChildCount(); ++i)
    {
        RetypeBelow(in_node->GetChild(i), in_context);
    }
    if (in_node->IsValueExpr() && (AE_NT_PARAMETER != in_node->GetNodeType()))
    {
        RetypeNode(in_node, in_context);
    }
}
} // namespace

bool AEBoundTypes::IsBoundTypeKept(const Support::SqlTypeMetadata& in_before,
                                   const Support::SqlTypeMetadata& in_after)
{
    return (in_before.GetSqlType() == in_after.GetSqlType()) &&
           (in_before.IsUnsigned() == in_after.IsUnsigned()) &&
           (in_before.GetPrecision() == in_after.GetPrecision()) &&
           (in_before.GetScale() == in_after.GetScale()) &&
           (in_before.GetLengthOrIntervalPrecision() == in_after.GetLengthOrIntervalPrecision());
}

void AEBoundTypes::RetypePredicates(AENode* in_root, DSIExtDataEngineContext* in_context)
{
    std::vector<AENode*> predicates;
    AETreeWalker walker(in_root);
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        const AENodeType type = node->GetNodeType();
        if (((AE_NT_COMPARISON == type) || (AE_NT_IN_PREDICATE == type) ||
             (AE_NT_QUANTIFIED_COMPARISON == type) || (AE_NT_NULL_PREDICATE == type)) &&
            IsMarkerCompared(node))
        {
            predicates.push_back(node);
        }
    }
    ICoercionHandler* handler = in_context->GetCoercionHandler();
    for (AENode* node : predicates)
    {
        for (korva_uint32 i = 0; i < node->GetChildCount(); ++i)
        {
            RetypeBelow(node->GetChild(i), in_context);
        }
        AEBooleanExpr* predicate = node->GetAsBooleanExpr();
        switch (node->GetNodeType())
        {
        case AE_NT_NULL_PREDICATE:
            // Its values are only tested: they take their own types, none in common.
            break;
        case AE_NT_COMPARISON:
            predicate->GetAsComparison()->RetypeOperands(handler);
            break;
        case AE_NT_IN_PREDICATE:
            predicate->GetAsInPredicate()->RetypeOperands(handler);
            break;
        default:
            predicate->GetAsQuantifiedComparison()->RetypeOperands(handler);
            break;
        }
    }
}

void AEBoundTypes::RetypeValueSubQueries(AENode* in_root, DSIExtDataEngineContext* in_context)
{
    std::vector<AENode*> subQueries;
    AETreeWalker walker(in_root);
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        if ((AE_NT_VALUE_SUB_QUERY == node->GetNodeType()) &&
            (nullptr != dynamic_cast<AEValueSubQuery*>(node)))
        {
            subQueries.push_back(node);
        }
    }
    // Inner subqueries first: an outer one reads their types.
    for (auto node = subQueries.rbegin(); node != subQueries.rend(); ++node)
    {
        if ((*node)->GetAsValueExpr()->UpdateMetadata(in_context))
        {
            RetypeAbove(*node, in_context);
        }
    }
}

std::vector<AEParameter*> AEBoundTypes::FindStandInMarkers(AENode* in_value,
                                                           std::vector<AENode*>& out_between)
{
    std::vector<AEParameter*> markers;
    out_between.clear();
    // A marker itself is no stand-in: it is typed by its own rules.
    if ((nullptr == in_value) || (AE_NT_PARAMETER == in_value->GetNodeType()) ||
        (AE_NT_RENAME == in_value->GetNodeType()) || !CollectStandInMarkers(in_value, markers, out_between) ||
        markers.empty())
    {
        markers.clear();
        out_between.clear();
    }
    return markers;
}

bool AEBoundTypes::IsStandIn(AENode* in_value)
{
    std::vector<AENode*> between;
    return !FindStandInMarkers(in_value, between).empty();
}

void AEBoundTypes::TypeAgainBetween(const std::vector<AENode*>& in_between)
{
    for (AENode* node : in_between)
    {
        switch (node->GetNodeType())
        {
        case AE_NT_UNION:
            node->GetAsRelationalExpr()->GetAsUnion()->RetypeColumns();
            break;
        case AE_NT_SEARCHED_CASE:
            node->GetAsValueExpr()->GetAsSearchedCase()->InitializeMetadata();
            break;
        case AE_NT_SIMPLE_CASE:
            node->GetAsValueExpr()->GetAsSimpleCase()->InitializeMetadata();
            break;
        case AE_NT_VALUE_SUB_QUERY:
            node->GetAsValueExpr()->UpdateMetadata(nullptr);
            break;
        case AE_NT_AGGR_FUNCTION:
            node->GetAsValueExpr()->GetAsAggrFunction()->RetypeFromOperand();
            break;
        default:
            break;
        }
    }
}

void AEBoundTypes::TypeStandInByPlace(AENode* in_value)
{
    if ((nullptr == in_value) || (nullptr == in_value->GetParent()))
    {
        return;
    }
    std::vector<AENode*> between;
    const std::vector<AEParameter*> markers = FindStandInMarkers(in_value, between);
    bool isTyped = false;
    for (AEParameter* marker : markers)
    {
        isTyped = marker->TypeAtPlace(in_value) || isTyped;
    }
    if (isTyped)
    {
        TypeAgainBetween(between);
    }
}

void AEBoundTypes::RetypeAbove(AENode* in_node, DSIExtDataEngineContext* in_context, bool in_isForced)
{
    for (AENode* node = in_node->GetParent(); nullptr != node; node = node->GetParent())
    {
        if (AE_NT_SUB_QUERY == node->GetNodeType())
        {
            // A derived table's columns are read through column references elsewhere in the
            // statement (an aggregate, arithmetic, a function over x.c): the walk goes on from
            // each of them too.
            for (AENode* reference : ColumnReferences(node))
            {
                RetypeAbove(reference, in_context, in_isForced);
            }
            continue;
        }
        if (AE_NT_AGGREGATE == node->GetNodeType())
        {
            // So are an aggregation's columns (MAX(?) + 1, HAVING MAX(?) > 2).
            for (AENode* reference : ProxyReferences(node))
            {
                RetypeAbove(reference, in_context, in_isForced);
            }
        }
        const RetypeStep step = RetypeNode(node, in_context);
        if ((RETYPE_DONE == step) || ((RETYPE_KEPT == step) && !in_isForced))
        {
            return;
        }
    }
}
} // namespace SQLEngine
} // namespace Korva
