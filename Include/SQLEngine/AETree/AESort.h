// ORDER BY over a relational operand: the sort keys in significance order and the number of
// output columns the client sees, so that keys outside the select list ride along as hidden
// columns of the operand.
#ifndef KORVA_SQLENGINE_AESORT_H
#define KORVA_SQLENGINE_AESORT_H

#include "SQLEngine/AETree/Relational/AEUnaryRelationalExpr.h"
#include "SQLEngine/SESortSpec.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class AESort : public AEUnaryRelationalExpr
{
public:
    // Takes the operand and the keys over; a visible column count of 0 shows every column of the
    // operand. A key beyond the operand's columns raises "OrderByPositionNumberOutOfRange" and
    // a null operand "InvalidArgument"; no node is made then.
    AESort(Support::AutoPtr<AERelationalExpr> in_operand,
           Support::AutoPtr<std::vector<SESortSpec>> in_sortSpecs, korva_uint16 in_visibleColumnCount);

    AESort(const AESort& in_other);

    ~AESort() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AESort* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_SORT; }
    Support::korva_wstring GetLogString() const override;

    AESort* GetAsSort() override { return this; }
    const AESort* GetAsSort() const override { return this; }

    // The sort keys, the first most significant.
    const std::vector<SESortSpec>& GetSortSpecs() const { return m_sortSpecs; }

    // The visible columns: the visible column count, or all of the operand's when it is 0.
    korva_uint16 GetColumnCount() override;

    // The operand's column at a visible position; a hidden position raises "InvalidArgument".
    DSI::IColumn* GetColumn(korva_uint16 in_column) override;

private:
    std::vector<SESortSpec> m_sortSpecs;
    korva_uint16 m_visibleColumnCount;
};

} // namespace SQLEngine
} // namespace Korva

#endif
