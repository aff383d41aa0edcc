// The logical AND of two conditions.
#ifndef KORVA_SQLENGINE_AEAND_H
#define KORVA_SQLENGINE_AEAND_H

#include "SQLEngine/AETree/AEBinaryBooleanExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AEAnd : public AEBinaryBooleanExpr
{
public:
    // The caller's pointers are emptied; a null operand raises "InvalidArgument".
    AEAnd(Support::AutoPtr<AEBooleanExpr> in_left, Support::AutoPtr<AEBooleanExpr> in_right);

    AEAnd(const AEAnd& in_other);

    ~AEAnd() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEAnd* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_AND; }
    Support::korva_wstring GetLogString() const override;

    AEAnd* GetAsAnd() override { return this; }
    const AEAnd* GetAsAnd() const override { return this; }
};

} // namespace SQLEngine
} // namespace Korva

#endif
