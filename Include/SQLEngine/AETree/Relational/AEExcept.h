// EXCEPT [ALL]: rows of the left query, under the left query's columns unchanged.
#ifndef KORVA_SQLENGINE_AEEXCEPT_H
#define KORVA_SQLENGINE_AEEXCEPT_H

#include "SQLEngine/AETree/Relational/AESetOperation.h"

namespace Korva
{
namespace SQLEngine
{
class AEExcept : public AESetOperation
{
public:
    // Takes both operands over; a null one raises "InvalidArgument".
    AEExcept(Support::AutoPtr<AERelationalExpr> in_left, Support::AutoPtr<AERelationalExpr> in_right,
             bool in_isAllOptPresent);

    AEExcept(const AEExcept& in_other);

    ~AEExcept() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEExcept* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_EXCEPT; }
    Support::korva_wstring GetLogString() const override;

    // The left operand's columns; past the last one "InvalidArgument".
    korva_uint16 GetColumnCount() override;
    DSI::IColumn* GetColumn(korva_uint16 in_column) override;

    AEExcept* GetAsExcept() override { return this; }
    const AEExcept* GetAsExcept() const override { return this; }
};

} // namespace SQLEngine
} // namespace Korva

#endif
