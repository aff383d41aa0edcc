// The rules that work out the metadata of a value combined from two operands: precision, scale,
// column size and octet length of arithmetic, concatenation and union results, the common type of
// two compared values and of two UNION or CASE columns, and the column description of a result.
// The result type itself comes from AESqlTypesLookupTable.
#ifndef KORVA_SQLENGINE_AEMETADATAUTILS_H
#define KORVA_SQLENGINE_AEMETADATAUTILS_H

#include "SQLEngine/SEOperatorID.h"
#include "support/AutoPtr.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}

namespace DSI
{
class DSIColumnMetadata;
}

namespace SQLEngine
{
class AEValueExpr;

class AEMetadataUtils
{
public:
    AEMetadataUtils() = delete;

    // The integer digits a value of an exact, integer or bit type can have; 0 for other types.
    static korva_int16 IntegerDigits(const Support::SqlTypeMetadata& in_type);

    // Precision of an exact-numeric result of the operator, at most 74; "InvalidArgument" for an
    // operator other than add, subtract, multiply, divide and union.
    static korva_int16 CalcPrecision(SEOperatorID in_operator, korva_int16 in_leftPrecision,
                                     korva_int16 in_rightPrecision, korva_int16 in_leftScale,
                                     korva_int16 in_rightScale);

    // Scale of an exact-numeric result of the operator, at most 37; same operators.
    static korva_int16 CalcScale(SEOperatorID in_operator, korva_int16 in_leftPrecision,
                                 korva_int16 in_rightPrecision, korva_int16 in_leftScale,
                                 korva_int16 in_rightScale);

    // Precision of the common type of two compared values: the larger, at most 38 for exact numerics.
    static korva_int16 CalcComparePrecision(korva_int16 in_sqlType, korva_int16 in_leftPrecision,
                                            korva_int16 in_rightPrecision);

    // Scale of the common type of two compared values: the larger, at most the precision for exact
    // numerics.
    static korva_int16 CalcCompareScale(korva_int16 in_sqlType, korva_int16 in_precision,
                                        korva_int16 in_leftScale, korva_int16 in_rightScale);

    // Column size of a result of the type; character sizes add up for a concatenation and take the
    // larger for a union. "InvalidArgument" for a character or binary result of another operator.
    static korva_uint32 CalcColumnSize(korva_int16 in_sqlType, bool in_isSigned, korva_uint32 in_leftSize,
                                       korva_uint32 in_rightSize, SEOperatorID in_operator);

    // Writes the octet length of the result from its type, its length and, for binary results, the
    // operands' octet lengths.
    static void CalcOctetLength(SEOperatorID in_operator, korva_uint32 in_length,
                                const Support::SqlTypeMetadata* in_left,
                                const Support::SqlTypeMetadata* in_right,
                                Support::SqlTypeMetadata* io_result);

    // The common type of two compared values; a character-string literal compared with another
    // value takes that value's type. Raises "IncompatibleBinaryOperandTypes" for a pair the
    // coercion table refuses and "CompareBinaryTypesNotSupported" for a binary operand.
    static Support::AutoPtr<Support::SqlTypeMetadata>
    CoerceComparisonType(const Support::SqlTypeMetadata& in_left, const Support::SqlTypeMetadata& in_right,
                         bool in_isLeftCharLiteral, bool in_isRightCharLiteral);

    // The same for two value expressions: an operand counts as a character-string literal when it
    // is a literal of that kind.
    static Support::AutoPtr<Support::SqlTypeMetadata> CoerceComparisonType(AEValueExpr* in_left,
                                                                           AEValueExpr* in_right);

    // The common type of two UNION columns or CASE branches; "IncompatibleBinaryOperandTypes" for a
    // pair the union table refuses.
    static Support::AutoPtr<Support::SqlTypeMetadata>
    CoerceUnionType(const Support::SqlTypeMetadata& in_left, const Support::SqlTypeMetadata& in_right);

    // Combines the nullability, searchability, updatability, auto-uniqueness, case sensitivity and
    // collation of two operands into the result, which may be the left operand itself. The type and
    // sign are not used.
    static void CoerceColumnMetadata(SEOperatorID in_operator, korva_int16 in_sqlType, bool in_isSigned,
                                     const DSI::DSIColumnMetadata& in_left,
                                     const DSI::DSIColumnMetadata& in_right,
                                     DSI::DSIColumnMetadata& io_result);

    // The collation of the result by the two operands' coercibility; a conflict fails a comparison
    // with "IncompatibleCollations" and leaves any other result without a collation.
    static void CoerceCollatingSequence(SEOperatorID in_operator, const DSI::DSIColumnMetadata& in_left,
                                        const DSI::DSIColumnMetadata& in_right,
                                        DSI::DSIColumnMetadata& io_result);
};
} // namespace SQLEngine
} // namespace Korva

#endif
