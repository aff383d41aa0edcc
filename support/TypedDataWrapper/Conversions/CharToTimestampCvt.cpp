/*
 * Converts text to a timestamp for SQL values and for the application's structure alike. All three
 * Convert overloads forward to Run, which handles null, length, reading and the final copy; they
 * differ only in the holder types and in whether the text counts as sent by the application.
 * StringToTimestamp does the parsing and decides what happens to excess fraction digits.
 */
#include "support/TypedDataWrapper/Conversions/CharToTimestampCvt.h"

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/Conversions/DatetimeConversion.h"
#include "support/TypedDataWrapper/Conversions/DatetimeTextParsing.h"
#include "support/TypedDataWrapper/Conversions/SourceText.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/SqlCTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"

#include <cstring>
#include <type_traits>

namespace Korva
{
namespace Support
{
namespace
{
// Reads a timestamp into out_value, which receives whatever was parsed, valid or not.
ConversionResult* StringToTimestamp(const char* in_text, korva_uint32 in_length, bool in_fromApplication,
                                    korva_int16 in_precision, TDWTimestamp* out_value)
{
    // Looked at before Trim, so a frame with blanks in front of it does not count as framed and
    // reaches the parser whole. The length test also keeps empty text from being read.
    const bool framed = (0 < in_length) && ('{' == in_text[0]);
    const char* text = in_text;
    korva_uint32 length = in_length;
    if (!DatetimeTextParsing::Trim(text, length))
    {
        return DatetimeTextParsing::Unusable(in_fromApplication);
    }
    // The shortest frame around a full date and time, {ts '2024-01-02 03:04:05'}, has 26
    // characters. A shorter one, such as a framed date alone, is not unframed.
    if (framed && (length > 25) && !DatetimeTextParsing::Unframe(text, length, "{ts '"))
    {
        return DatetimeTextParsing::Unusable(in_fromApplication);
    }
    *out_value = TDWTimestamp(text, length, false);
    if (!out_value->IsValid())
    {
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }
    // A zero fraction passes however many digits were written, so .000 is accepted at precision 0.
    // A nonzero one is judged by its written digits: .120 at precision 2 has three and is
    // reported.
    if ((0 == out_value->Fraction) || (DatetimeTextParsing::FractionDigitsWritten(text, length) <=
                                       DatetimeConversion::ClampPrecision(in_precision)))
    {
        return nullptr;
    }
    if (in_fromApplication)
    {
        return DatetimeConversion::FieldOverflow();
    }
    bool lost = false;
    out_value->Fraction = DatetimeConversion::CutFraction(out_value->Fraction, in_precision, lost);
    return DatetimeConversion::FractionLost();
}

// T is given by the caller and only tells whether the text is wide; Source and Target are deduced
// from the arguments.
template <typename T, typename Source, typename Target>
ConversionResult* Run(Source& in_source, Target& io_target, bool in_fromApplication)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    io_target.SetNull(false);
    io_target.SetConvertedLength(sizeof(TDWTimestamp));
    SourceText text;
    if (!text.Read(in_source, std::is_same_v<T, wchar_t*>))
    {
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }
    // TIMESTAMP_STRUCT and the SQL TIMESTAMP share their layout; an application's structure takes
    // its descriptor's precision.
    TDWTimestamp value;
    ConversionResult* result = StringToTimestamp(text.Data(), text.Length(), in_fromApplication,
                                                 io_target.GetMetadata()->GetPrecision(), &value);
    // Copied whatever the result, so a failed parse overwrites the target too; only null or
    // unreadable text leaves its value bytes untouched.
    std::memcpy(ValueAddress(io_target), &value, sizeof(value));
    return result;
}
} // namespace

template <typename T> CharToTimestampCvt<T>::~CharToTimestampCvt() {}

template <typename T>
ConversionResult* CharToTimestampCvt<T>::Convert(SqlData& in_source, SqlCData& io_target)
{
    return Run<T>(in_source, io_target, false);
}

template <typename T> ConversionResult* CharToTimestampCvt<T>::Convert(SqlData& in_source, SqlData& io_target)
{
    return Run<T>(in_source, io_target, false);
}

template <typename T>
ConversionResult* CharToTimestampCvt<T>::Convert(SqlCData& in_source, SqlData& io_target)
{
    return Run<T>(in_source, io_target, true);
}

template class CharToTimestampCvt<char*>;
template class CharToTimestampCvt<wchar_t*>;
} // namespace Support
} // namespace Korva
