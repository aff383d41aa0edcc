// The building state of one query level: the tables of its FROM clause, the clause being built,
// what it aggregates, its ORDER BY on the way from where it is found to where it is built, and the
// link to the enclosing level through which column names may reach outward.
#ifndef KORVA_SQLENGINE_AEQUERYSCOPE_H
#define KORVA_SQLENGINE_AEQUERYSCOPE_H

#include "sqlengine/AEBuilder/AEColumnIterator.h"
#include "sqlengine/AEBuilder/AEQSClauseType.h"
#include "sqlengine/AEBuilder/AEQuerySpecInfo.h"
#include "sqlengine/AEBuilder/AETableSymbols.h"

#include "SQLEngine/DSIExtTableOpenType.h"
#include "SQLEngine/SESortSpec.h"
#include "support/AutoPtr.h"
#include "support/SharedPtr.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class AEColumn;
class AEColumnInfo;
class AEJoin;
class AENamedRelationalExpr;
class AEProxyColumn;
class AEQColumnName;
class AEQTableName;
class AEValueExpr;
class DSIExtDataEngineContext;
class DSIExtSqlDataEngine;
class PSParseNode;

// Whether the connection compares identifiers exactly (SQL_IDENTIFIER_CASE is SQL_IC_SENSITIVE).
bool HasCaseSensitivePropertySet(DSIExtDataEngineContext* in_context);

// Whether repeated GROUP BY expressions are dropped (data-engine property 5 is "Y").
bool ShouldCoalesceDuplicateGroupByExprs(DSIExtDataEngineContext* in_context);

class AEQueryScope
{
public:
    // The top-most scope of a statement.
    explicit AEQueryScope(DSIExtSqlDataEngine* in_dataEngine);

    // A child scope: the parent's engine, case rule and coalesce rule.
    explicit AEQueryScope(AEQueryScope* in_parent);

    ~AEQueryScope();

    AEQueryScope(const AEQueryScope&) = delete;
    AEQueryScope& operator=(const AEQueryScope&) = delete;

    DSIExtSqlDataEngine* GetDataEngine() const { return m_dataEngine; }
    DSIExtDataEngineContext* GetContext() const;
    AEQueryScope* GetParent() const { return m_parent; }
    bool IsTopMost() const { return nullptr == m_parent; }

    AEQSClauseType GetCurrentClause() const { return m_currentClause; }
    void SetCurrentClause(AEQSClauseType in_clause) { m_currentClause = in_clause; }

    // The parent's current clause; the top-most scope raises "InvalidOperation".
    AEQSClauseType GetParentClause() const;

    void SetCurrentJoinExpr(AEJoin* in_join) { m_currentJoinExpr = in_join; }

    DSIExtTableOpenType GetTableOpenType() const { return m_tableOpenType; }
    void SetTableOpenType(DSIExtTableOpenType in_openType) { m_tableOpenType = in_openType; }

    bool AreLiteralsDoubles() const { return m_areLiteralsDoubles; }
    void SetAreLiteralsDoubles(bool in_areLiteralsDoubles) { m_areLiteralsDoubles = in_areLiteralsDoubles; }

    bool IsQueryCorrelated() const { return m_isCorrelated; }

    // Marks the level as reading an enclosing one; a correlated level cannot be cleared
    // ("LogicError").
    void SetQueryCorrelated(bool in_isCorrelated);

    bool HasSetOperation() const { return m_hasSetOperation; }
    void SetHasSetOperation(bool in_hasSetOperation) { m_hasSetOperation = in_hasSetOperation; }

    bool IsCaseSensitive() const { return m_tableSymbols.IsCaseSensitive(); }
    korva_uint32 GetTableSymbolCount() const
    {
        return static_cast<korva_uint32>(m_tableSymbols.GetTables().size());
    }

    const std::vector<AEProxyColumn*>& GetProxyColumns() const { return m_proxyColumns; }
    const std::vector<AEColumn*>& GetSelListSubQueryColRefs() const { return m_selListSubQueryColRefs; }

    bool HasOrderBy() const { return m_querySpecInfo.HasOrderBy(); }
    void SetHasOrderBy(bool in_hasOrderBy) { m_querySpecInfo.SetHasOrderBy(in_hasOrderBy); }
    bool HasDistinct() const { return m_querySpecInfo.HasDistinct(); }
    void SetHasDistinct(bool in_hasDistinct) { m_querySpecInfo.SetHasDistinct(in_hasDistinct); }
    korva_uint16 GetSelectItemCount() const { return m_querySpecInfo.GetSelectItemCount(); }
    void SetSelectItemCount(korva_uint16 in_count) { m_querySpecInfo.SetSelectItemCount(in_count); }
    bool IsProjectionNeeded() const { return m_querySpecInfo.IsProjectionNeeded(); }
    void SetProjectionNeeded() { m_querySpecInfo.SetProjectionNeeded(); }
    bool HasGroupBy() const { return m_querySpecInfo.HasGroupBy(); }
    AEValueList* GetAggrList() { return m_querySpecInfo.GetAggrList(); }
    Support::AutoPtr<AEValueList> TakeAggrList() { return m_querySpecInfo.TakeAggrList(); }

    // Whether a grouping expression or an aggregate function is registered, or a HAVING clause
    // makes the query one group.
    bool HasAggregation() const;

    // Marks the query as grouped by its HAVING clause.
    void SetHasHaving() { m_querySpecInfo.SetHasHaving(); }

    // Registers a relation of the FROM clause (duplicate names and column names checked).
    void AddTableSymbol(AENamedRelationalExpr* in_table);

    // Every column of every relation of this level, in registration order.
    AEColumnIterator GetColumns() const;

    // The columns of the one relation of this level the qualifier names ("InvalidColumnPrefix"
    // when none does).
    AEColumnIterator GetColumns(const AEQTableName& in_name) const;

    // Resolves a column name here or, where allowed, in an enclosing level; the levels between
    // are marked correlated. Not found: "MultiPartColNameNotBound" or "ColumnNotFound".
    void ResolveColumn(const AEQColumnName& in_name, AEColumnInfo& io_info);

    // A proxy column for a new grouping expression, or an empty pointer for a repeated one that
    // is dropped.
    Support::SharedPtr<AEProxyColumn> AddGroupingExpr(Support::SharedPtr<AEValueExpr> in_expr);

    // A proxy column for the aggregate function, registered under the current clause (an
    // equivalent function registered before is shared).
    Support::SharedPtr<AEProxyColumn> AddAggrFunction(Support::SharedPtr<AEValueExpr> in_function);

    // A proxy column for the grouping expression equivalent to in_expr, or an empty pointer.
    Support::SharedPtr<AEProxyColumn> ProxyGroupingExpr(AEValueExpr* in_expr);

    void RegisterProxyColumn(AEProxyColumn* in_proxyColumn) { m_proxyColumns.push_back(in_proxyColumn); }

    // A column of this level read by a subquery of its select list.
    void RegisterSelListSubQueryColRef(AEColumn* in_column) { m_selListSubQueryColRefs.push_back(in_column); }

    PSParseNode* GetPtSortSpecList() const { return m_ptSortSpecList; }

    // Records the ORDER BY list of this level; null raises "InvalidArgument".
    void SetPtSortSpecList(PSParseNode* in_sortSpecList);

    std::vector<SESortSpec>* GetSortSpec() const { return m_sortSpecs.Get(); }

    // Set once ("InvalidArgument" for null, "InvalidOperation" the second time).
    void SetSortSpec(Support::AutoPtr<std::vector<SESortSpec>> in_sortSpecs);

    // Taken once; nothing set raises "InvalidOperation".
    Support::AutoPtr<std::vector<SESortSpec>> TakeSortSpec();

    // "EXPR_" and this level's next number, from 1.
    Support::korva_wstring GetNextExprColumnName();

private:
    bool FindColumnHelper(const AEQColumnName& in_name, AEColumnInfo& io_info);
    bool ShouldSearchParent() const;
    Support::SharedPtr<AEProxyColumn> NewProxy(Support::SharedPtr<AEValueExpr> in_entry,
                                               korva_uint16 in_position);

    DSIExtSqlDataEngine* m_dataEngine;
    AEQueryScope* m_parent;
    DSIExtTableOpenType m_tableOpenType;
    AEJoin* m_currentJoinExpr;
    AEQSClauseType m_currentClause;
    AETableSymbols m_tableSymbols;
    AEQuerySpecInfo m_querySpecInfo;
    PSParseNode* m_ptSortSpecList;
    Support::AutoPtr<std::vector<SESortSpec>> m_sortSpecs;
    bool m_hasSetOperation;
    std::vector<AEProxyColumn*> m_proxyColumns;
    std::vector<AEColumn*> m_selListSubQueryColRefs;
    korva_uint16 m_nextExprColumnNumber;
    bool m_isCorrelated;
    bool m_areLiteralsDoubles;
    bool m_coalesceDuplicateGroupingExprs;
};

} // namespace SQLEngine
} // namespace Korva

#endif
