// The arithmetic operator: left divided by right.
#ifndef KORVA_SQLENGINE_AEDIVIDE_H
#define KORVA_SQLENGINE_AEDIVIDE_H

#include "SQLEngine/AETree/Value/AEBinaryValueExpr.h"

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

    // Once TypeAsApproximate was called, a quotient of two numbers is DOUBLE.
    bool UpdateMetadata(DSIExtDataEngineContext* in_context) override;

    // Types the quotient of two numbers as DOUBLE from now on, as a data store that divides
    // as doubles computes it (an interval quotient keeps its type); true when the type changed.
    bool TypeAsApproximate();

    bool IsTypedAsApproximate() const { return m_isApproximate; }

private:
    // DOUBLE when both operands are numbers; true when the type changed.
    bool ApplyApproximateType();

    bool m_isApproximate;
};

} // namespace SQLEngine
} // namespace Korva

#endif
