/*
 * Works out what CONVERT and CAST yield and whether the conversion is allowed. GetTargetType
 * checks the argument count and turns the type name in the second argument into an SQL type code;
 * Validate and MakeNewMetadata both begin with it. MakeConversionMetadata then derives length,
 * precision and scale from the first argument, lets written attributes such as DECIMAL(10, 2)
 * override them, and lists one expected type per argument. The legality check sits in Validate
 * alone, so building metadata does not show that the conversion is permitted. Nothing is kept
 * between calls, though a number literal in the arguments may be retyped on the way.
 */
#include "sqlengine/AEBuilder/Value/AEConversionFnRules.h"

#include "sqlengine/AEBuilder/Value/AEScalarFnArgs.h"

#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/EncodingInfo.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
using DSI::DSIColumnMetadata;
using Support::AutoPtr;
using Support::korva_wstring;
using Support::SqlTypeMetadata;

namespace
{
const char* const CONVERSION_RULES_PATH = "AEBuilder/Value/AEConversionFnRules";

// Length of a result whose length does not follow from the value, and of the type-name argument.
const korva_uint32 CFR_DEFAULT_LENGTH = 256;

// Leading precision of an interval result.
const korva_uint32 CFR_INTERVAL_LEADING_PRECISION = 9;

// One accepted spelling and the ODBC type code it stands for; several spellings may share a code.
struct CfrTypeName
{
    const char* m_name;
    korva_int16 m_sqlType;
};

// Names are matched whole, so the order of the entries is free. SQL_DATE, SQL_TIME and
// SQL_TIMESTAMP give the same codes as their SQL_TYPE_ forms, so both spellings lead to the same
// target type.
const CfrTypeName CFR_CONVERT_NAMES[] = {
    {"SQL_BIGINT", SQL_BIGINT},
    {"SQL_BINARY", SQL_BINARY},
    {"SQL_BIT", SQL_BIT},
    {"SQL_CHAR", SQL_CHAR},
    {"SQL_DECIMAL", SQL_DECIMAL},
    {"SQL_DOUBLE", SQL_DOUBLE},
    {"SQL_FLOAT", SQL_FLOAT},
    {"SQL_GUID", SQL_GUID},
    {"SQL_INTEGER", SQL_INTEGER},
    {"SQL_LONGVARBINARY", SQL_LONGVARBINARY},
    {"SQL_LONGVARCHAR", SQL_LONGVARCHAR},
    {"SQL_NUMERIC", SQL_NUMERIC},
    {"SQL_REAL", SQL_REAL},
    {"SQL_SMALLINT", SQL_SMALLINT},
    {"SQL_TYPE_DATE", SQL_TYPE_DATE},
    {"SQL_DATE", SQL_TYPE_DATE},
    {"SQL_TYPE_TIME", SQL_TYPE_TIME},
    {"SQL_TIME", SQL_TYPE_TIME},
    {"SQL_TYPE_TIMESTAMP", SQL_TYPE_TIMESTAMP},
    {"SQL_TIMESTAMP", SQL_TYPE_TIMESTAMP},
    {"SQL_TINYINT", SQL_TINYINT},
    {"SQL_VARBINARY", SQL_VARBINARY},
    {"SQL_VARCHAR", SQL_VARCHAR},
    {"SQL_WCHAR", SQL_WCHAR},
    {"SQL_WVARCHAR", SQL_WVARCHAR},
    {"SQL_WLONGVARCHAR", SQL_WLONGVARCHAR},
    {"SQL_INTERVAL_DAY", SQL_INTERVAL_DAY},
    {"SQL_INTERVAL_DAY_TO_HOUR", SQL_INTERVAL_DAY_TO_HOUR},
    {"SQL_INTERVAL_DAY_TO_MINUTE", SQL_INTERVAL_DAY_TO_MINUTE},
    {"SQL_INTERVAL_DAY_TO_SECOND", SQL_INTERVAL_DAY_TO_SECOND},
    {"SQL_INTERVAL_HOUR", SQL_INTERVAL_HOUR},
    {"SQL_INTERVAL_HOUR_TO_MINUTE", SQL_INTERVAL_HOUR_TO_MINUTE},
    {"SQL_INTERVAL_HOUR_TO_SECOND", SQL_INTERVAL_HOUR_TO_SECOND},
    {"SQL_INTERVAL_MINUTE", SQL_INTERVAL_MINUTE},
    {"SQL_INTERVAL_MINUTE_TO_SECOND", SQL_INTERVAL_MINUTE_TO_SECOND},
    {"SQL_INTERVAL_MONTH", SQL_INTERVAL_MONTH},
    {"SQL_INTERVAL_SECOND", SQL_INTERVAL_SECOND},
    {"SQL_INTERVAL_YEAR", SQL_INTERVAL_YEAR},
    {"SQL_INTERVAL_YEAR_TO_MONTH", SQL_INTERVAL_YEAR_TO_MONTH},
};

// The SQL spellings, written with one blank between words because the whole text is compared. CHAR
// VARYING and VARCHAR both give SQL_VARCHAR.
const CfrTypeName CFR_CAST_NAMES[] = {
    {"CHARACTER", SQL_CHAR},
    {"CHAR", SQL_CHAR},
    {"CHARACTER VARYING", SQL_VARCHAR},
    {"CHAR VARYING", SQL_VARCHAR},
    {"VARCHAR", SQL_VARCHAR},
    {"NATIONAL CHARACTER", SQL_WCHAR},
    {"NATIONAL CHAR", SQL_WCHAR},
    {"NCHAR", SQL_WCHAR},
    {"NATIONAL CHARACTER VARYING", SQL_WVARCHAR},
    {"NATIONAL CHAR VARYING", SQL_WVARCHAR},
    {"NCHAR VARYING", SQL_WVARCHAR},
    {"BIT", SQL_BIT},
    {"NUMERIC", SQL_NUMERIC},
    {"DECIMAL", SQL_DECIMAL},
    {"DEC", SQL_DECIMAL},
    {"INTEGER", SQL_INTEGER},
    {"INT", SQL_INTEGER},
    {"SMALLINT", SQL_SMALLINT},
    {"DATE", SQL_TYPE_DATE},
    {"TIME", SQL_TYPE_TIME},
    {"TIMESTAMP", SQL_TYPE_TIMESTAMP},
    {"FLOAT", SQL_FLOAT},
    {"REAL", SQL_REAL},
    {"DOUBLE PRECISION", SQL_DOUBLE},
    {"INTERVAL DAY", SQL_INTERVAL_DAY},
    {"INTERVAL DAY TO HOUR", SQL_INTERVAL_DAY_TO_HOUR},
    {"INTERVAL DAY TO MINUTE", SQL_INTERVAL_DAY_TO_MINUTE},
    {"INTERVAL DAY TO SECOND", SQL_INTERVAL_DAY_TO_SECOND},
    {"INTERVAL HOUR", SQL_INTERVAL_HOUR},
    {"INTERVAL HOUR TO MINUTE", SQL_INTERVAL_HOUR_TO_MINUTE},
    {"INTERVAL HOUR TO SECOND", SQL_INTERVAL_HOUR_TO_SECOND},
    {"INTERVAL MINUTE", SQL_INTERVAL_MINUTE},
    {"INTERVAL MINUTE TO SECOND", SQL_INTERVAL_MINUTE_TO_SECOND},
    {"INTERVAL MONTH", SQL_INTERVAL_MONTH},
    {"INTERVAL SECOND", SQL_INTERVAL_SECOND},
    {"INTERVAL YEAR", SQL_INTERVAL_YEAR},
    {"INTERVAL YEAR TO MONTH", SQL_INTERVAL_YEAR_TO_MONTH},
};

// Searches either table from the front. N is deduced from the array, so a table can grow without a
// count to maintain. The result 0 can mean "not found" because no entry carries that code.
template <size_t N>
korva_int16 CfrFindTypeName(const CfrTypeName (&in_names)[N], const korva_wstring& in_name)
{
    for (const CfrTypeName& entry : in_names)
    {
        if (in_name.IsEqualAscii(entry.m_name, false))
        {
            return entry.m_sqlType;
        }
    }
    return 0;
}

Support::SqlDataTypeUtilities& CfrTypes()
{
    return *Support::SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance;
}

// The intervals with a seconds field, whose fraction is a precision as for times.
bool CfrIsSecondsInterval(korva_int16 in_sqlType)
{
    return (SQL_INTERVAL_DAY_TO_SECOND == in_sqlType) || (SQL_INTERVAL_HOUR_TO_SECOND == in_sqlType) ||
           (SQL_INTERVAL_MINUTE_TO_SECOND == in_sqlType) || (SQL_INTERVAL_SECOND == in_sqlType);
}

// The number of characters after the first full stop of a text, 0 without one.
korva_int16 CfrDigitsAfterFullStop(const korva_wstring& in_text)
{
    const std::string text = in_text.GetAsUTF8();
    const std::string::size_type stop = text.find('.');
    if (std::string::npos == stop)
    {
        return 0;
    }
    // The tail is turned back into a korva_wstring so that its length is counted in that string's
    // units and not in UTF-8 bytes. The text 12.345 leaves 345 and gives 3; a text ending in the
    // full stop gives 0.
    return static_cast<korva_int16>(korva_wstring(text.substr(stop + 1)).GetLength());
}

// The most digits an exact number of the engine holds.
const korva_int64 CFR_MAX_EXACT_PRECISION = 38;

// The value of a CAST type attribute (the 10 and the 2 of DECIMAL(10, 2)), -1 when it is no
// unsigned whole number.
korva_int64 CfrAttributeValue(AEValueExpr* in_attribute)
{
    if ((AE_NT_LITERAL != in_attribute->GetNodeType()) ||
        (PS_LITERAL_USINT != in_attribute->GetAsLiteral()->GetLiteralType()))
    {
        return -1;
    }
    const std::string text = in_attribute->GetAsLiteral()->GetLiteralValue().GetAsUTF8();
    // Eighteen digits always fit in 64 bits, so std::stoll below cannot overflow and throw. A
    // nineteen-digit 9999999999999999999 would already exceed the limit of 9223372036854775807.
    if (text.empty() || (18 < text.size()) || (std::string::npos != text.find_first_not_of("0123456789")))
    {
        return -1;
    }
    return std::stoll(text);
}

// CAST(x AS DECIMAL(p, s)) and NUMERIC(p, s): the attributes after the type name give the result's
// precision and scale. Any other type with attributes (a length, VARCHAR(10), is not taken: the
// value would have to be cut to it), or a value out of range (a precision of 0 or above 38, a scale
// above the precision), is refused with the type as written.
void CfrApplyTypeAttributes(korva_int16 in_targetType, AEValueList* in_arguments, SqlTypeMetadata& io_result)
{
    Support::SqlDataTypeUtilities& types = CfrTypes();
    const korva_uint32 count = in_arguments->GetChildCount();
    std::vector<korva_int64> values;
    // Collects the type as written for the error message, for example DECIMAL(10,50). The second
    // argument must already be known to be a literal, which GetTargetType checks.
    korva_wstring written = AEScalarFnArgs::Get(in_arguments, 2)->GetAsLiteral()->GetLiteralValue();
    written += korva_wstring("(");
    for (korva_uint32 i = 3; i <= count; ++i)
    {
        AEValueExpr* attribute = AEScalarFnArgs::Get(in_arguments, i);
        // An unusable attribute goes in as -1 and fails the range test further down, so the loop
        // can still finish the text for the message.
        values.push_back(CfrAttributeValue(attribute));
        written += korva_wstring((3 < i) ? "," : "");
        // An attribute that is not a literal has no text to quote and is shown as a question mark.
        written += (AE_NT_LITERAL == attribute->GetNodeType()) ? attribute->GetAsLiteral()->GetLiteralValue()
                                                               : korva_wstring("?");
    }
    written += korva_wstring(")");
    bool valid = false;
    if (types.IsExactNumericType(in_targetType))
    {
        // At least one value exists, since the caller comes here only with more than two
        // arguments. A single attribute means a scale of 0, so DECIMAL(10) is treated as
        // DECIMAL(10, 0).
        const korva_int64 precision = values[0];
        const korva_int64 scale = (2 == values.size()) ? values[1] : 0;
        // DECIMAL(38, 38) passes; DECIMAL(0), DECIMAL(39) and DECIMAL(5, 7) do not. The -1 of an
        // unusable attribute fails as well. Values that pass are at most 38, so the 16-bit casts
        // below lose nothing.
        valid = (1 <= precision) && (precision <= CFR_MAX_EXACT_PRECISION) && (0 <= scale) &&
                (scale <= precision);
        if (valid)
        {
            io_result.SetPrecision(static_cast<korva_int16>(precision));
            io_result.SetScale(static_cast<korva_int16>(scale));
            // For an exact number with attributes the length equals the precision, replacing the
            // default of 256 set earlier by MakeConversionMetadata.
            io_result.SetLengthOrIntervalPrecision(static_cast<korva_uint32>(precision));
        }
    }
    // A target that is not an exact number never sets the flag, so VARCHAR(20) ends here whatever
    // its attribute is.
    if (!valid)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_SQL_DATA_TYPE_SPECIFIED), {written});
    }
}

// A metadata copy whose objects the caller owns, for the expected-type vector.
void CfrAppend(std::vector<SqlTypeMetadata*>& io_expected, AutoPtr<SqlTypeMetadata> in_type)
{
    // Detach ends the AutoPtr's hold on the object. Without it the object would be destroyed with
    // the parameter, and the vector would keep a dangling pointer.
    io_expected.push_back(in_type.Detach());
}
} // namespace

korva_int16 AEConversionFnRules::ValidateConvertDataType(const korva_wstring& in_name)
{
    // The CAST spellings are not consulted: CONVERT takes SQL_INTEGER but not INTEGER.
    return CfrFindTypeName(CFR_CONVERT_NAMES, in_name);
}

korva_int16 AEConversionFnRules::ValidateCastDataType(const korva_wstring& in_name)
{
    const korva_int16 castType = CfrFindTypeName(CFR_CAST_NAMES, in_name);
    // The CONVERT names serve as a second table, so CAST(x AS SQL_INTEGER) is accepted too.
    return (0 != castType) ? castType : ValidateConvertDataType(in_name);
}

korva_int16 AEConversionFnRules::GetTargetType(DSIExtDataEngineContext* in_context, SEScalarFnID in_id,
                                               AEValueList* in_arguments)
{
    const bool isCast = (SE_FN_CAST == in_id);
    // A null list counts as empty, so it ends in the argument-count error instead of being
    // dereferenced.
    const korva_uint32 count = (nullptr == in_arguments) ? 0 : in_arguments->GetChildCount();
    // CAST's type may carry one or two attributes: DECIMAL(10, 2), VARCHAR(20).
    if ((2 != count) && !(isCast && (3 <= count) && (count <= 4)))
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_SCALAR_FN_ARG_COUNT),
                                  {korva_wstring(isCast ? "CAST" : "CONVERT")});
    }
    AEValueExpr* typeName = AEScalarFnArgs::Get(in_arguments, 2);
    // Must come before GetAsLiteral below. A node of another kind raises InvalidArgument and not
    // one of the errors about unknown type names.
    if (AE_NT_LITERAL != typeName->GetNodeType())
    {
        PSThrow::InvalidArgument(CONVERSION_RULES_PATH, __LINE__);
    }
    const korva_wstring& name = typeName->GetAsLiteral()->GetLiteralValue();
    if (!isCast)
    {
        const korva_int16 convertType = ValidateConvertDataType(name);
        if (0 == convertType)
        {
            throw SESqlErrorException(SESqlError(SE_ERR_INVALID_SECOND_ARG_FOR_CONVERT_FN));
        }
        return convertType;
    }
    // ODBC's FLOAT is double precision, whatever a data store names FLOAT.
    korva_int16 castType = name.IsEqual(korva_wstring("FLOAT"), false) ? SQL_FLOAT : 0;
    // The data store is asked before the built-in names, so its meaning wins where both know a
    // name. Without a context, or when the answer is 0, the built-in tables decide.
    if ((0 == castType) && (nullptr != in_context))
    {
        castType = in_context->GetSqlTypeForTypeName(name);
    }
    if (0 == castType)
    {
        castType = ValidateCastDataType(name);
    }
    if (0 == castType)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_SQL_DATA_TYPE_SPECIFIED), {name});
    }
    return castType;
}

void AEConversionFnRules::Validate(DSIExtDataEngineContext* in_context, SEScalarFnID in_id,
                                   AEValueList* in_arguments)
{
    // Comes first because it also proves that both arguments exist, which the read of the first
    // one depends on.
    const korva_int16 targetType = GetTargetType(in_context, in_id, in_arguments);
    // The type is read from below a minus sign, so for a negated value the operand's own type is
    // what gets tested.
    const korva_int16 sourceType =
        AEScalarFnArgs::ThroughNegation(AEScalarFnArgs::Get(in_arguments, 1))->GetMetadata()->GetSqlType();
    if (!AEUtils::IsConversionLegal(sourceType, targetType))
    {
        throw SESqlErrorException(SESqlError((SE_FN_CAST == in_id)
                                                 ? SE_ERR_CAST_CONVERSION_NOT_SUPPORTED
                                                 : SE_ERR_CONVERT_CONVERSION_NOT_SUPPORTED));
    }
}

void AEConversionFnRules::MakeNewMetadata(DSIExtDataEngineContext* in_context, SEScalarFnID in_id,
                                          AEValueList* in_arguments, AutoPtr<SqlTypeMetadata>& out_metadata,
                                          AutoPtr<DSIColumnMetadata>& out_columnMetadata,
                                          std::vector<SqlTypeMetadata*>& out_expectedArgMetadata)
{
    MakeConversionMetadata(GetTargetType(in_context, in_id, in_arguments), in_arguments, out_metadata,
                           out_columnMetadata, out_expectedArgMetadata);
}

void AEConversionFnRules::MakeConversionMetadata(korva_int16 in_targetType, AEValueList* in_arguments,
                                                 AutoPtr<SqlTypeMetadata>& out_metadata,
                                                 AutoPtr<DSIColumnMetadata>& out_columnMetadata,
                                                 std::vector<SqlTypeMetadata*>& out_expectedArgMetadata)
{
    Support::SqlDataTypeUtilities& types = CfrTypes();
    AutoPtr<SqlTypeMetadata> result = AEScalarFnArgs::NewType(in_targetType);
    AEValueExpr* value = AEScalarFnArgs::Get(in_arguments, 1);
    const SqlTypeMetadata* source = value->GetMetadata();

    const bool bothCharacter =
        types.IsAnyCharacterType(in_targetType) && types.IsAnyCharacterType(source->GetSqlType());
    const bool bothBinary = types.IsBinaryType(in_targetType) && types.IsBinaryType(source->GetSqlType());
    // Character to character and binary to binary keep the source length: a VARCHAR of length 40
    // converted to WVARCHAR stays at 40. Between different kinds, such as INTEGER to VARCHAR, the
    // length becomes 256, or 9 when the target is an interval.
    if (bothCharacter || bothBinary)
    {
        result->SetLengthOrIntervalPrecision(source->GetLengthOrIntervalPrecision());
    }
    else
    {
        result->SetLengthOrIntervalPrecision(
            types.IsIntervalType(in_targetType) ? CFR_INTERVAL_LEADING_PRECISION : CFR_DEFAULT_LENGTH);
    }
    if (types.IsCharacterOrBinaryType(in_targetType))
    {
        // The octet length follows the length, so that a buffer sized by it holds the value.
        const korva_uint64 octets =
            static_cast<korva_uint64>(result->GetLengthOrIntervalPrecision()) *
            (types.IsBinaryType(in_targetType)
                 ? 1
                 : Support::EncodingInfo::GetNumBytesInCodeUnit(result->GetEncoding()));
        // The product is formed in 64 bits and capped, so that a huge length cannot wrap round to
        // a small buffer size. A length of 4294967295 at two bytes per code unit makes 8589934590,
        // which is stored as 4294967295.
        result->SetOctetLength(static_cast<korva_uint32>(
            std::min<korva_uint64>(octets, std::numeric_limits<korva_uint32>::max())));
    }

    // Stays null unless the value is a literal or a negated one. The first two rules of the chain
    // below need it, because they read or retype the literal itself.
    AELiteral* literal = nullptr;
    if (AE_NT_LITERAL == value->GetNodeType())
    {
        literal = value->GetAsLiteral();
    }
    else if ((AE_NT_NEGATE == value->GetNodeType()) && AEScalarFnArgs::IsLiteral(value))
    {
        literal = AEScalarFnArgs::ThroughNegation(value)->GetAsLiteral();
    }
    // These targets keep the digits of a fractional second as precision; for the others, digits
    // after the full stop count as scale.
    const bool hasFraction = types.IsDatetimeType(in_targetType) || CfrIsSecondsInterval(in_targetType);
    const korva_int16 sourceType = source->GetSqlType();
    if ((nullptr != literal) && (PS_LITERAL_CHARSTR == literal->GetLiteralType()))
    {
        // The digits after the full stop of the text give the fraction or the scale.
        const korva_int16 digits = CfrDigitsAfterFullStop(literal->GetLiteralValue());
        // CAST('10:11:12.25' AS TIME) gets a precision of 2, and CAST('12.345' AS DECIMAL) a scale
        // of 3.
        if (hasFraction)
        {
            result->SetPrecision(digits);
        }
        else
        {
            result->SetScale(digits);
        }
    }
    else if ((nullptr != literal) &&
             (types.IsIntegerType(sourceType) || types.IsApproximateNumericType(sourceType) ||
              types.IsExactNumericType(sourceType)) &&
             types.IsExactNumericType(in_targetType))
    {
        // A number literal converted to an exact number is read as one, and keeps its scale.
        literal->UpdateSqlType(in_targetType);
        // The update above changes the literal in the argument tree itself, not a copy. The
        // metadata is fetched again afterwards, so that the scale is the one the value reports
        // after retyping and the pointer taken earlier is no longer used.
        source = value->GetMetadata();
        result->SetScale(source->GetScale());
    }
    else if (hasFraction)
    {
        // Reached when the value is not a character literal, so there is no text to count digits
        // in. Nine digits leave room for fractions down to a nanosecond.
        result->SetPrecision(9);
    }
    else if (!types.IsIntervalType(in_targetType))
    {
        // Interval targets without a seconds field skip this and keep the scale that NewType gave
        // them.
        result->SetScale(source->GetScale());
    }

    // For a target that is not a character type, out_columnMetadata is left as the caller passed
    // it.
    if (types.IsAnyCharacterType(in_targetType))
    {
        if (types.IsAnyCharacterType(source->GetSqlType()))
        {
            // The description is copied, so setting the length does not alter the one the value
            // holds. It comes from below a minus sign, while the length is that of the whole
            // value.
            AEValueExpr* described = AEScalarFnArgs::ThroughNegation(value);
            out_columnMetadata =
                AutoPtr<DSIColumnMetadata>(new DSIColumnMetadata(*described->GetColumnMetadata()));
            out_columnMetadata->m_columnLength = source->GetLengthOrIntervalPrecision();
        }
        else
        {
            // A value that is not text has no character description to carry over, so a new one is
            // made. Its length of 256 agrees with the result length chosen above for this case.
            out_columnMetadata = AutoPtr<DSIColumnMetadata>(new DSIColumnMetadata());
            out_columnMetadata->m_collatingCoercibility = 0;
            out_columnMetadata->m_columnLength = CFR_DEFAULT_LENGTH;
        }
    }
    // Applied after the rules above so that written attributes win: CAST('1.2345' AS DECIMAL(10,
    // 2)) first gets a scale of 4 and then 2. It must also precede the copy below, which gives the
    // first argument the finished type.
    if (2 < in_arguments->GetChildCount())
    {
        CfrApplyTypeAttributes(in_targetType, in_arguments, *result);
    }
    CfrAppend(out_expectedArgMetadata, AEUtils::CloneMetadata(*result));
    AutoPtr<SqlTypeMetadata> typeName = AEScalarFnArgs::NewType(SQL_CHAR);
    typeName->SetLengthOrIntervalPrecision(CFR_DEFAULT_LENGTH);
    typeName->SetOctetLength(CFR_DEFAULT_LENGTH);
    CfrAppend(out_expectedArgMetadata, typeName);
    for (korva_uint32 i = 3; i <= in_arguments->GetChildCount(); ++i)
    {
        // One expected type for each argument: the type's attributes are what they were written as.
        CfrAppend(out_expectedArgMetadata,
                  AEUtils::CloneMetadata(*AEScalarFnArgs::Get(in_arguments, i)->GetMetadata()));
    }
    out_metadata = result;
}

} // namespace SQLEngine
} // namespace Korva
