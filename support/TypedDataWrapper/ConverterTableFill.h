// What the three converter-table sources share: the groups of SQL type ids filled alike, the value
// types each side's integer ids carry, the value class of each interval id, the filling of a row's
// eleven C integer columns or eight SQL integer columns with one family, the choice between a copy
// and a transcoder for a text-to-text cell, and the walk over the SQL source rows.
#ifndef KORVA_SUPPORT_CONVERTERTABLEFILL_H
#define KORVA_SUPPORT_CONVERTERTABLEFILL_H

#include "support/AutoPtr.h"
#include "support/TypedDataWrapper/CharToCharCvt.h"
#include "support/TypedDataWrapper/IdentVarLenCvt.h"
#include "support/TypedDataWrapper/IntegerCvtChoice.h"
#include "support/TypedDataWrapper/TDWDayHourInterval.h"
#include "support/TypedDataWrapper/TDWDayMinuteInterval.h"
#include "support/TypedDataWrapper/TDWDaySecondInterval.h"
#include "support/TypedDataWrapper/TDWHourMinuteInterval.h"
#include "support/TypedDataWrapper/TDWHourSecondInterval.h"
#include "support/TypedDataWrapper/TDWMinuteSecondInterval.h"
#include "support/TypedDataWrapper/TDWSecondInterval.h"
#include "support/TypedDataWrapper/TDWSingleFieldInterval.h"
#include "support/TypedDataWrapper/TDWType.h"
#include "support/TypedDataWrapper/TDWYearMonthInterval.h"
#include "support/TypedDataWrapper/WCharToWCharCvt.h"

#include <cstddef>

namespace Korva
{
namespace Support
{
inline constexpr TDWType SQL_NARROW_TEXT_TYPES[] = {TDW_SQL_CHAR, TDW_SQL_VARCHAR, TDW_SQL_LONGVARCHAR};
inline constexpr TDWType SQL_WIDE_TEXT_TYPES[] = {TDW_SQL_WCHAR, TDW_SQL_WVARCHAR, TDW_SQL_WLONGVARCHAR};
inline constexpr TDWType SQL_BINARY_TYPES[] = {TDW_SQL_BINARY, TDW_SQL_VARBINARY, TDW_SQL_LONGVARBINARY};
inline constexpr TDWType SQL_EXACT_TYPES[] = {TDW_SQL_NUMERIC, TDW_SQL_DECIMAL};
inline constexpr TDWType SQL_DOUBLE_TYPES[] = {TDW_SQL_FLOAT, TDW_SQL_DOUBLE};

// Putter::Put<Cvt>(table, source, target) stores the builder of Cvt in a cell.

// Puts Cvt into row in_source for each target of the group.
template <typename Putter, typename Cvt, typename Table, std::size_t N>
void PutEach(Table& io_table, TDWType in_source, const TDWType (&in_targets)[N])
{
    for (TDWType target : in_targets)
    {
        Putter::template Put<Cvt>(io_table, in_source, target);
    }
}

// Stores one builder in row in_source for each target of the group.
template <typename Table, typename Builder, std::size_t N>
void PutBuilder(Table& io_table, TDWType in_source, const TDWType (&in_targets)[N], Builder in_builder)
{
    for (TDWType target : in_targets)
    {
        io_table[in_source][target] = in_builder;
    }
}

// Calls in_visit.template operator()<V>(id) for each interval type id, V being its value class.
template <typename Visit> void ForEachIntervalType(Visit&& in_visit)
{
    in_visit.template operator()<TDWSingleFieldInterval>(TDW_SQL_INTERVAL_DAY);
    in_visit.template operator()<TDWDayHourInterval>(TDW_SQL_INTERVAL_DAY_TO_HOUR);
    in_visit.template operator()<TDWDayMinuteInterval>(TDW_SQL_INTERVAL_DAY_TO_MINUTE);
    in_visit.template operator()<TDWDaySecondInterval>(TDW_SQL_INTERVAL_DAY_TO_SECOND);
    in_visit.template operator()<TDWSingleFieldInterval>(TDW_SQL_INTERVAL_HOUR);
    in_visit.template operator()<TDWHourMinuteInterval>(TDW_SQL_INTERVAL_HOUR_TO_MINUTE);
    in_visit.template operator()<TDWHourSecondInterval>(TDW_SQL_INTERVAL_HOUR_TO_SECOND);
    in_visit.template operator()<TDWSingleFieldInterval>(TDW_SQL_INTERVAL_MINUTE);
    in_visit.template operator()<TDWMinuteSecondInterval>(TDW_SQL_INTERVAL_MINUTE_TO_SECOND);
    in_visit.template operator()<TDWSingleFieldInterval>(TDW_SQL_INTERVAL_MONTH);
    in_visit.template operator()<TDWSecondInterval>(TDW_SQL_INTERVAL_SECOND);
    in_visit.template operator()<TDWSingleFieldInterval>(TDW_SQL_INTERVAL_YEAR);
    in_visit.template operator()<TDWYearMonthInterval>(TDW_SQL_INTERVAL_YEAR_TO_MONTH);
}

// The converter of a text-to-text cell: a copy when both sides have one encoding, else the
// transcoder of the wide or the narrow reading.
template <typename Interface> AutoPtr<Interface> CopyOrTranscoder(bool in_sameEncoding, bool in_wide)
{
    if (in_sameEncoding)
    {
        return AutoPtr<Interface>(new IdentVarLenCvt());
    }
    if (in_wide)
    {
        return AutoPtr<Interface>(new WCharToWCharCvt<wchar_t*>());
    }
    return AutoPtr<Interface>(new CharToCharCvt<unsigned char*>());
}
// The application's integers as the numeric families take them: SQLINTEGER is long.
struct CIntegerTypes
{
    typedef signed char I8;
    typedef unsigned char U8;
    typedef short I16;
    typedef unsigned short U16;
    typedef long I32;
    typedef unsigned long U32;
    typedef long long I64;
    typedef unsigned long long U64;
};

// The integers as the text and exact-decimal families and the SQL side take them.
struct PlainIntegerTypes
{
    typedef char I8;
    typedef unsigned char U8;
    typedef short I16;
    typedef unsigned short U16;
    typedef int I32;
    typedef unsigned int U32;
    typedef long long I64;
    typedef unsigned long long U64;
};

// Family<S, T> with its source fixed, for the fillers below.
template <template <typename, typename> class Family, typename S> struct FromSource
{
    template <typename T> using Cvt = Family<S, T>;
};

// The integer family of a pair as one template of two types.
template <typename S, typename T> using IntegerCvt = typename IntegerCvtChoice<S, T>::type;

// Puts Family<value type> into the C integer columns of row in_source; C_LONG only when asked.
template <typename Putter, template <typename> class Family, typename Types, typename Table>
void FillCIntegerColumns(Table& io_table, TDWType in_source, bool in_withLong)
{
    Putter::template Put<Family<typename Types::I8>>(io_table, in_source, TDW_SQL_C_STINYINT);
    Putter::template Put<Family<typename Types::U8>>(io_table, in_source, TDW_SQL_C_UTINYINT);
    Putter::template Put<Family<typename Types::U8>>(io_table, in_source, TDW_SQL_C_TINYINT);
    Putter::template Put<Family<typename Types::I64>>(io_table, in_source, TDW_SQL_C_SBIGINT);
    Putter::template Put<Family<typename Types::U64>>(io_table, in_source, TDW_SQL_C_UBIGINT);
    Putter::template Put<Family<typename Types::I16>>(io_table, in_source, TDW_SQL_C_SSHORT);
    Putter::template Put<Family<typename Types::I16>>(io_table, in_source, TDW_SQL_C_SHORT);
    Putter::template Put<Family<typename Types::U16>>(io_table, in_source, TDW_SQL_C_USHORT);
    Putter::template Put<Family<typename Types::I32>>(io_table, in_source, TDW_SQL_C_SLONG);
    if (in_withLong)
    {
        Putter::template Put<Family<typename Types::I32>>(io_table, in_source, TDW_SQL_C_LONG);
    }
    Putter::template Put<Family<typename Types::U32>>(io_table, in_source, TDW_SQL_C_ULONG);
}

// Calls in_visit.template operator()<S>(id) for each SQL integer type id, S being its value type.
template <typename Visit> void ForEachSqlIntegerType(Visit&& in_visit)
{
    in_visit.template operator()<char>(TDW_SQL_STINYINT);
    in_visit.template operator()<unsigned char>(TDW_SQL_UTINYINT);
    in_visit.template operator()<short>(TDW_SQL_SSMALLINT);
    in_visit.template operator()<unsigned short>(TDW_SQL_USMALLINT);
    in_visit.template operator()<int>(TDW_SQL_SINTEGER);
    in_visit.template operator()<unsigned int>(TDW_SQL_UINTEGER);
    in_visit.template operator()<long long>(TDW_SQL_SBIGINT);
    in_visit.template operator()<unsigned long long>(TDW_SQL_UBIGINT);
}

// Puts Family<value type> into the eight SQL integer columns of row in_source.
template <typename Putter, template <typename> class Family, typename Table>
void FillSqlIntegerColumns(Table& io_table, TDWType in_source)
{
    ForEachSqlIntegerType([&]<typename T>(TDWType in_target)
                          { Putter::template Put<Family<T>>(io_table, in_source, in_target); });
}

// Fills every SQL source row of a table, family by family, with the fillers of Rows: FillText<char*>
// and FillText<wchar_t*> for each narrow and wide text id, FillBit, FillBinary for each binary id,
// FillExact for each exact id, FillInteger<S> for each integer id, FillApproximate<float> for REAL and
// FillApproximate<double> for FLOAT and DOUBLE, then FillDatetime, FillIntervalBinaryForms and FillGuid.
template <typename Rows, typename Table> void FillSqlSourceRows(Table& io_table)
{
    for (TDWType source : SQL_NARROW_TEXT_TYPES)
    {
        Rows::template FillText<char*>(io_table, source);
    }
    for (TDWType source : SQL_WIDE_TEXT_TYPES)
    {
        Rows::template FillText<wchar_t*>(io_table, source);
    }
    Rows::FillBit(io_table);
    for (TDWType source : SQL_BINARY_TYPES)
    {
        Rows::FillBinary(io_table, source);
    }
    for (TDWType source : SQL_EXACT_TYPES)
    {
        Rows::FillExact(io_table, source);
    }
    ForEachSqlIntegerType([&]<typename S>(TDWType in_source)
                          { Rows::template FillInteger<S>(io_table, in_source); });
    Rows::template FillApproximate<float>(io_table, TDW_SQL_REAL);
    for (TDWType source : SQL_DOUBLE_TYPES)
    {
        Rows::template FillApproximate<double>(io_table, source);
    }
    Rows::FillDatetime(io_table);
    Rows::FillIntervalBinaryForms(io_table);
    Rows::FillGuid(io_table);
}
} // namespace Support
} // namespace Korva

#endif
