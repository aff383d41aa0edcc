/*
 * Works out the result type and column description of an arithmetic node with two operands. A
 * derived class passes its operands to the constructor and then calls InitializeNewNode with its
 * operator's lookup code. InitializeMetadata first fits a literal to the other operand, then asks
 * the coercion handler for a type, and falls back on the engine's lookup table when the handler
 * gives none. UpdateMetadata types text markers that meet numbers, then derives the result again
 * if its SQL type changed or is an exact numeric.
 */
#include "SQLEngine/AETree/Value/AEBinaryValueExpr.h"

#include "SQLEngine/AETree/AEMetadataUtils.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEBoundTypes.h"
#include "sqlengine/AETree/AESqlTypesLookupTable.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/ICoercionHandler.h"
#include "support/ScopeGuard.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::ScopeGuard;
using Support::SqlTypeMetadata;

namespace
{
const char* const SOURCE_PATH = "AETree/Value/AEBinaryValueExpr";

// Longer character results of a concatenation are long character types.
const korva_uint32 MAX_SHORT_CONCAT_LENGTH = 4096;

// The length of an interval result: the largest leading precision.
const korva_uint32 INTERVAL_RESULT_LENGTH = 9;

// BIT is left out here, so UpdateLiteralMetadata does not retype a literal that stands beside a
// BIT; IsNumberOrBit adds it for interval scaling.
bool IsNumeric(const SqlTypeMetadata& in_type)
{
    return in_type.IsIntegerType() || in_type.IsApproximateNumericType() || in_type.IsExactNumericType();
}

bool IsDateOrTimestamp(const SqlTypeMetadata& in_type)
{
    return (Support::TDW_SQL_TYPE_DATE == in_type.GetTDWType()) ||
           (Support::TDW_SQL_TYPE_TIMESTAMP == in_type.GetTDWType());
}

bool IsTimestamp(const SqlTypeMetadata& in_type)
{
    return Support::TDW_SQL_TYPE_TIMESTAMP == in_type.GetTDWType();
}

// Takes the bare code because InitializeMetadata has to ask this about a result type before its
// metadata object exists.
bool IsExactNumericCode(korva_int16 in_sqlType)
{
    return (SQL_NUMERIC == in_sqlType) || (SQL_DECIMAL == in_sqlType);
}

// A number that an interval may be multiplied or divided by.
bool IsNumberOrBit(const SqlTypeMetadata& in_type)
{
    return IsNumeric(in_type) || (SQL_BIT == in_type.GetSqlType());
}

const Support::SqlDataTypeUtilities& TypeUtilities()
{
    return *Support::SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance;
}

// A number's precision counts its digits and says nothing about fractional seconds, so only the
// interval's counts: an interval of precision 6 times a DECIMAL(10,2) gives 6, not 10. Without a
// number the finer side wins, so 3 and 6 give 6.
korva_int16 IntervalPrecision(const SqlTypeMetadata& in_left, const SqlTypeMetadata& in_right)
{
    if (TypeUtilities().IsNumericType(in_left.GetSqlType()))
    {
        return in_right.GetPrecision();
    }
    if (TypeUtilities().IsNumericType(in_right.GetSqlType()))
    {
        return in_left.GetPrecision();
    }
    return std::max(in_left.GetPrecision(), in_right.GetPrecision());
}

// Narrow stays narrow and wide stays wide. Other codes come back unchanged, so the caller may pass
// any type whose length is over the limit.
korva_int16 LongCharacterType(korva_int16 in_sqlType)
{
    switch (in_sqlType)
    {
    case SQL_CHAR:
    case SQL_VARCHAR:
        return SQL_LONGVARCHAR;
    case SQL_WCHAR:
    case SQL_WVARCHAR:
        return SQL_WLONGVARCHAR;
    default:
        return in_sqlType;
    }
}

bool IsText(const SqlTypeMetadata& in_type)
{
    return in_type.IsCharacterType() || in_type.IsWideCharacterType();
}

// Changes in_operand only when in_other is numeric, so two texts are left alone. The caller runs
// it once in each direction, as either side may hold the marker.
void TypeTextMarkerAsNumber(AEValueExpr* in_operand, AEValueExpr* in_other)
{
    if (!AEUtils::IsTypeNumeric(in_other->GetMetadata()->GetSqlType()))
    {
        return;
    }
    if (AE_NT_PARAMETER == in_operand->GetNodeType())
    {
        if (IsText(*in_operand->GetMetadata()))
        {
            in_operand->GetAsParameter()->TypeBoundTextAsNumber();
        }
        return;
    }
    // So too the markers bound as text that a derived table's column or a scalar subquery reads.
    std::vector<AENode*> between;
    const std::vector<AEParameter*> markers = AEBoundTypes::FindStandInMarkers(in_operand, between);
    // The operand itself must also read as text: a numeric value that is fed by text markers is
    // left as it is.
    if (markers.empty() || !IsText(*in_operand->GetMetadata()))
    {
        return;
    }
    for (AEParameter* marker : markers)
    {
        // The markers may be bound with different types, and only those bound as text are changed.
        if (IsText(*marker->GetMetadata()))
        {
            marker->TypeBoundTextAsNumber();
        }
    }
    // This follows the loop because the nodes collected in between have to be typed from the
    // markers' new types.
    AEBoundTypes::TypeAgainBetween(between);
}
} // namespace

// Passes the operator on to the matching handler call. A null result means that the handler has no
// type of its own for the pair; otherwise the caller owns the object. The boolean and union codes
// are not arithmetic and raise InvalidArgument.
SqlTypeMetadata* DSIICoerceType(ICoercionHandler* in_handler, const SqlTypeMetadata& in_left,
                                const SqlTypeMetadata& in_right, korva_uint32 in_leftColumnSize,
                                korva_uint32 in_rightColumnSize, AELookupTableCode in_code)
{
    switch (in_code)
    {
    case AE_LUT_PLUS:
        return in_handler->CoercePlusType(in_left, in_right, in_leftColumnSize, in_rightColumnSize);
    case AE_LUT_MINUS:
        return in_handler->CoerceMinusType(in_left, in_right, in_leftColumnSize, in_rightColumnSize);
    case AE_LUT_DIVIDE:
        return in_handler->CoerceDivideType(in_left, in_right, in_leftColumnSize, in_rightColumnSize);
    case AE_LUT_MULTIPLY:
        return in_handler->CoerceMultiplyType(in_left, in_right, in_leftColumnSize, in_rightColumnSize);
    case AE_LUT_BOOLEAN_COERCION:
    case AE_LUT_UNION:
        break;
    }
    PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
}

// io_result arrives already filled by the engine's rules, and the handler may then adjust it.
void DSIICoerceColumnMetadata(ICoercionHandler* in_handler, const DSI::DSIColumnMetadata& in_left,
                              const DSI::DSIColumnMetadata& in_right, DSI::DSIColumnMetadata& io_result,
                              AELookupTableCode in_code)
{
    switch (in_code)
    {
    case AE_LUT_PLUS:
        in_handler->CoercePlusColumnMetadata(in_left, in_right, io_result);
        return;
    case AE_LUT_MINUS:
        in_handler->CoerceMinusColumnMetadata(in_left, in_right, io_result);
        return;
    case AE_LUT_DIVIDE:
        in_handler->CoerceDivideColumnMetadata(in_left, in_right, io_result);
        return;
    case AE_LUT_MULTIPLY:
        in_handler->CoerceMultiplyColumnMetadata(in_left, in_right, io_result);
        return;
    case AE_LUT_BOOLEAN_COERCION:
    case AE_LUT_UNION:
        break;
    }
    PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
}

// No type is derived yet: that needs the operator's code, which the derived class supplies through
// InitializeNewNode.
AEBinaryValueExpr::AEBinaryValueExpr(ICoercionHandler* in_coercionHandler,
                                     Support::SharedPtr<AEValueExpr> in_left,
                                     Support::SharedPtr<AEValueExpr> in_right)
    : AEBinaryValueExprBase(in_left, in_right), m_coercionHandler(in_coercionHandler), m_convertOperands(true)
{
    // One operand that is a dynamic parameter expression is enough to mark the whole node as one.
    SetOwnDynamicParameterFlag(GetLeftOperand()->IsDynamicParameterExpr() ||
                               GetRightOperand()->IsDynamicParameterExpr());
}

AEBinaryValueExpr::AEBinaryValueExpr(const AEBinaryValueExpr& in_other)
    : AEBinaryValueExprBase(in_other), m_coercionHandler(in_other.m_coercionHandler),
      m_convertOperands(in_other.m_convertOperands)
{
}

AEBinaryValueExpr::~AEBinaryValueExpr() {}

void AEBinaryValueExpr::InitializeNewNode(AELookupTableCode in_code)
{
    // The node is gone once an error leaves its constructor: the operands, which the caller may
    // still hold, must not point back at it.
    ScopeGuard undo(
        [this]()
        {
            GetLeftOperand()->SetParent(nullptr);
            GetRightOperand()->SetParent(nullptr);
        });
    InitializeMetadata(in_code);
    undo.Dismiss();
}

// Gives a numeric literal a type that suits the numeric operand beside it. Nothing happens if the
// types already match or either side is not numeric.
void AEBinaryValueExpr::UpdateLiteralMetadata(AELookupTableCode in_code)
{
    AEValueExpr* left = GetLeftOperand();
    AEValueExpr* right = GetRightOperand();
    const bool isLeftLiteral = AE_NT_LITERAL == left->GetNodeType();
    const bool isRightLiteral = AE_NT_LITERAL == right->GetNodeType();
    if (!isLeftLiteral && !isRightLiteral)
    {
        return;
    }
    const SqlTypeMetadata* leftType = left->GetMetadata();
    const SqlTypeMetadata* rightType = right->GetMetadata();
    if ((leftType->GetSqlType() == rightType->GetSqlType()) || !IsNumeric(*leftType) ||
        !IsNumeric(*rightType))
    {
        return;
    }
    korva_int16 sqlType = AESqlTypesLookupTable::GetEntry(in_code, leftType, rightType);
    // With two literals only the left one is retyped. In 1 + 2.5, where the 1 is an integer and
    // the 2.5 a DECIMAL, the 1 becomes DECIMAL and the right side stays as it is.
    if (isLeftLiteral)
    {
        // An exact numeric neighbour overrides the table's answer, so the literal takes the
        // neighbour's own code, NUMERIC or DECIMAL.
        if (IsExactNumericCode(rightType->GetSqlType()))
        {
            sqlType = rightType->GetSqlType();
        }
        left->GetAsLiteral()->UpdateSqlType(sqlType);
        return;
    }
    if (IsExactNumericCode(leftType->GetSqlType()))
    {
        sqlType = leftType->GetSqlType();
    }
    right->GetAsLiteral()->UpdateSqlType(sqlType);
}

void AEBinaryValueExpr::InitializeMetadata(AELookupTableCode in_code)
{
    // This has to run before the types and sizes are read below, since it may change a literal's
    // type.
    UpdateLiteralMetadata(in_code);

    AEValueExpr* left = GetLeftOperand();
    AEValueExpr* right = GetRightOperand();
    const SqlTypeMetadata& leftType = *left->GetMetadata();
    const SqlTypeMetadata& rightType = *right->GetMetadata();
    const korva_uint32 leftSize = left->GetColumnSize();
    const korva_uint32 rightSize = right->GetColumnSize();
    const SEOperatorID op = AESqlTypesLookupTable::LUTCodeToOperatorID(in_code);

    // The handler is asked first, and a type from it replaces the whole calculation in the else
    // branch.
    AutoPtr<SqlTypeMetadata> handlerType(
        DSIICoerceType(m_coercionHandler, leftType, rightType, leftSize, rightSize, in_code));
    if (!handlerType.IsNull())
    {
        SetOwnMetadata(handlerType);
    }
    else
    {
        korva_int16 sqlType = AESqlTypesLookupTable::GetEntry(in_code, &leftType, &rightType);

        const bool isScaling = (AE_LUT_DIVIDE == in_code) || (AE_LUT_MULTIPLY == in_code);
        // In these pairs the operands differ in kind by design, as with a date plus a number or an
        // interval times a number, so they are flagged as not to be converted. An interval plus an
        // interval keeps the flag as it was.
        if (IsDateOrTimestamp(leftType) || IsDateOrTimestamp(rightType) ||
            (isScaling && ((leftType.IsIntervalType() && IsNumberOrBit(rightType)) ||
                           (rightType.IsIntervalType() && IsNumberOrBit(leftType)))))
        {
            m_convertOperands = false;
        }

        korva_int16 precision = 0;
        korva_int16 scale = 0;
        korva_uint32 length = 0;
        if (IsExactNumericCode(sqlType))
        {
            precision = AEMetadataUtils::CalcPrecision(op, leftType.GetPrecision(), rightType.GetPrecision(),
                                                       leftType.GetScale(), rightType.GetScale());
            scale = AEMetadataUtils::CalcScale(op, leftType.GetPrecision(), rightType.GetPrecision(),
                                               leftType.GetScale(), rightType.GetScale());
            length = static_cast<korva_uint32>(precision);
        }
        else if (TypeUtilities().IsIntervalType(sqlType))
        {
            precision = IntervalPrecision(leftType, rightType);
            length = INTERVAL_RESULT_LENGTH;
        }
        else
        {
            // The left timestamp's precision wins if both sides are timestamps. The value is used
            // further down only if the result is itself a timestamp.
            if (IsTimestamp(leftType))
            {
                precision = leftType.GetPrecision();
            }
            else if (IsTimestamp(rightType))
            {
                precision = rightType.GetPrecision();
            }
            // The size is worked out as unsigned only when both operands are unsigned.
            const bool isSigned = !(leftType.IsUnsigned() && rightType.IsUnsigned());
            length = AEMetadataUtils::CalcColumnSize(sqlType, isSigned, leftSize, rightSize, op);
            // The limit itself still fits the short type: a VARCHAR result of length 4096 stays
            // VARCHAR, while one of 5000 becomes LONGVARCHAR. The switch must precede the creation
            // of the metadata, which is made from this code.
            if (MAX_SHORT_CONCAT_LENGTH < length)
            {
                sqlType = LongCharacterType(sqlType);
            }
        }

        AutoPtr<SqlTypeMetadata> type(
            Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
                sqlType, false, Support::TDW_BUFFER_OWNED));
        // For a timestamp the scale is still 0 here, since only the exact numeric branch
        // calculates one.
        if (IsExactNumericCode(sqlType) || IsTimestamp(*type))
        {
            type->SetPrecision(precision);
            type->SetScale(scale);
        }
        else if (type->IsIntervalType())
        {
            type->SetPrecision(precision);
        }
        type->SetLengthOrIntervalPrecision(length);
        AEMetadataUtils::CalcOctetLength(op, length, &leftType, &rightType, type.Get());
        GetOwnColumnMetadata().m_columnLength = length;
        SetOwnMetadata(type);
    }

    // Both roads meet here, so the sign and SQL type are read from the stored result, whether the
    // handler or the engine chose it.
    const SqlTypeMetadata* result = GetOwnMetadata();
    AEMetadataUtils::CoerceColumnMetadata(op, result->GetSqlType(), !result->IsUnsigned(),
                                          *left->GetColumnMetadata(), *right->GetColumnMetadata(),
                                          GetOwnColumnMetadata());
    // The handler comes after the engine's rules, so its changes to the description are the ones
    // that stand.
    DSIICoerceColumnMetadata(m_coercionHandler, *left->GetColumnMetadata(), *right->GetColumnMetadata(),
                             GetOwnColumnMetadata(), in_code);
}

// Returns true if the type was derived anew under another SQL type, or if an exact result did not
// keep its earlier type.
bool AEBinaryValueExpr::UpdateMetadata(AELookupTableCode in_code)
{
    // A marker bound as text that meets a number is read as a number, as the translated road
    // reads it ('100.25' + 1.5 is 101.75); two texts stay texts (+ joins them).
    TypeTextMarkerAsNumber(GetLeftOperand(), GetRightOperand());
    TypeTextMarkerAsNumber(GetRightOperand(), GetLeftOperand());
    // Looked up only after both markers have been settled, since their new types decide the entry.
    const korva_int16 sqlType = AESqlTypesLookupTable::GetEntry(in_code, GetLeftOperand()->GetMetadata(),
                                                                GetRightOperand()->GetMetadata());
    const SqlTypeMetadata* own = GetOwnMetadata();
    if ((nullptr == own) || (sqlType != own->GetSqlType()))
    {
        InitializeMetadata(in_code);
        return true;
    }
    // Outside NUMERIC and DECIMAL an unchanged SQL type ends the update, and the node keeps the
    // metadata it has.
    if (!IsExactNumericCode(sqlType))
    {
        return false;
    }
    // An exact result is worked out again whole: a bound DECIMAL keeps the SQL type a marker had
    // at prepare but brings its own precision and scale, which the result's follow.
    const SqlTypeMetadata before = *own;
    // The SQL type alone cannot show the change: a marker typed DECIMAL(10,2) at prepare may be
    // bound as DECIMAL(12,4), with the same code but other digits.
    InitializeMetadata(in_code);
    return !AEBoundTypes::IsBoundTypeKept(before, *GetOwnMetadata());
}

bool AEBinaryValueExpr::IsEquivalentInEitherOrder(const AENode* in_other) const
{
    // The nodes themselves must match before the children of in_other are read.
    if (!IsEqual(in_other))
    {
        return false;
    }
    const AENode* left = GetLeftOperand();
    const AENode* right = GetRightOperand();
    const AENode* otherLeft = in_other->GetChild(0);
    const AENode* otherRight = in_other->GetChild(1);
    // Each operand has to pair with a different one on the other side: a + b matches b + a, but a
    // + a does not match a + b.
    return (left->IsEquivalent(otherLeft) && right->IsEquivalent(otherRight)) ||
           (left->IsEquivalent(otherRight) && right->IsEquivalent(otherLeft));
}

} // namespace SQLEngine
} // namespace Korva
