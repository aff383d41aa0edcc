// The interval cells of the three converter tables whose source is not a SQL interval: text and
// numbers into SQL and application intervals, and the application's interval structures into SQL
// numbers, text and intervals. Each table's source calls its filler with its own Putter
// (Putter::Put<Cvt>(table, source, target)).
#ifndef KORVA_SUPPORT_INTERVALCONVERTERCELLS_H
#define KORVA_SUPPORT_INTERVALCONVERTERCELLS_H

#include "support/TypedDataWrapper/Conversions/ApproxNumToSingleFieldIntervalCvt.h"
#include "support/TypedDataWrapper/Conversions/CTSIntervalCvt.h"
#include "support/TypedDataWrapper/Conversions/CTSIntervalToIntervalCvt.h"
#include "support/TypedDataWrapper/Conversions/CharToIntervalCvt.h"
#include "support/TypedDataWrapper/Conversions/NumToIntervalCvt.h"
#include "support/TypedDataWrapper/Conversions/NumToSingleFieldIntervalCvt.h"
#include "support/TypedDataWrapper/Conversions/STCIntervalCvt.h"
#include "support/TypedDataWrapper/Conversions/STCIntervalToIntervalCvt.h"
#include "support/TypedDataWrapper/Conversions/STCNumToIntervalCvt.h"
#include "support/TypedDataWrapper/Conversions/STSIntervalCvt.h"
#include "support/TypedDataWrapper/Conversions/STSIntervalToIntervalCvt.h"
#include "support/TypedDataWrapper/ConverterTableFill.h"

#include <type_traits>
#include <utility>

namespace Korva
{
namespace Support
{
// A number of type T into the single-field SQL interval I.
template <typename T, TDWType I>
using NumberIntoSqlIntervalCvt =
    std::conditional_t<std::is_floating_point_v<T>, ApproxNumToSingleFieldIntervalCvt<T, I>,
                       std::conditional_t<TDW_SQL_INTERVAL_SECOND == I, NumToSecondIntervalCvt<T>,
                                          NumToSingleFieldIntervalCvt<T, I>>>;

// A SQL number of type T into the application's single-field interval I.
template <typename T, TDWType I>
using NumberIntoCIntervalCvt =
    STCNumToIntervalCvtT<T, static_cast<SQLINTERVAL>(IntervalLayoutOf(I).m_leading + 1)>;

class IntervalConverterCells
{
public:
    IntervalConverterCells() = delete;

    template <typename Putter, typename Table> static void FillSqlToC(Table& io_table)
    {
        FillTextRows<Putter, TDW_SQL_C_INTERVAL_DAY>(io_table);
        FillSqlNumberRows<Putter, NumberIntoCIntervalCvt, TDW_SQL_C_INTERVAL_DAY>(io_table);
        ForEachInterval<TDW_SQL_INTERVAL_DAY>([&]<TDWType S>()
                                              { FillIntervalRowIntoC<Putter, S>(io_table); });
    }

    template <typename Putter, typename Table> static void FillSqlToSql(Table& io_table)
    {
        FillTextRows<Putter, TDW_SQL_INTERVAL_DAY>(io_table);
        FillSqlNumberRows<Putter, NumberIntoSqlIntervalCvt, TDW_SQL_INTERVAL_DAY>(io_table);
        ForEachInterval<TDW_SQL_INTERVAL_DAY>([&]<TDWType S>()
                                              { FillIntervalRowIntoSql<Putter, S>(io_table); });
    }

    template <typename Putter, typename Table> static void FillCToSql(Table& io_table)
    {
        ForEachInterval<TDW_SQL_INTERVAL_DAY>(
            [&]<TDWType I>()
            {
                Putter::template Put<CharToIntervalCvt<char*, I>>(io_table, TDW_SQL_C_CHAR, I);
                Putter::template Put<CharToIntervalCvt<wchar_t*, I>>(io_table, TDW_SQL_C_WCHAR, I);
            });
        FillNumberRow<Putter, NumberIntoSqlIntervalCvt, TDW_SQL_INTERVAL_DAY, unsigned char>(io_table,
                                                                                             TDW_SQL_C_BIT);
        FillNumberRow<Putter, NumberIntoSqlIntervalCvt, TDW_SQL_INTERVAL_DAY, SQL_NUMERIC_STRUCT>(
            io_table, TDW_SQL_C_NUMERIC);
        FillCNumberRow<Putter, signed char>(io_table, TDW_SQL_C_STINYINT);
        FillCNumberRow<Putter, unsigned char>(io_table, TDW_SQL_C_UTINYINT);
        FillCNumberRow<Putter, unsigned char>(io_table, TDW_SQL_C_TINYINT);
        FillCNumberRow<Putter, long long>(io_table, TDW_SQL_C_SBIGINT);
        FillCNumberRow<Putter, unsigned long long>(io_table, TDW_SQL_C_UBIGINT);
        FillCNumberRow<Putter, short>(io_table, TDW_SQL_C_SSHORT);
        FillCNumberRow<Putter, short>(io_table, TDW_SQL_C_SHORT);
        FillCNumberRow<Putter, unsigned short>(io_table, TDW_SQL_C_USHORT);
        FillCNumberRow<Putter, long>(io_table, TDW_SQL_C_SLONG);
        FillCNumberRow<Putter, long>(io_table, TDW_SQL_C_LONG);
        FillCNumberRow<Putter, unsigned long>(io_table, TDW_SQL_C_ULONG);
        FillCNumberRow<Putter, float>(io_table, TDW_SQL_C_FLOAT);
        FillCNumberRow<Putter, double>(io_table, TDW_SQL_C_DOUBLE);
        ForEachInterval<TDW_SQL_C_INTERVAL_DAY>([&]<TDWType S>() { FillStructRow<Putter, S>(io_table); });
    }

private:
    // Calls in_visit.template operator()<I>() for the thirteen interval ids from First (21 or 64).
    template <TDWType First, typename Visit> static void ForEachInterval(Visit&& in_visit)
    {
        [&]<int... N>(std::integer_sequence<int, N...>)
        {
            (in_visit.template operator()<static_cast<TDWType>(First + N)>(), ...);
        }
        (std::make_integer_sequence<int, 13>());
    }

    // The SQL text rows into the thirteen intervals from First.
    template <typename Putter, TDWType First, typename Table> static void FillTextRows(Table& io_table)
    {
        ForEachInterval<First>(
            [&]<TDWType I>()
            {
                for (TDWType source : SQL_NARROW_TEXT_TYPES)
                {
                    Putter::template Put<CharToIntervalCvt<char*, I>>(io_table, source, I);
                }
                for (TDWType source : SQL_WIDE_TEXT_TYPES)
                {
                    Putter::template Put<CharToIntervalCvt<wchar_t*, I>>(io_table, source, I);
                }
            });
    }

    // One number row into the thirteen intervals from First: the single-field ones through Single,
    // the multi-field ones refused.
    template <typename Putter, template <typename, TDWType> class Single, TDWType First, typename T,
              typename Table>
    static void FillNumberRow(Table& io_table, TDWType in_source)
    {
        ForEachInterval<First>(
            [&]<TDWType I>()
            {
                if constexpr (IntervalLayoutOf(I).IsSingleField())
                {
                    Putter::template Put<Single<T, I>>(io_table, in_source, I);
                }
                else
                {
                    Putter::template Put<NumToIntervalCvt>(io_table, in_source, I);
                }
            });
    }

    template <typename Putter, typename T, typename Table>
    static void FillCNumberRow(Table& io_table, TDWType in_source)
    {
        FillNumberRow<Putter, NumberIntoSqlIntervalCvt, TDW_SQL_INTERVAL_DAY, T>(io_table, in_source);
    }

    // The SQL number rows: BIT as an unsigned byte, the exact decimals, the integers, REAL, FLOAT and
    // DOUBLE.
    template <typename Putter, template <typename, TDWType> class Single, TDWType First, typename Table>
    static void FillSqlNumberRows(Table& io_table)
    {
        FillNumberRow<Putter, Single, First, unsigned char>(io_table, TDW_SQL_BIT);
        for (TDWType source : SQL_EXACT_TYPES)
        {
            FillNumberRow<Putter, Single, First, TDWExactNumericType>(io_table, source);
        }
        ForEachSqlIntegerType([&]<typename S>(TDWType in_source)
                              { FillNumberRow<Putter, Single, First, S>(io_table, in_source); });
        FillNumberRow<Putter, Single, First, float>(io_table, TDW_SQL_REAL);
        for (TDWType source : SQL_DOUBLE_TYPES)
        {
            FillNumberRow<Putter, Single, First, double>(io_table, source);
        }
    }

    template <TDWType S> struct IntoApplicationFrom
    {
        template <typename T> using Cvt = STCIntervalCvtT<S, T>;
    };

    // The single-field kinds share their text and number converters.
    template <TDWType S>
    static constexpr TDWType SHARED_SOURCE = IntervalLayoutOf(S).IsSingleField() &&
                                                     (TDW_SQL_INTERVAL_SECOND != S)
                                                 ? TDW_SQL_INTERVAL_DAY
                                                 : S;

    // Calls in_visit.template operator()<I>() for the intervals from First of the kind of S.
    template <TDWType S, TDWType First, typename Visit> static void ForEachIntervalOfKind(Visit&& in_visit)
    {
        ForEachInterval<First>(
            [&]<TDWType I>()
            {
                if constexpr (IntervalLayoutOf(S).IsYearMonth() == IntervalLayoutOf(I).IsYearMonth())
                {
                    in_visit.template operator()<I>();
                }
            });
    }

    // The SQL interval S into application text, numbers and structures of its kind.
    template <typename Putter, TDWType S, typename Table> static void FillIntervalRowIntoC(Table& io_table)
    {
        constexpr TDWType SHARED = SHARED_SOURCE<S>;
        Putter::template Put<STCIntervalCvtT<SHARED, char*>>(io_table, S, TDW_SQL_C_CHAR);
        Putter::template Put<STCIntervalCvtT<SHARED, wchar_t*>>(io_table, S, TDW_SQL_C_WCHAR);
        Putter::template Put<STCIntervalCvtT<SHARED, SQL_NUMERIC_STRUCT>>(io_table, S, TDW_SQL_C_NUMERIC);
        FillCIntegerColumns<Putter, IntoApplicationFrom<SHARED>::template Cvt, CIntegerTypes>(io_table, S,
                                                                                              true);
        ForEachIntervalOfKind<S, TDW_SQL_C_INTERVAL_DAY>(
            [&]<TDWType I>() { Putter::template Put<STCIntervalToIntervalCvtT<S, I>>(io_table, S, I); });
    }

    // The SQL interval S into SQL text, numbers and intervals of its kind.
    template <typename Putter, TDWType S, typename Table> static void FillIntervalRowIntoSql(Table& io_table)
    {
        constexpr TDWType SHARED = SHARED_SOURCE<S>;
        PutEach<Putter, STSIntervalCvtT<SHARED, char*>>(io_table, S, SQL_NARROW_TEXT_TYPES);
        PutEach<Putter, STSIntervalCvtT<SHARED, wchar_t*>>(io_table, S, SQL_WIDE_TEXT_TYPES);
        PutEach<Putter, STSIntervalCvtT<SHARED, TDWExactNumericType>>(io_table, S, SQL_EXACT_TYPES);
        ForEachSqlIntegerType([&]<typename T>(TDWType in_target)
                              { Putter::template Put<STSIntervalCvtT<SHARED, T>>(io_table, S, in_target); });
        ForEachIntervalOfKind<S, TDW_SQL_INTERVAL_DAY>(
            [&]<TDWType I>() { Putter::template Put<STSIntervalToIntervalCvtT<S, I>>(io_table, S, I); });
    }

    // The application's structure S into text, numbers and the SQL intervals of its kind.
    template <typename Putter, TDWType S, typename Table> static void FillStructRow(Table& io_table)
    {
        PutEach<Putter, CTSIntervalCvtT<S, char*>>(io_table, S, SQL_NARROW_TEXT_TYPES);
        PutEach<Putter, CTSIntervalCvtT<S, wchar_t*>>(io_table, S, SQL_WIDE_TEXT_TYPES);
        PutEach<Putter, CTSIntervalCvtT<S, TDWExactNumericType>>(io_table, S, SQL_EXACT_TYPES);
        ForEachSqlIntegerType([&]<typename T>(TDWType in_target)
                              { Putter::template Put<CTSIntervalCvtT<S, T>>(io_table, S, in_target); });
        ForEachInterval<TDW_SQL_INTERVAL_DAY>(
            [&]<TDWType I>()
            {
                if constexpr (IntervalLayoutOf(S).IsYearMonth() == IntervalLayoutOf(I).IsYearMonth())
                {
                    Putter::template Put<CTSIntervalToIntervalCvtT<S, I>>(io_table, S, I);
                }
            });
    }
};
} // namespace Support
} // namespace Korva

#endif
