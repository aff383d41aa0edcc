/*
 * Decides where a query tree must be split into nested SELECTs, and which clauses change place,
 * before it is written as SQL for Zevo. The first pass looks at single nodes and their parents and
 * registers those that need a query scope of their own with m_queryScopeManager. While scopes are
 * built, inner join conditions that cannot stay after ON are marked for the WHERE clause. The last
 * pass works on finished scopes and relies on the first: it drops a redundant DISTINCT and turns a
 * UNION without ALL into UNION ALL under a DISTINCT parent.
 */
#include "zevo/SQLizer/DravoAETreeAnalyzer.h"

#include "SQLEngine/AETree/Boolean/AEComparison.h"
#include "SQLEngine/AETree/Relational/AEAggregate.h"
#include "SQLEngine/AETree/Relational/AEJoin.h"
#include "SQLEngine/AETree/Relational/AENamedRelationalExpr.h"
#include "SQLEngine/AETree/Relational/AEProject.h"
#include "SQLEngine/AETree/Relational/AESelect.h"
#include "SQLEngine/AETree/Relational/AEUnion.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AEProxyColumn.h"
#include "SQLEngine/AETree/Value/AERename.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "zevo/SQLizer/SQLizerNameManager.h"
#include "zevo/SQLizer/SQLizerPropertyManager.h"
#include "zevo/SQLizer/SQLizerQueryScope.h"
#include "zevo/SQLizer/SQLizerQueryScopeManager.h"
#include "zevo/SQLizer/SQLizerSyntheticQueryScope.h"

#include <set>

namespace Korva
{
namespace SQLizer
{
using namespace SQLEngine;

namespace
{
// Relations are told apart by node address, not by name.
typedef std::set<AERelationalExpr*> DravoJoinCondRelations;

// Whether a join condition may stay after ON; out_relations gets the relations it refers to.
bool IsValidJoinCond(AENode* in_node, DravoJoinCondRelations& out_relations)
{
    // Works bottom-up: a subtree reports the relations it uses, and its parent judges the
    // combination. On false, out_relations is left as it was, because sets are merged after the
    // checks have passed.
    const korva_uint32 count = in_node->GetChildCount();
    if (0 == count)
    {
        switch (in_node->GetNodeType())
        {
        case AE_NT_COLUMN:
        {
            AERelationalExpr* relation = static_cast<AEColumn*>(in_node)->GetNamedRelationalExpr();
            // A column without a relation is accepted and counts like a literal.
            if (nullptr != relation)
            {
                out_relations.insert(relation);
            }
            return true;
        }
        case AE_NT_LITERAL:
        case AE_NT_NULL:
        case AE_NT_PARAMETER:
            return true;
        case AE_NT_PROXY_COLUMN:
        {
            AERelationalExpr* relation = static_cast<AEProxyColumn*>(in_node)->GetRelationalExpr();
            if (nullptr != relation)
            {
                out_relations.insert(relation);
            }
            return true;
        }
        default:
            return false;
        }
    }
    if (1 == count)
    {
        DravoJoinCondRelations child;
        if ((nullptr == in_node->GetChild(0)) || !IsValidJoinCond(in_node->GetChild(0), child))
        {
            return false;
        }
        out_relations.insert(child.begin(), child.end());
        return true;
    }
    if (2 == count)
    {
        // The sides are collected separately because the rule below is about how many relations
        // one operand refers to.
        DravoJoinCondRelations left;
        DravoJoinCondRelations right;
        if ((nullptr == in_node->GetChild(0)) || (nullptr == in_node->GetChild(1)) ||
            !IsValidJoinCond(in_node->GetChild(0), left) || !IsValidJoinCond(in_node->GetChild(1), right))
        {
            return false;
        }
        // An operand may refer to one relation at most. So a.x = b.y passes by itself and reports
        // {a, b}, but a two-child node above it fails here, since one of its sides now holds two
        // relations.
        if ((1 < left.size()) || (1 < right.size()))
        {
            return false;
        }
        // Two different relations may meet only in an equality: a.x + 1 = b.y gives {a} and {b}
        // and passes, a.x < b.y fails, and a.x < a.y passes because both sides are the same
        // relation. For a.x + b.y = 3 the addition already fails.
        if ((1 == left.size()) && (1 == right.size()) && (*left.begin() != *right.begin()))
        {
            const bool isEquality = (AE_NT_COMPARISON == in_node->GetNodeType()) &&
                                    (SE_COMP_EQ == static_cast<AEComparison*>(in_node)->GetComparisonOp());
            if (!isEquality)
            {
                return false;
            }
        }
        out_relations.insert(left.begin(), left.end());
        out_relations.insert(right.begin(), right.end());
        return true;
    }
    return false;
}

// The value a select-list item or grouping expression stands for, without renames and proxies.
AENode* UnwrapGroupedValueForDravo(AENode* in_node)
{
    AENode* node = in_node;
    // The bound ends the walk even if the references form a cycle; after 64 steps the node reached
    // is returned, even if it is still a rename or proxy.
    for (int depth = 0; (nullptr != node) && (depth < 64); ++depth)
    {
        if (AE_NT_RENAME == node->GetNodeType())
        {
            node = node->GetChild(0);
        }
        else if (AE_NT_PROXY_COLUMN == node->GetNodeType())
        {
            AEProxyColumn* proxy = static_cast<AEProxyColumn*>(node);
            AENode* next = proxy->GetRefVal();
            if (nullptr == next)
            {
                next = dynamic_cast<AEValueExpr*>(proxy->GetColumn());
            }
            // A proxy that leads to no value expression stands for itself.
            if (nullptr == next)
            {
                break;
            }
            node = next;
        }
        else
        {
            break;
        }
    }
    return node;
}

// Both sides are unwrapped first, so that a renamed or proxied item still matches its grouping
// expression. The same node matches at once; otherwise IsEquivalent decides.
bool IsGroupingExprSelected(AENode* in_grouping, AEValueList* in_selectList)
{
    AENode* wanted = UnwrapGroupedValueForDravo(in_grouping);
    for (korva_uint32 i = 0; i < in_selectList->GetChildCount(); ++i)
    {
        AENode* item = UnwrapGroupedValueForDravo(in_selectList->GetChild(i));
        if ((item == wanted) || ((nullptr != item) && (nullptr != wanted) && item->IsEquivalent(wanted)))
        {
            return true;
        }
    }
    return false;
}
} // namespace

void DravoAETreeAnalyzer::AnalyzeBeforeQueryScopeConstruction(AENode* in_node)
{
    switch (in_node->GetNodeType())
    {
    case AE_NT_UNION:
        AnalyzeUnion(in_node);
        break;
    case AE_NT_JOIN:
        AnalyzeJoin(in_node);
        break;
    case AE_NT_PROJECT:
        AnalyzeDistinctProject(in_node);
        break;
    case AE_NT_TOP:
    case AE_NT_TOP_N_SORT:
        AnalyzeTopInUnion(in_node);
        break;
    default:
        break;
    }
}

void DravoAETreeAnalyzer::AnalyzeUnion(AENode* in_node)
{
    AENode* parent = in_node->GetParent();
    const bool isWholeQuery = (nullptr != parent) && (AE_NT_QUERY == parent->GetNodeType());
    // A UNION ALL nested in a larger query needs no scope here. One without ALL does, because
    // AnalyzeQueryScopeAfterConstruction rewrites it through its synthetic scope.
    if (isWholeQuery || !static_cast<AEUnion*>(in_node)->IsAllOptPresent())
    {
        m_queryScopeManager->AddSyntheticQueryScopeDefinition(in_node);
    }
}

void DravoAETreeAnalyzer::AnalyzeJoin(AENode* in_node)
{
    AENode* parent = in_node->GetParent();
    // In (a JOIN b) JOIN c the inner join is registered, while the outer one is not, as its parent
    // is no join.
    if ((nullptr != parent) && (AE_NT_JOIN == parent->GetNodeType()))
    {
        m_queryScopeManager->AddSyntheticQueryScopeDefinition(in_node);
    }
}

void DravoAETreeAnalyzer::AnalyzeTopInUnion(AENode* in_node)
{
    AENode* parent = in_node->GetParent();
    if ((nullptr != parent) && (AE_NT_UNION == parent->GetNodeType()))
    {
        m_queryScopeManager->AddSyntheticQueryScopeDefinition(in_node);
    }
}

// Guards the DISTINCT suppression done after construction. With SELECT DISTINCT a ... GROUP BY a,
// b the groups (1, 1) and (1, 2) both give a = 1, so DISTINCT must survive; a scope of its own
// keeps the grouped project apart from it.
void DravoAETreeAnalyzer::AnalyzeDistinctProject(AENode* in_node)
{
    AENode* parent = in_node->GetParent();
    if ((nullptr == parent) || (AE_NT_DISTINCT != parent->GetNodeType()))
    {
        return;
    }
    AEProject* project = static_cast<AEProject*>(in_node);
    AENode* operand = project->GetOperand();
    // A filter on the groups may sit between the project and the aggregate; it does not affect
    // which expressions are grouped.
    if ((nullptr != operand) && (AE_NT_SELECT == operand->GetNodeType()))
    {
        operand = static_cast<AESelect*>(operand)->GetOperand();
    }
    if ((nullptr == operand) || (AE_NT_AGGREGATE != operand->GetNodeType()))
    {
        return;
    }
    AEValueList* grouping = static_cast<AEAggregate*>(operand)->GetGroupingList();
    if ((nullptr == grouping) || (0 == grouping->GetChildCount()))
    {
        return;
    }
    for (korva_uint32 i = 0; i < grouping->GetChildCount(); ++i)
    {
        if (!IsGroupingExprSelected(grouping->GetChild(i), project->GetProjectionList()))
        {
            // One missing expression is enough, and returning here registers the project once.
            m_queryScopeManager->AddSyntheticQueryScopeDefinition(in_node);
            return;
        }
    }
}

void DravoAETreeAnalyzer::AnalyzeDuringQueryScopeConstruction(AENode* in_node, SQLizerQueryScope*& io_scope)
{
    if (AE_NT_JOIN != in_node->GetNodeType())
    {
        return;
    }
    AEJoin* join = static_cast<AEJoin*>(in_node);
    // For an inner join, filtering in WHERE gives the same rows as filtering in ON. An outer join
    // would lose its null-extended rows, so its condition is left alone.
    if ((AE_INNER_JOIN != join->GetJoinType()) || (nullptr == join->GetJoinCond()))
    {
        return;
    }
    DravoJoinCondRelations relations;
    if (!IsValidJoinCond(join->GetJoinCond(), relations))
    {
        io_scope->SetToGenerateJoinCondInWhereClause(join);
    }
}

void DravoAETreeAnalyzer::AnalyzeQueryScopeAfterConstruction(SQLizerQueryScope* in_scope)
{
    // When all grouping expressions are selected, no two groups give the same row, so DISTINCT
    // adds nothing. Projects that omit one were given their own scope by AnalyzeDistinctProject.
    if (in_scope->HasDistinctClause() && in_scope->HasGroupByClause())
    {
        m_propertyManager->SetScopeProperty(SQLIZER_PROP_SUPPRESS_DISTINCT);
    }
    // The cast below is valid only for synthetic scopes.
    if (!in_scope->IsSyntheticQueryScope())
    {
        return;
    }
    SQLizerSyntheticQueryScope* synthetic = static_cast<SQLizerSyntheticQueryScope*>(in_scope);
    AENode* root = synthetic->GetRootNode();
    if ((AE_NT_UNION == root->GetNodeType()) && !static_cast<AEUnion*>(root)->IsAllOptPresent())
    {
        // Goes together with the call below: branches {1, 1} and {1} joined with ALL give three
        // rows, which the parent's DISTINCT reduces to one. Without it the duplicates would reach
        // the result.
        synthetic->GenerateDistinctInParentQueryScope();
        // Only this generation writes the union with ALL; the tree keeps its own option.
        m_queryScopeManager->SetWriteSetOperationWithAll(static_cast<AEUnion*>(root));
    }
}
} // namespace SQLizer
} // namespace Korva
