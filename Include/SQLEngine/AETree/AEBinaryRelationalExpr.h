// A relational operator over two owned relational operands (joins and set operations).
#ifndef KORVA_SQLENGINE_AEBINARYRELATIONALEXPR_H
#define KORVA_SQLENGINE_AEBINARYRELATIONALEXPR_H

#include "SQLEngine/AETree/AEBinaryExprT.h"
#include "SQLEngine/AETree/Relational/AERelationalExpr.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AEBinaryRelationalExpr
    : public AEBinaryExprT<AERelationalExpr, AERelationalExpr, AERelationalExpr,
                           Support::AutoPtr<AERelationalExpr>, Support::AutoPtr<AERelationalExpr>>
{
public:
    // Takes both operands over; a null one raises "InvalidArgument" and both are deleted.
    AEBinaryRelationalExpr(Support::AutoPtr<AERelationalExpr> in_left,
                           Support::AutoPtr<AERelationalExpr> in_right)
        : AEBinaryExprT(in_left, in_right)
    {
    }

    AEBinaryRelationalExpr(const AEBinaryRelationalExpr& in_other) : AEBinaryExprT(in_other) {}

    bool IsBinaryRelationalExpr() const override { return true; }

    AEBinaryRelationalExpr* GetAsBinaryRelationalExpr() override { return this; }
    const AEBinaryRelationalExpr* GetAsBinaryRelationalExpr() const override { return this; }
};

} // namespace SQLEngine
} // namespace Korva

#endif
