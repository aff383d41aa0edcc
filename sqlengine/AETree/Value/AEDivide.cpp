/*
 * Represents a division whose result type normally comes from the type lookup table, but can be
 * switched to DOUBLE with TypeAsApproximate. The switch is remembered and copied with the node, so
 * later metadata updates keep the DOUBLE as long as both operands are numbers.
 */
#include "SQLEngine/AETree/Value/AEDivide.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <sqlext.h>

namespace Korva
{
namespace SQLEngine
{
AEDivide::AEDivide(ICoercionHandler* in_coercionHandler, Support::SharedPtr<AEValueExpr> in_left,
                   Support::SharedPtr<AEValueExpr> in_right)
    : AEBinaryValueExpr(in_coercionHandler, in_left, in_right), m_isApproximate(false)
{
    InitializeNewNode(AE_LUT_DIVIDE);
}

AEDivide::AEDivide(const AEDivide& in_other)
    : AEBinaryValueExpr(in_other), m_isApproximate(in_other.m_isApproximate)
{
}

AEDivide::~AEDivide() {}

void AEDivide::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitDivide(this);
}

AEDivide* AEDivide::Clone() const
{
    return new AEDivide(*this);
}

Support::korva_wstring AEDivide::GetLogString() const
{
    return Support::korva_wstring("AEDivide");
}

namespace
{
// SQL_BIT is named separately so that a bit operand counts as a number here.
bool IsDivisionNumber(const Support::SqlTypeMetadata& in_type)
{
    return (SQL_BIT == in_type.GetSqlType()) || in_type.IsIntegerType() ||
           in_type.IsApproximateNumericType() || in_type.IsExactNumericType();
}
} // namespace

bool AEDivide::UpdateMetadata(DSIExtDataEngineContext*)
{
    // True tells the caller that the type has just changed to DOUBLE.
    if (m_isApproximate && ApplyApproximateType())
    {
        return true;
    }
    // Reached when the node is already DOUBLE. Stopping here keeps the table from typing the
    // division anew, for instance from two INTEGER operands.
    if (m_isApproximate && (SQL_DOUBLE == GetMetadata()->GetSqlType()) &&
        IsDivisionNumber(*GetLeftOperand()->GetMetadata()) &&
        IsDivisionNumber(*GetRightOperand()->GetMetadata()))
    {
        return false;
    }
    return AEBinaryValueExpr::UpdateMetadata(AE_LUT_DIVIDE);
}

bool AEDivide::TypeAsApproximate()
{
    // Set even if the type cannot be applied yet; UpdateMetadata tries again once the operands
    // have number types.
    m_isApproximate = true;
    return ApplyApproximateType();
}

// Returns true only when it changes the type. A non-number operand or an existing DOUBLE leaves
// the node as it is.
bool AEDivide::ApplyApproximateType()
{
    if (!IsDivisionNumber(*GetLeftOperand()->GetMetadata()) ||
        !IsDivisionNumber(*GetRightOperand()->GetMetadata()) ||
        ((nullptr != GetOwnMetadata()) && (SQL_DOUBLE == GetOwnMetadata()->GetSqlType())))
    {
        return false;
    }
    Support::AutoPtr<Support::SqlTypeMetadata> type(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            SQL_DOUBLE, false, Support::TDW_BUFFER_OWNED));
    GetOwnColumnMetadata().m_columnLength = type->GetLengthOrIntervalPrecision();
    SetOwnMetadata(type);
    return true;
}

} // namespace SQLEngine
} // namespace Korva
