// The arithmetic operator: left plus (also joins character values) right.
#ifndef KORVA_SQLENGINE_AEADD_H
#define KORVA_SQLENGINE_AEADD_H

#include "SQLEngine/AETree/Value/AEBinaryValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AEAdd : public AEBinaryValueExpr
{
public:
    // Shares the operands and types the result; a pair of types the operation does not allow
    // raises "IncompatibleBinaryOperandTypes" and leaves no node. in_isConcatenation: built from
    // ||, whose refusals name the concatenation rather than the addition.
    AEAdd(ICoercionHandler* in_coercionHandler, Support::SharedPtr<AEValueExpr> in_left,
          Support::SharedPtr<AEValueExpr> in_right, bool in_isConcatenation = false);

    AEAdd(const AEAdd& in_other);

    ~AEAdd() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEAdd* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_ADD; }
    Support::korva_wstring GetLogString() const override;

    // Equal and the operands equivalent in either order: the operation is commutative.
    bool IsEquivalent(const AENode* in_other) const override;

    bool UpdateMetadata(DSIExtDataEngineContext* in_context) override;

    bool IsConcatenation() const { return m_isConcatenation; }

private:
    bool m_isConcatenation;
};

} // namespace SQLEngine
} // namespace Korva

#endif
