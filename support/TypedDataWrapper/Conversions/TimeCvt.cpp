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
const wchar_t* const SOURCE_PATH = L"TypedDataWrapper/Conversions/TimeCvt";

template <typename Source, typename Target> bool IsNullSource(Source& in_source, Target& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return true;
    }
    io_target.SetNull(false);
    return false;
}

// A SQL TIME, or the application's TIME_STRUCT (no fraction), as a timestamp of today's date, or
// of no date when in_today is false.
TDWTimestamp TimeOf(SqlData& in_source, bool in_today)
{
    TDWTime time;
    std::memcpy(static_cast<void*>(&time), in_source.GetBuffer(), sizeof(time));
    TDWTimestamp value;
    std::memset(static_cast<void*>(&value), 0, sizeof(value));
    if (in_today)
    {
        DatetimeConversion::Today(value.Year, value.Month, value.Day);
    }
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
    TDWTimestamp value;
    std::memset(static_cast<void*>(&value), 0, sizeof(value));
    if (in_today)
    {
        DatetimeConversion::Today(value.Year, value.Month, value.Day);
    }
    value.Hour = time.hour;
    value.Minute = time.minute;
    value.Second = time.second;
    return value;
}

bool IsValidTime(const TDWTimestamp& in_value)
{
    return TDWTime::Validate(in_value.Hour, in_value.Minute, in_value.Second, 0);
}

void WriteTime(SqlData& io_target, const TDWTimestamp& in_value)
{
    TDWTime& time = *static_cast<TDWTime*>(io_target.GetBuffer());
    io_target.SetConvertedLength(sizeof(TDWTime));
    time.Hour = in_value.Hour;
    time.Minute = in_value.Minute;
    time.Second = in_value.Second;
    time.Fraction = in_value.Fraction;
}

template <typename Holder> void WriteTimestamp(Holder& io_target, const TDWTimestamp& in_value)
{
    io_target.SetConvertedLength(sizeof(TDWTimestamp));
    std::memcpy(ValueAddress(io_target), &in_value, sizeof(in_value));
}

// Cuts the fraction to in_precision digits: "FractionalTrunc" when a digit that was not 0 went.
ConversionResult* Cut(TDWTimestamp& io_value, korva_int16 in_precision)
{
    bool lost = false;
    io_value.Fraction = DatetimeConversion::CutFraction(io_value.Fraction, in_precision, lost);
    return lost ? DatetimeConversion::FractionLost() : nullptr;
}

template <typename Source, typename Target>
ConversionResult* ToText(Source& in_source, Target& io_target, bool in_wide, korva_int16 in_precision,
                         bool in_fromApplication)
{
    if (IsNullSource(in_source, io_target))
    {
        return nullptr;
    }
    const TDWTimestamp value = TimeOf(in_source, false);
    if (in_fromApplication && !IsValidTime(value))
    {
        return DatetimeConversion::FieldOverflow();
    }
    if constexpr (std::is_same_v<Target, SqlCData>)
    {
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
    if (IsNullSource(in_source, io_target))
    {
        return nullptr;
    }
    const TDWTimestamp value = TimeOf(in_source, false);
    if (!IsValidTime(value))
    {
        return DatetimeConversion::FieldOverflow();
    }
    WriteTime(io_target, value);
    return nullptr;
}

template <> ConversionResult* TimeCvt<TDWTime>::Convert(SqlData&, SqlCData&)
{
    ThrowConvertNotServed(SOURCE_PATH, __LINE__);
}

template <> ConversionResult* TimeCvt<TDWTime>::Convert(SqlData& in_source, SqlData& io_target)
{
    if (IsNullSource(in_source, io_target))
    {
        return nullptr;
    }
    TDWTimestamp value = TimeOf(in_source, false);
    ConversionResult* result = Cut(value, io_target.GetMetadata()->GetPrecision());
    WriteTime(io_target, value);
    return result;
}

// --- SQL TIMESTAMP, dated today

template <> ConversionResult* TimeCvt<TDWTimestamp>::Convert(SqlCData& in_source, SqlData& io_target)
{
    if (IsNullSource(in_source, io_target))
    {
        return nullptr;
    }
    const TDWTimestamp value = TimeOf(in_source, true);
    if (!IsValidTime(value))
    {
        return DatetimeConversion::FieldOverflow();
    }
    WriteTimestamp(io_target, value);
    return nullptr;
}

template <> ConversionResult* TimeCvt<TDWTimestamp>::Convert(SqlData&, SqlCData&)
{
    ThrowConvertNotServed(SOURCE_PATH, __LINE__);
}

template <> ConversionResult* TimeCvt<TDWTimestamp>::Convert(SqlData& in_source, SqlData& io_target)
{
    if (IsNullSource(in_source, io_target))
    {
        return nullptr;
    }
    TDWTimestamp value = TimeOf(in_source, true);
    ConversionResult* result = Cut(value, io_target.GetMetadata()->GetPrecision());
    WriteTimestamp(io_target, value);
    return result;
}

// --- TIME_STRUCT

template <> ConversionResult* TimeCvt<tagTIME_STRUCT>::Convert(SqlCData&, SqlData&)
{
    ThrowConvertNotServed(SOURCE_PATH, __LINE__);
}

template <> ConversionResult* TimeCvt<tagTIME_STRUCT>::Convert(SqlData& in_source, SqlCData& io_target)
{
    if (IsNullSource(in_source, io_target))
    {
        return nullptr;
    }
    const TDWTimestamp value = TimeOf(in_source, false);
    TIME_STRUCT time = {value.Hour, value.Minute, value.Second};
    io_target.SetConvertedLength(sizeof(time));
    std::memcpy(ValueAddress(io_target), &time, sizeof(time));
    return (0 != value.Fraction) ? DatetimeConversion::FractionLost() : nullptr;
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
    if (IsNullSource(in_source, io_target))
    {
        return nullptr;
    }
    TDWTimestamp value = TimeOf(in_source, true);
    ConversionResult* result = Cut(value, io_target.GetMetadata()->GetPrecision());
    WriteTimestamp(io_target, value);
    return result;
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

template class TimeCvt<TDWTime>;
template class TimeCvt<TDWTimestamp>;
template class TimeCvt<tagTIME_STRUCT>;
template class TimeCvt<tagTIMESTAMP_STRUCT>;
template class TimeCvt<char*>;
template class TimeCvt<wchar_t*>;
} // namespace Support
} // namespace Korva
