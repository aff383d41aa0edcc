// A logical operator over two owned conditions (AND, OR).
#ifndef KORVA_SQLENGINE_AEBINARYBOOLEANEXPR_H
#define KORVA_SQLENGINE_AEBINARYBOOLEANEXPR_H

#include "SQLEngine/AETree/AEBinaryExprT.h"
#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AEBinaryBooleanExpr
    : public AEBinaryExprT<AEBooleanExpr, AEBooleanExpr, AEBooleanExpr, Support::AutoPtr<AEBooleanExpr>,
                           Support::AutoPtr<AEBooleanExpr>>
{
public:
    // Takes both operands over; a null one raises "InvalidArgument".
    AEBinaryBooleanExpr(Support::AutoPtr<AEBooleanExpr> in_left, Support::AutoPtr<AEBooleanExpr> in_right)
        : AEBinaryExprT(in_left, in_right)
    {
    }

    AEBinaryBooleanExpr(const AEBinaryBooleanExpr& in_other) : AEBinaryExprT(in_other) {}

    bool IsBinaryBooleanExpr() const override { return true; }

    AEBinaryBooleanExpr* GetAsBinaryBooleanExpr() override { return this; }
    const AEBinaryBooleanExpr* GetAsBinaryBooleanExpr() const override { return this; }
};

} // namespace SQLEngine
} // namespace Korva

#endif
