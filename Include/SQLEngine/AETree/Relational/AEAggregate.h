// Grouping and aggregation: the GROUP BY list and the aggregation list, whose elements (grouping
// expressions and aggregate functions) are the output columns.
#ifndef KORVA_SQLENGINE_AEAGGREGATE_H
#define KORVA_SQLENGINE_AEAGGREGATE_H

#include "SQLEngine/AETree/Relational/AEUnaryRelationalExpr.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "support/AutoPtr.h"

#include <map>

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;

class AEAggregate : public AEUnaryRelationalExpr
{
public:
    // Grouping-list position -> select-list position of each GROUP BY element written as a
    // select-list column number.
    typedef std::map<korva_uint32, korva_uint32> OrdinalReferenceMap;

    // Takes operand and lists over (the grouping list may be null) and copies the map; a null
    // aggregation list raises "InvalidArgument", a bare dynamic parameter in it
    // "DynParamNotAllowed".
    AEAggregate(Support::AutoPtr<AERelationalExpr> in_operand, Support::AutoPtr<AEValueList> in_groupingList,
                const OrdinalReferenceMap& in_ordinalReferenceMap,
                Support::AutoPtr<AEValueList> in_aggregationList, AEQueryScope* in_queryScope);

    // The copy keeps the query scope and is not checked again.
    AEAggregate(const AEAggregate& in_other);

    ~AEAggregate() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEAggregate* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_AGGREGATE; }
    Support::korva_wstring GetLogString() const override;

    // Operand, aggregation list and, when HasGroupingList, the grouping list.
    korva_uint32 GetChildCount() const override;
    AENode* GetChild(korva_uint32 in_index) override;
    const AENode* GetChild(korva_uint32 in_index) const override;

    // The aggregation list's elements.
    korva_uint16 GetColumnCount() override;
    DSI::IColumn* GetColumn(korva_uint16 in_column) override;

    AEAggregate* GetAsAggregate() override { return this; }
    const AEAggregate* GetAsAggregate() const override { return this; }

    // The lists, still owned; the grouping list may be null.
    AEValueList* GetGroupingList() { return m_groupingList.Get(); }
    const AEValueList* GetGroupingList() const { return m_groupingList.Get(); }
    AEValueList* GetAggregationList() { return m_aggregationList.Get(); }
    const AEValueList* GetAggregationList() const { return m_aggregationList.Get(); }

    // True when a grouping list with at least one element exists.
    bool HasGroupingList() const;

    const OrdinalReferenceMap& GetGroupingListOrdinalReferenceMap() const { return m_ordinalReferenceMap; }

    // The scope of the query specification the node was built for; not owned.
    AEQueryScope* GetQueryScope() const { return m_queryScope; }

private:
    Support::AutoPtr<AEValueList> m_groupingList;
    OrdinalReferenceMap m_ordinalReferenceMap;
    Support::AutoPtr<AEValueList> m_aggregationList;
    AEQueryScope* m_queryScope;
};

} // namespace SQLEngine
} // namespace Korva

#endif
