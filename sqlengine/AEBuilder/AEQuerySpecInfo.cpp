/*
 * Keeps one value list split by m_groupingCount: grouping expressions in front, aggregate
 * functions behind, so a list index is also the position handed back to callers. Grouping
 * expressions have to be added before the first aggregate function; m_lastAggrClause enforces this
 * and the clause order after it. Lookups search one side of the split by equivalence, which lets a
 * repeated function share its earlier entry. Once the list has been taken, adding to it raises
 * "InvalidOperation".
 */
#include "sqlengine/AEBuilder/AEQuerySpecInfo.h"

#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/SELogicErrorException.h"
#include "support/NumberConverter.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::SharedPtr;

namespace
{
const char* const QUERY_SPEC_INFO_PATH = "AEBuilder/AEQuerySpecInfo";

[[noreturn]] void RaiseQuerySpecInfoLogicError(int in_line)
{
    throw SELogicErrorException(SE_EK_LOGIC_ERROR,
                                {Support::korva_wstring(QUERY_SPEC_INFO_PATH),
                                 Support::NumberConverter::ConvertIntNativeToWString(in_line)});
}
} // namespace

AEQuerySpecInfo::AEQuerySpecInfo()
    : m_aggrList(new AEValueList()), m_lastAggrClause(AE_QS_GROUP_BY), m_groupingCount(0),
      m_selectItemCount(0), m_hasDistinct(false), m_hasOrderBy(false), m_isProjectionNeeded(false),
      m_hasHaving(false)
{
}

AEValueList* AEQuerySpecInfo::GetAggrList()
{
    if (m_aggrList.IsNull())
    {
        PSThrow::InvalidOperation("GetAggrList", QUERY_SPEC_INFO_PATH, __LINE__);
    }
    return m_aggrList.Get();
}

const AEValueList* AEQuerySpecInfo::GetAggrList() const
{
    return const_cast<AEQuerySpecInfo*>(this)->GetAggrList();
}

AutoPtr<AEValueList> AEQuerySpecInfo::TakeAggrList()
{
    if (m_aggrList.IsNull())
    {
        PSThrow::InvalidOperation("TakeAggrList", QUERY_SPEC_INFO_PATH, __LINE__);
    }
    // Returning the AutoPtr moves the ownership out and leaves the member null, which is how the
    // check above detects a second call.
    return m_aggrList;
}

korva_uint16 AEQuerySpecInfo::AddGroupingExpr(SharedPtr<AEValueExpr> in_expr)
{
    // A grouping expression added after an aggregate function would land behind it and break the
    // split at m_groupingCount.
    if (AE_QS_GROUP_BY != m_lastAggrClause)
    {
        RaiseQuerySpecInfoLogicError(__LINE__);
    }
    GetAggrList()->AddNode(in_expr);
    ++m_groupingCount;
    // With two grouping expressions present, a third gets position 2 and raises the count to 3;
    // the first function then lands at 3.
    return static_cast<korva_uint16>(m_groupingCount - 1);
}

korva_uint16 AEQuerySpecInfo::AddAggrFunctionIfNotFound(SharedPtr<AEValueExpr> in_function,
                                                        AEQSClauseType in_clause,
                                                        SharedPtr<AEValueExpr>& out_entry)
{
    // Clauses compare by enumerator order and may repeat but not go back: after a select-list
    // function, an ORDER BY one is accepted and a HAVING one raises.
    if ((in_clause < m_lastAggrClause) || (AE_QS_GROUP_BY == in_clause))
    {
        RaiseQuerySpecInfoLogicError(__LINE__);
    }
    korva_uint16 position = 0xFFFF;
    if (!FindAggrFunction(in_function.Get(), position, out_entry))
    {
        if ((AE_QS_HAVING != in_clause) && (AE_QS_SELECT_LIST != in_clause) && (AE_QS_ORDER_BY != in_clause))
        {
            PSThrow::InvalidArgument(QUERY_SPEC_INFO_PATH, __LINE__);
        }
        if (AE_QS_ORDER_BY == in_clause)
        {
            // The function is computed for the sort only: a hidden column.
            m_isProjectionNeeded = true;
        }
        position = static_cast<korva_uint16>(GetAggrList()->AddNode(in_function));
        out_entry = in_function;
    }
    // Recorded for a match too: a function repeated in ORDER BY still ends the select-list
    // registrations.
    m_lastAggrClause = in_clause;
    return position;
}

bool AEQuerySpecInfo::FindGroupingExpr(AEValueExpr* in_expr, korva_uint16& out_position,
                                       SharedPtr<AEValueExpr>& out_entry) const
{
    // Without grouping expressions the list is not touched, so this returns false even after
    // TakeAggrList.
    return (0 < m_groupingCount) && FindInAggrList(in_expr, 0, m_groupingCount, out_position, out_entry);
}

bool AEQuerySpecInfo::FindAggrFunction(AEValueExpr* in_expr, korva_uint16& out_position,
                                       SharedPtr<AEValueExpr>& out_entry) const
{
    // Functions occupy [m_groupingCount, count): with 2 grouping expressions and 5 entries,
    // indexes 2 to 4 are searched.
    const korva_uint16 count = static_cast<korva_uint16>(GetAggrList()->GetChildCount());
    return (m_groupingCount < count) &&
           FindInAggrList(in_expr, m_groupingCount, count, out_position, out_entry);
}

bool AEQuerySpecInfo::FindInAggrList(AEValueExpr* in_expr, korva_uint16 in_first, korva_uint16 in_end,
                                     korva_uint16& out_position, SharedPtr<AEValueExpr>& out_entry) const
{
    AEValueList* list = const_cast<AEQuerySpecInfo*>(this)->GetAggrList();
    for (korva_uint16 i = in_first; i < in_end; ++i)
    {
        AEValueExpr* entry = list->GetChild(i)->GetAsValueExpr();
        if (entry->IsEquivalent(in_expr))
        {
            out_position = i;
            out_entry = SharedPtr<AEValueExpr>(entry);
            return true;
        }
    }
    // Without a match both out parameters keep the caller's values.
    return false;
}

} // namespace SQLEngine
} // namespace Korva
