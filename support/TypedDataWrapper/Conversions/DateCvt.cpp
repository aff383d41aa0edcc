/*
 * Widens a date to a timestamp at midnight, or writes it as text. The target type T selects a set
 * of explicit Convert specializations; those for timestamps call WriteTimestamp and those for text
 * go through ToText. Both routes read the source with DateOf and pass AtMidnight's value on to
 * DatetimeConversion. Dates from the application are validated before anything is written, while a
 * SQL DATE is converted without that check.
 */
#include "support/TypedDataWrapper/Conversions/DateCvt.h"

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/Conversions/DatetimeConversion.h"
#include "support/TypedDataWrapper/ConverterMisuse.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/korva_wstring.h"

#include <cstring>

namespace Korva
{
namespace Support
{
namespace
{
// Passed with the line number to ThrowConvertNotServed, to identify the overload that was called.
const wchar_t* const SOURCE_PATH = L"TypedDataWrapper/Conversions/DateCvt";

// Copies the bytes out instead of casting the address, so the source need not be aligned for
// TDWDate. Holder may be SqlData or SqlCData.
template <typename Holder> TDWDate DateOf(Holder& in_source)
{
    TDWDate date;
    std::memcpy(static_cast<void*>(&date), ValueAddress(in_source), sizeof(date));
    return date;
}

// Midnight of the date.
TDWTimestamp AtMidnight(const TDWDate& in_date)
{
    TDWTimestamp value;
    // Clears the whole value, which gives the zero time and fraction that make it midnight; the
    // date fields must therefore be set afterwards.
    std::memset(static_cast<void*>(&value), 0, sizeof(value));
    value.Year = in_date.year;
    value.Month = in_date.month;
    value.Day = in_date.day;
    return value;
}

// Serves all six text overloads. in_wide selects wchar_t output, and in_fromApplication turns on
// validation of the date.
template <typename Source, typename Target>
ConversionResult* ToText(Source& in_source, Target& io_target, bool in_wide, bool in_fromApplication)
{
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    const TDWDate date = DateOf(in_source);
    if (in_fromApplication && !TDWDate::Validate(date.year, date.month, date.day))
    {
        return DatetimeConversion::FieldOverflow();
    }
    // Decided at compile time because the two targets need different WriteText calls: text for the
    // application also takes the driver manager's encoding. That branch can pass a plain false,
    // since its callers always have a SQL source.
    if constexpr (std::is_same_v<Target, SqlCData>)
    {
        return DatetimeConversion::WriteText(AtMidnight(date), true, false, 0, false, io_target, in_wide,
                                             korva_wstring::s_driverManagerEncoding);
    }
    else
    {
        return DatetimeConversion::WriteText(AtMidnight(date), true, false, 0, in_fromApplication, io_target,
                                             in_wide);
    }
}
} // namespace

template <typename T> DateCvt<T>::~DateCvt() {}

// --- SQL TIMESTAMP

template <> ConversionResult* DateCvt<TDWTimestamp>::Convert(SqlCData& in_source, SqlData& io_target)
{
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    const TDWDate date = DateOf(in_source);
    if (!TDWDate::Validate(date.year, date.month, date.day))
    {
        return DatetimeConversion::FieldOverflow();
    }
    DatetimeConversion::WriteTimestamp(io_target, AtMidnight(date));
    return nullptr;
}

template <> ConversionResult* DateCvt<TDWTimestamp>::Convert(SqlData&, SqlCData&)
{
    // No return statement follows, so this overload relies on ThrowConvertNotServed never coming
    // back.
    ThrowConvertNotServed(SOURCE_PATH, __LINE__);
}

template <> ConversionResult* DateCvt<TDWTimestamp>::Convert(SqlData& in_source, SqlData& io_target)
{
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    // A null return is the only outcome here: every date has a midnight, so nothing can be lost.
    DatetimeConversion::WriteTimestamp(io_target, AtMidnight(DateOf(in_source)));
    return nullptr;
}

// --- TIMESTAMP_STRUCT

template <> ConversionResult* DateCvt<tagTIMESTAMP_STRUCT>::Convert(SqlCData&, SqlData&)
{
    ThrowConvertNotServed(SOURCE_PATH, __LINE__);
}

template <> ConversionResult* DateCvt<tagTIMESTAMP_STRUCT>::Convert(SqlData& in_source, SqlCData& io_target)
{
    if (PassNull(in_source, io_target))
    {
        return nullptr;
    }
    // The same midnight value is written as for a SQL TIMESTAMP; only the type of the target
    // holder differs.
    DatetimeConversion::WriteTimestamp(io_target, AtMidnight(DateOf(in_source)));
    return nullptr;
}

template <> ConversionResult* DateCvt<tagTIMESTAMP_STRUCT>::Convert(SqlData&, SqlData&)
{
    ThrowConvertNotServed(SOURCE_PATH, __LINE__);
}

// --- Text

template <> ConversionResult* DateCvt<char*>::Convert(SqlCData& in_source, SqlData& io_target)
{
    // The last two arguments are the wide flag and the application flag; among the text overloads
    // only those with a SqlCData source set the second.
    return ToText(in_source, io_target, false, true);
}

template <> ConversionResult* DateCvt<char*>::Convert(SqlData& in_source, SqlCData& io_target)
{
    return ToText(in_source, io_target, false, false);
}

template <> ConversionResult* DateCvt<char*>::Convert(SqlData& in_source, SqlData& io_target)
{
    return ToText(in_source, io_target, false, false);
}

template <> ConversionResult* DateCvt<wchar_t*>::Convert(SqlCData& in_source, SqlData& io_target)
{
    return ToText(in_source, io_target, true, true);
}

template <> ConversionResult* DateCvt<wchar_t*>::Convert(SqlData& in_source, SqlCData& io_target)
{
    return ToText(in_source, io_target, true, false);
}

template <> ConversionResult* DateCvt<wchar_t*>::Convert(SqlData& in_source, SqlData& io_target)
{
    return ToText(in_source, io_target, true, false);
}

// Convert has no general definition, so a further T needs its own three specializations, declared
// in the header ahead of the extern template line, as well as an instantiation here.
template class DateCvt<TDWTimestamp>;
template class DateCvt<tagTIMESTAMP_STRUCT>;
template class DateCvt<char*>;
template class DateCvt<wchar_t*>;
} // namespace Support
} // namespace Korva
