// The SQL-target cells that the application-to-SQL and the SQL-to-SQL tables fill alike: the rows
// of a text, bit, integer or floating-point source, and the rows of dates, times and timestamps.
// Each table adds its own cells to these rows (binary targets, the identity copy of a date).
#ifndef KORVA_SUPPORT_SQLCOLUMNFILL_H
#define KORVA_SUPPORT_SQLCOLUMNFILL_H

#include "support/TypedDataWrapper/ApproxNumToNumCvt.h"
#include "support/TypedDataWrapper/BitCvt.h"
#include "support/TypedDataWrapper/CharToGuidCvt.h"
#include "support/TypedDataWrapper/CharToNumCvt.h"
#include "support/TypedDataWrapper/Conversions/ApproxNumToBitCvt.h"
#include "support/TypedDataWrapper/Conversions/ApproxNumToCharCvt.h"
#include "support/TypedDataWrapper/Conversions/ApproxNumToWCharCvt.h"
#include "support/TypedDataWrapper/Conversions/BitCvt.h"
#include "support/TypedDataWrapper/Conversions/CharToApproxNumCvt.h"
#include "support/TypedDataWrapper/Conversions/CharToBitCvt.h"
#include "support/TypedDataWrapper/Conversions/CharToDateCvt.h"
#include "support/TypedDataWrapper/Conversions/CharToExactNumCvt.h"
#include "support/TypedDataWrapper/Conversions/CharToTimeCvt.h"
#include "support/TypedDataWrapper/Conversions/CharToTimestampCvt.h"
#include "support/TypedDataWrapper/Conversions/DateCvt.h"
#include "support/TypedDataWrapper/Conversions/NumToBitCvt.h"
#include "support/TypedDataWrapper/Conversions/NumToSENExactNumCvt.h"
#include "support/TypedDataWrapper/Conversions/TimeCvt.h"
#include "support/TypedDataWrapper/Conversions/TimestampCvt.h"
#include "support/TypedDataWrapper/ConverterTableFill.h"
#include "support/TypedDataWrapper/DoubleToSingleCvt.h"
#include "support/TypedDataWrapper/IdentFixedLenCvt.h"
#include "support/TypedDataWrapper/NumToCharCvt.h"
#include "support/TypedDataWrapper/NumToNumCvt.h"
#include "support/TypedDataWrapper/VarLenToBinCvt.h"

#include <cstddef>
#include <limits>
#include <type_traits>

namespace Korva
{
namespace Support
{
template <typename Putter> class SqlColumnFill
{
public:
    // A text source of width Tag into every SQL type but the character types.
    template <typename Tag, typename Table> static void TextRow(Table& io_table, TDWType in_source)
    {
        Put<CharToBitCvt<Tag>>(io_table, in_source, TDW_SQL_BIT);
        PutAll<VarLenToBinCvt<Tag>>(io_table, in_source, SQL_BINARY_TYPES);
        PutAll<CharToExactNumCvt<Tag>>(io_table, in_source, SQL_EXACT_TYPES);
        // Integers and floating points have a family of each width; the other families take the tag.
        if constexpr (std::is_same_v<Tag, wchar_t*>)
        {
            FillSqlIntegerColumns<Putter, WCharToNumCvt>(io_table, in_source);
            Put<WCharToApproxNumCvt<float>>(io_table, in_source, TDW_SQL_REAL);
            PutAll<WCharToApproxNumCvt<double>>(io_table, in_source, SQL_DOUBLE_TYPES);
        }
        else
        {
            FillSqlIntegerColumns<Putter, CharToNumCvt>(io_table, in_source);
            Put<CharToApproxNumCvt<float>>(io_table, in_source, TDW_SQL_REAL);
            PutAll<CharToApproxNumCvt<double>>(io_table, in_source, SQL_DOUBLE_TYPES);
        }
        Put<CharToDateCvt<Tag>>(io_table, in_source, TDW_SQL_TYPE_DATE);
        Put<CharToTimeCvt<Tag>>(io_table, in_source, TDW_SQL_TYPE_TIME);
        Put<CharToTimestampCvt<Tag>>(io_table, in_source, TDW_SQL_TYPE_TIMESTAMP);
        Put<CharToGuidCvt<Tag>>(io_table, in_source, TDW_SQL_GUID);
    }

    // A BIT source into text, BIT, exact numbers, integers and floating points.
    template <typename Table> static void BitRow(Table& io_table, TDWType in_source)
    {
        PutAll<BitCvt<char*>>(io_table, in_source, SQL_NARROW_TEXT_TYPES);
        PutAll<BitCvt<wchar_t*>>(io_table, in_source, SQL_WIDE_TEXT_TYPES);
        Put<IdentFixedLenCvt<unsigned char>>(io_table, in_source, TDW_SQL_BIT);
        PutAll<BitCvt<TDWExactNumericType>>(io_table, in_source, SQL_EXACT_TYPES);
        FillSqlIntegerColumns<Putter, BitCvt>(io_table, in_source);
        Put<BitCvt<float>>(io_table, in_source, TDW_SQL_REAL);
        PutAll<BitCvt<double>>(io_table, in_source, SQL_DOUBLE_TYPES);
    }

    // An integer source of value type S into text, BIT, exact numbers, integers and floating points.
    template <typename S, typename Table> static void IntegerRow(Table& io_table, TDWType in_source)
    {
        if constexpr (std::numeric_limits<typename ConverterStorage<S>::type>::is_signed)
        {
            PutAll<NumToCharCvt<S>>(io_table, in_source, SQL_NARROW_TEXT_TYPES);
            PutAll<NumToWCharCvt<S>>(io_table, in_source, SQL_WIDE_TEXT_TYPES);
        }
        else
        {
            PutAll<UNumToCharCvt<S>>(io_table, in_source, SQL_NARROW_TEXT_TYPES);
            PutAll<UNumToWCharCvt<S>>(io_table, in_source, SQL_WIDE_TEXT_TYPES);
        }
        Put<NumToBitCvt<S>>(io_table, in_source, TDW_SQL_BIT);
        PutAll<NumToSENExactNumCvt<S>>(io_table, in_source, SQL_EXACT_TYPES);
        FillSqlIntegerColumns<Putter, FromSource<IntegerCvt, S>::template Cvt>(io_table, in_source);
        Put<NumToNumCvt<S, float>>(io_table, in_source, TDW_SQL_REAL);
        PutAll<NumToNumCvt<S, double>>(io_table, in_source, SQL_DOUBLE_TYPES);
    }

    // A floating-point source of value type F into text, BIT, exact numbers, integers and floating
    // points: REAL to REAL and double to FLOAT or DOUBLE copy.
    template <typename F, typename Table> static void ApproximateRow(Table& io_table, TDWType in_source)
    {
        PutAll<ApproxNumToCharCvt<F>>(io_table, in_source, SQL_NARROW_TEXT_TYPES);
        PutAll<ApproxNumToWCharCvt<F>>(io_table, in_source, SQL_WIDE_TEXT_TYPES);
        Put<ApproxNumToBitCvt<F>>(io_table, in_source, TDW_SQL_BIT);
        PutAll<NumToSENExactNumCvt<F>>(io_table, in_source, SQL_EXACT_TYPES);
        FillSqlIntegerColumns<Putter, FromSource<ApproxNumToNumCvt, F>::template Cvt>(io_table, in_source);
        if constexpr (std::is_same_v<F, float>)
        {
            Put<IdentFixedLenCvt<float>>(io_table, in_source, TDW_SQL_REAL);
            PutAll<NumToNumCvt<float, double>>(io_table, in_source, SQL_DOUBLE_TYPES);
        }
        else
        {
            Put<DoubleToSingleCvt>(io_table, in_source, TDW_SQL_REAL);
            PutAll<IdentFixedLenCvt<double>>(io_table, in_source, SQL_DOUBLE_TYPES);
        }
    }

    // The rows of a date, a time and a timestamp source into text and into each other, but for
    // the date-to-date copy, whose value type differs by table. A date never becomes a time nor a
    // time a date; TIME to TIME and TIMESTAMP to TIMESTAMP cut the fraction to the target's.
    template <typename Table>
    static void DatetimeRows(Table& io_table, TDWType in_date, TDWType in_time, TDWType in_timestamp)
    {
        PutAll<DateCvt<char*>>(io_table, in_date, SQL_NARROW_TEXT_TYPES);
        PutAll<DateCvt<wchar_t*>>(io_table, in_date, SQL_WIDE_TEXT_TYPES);
        Put<DateCvt<TDWTimestamp>>(io_table, in_date, TDW_SQL_TYPE_TIMESTAMP);

        PutAll<TimeCvt<char*>>(io_table, in_time, SQL_NARROW_TEXT_TYPES);
        PutAll<TimeCvt<wchar_t*>>(io_table, in_time, SQL_WIDE_TEXT_TYPES);
        Put<TimeCvt<TDWTime>>(io_table, in_time, TDW_SQL_TYPE_TIME);
        Put<TimeCvt<TDWTimestamp>>(io_table, in_time, TDW_SQL_TYPE_TIMESTAMP);

        PutAll<TimestampCvt<char*>>(io_table, in_timestamp, SQL_NARROW_TEXT_TYPES);
        PutAll<TimestampCvt<wchar_t*>>(io_table, in_timestamp, SQL_WIDE_TEXT_TYPES);
        Put<TimestampCvt<TDWDate>>(io_table, in_timestamp, TDW_SQL_TYPE_DATE);
        Put<TimestampCvt<TDWTime>>(io_table, in_timestamp, TDW_SQL_TYPE_TIME);
        Put<TimestampCvt<TDWTimestamp>>(io_table, in_timestamp, TDW_SQL_TYPE_TIMESTAMP);
    }

private:
    template <typename Cvt, typename Table>
    static void Put(Table& io_table, TDWType in_source, TDWType in_target)
    {
        Putter::template Put<Cvt>(io_table, in_source, in_target);
    }

    template <typename Cvt, typename Table, std::size_t N>
    static void PutAll(Table& io_table, TDWType in_source, const TDWType (&in_targets)[N])
    {
        PutEach<Putter, Cvt>(io_table, in_source, in_targets);
    }
};
} // namespace Support
} // namespace Korva

#endif
