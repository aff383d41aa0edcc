// The logical OR of two conditions.
#ifndef KORVA_SQLENGINE_AEOR_H
#define KORVA_SQLENGINE_AEOR_H

#include "SQLEngine/AETree/AEBinaryBooleanExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AEOr : public AEBinaryBooleanExpr
{
public:
    // The caller's pointers are emptied; a null operand raises "InvalidArgument".
    AEOr(Support::AutoPtr<AEBooleanExpr> in_left, Support::AutoPtr<AEBooleanExpr> in_right);

    AEOr(const AEOr& in_other);

    ~AEOr() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEOr* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_OR; }
    Support::korva_wstring GetLogString() const override;

    AEOr* GetAsOr() override { return this; }
    const AEOr* GetAsOr() const override { return this; }
};

} // namespace SQLEngine
} // namespace Korva

#endif
