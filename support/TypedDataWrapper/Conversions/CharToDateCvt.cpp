#include "support/TypedDataWrapper/Conversions/CharToDateCvt.h"

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/Conversions/DatetimeConversion.h"
#include "support/TypedDataWrapper/Conversions/DatetimeTextParsing.h"
#include "support/TypedDataWrapper/Conversions/SourceText.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"

#include <cstring>
#include <sqltypes.h>
#include <type_traits>

namespace Korva
{
namespace Support
{
namespace
{
// Reads a date; out_year, out_month and out_day are written only when the text is a date.
ConversionResult* StringToDate(const char* in_text, korva_uint32 in_length, bool in_fromApplication,
                               korva_int16& out_year, korva_uint16& out_month, korva_uint16& out_day)
{
    const bool framed = (0 < in_length) && ('{' == in_text[0]);
    const char* text = in_text;
    korva_uint32 length = in_length;
    if (!DatetimeTextParsing::Trim(text, length))
    {
        return DatetimeTextParsing::Unusable(in_fromApplication);
    }
    // An escape frame counts only from the very first character.
    if (framed && (length > 15) && !DatetimeTextParsing::Unframe(text, length, "{d '"))
    {
        return DatetimeTextParsing::Unusable(in_fromApplication);
    }
    const TDWTimestamp value(text, length, false);
    if (!value.IsValid())
    {
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }
    // A time alone would be dated today: the year must be followed by its separator.
    const korva_uint32 separator = ((0 < length) && ('-' == text[0])) ? 5 : 4;
    if ((length <= separator) || ('-' != text[separator]))
    {
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }
    out_year = value.Year;
    out_month = value.Month;
    out_day = value.Day;
    if ((0 == value.Hour) && (0 == value.Minute) && (0 == value.Second) && (0 == value.Fraction))
    {
        return nullptr;
    }
    return in_fromApplication ? DatetimeConversion::FieldOverflow() : DatetimeConversion::FractionLost();
}

template <typename T, typename Source, typename Target>
ConversionResult* Run(Source& in_source, Target& io_target, bool in_fromApplication)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    io_target.SetNull(false);
    io_target.SetConvertedLength(sizeof(DATE_STRUCT));
    SourceText text;
    if (!text.Read(in_source, std::is_same_v<T, wchar_t*>))
    {
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }
    // DATE_STRUCT and the SQL DATE share their layout.
    DATE_STRUCT date;
    std::memcpy(&date, ValueAddress(io_target), sizeof(date));
    ConversionResult* result =
        StringToDate(text.Data(), text.Length(), in_fromApplication, date.year, date.month, date.day);
    std::memcpy(ValueAddress(io_target), &date, sizeof(date));
    return result;
}
} // namespace

template <typename T> CharToDateCvt<T>::~CharToDateCvt() {}

template <typename T> ConversionResult* CharToDateCvt<T>::Convert(SqlData& in_source, SqlCData& io_target)
{
    return Run<T>(in_source, io_target, false);
}

template <typename T> ConversionResult* CharToDateCvt<T>::Convert(SqlData& in_source, SqlData& io_target)
{
    return Run<T>(in_source, io_target, false);
}

template <typename T> ConversionResult* CharToDateCvt<T>::Convert(SqlCData& in_source, SqlData& io_target)
{
    return Run<T>(in_source, io_target, true);
}

template class CharToDateCvt<char*>;
template class CharToDateCvt<wchar_t*>;
} // namespace Support
} // namespace Korva
