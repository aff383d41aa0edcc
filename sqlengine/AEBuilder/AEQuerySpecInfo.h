// What one query specification aggregates: the grouping expressions first, then the aggregate
// functions in order of first registration, in one list that becomes the aggregation's list.
#ifndef KORVA_SQLENGINE_AEQUERYSPECINFO_H
#define KORVA_SQLENGINE_AEQUERYSPECINFO_H

#include "sqlengine/AEBuilder/AEQSClauseType.h"

#include "SQLEngine/AETree/Value/AEValueList.h"
#include "support/AutoPtr.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AEValueExpr;

class AEQuerySpecInfo
{
public:
    AEQuerySpecInfo();

    bool HasGroupBy() const { return 0 < m_groupingCount; }

    korva_uint16 GetSelectItemCount() const { return m_selectItemCount; }
    void SetSelectItemCount(korva_uint16 in_count) { m_selectItemCount = in_count; }

    bool HasDistinct() const { return m_hasDistinct; }
    void SetHasDistinct(bool in_hasDistinct) { m_hasDistinct = in_hasDistinct; }

    bool HasOrderBy() const { return m_hasOrderBy; }
    void SetHasOrderBy(bool in_hasOrderBy) { m_hasOrderBy = in_hasOrderBy; }

    bool IsProjectionNeeded() const { return m_isProjectionNeeded; }
    void SetProjectionNeeded() { m_isProjectionNeeded = true; }

    // A HAVING clause makes the query one group when nothing else groups it.
    bool HasHaving() const { return m_hasHaving; }
    void SetHasHaving() { m_hasHaving = true; }

    AEValueList* GetAggrList();
    const AEValueList* GetAggrList() const;

    // Hands the list over; a second call raises "InvalidOperation".
    Support::AutoPtr<AEValueList> TakeAggrList();

    // Appends a grouping expression and returns its position; after an aggregate function it
    // raises "LogicError".
    korva_uint16 AddGroupingExpr(Support::SharedPtr<AEValueExpr> in_expr);

    // The position of the function, or of an equivalent one registered before (out_entry names
    // the entry). Registrations follow the clause order HAVING, select list, ORDER BY.
    korva_uint16 AddAggrFunctionIfNotFound(Support::SharedPtr<AEValueExpr> in_function,
                                           AEQSClauseType in_clause,
                                           Support::SharedPtr<AEValueExpr>& out_entry);

    bool FindGroupingExpr(AEValueExpr* in_expr, korva_uint16& out_position,
                          Support::SharedPtr<AEValueExpr>& out_entry) const;
    bool FindAggrFunction(AEValueExpr* in_expr, korva_uint16& out_position,
                          Support::SharedPtr<AEValueExpr>& out_entry) const;

    // The first entry in [in_first, in_end) equivalent to the expression.
    bool FindInAggrList(AEValueExpr* in_expr, korva_uint16 in_first, korva_uint16 in_end,
                        korva_uint16& out_position, Support::SharedPtr<AEValueExpr>& out_entry) const;

private:
    Support::AutoPtr<AEValueList> m_aggrList;
    AEQSClauseType m_lastAggrClause;
    korva_uint16 m_groupingCount;
    korva_uint16 m_selectItemCount;
    bool m_hasDistinct;
    bool m_hasOrderBy;
    bool m_isProjectionNeeded;
    bool m_hasHaving;
};

} // namespace SQLEngine
} // namespace Korva

#endif
