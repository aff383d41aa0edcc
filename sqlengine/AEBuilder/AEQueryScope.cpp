/*
 * Keeps the state of one query level while its clauses are built, and resolves names against it.
 * Relations are registered first; the current clause then decides whether a column name is looked
 * up in the join being built or in all registered relations, and whether the search may go on to
 * the parent. Grouping expressions and aggregates are stored once in the query-spec info and
 * handed out as proxy columns that refer to them by position. The scope holds plain pointers to
 * its parent, its tables and its proxies, so those must outlive their use here.
 */
#include "sqlengine/AEBuilder/AEQueryScope.h"

#include "SQLEngine/AETree/AEColumnInfo.h"
#include "SQLEngine/AETree/Relational/AEJoin.h"
#include "SQLEngine/AETree/Relational/AENamedRelationalExpr.h"
#include "SQLEngine/AETree/Value/AEProxyColumn.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/DSIExtSqlDataEngine.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Handles/DSIConnPropertyKey.h"
#include "sqlengine/AETree/AEQColumnName.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/SELogicErrorException.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/AttributeData.h"
#include "support/NumberConverter.h"

#include <sql.h>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::korva_wstring;
using Support::SharedPtr;

namespace
{
const char* const QUERY_SCOPE_PATH = "AEBuilder/AEQueryScope";

[[noreturn]] void RaiseQueryScopeLogicError(int in_line)
{
    throw SELogicErrorException(
        SE_EK_LOGIC_ERROR,
        {korva_wstring(QUERY_SCOPE_PATH), Support::NumberConverter::ConvertIntNativeToWString(in_line)});
}

// Every node under in_root is its children's parent again. A marker written once and read in two
// places (a COALESCE's argument, tested and given) is one node with one parent, the place built
// last; when that place is an aggregate computed once for both, its copy goes and the parent with it.
void ReclaimChildren(AENode* in_root)
{
    // An explicit stack replaces recursion, so a deep expression does not use up the call stack.
    // The parent of in_root itself is left as it is.
    std::vector<AENode*> pending{in_root};
    while (!pending.empty())
    {
        AENode* node = pending.back();
        pending.pop_back();
        for (korva_uint32 i = 0; i < node->GetChildCount(); ++i)
        {
            AENode* child = node->GetChild(i);
            if (nullptr != child)
            {
                child->SetParent(node);
                pending.push_back(child);
            }
        }
    }
}

// Called from the initializer list of the top-most scope, so a null engine is refused before any
// property is read from its context.
DSIExtDataEngineContext* QueryScopeContextOf(DSIExtSqlDataEngine* in_dataEngine)
{
    if (nullptr == in_dataEngine)
    {
        PSThrow::InvalidArgument(QUERY_SCOPE_PATH, __LINE__);
    }
    return in_dataEngine->GetContext();
}
} // namespace

// A connection without the property counts as case-insensitive.
bool HasCaseSensitivePropertySet(DSIExtDataEngineContext* in_context)
{
    const Support::AttributeData* value = in_context->GetProperty(DSI::DSI_IDENTIFIER_CASE);
    return (nullptr != value) && (SQL_IC_SENSITIVE == value->GetUInt16Value());
}

// Only the exact value "Y" turns this on; a missing property leaves repeated expressions in place.
bool ShouldCoalesceDuplicateGroupByExprs(DSIExtDataEngineContext* in_context)
{
    const Support::AttributeData* value =
        in_context->GetProperty(DSIEXT_PROP_COALESCE_DUPLICATE_GROUP_BY_EXPRS);
    return (nullptr != value) && (*value->GetWStringValue() == korva_wstring("Y"));
}

AEQueryScope::AEQueryScope(DSIExtSqlDataEngine* in_dataEngine)
    : m_dataEngine(in_dataEngine), m_parent(nullptr), m_tableOpenType(DSIEXT_TABLE_OPEN_READ_ONLY),
      m_currentJoinExpr(nullptr), m_currentClause(AE_QS_FROM),
      m_tableSymbols(HasCaseSensitivePropertySet(QueryScopeContextOf(in_dataEngine))),
      m_ptSortSpecList(nullptr), m_hasSetOperation(false), m_nextExprColumnNumber(1), m_isCorrelated(false),
      m_areLiteralsDoubles(false), m_coalesceDuplicateGroupingExprs(ShouldCoalesceDuplicateGroupByExprs(
                                       QueryScopeContextOf(in_dataEngine)))
{
}

// The clause, table open type, literal rule and column numbering start afresh and are not taken
// from the parent, so a setting made there does not reach a subquery by itself.
AEQueryScope::AEQueryScope(AEQueryScope* in_parent)
    : m_dataEngine(in_parent->m_dataEngine), m_parent(in_parent),
      m_tableOpenType(DSIEXT_TABLE_OPEN_READ_ONLY), m_currentJoinExpr(nullptr), m_currentClause(AE_QS_FROM),
      m_tableSymbols(in_parent->IsCaseSensitive()), m_ptSortSpecList(nullptr), m_hasSetOperation(false),
      m_nextExprColumnNumber(1), m_isCorrelated(false), m_areLiteralsDoubles(false),
      m_coalesceDuplicateGroupingExprs(in_parent->m_coalesceDuplicateGroupingExprs)
{
}

AEQueryScope::~AEQueryScope() {}

DSIExtDataEngineContext* AEQueryScope::GetContext() const
{
    return m_dataEngine->GetContext();
}

AEQSClauseType AEQueryScope::GetParentClause() const
{
    if (nullptr == m_parent)
    {
        PSThrow::InvalidOperation("GetParentClause", QUERY_SCOPE_PATH, __LINE__);
    }
    return m_parent->GetCurrentClause();
}

void AEQueryScope::SetQueryCorrelated(bool in_isCorrelated)
{
    // Setting the same value again is allowed; only going from correlated back to uncorrelated is
    // refused.
    if (m_isCorrelated && !in_isCorrelated)
    {
        RaiseQueryScopeLogicError(__LINE__);
    }
    m_isCorrelated = in_isCorrelated;
}

// SELECT 1 FROM t HAVING 1 = 1 counts as aggregated although its list is empty. The cast is there
// because GetAggrList is not const; the list is only counted.
bool AEQueryScope::HasAggregation() const
{
    return m_querySpecInfo.HasHaving() ||
           (0 < const_cast<AEQuerySpecInfo&>(m_querySpecInfo).GetAggrList()->GetChildCount());
}

void AEQueryScope::AddTableSymbol(AENamedRelationalExpr* in_table)
{
    m_tableSymbols.AddTable(in_table);
}

// A level without registered relations raises "InvalidArgument" from the iterator's constructor.
AEColumnIterator AEQueryScope::GetColumns() const
{
    return AEColumnIterator(m_tableSymbols.GetTables().begin(), m_tableSymbols.GetTables().end());
}

AEColumnIterator AEQueryScope::GetColumns(const AEQTableName& in_name) const
{
    const AETableSymbols::TableList& tables = m_tableSymbols.GetTables();
    korva_uint32 matches = 0;
    AETableSymbols::TableList::const_iterator match = tables.end();
    // The loop does not stop at the first match, so a qualifier that fits two relations is noticed
    // and raises a logic error instead of picking one.
    for (AETableSymbols::TableList::const_iterator it = tables.begin(); it != tables.end(); ++it)
    {
        if ((*it)->MatchName(in_name, IsCaseSensitive()))
        {
            ++matches;
            match = it;
        }
    }
    if (1 < matches)
    {
        RaiseQueryScopeLogicError(__LINE__);
    }
    if (0 == matches)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_COLUMN_PREFIX), {AEUtils::GetQualifier(in_name)});
    }
    // A run of exactly one relation, the one that matched.
    return AEColumnIterator(match, match + 1);
}

void AEQueryScope::ResolveColumn(const AEQColumnName& in_name, AEColumnInfo& io_info)
{
    if (!FindColumnHelper(in_name, io_info))
    {
        const SESqlErrorType kind = (0 < in_name.m_tableName.GetLength())
                                        ? SE_ERR_MULTI_PART_COL_NAME_NOT_BOUND
                                        : SE_ERR_COLUMN_NOT_FOUND;
        throw SESqlErrorException(SESqlError(kind), {AEUtils::GetQColString(in_name)});
    }
    // Walks outward from this level to the one that owns the column. For a name found two levels
    // out, this level and its parent are marked correlated and the owner is not; for a local name
    // the loop does not run.
    for (AEQueryScope* scope = this; scope != io_info.m_queryScope; scope = scope->m_parent)
    {
        scope->SetQueryCorrelated(true);
    }
    io_info.m_isOuterRef = (io_info.m_queryScope != this);
}

// The nearest level that knows the name wins, so an inner column hides an outer one of the same
// name. Each level on the way applies its own current clause, so a parent still building its FROM
// clause offers only its current join.
bool AEQueryScope::FindColumnHelper(const AEQColumnName& in_name, AEColumnInfo& io_info)
{
    bool found = false;
    if (AE_QS_FROM == m_currentClause)
    {
        // An ON condition sees the operands of its own join only.
        found = (nullptr != m_currentJoinExpr) &&
                m_currentJoinExpr->FindQColumn(in_name, IsCaseSensitive(), io_info);
    }
    else
    {
        found = m_tableSymbols.FindUniqueColumn(in_name, io_info);
    }
    // The owning level is recorded here, and ResolveColumn relies on it to end its walk.
    if (found)
    {
        io_info.m_queryScope = this;
        return true;
    }
    return ShouldSearchParent() && m_parent->FindColumnHelper(in_name, io_info);
}

// Reached only after the name was not found in this level. A GROUP BY expression may not read an
// enclosing query, so there the search ends.
bool AEQueryScope::ShouldSearchParent() const
{
    if (IsTopMost() || (AE_QS_GROUP_BY == m_currentClause))
    {
        return false;
    }
    // A subquery inside the parent's GROUP BY that needs an outer name is reported as its own
    // error, not as an unknown column.
    if (AE_QS_GROUP_BY == GetParentClause())
    {
        throw SESqlErrorException(SESqlError(SE_ERR_AGGR_FN_AND_SUB_QUERY_IN_GROUP_BY));
    }
    return true;
}

// The list of proxies keeps a plain pointer, so the returned shared pointer is what keeps the
// proxy alive.
SharedPtr<AEProxyColumn> AEQueryScope::NewProxy(SharedPtr<AEValueExpr> in_entry, korva_uint16 in_position)
{
    SharedPtr<AEProxyColumn> proxy(new AEProxyColumn(in_entry, this, nullptr, in_position));
    RegisterProxyColumn(proxy.Get());
    return proxy;
}

// For GROUP BY a, a with coalescing on, the second a returns an empty pointer and adds nothing;
// with it off, the second a gets a position of its own.
SharedPtr<AEProxyColumn> AEQueryScope::AddGroupingExpr(SharedPtr<AEValueExpr> in_expr)
{
    korva_uint16 position = 0;
    SharedPtr<AEValueExpr> entry;
    if (m_coalesceDuplicateGroupingExprs && m_querySpecInfo.FindGroupingExpr(in_expr.Get(), position, entry))
    {
        return SharedPtr<AEProxyColumn>();
    }
    position = m_querySpecInfo.AddGroupingExpr(in_expr);
    return NewProxy(in_expr, position);
}

// If SUM(x) stands in both the select list and HAVING, the second call gets the position of the
// first, yet a new proxy object.
SharedPtr<AEProxyColumn> AEQueryScope::AddAggrFunction(SharedPtr<AEValueExpr> in_function)
{
    SharedPtr<AEValueExpr> entry;
    const korva_uint16 position =
        m_querySpecInfo.AddAggrFunctionIfNotFound(in_function, m_currentClause, entry);
    // A different entry means that an equivalent function was already stored and in_function is
    // dropped. Children shared by both may still name the dropped copy as their parent, so they
    // are given back to the stored one.
    if (entry.Get() != in_function.Get())
    {
        ReclaimChildren(entry.Get());
    }
    return NewProxy(entry, position);
}

// The empty result is no error: it tells the caller that in_expr is not a grouping expression.
SharedPtr<AEProxyColumn> AEQueryScope::ProxyGroupingExpr(AEValueExpr* in_expr)
{
    korva_uint16 position = 0;
    SharedPtr<AEValueExpr> entry;
    if (!m_querySpecInfo.FindGroupingExpr(in_expr, position, entry))
    {
        return SharedPtr<AEProxyColumn>();
    }
    return NewProxy(entry, position);
}

void AEQueryScope::SetPtSortSpecList(PSParseNode* in_sortSpecList)
{
    if (nullptr == in_sortSpecList)
    {
        PSThrow::InvalidArgument(QUERY_SCOPE_PATH, __LINE__);
    }
    m_ptSortSpecList = in_sortSpecList;
}

void AEQueryScope::SetSortSpec(AutoPtr<std::vector<SESortSpec>> in_sortSpecs)
{
    if (in_sortSpecs.IsNull())
    {
        PSThrow::InvalidArgument(QUERY_SCOPE_PATH, __LINE__);
    }
    // Replacing sort keys not yet taken would lose them, so this is refused.
    if (!m_sortSpecs.IsNull())
    {
        PSThrow::InvalidOperation("SetSortSpec", QUERY_SCOPE_PATH, __LINE__);
    }
    m_sortSpecs = in_sortSpecs;
}

AutoPtr<std::vector<SESortSpec>> AEQueryScope::TakeSortSpec()
{
    if (m_sortSpecs.IsNull())
    {
        PSThrow::InvalidOperation("TakeSortSpec", QUERY_SCOPE_PATH, __LINE__);
    }
    // Returning the owning pointer hands the keys over and empties the member, which is why a
    // second take raises.
    return m_sortSpecs;
}

// The number belongs to this level, so an outer query and its subquery can both have an EXPR_1.
korva_wstring AEQueryScope::GetNextExprColumnName()
{
    return korva_wstring("EXPR_") +
           Support::NumberConverter::ConvertUInt16ToWString(m_nextExprColumnNumber++);
}

} // namespace SQLEngine
} // namespace Korva
