/*
 * Converts text to a time of day by parsing it as a complete TDWTimestamp and keeping only hour,
 * minute, second and fraction. Each Convert settles null, sets the target's length, reads the
 * source into a SourceText and calls StringToTime with the precision that PrecisionOf finds for
 * that target. Both SQL-target overloads let StringToTime write straight into the target buffer,
 * while the fetch goes through a local TIME_STRUCT.
 */
#include "support/TypedDataWrapper/Conversions/CharToTimeCvt.h"

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/Conversions/DatetimeConversion.h"
#include "support/TypedDataWrapper/Conversions/DatetimeTextParsing.h"
#include "support/TypedDataWrapper/Conversions/SourceText.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWTime.h"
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
// Reads a time with in_precision fraction digits kept; the outputs are written only when the text
// is a time.
ConversionResult* StringToTime(const char* in_text, korva_uint32 in_length, bool in_fromApplication,
                               korva_int16 in_precision, korva_uint16& out_hour, korva_uint16& out_minute,
                               korva_uint16& out_second, korva_uint32& out_fraction)
{
    const char* text = in_text;
    korva_uint32 length = in_length;
    if (!DatetimeTextParsing::Trim(text, length))
    {
        return DatetimeTextParsing::Unusable(in_fromApplication);
    }
    // Blanks before the escape frame are allowed here.
    if (('{' == text[0]) && (length > 13) && !DatetimeTextParsing::Unframe(text, length, "{t '"))
    {
        return DatetimeTextParsing::Unusable(in_fromApplication);
    }
    const TDWTimestamp value(text, length, false);
    if (!value.IsValid())
    {
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }
    // A date alone is midnight: only a written time may be 00:00:00.
    if ((0 == value.Hour) && (0 == value.Minute) && (0 == value.Second) &&
        (nullptr == std::memchr(text, ':', length)))
    {
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }
    // From here on the outputs are set, even if the fraction check below ends in an error. Every
    // failure above returns before this point and leaves them alone.
    out_hour = value.Hour;
    out_minute = value.Minute;
    out_second = value.Second;
    out_fraction = value.Fraction;
    // The digits written count, not the digits lost: .500 has three.
    if (DatetimeTextParsing::FractionDigitsWritten(text, length) <=
        DatetimeConversion::ClampPrecision(in_precision))
    {
        return nullptr;
    }
    if (in_fromApplication)
    {
        return DatetimeConversion::FieldOverflow();
    }
    // The warning follows from the digit count alone, so lost is only there to satisfy
    // CutFraction. With precision 2, .500 is reported although its third digit is zero.
    bool lost = false;
    out_fraction = DatetimeConversion::CutFraction(value.Fraction, in_precision, lost);
    return DatetimeConversion::FractionLost();
}

// The type of the target selects the overload: a SQL value carries its precision in its metadata,
// the application's structure gets a fixed one.
korva_int16 PrecisionOf(SqlData& in_target)
{
    return in_target.GetMetadata()->GetPrecision();
}

// TIME_STRUCT has no fraction.
korva_int16 PrecisionOf(SqlCData&)
{
    return 0;
}

// Returns io_text itself, or null when the source could not be read; the object stays the caller's
// and must live as long as its Data() is used.
template <typename T, typename Source> SourceText* ReadText(Source& in_source, SourceText& io_text)
{
    return io_text.Read(in_source, std::is_same_v<T, wchar_t*>) ? &io_text : nullptr;
}
} // namespace

template <typename T> CharToTimeCvt<T>::~CharToTimeCvt() {}

template <typename T> ConversionResult* CharToTimeCvt<T>::Convert(SqlData& in_source, SqlCData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    io_target.SetNull(false);
    io_target.SetConvertedLength(sizeof(TIME_STRUCT));
    SourceText text;
    if (nullptr == ReadText<T>(in_source, text))
    {
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }
    TIME_STRUCT time;
    // The target's present bytes are loaded first because StringToTime may fail without setting
    // its outputs. The copy back below then restores the same bytes instead of storing
    // indeterminate ones.
    std::memcpy(&time, ValueAddress(io_target), sizeof(time));
    // Receives the fraction StringToTime has to deliver; it is dropped here, and the loss shows
    // only in the returned result.
    korva_uint32 fraction = 0;
    ConversionResult* result = StringToTime(text.Data(), text.Length(), false, PrecisionOf(io_target),
                                            time.hour, time.minute, time.second, fraction);
    std::memcpy(ValueAddress(io_target), &time, sizeof(time));
    return result;
}

template <typename T> ConversionResult* CharToTimeCvt<T>::Convert(SqlData& in_source, SqlData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    io_target.SetNull(false);
    io_target.SetConvertedLength(sizeof(TDWTime));
    SourceText text;
    if (nullptr == ReadText<T>(in_source, text))
    {
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }
    // The fields are passed by reference, so a failed parse leaves the buffer's earlier contents
    // in place although the target is already marked non-null.
    TDWTime& time = *static_cast<TDWTime*>(io_target.GetBuffer());
    return StringToTime(text.Data(), text.Length(), false, PrecisionOf(io_target), time.Hour, time.Minute,
                        time.Second, time.Fraction);
}

template <typename T> ConversionResult* CharToTimeCvt<T>::Convert(SqlCData& in_source, SqlData& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    io_target.SetNull(false);
    io_target.SetConvertedLength(sizeof(TDWTime));
    SourceText text;
    if (nullptr == ReadText<T>(in_source, text))
    {
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }
    TDWTime& time = *static_cast<TDWTime*>(io_target.GetBuffer());
    // Passing true marks the text as sent by the application, which turns excess fraction digits
    // into an error instead of a cut with a warning.
    return StringToTime(text.Data(), text.Length(), true, PrecisionOf(io_target), time.Hour, time.Minute,
                        time.Second, time.Fraction);
}

template class CharToTimeCvt<char*>;
template class CharToTimeCvt<wchar_t*>;
} // namespace Support
} // namespace Korva
