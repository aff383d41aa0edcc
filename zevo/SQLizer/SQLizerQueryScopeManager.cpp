/*
 * Splits an algebra tree into query blocks and later follows the generator through them.
 * Initialize walks the tree once, assigns each node to a block, opens plain or synthetic blocks,
 * and finalises each opened block after its subtree, which is when names are made. During
 * generation StartVisit and EndVisit move the current block and enter or leave the matching
 * states, with separate entry methods for synthetic blocks. The current block is shared by both
 * phases, and the name and property managers read it, so it has to be right before either is
 * called. The name manager must be attached and reset before Initialize.
 */
#include "zevo/SQLizer/SQLizerQueryScopeManager.h"

#include "SQLEngine/AETree/AENode.h"
#include "SQLEngine/AETree/AETopNSort.h"
#include "SQLEngine/AETree/Relational/AEAggregate.h"
#include "SQLEngine/AETree/Relational/AERelationalExpr.h"
#include "SQLEngine/AETree/Relational/AESelect.h"
#include "SQLEngine/AETree/Relational/AETop.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "zevo/SQLizer/SQLizerAETreeAnalyzer.h"
#include "zevo/SQLizer/SQLizerNameManager.h"
#include "zevo/SQLizer/SQLizerQueryScope.h"
#include "zevo/SQLizer/SQLizerStateManager.h"
#include "zevo/SQLizer/SQLizerSyntheticQueryScope.h"

namespace Korva
{
namespace SQLizer
{
using namespace SQLEngine;

namespace
{
bool IsSetOperationKindForScopes(AENodeType in_type)
{
    return (AE_NT_EXCEPT == in_type) || (AE_NT_INTERSECT == in_type) || (AE_NT_UNION == in_type);
}

// The row limit of a TOP node when it is not one of the node's children.
AEValueExpr* SeparateRowLimitOfScopeNode(AENode* in_node)
{
    if (AE_NT_TOP != in_node->GetNodeType())
    {
        return nullptr;
    }
    return static_cast<AETop*>(in_node)->GetValueExpr();
}
} // namespace

namespace
{
// The kinds that open a block of their own unless a definition is set: the code's constants
// instead of a set made for every statement.
bool IsDefaultQueryScopeKind(AENodeType in_type)
{
    // The node of such a kind stays in the outer block; only what lies beneath it goes into the
    // new one.
    return (AE_NT_QUERY == in_type) || (AE_NT_VALUE_SUB_QUERY == in_type) || (AE_NT_SUB_QUERY == in_type);
}

// The kinds that may need a derived table of their own when they sit inside a block.
bool IsSyntheticRootKind(AENodeType in_type)
{
    // AddSyntheticQueryScopeDefinition ignores nodes of other kinds. A cross join is not in the
    // list, although a join is.
    switch (in_type)
    {
    case AE_NT_TOP:
    case AE_NT_TOP_N_SORT:
    case AE_NT_SORT:
    case AE_NT_DISTINCT:
    case AE_NT_PROJECT:
    case AE_NT_EXCEPT:
    case AE_NT_INTERSECT:
    case AE_NT_UNION:
    case AE_NT_JOIN:
        return true;
    default:
        return false;
    }
}
} // namespace

SQLizerQueryScopeManager::SQLizerQueryScopeManager(AENode* in_root, SQLizerStateManager* in_stateManager,
                                                   SQLizerAETreeAnalyzer* in_analyzer)
    : m_stateManager(in_stateManager), m_root(in_root), m_analyzer(in_analyzer)
{
}

SQLizerQueryScopeManager::~SQLizerQueryScopeManager() {}

void SQLizerQueryScopeManager::SetQueryScopeDefinition(Support::AutoPtr<std::set<AENodeType>> in_definition)
{
    // When the argument holds the very set that the member owns, it only lets go of it, so that
    // the set is not deleted by two owners. A null definition brings back the default kinds.
    if (in_definition.Get() != m_queryScopeDefinition.Get())
    {
        m_queryScopeDefinition = in_definition;
    }
    else
    {
        in_definition.Detach();
    }
}

// A null set restores the default: aliases are visible in ORDER BY and in the row limit.
void SQLizerQueryScopeManager::SetColumnAliasVisibility(Support::AutoPtr<std::set<SQLizerState>> in_states)
{
    if (in_states.Get() != m_aliasVisibility.Get())
    {
        m_aliasVisibility = in_states;
    }
    else
    {
        in_states.Detach();
    }
}

void SQLizerQueryScopeManager::AddSyntheticQueryScopeDefinition(AENode* in_node)
{
    if ((nullptr != in_node) && IsSyntheticRootKind(in_node->GetNodeType()))
    {
        m_syntheticRoots.Insert(in_node);
    }
}

void SQLizerQueryScopeManager::Initialize()
{
    m_scopes.clear();
    m_nodeScopes.clear();
    m_nodeScopeMemory.release();
    // Roots added before Initialize are lost here. They have to be added during the build, before
    // the node's block is chosen.
    m_syntheticRoots.Clear();
    m_linkedSets.clear();
    m_linkedMap.clear();
    m_writtenWithAll.Clear();
    m_rootScope = nullptr;
    m_currentScope = nullptr;
    if (nullptr != m_root)
    {
        BuildQueryScopeTree(m_root);
    }
}

SQLizerQueryScope* SQLizerQueryScopeManager::AddScope(SQLizerQueryScope* in_scope)
{
    m_scopes.emplace_back(in_scope);
    return in_scope;
}

void SQLizerQueryScopeManager::BuildQueryScopeTree(AENode* in_node)
{
    // Only the first call of the recursion gets here. The root block has no parent and opens for
    // no node.
    if (nullptr == m_rootScope)
    {
        m_rootScope = AddScope(new SQLizerQueryScope(this, nullptr));
        m_currentScope = m_rootScope;
    }
    // This call comes before the test for synthetic roots, so that a root marked by the analyzer
    // for this node still counts.
    m_analyzer->AnalyzeBeforeQueryScopeConstruction(in_node);

    SQLizerQueryScope* enclosing = nullptr;
    SQLizerQueryScope* opened = nullptr;
    // Taken before a block is opened: for a plain opening node it stays the outer block. A value
    // subquery in a select list is thus an item of the outer block, while its contents belong to
    // the new one.
    SQLizerQueryScope* scope = m_currentScope;
    if (m_syntheticRoots.Contains(in_node))
    {
        std::string name;
        m_nameManager->GenerateSyntheticSubqueryCorrName(name);
        const bool isJoin = (AE_NT_JOIN == in_node->GetNodeType());
        opened =
            AddScope(new SQLizerSyntheticQueryScope(this, m_currentScope, in_node, name, isJoin, !isJoin));
        m_currentScope->AddChildQueryScope(opened);
        enclosing = m_currentScope;
        m_currentScope = opened;
        scope = opened;
        // Unlike a plain opening node, a synthetic root belongs to the block it opens, so its own
        // clause, such as the TOP of a Top node, is recorded inside the derived table.
        m_nodeScopes[in_node] = opened;
    }
    else if ((nullptr != m_queryScopeDefinition.Get())
                 ? (0 != m_queryScopeDefinition->count(in_node->GetNodeType()))
                 : IsDefaultQueryScopeKind(in_node->GetNodeType()))
    {
        m_nodeScopes[in_node] = m_currentScope;
        opened = AddScope(new SQLizerQueryScope(this, m_currentScope));
        m_currentScope->AddChildQueryScope(opened);
        enclosing = m_currentScope;
        m_currentScope = opened;
    }
    else
    {
        m_nodeScopes[in_node] = m_currentScope;
    }

    m_analyzer->AnalyzeDuringQueryScopeConstruction(in_node, scope);
    DiscoverQueryScopeComponents(in_node, scope);
    if (IsTableReferenceShape(in_node))
    {
        scope->AddTableReference(in_node);
    }
    else if (IsDerivedColumnShape(in_node))
    {
        scope->AddDerivedColumn(in_node->GetAsValueExpr());
    }

    for (korva_uint32 i = 0; i < in_node->GetChildCount(); ++i)
    {
        AENode* child = in_node->GetChild(i);
        if (nullptr != child)
        {
            BuildQueryScopeTree(child);
        }
    }
    // The row limit of TOP is no child of the node, yet it belongs to the node's block.
    AEValueExpr* rowLimit = SeparateRowLimitOfScopeNode(in_node);
    if (nullptr != rowLimit)
    {
        BuildQueryScopeTree(rowLimit);
    }

    if (nullptr != opened)
    {
        // Finalising must come before the current block is put back, because the name manager
        // records names in the current block. All child blocks are finalised by now.
        FinalizeQueryScope(opened);
        m_currentScope = enclosing;
    }
}

void SQLizerQueryScopeManager::FinalizeQueryScope(SQLizerQueryScope* in_scope)
{
    for (AENode* reference : in_scope->GetTableReferences().GetItems())
    {
        m_nameManager->GenerateTableReferenceCorrName(reference);
    }
    // The items of a derived table are visible outside it, so this block takes them over and gives
    // them names of its own. Children are finalised first, so items of nested synthetic blocks
    // climb one block at a time until they reach a plain one.
    for (SQLizerQueryScope* child : in_scope->GetChildQueryScopes().GetItems())
    {
        if (child->IsSyntheticQueryScope())
        {
            for (AEValueExpr* column : child->GetDerivedColumns().GetItems())
            {
                in_scope->AddDerivedColumn(column);
            }
        }
    }
    // Runs after the takeover, so that items lifted from child blocks are named as well.
    for (AEValueExpr* column : in_scope->GetDerivedColumns().GetItems())
    {
        m_nameManager->GenerateDerivedColumnCorrName(column);
    }
    m_analyzer->AnalyzeQueryScopeAfterConstruction(in_scope);
}

void SQLizerQueryScopeManager::DiscoverQueryScopeComponents(AENode* in_node, SQLizerQueryScope* in_scope)
{
    switch (in_node->GetNodeType())
    {
    case AE_NT_AGGREGATE:
    {
        AEValueList* grouping = static_cast<AEAggregate*>(in_node)->GetGroupingList();
        // An aggregate over the whole input has no grouping items and must not count as GROUP BY.
        if ((nullptr != grouping) && (0 < grouping->GetChildCount()))
        {
            in_scope->FoundGroupByClause();
        }
        break;
    }
    case AE_NT_DISTINCT:
        in_scope->FoundDistinctClause();
        break;
    case AE_NT_PROJECT:
        in_scope->FoundProjection();
        break;
    case AE_NT_SELECT:
    {
        AESelect* select = static_cast<AESelect*>(in_node);
        if (nullptr != select->GetSelectCond())
        {
            AENode* operand = select->GetOperand();
            // A filter directly above an aggregate works on groups. The same filter above a table,
            // a join or another operand is a WHERE.
            if ((nullptr != operand) && (AE_NT_AGGREGATE == operand->GetNodeType()))
            {
                in_scope->FoundHavingClause();
            }
            else
            {
                in_scope->FoundWhereClause();
            }
        }
        break;
    }
    case AE_NT_TOP:
        in_scope->FoundTopClause();
        break;
    case AE_NT_SORT:
        in_scope->FoundOrderByClause();
        break;
    case AE_NT_TOP_N_SORT:
        in_scope->FoundTopClause();
        in_scope->FoundOrderByClause();
        break;
    case AE_NT_EXCEPT:
    case AE_NT_INTERSECT:
    case AE_NT_UNION:
    {
        AENode* parent = in_node->GetParent();
        // The topmost set operation has already collected the branches of the whole nest, so a
        // directly nested one adds no sets.
        if ((nullptr != parent) && IsSetOperationKindForScopes(parent->GetNodeType()))
        {
            break;
        }
        const korva_uint16 count = in_node->GetAsRelationalExpr()->GetColumnCount();
        // Marks where this operation's sets begin in the common list. If an earlier one made 2
        // sets, this is 2, and with 3 columns the new sets are 2, 3 and 4; column i is at 2 + i.
        const korva_uint32 first = static_cast<korva_uint32>(m_linkedSets.size());
        for (korva_uint16 i = 0; i < count; ++i)
        {
            m_linkedSets.emplace_back(new SQLizerLinkedColumns());
        }
        CollectLinkedColumns(in_node, count, first);
        break;
    }
    default:
        break;
    }
}

// Descends through nested set operations to the branches and puts the values at one column
// position into one set. For (a UNION b) EXCEPT c, the first columns of a, b and c end up
// together.
void SQLizerQueryScopeManager::CollectLinkedColumns(AENode* in_node, korva_uint16 in_columnCount,
                                                    korva_uint32 in_first)
{
    if (IsSetOperationKindForScopes(in_node->GetNodeType()))
    {
        CollectLinkedColumns(in_node->GetChild(0), in_columnCount, in_first);
        CollectLinkedColumns(in_node->GetChild(1), in_columnCount, in_first);
        return;
    }
    AERelationalExpr* relation = in_node->GetAsRelationalExpr();
    // The smaller count keeps the index inside both the sets and the branch's own columns.
    const korva_uint16 count = std::min(in_columnCount, relation->GetColumnCount());
    for (korva_uint16 i = 0; i < count; ++i)
    {
        AEValueExpr* value = dynamic_cast<AEValueExpr*>(relation->GetColumn(i));
        if (nullptr == value)
        {
            continue;
        }
        SQLizerLinkedColumns* set = m_linkedSets[in_first + i].get();
        set->Insert(value);
        m_linkedMap[value] = set;
    }
}

// Joins of either kind are skipped on the way up, so a table under a join under a select is a
// reference. A table whose first other ancestor is not an aggregate, project or select is not one
// and gets no generated name.
bool SQLizerQueryScopeManager::IsTableReferenceShape(AENode* in_node) const
{
    const AENodeType type = in_node->GetNodeType();
    if ((AE_NT_SUB_QUERY != type) && (AE_NT_TABLE != type))
    {
        return false;
    }
    AENode* ancestor = in_node->GetParent();
    while ((nullptr != ancestor) &&
           ((AE_NT_CROSS_JOIN == ancestor->GetNodeType()) || (AE_NT_JOIN == ancestor->GetNodeType())))
    {
        ancestor = ancestor->GetParent();
    }
    if (nullptr == ancestor)
    {
        return false;
    }
    const AENodeType ancestorType = ancestor->GetNodeType();
    return (AE_NT_AGGREGATE == ancestorType) || (AE_NT_PROJECT == ancestorType) ||
           (AE_NT_SELECT == ancestorType);
}

// Only a direct item of a project's list qualifies. An operand inside an item's expression has a
// different parent and does not.
bool SQLizerQueryScopeManager::IsDerivedColumnShape(AENode* in_node) const
{
    if (!in_node->IsValueExpr())
    {
        return false;
    }
    AENode* list = in_node->GetParent();
    if ((nullptr == list) || (AE_NT_VALUE_LIST != list->GetNodeType()))
    {
        return false;
    }
    AENode* project = list->GetParent();
    return (nullptr != project) && (AE_NT_PROJECT == project->GetNodeType());
}

// Null for a null node, and for a node that the build did not reach.
SQLizerQueryScope* SQLizerQueryScopeManager::GetQueryScope(const AENode* in_node) const
{
    const auto found = m_nodeScopes.find(in_node);
    return (m_nodeScopes.end() == found) ? nullptr : found->second;
}

bool SQLizerQueryScopeManager::IsInSameQueryScope(const AENode* in_first, const AENode* in_second) const
{
    return GetQueryScope(in_first) == GetQueryScope(in_second);
}

bool SQLizerQueryScopeManager::IsInCurrentQueryScope(const AENode* in_node) const
{
    // Without the null test, an unrecorded node would match when there is no current block.
    return (nullptr != m_currentScope) && (GetQueryScope(in_node) == m_currentScope);
}

// Asks what the build recorded, not the tree's shape, so the answer is false until the node has
// been added to its block.
bool SQLizerQueryScopeManager::IsTableReference(AENode* in_node) const
{
    if ((nullptr == in_node) ||
        ((AE_NT_SUB_QUERY != in_node->GetNodeType()) && (AE_NT_TABLE != in_node->GetNodeType())))
    {
        return false;
    }
    SQLizerQueryScope* scope = GetQueryScope(in_node);
    return (nullptr != scope) && scope->GetTableReferences().Contains(in_node);
}

bool SQLizerQueryScopeManager::IsDerivedColumn(AENode* in_node) const
{
    if ((nullptr == in_node) || !in_node->IsValueExpr())
    {
        return false;
    }
    SQLizerQueryScope* scope = GetQueryScope(in_node);
    return (nullptr != scope) && scope->GetDerivedColumns().Contains(in_node->GetAsValueExpr());
}

// Looks in the current block, not in the node's own, so items taken over from synthetic child
// blocks count too.
bool SQLizerQueryScopeManager::IsCurrentQueryScopeDerivedColumn(AENode* in_node) const
{
    return (nullptr != in_node) && in_node->IsValueExpr() && (nullptr != m_currentScope) &&
           m_currentScope->GetDerivedColumns().Contains(in_node->GetAsValueExpr());
}

bool SQLizerQueryScopeManager::IsCurrentQueryScopeDerivedColumnAliasVisible() const
{
    const SQLizerState state = m_stateManager->GetCurrentState();
    return (nullptr != m_aliasVisibility.Get())
               ? (0 != m_aliasVisibility->count(state))
               : ((SQLIZER_STATE_ROW_LIMIT == state) || (SQLIZER_STATE_ORDER_BY == state));
}

SQLizerLinkedColumns* SQLizerQueryScopeManager::GetLinkedDerivedColumns(AEValueExpr* in_column) const
{
    std::map<AEValueExpr*, SQLizerLinkedColumns*>::const_iterator found = m_linkedMap.find(in_column);
    return (m_linkedMap.end() == found) ? nullptr : found->second;
}

void SQLizerQueryScopeManager::StartVisit(AENode* in_node)
{
    // These belong to the block around them and never switch it. A subquery's block is entered by
    // the first node below it.
    if (in_node->IsValueExpr() || IsTableReference(in_node))
    {
        return;
    }
    SQLizerQueryScope* scope = GetQueryScope(in_node);
    if ((nullptr == scope) || (scope == m_currentScope))
    {
        return;
    }
    m_currentScope = scope;
    // Remembers the node on which EndVisit has to leave the block again.
    scope->SetFirstNodeVisited(in_node);
    m_stateManager->EnterState(SQLIZER_STATE_QUERY_SCOPE);
}

void SQLizerQueryScopeManager::EndVisit(AENode* in_node)
{
    // Only the node that entered the block leaves it; the end of any other node's visit changes
    // nothing.
    if ((nullptr == m_currentScope) || (m_currentScope->GetFirstNodeVisited() != in_node))
    {
        return;
    }
    m_currentScope->SetFirstNodeVisited(nullptr);
    // Only a derived table over a join was entered with the table-reference state as well.
    if (m_currentScope->IsSyntheticQueryScope() && !m_currentScope->HasProjection())
    {
        m_stateManager->LeaveCurrentState();
    }
    m_stateManager->LeaveCurrentState();
    // The parent's block is the one to return to. For the top node under a subquery the parent is
    // the subquery node, which was recorded in the outer block.
    m_currentScope = GetQueryScope(in_node->GetParent());
}

bool SQLizerQueryScopeManager::IsEnteringSyntheticQueryScope(AENode* in_node) const
{
    // False once the block has been entered, so the same root does not open it twice.
    return m_syntheticRoots.Contains(in_node) && (GetQueryScope(in_node) != m_currentScope);
}

void SQLizerQueryScopeManager::EnterParentOfSyntheticQueryScope(AENode* in_node)
{
    if (!m_syntheticRoots.Contains(in_node))
    {
        return;
    }
    SQLizerQueryScope* scope = GetQueryScope(in_node);
    SQLizerQueryScope* parent = (nullptr == scope) ? nullptr : scope->GetParent();
    // Applies when a synthetic root is the first node under a plain opening node: with the
    // subquery in B, its block B2 and the root's block S, this steps from B to B2, which no
    // visited node would enter. No state is entered for B2, and EndVisit goes from S straight back
    // to B.
    if ((nullptr != parent) && (parent != m_currentScope) && (parent->GetParent() == m_currentScope))
    {
        m_currentScope = parent;
    }
}

void SQLizerQueryScopeManager::EnterSyntheticQueryScope(AENode* in_node)
{
    SQLizerQueryScope* scope = GetQueryScope(in_node);
    if (nullptr == scope)
    {
        return;
    }
    m_currentScope = scope;
    scope->SetFirstNodeVisited(in_node);
    m_stateManager->EnterState(SQLIZER_STATE_QUERY_SCOPE);
    // Entered on top of the query-scope state; EndVisit makes the same test to leave both. A
    // synthetic block without a projection therefore has to be entered through this method.
    if (!scope->HasProjection())
    {
        m_stateManager->EnterState(SQLIZER_STATE_TABLE_REFERENCE);
    }
}
} // namespace SQLizer
} // namespace Korva
