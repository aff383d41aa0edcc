// A relational operator over one owned relational operand (selection, projection, aggregation,
// DISTINCT, TOP, sorts).
#ifndef KORVA_SQLENGINE_AEUNARYRELATIONALEXPR_H
#define KORVA_SQLENGINE_AEUNARYRELATIONALEXPR_H

#include "SQLEngine/AETree/AEUnaryExprT.h"
#include "SQLEngine/AETree/Relational/AERelationalExpr.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AEUnaryRelationalExpr
    : public AEUnaryExprT<AERelationalExpr, AERelationalExpr, Support::AutoPtr<AERelationalExpr>>
{
public:
    // Takes the operand over; a null operand raises "InvalidArgument".
    explicit AEUnaryRelationalExpr(Support::AutoPtr<AERelationalExpr> in_operand);

    AEUnaryRelationalExpr(const AEUnaryRelationalExpr& in_other);

    ~AEUnaryRelationalExpr() override;

    bool IsUnaryRelationalExpr() const override { return true; }

    AEUnaryRelationalExpr* GetAsUnaryRelationalExpr() override { return this; }
    const AEUnaryRelationalExpr* GetAsUnaryRelationalExpr() const override { return this; }

    // Passed on unchanged to the operand; without an operand the tree is broken ("InvalidAET").
    void SetDataNeeded(korva_uint16 in_column, bool in_isNeeded) override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
