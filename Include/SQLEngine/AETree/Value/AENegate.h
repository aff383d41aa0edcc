// Unary minus. The operand answers every type and column question, except the type of an unsigned
// integer's negation: that is the next wider signed type (NUMERIC(20,0) for BIGINT), since an unsigned
// type holds no negative value.
#ifndef KORVA_SQLENGINE_AENEGATE_H
#define KORVA_SQLENGINE_AENEGATE_H

#include "SQLEngine/AETree/Value/AEUnaryValueExpr.h"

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

    Support::SqlTypeMetadata* GetMetadata() override;

private:
    // The signed type of an unsigned operand's negation, made when first asked for.
    Support::AutoPtr<Support::SqlTypeMetadata> m_signedMetadata;
};

} // namespace SQLEngine
} // namespace Korva

#endif
