#include "support/TypedDataWrapper/CToSqlConverterTableBuilder.h"

#include "support/TypedDataWrapper/ApproxNumToNumCvt.h"
#include "support/TypedDataWrapper/BitCvt.h"
#include "support/TypedDataWrapper/CBinToFixedLenCvt.h"
#include "support/TypedDataWrapper/CBinToVarLenCvt.h"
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
#include "support/TypedDataWrapper/GuidToCharCvt.h"
#include "support/TypedDataWrapper/GuidToGuidCvt.h"
#include "support/TypedDataWrapper/IdentFixedLenCvt.h"
#include "support/TypedDataWrapper/IdentVarLenCvt.h"
#include "support/TypedDataWrapper/NumToCharCvt.h"
#include "support/TypedDataWrapper/NumToNumCvt.h"
#include "support/TypedDataWrapper/SqlCTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/VarLenToBinCvt.h"
#include "support/TypedDataWrapper/WCharToWCharCvt.h"
#include "support/korva_wstring.h"

#include <sqlext.h>

#include <limits>

namespace Korva
{
namespace Support
{
namespace
{
typedef CToSqlConverterBuilder Table[SqlConverterFactory::TABLE_SIZE][SqlConverterFactory::TABLE_SIZE];

const TDWType NARROW_TEXT[] = {TDW_SQL_CHAR, TDW_SQL_VARCHAR, TDW_SQL_LONGVARCHAR};
const TDWType WIDE_TEXT[] = {TDW_SQL_WCHAR, TDW_SQL_WVARCHAR, TDW_SQL_WLONGVARCHAR};
const TDWType BINARY[] = {TDW_SQL_BINARY, TDW_SQL_VARBINARY, TDW_SQL_LONGVARBINARY};

template <typename Cvt>
AutoPtr<ICToSqlConverter> CToSqlBuilder(const SqlCTypeMetadata&, const SqlTypeMetadata&)
{
    return AutoPtr<ICToSqlConverter>(new Cvt());
}

// Application text into a character type: a copy when the application's encoding of the source's
// width, read now, is the target's; else a transcoder chosen by the source's width.
AutoPtr<ICToSqlConverter> CToSqlIdentCharCvtBuilder(const SqlCTypeMetadata& in_source,
                                                    const SqlTypeMetadata& in_target)
{
    const bool isWideSource = in_source.IsWideCharacterType() ||
                              ((SQL_C_DEFAULT == in_source.GetSqlCType()) && in_target.IsWideCharacterType());
    const EncodingType expected =
        isWideSource ? korva_wstring::s_driverManagerEncoding : korva_wstring::s_appCharEncoding;
    if (expected == in_target.GetEncoding())
    {
        return AutoPtr<ICToSqlConverter>(new IdentVarLenCvt());
    }
    if (isWideSource)
    {
        return AutoPtr<ICToSqlConverter>(new WCharToWCharCvt<wchar_t*>());
    }
    return AutoPtr<ICToSqlConverter>(new CharToCharCvt<unsigned char*>());
}

struct Putter
{
    template <typename Cvt> static void Put(Table& io_table, TDWType in_source, TDWType in_target)
    {
        io_table[in_source][in_target] = &CToSqlBuilder<Cvt>;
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
            io_table[in_source][group[i]] = &CToSqlIdentCharCvtBuilder;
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

void FillBinary(Table& io_table)
{
    const TDWType source = TDW_SQL_C_BINARY;
    PutAll<CBinToVarLenCvt>(io_table, source, NARROW_TEXT);
    PutAll<CBinToVarLenCvt>(io_table, source, WIDE_TEXT);
    PutAll<IdentVarLenCvt>(io_table, source, BINARY);
    Put<CBinToFixedLenCvt<unsigned char>>(io_table, source, TDW_SQL_BIT);
    Put<CBinToFixedLenCvt<TDWExactNumericType>>(io_table, source, TDW_SQL_NUMERIC);
    Put<CBinToFixedLenCvt<TDWExactNumericType>>(io_table, source, TDW_SQL_DECIMAL);
    FillSqlIntegerColumns<Putter, CBinToFixedLenCvt>(io_table, source);
    Put<CBinToFixedLenCvt<float>>(io_table, source, TDW_SQL_REAL);
    Put<CBinToFixedLenCvt<double>>(io_table, source, TDW_SQL_FLOAT);
    Put<CBinToFixedLenCvt<double>>(io_table, source, TDW_SQL_DOUBLE);
    Put<CBinToFixedLenCvt<TDWDate>>(io_table, source, TDW_SQL_TYPE_DATE);
    Put<CBinToFixedLenCvt<TDWTime>>(io_table, source, TDW_SQL_TYPE_TIME);
    Put<CBinToFixedLenCvt<TDWTimestamp>>(io_table, source, TDW_SQL_TYPE_TIMESTAMP);
    for (TDWType single : {TDW_SQL_INTERVAL_DAY, TDW_SQL_INTERVAL_HOUR, TDW_SQL_INTERVAL_MINUTE,
                           TDW_SQL_INTERVAL_MONTH, TDW_SQL_INTERVAL_YEAR})
    {
        Put<CBinToFixedLenCvt<TDWSingleFieldInterval>>(io_table, source, single);
    }
    Put<CBinToFixedLenCvt<TDWSecondInterval>>(io_table, source, TDW_SQL_INTERVAL_SECOND);
    Put<CBinToFixedLenCvt<TDWDayHourInterval>>(io_table, source, TDW_SQL_INTERVAL_DAY_TO_HOUR);
    Put<CBinToFixedLenCvt<TDWDayMinuteInterval>>(io_table, source, TDW_SQL_INTERVAL_DAY_TO_MINUTE);
    Put<CBinToFixedLenCvt<TDWDaySecondInterval>>(io_table, source, TDW_SQL_INTERVAL_DAY_TO_SECOND);
    Put<CBinToFixedLenCvt<TDWHourMinuteInterval>>(io_table, source, TDW_SQL_INTERVAL_HOUR_TO_MINUTE);
    Put<CBinToFixedLenCvt<TDWHourSecondInterval>>(io_table, source, TDW_SQL_INTERVAL_HOUR_TO_SECOND);
    Put<CBinToFixedLenCvt<TDWMinuteSecondInterval>>(io_table, source, TDW_SQL_INTERVAL_MINUTE_TO_SECOND);
    Put<CBinToFixedLenCvt<TDWYearMonthInterval>>(io_table, source, TDW_SQL_INTERVAL_YEAR_TO_MONTH);
    Put<CBinToFixedLenCvt<TDWGuid>>(io_table, source, TDW_SQL_GUID);
}

void FillBit(Table& io_table)
{
    PutAll<BitCvt<char*>>(io_table, TDW_SQL_C_BIT, NARROW_TEXT);
    PutAll<BitCvt<wchar_t*>>(io_table, TDW_SQL_C_BIT, WIDE_TEXT);
    Put<IdentFixedLenCvt<unsigned char>>(io_table, TDW_SQL_C_BIT, TDW_SQL_BIT);
    Put<BitCvt<TDWExactNumericType>>(io_table, TDW_SQL_C_BIT, TDW_SQL_NUMERIC);
    Put<BitCvt<TDWExactNumericType>>(io_table, TDW_SQL_C_BIT, TDW_SQL_DECIMAL);
    FillSqlIntegerColumns<Putter, BitCvt>(io_table, TDW_SQL_C_BIT);
    Put<BitCvt<float>>(io_table, TDW_SQL_C_BIT, TDW_SQL_REAL);
    Put<BitCvt<double>>(io_table, TDW_SQL_C_BIT, TDW_SQL_FLOAT);
    Put<BitCvt<double>>(io_table, TDW_SQL_C_BIT, TDW_SQL_DOUBLE);
}

template <typename S> void FillInteger(Table& io_table, TDWType in_source)
{
    if constexpr (std::numeric_limits<typename ConverterStorage<S>::type>::is_signed)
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

// The application's SQL_NUMERIC_STRUCT.
void FillNumeric(Table& io_table)
{
    const TDWType source = TDW_SQL_C_NUMERIC;
    PutAll<CExactNumToCharCvt>(io_table, source, NARROW_TEXT);
    PutAll<CExactNumToWCharCvt>(io_table, source, WIDE_TEXT);
    Put<NumToBitCvt<SQL_NUMERIC_STRUCT>>(io_table, source, TDW_SQL_BIT);
    Put<CExactNumToSENExactNumCvt>(io_table, source, TDW_SQL_NUMERIC);
    Put<CExactNumToSENExactNumCvt>(io_table, source, TDW_SQL_DECIMAL);
    FillSqlIntegerColumns<Putter, CExactNumToNumCvt>(io_table, source);
    Put<CExactNumToNumCvt<float>>(io_table, source, TDW_SQL_REAL);
    Put<CExactNumToNumCvt<double>>(io_table, source, TDW_SQL_FLOAT);
    Put<CExactNumToNumCvt<double>>(io_table, source, TDW_SQL_DOUBLE);
}

// The application's date, time and timestamp structures. A date never becomes a time nor a time a
// date: those two cells stay empty.
void FillDatetime(Table& io_table)
{
    PutAll<DateCvt<char*>>(io_table, TDW_SQL_C_TYPE_DATE, NARROW_TEXT);
    PutAll<DateCvt<wchar_t*>>(io_table, TDW_SQL_C_TYPE_DATE, WIDE_TEXT);
    // The application's date has the SQL date's layout; the copy checks the date first.
    Put<IdentFixedLenCvt<tagDATE_STRUCT>>(io_table, TDW_SQL_C_TYPE_DATE, TDW_SQL_TYPE_DATE);
    Put<DateCvt<TDWTimestamp>>(io_table, TDW_SQL_C_TYPE_DATE, TDW_SQL_TYPE_TIMESTAMP);

    PutAll<TimeCvt<char*>>(io_table, TDW_SQL_C_TYPE_TIME, NARROW_TEXT);
    PutAll<TimeCvt<wchar_t*>>(io_table, TDW_SQL_C_TYPE_TIME, WIDE_TEXT);
    Put<TimeCvt<TDWTime>>(io_table, TDW_SQL_C_TYPE_TIME, TDW_SQL_TYPE_TIME);
    Put<TimeCvt<TDWTimestamp>>(io_table, TDW_SQL_C_TYPE_TIME, TDW_SQL_TYPE_TIMESTAMP);

    PutAll<TimestampCvt<char*>>(io_table, TDW_SQL_C_TYPE_TIMESTAMP, NARROW_TEXT);
    PutAll<TimestampCvt<wchar_t*>>(io_table, TDW_SQL_C_TYPE_TIMESTAMP, WIDE_TEXT);
    Put<TimestampCvt<TDWDate>>(io_table, TDW_SQL_C_TYPE_TIMESTAMP, TDW_SQL_TYPE_DATE);
    Put<TimestampCvt<TDWTime>>(io_table, TDW_SQL_C_TYPE_TIMESTAMP, TDW_SQL_TYPE_TIME);
    Put<TimestampCvt<TDWTimestamp>>(io_table, TDW_SQL_C_TYPE_TIMESTAMP, TDW_SQL_TYPE_TIMESTAMP);
}

void FillGuid(Table& io_table)
{
    PutAll<GuidToCharCvt<char*>>(io_table, TDW_SQL_C_GUID, NARROW_TEXT);
    PutAll<GuidToCharCvt<wchar_t*>>(io_table, TDW_SQL_C_GUID, WIDE_TEXT);
    Put<GuidToGuidCvt>(io_table, TDW_SQL_C_GUID, TDW_SQL_GUID);
}
} // namespace

void InitializeCToSqlConverterTable(Table& io_table)
{
    FillText<char*>(io_table, TDW_SQL_C_CHAR);
    FillText<wchar_t*>(io_table, TDW_SQL_C_WCHAR);
    FillBinary(io_table);
    FillBit(io_table);
    FillNumeric(io_table);
    FillInteger<signed char>(io_table, TDW_SQL_C_STINYINT);
    FillInteger<unsigned char>(io_table, TDW_SQL_C_UTINYINT);
    FillInteger<unsigned char>(io_table, TDW_SQL_C_TINYINT);
    FillInteger<short>(io_table, TDW_SQL_C_SSHORT);
    FillInteger<short>(io_table, TDW_SQL_C_SHORT);
    FillInteger<unsigned short>(io_table, TDW_SQL_C_USHORT);
    FillInteger<long>(io_table, TDW_SQL_C_SLONG);
    FillInteger<long>(io_table, TDW_SQL_C_LONG);
    FillInteger<unsigned long>(io_table, TDW_SQL_C_ULONG);
    FillInteger<long long>(io_table, TDW_SQL_C_SBIGINT);
    FillInteger<unsigned long long>(io_table, TDW_SQL_C_UBIGINT);
    FillApproximate<float>(io_table, TDW_SQL_C_FLOAT);
    FillApproximate<double>(io_table, TDW_SQL_C_DOUBLE);
    FillDatetime(io_table);
    FillGuid(io_table);
}
} // namespace Support
} // namespace Korva
