/*
 * Works out the result type, the column description and the expected argument types of one call by
 * interpreting the rule codes in the function's catalogue row. Describe makes one SfcCallTypes,
 * whose constructor settles the common type of the coerced arguments; Make then runs for the
 * result and once per expected argument. The result has to be made first because an expected type
 * may be a copy of it. Where arguments share a type, the coercion handler is asked first and the
 * coercion table answers when the handler gives nothing.
 */
#include "sqlengine/AEBuilder/Value/AEScalarFnCallTypes.h"

#include "SQLEngine/AETree/AEMetadataUtils.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "sqlengine/AEBuilder/Value/AEScalarFnArgs.h"
#include "sqlengine/AEBuilder/Value/AEScalarFnMetadataFactory.h"
#include "sqlengine/AEBuilder/Value/AEScalarFnRule.h"
#include "sqlengine/AETree/AESqlTypesLookupTable.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/ICoercionHandler.h"
#include "support/EncodingInfo.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <limits>

namespace Korva
{
namespace SQLEngine
{
using DSI::DSIColumnMetadata;
using Support::AutoPtr;
using Support::SqlTypeMetadata;

namespace
{
// Names the source in the internal error raised for a rule code that has no usable case.
const char* const SFC_SOURCE = "AEBuilder/Value/AEScalarFnCallTypes";
// What a dynamic parameter counts as in the character rules.
const korva_uint32 SFC_PARAMETER_LENGTH = 255;
// REPEAT's least result length and REPLACE's result lengths.
const korva_uint32 SFC_REPEAT_LENGTH = 4096;
// One argument longer than this moves REPLACE from this length to the long one below.
const korva_uint32 SFC_REPLACE_LENGTH = 4096;
const korva_uint32 SFC_REPLACE_LONG_LENGTH = 2147483647;
// The most digits a decimal value holds.
const korva_int16 SFC_MAX_EXACT_PRECISION = 38;

Support::SqlDataTypeUtilities* SfcTypeUtilities()
{
    return Support::SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance;
}

// The character view of an argument: a dynamic parameter is CHAR(255) without being typed.
struct SfcView
{
    korva_int16 m_sqlType;
    // For an argument that is not a parameter this is its length-or-interval-precision value,
    // whatever its type.
    korva_uint32 m_length;
};

SfcView SfcCharView(AEValueExpr* in_expr)
{
    // Answered before the metadata is reached, so the parameter's own length plays no part: two
    // parameters add up to 255 + 255 = 510 under the sum rule.
    if (AEScalarFnArgs::IsParameter(in_expr))
    {
        return {SQL_CHAR, SFC_PARAMETER_LENGTH};
    }
    SqlTypeMetadata* type = AEScalarFnArgs::ThroughNegation(in_expr)->GetMetadata();
    return {type->GetSqlType(), type->GetLengthOrIntervalPrecision()};
}

// A numeric argument's own type, any other as DOUBLE. A negation answers its operand's type, except
// for an unsigned integer, whose negation is of a wider signed type.
AutoPtr<SqlTypeMetadata> SfcNumberCopy(AEValueExpr* in_expr)
{
    SqlTypeMetadata* type = in_expr->GetMetadata();
    if (AEUtils::IsTypeNumeric(type->GetSqlType()))
    {
        return AEUtils::CloneMetadata(*type);
    }
    return AEScalarFnArgs::NewType(SQL_DOUBLE);
}

// The precision is not checked here; LiteralPrecision relies on the type itself refusing one that
// is out of range.
AutoPtr<SqlTypeMetadata> SfcTimestamp(korva_int16 in_precision)
{
    AutoPtr<SqlTypeMetadata> type = AEScalarFnArgs::NewType(SQL_TYPE_TIMESTAMP);
    type->SetPrecision(in_precision);
    return type;
}

// The fraction digits a timestamp made from the value keeps: those of a date, time or timestamp
// type; a value of another type (a text, say) may carry all nine.
korva_int16 SfcFractionPrecision(const SqlTypeMetadata& in_type)
{
    return in_type.IsDatetimeType() ? in_type.GetPrecision() : 9;
}

// The common type of two arguments: the coercion handler's answer, else the coercion table's.
korva_int16 SfcCoercedPairType(ICoercionHandler* in_handler, AEValueExpr* in_first, AEValueExpr* in_second)
{
    SqlTypeMetadata* first = in_first->GetMetadata();
    SqlTypeMetadata* second = in_second->GetMetadata();
    // A null answer means that the handler leaves the pair to the table. From a real answer the
    // SQL type alone is kept, because the length rules measure the arguments themselves.
    AutoPtr<SqlTypeMetadata> answer(
        in_handler->CoerceOtherType(*first, *second, in_first->GetColumnSize(), in_second->GetColumnSize()));
    if (!answer.IsNull())
    {
        return answer->GetSqlType();
    }
    return AESqlTypesLookupTable::GetEntry(AE_LUT_BOOLEAN_COERCION, first, second);
}

// Used where no argument supplies a description: for rows that ask for a new one, and for copying
// rows whose first argument is a parameter.
AutoPtr<DSIColumnMetadata> SfcNewDescription()
{
    AutoPtr<DSIColumnMetadata> description(new DSIColumnMetadata());
    description->m_collatingCoercibility = 0;
    return description;
}

// Everything a call's type rules read, computed once per call.
class SfcCallTypes
{
public:
    // The coercion runs up front because both Make and Describe read m_coerced. REPLACE takes its
    // own path since it joins three arguments. Positions count from 1, so 0 in m_coercedFirst
    // means that the row has no pair, and m_coerced then stays 0. The arguments are fetched by
    // position, so the count must have been checked before.
    SfcCallTypes(ICoercionHandler* in_handler, const AEScalarFnRule& in_rule, AEValueList* in_arguments)
        : m_handler(in_handler), m_rule(in_rule), m_arguments(in_arguments)
    {
        if (AE_FN_TYPE_REPLACE == in_rule.m_result.m_rule)
        {
            DescribeReplace();
        }
        else if (0 != in_rule.m_coercedFirst)
        {
            m_coerced =
                SfcCoercedPairType(m_handler, Arg(in_rule.m_coercedFirst), Arg(in_rule.m_coercedSecond));
        }
    }

    // Makes a new type for one rule code. in_result is null while the result itself is being made,
    // so AE_FN_TYPE_RESULT_COPY, which dereferences it, can stand for an expected argument but not
    // for a row's result.
    AutoPtr<SqlTypeMetadata> Make(const AEFnTypeSpec& in_spec, const SqlTypeMetadata* in_result)
    {
        switch (in_spec.m_rule)
        {
        case AE_FN_TYPE_PLAIN:
            return AEScalarFnArgs::NewType(in_spec.m_sqlType);
        case AE_FN_TYPE_CHARACTER:
            return AEScalarFnMetadataFactory::MakeCharacterTypeMetadata(in_spec.m_sqlType, in_spec.m_length);
        case AE_FN_TYPE_CHAR_VIEW:
        {
            // The argument's type gives the character family and its length picks the form: a
            // VARCHAR of 100 characters is viewed as CHAR(100), and one of 5000 as long text.
            const SfcView view = SfcCharView(Arg(in_spec.m_arg));
            return AEScalarFnMetadataFactory::MakeCharacterTypeMetadata(view.m_sqlType, view.m_length);
        }
        case AE_FN_TYPE_COERCED:
            // The family comes from the common type of the pair, the length from the one argument
            // that the spec names.
            return AEScalarFnMetadataFactory::MakeCharacterTypeMetadata(
                m_coerced, SfcCharView(Arg(in_spec.m_arg)).m_length);
        case AE_FN_TYPE_COERCED_SUM:
        {
            // Both lengths are at most 2^32 - 1: their sum is kept from wrapping to a short type.
            const korva_uint64 sum =
                static_cast<korva_uint64>(SfcCharView(Arg(m_rule.m_coercedFirst)).m_length) +
                SfcCharView(Arg(m_rule.m_coercedSecond)).m_length;
            // The sum is capped at the largest signed 32-bit value: lengths of 2147483647 and 255
            // give 2147483647.
            return AEScalarFnMetadataFactory::MakeCharacterTypeMetadata(
                m_coerced, static_cast<korva_uint32>(
                               std::min<korva_uint64>(sum, std::numeric_limits<korva_int32>::max())));
        }
        case AE_FN_TYPE_AT_LEAST_4096:
        {
            // The repeat count is not read. An argument of 10 characters gives varying text of
            // 4096, while one of 5000 keeps its 5000 and becomes long text.
            const SfcView view = SfcCharView(Arg(in_spec.m_arg));
            return AEScalarFnMetadataFactory::MakeCharacterTypeMetadata(
                view.m_sqlType, std::max(view.m_length, SFC_REPEAT_LENGTH));
        }
        case AE_FN_TYPE_NUMBER:
            return AEScalarFnArgs::IsParameter(Arg(in_spec.m_arg)) ? AEScalarFnArgs::NewType(SQL_DOUBLE)
                                                                   : SfcNumberCopy(Arg(in_spec.m_arg));
        case AE_FN_TYPE_NUMBER_CARRY:
        {
            if (AEScalarFnArgs::IsParameter(Arg(in_spec.m_arg)))
            {
                return AEScalarFnArgs::NewType(SQL_DOUBLE);
            }
            AutoPtr<SqlTypeMetadata> type = SfcNumberCopy(Arg(in_spec.m_arg));
            if (type->IsExactNumericType())
            {
                // The extra digit makes room for a carry: 999.99 as DECIMAL(5, 2) may round up to
                // 1000.00, which needs 6 digits. A precision of 38 stays at 38, and the scale is
                // left alone.
                type->SetPrecision(std::min<korva_int16>(type->GetPrecision() + 1, SFC_MAX_EXACT_PRECISION));
            }
            return type;
        }
        case AE_FN_TYPE_TIMESTAMP_OF:
            return SfcTimestamp(SfcFractionPrecision(*Arg(in_spec.m_arg)->GetMetadata()));
        case AE_FN_TYPE_TIMESTAMP_PRECISION:
            return SfcTimestamp(static_cast<korva_int16>(in_spec.m_length));
        case AE_FN_TYPE_LITERAL_PRECISION:
            return SfcTimestamp(LiteralPrecision(Arg(in_spec.m_arg)));
        case AE_FN_TYPE_TIMESTAMPADD:
            // Adding fractions of a second can produce digits that the third argument lacks, so
            // that keyword takes all nine. With another keyword the third argument's digits are
            // enough: a timestamp with 3 digits plus some days keeps 3.
            return SfcTimestamp(
                AEScalarFnArgs::IsFractionKeyword(AEScalarFnArgs::IntervalKeyword(m_rule.m_id, m_arguments))
                    ? 9
                    : SfcFractionPrecision(*Arg(3)->GetMetadata()));
        case AE_FN_TYPE_NULL:
        {
            // One wide character. The octet length follows the encoding's code unit, so it is 2
            // for UTF-16.
            AutoPtr<SqlTypeMetadata> type = AEScalarFnArgs::NewType(SQL_WCHAR);
            type->SetLengthOrIntervalPrecision(1);
            type->SetOctetLength(
                static_cast<korva_uint32>(Support::EncodingInfo::GetNumBytesInCodeUnit(type->GetEncoding())));
            return type;
        }
        case AE_FN_TYPE_MOD:
            return MakeModResult();
        case AE_FN_TYPE_IFNULL:
            return MakeIfNullResult();
        case AE_FN_TYPE_REPLACE:
            return MakeReplaceResult();
        case AE_FN_TYPE_RESULT_COPY:
            // A separate copy is needed because the result and the expected types are owned and
            // freed independently.
            return AEUtils::CloneMetadata(*in_result);
        // A position that is really used must not carry this code: it falls to the throw below, as
        // does a value outside the enumeration.
        case AE_FN_TYPE_NONE:
            break;
        }
        PSThrow::InvalidArgument(SFC_SOURCE, __LINE__);
    }

    // Call this once per object: the REPLACE case gives its prepared description away, and a
    // second call would find it gone.
    AutoPtr<DSIColumnMetadata> Describe()
    {
        switch (m_rule.m_description)
        {
        case AE_FN_DESC_NONE:
            return AutoPtr<DSIColumnMetadata>();
        case AE_FN_DESC_NEW:
            return SfcNewDescription();
        case AE_FN_DESC_COPY_OR_NEW:
            if (AEScalarFnArgs::IsParameter(Arg(1)))
            {
                return SfcNewDescription();
            }
            return CopyDescription();
        case AE_FN_DESC_COPY:
            return CopyDescription();
        case AE_FN_DESC_COERCED:
        {
            AutoPtr<DSIColumnMetadata> description(new DSIColumnMetadata());
            const DSIColumnMetadata& first = *Arg(m_rule.m_coercedFirst)->GetColumnMetadata();
            const DSIColumnMetadata& second = *Arg(m_rule.m_coercedSecond)->GetColumnMetadata();
            // The engine's merge fills the description first and the handler then works on the
            // same object, so the handler has the last word. In the opposite order the merge could
            // overwrite the handler's answer.
            AEMetadataUtils::CoerceColumnMetadata(m_rule.m_descriptionOperator, m_coerced, true, first,
                                                  second, *description);
            m_handler->CoerceOtherColumnMetadata(first, second, *description);
            return description;
        }
        case AE_FN_DESC_REPLACE:
            return AutoPtr<DSIColumnMetadata>(m_replaceDescription.Detach());
        }
        PSThrow::InvalidArgument(SFC_SOURCE, __LINE__);
    }

private:
    AEValueExpr* Arg(korva_uint8 in_position) const { return AEScalarFnArgs::Get(m_arguments, in_position); }

    AutoPtr<DSIColumnMetadata> CopyDescription() const
    {
        // Reads the operand's description when the argument is negated, and copies it so that the
        // call owns a description apart from the argument's.
        return AutoPtr<DSIColumnMetadata>(
            new DSIColumnMetadata(*AEScalarFnArgs::ThroughNegation(Arg(1))->GetColumnMetadata()));
    }

    // A literal precision as given; one outside 16 bits stays out of range instead of wrapping into
    // it, so the timestamp type refuses it. Any other argument keeps all nine digits.
    static korva_int16 LiteralPrecision(AEValueExpr* in_expr)
    {
        if (!AEScalarFnArgs::IsLiteral(in_expr))
        {
            return 9;
        }
        const korva_int32 precision = AEScalarFnMetadataFactory::GetIntegerLiteralValue(in_expr);
        // A plain cast would turn 65539 into 3 and accept it as a valid precision; clamping gives
        // 32767, which is still recognisably out of range. A literal 3 stays 3 and -1 stays -1.
        return static_cast<korva_int16>(std::clamp<korva_int32>(
            precision, std::numeric_limits<korva_int16>::min(), std::numeric_limits<korva_int16>::max()));
    }

    // Two parameters give BIGINT; otherwise the handler's or the coercion table's type of the two
    // number copies, unsigned only when both are, with the digits of both for an exact result.
    AutoPtr<SqlTypeMetadata> MakeModResult()
    {
        if (AEScalarFnArgs::IsParameter(Arg(1)) && AEScalarFnArgs::IsParameter(Arg(2)))
        {
            return AEScalarFnArgs::NewType(SQL_BIGINT);
        }
        AutoPtr<SqlTypeMetadata> first = SfcNumberCopy(Arg(1));
        AutoPtr<SqlTypeMetadata> second = SfcNumberCopy(Arg(2));
        // Column sizes are taken from the copies, not from the arguments: a text argument counts
        // as DOUBLE here, and its own size would not describe that type.
        AutoPtr<SqlTypeMetadata> answer(m_handler->CoerceOtherType(
            *first, *second, first->GetColumnSize(first->GetLengthOrIntervalPrecision()),
            second->GetColumnSize(second->GetLengthOrIntervalPrecision())));
        // The handler's answer is taken whole, including its digits and sign; the steps below
        // shape the table's answer alone.
        if (!answer.IsNull())
        {
            return answer;
        }
        const korva_int16 type =
            AESqlTypesLookupTable::GetEntry(AE_LUT_BOOLEAN_COERCION, first.Get(), second.Get());
        AutoPtr<SqlTypeMetadata> result =
            AEScalarFnArgs::NewType(type, first->IsUnsigned() && second->IsUnsigned());
        if ((SQL_DECIMAL == type) || (SQL_NUMERIC == type))
        {
            // Precision and scale both come from the union rule over the same four inputs, so they
            // must be worked out as a pair. Other result types keep the digits of their standard
            // description.
            const korva_int16 precision =
                AEMetadataUtils::CalcPrecision(SE_OP_UNION, first->GetPrecision(), second->GetPrecision(),
                                               first->GetScale(), second->GetScale());
            const korva_int16 scale =
                AEMetadataUtils::CalcScale(SE_OP_UNION, first->GetPrecision(), second->GetPrecision(),
                                           first->GetScale(), second->GetScale());
            result->SetPrecision(precision);
            result->SetScale(scale);
        }
        return result;
    }

    // The first argument's type, as long as the longer of two character or binary values.
    AutoPtr<SqlTypeMetadata> MakeIfNullResult()
    {
        AutoPtr<SqlTypeMetadata> result = AEUtils::CloneMetadata(*Arg(1)->GetMetadata());
        const SqlTypeMetadata* second = Arg(2)->GetMetadata();
        const auto holdsText = [](const SqlTypeMetadata& in_type)
        { return in_type.IsCharacterType() || in_type.IsWideCharacterType() || in_type.IsBinaryType(); };
        // Both sides must hold text or binary data, since a number's value in this field is not a
        // text length. CHAR(5) with VARCHAR(20) gives CHAR of length 20; CHAR(5) with INTEGER
        // stays at 5.
        if (holdsText(*result) && holdsText(*second))
        {
            result->SetLengthOrIntervalPrecision(
                std::max(result->GetLengthOrIntervalPrecision(), second->GetLengthOrIntervalPrecision()));
        }
        return result;
    }

    // REPLACE's common type H of its three arguments and the description merged from the first two.
    void DescribeReplace()
    {
        AEValueExpr* first = Arg(1);
        AEValueExpr* second = Arg(2);
        AEValueExpr* third = Arg(3);
        SqlTypeMetadata* firstType = first->GetMetadata();
        SqlTypeMetadata* secondType = second->GetMetadata();
        SqlTypeMetadata* thirdType = third->GetMetadata();
        const bool bothUnsigned = firstType->IsUnsigned() && secondType->IsUnsigned();
        // In the table lookups the third argument counts by its character view, so a parameter
        // there is a CHAR.
        const korva_int16 thirdView = SfcCharView(third).m_sqlType;
        AutoPtr<SqlTypeMetadata> pair(m_handler->CoerceOtherType(
            *firstType, *secondType, first->GetColumnSize(), second->GetColumnSize()));
        m_replaceDescription = AutoPtr<DSIColumnMetadata>(new DSIColumnMetadata());
        const DSIColumnMetadata& firstDescription = *first->GetColumnMetadata();
        const DSIColumnMetadata& secondDescription = *second->GetColumnMetadata();
        if (pair.IsNull())
        {
            const korva_int16 pairType =
                AESqlTypesLookupTable::GetEntry(AE_LUT_BOOLEAN_COERCION, firstType, secondType);
            AEMetadataUtils::CoerceColumnMetadata(SE_OP_COMPARISON, pairType, true, firstDescription,
                                                  secondDescription, *m_replaceDescription);
            // The pair exists here as a type code without metadata, so the lookup is given codes
            // and signs instead of type objects.
            m_coerced = AESqlTypesLookupTable::GetEntry(AE_LUT_BOOLEAN_COERCION, pairType, bothUnsigned,
                                                        thirdView, thirdType->IsUnsigned());
            return;
        }
        m_handler->CoerceOtherColumnMetadata(firstDescription, secondDescription, *m_replaceDescription);
        // The pair's column size is read from the merged description, so the handler must have
        // filled that description before this call.
        AutoPtr<SqlTypeMetadata> all(m_handler->CoerceOtherType(
            *pair, *thirdType, m_replaceDescription->m_columnLength, third->GetColumnSize()));
        m_coerced = !all.IsNull()
                        ? all->GetSqlType()
                        : AESqlTypesLookupTable::GetEntry(AE_LUT_BOOLEAN_COERCION, pair->GetSqlType(),
                                                          bothUnsigned, thirdView, thirdType->IsUnsigned());
    }

    // Varying text of 4096 characters, or long text when an argument is longer than that.
    AutoPtr<SqlTypeMetadata> MakeReplaceResult()
    {
        bool isLong = false;
        for (korva_uint8 position = 1; position <= 3; ++position)
        {
            // One long argument is enough, whichever it is: lengths 10, 5 and 4096 give varying
            // text, while 10, 5 and 4097 give long text.
            isLong = isLong || (SfcCharView(Arg(position)).m_length > SFC_REPLACE_LENGTH);
        }
        // A common type that is not wide gives the narrow form, even when it is not a character
        // type at all.
        const bool isWide = SfcTypeUtilities()->IsWideCharacterType(m_coerced);
        if (isLong)
        {
            return AEScalarFnMetadataFactory::MakeCharacterTypeMetadata(
                isWide ? SQL_WLONGVARCHAR : SQL_LONGVARCHAR, SFC_REPLACE_LONG_LENGTH);
        }
        return AEScalarFnMetadataFactory::MakeCharacterTypeMetadata(isWide ? SQL_WVARCHAR : SQL_VARCHAR,
                                                                    SFC_REPLACE_LENGTH);
    }

    // The handler, the row and the argument list are borrowed and must outlive this object, which
    // lives for one Describe call.
    ICoercionHandler* m_handler;
    const AEScalarFnRule& m_rule;
    AEValueList* m_arguments;
    // The common type of the row's pair (REPLACE: of all three arguments).
    korva_int16 m_coerced = 0;
    // Stays empty for functions other than REPLACE; Describe hands it over.
    AutoPtr<DSIColumnMetadata> m_replaceDescription;
};
} // namespace

void AEScalarFnCallTypes::Describe(ICoercionHandler* in_coercionHandler, const AEScalarFnRule& in_rule,
                                   AEValueList* in_arguments, AutoPtr<SqlTypeMetadata>& out_metadata,
                                   AutoPtr<DSIColumnMetadata>& out_columnMetadata,
                                   std::vector<SqlTypeMetadata*>& out_expectedArgMetadata)
{
    SfcCallTypes types(in_coercionHandler, in_rule, in_arguments);
    AutoPtr<SqlTypeMetadata> result = types.Make(in_rule.m_result, nullptr);
    AutoPtr<DSIColumnMetadata> description = types.Describe();
    for (korva_uint8 i = 0; i < in_rule.m_argCount; ++i)
    {
        // Detaching passes ownership to the caller's vector. If a later rule raises, the types
        // appended so far stay there for the caller to free.
        out_expectedArgMetadata.push_back(types.Make(in_rule.m_expected[i], result.Get()).Detach());
    }
    // The two out parameters are set last, so an exception above leaves them as they were and
    // frees the local result and description.
    out_metadata = result;
    out_columnMetadata = description;
}

} // namespace SQLEngine
} // namespace Korva
