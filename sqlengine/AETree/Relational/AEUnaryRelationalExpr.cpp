/*
 * Common base for relational nodes with one relational operand; it passes construction and copying
 * to the unary template and supplies the data-needed forwarding.
 */
#include "SQLEngine/AETree/Relational/AEUnaryRelationalExpr.h"

#include "sqlengine/AETree/AEInvalidAetException.h"

namespace Korva
{
namespace SQLEngine
{
AEUnaryRelationalExpr::AEUnaryRelationalExpr(Support::AutoPtr<AERelationalExpr> in_operand)
    : AEUnaryExprT(in_operand)
{
}

AEUnaryRelationalExpr::AEUnaryRelationalExpr(const AEUnaryRelationalExpr& in_other) : AEUnaryExprT(in_other)
{
}

AEUnaryRelationalExpr::~AEUnaryRelationalExpr() {}

// The column number is passed on unchanged, which suits nodes whose columns match their operand's
// by position.
void AEUnaryRelationalExpr::SetDataNeeded(korva_uint16 in_column, bool in_isNeeded)
{
    AERelationalExpr* operand = GetOperand();
    if (nullptr == operand)
    {
        AEInvalidAetException::Raise("AETree/Relational/AEUnaryRelationalExpr", __LINE__);
    }
    operand->SetDataNeeded(in_column, in_isNeeded);
}

} // namespace SQLEngine
} // namespace Korva
