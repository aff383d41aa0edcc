#include "support/TypedDataWrapper/SqlToSqlConverterTableBuilder.h"

#include "support/TypedDataWrapper/ApproxNumToNumCvt.h"
#include "support/TypedDataWrapper/BinaryCvt.h"
#include "support/TypedDataWrapper/BitCvt.h"
#include "support/TypedDataWrapper/CharToCharCvt.h"
#include "support/TypedDataWrapper/CharToGuidCvt.h"
#include "support/TypedDataWrapper/CharToNumCvt.h"
#include "support/TypedDataWrapper/Conversions/ApproxNumToBitCvt.h"
#include "support/TypedDataWrapper/Conversions/ApproxNumToCharCvt.h"
#include "support/TypedDataWrapper/Conversions/ApproxNumToWCharCvt.h"
#include "support/TypedDataWrapper/Conversions/BitCvt.h"
#include "support/TypedDataWrapper/Conversions/CExactNumToCharCvt.h"
#include "support/TypedDataWrapper/Conversions/CExactNumToNumCvt.h"
#include "support/TypedDataWrapper/Conversions/CExactNumToSENExactNumCvt.h"
#include "support/TypedDataWrapper/Conversions/CExactNumToWCharCvt.h"
#include "support/TypedDataWrapper/Conversions/CharToApproxNumCvt.h"
#include "support/TypedDataWrapper/Conversions/CharToBitCvt.h"
#include "support/TypedDataWrapper/Conversions/CharToDateCvt.h"
#include "support/TypedDataWrapper/Conversions/CharToExactNumCvt.h"
#include "support/TypedDataWrapper/Conversions/CharToTimeCvt.h"
#include "support/TypedDataWrapper/Conversions/CharToTimestampCvt.h"
#include "support/TypedDataWrapper/Conversions/DateCvt.h"
#include "support/TypedDataWrapper/Conversions/NumToBitCvt.h"
#include "support/TypedDataWrapper/Conversions/NumToCExactNumCvt.h"
#include "support/TypedDataWrapper/Conversions/NumToSENExactNumCvt.h"
#include "support/TypedDataWrapper/Conversions/SENExactNumToCExactNumCvt.h"
#include "support/TypedDataWrapper/Conversions/SENExactNumToCharCvt.h"
#include "support/TypedDataWrapper/Conversions/SENExactNumToSENExactNumCvt.h"
#include "support/TypedDataWrapper/Conversions/SENExactNumToWCharCvt.h"
#include "support/TypedDataWrapper/Conversions/TimeCvt.h"
#include "support/TypedDataWrapper/Conversions/TimestampCvt.h"
#include "support/TypedDataWrapper/ConverterTableFill.h"
#include "support/TypedDataWrapper/DoubleToSingleCvt.h"
#include "support/TypedDataWrapper/FixedToBinaryCvt.h"
#include "support/TypedDataWrapper/GuidToCharCvt.h"
#include "support/TypedDataWrapper/IdentFixedLenCvt.h"
#include "support/TypedDataWrapper/IdentVarLenCvt.h"
#include "support/TypedDataWrapper/NumToCharCvt.h"
#include "support/TypedDataWrapper/NumToNumCvt.h"
#include "support/TypedDataWrapper/SENExactNumToNumCvt.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/VarLenToBinCvt.h"
#include "support/TypedDataWrapper/WCharToWCharCvt.h"

#include <limits>

namespace Korva
{
namespace Support
{
namespace
{
typedef SqlToSqlConverterBuilder Table[SqlConverterFactory::TABLE_SIZE][SqlConverterFactory::TABLE_SIZE];

const TDWType NARROW_TEXT[] = {TDW_SQL_CHAR, TDW_SQL_VARCHAR, TDW_SQL_LONGVARCHAR};
const TDWType WIDE_TEXT[] = {TDW_SQL_WCHAR, TDW_SQL_WVARCHAR, TDW_SQL_WLONGVARCHAR};
const TDWType BINARY[] = {TDW_SQL_BINARY, TDW_SQL_VARBINARY, TDW_SQL_LONGVARBINARY};

template <typename Cvt>
AutoPtr<ISqlToSqlConverter> SqlToSqlBuilder(const SqlTypeMetadata&, const SqlTypeMetadata&)
{
    return AutoPtr<ISqlToSqlConverter>(new Cvt());
}

// Text into text: a copy when both values have one encoding (two unset encodings are equal), else
// a transcoder chosen by the source's width alone.
AutoPtr<ISqlToSqlConverter> SqlToSqlIdentCharCvtBuilder(const SqlTypeMetadata& in_source,
                                                        const SqlTypeMetadata& in_target)
{
    if (in_source.GetEncoding() == in_target.GetEncoding())
    {
        return AutoPtr<ISqlToSqlConverter>(new IdentVarLenCvt());
    }
    if (in_source.IsWideCharacterType())
    {
        return AutoPtr<ISqlToSqlConverter>(new WCharToWCharCvt<wchar_t*>());
    }
    return AutoPtr<ISqlToSqlConverter>(new CharToCharCvt<unsigned char*>());
}

struct Putter
{
    template <typename Cvt> static void Put(Table& io_table, TDWType in_source, TDWType in_target)
    {
        io_table[in_source][in_target] = &SqlToSqlBuilder<Cvt>;
    }
};

template <typename Cvt> void Put(Table& io_table, TDWType in_source, TDWType in_target)
{
    Putter::Put<Cvt>(io_table, in_source, in_target);
}

template <typename Cvt> void PutAll(Table& io_table, TDWType in_source, const TDWType (&in_targets)[3])
{
    for (TDWType target : in_targets)
    {
        Put<Cvt>(io_table, in_source, target);
    }
}

template <typename Tag> void FillText(Table& io_table, TDWType in_source)
{
    for (const TDWType* group : {NARROW_TEXT, WIDE_TEXT})
    {
        for (int i = 0; i < 3; ++i)
        {
            io_table[in_source][group[i]] = &SqlToSqlIdentCharCvtBuilder;
        }
    }
    Put<CharToBitCvt<Tag>>(io_table, in_source, TDW_SQL_BIT);
    PutAll<VarLenToBinCvt<Tag>>(io_table, in_source, BINARY);
    Put<CharToExactNumCvt<Tag>>(io_table, in_source, TDW_SQL_NUMERIC);
    Put<CharToExactNumCvt<Tag>>(io_table, in_source, TDW_SQL_DECIMAL);
    if constexpr (std::is_same_v<Tag, wchar_t*>)
    {
        FillSqlIntegerColumns<Putter, WCharToNumCvt>(io_table, in_source);
        Put<WCharToApproxNumCvt<float>>(io_table, in_source, TDW_SQL_REAL);
        Put<WCharToApproxNumCvt<double>>(io_table, in_source, TDW_SQL_FLOAT);
        Put<WCharToApproxNumCvt<double>>(io_table, in_source, TDW_SQL_DOUBLE);
    }
    else
    {
        FillSqlIntegerColumns<Putter, CharToNumCvt>(io_table, in_source);
        Put<CharToApproxNumCvt<float>>(io_table, in_source, TDW_SQL_REAL);
        Put<CharToApproxNumCvt<double>>(io_table, in_source, TDW_SQL_FLOAT);
        Put<CharToApproxNumCvt<double>>(io_table, in_source, TDW_SQL_DOUBLE);
    }
    Put<CharToDateCvt<Tag>>(io_table, in_source, TDW_SQL_TYPE_DATE);
    Put<CharToTimeCvt<Tag>>(io_table, in_source, TDW_SQL_TYPE_TIME);
    Put<CharToTimestampCvt<Tag>>(io_table, in_source, TDW_SQL_TYPE_TIMESTAMP);
    Put<CharToGuidCvt<Tag>>(io_table, in_source, TDW_SQL_GUID);
}

void FillBit(Table& io_table)
{
    PutAll<BitCvt<char*>>(io_table, TDW_SQL_BIT, NARROW_TEXT);
    PutAll<BitCvt<wchar_t*>>(io_table, TDW_SQL_BIT, WIDE_TEXT);
    Put<IdentFixedLenCvt<unsigned char>>(io_table, TDW_SQL_BIT, TDW_SQL_BIT);
    PutAll<BitCvt<unsigned char*>>(io_table, TDW_SQL_BIT, BINARY);
    Put<BitCvt<TDWExactNumericType>>(io_table, TDW_SQL_BIT, TDW_SQL_NUMERIC);
    Put<BitCvt<TDWExactNumericType>>(io_table, TDW_SQL_BIT, TDW_SQL_DECIMAL);
    FillSqlIntegerColumns<Putter, BitCvt>(io_table, TDW_SQL_BIT);
    Put<BitCvt<float>>(io_table, TDW_SQL_BIT, TDW_SQL_REAL);
    Put<BitCvt<double>>(io_table, TDW_SQL_BIT, TDW_SQL_FLOAT);
    Put<BitCvt<double>>(io_table, TDW_SQL_BIT, TDW_SQL_DOUBLE);
}

void FillExact(Table& io_table, TDWType in_source)
{
    PutAll<SENExactNumToCharCvt>(io_table, in_source, NARROW_TEXT);
    PutAll<SENExactNumToWCharCvt>(io_table, in_source, WIDE_TEXT);
    Put<NumToBitCvt<TDWExactNumericType>>(io_table, in_source, TDW_SQL_BIT);
    PutAll<FixedToBinaryCvt<TDWExactNumericType>>(io_table, in_source, BINARY);
    Put<SENExactNumToSENExactNumCvt>(io_table, in_source, TDW_SQL_NUMERIC);
    Put<SENExactNumToSENExactNumCvt>(io_table, in_source, TDW_SQL_DECIMAL);
    FillSqlIntegerColumns<Putter, SENExactNumToNumCvt>(io_table, in_source);
    Put<SENExactNumToNumCvt<float>>(io_table, in_source, TDW_SQL_REAL);
    Put<SENExactNumToNumCvt<double>>(io_table, in_source, TDW_SQL_FLOAT);
    Put<SENExactNumToNumCvt<double>>(io_table, in_source, TDW_SQL_DOUBLE);
}

template <typename S> void FillInteger(Table& io_table, TDWType in_source)
{
    if constexpr (std::numeric_limits<S>::is_signed)
    {
        PutAll<NumToCharCvt<S>>(io_table, in_source, NARROW_TEXT);
        PutAll<NumToWCharCvt<S>>(io_table, in_source, WIDE_TEXT);
    }
    else
    {
        PutAll<UNumToCharCvt<S>>(io_table, in_source, NARROW_TEXT);
        PutAll<UNumToWCharCvt<S>>(io_table, in_source, WIDE_TEXT);
    }
    Put<NumToBitCvt<S>>(io_table, in_source, TDW_SQL_BIT);
    PutAll<FixedToBinaryCvt<S>>(io_table, in_source, BINARY);
    Put<NumToSENExactNumCvt<S>>(io_table, in_source, TDW_SQL_NUMERIC);
    Put<NumToSENExactNumCvt<S>>(io_table, in_source, TDW_SQL_DECIMAL);
    FillSqlIntegerColumns<Putter, FromSource<IntegerCvt, S>::template Cvt>(io_table, in_source);
    Put<NumToNumCvt<S, float>>(io_table, in_source, TDW_SQL_REAL);
    Put<NumToNumCvt<S, double>>(io_table, in_source, TDW_SQL_FLOAT);
    Put<NumToNumCvt<S, double>>(io_table, in_source, TDW_SQL_DOUBLE);
}

template <typename F> void FillApproximate(Table& io_table, TDWType in_source)
{
    PutAll<ApproxNumToCharCvt<F>>(io_table, in_source, NARROW_TEXT);
    PutAll<ApproxNumToWCharCvt<F>>(io_table, in_source, WIDE_TEXT);
    Put<ApproxNumToBitCvt<F>>(io_table, in_source, TDW_SQL_BIT);
    PutAll<FixedToBinaryCvt<F>>(io_table, in_source, BINARY);
    Put<NumToSENExactNumCvt<F>>(io_table, in_source, TDW_SQL_NUMERIC);
    Put<NumToSENExactNumCvt<F>>(io_table, in_source, TDW_SQL_DECIMAL);
    FillSqlIntegerColumns<Putter, FromSource<ApproxNumToNumCvt, F>::template Cvt>(io_table, in_source);
    if constexpr (std::is_same_v<F, float>)
    {
        Put<IdentFixedLenCvt<float>>(io_table, in_source, TDW_SQL_REAL);
        Put<NumToNumCvt<float, double>>(io_table, in_source, TDW_SQL_FLOAT);
        Put<NumToNumCvt<float, double>>(io_table, in_source, TDW_SQL_DOUBLE);
    }
    else
    {
        Put<DoubleToSingleCvt>(io_table, in_source, TDW_SQL_REAL);
        Put<IdentFixedLenCvt<double>>(io_table, in_source, TDW_SQL_FLOAT);
        Put<IdentFixedLenCvt<double>>(io_table, in_source, TDW_SQL_DOUBLE);
    }
}

void FillBinary(Table& io_table, TDWType in_source)
{
    PutAll<BinaryCvt<char*>>(io_table, in_source, NARROW_TEXT);
    PutAll<BinaryCvt<wchar_t*>>(io_table, in_source, WIDE_TEXT);
    PutAll<IdentVarLenCvt>(io_table, in_source, BINARY);
}

// A date never becomes a time nor a time a date: those two cells stay empty. TIME to TIME and
// TIMESTAMP to TIMESTAMP are no copies: they cut the fraction to the target's precision.
void FillDatetime(Table& io_table)
{
    PutAll<DateCvt<char*>>(io_table, TDW_SQL_TYPE_DATE, NARROW_TEXT);
    PutAll<DateCvt<wchar_t*>>(io_table, TDW_SQL_TYPE_DATE, WIDE_TEXT);
    PutAll<FixedToBinaryCvt<TDWDate>>(io_table, TDW_SQL_TYPE_DATE, BINARY);
    Put<IdentFixedLenCvt<TDWDate>>(io_table, TDW_SQL_TYPE_DATE, TDW_SQL_TYPE_DATE);
    Put<DateCvt<TDWTimestamp>>(io_table, TDW_SQL_TYPE_DATE, TDW_SQL_TYPE_TIMESTAMP);

    PutAll<TimeCvt<char*>>(io_table, TDW_SQL_TYPE_TIME, NARROW_TEXT);
    PutAll<TimeCvt<wchar_t*>>(io_table, TDW_SQL_TYPE_TIME, WIDE_TEXT);
    PutAll<FixedToBinaryCvt<TDWTime>>(io_table, TDW_SQL_TYPE_TIME, BINARY);
    Put<TimeCvt<TDWTime>>(io_table, TDW_SQL_TYPE_TIME, TDW_SQL_TYPE_TIME);
    Put<TimeCvt<TDWTimestamp>>(io_table, TDW_SQL_TYPE_TIME, TDW_SQL_TYPE_TIMESTAMP);

    PutAll<TimestampCvt<char*>>(io_table, TDW_SQL_TYPE_TIMESTAMP, NARROW_TEXT);
    PutAll<TimestampCvt<wchar_t*>>(io_table, TDW_SQL_TYPE_TIMESTAMP, WIDE_TEXT);
    PutAll<FixedToBinaryCvt<TDWTimestamp>>(io_table, TDW_SQL_TYPE_TIMESTAMP, BINARY);
    Put<TimestampCvt<TDWDate>>(io_table, TDW_SQL_TYPE_TIMESTAMP, TDW_SQL_TYPE_DATE);
    Put<TimestampCvt<TDWTime>>(io_table, TDW_SQL_TYPE_TIMESTAMP, TDW_SQL_TYPE_TIME);
    Put<TimestampCvt<TDWTimestamp>>(io_table, TDW_SQL_TYPE_TIMESTAMP, TDW_SQL_TYPE_TIMESTAMP);
}

void FillIntervalBinaryForms(Table& io_table)
{
    for (TDWType single : {TDW_SQL_INTERVAL_DAY, TDW_SQL_INTERVAL_HOUR, TDW_SQL_INTERVAL_MINUTE,
                           TDW_SQL_INTERVAL_MONTH, TDW_SQL_INTERVAL_YEAR})
    {
        PutAll<FixedToBinaryCvt<TDWSingleFieldInterval>>(io_table, single, BINARY);
    }
    PutAll<FixedToBinaryCvt<TDWSecondInterval>>(io_table, TDW_SQL_INTERVAL_SECOND, BINARY);
    PutAll<FixedToBinaryCvt<TDWDayHourInterval>>(io_table, TDW_SQL_INTERVAL_DAY_TO_HOUR, BINARY);
    PutAll<FixedToBinaryCvt<TDWDayMinuteInterval>>(io_table, TDW_SQL_INTERVAL_DAY_TO_MINUTE, BINARY);
    PutAll<FixedToBinaryCvt<TDWDaySecondInterval>>(io_table, TDW_SQL_INTERVAL_DAY_TO_SECOND, BINARY);
    PutAll<FixedToBinaryCvt<TDWHourMinuteInterval>>(io_table, TDW_SQL_INTERVAL_HOUR_TO_MINUTE, BINARY);
    PutAll<FixedToBinaryCvt<TDWHourSecondInterval>>(io_table, TDW_SQL_INTERVAL_HOUR_TO_SECOND, BINARY);
    PutAll<FixedToBinaryCvt<TDWMinuteSecondInterval>>(io_table, TDW_SQL_INTERVAL_MINUTE_TO_SECOND, BINARY);
    PutAll<FixedToBinaryCvt<TDWYearMonthInterval>>(io_table, TDW_SQL_INTERVAL_YEAR_TO_MONTH, BINARY);
}

// No GUID-to-binary cell: a GUID leaves the engine as text or as a GUID.
void FillGuid(Table& io_table)
{
    PutAll<GuidToCharCvt<char*>>(io_table, TDW_SQL_GUID, NARROW_TEXT);
    PutAll<GuidToCharCvt<wchar_t*>>(io_table, TDW_SQL_GUID, WIDE_TEXT);
    Put<IdentFixedLenCvt<TDWGuid>>(io_table, TDW_SQL_GUID, TDW_SQL_GUID);
}
} // namespace

void InitializeSqlToSqlConverterTable(Table& io_table)
{
    for (TDWType source : NARROW_TEXT)
    {
        FillText<char*>(io_table, source);
    }
    for (TDWType source : WIDE_TEXT)
    {
        FillText<wchar_t*>(io_table, source);
    }
    FillBit(io_table);
    for (TDWType source : BINARY)
    {
        FillBinary(io_table, source);
    }
    FillExact(io_table, TDW_SQL_NUMERIC);
    FillExact(io_table, TDW_SQL_DECIMAL);
    FillInteger<char>(io_table, TDW_SQL_STINYINT);
    FillInteger<unsigned char>(io_table, TDW_SQL_UTINYINT);
    FillInteger<short>(io_table, TDW_SQL_SSMALLINT);
    FillInteger<unsigned short>(io_table, TDW_SQL_USMALLINT);
    FillInteger<int>(io_table, TDW_SQL_SINTEGER);
    FillInteger<unsigned int>(io_table, TDW_SQL_UINTEGER);
    FillInteger<long long>(io_table, TDW_SQL_SBIGINT);
    FillInteger<unsigned long long>(io_table, TDW_SQL_UBIGINT);
    FillApproximate<float>(io_table, TDW_SQL_REAL);
    FillApproximate<double>(io_table, TDW_SQL_FLOAT);
    FillApproximate<double>(io_table, TDW_SQL_DOUBLE);
    FillDatetime(io_table);
    FillIntervalBinaryForms(io_table);
    FillGuid(io_table);
}
} // namespace Support
} // namespace Korva
