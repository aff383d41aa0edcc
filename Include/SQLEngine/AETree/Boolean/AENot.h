// The logical NOT of one condition (also NOT LIKE, NOT IN and IS NOT NULL over the positive
// predicate).
#ifndef KORVA_SQLENGINE_AENOT_H
#define KORVA_SQLENGINE_AENOT_H

#include "SQLEngine/AETree/AEUnaryExprT.h"
#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AENot : public AEUnaryExprT<AEBooleanExpr, AEBooleanExpr, Support::AutoPtr<AEBooleanExpr>>
{
public:
    // The caller's pointer is emptied; a null operand raises "InvalidArgument".
    explicit AENot(Support::AutoPtr<AEBooleanExpr> in_operand);

    AENot(const AENot& in_other);

    ~AENot() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AENot* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_NOT; }
    Support::korva_wstring GetLogString() const override;

    AENot* GetAsNot() override { return this; }
    const AENot* GetAsNot() const override { return this; }
};

} // namespace SQLEngine
} // namespace Korva

#endif
