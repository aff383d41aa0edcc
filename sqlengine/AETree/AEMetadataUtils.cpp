/*
 * Works out the type that two operands share once an operator, a comparison or a set operation
 * joins them. CoerceComparisonType and CoerceUnionType settle the SQL type first, then size it
 * with the Calc functions, and hand back a new metadata object that the caller owns.
 * CoerceColumnMetadata merges the column flags into a result the caller supplies and ends with the
 * collation, which a table indexed by both operands' coercibility decides. The functions keep no
 * state between calls, so the order that matters is the one within each of them.
 */
#include "SQLEngine/AETree/AEMetadataUtils.h"

#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "sqlengine/AETree/AESemantics.h"
#include "sqlengine/AETree/AESqlTypesLookupTable.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/EncodingInfo.h"
#include "support/NumberConverter.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <sqlext.h>
#include <sqlucode.h>

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace Korva
{
namespace SQLEngine
{
using DSI::DSIColumnMetadata;
using Support::AutoPtr;
using Support::korva_wstring;
using Support::SingletonWrapperT;
using Support::SqlDataTypeUtilities;
using Support::SqlTypeMetadata;
using Support::SqlTypeMetadataFactory;

namespace
{
const char SOURCE_PATH[] = "AETree/AEMetadataUtils";

const korva_int32 MAX_RESULT_PRECISION = 74;
const korva_int32 MAX_RESULT_SCALE = 37;
// Caps CalcComparePrecision and sets how many digits a text operand counts for. It does not bound
// the final exact type of a comparison, which may reach MAX_RESULT_PRECISION.
const korva_int32 MAX_COMPARE_PRECISION = 38;

// Fraction digits of TIME and TIMESTAMP, leading and fraction digits of intervals.
const korva_int16 MAX_TIME_OR_INTERVAL_PRECISION = 9;

// Lengths longer than this make a union column a long character type.
const korva_uint32 MAX_SHORT_CHAR_LENGTH = 255;

// The comparison rules pass a predicate kind outside the named ones: not LIKE.
const PSNonTerminalType NOT_LIKE_PREDICATE = static_cast<PSNonTerminalType>(143);

const SqlDataTypeUtilities& TypeUtilities()
{
    return *SingletonWrapperT<SqlDataTypeUtilities>::s_instance;
}

// The AutoPtr owns the metadata from the start, so an exception raised while a caller is still
// filling it in does not leak it.
AutoPtr<SqlTypeMetadata> NewMetadata(korva_int16 in_sqlType, bool in_isUnsigned)
{
    return AutoPtr<SqlTypeMetadata>(
        SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            in_sqlType, in_isUnsigned, Support::TDW_BUFFER_OWNED));
}

// Computed types name dates and times by their ODBC 3 codes.
korva_int16 ToOdbc3Code(korva_int16 in_sqlType)
{
    switch (in_sqlType)
    {
    // The ODBC 2 codes 9, 10 and 11 become 91, 92 and 93; any other code passes through unchanged.
    case SQL_DATE:
        return SQL_TYPE_DATE;
    case SQL_TIME:
        return SQL_TYPE_TIME;
    case SQL_TIMESTAMP:
        return SQL_TYPE_TIMESTAMP;
    default:
        return in_sqlType;
    }
}

// CalcColumnSize and CalcOctetLength do not use this test: for character types they take
// SE_OP_UNION itself, and 9 or 10 raises there.
bool IsUnionLike(SEOperatorID in_operator)
{
    // 9 and 10 have no name of their own; the precision and scale rules treat them as a union.
    return (SE_OP_UNION == in_operator) || (9 == in_operator) || (10 == in_operator);
}

// Sizes of long values can add up past 32 bits; the result stays at the largest size instead of
// wrapping to a small one.
korva_uint32 Saturate(korva_uint64 in_value)
{
    // The minimum is taken before the cast: 4,000,000,000 + 1,000,000,000 gives 4,294,967,295,
    // where a 32-bit sum would wrap to 705,032,704. Callers must widen an operand to 64 bits
    // before they add or multiply, or the wrap happens before this function sees the value.
    return static_cast<korva_uint32>(
        std::min<korva_uint64>(in_value, std::numeric_limits<korva_uint32>::max()));
}

// Held in 32 bits because sums of 16-bit precisions and scales can pass the 16-bit range;
// CalcPrecision and CalcScale cap them before narrowing.
struct PrecisionScale
{
    korva_int32 m_precision;
    korva_int32 m_scale;
};

// Precision and scale before the caps, for the operators the rules serve.
PrecisionScale ResultPrecisionScale(SEOperatorID in_operator, korva_int32 p1, korva_int32 p2, korva_int32 s1,
                                    korva_int32 s2)
{
    // The larger count of digits before the point. The examples below use p1 = 10, s1 = 2 and p2 =
    // 6, s2 = 4, which gives max(8, 2) = 8.
    const korva_int32 integerDigits = std::max(p1 - s1, p2 - s2);
    switch (in_operator)
    {
    case SE_OP_PLUS:
    case SE_OP_MINUS:
        // The extra digit is for a carry: 4 + 8 + 1 = 13 with scale 4, since 99,999,999.99 +
        // 99.9999 needs nine integer digits.
        return {std::max(s1, s2) + integerDigits + 1, std::max(s1, s2)};
    case SE_OP_MULTIPLY:
        // 10 + 6 + 1 = 17 digits, 2 + 4 = 6 of them after the point.
        return {p1 + p2 + 1, s1 + s2};
    case SE_OP_DIVIDE:
    {
        // At least six places are kept: here max(6, 2 + 6 + 1) = 9. The divisor's scale adds
        // integer digits, because dividing by 0.0001 moves the point four places; the precision is
        // 10 - 2 + 4 + 9 = 21.
        const korva_int32 scale = std::max(6, s1 + p2 + 1);
        return {p1 - s1 + s2 + scale, scale};
    }
    default:
        break;
    }
    // Operators without a rule above end here, unless they count as a union.
    if (!IsUnionLike(in_operator))
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    // A union only has to hold either value, so there is no carry digit: 4 + 8 = 12 digits with
    // scale 4.
    return {std::max(s1, s2) + integerDigits, std::max(s1, s2)};
}

// Takes the line from the caller, so that the message names the place that met the type and not
// this helper.
[[noreturn]] void ThrowInvalidType(korva_int16 in_sqlType, int in_line)
{
    throw SESqlErrorException(SESqlError(SE_ERR_INVALID_SQL_DATA_TYPE),
                              {TypeUtilities().GetStringForSqlType(in_sqlType), korva_wstring(SOURCE_PATH),
                               Support::NumberConverter::ConvertIntNativeToWString(in_line)});
}

// All eight fields must match; a difference in case sensitivity alone makes two collations
// different. The answer settles the SAME_OR_ERROR and SAME_OR_CONFLICT cells of the table.
bool IsSameSequence(const DSI::DSICollatingSequence& in_left, const DSI::DSICollatingSequence& in_right)
{
    return (in_left.m_language == in_right.m_language) && (in_left.m_country == in_right.m_country) &&
           (in_left.m_variant == in_right.m_variant) && (in_left.m_selector == in_right.m_selector) &&
           (in_left.m_collationType == in_right.m_collationType) &&
           (in_left.m_isCaseSensitive == in_right.m_isCaseSensitive) &&
           (in_left.m_isAccentSensitive == in_right.m_isAccentSensitive) &&
           (in_left.m_isKanaSensitive == in_right.m_isKanaSensitive);
}

// Collating coercibility levels.
const korva_int32 COERCIBLE = 0;
const korva_int32 EXPLICIT = 1;
const korva_int32 IMPLICIT = 2;
// The highest level. The levels index COLLATION_TABLE, so they must run from 0 to 3 without a gap,
// in the order of its rows and columns.
const korva_int32 NO_COLLATION = 3;

// What one cell of the collation table does.
enum CollationSource
{
    TAKE_LEFT,
    TAKE_RIGHT,
    // Two explicit collations must be the same, whatever the operator.
    SAME_OR_ERROR,
    // Two implicit collations that differ conflict.
    SAME_OR_CONFLICT,
    // No common collation: an error for a comparison, while other operators get a result marked
    // NO_COLLATION.
    CONFLICT
};

// The level is written only when a side's collation is taken. Two differing implicit collations
// end as NO_COLLATION although their cell says IMPLICIT.
struct CollationCell
{
    korva_int32 m_coercibility;
    CollationSource m_source;
};

// Rows: the left operand's coercibility; columns: the right one's.
const CollationCell COLLATION_TABLE[4][4] = {
    {{COERCIBLE, TAKE_LEFT}, {EXPLICIT, TAKE_RIGHT}, {IMPLICIT, TAKE_RIGHT}, {NO_COLLATION, CONFLICT}},
    {{EXPLICIT, TAKE_LEFT}, {EXPLICIT, SAME_OR_ERROR}, {EXPLICIT, TAKE_LEFT}, {EXPLICIT, TAKE_LEFT}},
    {{IMPLICIT, TAKE_LEFT}, {EXPLICIT, TAKE_RIGHT}, {IMPLICIT, SAME_OR_CONFLICT}, {NO_COLLATION, CONFLICT}},
    {{NO_COLLATION, CONFLICT}, {EXPLICIT, TAKE_RIGHT}, {NO_COLLATION, CONFLICT}, {NO_COLLATION, CONFLICT}},
};

// The first level in order of precedence that either operand has, else the remaining level.
template <typename Level>
Level FirstHeld(Level in_left, Level in_right, std::initializer_list<Level> in_precedence, Level in_otherwise)
{
    // The order of the list decides and not the order of the operands, so swapping left and right
    // gives the same level.
    for (Level level : in_precedence)
    {
        if ((level == in_left) || (level == in_right))
        {
            return level;
        }
    }
    // Given without a check that either operand holds it, so the list and this value together must
    // cover the whole enumeration.
    return in_otherwise;
}

bool IsCoercibility(korva_int32 in_value)
{
    return (COERCIBLE <= in_value) && (in_value <= NO_COLLATION);
}
} // namespace

// The cap leaves the scale alone, so what it cuts is integer digits: multiplying two operands of
// precision 38 and scale 10 asks for 77 digits with scale 20, and gets 74 with scale 20.
korva_int16 AEMetadataUtils::CalcPrecision(SEOperatorID in_operator, korva_int16 in_leftPrecision,
                                           korva_int16 in_rightPrecision, korva_int16 in_leftScale,
                                           korva_int16 in_rightScale)
{
    const korva_int32 precision =
        ResultPrecisionScale(in_operator, in_leftPrecision, in_rightPrecision, in_leftScale, in_rightScale)
            .m_precision;
    return static_cast<korva_int16>(std::min(precision, MAX_RESULT_PRECISION));
}

// Capped apart from the precision. Dividing two operands of precision 38 and scale 0 asks for
// max(6, 39) = 39 places and gets 37; with the precision capped at 74, 37 integer digits remain.
korva_int16 AEMetadataUtils::CalcScale(SEOperatorID in_operator, korva_int16 in_leftPrecision,
                                       korva_int16 in_rightPrecision, korva_int16 in_leftScale,
                                       korva_int16 in_rightScale)
{
    const korva_int32 scale =
        ResultPrecisionScale(in_operator, in_leftPrecision, in_rightPrecision, in_leftScale, in_rightScale)
            .m_scale;
    return static_cast<korva_int16>(std::min(scale, MAX_RESULT_SCALE));
}

// The larger precision, capped for exact types alone. CoerceComparisonType keeps this value for
// the other types and works out its own for exact ones.
korva_int16 AEMetadataUtils::CalcComparePrecision(korva_int16 in_sqlType, korva_int16 in_leftPrecision,
                                                  korva_int16 in_rightPrecision)
{
    korva_int32 precision = std::max(in_leftPrecision, in_rightPrecision);
    if (TypeUtilities().IsExactNumericType(in_sqlType))
    {
        precision = std::min(precision, MAX_COMPARE_PRECISION);
    }
    return static_cast<korva_int16>(precision);
}

// Needs the precision already chosen for the common type, so CalcComparePrecision comes first. An
// exact type cannot have more places than digits: precision 5 with scales 2 and 8 gives 5.
korva_int16 AEMetadataUtils::CalcCompareScale(korva_int16 in_sqlType, korva_int16 in_precision,
                                              korva_int16 in_leftScale, korva_int16 in_rightScale)
{
    korva_int16 scale = std::max(in_leftScale, in_rightScale);
    if (TypeUtilities().IsExactNumericType(in_sqlType))
    {
        scale = std::min(scale, in_precision);
    }
    return scale;
}

korva_uint32 AEMetadataUtils::CalcColumnSize(korva_int16 in_sqlType, bool in_isSigned,
                                             korva_uint32 in_leftSize, korva_uint32 in_rightSize,
                                             SEOperatorID in_operator)
{
    switch (in_sqlType)
    {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR:
        if (SE_OP_PLUS == in_operator)
        {
            // Concatenation: the result must hold both texts one after the other.
            return Saturate(static_cast<korva_uint64>(in_leftSize) + in_rightSize);
        }
        if (SE_OP_UNION == in_operator)
        {
            return std::max(in_leftSize, in_rightSize);
        }
        // This raises, so control does not run on into the binary cases.
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        if (SE_OP_UNION == in_operator)
        {
            return std::max(in_leftSize, in_rightSize);
        }
        // Binary sizes are worked out for a union only, while CalcOctetLength also adds up binary
        // operands for other operators.
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        return 20;
    case SQL_BIGINT:
        return in_isSigned ? 20 : 19;
    case SQL_INTEGER:
    case SQL_REAL:
        return 4;
    case SQL_SMALLINT:
        return 2;
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return 8;
    case SQL_DATE:
    case SQL_TIME:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
        return 6;
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIMESTAMP:
        return 16;
    case SQL_GUID:
        return 36;
    case SQL_BIT:
    case SQL_TINYINT:
        return 1;
    default:
        // Types not listed, intervals among them, get 0 and no error. CoerceUnionType therefore
        // sizes intervals itself and does not call this function for them.
        return 0;
    }
}

// Reads the SQL type, the encoding and the precision back from io_result, so these must be set
// before the call; CoerceUnionType calls it last for that reason. The length counts characters and
// matters for character types only, and the two operands are read for binary types only.
void AEMetadataUtils::CalcOctetLength(SEOperatorID in_operator, korva_uint32 in_length,
                                      const SqlTypeMetadata* in_left, const SqlTypeMetadata* in_right,
                                      SqlTypeMetadata* io_result)
{
    const korva_int16 sqlType = io_result->GetSqlType();
    korva_uint32 octetLength = 0;
    switch (sqlType)
    {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR:
    {
        if ((SE_OP_PLUS != in_operator) && (SE_OP_UNION != in_operator))
        {
            PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
        }
        const Support::EncodingType encoding = io_result->GetEncoding();
        // Room for the widest code points: with two code units of two bytes each, 10 characters
        // take 10 * 2 * 2 = 40 bytes.
        octetLength =
            Saturate(static_cast<korva_uint64>(in_length) *
                     static_cast<korva_uint64>(Support::EncodingInfo::GetMaxCodeUnitsInCodePoint(encoding)) *
                     static_cast<korva_uint64>(Support::EncodingInfo::GetNumBytesInCodeUnit(encoding)));
        break;
    }
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        // Two bytes beyond the digits, for a sign and a decimal point: precision 12 gives 14.
        octetLength = static_cast<korva_uint32>(io_result->GetPrecision()) + 2;
        break;
    case SQL_INTEGER:
    case SQL_REAL:
        octetLength = 4;
        break;
    case SQL_SMALLINT:
        octetLength = 2;
        break;
    case SQL_FLOAT:
    case SQL_DOUBLE:
        octetLength = 8;
        break;
    case SQL_DATE:
    case SQL_TIME:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
        octetLength = 6;
        break;
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIMESTAMP:
    case SQL_GUID:
        octetLength = 16;
        break;
    case SQL_BIT:
    case SQL_TINYINT:
        octetLength = 1;
        break;
    case SQL_BIGINT:
        octetLength = 20;
        break;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        // Binary lengths are already in bytes, so they come from the operands: 100 and 50 give 100
        // for a union and 150 for any other operator.
        octetLength =
            (SE_OP_UNION == in_operator)
                ? std::max(in_left->GetOctetLength(), in_right->GetOctetLength())
                : Saturate(static_cast<korva_uint64>(in_left->GetOctetLength()) + in_right->GetOctetLength());
        break;
    default:
        // Every interval type gets one fixed size. Any other type left over is refused here, where
        // CalcColumnSize would answer 0.
        if (!TypeUtilities().IsIntervalType(sqlType))
        {
            ThrowInvalidType(sqlType, __LINE__);
        }
        octetLength = 34;
        break;
    }
    io_result->SetOctetLength(octetLength);
}

korva_int16 AEMetadataUtils::IntegerDigits(const SqlTypeMetadata& in_type)
{
    // A negative scale counts as 0, so it adds no integer digits: precision 10 with scale 2 gives
    // 8, and precision 4 with scale 4 gives 0.
    if (in_type.IsExactNumericType())
    {
        return static_cast<korva_int16>(in_type.GetPrecision() -
                                        std::max<korva_int16>(0, in_type.GetScale()));
    }
    // Integer types count the digits of their largest value: 32,767 has 5 and 2,147,483,647 has
    // 10. The largest unsigned 64-bit value has one digit more than the signed one.
    switch (in_type.GetSqlType())
    {
    case SQL_BIT:
        return 1;
    case SQL_TINYINT:
        return 3;
    case SQL_SMALLINT:
        return 5;
    case SQL_INTEGER:
        return 10;
    case SQL_BIGINT:
        return in_type.IsUnsigned() ? 20 : 19;
    default:
        // For approximate numbers, text, dates and the like, 0 means that the type gives no count.
        return 0;
    }
}

namespace
{
// The integer digits an exact or integer value of the type can hold, a fraction's one among them; 0
// for other types.
korva_int32 CompareIntegerDigits(const SqlTypeMetadata& in_type)
{
    const korva_int32 digits = AEMetadataUtils::IntegerDigits(in_type);
    // With precision 2 and scale 2 on both sides the common type becomes precision 3, scale 2,
    // leaving a digit before the point.
    return in_type.IsExactNumericType() ? std::max<korva_int32>(1, digits) : digits;
}

// The places after the point an exact value of the type has; 0 for other types.
korva_int32 ComparePlaces(const SqlTypeMetadata& in_type)
{
    const korva_int16 sqlType = in_type.GetSqlType();
    return ((SQL_DECIMAL == sqlType) || (SQL_NUMERIC == sqlType))
               ? std::max<korva_int16>(0, in_type.GetScale())
               : 0;
}

bool IsTextType(const SqlTypeMetadata& in_type)
{
    return in_type.IsCharacterType() || in_type.IsWideCharacterType();
}

// The node type is tested first, so that GetAsLiteral is asked of literal nodes only.
bool IsCharacterStringLiteral(const AEValueExpr* in_value)
{
    return (AE_NT_LITERAL == in_value->GetNodeType()) &&
           (PS_LITERAL_CHARSTR == in_value->GetAsLiteral()->GetLiteralType());
}
} // namespace

// Metadata cannot tell a string literal from a column of the same type, so the nodes are looked at
// here and the answer goes along as two flags. Both values must already have metadata, since it is
// dereferenced at once.
AutoPtr<SqlTypeMetadata> AEMetadataUtils::CoerceComparisonType(AEValueExpr* in_left, AEValueExpr* in_right)
{
    return CoerceComparisonType(*in_left->GetMetadata(), *in_right->GetMetadata(),
                                IsCharacterStringLiteral(in_left), IsCharacterStringLiteral(in_right));
}

AutoPtr<SqlTypeMetadata> AEMetadataUtils::CoerceComparisonType(const SqlTypeMetadata& in_left,
                                                               const SqlTypeMetadata& in_right,
                                                               bool in_isLeftCharLiteral,
                                                               bool in_isRightCharLiteral)
{
    korva_int16 sqlType = 0;
    // True when exactly one side is a string literal. With two literals neither can lend the other
    // a type, so the table decides as it does for two plain values.
    if (in_isLeftCharLiteral != in_isRightCharLiteral)
    {
        // A string literal takes the type of the value it is compared with, without a table check.
        sqlType = ToOdbc3Code(in_isLeftCharLiteral ? in_right.GetSqlType() : in_left.GetSqlType());
    }
    else
    {
        sqlType = AESqlTypesLookupTable::GetEntry(AE_LUT_BOOLEAN_COERCION, &in_left, &in_right);
    }
    const bool isUnsigned =
        AEUtils::IsCoercedTypeUnsigned(sqlType, in_left.IsUnsigned(), in_right.IsUnsigned());
    // Looks at the operands' own types and not the common one, so a literal is still judged as
    // text although it took the other side's type above.
    AESemantics::ValidatePredicateOperands(in_left.GetSqlType(), in_right.GetSqlType(), NOT_LIKE_PREDICATE);

    AutoPtr<SqlTypeMetadata> result = NewMetadata(sqlType, isUnsigned);
    // Final for types that are not exact; for exact ones both precision and scale are replaced
    // further down.
    korva_int16 precision = CalcComparePrecision(sqlType, in_left.GetPrecision(), in_right.GetPrecision());
    korva_uint32 length =
        std::max(in_left.GetLengthOrIntervalPrecision(), in_right.GetLengthOrIntervalPrecision());
    // A time or interval type holds at most 9 digits; the other operand's digits or length (an
    // integer compared with a timestamp, a character column with an interval) must not push the
    // common type past them.
    if (result->IsTimeType() || result->IsIntervalType())
    {
        precision = std::min(precision, MAX_TIME_OR_INTERVAL_PRECISION);
    }
    if (result->IsIntervalType())
    {
        length = std::min(length, static_cast<korva_uint32>(MAX_TIME_OR_INTERVAL_PRECISION));
    }
    korva_int16 scale = CalcCompareScale(sqlType, precision, in_left.GetScale(), in_right.GetScale());
    if (TypeUtilities().IsExactNumericType(sqlType))
    {
        // Both sides are converted to the common type before they meet, so it keeps the integer
        // digits of each and the larger scale; where that passes the largest precision, places give
        // way, never integer digits. (Capped at 38 with the scale kept, a quotient's 37 places left
        // one integer digit, and 10.5 compared with 0 failed to convert.)
        korva_int32 integerDigits = std::max(CompareIntegerDigits(in_left), CompareIntegerDigits(in_right));
        // Precision 10, scale 2 against precision 6, scale 4 needs 8 integer digits and 4 places,
        // so precision 12. The larger of the two precisions, 10, would leave only 6 integer digits
        // beside the 4 places.
        const korva_int32 places = std::max(ComparePlaces(in_left), ComparePlaces(in_right));
        // With 2.20 as precision 3, scale 2 on the other side, text raises the integer digits from
        // 1 to 38 - 2 = 36, and the common type becomes precision 38, scale 2.
        if (IsTextType(in_left) || IsTextType(in_right))
        {
            // Text holds a number of any size (a column, or a marker bound as text): the other
            // side's digits, a literal's those of its text, must not bound it ('18.94' = 2.20).
            integerDigits = std::max(integerDigits, MAX_COMPARE_PRECISION - places);
        }
        // When the sum passes 74 the places shrink: 60 integer digits and 37 places ask for 97, so
        // the precision is 74 and the scale min(37, 74 - 60) = 14. The scale stops at 0 should the
        // integer digits alone pass the cap.
        const korva_int32 digits = std::min(integerDigits + places, MAX_RESULT_PRECISION);
        precision = static_cast<korva_int16>(digits);
        scale = static_cast<korva_int16>(std::max<korva_int32>(0, std::min(places, digits - integerDigits)));
    }
    result->SetPrecision(precision);
    result->SetScale(scale);
    result->SetLengthOrIntervalPrecision(length);
    return result;
}

AutoPtr<SqlTypeMetadata> AEMetadataUtils::CoerceUnionType(const SqlTypeMetadata& in_left,
                                                          const SqlTypeMetadata& in_right)
{
    const SEOperatorID op = AESqlTypesLookupTable::LUTCodeToOperatorID(AE_LUT_UNION);
    korva_int16 sqlType = AESqlTypesLookupTable::GetEntry(AE_LUT_UNION, &in_left, &in_right);
    const SqlDataTypeUtilities& utilities = TypeUtilities();
    // These flags are taken before a character type may change to its long form below; they hold
    // for both forms, so they are not worked out again.
    const bool isExact = utilities.IsExactNumericType(sqlType);
    const bool isCharOrBinary = utilities.IsCharacterOrBinaryType(sqlType);
    const bool isInterval = utilities.IsIntervalType(sqlType);

    korva_int16 precision = 0;
    korva_int16 scale = 0;
    if (isExact)
    {
        // Precision 10, scale 2 with precision 6, scale 4 gives precision 12, scale 4, so each
        // branch's values fit.
        precision = CalcPrecision(op, in_left.GetPrecision(), in_right.GetPrecision(), in_left.GetScale(),
                                  in_right.GetScale());
        scale = CalcScale(op, in_left.GetPrecision(), in_right.GetPrecision(), in_left.GetScale(),
                          in_right.GetScale());
    }
    else if (isCharOrBinary || isInterval)
    {
        precision = std::max(in_left.GetPrecision(), in_right.GetPrecision());
    }

    korva_uint32 length = 0;
    if (SQL_NUMERIC == sqlType)
    {
        length = static_cast<korva_uint32>(in_left.GetPrecision());
    }
    else if (isInterval)
    {
        length = std::max(in_left.GetLengthOrIntervalPrecision(), in_right.GetLengthOrIntervalPrecision());
    }
    else
    {
        const bool isSigned = !(in_left.IsUnsigned() && in_right.IsUnsigned());
        length =
            CalcColumnSize(sqlType, isSigned, in_left.GetColumnSize(in_left.GetLengthOrIntervalPrecision()),
                           in_right.GetColumnSize(in_right.GetLengthOrIntervalPrecision()), op);
        // The type can change only once the size is known: character sizes of 200 and 300 give 300
        // and so a long type, while 255 stays short. It must happen before the metadata is
        // created, which fixes the SQL type. Binary types keep theirs at any size.
        if (MAX_SHORT_CHAR_LENGTH < length)
        {
            if ((SQL_CHAR == sqlType) || (SQL_VARCHAR == sqlType))
            {
                sqlType = SQL_LONGVARCHAR;
            }
            else if ((SQL_WCHAR == sqlType) || (SQL_WVARCHAR == sqlType))
            {
                sqlType = SQL_WLONGVARCHAR;
            }
        }
    }

    AutoPtr<SqlTypeMetadata> result = NewMetadata(sqlType, false);
    // Types outside these two groups keep the precision and scale the factory gave them.
    if (isExact)
    {
        result->SetPrecision(precision);
        result->SetScale(scale);
    }
    else if (isCharOrBinary || isInterval)
    {
        result->SetPrecision(precision);
    }
    result->SetLengthOrIntervalPrecision(length);
    CalcOctetLength(op, length, &in_left, &in_right, result.Get());
    return result;
}

void AEMetadataUtils::CoerceColumnMetadata(SEOperatorID in_operator, korva_int16 in_sqlType, bool in_isSigned,
                                           const DSIColumnMetadata& in_left,
                                           const DSIColumnMetadata& in_right, DSIColumnMetadata& io_result)
{
    // The result may be the left operand itself: read both before writing.
    const DSIColumnMetadata left = in_left;
    const DSIColumnMetadata right = in_right;

    // A flag set on either operand is set on the result.
    io_result.m_caseSensitive = left.m_caseSensitive || right.m_caseSensitive;
    io_result.m_autoUnique = left.m_autoUnique || right.m_autoUnique;

    // The less certain answer wins: no nulls with unknown gives unknown, and only two operands
    // without nulls give a result without them.
    io_result.m_nullable = FirstHeld(left.m_nullable, right.m_nullable,
                                     {DSI::DSI_NULLABLE, DSI::DSI_NULLABLE_UNKNOWN}, DSI::DSI_NO_NULLS);
    // The tighter limit wins, so that no search is promised that one operand does not allow: a
    // character-only column with a basic one gives character-only.
    io_result.m_searchable =
        FirstHeld(left.m_searchable, right.m_searchable,
                  {DSI::DSI_PRED_NONE, DSI::DSI_PRED_CHAR, DSI::DSI_PRED_BASIC}, DSI::DSI_SEARCHABLE);
    // Read-only on either side makes the result read-only; it is writable only when both operands
    // are.
    io_result.m_updatable = FirstHeld(left.m_updatable, right.m_updatable,
                                      {DSI::DSI_READ_ONLY, DSI::DSI_READWRITE_UNKNOWN}, DSI::DSI_WRITE);

    // Gets the copies, because io_result may be the left operand and its flags have been written
    // by now. A collation error raised here leaves those flags changed.
    CoerceCollatingSequence(in_operator, left, right, io_result);
}

void AEMetadataUtils::CoerceCollatingSequence(SEOperatorID in_operator, const DSIColumnMetadata& in_left,
                                              const DSIColumnMetadata& in_right, DSIColumnMetadata& io_result)
{
    // Both levels index the table next, so a value outside 0 to 3 must be stopped before that.
    if (!IsCoercibility(in_left.m_collatingCoercibility) || !IsCoercibility(in_right.m_collatingCoercibility))
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    const CollationCell& cell =
        COLLATION_TABLE[in_left.m_collatingCoercibility][in_right.m_collatingCoercibility];
    const bool isSame = IsSameSequence(in_left.m_collatingSequence, in_right.m_collatingSequence);

    CollationSource source = cell.m_source;
    if (SAME_OR_ERROR == source)
    {
        if (!isSame)
        {
            throw SESqlErrorException(SESqlError(SE_ERR_INCOMPATIBLE_COLLATIONS));
        }
        // The two sequences are equal at this point, so either side would serve.
        source = TAKE_LEFT;
    }
    else if (SAME_OR_CONFLICT == source)
    {
        // Settled here, so that the switch below has only taking a side or a conflict left to act
        // on.
        source = isSame ? TAKE_LEFT : CONFLICT;
    }

    switch (source)
    {
    case TAKE_LEFT:
        io_result.m_collatingSequence = in_left.m_collatingSequence;
        io_result.m_collatingCoercibility = cell.m_coercibility;
        return;
    case TAKE_RIGHT:
        io_result.m_collatingSequence = in_right.m_collatingSequence;
        io_result.m_collatingCoercibility = cell.m_coercibility;
        return;
    case CONFLICT:
    // These two were replaced above and are listed only to cover the enumeration.
    case SAME_OR_ERROR:
    case SAME_OR_CONFLICT:
        break;
    }
    // A comparison cannot go on without one collation to order by, so the conflict is an error at
    // once.
    if (SE_OP_COMPARISON == in_operator)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INCOMPATIBLE_COLLATIONS));
    }
    // Other operators put the conflict off: only the level is written, and the result's sequence
    // stays as it was. By the table, comparing such a value later raises the error, unless the
    // other side has an explicit collation, which then wins.
    io_result.m_collatingCoercibility = NO_COLLATION;
}
} // namespace SQLEngine
} // namespace Korva
