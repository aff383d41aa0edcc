// The arithmetic operator: left divided by right.
#ifndef KORVA_SQLENGINE_AEDIVIDE_H
#define KORVA_SQLENGINE_AEDIVIDE_H

#include "SQLEngine/AETree/AEBinaryValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AEDivide : public AEBinaryValueExpr
{
public:
    // Shares the operands and types the result; a pair of types the operation does not allow
    // raises "IncompatibleBinaryOperandTypes" and leaves no node.
    AEDivide(ICoercionHandler* in_coercionHandler, Support::SharedPtr<AEValueExpr> in_left,
             Support::SharedPtr<AEValueExpr> in_right);

    AEDivide(const AEDivide& in_other);

    ~AEDivide() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEDivide* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_DIVIDE; }
    Support::korva_wstring GetLogString() const override;

    bool UpdateMetadata(DSIExtDataEngineContext* in_context) override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
