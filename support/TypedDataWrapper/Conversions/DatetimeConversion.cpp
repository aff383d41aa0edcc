/*
 * Turns a broken-down date, time or timestamp into target values: binary structures for SQL and
 * application targets, or text in narrow or wide characters. For text, WriteText first sizes the
 * full form with ShapeOf and records those lengths in the target, then Compose compares the room
 * with that shape, picks how many fraction digits to keep and has BuildText lay out ASCII
 * characters in a local buffer. Only after that is the text copied, or widened, into the target
 * and its lengths corrected. A null result means nothing was lost; otherwise the result object
 * names the loss, and the target may still have been written.
 */
#include "support/TypedDataWrapper/Conversions/DatetimeConversion.h"

#include "support/EncodingInfo.h"
#include "support/IWStringConverter.h"
#include "support/NumberConverter.h"
#include "support/Platform.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/TypedDataWrapper/TDWTime.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"
#include "support/korva_wstring.h"

#include <sqltypes.h>

#include <algorithm>
#include <cstring>
#include <ctime>

namespace Korva
{
namespace Support
{
namespace
{
// The longest text: "-yyyy-mm-dd hh:mm:ss." with nine digits and a terminator.
const korva_uint32 TEXT_ROOM = 32;

// The lengths of one value's text, in characters with the terminator.
struct TextShape
{
    korva_uint32 needed;
    korva_uint32 minimum;
    // Fraction digits that will really be written: 0 when the fraction is 0 or there is no time
    // part, whatever precision was requested.
    korva_int16 precision;
};

// Expects a precision already clamped to 0..9. A timestamp with a positive year, a non-zero
// fraction and precision 3 needs 1 + 10 + 1 + 8 + 1 + 3 = 24 characters, and its minimum is 24 - 3
// - 1 = 20. A zero fraction adds neither point nor digits, so both lengths are then equal.
TextShape ShapeOf(const TDWTimestamp& in_value, bool in_hasDate, bool in_hasTime, korva_int16 in_precision)
{
    TextShape shape = {1, 1, 0};
    if (in_hasDate)
    {
        shape.needed += (in_value.Year < 0) ? 11 : 10;
    }
    if (in_hasDate && in_hasTime)
    {
        shape.needed += 1;
    }
    if (in_hasTime)
    {
        shape.needed += 8;
        if ((0 != in_value.Fraction) && (0 < in_precision))
        {
            shape.precision = in_precision;
            shape.needed += 1 + static_cast<korva_uint32>(in_precision);
        }
    }
    // The point goes with the last fraction digit: the seconds-only text is the shortest.
    shape.minimum =
        shape.needed - static_cast<korva_uint32>(shape.precision) - ((0 < shape.precision) ? 1 : 0);
    return shape;
}

// Places a field right-aligned in its in_width places; digits that do not fit throw.
template <typename T> void PlaceField(T in_value, unsigned short in_width, char* io_text)
{
    char field[16];
    std::memset(field, '0', sizeof(field));
    // The extra place in the width is room for a terminator. Converting into a scratch array and
    // copying back only in_width characters keeps that terminator out of the text, where it would
    // overwrite what follows the field. The widest field used is the nine-digit fraction, which
    // fits in 16.
    NumberConverter::ConvertToString<T>(in_value, static_cast<unsigned short>(in_width + 1), field);
    std::memcpy(io_text, field, in_width);
}

// Builds the text with in_digits fraction digits; returns its length without the terminator.
korva_uint32 BuildText(const TDWTimestamp& in_value, bool in_hasDate, bool in_hasTime, korva_int16 in_digits,
                       char* out_text)
{
    std::memset(out_text, '0', TEXT_ROOM);
    char* position = out_text;
    if (in_hasDate)
    {
        if (in_value.Year < 0)
        {
            *position++ = '-';
        }
        // The sign has its own place before the four year digits, so only the magnitude is
        // formatted: year -44 becomes "-0044". This is the eleventh date character that ShapeOf
        // counts.
        const korva_int32 year =
            (in_value.Year < 0) ? -static_cast<korva_int32>(in_value.Year) : in_value.Year;
        PlaceField<korva_int32>(year, 4, position);
        position[4] = '-';
        PlaceField<korva_uint16>(in_value.Month, 2, position + 5);
        position[7] = '-';
        PlaceField<korva_uint16>(in_value.Day, 2, position + 8);
        position += 10;
        if (in_hasTime)
        {
            *position++ = ' ';
        }
    }
    if (in_hasTime)
    {
        PlaceField<korva_uint16>(in_value.Hour, 2, position);
        position[2] = ':';
        PlaceField<korva_uint16>(in_value.Minute, 2, position + 3);
        position[5] = ':';
        PlaceField<korva_uint16>(in_value.Second, 2, position + 6);
        position += 8;
        if ((0 != in_value.Fraction) && (0 < in_digits))
        {
            *position++ = '.';
            char digits[9];
            // The fraction is in nanoseconds, so it must be laid out in nine places before its
            // leading digits are taken. 5000000 becomes "005000000", and three digits of it are
            // "005"; formatting the bare number would give "500". The value has to be below
            // 1000000000 to fit.
            PlaceField<korva_uint32>(in_value.Fraction, 9, digits);
            std::memcpy(position, digits, static_cast<size_t>(in_digits));
            position += in_digits;
        }
    }
    *position = '\0';
    return static_cast<korva_uint32>(position - out_text);
}

// The text for a capacity of in_capacity characters, or out-of-range when it is shorter than the
// minimum. out_characters receives the characters kept with the terminator.
ConversionResult* Compose(const TDWTimestamp& in_value, bool in_hasDate, bool in_hasTime,
                          korva_int16 in_precision, bool in_fromApplication, korva_uint32 in_capacity,
                          char* out_text, korva_uint32& out_characters)
{
    const TextShape shape = ShapeOf(in_value, in_hasDate, in_hasTime, in_precision);
    // Below the minimum nothing is composed: out_text and out_characters stay untouched, so
    // callers must test for this result before they use either.
    if (in_capacity < shape.minimum)
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
    }
    korva_int16 digits = shape.precision;
    if (in_capacity < shape.needed)
    {
        // No room for a digit after the point leaves the point out as well.
        digits = static_cast<korva_int16>(
            std::max(0, shape.precision - static_cast<int>(shape.needed - in_capacity)));
    }
    out_characters = BuildText(in_value, in_hasDate, in_hasTime, digits, out_text) + 1;
    // Digits left out that are all zeros go silently.
    if (in_hasTime && (0 != in_value.Fraction) &&
        DatetimeConversion::HasDigitsBeyond(in_value.Fraction, digits))
    {
        // The test runs against the digits actually written, so it covers digits beyond the
        // requested precision as well as those the room cut off. A fraction of 120000000 written
        // with one digit is reported, one of 100000000 is not. The same loss is an error for
        // application input and a warning otherwise.
        return in_fromApplication ? new ConversionResult(korva_wstring(L"StrRightTruncErr"),
                                                         CONV_STRING_RIGHT_TRUNCATION_ERROR)
                                  : new ConversionResult(korva_wstring(L"StrRightTrunc"),
                                                         CONV_STRING_RIGHT_TRUNCATION_WARNING);
    }
    return nullptr;
}

bool Widen(const char* in_text, korva_uint32 in_characters, void* out_buffer, korva_uint32 in_unit,
           EncodingType in_encoding)
{
    // The source length leaves the terminator out, while the target size in bytes includes it:
    // "12:30:00" is 9 characters here, passed as 8 to convert and 18 bytes of room with a two-byte
    // unit.
    return Platform::s_platform->GetWStringConverter()->ConvertFromASCIIString(
        in_text, static_cast<korva_int32>(in_characters - 1), out_buffer,
        static_cast<korva_int32>(in_characters * in_unit), in_encoding);
}
} // namespace

korva_uint32 DatetimeConversion::CutFraction(korva_uint32 in_fraction, korva_int16 in_precision,
                                             bool& out_lost)
{
    // The remainder is the part below the last kept digit. For 123456789 at precision 3 the
    // divisor is 10^6, the remainder 456789 and the value returned 123000000. Clamping keeps the
    // exponent within 0..9; at precision 9 the divisor is 1 and nothing is lost.
    const korva_uint32 lost =
        static_cast<korva_uint32>(in_fraction % korva_pow10(9 - ClampPrecision(in_precision)));
    out_lost = (0 != lost);
    return in_fraction - lost;
}

ConversionResult* DatetimeConversion::CutToPrecision(TDWTimestamp& io_value, korva_int16 in_precision)
{
    bool lost = false;
    // The cut value is stored before the loss is reported, so a caller that gets a result still
    // holds a usable value.
    io_value.Fraction = CutFraction(io_value.Fraction, in_precision, lost);
    return lost ? FractionLost() : nullptr;
}

bool DatetimeConversion::HasDigitsBeyond(korva_uint32 in_fraction, korva_int16 in_precision)
{
    // Zeros beyond the precision do not count: 120000000 gives false at precision 2 and true at
    // precision 1.
    bool lost = false;
    CutFraction(in_fraction, in_precision, lost);
    return lost;
}

void DatetimeConversion::Today(korva_int16& out_year, korva_uint16& out_month, korva_uint16& out_day)
{
    const std::time_t now = std::time(nullptr);
    std::tm local;
    // localtime_r fills the caller's structure instead of a shared static one, so concurrent
    // conversions do not disturb each other. The C structure counts years from 1900 and months
    // from 0, hence the two additions below.
    localtime_r(&now, &local);
    out_year = static_cast<korva_int16>(local.tm_year + 1900);
    out_month = static_cast<korva_uint16>(local.tm_mon + 1);
    out_day = static_cast<korva_uint16>(local.tm_mday);
}

void DatetimeConversion::WriteTimestamp(SqlData& io_target, const TDWTimestamp& in_value)
{
    io_target.SetConvertedLength(sizeof(TDWTimestamp));
    std::memcpy(ValueAddress(io_target), &in_value, sizeof(in_value));
}

void DatetimeConversion::WriteTimestamp(SqlCData& io_target, const TDWTimestamp& in_value)
{
    io_target.SetConvertedLength(sizeof(TDWTimestamp));
    // A byte copy makes no demand on the alignment of the application's buffer, which an
    // assignment through a typed pointer would.
    std::memcpy(ValueAddress(io_target), &in_value, sizeof(in_value));
}

// The date is dropped and the fraction is stored in full. Nothing is cut here, so a target of
// lower precision needs CutToPrecision on the value beforehand.
void DatetimeConversion::WriteTime(SqlData& io_target, const TDWTimestamp& in_value)
{
    TDWTime& time = *static_cast<TDWTime*>(io_target.GetBuffer());
    io_target.SetConvertedLength(sizeof(TDWTime));
    time.Hour = in_value.Hour;
    time.Minute = in_value.Minute;
    time.Second = in_value.Second;
    time.Fraction = in_value.Fraction;
}

ConversionResult* DatetimeConversion::WriteTimeStruct(SqlCData& io_target, const TDWTimestamp& in_value)
{
    const TIME_STRUCT time = {in_value.Hour, in_value.Minute, in_value.Second};
    io_target.SetConvertedLength(sizeof(time));
    std::memcpy(ValueAddress(io_target), &time, sizeof(time));
    // The structure is already written at this point, so the result reports a loss in a completed
    // conversion.
    return (0 != in_value.Fraction) ? FractionLost() : nullptr;
}

ConversionResult* DatetimeConversion::FractionLost()
{
    return ConversionResult::FRACTIONAL_TRUNCATION_CONV_RESULT(CONV_FRAC_TRUNC_ROUNDED_DOWN);
}

ConversionResult* DatetimeConversion::FieldOverflow()
{
    return new ConversionResult(korva_wstring(L"DatetimeFieldOverflow"), CONV_DATETIME_FIELD_OVERFLOW);
}

ConversionResult* DatetimeConversion::InvalidValue()
{
    return new ConversionResult(korva_wstring(L"InvalidDatetimeValue"), CONV_INVALID_DATETIME_VALUE);
}

ConversionResult* DatetimeConversion::WriteText(const TDWTimestamp& in_value, bool in_hasDate,
                                                bool in_hasTime, korva_int16 in_precision,
                                                bool in_fromApplication, SqlCData& io_target, bool in_wide,
                                                EncodingType in_encoding)
{
    const korva_int16 precision = ClampPrecision(in_precision);
    const korva_uint32 unit =
        in_wide ? static_cast<korva_uint32>(EncodingInfo::GetNumBytesInCodeUnit(in_encoding)) : 1;
    const korva_uint32 needed = ShapeOf(in_value, in_hasDate, in_hasTime, precision).needed;
    // Both lengths describe the full text before the room is examined, so they still do when the
    // out-of-range return is taken. The converted length leaves the terminator out and the data
    // length counts it.
    io_target.SetConvertedLength(unit * (needed - 1));
    io_target.SetDataLength(unit * needed);
    char text[TEXT_ROOM];
    korva_uint32 characters = 0;
    // Dividing by the unit gives whole characters: 41 usable bytes with a two-byte unit hold 20,
    // and the odd byte stays unused.
    ConversionResult* result = Compose(in_value, in_hasDate, in_hasTime, precision, in_fromApplication,
                                       UsableLength(io_target) / unit, text, characters);
    if ((nullptr != result) && (CONV_NUMERIC_OUT_OF_RANGE == result->GetConversionResult()))
    {
        return result;
    }
    io_target.SetDataLength(unit * characters);
    // For a time with precision 3, needed is 13. With room for 11 characters one digit is kept: a
    // fraction of 100000000 lowers the converted length to 10 units, while 120000000 leaves it at
    // 12, which tells the caller the length of the uncut text.
    if ((nullptr == result) && (characters != needed))
    {
        // Only zeros were left out: the text written is the whole value, and its length is told.
        io_target.SetConvertedLength(unit * (characters - 1));
    }
    if (in_wide)
    {
        Widen(text, characters, ValueAddress(io_target), unit, in_encoding);
    }
    else
    {
        std::memcpy(ValueAddress(io_target), text, characters);
    }
    return result;
}

// Works like the application-buffer form, but takes the encoding from the target's own metadata
// and asks the target for room.
ConversionResult* DatetimeConversion::WriteText(const TDWTimestamp& in_value, bool in_hasDate,
                                                bool in_hasTime, korva_int16 in_precision,
                                                bool in_fromApplication, SqlData& io_target, bool in_wide)
{
    const korva_int16 precision = ClampPrecision(in_precision);
    const EncodingType encoding = io_target.GetMetadata()->GetEncoding();
    const korva_uint32 unit =
        in_wide ? static_cast<korva_uint32>(EncodingInfo::GetNumBytesInCodeUnit(encoding)) : 1;
    const korva_uint32 needed = ShapeOf(in_value, in_hasDate, in_hasTime, precision).needed;
    io_target.SetConvertedLength(unit * (needed - 1));
    // The length is requested here and read back in the call to Compose, because the target may
    // grant less than was asked; the granted length is the capacity that counts.
    io_target.SetLength(unit * needed);
    char text[TEXT_ROOM];
    korva_uint32 characters = 0;
    ConversionResult* result = Compose(in_value, in_hasDate, in_hasTime, precision, in_fromApplication,
                                       io_target.GetLength() / unit, text, characters);
    if ((nullptr != result) && (CONV_NUMERIC_OUT_OF_RANGE == result->GetConversionResult()))
    {
        return result;
    }
    if (characters != needed)
    {
        // The target's length must cover just the characters written, with or without a reported
        // loss. The converted length follows only when the digits left out were zeros.
        io_target.SetLength(unit * characters);
        if (nullptr == result)
        {
            io_target.SetConvertedLength(unit * (characters - 1));
        }
    }
    if (in_wide)
    {
        Widen(text, characters, io_target.GetBuffer(), unit, encoding);
    }
    else
    {
        std::memcpy(io_target.GetBuffer(), text, characters);
    }
    return result;
}
} // namespace Support
} // namespace Korva
