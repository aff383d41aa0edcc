/*
 * Builds negation and binary arithmetic bottom up: the operands are materialized, converted where
 * needed, and handed to the arithmetic factory together with the types they then have. A binary
 * node follows one of two paths, chosen by its IsConvertOperands. On the converting path both
 * operands normally take the result type, but an exact division may need a wider type for either
 * one. The type used for a conversion and the type told to the factory must be the same.
 */
#include "sqlengine/ETree/Materializer/ETArithmeticExprMaterializer.h"

#include "SQLEngine/AETree/AEMetadataUtils.h"
#include "SQLEngine/AETree/Value/AEBinaryValueExpr.h"
#include "SQLEngine/AETree/Value/AENegate.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/DSIExtExecutorContext.h"
#include "sqlengine/ETree/Materializer/ETMaterializerUtils.h"
#include "sqlengine/ETree/Value/ETArithmeticExprFactory.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <sqlext.h>

#include <algorithm>

namespace Korva
{
namespace SQLEngine
{
namespace
{
// The most digits an exact value computed here holds.
const korva_int16 MAX_COMPUTED_PRECISION = 74;

// The type an operand of an exact quotient is converted to: the quotient's holds the quotient, not
// always the operand (2.5 / k is DECIMAL(13,12) while k may be 20), so an operand with more integer
// digits gets them beside the quotient's scale. Null where the result's own type holds the operand.
Support::AutoPtr<Support::SqlTypeMetadata> QuotientOperandType(SEArithmeticExprType in_operator,
                                                               const Support::SqlTypeMetadata& in_result,
                                                               const Support::SqlTypeMetadata& in_operand)
{
    // Other operators, and quotients that are not exact numerics, convert their operands straight
    // to the result type.
    if ((SE_ARITH_DIVIDE != in_operator) || !in_result.IsExactNumericType())
    {
        return Support::AutoPtr<Support::SqlTypeMetadata>();
    }
    // A negative scale counts as 0, so it cannot enlarge the integer part computed below.
    const korva_int16 scale = std::max<korva_int16>(0, in_result.GetScale());
    const korva_int16 digits = AEMetadataUtils::IntegerDigits(in_operand);
    // DECIMAL(13,12) leaves 13 - 12 = 1 integer digit. An operand type with 1 integer digit fits
    // and gives null; one with 10 does not.
    if (digits <= in_result.GetPrecision() - scale)
    {
        return Support::AutoPtr<Support::SqlTypeMetadata>();
    }
    // A separate type object is filled in, so the result type, which belongs to the algebraic
    // node, is not altered.
    Support::AutoPtr<Support::SqlTypeMetadata> type(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            in_result.GetSqlType(), in_result.IsUnsigned(), Support::TDW_BUFFER_OWNED));
    // With 10 integer digits and scale 12 the precision is 22. With 70 and 12 the sum of 82 is cut
    // to 74; the scale stays at 12, so the cut falls on the integer digits and leaves 62.
    const korva_int16 precision =
        std::min<korva_int16>(static_cast<korva_int16>(digits + scale), MAX_COMPUTED_PRECISION);
    type->SetPrecision(precision);
    type->SetScale(scale);
    type->SetLengthOrIntervalPrecision(static_cast<korva_uint32>(precision));
    type->SetOctetLength(static_cast<korva_uint32>(precision) + 2);
    return type;
}
} // namespace

ETArithmeticExprMaterializer::ETArithmeticExprMaterializer(ETMaterializer* in_materializer)
    : m_materializer(in_materializer)
{
    if (nullptr == m_materializer)
    {
        PSThrow::InvalidArgument("ETree/ETArithmeticExprMaterializer", __LINE__);
    }
}

Support::SharedPtr<ETValueExpr> ETArithmeticExprMaterializer::Materialize(AENegate* in_node)
{
    if (nullptr == in_node)
    {
        PSThrow::InvalidArgument("ETree/ETArithmeticExprMaterializer", __LINE__);
    }
    AEValueExpr* operand = in_node->GetOperand();
    Support::SharedPtr<ETValueExpr> value(m_materializer->MaterializeValueExpr(operand));
    Support::SqlTypeMetadata* type = in_node->GetMetadata();
    // The factory call below is given a single type for both operand and result, so the operand
    // has to be in that type first. The call works on value itself, and a conversion node it adds
    // becomes the operand of the negation.
    ETMaterializerUtils::AddConversionNode(operand, type, value,
                                           m_materializer->GetExecutorContext()->GetWarningListener());
    // Detach ends the AutoPtr's sole ownership, so the shared pointer becomes the only owner and
    // the node is not deleted twice.
    return Support::SharedPtr<ETValueExpr>(
        ETArithmeticExprFactory::MakeNewUnaryExpr(type, value, m_materializer->GetFunctorFactory()).Detach());
}

Support::SharedPtr<ETValueExpr> ETArithmeticExprMaterializer::Materialize(AEBinaryValueExpr* in_node,
                                                                          SEArithmeticExprType in_operator)
{
    if (nullptr == in_node)
    {
        PSThrow::InvalidArgument("ETree/ETArithmeticExprMaterializer", __LINE__);
    }
    AEValueExpr* leftNode = in_node->GetLeftOperand();
    AEValueExpr* rightNode = in_node->GetRightOperand();
    Support::SharedPtr<ETValueExpr> left(m_materializer->MaterializeValueExpr(leftNode));
    Support::SharedPtr<ETValueExpr> right(m_materializer->MaterializeValueExpr(rightNode));
    Support::SqlTypeMetadata* type = in_node->GetMetadata();
    // The flag comes from the algebraic node and decides whether the operands are brought to a
    // common type or combined in their own types.
    if (in_node->IsConvertOperands())
    {
        Support::IWarningListener* listener = m_materializer->GetExecutorContext()->GetWarningListener();
        // The node copies the operand types it is given.
        const Support::AutoPtr<Support::SqlTypeMetadata> leftType =
            QuotientOperandType(in_operator, *type, *leftNode->GetMetadata());
        // Each side is decided on its own: in 2.5 / k the left operand can keep the result type
        // while k gets a wider one.
        const Support::AutoPtr<Support::SqlTypeMetadata> rightType =
            QuotientOperandType(in_operator, *type, *rightNode->GetMetadata());
        // These may point into leftType and rightType, so those two must stay alive until the
        // factory call has returned.
        Support::SqlTypeMetadata* leftWanted = leftType.IsNull() ? type : leftType.Get();
        Support::SqlTypeMetadata* rightWanted = rightType.IsNull() ? type : rightType.Get();
        // Conversion comes before the factory call, which is told the wanted types and not the
        // operands' original ones.
        ETMaterializerUtils::AddConversionNode(leftNode, leftWanted, left, listener);
        ETMaterializerUtils::AddConversionNode(rightNode, rightWanted, right, listener);
        return Support::SharedPtr<ETValueExpr>(
            ETArithmeticExprFactory::MakeNewBinaryExpr(in_operator, type, leftWanted, left, rightWanted,
                                                       right, m_materializer->GetFunctorFactory())
                .Detach());
    }
    // The operands go in unconverted, so the factory is given each one's own metadata.
    return Support::SharedPtr<ETValueExpr>(
        ETArithmeticExprFactory::MakeNewBinaryExpr(in_operator, type, leftNode->GetMetadata(), left,
                                                   rightNode->GetMetadata(), right,
                                                   m_materializer->GetFunctorFactory())
            .Detach());
}
} // namespace SQLEngine
} // namespace Korva
