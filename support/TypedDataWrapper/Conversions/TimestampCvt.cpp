/*
 * Converts a timestamp, read from a SQL TIMESTAMP or an application's TIMESTAMP_STRUCT, into
 * timestamps, times, dates and text. Each served conversion lets PassNull handle a null source,
 * copies the value out with TimestampOf, and then writes the parts the target can hold. The origin
 * decides how loss is treated: application input is validated, and for datetime targets lost
 * fraction digits or a lost time of day give an overflow result, whereas a SQL source is shortened
 * and stored with a warning. A nullptr result means there is nothing to report.
 */
#include "support/TypedDataWrapper/Conversions/TimestampCvt.h"

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/Conversions/DatetimeConversion.h"
#include "support/TypedDataWrapper/ConverterMisuse.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/SqlCData.h"
#include "support/TypedDataWrapper/SqlCTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <sql.h>
#include <sqlext.h>

#include <cstring>

namespace Korva
{
namespace Support
{
namespace
{
const wchar_t* const SOURCE_PATH = L"TypedDataWrapper/Conversions/TimestampCvt";

// A SQL TIMESTAMP and the application's TIMESTAMP_STRUCT share their 16-byte layout.
template <typename Holder> TDWTimestamp TimestampOf(Holder& in_source)
{
    TDWTimestamp value;
    // ValueAddress finds the value in either kind of holder, so one template serves both. The copy
    // relies on TDWTimestamp having the layout of TIMESTAMP_STRUCT: six 2-byte fields from year to
    // second take 12 bytes, and the 4-byte fraction makes 16. Adding or reordering a field in
    // TDWTimestamp would break it.
    std::memcpy(static_cast<void*>(&value), ValueAddress(in_source), sizeof(value));
    return value;
}

// The fraction digits a target keeps. SQL_C_DEFAULT stands for SQL_C_TYPE_TIMESTAMP with that
// type's own precision: its record's precision describes no timestamp (a bound SQL_C_DEFAULT
// column would lose its fraction).
korva_int16 TargetPrecision(const SqlData& in_target)
{
    return in_target.GetMetadata()->GetPrecision();
}

// This overload and the one for SqlData let ToTimestamp ask either kind of target for its
// precision without knowing which it has.
korva_int16 TargetPrecision(const SqlCData& in_target)
{
    if (SQL_C_DEFAULT == in_target.GetMetadata()->GetSqlCType())
    {
        // Looked up once, on the first SQL_C_DEFAULT target, from a temporary SqlCData; later
        // calls reuse the number. Initialization of a function-local static is thread-safe in C++.
        static const korva_int16 DEFAULT_PRECISION =
            SqlCData(SQL_C_TYPE_TIMESTAMP).GetMetadata()->GetPrecision();
        return DEFAULT_PRECISION;
    }
    return in_target.GetMetadata()->GetPrecision();
}

// A SQL TIMESTAMP whole into a SQL TIMESTAMP or the application's TIMESTAMP_STRUCT, its fraction
// cut to the target's precision.
template <typename Target> ConversionResult* ToTimestamp(SqlData& in_source, Target& io_target)
{
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    TDWTimestamp value = TimestampOf(in_source);
    // Cuts value in place, so it has to run before the write. For a target precision of 3, a
    // fraction of .123456 is stored as .123, and the warning is returned once the value is in the
    // target.
    ConversionResult* result = DatetimeConversion::CutToPrecision(value, TargetPrecision(io_target));
    DatetimeConversion::WriteTimestamp(io_target, value);
    return result;
}

// The fraction counts too: 00:00:00 with a fraction of 1 has a time of day, and just an exact
// midnight has none. The DATE and DATE_STRUCT conversions use this to tell whether dropping the
// time loses anything.
bool HasTimeOfDay(const TDWTimestamp& in_value)
{
    return (0 != in_value.Hour) || (0 != in_value.Minute) || (0 != in_value.Second) ||
           (0 != in_value.Fraction);
}

// Writes straight into the target's buffer and leaves the length alone, so callers set the
// converted length to sizeof(TDWDate) first. The buffer must have room for a whole TDWDate.
void WriteDate(SqlData& io_target, const TDWTimestamp& in_value)
{
    TDWDate& date = *static_cast<TDWDate*>(io_target.GetBuffer());
    date.year = in_value.Year;
    date.month = in_value.Month;
    date.day = in_value.Day;
}

// The wide text of a timestamp into a SQL value.
ConversionResult* ConvertToWChar(const TDWTimestamp& in_value, korva_int16 in_precision, SqlData& io_target,
                                 bool in_fromApplication)
{
    // The first two flags ask for both the date and the time part; TimeCvt passes false for the
    // first to write a time alone.
    return DatetimeConversion::WriteText(in_value, true, true, in_precision, in_fromApplication, io_target,
                                         true);
}

template <typename Source, typename Target>
ConversionResult* ToText(Source& in_source, Target& io_target, bool in_wide, korva_int16 in_precision,
                         bool in_fromApplication)
{
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    const TDWTimestamp value = TimestampOf(in_source);
    // Application fields can hold any number, so they are checked before text is made from them. A
    // failed check returns with no text written.
    if (in_fromApplication && !TDWTimestamp::Validate(value))
    {
        return DatetimeConversion::FieldOverflow();
    }
    // Resolved at compile time because an application target needs the overload that also takes an
    // encoding, here the one in the target's own metadata. SQL targets take the shorter overload.
    if constexpr (std::is_same_v<Target, SqlCData>)
    {
        return DatetimeConversion::WriteText(value, true, true, in_precision, false, io_target, in_wide,
                                             io_target.GetMetadata()->GetEncoding());
    }
    else if (in_wide)
    {
        return ConvertToWChar(value, in_precision, io_target, in_fromApplication);
    }
    else
    {
        return DatetimeConversion::WriteText(value, true, true, in_precision, in_fromApplication, io_target,
                                             false);
    }
}
} // namespace

template <typename T> TimestampCvt<T>::~TimestampCvt() {}

// --- SQL TIMESTAMP

template <> ConversionResult* TimestampCvt<TDWTimestamp>::Convert(SqlCData& in_source, SqlData& io_target)
{
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    // Validated like every other application datetime.
    const TDWTimestamp value = TimestampOf(in_source);
    if (!TDWTimestamp::Validate(value))
    {
        return DatetimeConversion::FieldOverflow();
    }
    DatetimeConversion::WriteTimestamp(io_target, value);
    // Digits beyond the target's precision are reported as an overflow for application input, not
    // as the cut warning that ToTimestamp returns for a SQL source. With precision 3, .123 passes
    // and .1234 does not.
    if (DatetimeConversion::HasDigitsBeyond(value.Fraction, io_target.GetMetadata()->GetPrecision()))
    {
        return DatetimeConversion::FieldOverflow();
    }
    return nullptr;
}

template <> ConversionResult* TimestampCvt<TDWTimestamp>::Convert(SqlData&, SqlCData&)
{
    ThrowConvertNotServed(SOURCE_PATH, __LINE__);
}

template <> ConversionResult* TimestampCvt<TDWTimestamp>::Convert(SqlData& in_source, SqlData& io_target)
{
    return ToTimestamp(in_source, io_target);
}

// --- SQL TIME

template <> ConversionResult* TimestampCvt<TDWTime>::Convert(SqlCData& in_source, SqlData& io_target)
{
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    // Set ahead of the checks, so the target has its length on the early error returns as well.
    io_target.SetConvertedLength(sizeof(TDWTime));
    const TDWTimestamp value = TimestampOf(in_source);
    // The whole timestamp is checked, including the date that a TIME does not keep, so a valid
    // time with an invalid date is refused.
    if (!TDWTimestamp::Validate(value))
    {
        return DatetimeConversion::InvalidValue();
    }
    // Tested before the write, so a fraction too long for the target leaves the time unwritten.
    // Dropping the date is not reported.
    if (DatetimeConversion::HasDigitsBeyond(value.Fraction, io_target.GetMetadata()->GetPrecision()))
    {
        return DatetimeConversion::FieldOverflow();
    }
    DatetimeConversion::WriteTime(io_target, value);
    return nullptr;
}

template <> ConversionResult* TimestampCvt<TDWTime>::Convert(SqlData&, SqlCData&)
{
    ThrowConvertNotServed(SOURCE_PATH, __LINE__);
}

template <> ConversionResult* TimestampCvt<TDWTime>::Convert(SqlData& in_source, SqlData& io_target)
{
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    TDWTimestamp value = TimestampOf(in_source);
    // Here a fraction that is too long is shortened and the time still stored. The result speaks
    // of the fraction alone; the date is dropped without a warning.
    ConversionResult* result =
        DatetimeConversion::CutToPrecision(value, io_target.GetMetadata()->GetPrecision());
    DatetimeConversion::WriteTime(io_target, value);
    return result;
}

// --- SQL DATE

template <> ConversionResult* TimestampCvt<TDWDate>::Convert(SqlCData& in_source, SqlData& io_target)
{
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    io_target.SetConvertedLength(sizeof(TDWDate));
    const TDWTimestamp value = TimestampOf(in_source);
    if (!TDWTimestamp::Validate(value))
    {
        return DatetimeConversion::InvalidValue();
    }
    // An application timestamp fits a DATE just when its time is exactly midnight: 2024-05-01
    // 00:00:00 is stored, while 2024-05-01 00:00:01 gives an overflow and no date is written.
    if (HasTimeOfDay(value))
    {
        return DatetimeConversion::FieldOverflow();
    }
    WriteDate(io_target, value);
    return nullptr;
}

template <> ConversionResult* TimestampCvt<TDWDate>::Convert(SqlData&, SqlCData&)
{
    ThrowConvertNotServed(SOURCE_PATH, __LINE__);
}

template <> ConversionResult* TimestampCvt<TDWDate>::Convert(SqlData& in_source, SqlData& io_target)
{
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    io_target.SetConvertedLength(sizeof(TDWDate));
    const TDWTimestamp value = TimestampOf(in_source);
    WriteDate(io_target, value);
    // The date has been written by now, so a SQL source with a time of day yields a usable date
    // plus a warning, unlike the application overload above, which refuses it.
    return HasTimeOfDay(value) ? DatetimeConversion::FractionLost() : nullptr;
}

// --- TIMESTAMP_STRUCT

template <> ConversionResult* TimestampCvt<tagTIMESTAMP_STRUCT>::Convert(SqlCData&, SqlData&)
{
    ThrowConvertNotServed(SOURCE_PATH, __LINE__);
}

template <>
ConversionResult* TimestampCvt<tagTIMESTAMP_STRUCT>::Convert(SqlData& in_source, SqlCData& io_target)
{
    return ToTimestamp(in_source, io_target);
}

template <> ConversionResult* TimestampCvt<tagTIMESTAMP_STRUCT>::Convert(SqlData&, SqlData&)
{
    ThrowConvertNotServed(SOURCE_PATH, __LINE__);
}

// --- TIME_STRUCT

template <> ConversionResult* TimestampCvt<tagTIME_STRUCT>::Convert(SqlCData&, SqlData&)
{
    ThrowConvertNotServed(SOURCE_PATH, __LINE__);
}

template <> ConversionResult* TimestampCvt<tagTIME_STRUCT>::Convert(SqlData& in_source, SqlCData& io_target)
{
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    // The date is left behind here, and any report about the fraction is up to WriteTimeStruct,
    // whose result is passed on.
    return DatetimeConversion::WriteTimeStruct(io_target, TimestampOf(in_source));
}

template <> ConversionResult* TimestampCvt<tagTIME_STRUCT>::Convert(SqlData&, SqlData&)
{
    ThrowConvertNotServed(SOURCE_PATH, __LINE__);
}

// --- DATE_STRUCT

template <> ConversionResult* TimestampCvt<tagDATE_STRUCT>::Convert(SqlCData&, SqlData&)
{
    ThrowConvertNotServed(SOURCE_PATH, __LINE__);
}

template <> ConversionResult* TimestampCvt<tagDATE_STRUCT>::Convert(SqlData& in_source, SqlCData& io_target)
{
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    const TDWTimestamp value = TimestampOf(in_source);
    // The initializers follow the field order of DATE_STRUCT. Braces reject narrowing, so changing
    // these TDWTimestamp fields to wider types would stop this line from compiling.
    DATE_STRUCT date = {value.Year, value.Month, value.Day};
    io_target.SetConvertedLength(sizeof(date));
    // Copied bytewise, so the application's buffer need not be aligned for a DATE_STRUCT.
    std::memcpy(ValueAddress(io_target), &date, sizeof(date));
    // As with a SQL DATE target, the date is delivered first and the lost time of day is just a
    // warning.
    return HasTimeOfDay(value) ? DatetimeConversion::FractionLost() : nullptr;
}

template <> ConversionResult* TimestampCvt<tagDATE_STRUCT>::Convert(SqlData&, SqlData&)
{
    ThrowConvertNotServed(SOURCE_PATH, __LINE__);
}

// --- Text: an application's timestamp is written with its descriptor's precision.

template <> ConversionResult* TimestampCvt<char*>::Convert(SqlCData& in_source, SqlData& io_target)
{
    return ToText(in_source, io_target, false, in_source.GetMetadata()->GetPrecision(), true);
}

template <> ConversionResult* TimestampCvt<char*>::Convert(SqlData& in_source, SqlCData& io_target)
{
    // All six text overloads take the precision from the source, since it is the source that knows
    // how many fraction digits are meaningful. The last argument is true just for application
    // input and switches on the validation in ToText.
    return ToText(in_source, io_target, false, in_source.GetMetadata()->GetPrecision(), false);
}

template <> ConversionResult* TimestampCvt<char*>::Convert(SqlData& in_source, SqlData& io_target)
{
    return ToText(in_source, io_target, false, in_source.GetMetadata()->GetPrecision(), false);
}

template <> ConversionResult* TimestampCvt<wchar_t*>::Convert(SqlCData& in_source, SqlData& io_target)
{
    return ToText(in_source, io_target, true, in_source.GetMetadata()->GetPrecision(), true);
}

template <> ConversionResult* TimestampCvt<wchar_t*>::Convert(SqlData& in_source, SqlCData& io_target)
{
    return ToText(in_source, io_target, true, in_source.GetMetadata()->GetPrecision(), false);
}

template <> ConversionResult* TimestampCvt<wchar_t*>::Convert(SqlData& in_source, SqlData& io_target)
{
    return ToText(in_source, io_target, true, in_source.GetMetadata()->GetPrecision(), false);
}

// The explicit instantiations have to follow the specializations above: specializing a member
// after its class has been instantiated with it is an error. A new target type needs its three
// Convert overloads, with a throwing one for each direction it does not serve, and a line here.
template class TimestampCvt<TDWTimestamp>;
template class TimestampCvt<TDWTime>;
template class TimestampCvt<TDWDate>;
template class TimestampCvt<tagTIMESTAMP_STRUCT>;
template class TimestampCvt<tagTIME_STRUCT>;
template class TimestampCvt<tagDATE_STRUCT>;
template class TimestampCvt<char*>;
template class TimestampCvt<wchar_t*>;
} // namespace Support
} // namespace Korva
