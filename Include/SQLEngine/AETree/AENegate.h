// Unary minus. It has no type of its own: the operand answers every type and column question.
#ifndef KORVA_SQLENGINE_AENEGATE_H
#define KORVA_SQLENGINE_AENEGATE_H

#include "SQLEngine/AETree/AEUnaryValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AENegate : public AEUnaryValueExpr
{
public:
    // Shares the operand; a null one raises "InvalidArgument".
    explicit AENegate(Support::SharedPtr<AEValueExpr> in_operand);

    AENegate(const AENegate& in_other);

    ~AENegate() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AENegate* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_NEGATE; }
    Support::korva_wstring GetLogString() const override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
