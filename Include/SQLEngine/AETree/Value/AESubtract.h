// The arithmetic operator: left minus right.
#ifndef KORVA_SQLENGINE_AESUBTRACT_H
#define KORVA_SQLENGINE_AESUBTRACT_H

#include "SQLEngine/AETree/Value/AEBinaryValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AESubtract : public AEBinaryValueExpr
{
public:
    // Shares the operands and types the result; a pair of types the operation does not allow
    // raises "IncompatibleBinaryOperandTypes" and leaves no node.
    AESubtract(ICoercionHandler* in_coercionHandler, Support::SharedPtr<AEValueExpr> in_left,
               Support::SharedPtr<AEValueExpr> in_right);

    AESubtract(const AESubtract& in_other);

    ~AESubtract() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AESubtract* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_SUBTRACT; }
    Support::korva_wstring GetLogString() const override;

    bool UpdateMetadata(DSIExtDataEngineContext* in_context) override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
