// The arithmetic operator: left times right.
#ifndef KORVA_SQLENGINE_AEMULTIPLY_H
#define KORVA_SQLENGINE_AEMULTIPLY_H

#include "SQLEngine/AETree/Value/AEBinaryValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AEMultiply : public AEBinaryValueExpr
{
public:
    // Shares the operands and types the result; a pair of types the operation does not allow
    // raises "IncompatibleBinaryOperandTypes" and leaves no node.
    AEMultiply(ICoercionHandler* in_coercionHandler, Support::SharedPtr<AEValueExpr> in_left,
               Support::SharedPtr<AEValueExpr> in_right);

    AEMultiply(const AEMultiply& in_other);

    ~AEMultiply() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEMultiply* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_MULTIPLY; }
    Support::korva_wstring GetLogString() const override;

    // Equal and the operands equivalent in either order: the operation is commutative.
    bool IsEquivalent(const AENode* in_other) const override;

    bool UpdateMetadata(DSIExtDataEngineContext* in_context) override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
