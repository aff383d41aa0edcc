// SELECT DISTINCT: the operand's rows without duplicates, under the operand's columns.
#ifndef KORVA_SQLENGINE_AEDISTINCT_H
#define KORVA_SQLENGINE_AEDISTINCT_H

#include "SQLEngine/AETree/Relational/AEUnaryRelationalExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AEDistinct : public AEUnaryRelationalExpr
{
public:
    // Takes the operand over; a null one raises "InvalidArgument".
    explicit AEDistinct(Support::AutoPtr<AERelationalExpr> in_operand);

    AEDistinct(const AEDistinct& in_other);

    ~AEDistinct() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEDistinct* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_DISTINCT; }
    Support::korva_wstring GetLogString() const override;

    // The operand's columns; without an operand the tree is broken ("InvalidAET").
    korva_uint16 GetColumnCount() override;
    DSI::IColumn* GetColumn(korva_uint16 in_column) override;

    AEDistinct* GetAsDistinct() override { return this; }
    const AEDistinct* GetAsDistinct() const override { return this; }
};

} // namespace SQLEngine
} // namespace Korva

#endif
