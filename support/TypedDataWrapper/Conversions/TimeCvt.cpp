/*
 * Converts a time of day, read from a SQL TIME or an application's TIME_STRUCT, into times,
 * timestamps and text. Each served conversion first lets PassNull deal with a null source, then
 * has TimeOf widen the value to a TDWTimestamp, the common form that the DatetimeConversion
 * writers take. Values from the application are checked with IsValidTime before anything is
 * written, while values from a SQL source have their fraction cut or passed on to the writer. A
 * nullptr result means there is nothing to report; otherwise the ConversionResult carries the
 * warning or error. Directions that an instance does not serve throw.
 */
#include "support/TypedDataWrapper/Conversions/TimeCvt.h"

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/Conversions/DatetimeConversion.h"
#include "support/TypedDataWrapper/ConverterMisuse.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/SqlCTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/korva_wstring.h"

#include <cstring>

namespace Korva
{
namespace Support
{
namespace
{
// Goes with __LINE__ into ThrowConvertNotServed, so the failure can name the overload that was
// called.
const wchar_t* const SOURCE_PATH = L"TypedDataWrapper/Conversions/TimeCvt";

// A SQL TIME, or the application's TIME_STRUCT (no fraction), as a timestamp of today's date, or
// of no date when in_today is false.
TDWTimestamp NoTimeOfDay(bool in_today)
{
    TDWTimestamp value;
    // Clearing the whole value matters to both TimeOf overloads: the date stays 0-0-0 unless
    // today's is asked for, and the fraction stays 0 for a TIME_STRUCT, which has none to assign.
    std::memset(static_cast<void*>(&value), 0, sizeof(value));
    if (in_today)
    {
        DatetimeConversion::Today(value.Year, value.Month, value.Day);
    }
    return value;
}

TDWTimestamp TimeOf(SqlData& in_source, bool in_today)
{
    TDWTime time;
    // Copying the bytes out, instead of reading through a cast pointer, puts no alignment demand
    // on the source buffer.
    std::memcpy(static_cast<void*>(&time), in_source.GetBuffer(), sizeof(time));
    TDWTimestamp value = NoTimeOfDay(in_today);
    value.Hour = time.Hour;
    value.Minute = time.Minute;
    value.Second = time.Second;
    value.Fraction = time.Fraction;
    return value;
}

TDWTimestamp TimeOf(SqlCData& in_source, bool in_today)
{
    TIME_STRUCT time;
    std::memcpy(&time, ValueAddress(in_source), sizeof(time));
    TDWTimestamp value = NoTimeOfDay(in_today);
    value.Hour = time.hour;
    value.Minute = time.minute;
    value.Second = time.second;
    return value;
}

// A SQL TIME as a timestamp of today's date (a SQL TIMESTAMP or the application's
// TIMESTAMP_STRUCT), its fraction cut to the target's precision.
template <typename Target> ConversionResult* ToTimestamp(SqlData& in_source, Target& io_target)
{
    // A true result ends the conversion: the source buffer is not read and there is nothing to
    // report. This test has to stay ahead of TimeOf.
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    TDWTimestamp value = TimeOf(in_source, true);
    // The cut changes value in place, so it must precede the write. With precision 2, a fraction
    // of .789 becomes .78; the warning is kept in result and returned after the shortened value
    // has been stored.
    ConversionResult* result =
        DatetimeConversion::CutToPrecision(value, io_target.GetMetadata()->GetPrecision());
    DatetimeConversion::WriteTimestamp(io_target, value);
    return result;
}

// Checks the time fields alone. The date is either today's or all zero, and zero would not pass as
// a date. The fraction argument is a constant 0 because the callers use this for TIME_STRUCT
// values, which have no fraction.
bool IsValidTime(const TDWTimestamp& in_value)
{
    return TDWTime::Validate(in_value.Hour, in_value.Minute, in_value.Second, 0);
}

template <typename Source, typename Target>
ConversionResult* ToText(Source& in_source, Target& io_target, bool in_wide, korva_int16 in_precision,
                         bool in_fromApplication)
{
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    const TDWTimestamp value = TimeOf(in_source, false);
    // Values from a SQL source skip this check.
    if (in_fromApplication && !IsValidTime(value))
    {
        return DatetimeConversion::FieldOverflow();
    }
    // The choice must be made at compile time: the WriteText call for an application target takes
    // an encoding as an extra argument, so each branch compiles for its own target type alone.
    if constexpr (std::is_same_v<Target, SqlCData>)
    {
        // The two flags leave out the date and ask for the time, which is why TimeOf could be
        // called without today's date.
        return DatetimeConversion::WriteText(value, false, true, in_precision, false, io_target, in_wide,
                                             korva_wstring::s_driverManagerEncoding);
    }
    else
    {
        return DatetimeConversion::WriteText(value, false, true, in_precision, in_fromApplication, io_target,
                                             in_wide);
    }
}
} // namespace

template <typename T> TimeCvt<T>::~TimeCvt() {}

// --- SQL TIME

template <> ConversionResult* TimeCvt<TDWTime>::Convert(SqlCData& in_source, SqlData& io_target)
{
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    const TDWTimestamp value = TimeOf(in_source, false);
    if (!IsValidTime(value))
    {
        return DatetimeConversion::FieldOverflow();
    }
    // No cut to the target's precision is needed, since the fraction from a TIME_STRUCT is 0.
    DatetimeConversion::WriteTime(io_target, value);
    return nullptr;
}

// The class implements three converter interfaces, so each instance must define all three
// overloads, even for a direction it does not serve.
template <> ConversionResult* TimeCvt<TDWTime>::Convert(SqlData&, SqlCData&)
{
    ThrowConvertNotServed(SOURCE_PATH, __LINE__);
}

template <> ConversionResult* TimeCvt<TDWTime>::Convert(SqlData& in_source, SqlData& io_target)
{
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    TDWTimestamp value = TimeOf(in_source, false);
    ConversionResult* result =
        DatetimeConversion::CutToPrecision(value, io_target.GetMetadata()->GetPrecision());
    DatetimeConversion::WriteTime(io_target, value);
    return result;
}

// --- SQL TIMESTAMP, dated today

template <> ConversionResult* TimeCvt<TDWTimestamp>::Convert(SqlCData& in_source, SqlData& io_target)
{
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    // Today's date is fetched anew for each value, so rows converted on either side of midnight
    // get different dates.
    const TDWTimestamp value = TimeOf(in_source, true);
    if (!IsValidTime(value))
    {
        return DatetimeConversion::FieldOverflow();
    }
    DatetimeConversion::WriteTimestamp(io_target, value);
    return nullptr;
}

template <> ConversionResult* TimeCvt<TDWTimestamp>::Convert(SqlData&, SqlCData&)
{
    ThrowConvertNotServed(SOURCE_PATH, __LINE__);
}

template <> ConversionResult* TimeCvt<TDWTimestamp>::Convert(SqlData& in_source, SqlData& io_target)
{
    return ToTimestamp(in_source, io_target);
}

// --- TIME_STRUCT

template <> ConversionResult* TimeCvt<tagTIME_STRUCT>::Convert(SqlCData&, SqlData&)
{
    ThrowConvertNotServed(SOURCE_PATH, __LINE__);
}

template <> ConversionResult* TimeCvt<tagTIME_STRUCT>::Convert(SqlData& in_source, SqlCData& io_target)
{
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    // The fraction has no field in a TIME_STRUCT. It is still passed along in the timestamp, and
    // whatever WriteTimeStruct reports is returned unchanged.
    return DatetimeConversion::WriteTimeStruct(io_target, TimeOf(in_source, false));
}

template <> ConversionResult* TimeCvt<tagTIME_STRUCT>::Convert(SqlData&, SqlData&)
{
    ThrowConvertNotServed(SOURCE_PATH, __LINE__);
}

// --- TIMESTAMP_STRUCT, dated today

template <> ConversionResult* TimeCvt<tagTIMESTAMP_STRUCT>::Convert(SqlCData&, SqlData&)
{
    ThrowConvertNotServed(SOURCE_PATH, __LINE__);
}

template <> ConversionResult* TimeCvt<tagTIMESTAMP_STRUCT>::Convert(SqlData& in_source, SqlCData& io_target)
{
    return ToTimestamp(in_source, io_target);
}

template <> ConversionResult* TimeCvt<tagTIMESTAMP_STRUCT>::Convert(SqlData&, SqlData&)
{
    ThrowConvertNotServed(SOURCE_PATH, __LINE__);
}

// --- Text: a TIME_STRUCT has no fraction to write.

template <> ConversionResult* TimeCvt<char*>::Convert(SqlCData& in_source, SqlData& io_target)
{
    return ToText(in_source, io_target, false, 0, true);
}

template <> ConversionResult* TimeCvt<char*>::Convert(SqlData& in_source, SqlCData& io_target)
{
    // The precision comes from the source column, not from the text target, so a TIME(3) asks for
    // three fraction digits.
    return ToText(in_source, io_target, false, in_source.GetMetadata()->GetPrecision(), false);
}

template <> ConversionResult* TimeCvt<char*>::Convert(SqlData& in_source, SqlData& io_target)
{
    return ToText(in_source, io_target, false, in_source.GetMetadata()->GetPrecision(), false);
}

template <> ConversionResult* TimeCvt<wchar_t*>::Convert(SqlCData& in_source, SqlData& io_target)
{
    return ToText(in_source, io_target, true, 0, true);
}

template <> ConversionResult* TimeCvt<wchar_t*>::Convert(SqlData& in_source, SqlCData& io_target)
{
    return ToText(in_source, io_target, true, in_source.GetMetadata()->GetPrecision(), false);
}

template <> ConversionResult* TimeCvt<wchar_t*>::Convert(SqlData& in_source, SqlData& io_target)
{
    return ToText(in_source, io_target, true, in_source.GetMetadata()->GetPrecision(), false);
}

// These match the extern template declarations in the header and must stay below the
// specializations. All Convert overloads are specialized, so what is left to instantiate is the
// destructor and the class's own tables. A new T needs its three overloads declared in the header
// and defined above.
template class TimeCvt<TDWTime>;
template class TimeCvt<TDWTimestamp>;
template class TimeCvt<tagTIME_STRUCT>;
template class TimeCvt<tagTIMESTAMP_STRUCT>;
template class TimeCvt<char*>;
template class TimeCvt<wchar_t*>;
} // namespace Support
} // namespace Korva
