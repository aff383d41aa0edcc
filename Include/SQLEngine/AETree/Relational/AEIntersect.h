// INTERSECT [ALL]: rows of the left query, under the left query's columns unchanged.
#ifndef KORVA_SQLENGINE_AEINTERSECT_H
#define KORVA_SQLENGINE_AEINTERSECT_H

#include "SQLEngine/AETree/Relational/AESetOperation.h"

namespace Korva
{
namespace SQLEngine
{
class AEIntersect : public AESetOperation
{
public:
    // Takes both operands over; a null one raises "InvalidArgument".
    AEIntersect(Support::AutoPtr<AERelationalExpr> in_left, Support::AutoPtr<AERelationalExpr> in_right,
                bool in_isAllOptPresent);

    AEIntersect(const AEIntersect& in_other);

    ~AEIntersect() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEIntersect* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_INTERSECT; }
    Support::korva_wstring GetLogString() const override;

    // The left operand's columns; past the last one "InvalidArgument".
    korva_uint16 GetColumnCount() override;
    DSI::IColumn* GetColumn(korva_uint16 in_column) override;

    AEIntersect* GetAsIntersect() override { return this; }
    const AEIntersect* GetAsIntersect() const override { return this; }
};

} // namespace SQLEngine
} // namespace Korva

#endif
