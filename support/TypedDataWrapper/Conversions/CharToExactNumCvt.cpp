/*
 * Parses character data into a TDWExactNumericType and rescales it to the precision and scale held
 * in the target's metadata. Each Convert settles a null source first, then Parse reads the text
 * into a SourceText and hands its bytes to StringToExactNumeric. The parsed value and its digit
 * count go on together to a ConvertNumeric, one for SQL targets and another for
 * SQL_NUMERIC_STRUCT. A null ConversionResult means success throughout.
 */
#include "support/TypedDataWrapper/Conversions/CharToExactNumCvt.h"

#include "support/TypedDataWrapper/CharToNumCvt.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/Conversions/ExactNumScaling.h"
#include "support/TypedDataWrapper/Conversions/SENExactNumToCExactNumCvt.h"
#include "support/TypedDataWrapper/Conversions/SENExactNumToSENExactNumCvt.h"
#include "support/TypedDataWrapper/Conversions/SourceText.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include <cstring>
#include <memory>
#include <type_traits>

namespace Korva
{
namespace Support
{
namespace
{
template <typename T> constexpr bool IS_WIDE = std::is_same_v<T, wchar_t*>;

// The text of the source parsed into out_value; null when it is a number.
template <typename T, typename Source>
ConversionResult* Parse(Source& in_source, TDWExactNumericType& out_value, korva_int16& out_digits)
{
    SourceText text;
    if (!text.Read(in_source, IS_WIDE<T>))
    {
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }
    return StringToExactNumeric(text.Data(), text.Length(), out_value, out_digits);
}

// Common path of both overloads that write a SQL value; the caller has already dealt with a null
// source. The null flag and length are set before parsing, so after a failed parse the target is
// marked non-null while its buffer has not been touched.
template <typename T, typename Source>
ConversionResult* IntoSqlValue(Source& in_source, SqlData& io_target, korva_int16& out_digits,
                               TDWExactNumericType& out_value)
{
    io_target.SetNull(false);
    io_target.SetConvertedLength(sizeof(TDWExactNumericType));
    if (ConversionResult* result = Parse<T>(in_source, out_value, out_digits))
    {
        return result;
    }
    return SENExactNumToSENExactNumCvt::ConvertNumeric(
        &out_value, out_digits, static_cast<TDWExactNumericType*>(io_target.GetBuffer()),
        io_target.GetMetadata());
}
} // namespace

ConversionResult* StringToExactNumeric(const char* in_text, korva_uint32 in_length,
                                       TDWExactNumericType& out_value, korva_int16& out_digits)
{
    korva_uint32 first = 0;
    while ((first < in_length) && (' ' == in_text[first]))
    {
        ++first;
    }
    // Empty or all-blank text is refused here instead of being read as zero.
    if (first == in_length)
    {
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }
    korva_uint32 end = in_length;
    // Text holding only NULs shrinks to length 0 here, passes the word checks below and is left
    // for IsValid to judge.
    while ((end > first) && ((' ' == in_text[end - 1]) || ('\0' == in_text[end - 1])))
    {
        --end;
    }
    const char* text = in_text + first;
    const korva_uint32 length = end - first;

    // The infinity and NaN words are tested before Set so that they report out of range, with the
    // direction of the overflow, and not an invalid character value.
    if ((length > 2) && CharToNumDetail::IsWordPrefix(text, length, POS_INF_STR.c_str()))
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_TOO_LARGE);
    }
    if ((length > 3) && CharToNumDetail::IsWordPrefix(text, length, NEG_INF_STR.c_str()))
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_TOO_SMALL);
    }
    if ((3 == length) && CharToNumDetail::IsWordPrefix(text, length, NAN_STR.c_str()))
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
    }
    out_value.Set(text, length, false);
    if (!out_value.IsValid())
    {
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }
    korva_int16 digits = 0;
    // Counts digits as written, skipping signs and the point and stopping at the first other
    // character. For "-012.50e3" the count is 5: 0, 1, 2, 5 and 0, with the 3 after the e left
    // out.
    for (korva_uint32 i = 0; i < length; ++i)
    {
        const char c = text[i];
        if (('0' <= c) && (c <= '9'))
        {
            ++digits;
        }
        else if (('+' != c) && ('-' != c) && ('.' != c))
        {
            break;
        }
    }
    out_digits = digits;
    return nullptr;
}

template <typename T> CharToExactNumCvt<T>::~CharToExactNumCvt() {}

template <typename T> ConversionResult* CharToExactNumCvt<T>::Convert(SqlData& in_source, SqlCData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    io_target.SetNull(false);
    io_target.SetConvertedLength(sizeof(SQL_NUMERIC_STRUCT));
    TDWExactNumericType value;
    korva_int16 digits = 0;
    if (ConversionResult* result = Parse<T>(in_source, value, digits))
    {
        return result;
    }
    SQL_NUMERIC_STRUCT numeric;
    ConversionResult* result =
        SENExactNumToCExactNumCvt::ConvertNumeric(&value, digits, &numeric, io_target.GetMetadata());
    // The structure is built locally and copied bytewise, so the application's address need not be
    // aligned for SQL_NUMERIC_STRUCT. The copy also runs when ConvertNumeric returned a warning,
    // which the caller then receives along with the value.
    std::memcpy(ValueAddress(io_target), &numeric, sizeof(numeric));
    return result;
}

template <typename T> ConversionResult* CharToExactNumCvt<T>::Convert(SqlData& in_source, SqlData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    TDWExactNumericType value;
    korva_int16 digits = 0;
    return IntoSqlValue<T>(in_source, io_target, digits, value);
}

template <typename T> ConversionResult* CharToExactNumCvt<T>::Convert(SqlCData& in_source, SqlData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    TDWExactNumericType value;
    korva_int16 digits = 0;
    // Holding the result in a unique_ptr frees the truncation warning when the error below
    // replaces it; release() hands any other result, null included, to the caller unchanged.
    std::unique_ptr<ConversionResult> result(IntoSqlValue<T>(in_source, io_target, digits, value));
    if ((nullptr != result) && (CONV_FRACTIONAL_TRUNCATION == result->GetConversionResult()))
    {
        return ExactNumScaling::TextTruncatedError();
    }
    return result.release();
}

// The member definitions live in this file, so these two instantiations are what the extern
// template declarations in the header link against. Another T would need its own line in both
// places.
template class CharToExactNumCvt<char*>;
template class CharToExactNumCvt<wchar_t*>;
} // namespace Support
} // namespace Korva
