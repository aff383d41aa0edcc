#include "support/TypedDataWrapper/CToSqlConverterTableBuilder.h"

#include "support/TypedDataWrapper/CBinToFixedLenCvt.h"
#include "support/TypedDataWrapper/CBinToVarLenCvt.h"
#include "support/TypedDataWrapper/Conversions/CExactNumToCharCvt.h"
#include "support/TypedDataWrapper/Conversions/CExactNumToNumCvt.h"
#include "support/TypedDataWrapper/Conversions/CExactNumToSENExactNumCvt.h"
#include "support/TypedDataWrapper/Conversions/CExactNumToWCharCvt.h"
#include "support/TypedDataWrapper/Conversions/IntervalConverterCells.h"
#include "support/TypedDataWrapper/Conversions/NumToBitCvt.h"
#include "support/TypedDataWrapper/ConverterTableFill.h"
#include "support/TypedDataWrapper/GuidToCharCvt.h"
#include "support/TypedDataWrapper/GuidToGuidCvt.h"
#include "support/TypedDataWrapper/IdentFixedLenCvt.h"
#include "support/TypedDataWrapper/IdentVarLenCvt.h"
#include "support/TypedDataWrapper/SqlCTypeMetadata.h"
#include "support/TypedDataWrapper/SqlColumnFill.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/korva_wstring.h"

#include <sqlext.h>

namespace Korva
{
namespace Support
{
namespace
{
typedef CToSqlConverterBuilder Table[SqlConverterFactory::TABLE_SIZE][SqlConverterFactory::TABLE_SIZE];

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
    return CopyOrTranscoder<ICToSqlConverter>(expected == in_target.GetEncoding(), isWideSource);
}

struct Putter
{
    template <typename Cvt> static void Put(Table& io_table, TDWType in_source, TDWType in_target)
    {
        io_table[in_source][in_target] = &CToSqlBuilder<Cvt>;
    }
};

typedef SqlColumnFill<Putter> Fill;

template <typename Cvt> void Put(Table& io_table, TDWType in_source, TDWType in_target)
{
    Putter::Put<Cvt>(io_table, in_source, in_target);
}

template <typename Cvt, std::size_t N>
void PutAll(Table& io_table, TDWType in_source, const TDWType (&in_targets)[N])
{
    PutEach<Putter, Cvt>(io_table, in_source, in_targets);
}

template <typename Tag> void FillText(Table& io_table, TDWType in_source)
{
    PutBuilder(io_table, in_source, SQL_NARROW_TEXT_TYPES, &CToSqlIdentCharCvtBuilder);
    PutBuilder(io_table, in_source, SQL_WIDE_TEXT_TYPES, &CToSqlIdentCharCvtBuilder);
    Fill::TextRow<Tag>(io_table, in_source);
}

// The application's bytes: copied into text and binary values, taken as the binary form of any
// other value.
void FillBinary(Table& io_table)
{
    const TDWType source = TDW_SQL_C_BINARY;
    PutAll<CBinToVarLenCvt>(io_table, source, SQL_NARROW_TEXT_TYPES);
    PutAll<CBinToVarLenCvt>(io_table, source, SQL_WIDE_TEXT_TYPES);
    PutAll<IdentVarLenCvt>(io_table, source, SQL_BINARY_TYPES);
    Put<CBinToFixedLenCvt<unsigned char>>(io_table, source, TDW_SQL_BIT);
    PutAll<CBinToFixedLenCvt<TDWExactNumericType>>(io_table, source, SQL_EXACT_TYPES);
    FillSqlIntegerColumns<Putter, CBinToFixedLenCvt>(io_table, source);
    Put<CBinToFixedLenCvt<float>>(io_table, source, TDW_SQL_REAL);
    PutAll<CBinToFixedLenCvt<double>>(io_table, source, SQL_DOUBLE_TYPES);
    Put<CBinToFixedLenCvt<TDWDate>>(io_table, source, TDW_SQL_TYPE_DATE);
    Put<CBinToFixedLenCvt<TDWTime>>(io_table, source, TDW_SQL_TYPE_TIME);
    Put<CBinToFixedLenCvt<TDWTimestamp>>(io_table, source, TDW_SQL_TYPE_TIMESTAMP);
    ForEachIntervalType([&]<typename V>(TDWType in_interval)
                        { Put<CBinToFixedLenCvt<V>>(io_table, source, in_interval); });
    Put<CBinToFixedLenCvt<TDWGuid>>(io_table, source, TDW_SQL_GUID);
}

// The application's SQL_NUMERIC_STRUCT.
void FillNumeric(Table& io_table)
{
    const TDWType source = TDW_SQL_C_NUMERIC;
    PutAll<CExactNumToCharCvt>(io_table, source, SQL_NARROW_TEXT_TYPES);
    PutAll<CExactNumToWCharCvt>(io_table, source, SQL_WIDE_TEXT_TYPES);
    Put<NumToBitCvt<SQL_NUMERIC_STRUCT>>(io_table, source, TDW_SQL_BIT);
    PutAll<CExactNumToSENExactNumCvt>(io_table, source, SQL_EXACT_TYPES);
    FillSqlIntegerColumns<Putter, CExactNumToNumCvt>(io_table, source);
    Put<CExactNumToNumCvt<float>>(io_table, source, TDW_SQL_REAL);
    PutAll<CExactNumToNumCvt<double>>(io_table, source, SQL_DOUBLE_TYPES);
}

void FillGuid(Table& io_table)
{
    PutAll<GuidToCharCvt<char*>>(io_table, TDW_SQL_C_GUID, SQL_NARROW_TEXT_TYPES);
    PutAll<GuidToCharCvt<wchar_t*>>(io_table, TDW_SQL_C_GUID, SQL_WIDE_TEXT_TYPES);
    Put<GuidToGuidCvt>(io_table, TDW_SQL_C_GUID, TDW_SQL_GUID);
}
} // namespace

void InitializeCToSqlConverterTable(Table& io_table)
{
    FillText<char*>(io_table, TDW_SQL_C_CHAR);
    FillText<wchar_t*>(io_table, TDW_SQL_C_WCHAR);
    FillBinary(io_table);
    Fill::BitRow(io_table, TDW_SQL_C_BIT);
    FillNumeric(io_table);
    Fill::IntegerRow<signed char>(io_table, TDW_SQL_C_STINYINT);
    Fill::IntegerRow<unsigned char>(io_table, TDW_SQL_C_UTINYINT);
    Fill::IntegerRow<unsigned char>(io_table, TDW_SQL_C_TINYINT);
    Fill::IntegerRow<short>(io_table, TDW_SQL_C_SSHORT);
    Fill::IntegerRow<short>(io_table, TDW_SQL_C_SHORT);
    Fill::IntegerRow<unsigned short>(io_table, TDW_SQL_C_USHORT);
    Fill::IntegerRow<long>(io_table, TDW_SQL_C_SLONG);
    Fill::IntegerRow<long>(io_table, TDW_SQL_C_LONG);
    Fill::IntegerRow<unsigned long>(io_table, TDW_SQL_C_ULONG);
    Fill::IntegerRow<long long>(io_table, TDW_SQL_C_SBIGINT);
    Fill::IntegerRow<unsigned long long>(io_table, TDW_SQL_C_UBIGINT);
    Fill::ApproximateRow<float>(io_table, TDW_SQL_C_FLOAT);
    Fill::ApproximateRow<double>(io_table, TDW_SQL_C_DOUBLE);
    Fill::DatetimeRows(io_table, TDW_SQL_C_TYPE_DATE, TDW_SQL_C_TYPE_TIME, TDW_SQL_C_TYPE_TIMESTAMP);
    // The application's date has the SQL date's layout; the copy checks the date first.
    Put<IdentFixedLenCvt<tagDATE_STRUCT>>(io_table, TDW_SQL_C_TYPE_DATE, TDW_SQL_TYPE_DATE);
    FillGuid(io_table);
    IntervalConverterCells::FillCToSql<Putter>(io_table);
}
} // namespace Support
} // namespace Korva
