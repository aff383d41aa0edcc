/*
 * Groups and aggregates the rows of a relational operand, presenting the aggregation list as its
 * output columns. The node owns both lists and makes itself their parent, at construction and
 * again after a copy, while the query scope is a plain pointer shared between copies. The grouping
 * list is optional, and HasGroupingList decides for the child methods whether it counts, so the
 * child count and the valid indexes agree.
 */
#include "SQLEngine/AETree/Relational/AEAggregate.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/AETree/AEOperandPtr.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AESemantics.h"
#include "sqlengine/AETree/AEValueListColumns.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;

namespace
{
const char* const AGGREGATE_SOURCE_PATH = "AETree/Relational/AEAggregate";
}

AEAggregate::AEAggregate(AutoPtr<AERelationalExpr> in_operand, AutoPtr<AEValueList> in_groupingList,
                         const OrdinalReferenceMap& in_ordinalReferenceMap,
                         AutoPtr<AEValueList> in_aggregationList, AEQueryScope* in_queryScope)
    : AEUnaryRelationalExpr(in_operand), m_groupingList(in_groupingList),
      m_ordinalReferenceMap(in_ordinalReferenceMap), m_aggregationList(in_aggregationList),
      m_queryScope(in_queryScope)
{
    // The aggregation list is mandatory because the column methods are answered from it; a null
    // grouping list is accepted.
    if (m_aggregationList.IsNull())
    {
        PSThrow::InvalidArgument(AGGREGATE_SOURCE_PATH, __LINE__);
    }
    m_aggregationList->SetParent(this);
    if (!m_groupingList.IsNull())
    {
        m_groupingList->SetParent(this);
    }
    // Comes last because it is handed the whole node, which by now has its lists stored and linked
    // to it.
    AESemantics::CanDynParamInferType(this);
}

AEAggregate::AEAggregate(const AEAggregate& in_other)
    : AEUnaryRelationalExpr(in_other), m_groupingList(AEOperandPtr::CloneOf(in_other.m_groupingList)),
      m_ordinalReferenceMap(in_other.m_ordinalReferenceMap),
      m_aggregationList(AEOperandPtr::CloneOf(in_other.m_aggregationList)),
      m_queryScope(in_other.m_queryScope)
{
    // The clones need this node as parent, not the one they were copied from. The grouping list
    // may be null in the source, so it is tested again; the aggregation list was checked when the
    // source was built.
    if (!m_groupingList.IsNull())
    {
        m_groupingList->SetParent(this);
    }
    m_aggregationList->SetParent(this);
}

// Members go in reverse order: the aggregation list before the grouping list.
AEAggregate::~AEAggregate() {}

void AEAggregate::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitAggregate(this);
}

AEAggregate* AEAggregate::Clone() const
{
    return new AEAggregate(*this);
}

Support::korva_wstring AEAggregate::GetLogString() const
{
    return Support::korva_wstring("AEAggregate");
}

korva_uint32 AEAggregate::GetChildCount() const
{
    return HasGroupingList() ? 3 : 2;
}

AENode* AEAggregate::GetChild(korva_uint32 in_index)
{
    // The cast to const selects the other overload; without it the call would recurse into itself.
    // Casting the result back is valid because this object is not const here.
    return const_cast<AENode*>(static_cast<const AEAggregate*>(this)->AEAggregate::GetChild(in_index));
}

// Child order differs from the constructor's: 0 is the operand, 1 the aggregation list, 2 the
// grouping list. The optional child sits last so that the other indexes never shift.
const AENode* AEAggregate::GetChild(korva_uint32 in_index) const
{
    if (0 == in_index)
    {
        return GetOperand();
    }
    if (1 == in_index)
    {
        return m_aggregationList.Get();
    }
    if ((2 == in_index) && HasGroupingList())
    {
        return m_groupingList.Get();
    }
    PSThrow::InvalidArgument(AGGREGATE_SOURCE_PATH, __LINE__);
}

korva_uint16 AEAggregate::GetColumnCount()
{
    return AEValueListColumns::GetColumnCount(m_aggregationList.Get(), AGGREGATE_SOURCE_PATH);
}

DSI::IColumn* AEAggregate::GetColumn(korva_uint16 in_column)
{
    return AEValueListColumns::GetColumn(m_aggregationList.Get(), in_column, AGGREGATE_SOURCE_PATH);
}

bool AEAggregate::HasGroupingList() const
{
    // An empty list counts as no list: GetChildCount then returns 2 and GetChild(2) raises,
    // although m_groupingList is not null.
    return !m_groupingList.IsNull() && (0 < m_groupingList->GetChildCount());
}

} // namespace SQLEngine
} // namespace Korva
