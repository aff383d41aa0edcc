/*
 * Fills the table that picks a converter for each pair of SQL source type and C target type. A
 * cell holds a builder function, not a converter, so a converter is created only when the builder
 * is called with the two types' metadata. FillSqlSourceRows drives the Rows functions, one per
 * source family, and they write their cells through Putter; the interval conversions are then
 * added with the same Putter. Text to text is the one case here whose builder looks at the
 * metadata, because the choice depends on encodings.
 */
#include "support/TypedDataWrapper/SqlToCConverterTableBuilder.h"

#include "support/TypedDataWrapper/ApproxNumToNumCvt.h"
#include "support/TypedDataWrapper/BinaryCvt.h"
#include "support/TypedDataWrapper/BitCvt.h"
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
#include "support/TypedDataWrapper/Conversions/IntervalConverterCells.h"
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
#include "support/TypedDataWrapper/GuidToGuidCvt.h"
#include "support/TypedDataWrapper/IdentFixedLenCvt.h"
#include "support/TypedDataWrapper/IdentVarLenCvt.h"
#include "support/TypedDataWrapper/NumToCharCvt.h"
#include "support/TypedDataWrapper/NumToNumCvt.h"
#include "support/TypedDataWrapper/SENExactNumToNumCvt.h"
#include "support/TypedDataWrapper/SqlCTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/VarLenToBinCvt.h"
#include "support/korva_wstring.h"

#include <sqlext.h>

#include <limits>

namespace Korva
{
namespace Support
{
namespace
{
// The first index is the SQL source type, the second the C target type. Passing Table by reference
// keeps both dimensions in the type, so an array of another size does not compile.
typedef SqlToCConverterBuilder Table[SqlConverterFactory::TABLE_SIZE][SqlConverterFactory::TABLE_SIZE];

// Each Cvt gives a separate function with the signature the table stores, so a cell can be a plain
// function pointer. The metadata is ignored, which means Cvt needs a default constructor and must
// read precision, scale or encoding from the values at conversion time. Every call makes a new
// converter.
template <typename Cvt>
AutoPtr<ISqlToCConverter> SqlToCBuilder(const SqlTypeMetadata&, const SqlCTypeMetadata&)
{
    return AutoPtr<ISqlToCConverter>(new Cvt());
}

// Text into text: a copy when the application side's encoding is the SQL value's, else a transcoder.
AutoPtr<ISqlToCConverter> SqlToCIdentCharCvtBuilder(const SqlTypeMetadata& in_source,
                                                    const SqlCTypeMetadata& in_target)
{
    // SQL_C_DEFAULT says nothing about width, so the target follows the source: wide for a wide
    // SQL type, narrow otherwise.
    const bool isWideTarget = in_target.IsWideCharacterType() ||
                              ((SQL_C_DEFAULT == in_target.GetSqlCType()) && in_source.IsWideCharacterType());
    // Both encodings are read when the builder runs, not when the table is filled, so later
    // settings are picked up by converters built after them.
    const EncodingType application =
        isWideTarget ? korva_wstring::s_driverManagerEncoding : korva_wstring::s_appCharEncoding;
    // The second argument is true when either side is wide. A wide source fetched as SQL_C_CHAR,
    // for example, compares its own encoding with s_appCharEncoding and passes true although the
    // target is narrow.
    return CopyOrTranscoder<ISqlToCConverter>(application == in_source.GetEncoding(),
                                              isWideTarget || in_source.IsWideCharacterType());
}

// A type rather than a free function, so that FillCIntegerColumns and FillSqlToC can take it as a
// template argument and call Put for cells they work out themselves.
struct Putter
{
    template <typename Cvt> static void Put(Table& io_table, TDWType in_source, TDWType in_target)
    {
        // Overwrites the cell without a check: if two fills name the same cell, the later one
        // wins.
        io_table[in_source][in_target] = &SqlToCBuilder<Cvt>;
    }
};

// Short form for the Rows functions; it goes through Putter so that cells are written the same way
// everywhere.
template <typename Cvt> void Put(Table& io_table, TDWType in_source, TDWType in_target)
{
    Putter::Put<Cvt>(io_table, in_source, in_target);
}

// The cells of each SQL source family, for FillSqlSourceRows.
struct Rows
{
    // Tag is char* or wchar_t* and must match the width of in_source, because it selects how the
    // converters read the source's bytes. The two text columns do not depend on Tag: they share
    // one builder that looks at the encodings later.
    template <typename Tag> static void FillText(Table& io_table, TDWType in_source)
    {
        constexpr bool WIDE = std::is_same_v<Tag, wchar_t*>;
        io_table[in_source][TDW_SQL_C_CHAR] = &SqlToCIdentCharCvtBuilder;
        io_table[in_source][TDW_SQL_C_WCHAR] = &SqlToCIdentCharCvtBuilder;
        Put<CharToBitCvt<Tag>>(io_table, in_source, TDW_SQL_C_BIT);
        Put<VarLenToBinCvt<Tag>>(io_table, in_source, TDW_SQL_C_BINARY);
        Put<CharToExactNumCvt<Tag>>(io_table, in_source, TDW_SQL_C_NUMERIC);
        // No C type code selects C_LONG; only the columns that ever had it keep it.
        const bool withLong = (TDW_SQL_VARCHAR == in_source) || (TDW_SQL_LONGVARCHAR == in_source);
        // Narrow and wide number parsing are separate class templates rather than one template
        // taking Tag, so the choice is made here at compile time. Both branches fill the same
        // columns.
        if constexpr (WIDE)
        {
            FillCIntegerColumns<Putter, WCharToNumCvt, PlainIntegerTypes>(io_table, in_source, withLong);
            Put<WCharToApproxNumCvt<float>>(io_table, in_source, TDW_SQL_C_FLOAT);
            Put<WCharToApproxNumCvt<double>>(io_table, in_source, TDW_SQL_C_DOUBLE);
        }
        else
        {
            FillCIntegerColumns<Putter, CharToNumCvt, PlainIntegerTypes>(io_table, in_source, withLong);
            Put<CharToApproxNumCvt<float>>(io_table, in_source, TDW_SQL_C_FLOAT);
            Put<CharToApproxNumCvt<double>>(io_table, in_source, TDW_SQL_C_DOUBLE);
        }
        Put<CharToDateCvt<Tag>>(io_table, in_source, TDW_SQL_C_TYPE_DATE);
        Put<CharToTimeCvt<Tag>>(io_table, in_source, TDW_SQL_C_TYPE_TIME);
        Put<CharToTimestampCvt<Tag>>(io_table, in_source, TDW_SQL_C_TYPE_TIMESTAMP);
        Put<CharToGuidCvt<Tag>>(io_table, in_source, TDW_SQL_C_GUID);
    }

    // BIT is a single source type, so its row is fixed here instead of being passed in. BitCvt is
    // instantiated on the target type and covers the whole row except BIT to BIT, which uses the
    // fixed-length identity converter. Unlike the text rows, the C_LONG column is requested
    // unconditionally.
    static void FillBit(Table& io_table)
    {
        Put<BitCvt<char*>>(io_table, TDW_SQL_BIT, TDW_SQL_C_CHAR);
        Put<BitCvt<wchar_t*>>(io_table, TDW_SQL_BIT, TDW_SQL_C_WCHAR);
        Put<IdentFixedLenCvt<char>>(io_table, TDW_SQL_BIT, TDW_SQL_C_BIT);
        Put<BitCvt<unsigned char*>>(io_table, TDW_SQL_BIT, TDW_SQL_C_BINARY);
        Put<BitCvt<SQL_NUMERIC_STRUCT>>(io_table, TDW_SQL_BIT, TDW_SQL_C_NUMERIC);
        FillCIntegerColumns<Putter, BitCvt, CIntegerTypes>(io_table, TDW_SQL_BIT, true);
        Put<BitCvt<float>>(io_table, TDW_SQL_BIT, TDW_SQL_C_FLOAT);
        Put<BitCvt<double>>(io_table, TDW_SQL_BIT, TDW_SQL_C_DOUBLE);
    }

    // The source value is a TDWExactNumericType whichever type in_source names. SQL_C_NUMERIC
    // needs a real conversion, not an identity one, because the application side is a
    // SQL_NUMERIC_STRUCT. The final false leaves the C_LONG column out of this row.
    static void FillExact(Table& io_table, TDWType in_source)
    {
        Put<SENExactNumToCharCvt>(io_table, in_source, TDW_SQL_C_CHAR);
        Put<SENExactNumToWCharCvt>(io_table, in_source, TDW_SQL_C_WCHAR);
        Put<NumToBitCvt<TDWExactNumericType>>(io_table, in_source, TDW_SQL_C_BIT);
        Put<FixedToBinaryCvt<TDWExactNumericType>>(io_table, in_source, TDW_SQL_C_BINARY);
        Put<SENExactNumToCExactNumCvt>(io_table, in_source, TDW_SQL_C_NUMERIC);
        FillCIntegerColumns<Putter, SENExactNumToNumCvt, PlainIntegerTypes>(io_table, in_source, false);
        Put<SENExactNumToNumCvt<float>>(io_table, in_source, TDW_SQL_C_FLOAT);
        Put<SENExactNumToNumCvt<double>>(io_table, in_source, TDW_SQL_C_DOUBLE);
    }

    // S is the C++ type the SQL value is stored in and must agree with in_source: the converters
    // are built for S and nothing here checks the pair.
    template <typename S> static void FillInteger(Table& io_table, TDWType in_source)
    {
        // Signed and unsigned sources have separate text converters, so the signedness of S picks
        // the pair at compile time. The remaining cells take S as it is.
        if constexpr (std::numeric_limits<S>::is_signed)
        {
            Put<NumToCharCvt<S>>(io_table, in_source, TDW_SQL_C_CHAR);
            Put<NumToWCharCvt<S>>(io_table, in_source, TDW_SQL_C_WCHAR);
        }
        else
        {
            Put<UNumToCharCvt<S>>(io_table, in_source, TDW_SQL_C_CHAR);
            Put<UNumToWCharCvt<S>>(io_table, in_source, TDW_SQL_C_WCHAR);
        }
        Put<NumToBitCvt<S>>(io_table, in_source, TDW_SQL_C_BIT);
        Put<FixedToBinaryCvt<S>>(io_table, in_source, TDW_SQL_C_BINARY);
        Put<NumToCExactNumCvt<S>>(io_table, in_source, TDW_SQL_C_NUMERIC);
        // FillCIntegerColumns expects a template with the target type as its one open parameter.
        // FromSource fixes the source to S and leaves that parameter free; the word template is
        // required because the member depends on S.
        FillCIntegerColumns<Putter, FromSource<IntegerCvt, S>::template Cvt, CIntegerTypes>(io_table,
                                                                                            in_source, true);
        Put<NumToNumCvt<S, float>>(io_table, in_source, TDW_SQL_C_FLOAT);
        Put<NumToNumCvt<S, double>>(io_table, in_source, TDW_SQL_C_DOUBLE);
    }

    // Both floating-point widths share the cells up to the integer columns; only the FLOAT and
    // DOUBLE cells depend on which width F is.
    template <typename F> static void FillApproximate(Table& io_table, TDWType in_source)
    {
        Put<ApproxNumToCharCvt<F>>(io_table, in_source, TDW_SQL_C_CHAR);
        Put<ApproxNumToWCharCvt<F>>(io_table, in_source, TDW_SQL_C_WCHAR);
        Put<ApproxNumToBitCvt<F>>(io_table, in_source, TDW_SQL_C_BIT);
        Put<FixedToBinaryCvt<F>>(io_table, in_source, TDW_SQL_C_BINARY);
        Put<NumToCExactNumCvt<F>>(io_table, in_source, TDW_SQL_C_NUMERIC);
        FillCIntegerColumns<Putter, FromSource<ApproxNumToNumCvt, F>::template Cvt, CIntegerTypes>(
            io_table, in_source, true);
        // The two directions are not alike. Every float has an exact double, so widening uses the
        // general number converter, but a double such as 1e300 is beyond float's largest value of
        // about 3.4e38, so narrowing has its own converter. Any F other than float takes the
        // double branch.
        if constexpr (std::is_same_v<F, float>)
        {
            Put<IdentFixedLenCvt<float>>(io_table, in_source, TDW_SQL_C_FLOAT);
            Put<NumToNumCvt<float, double>>(io_table, in_source, TDW_SQL_C_DOUBLE);
        }
        else
        {
            Put<DoubleToSingleCvt>(io_table, in_source, TDW_SQL_C_FLOAT);
            Put<IdentFixedLenCvt<double>>(io_table, in_source, TDW_SQL_C_DOUBLE);
        }
    }

    // Binary data has no number or datetime form here: it goes out as text of either width or as
    // bytes.
    static void FillBinary(Table& io_table, TDWType in_source)
    {
        Put<BinaryCvt<char*>>(io_table, in_source, TDW_SQL_C_CHAR);
        Put<BinaryCvt<wchar_t*>>(io_table, in_source, TDW_SQL_C_WCHAR);
        Put<IdentVarLenCvt>(io_table, in_source, TDW_SQL_C_BINARY);
    }

    // A date never becomes a time nor a time a date: those two cells stay empty.
    static void FillDatetime(Table& io_table)
    {
        Put<DateCvt<char*>>(io_table, TDW_SQL_TYPE_DATE, TDW_SQL_C_CHAR);
        Put<DateCvt<wchar_t*>>(io_table, TDW_SQL_TYPE_DATE, TDW_SQL_C_WCHAR);
        Put<FixedToBinaryCvt<TDWDate>>(io_table, TDW_SQL_TYPE_DATE, TDW_SQL_C_BINARY);
        Put<IdentFixedLenCvt<TDWDate>>(io_table, TDW_SQL_TYPE_DATE, TDW_SQL_C_TYPE_DATE);
        // A date or a time can also fill a timestamp structure, and a timestamp can be reduced to
        // either one, so the timestamp row is the only one of the three with all datetime columns.
        Put<DateCvt<tagTIMESTAMP_STRUCT>>(io_table, TDW_SQL_TYPE_DATE, TDW_SQL_C_TYPE_TIMESTAMP);

        Put<TimeCvt<char*>>(io_table, TDW_SQL_TYPE_TIME, TDW_SQL_C_CHAR);
        Put<TimeCvt<wchar_t*>>(io_table, TDW_SQL_TYPE_TIME, TDW_SQL_C_WCHAR);
        Put<FixedToBinaryCvt<TDWTime>>(io_table, TDW_SQL_TYPE_TIME, TDW_SQL_C_BINARY);
        // Not an identity copy as for dates: ODBC's TIME_STRUCT has hour, minute and second but no
        // fraction field.
        Put<TimeCvt<tagTIME_STRUCT>>(io_table, TDW_SQL_TYPE_TIME, TDW_SQL_C_TYPE_TIME);
        Put<TimeCvt<tagTIMESTAMP_STRUCT>>(io_table, TDW_SQL_TYPE_TIME, TDW_SQL_C_TYPE_TIMESTAMP);

        Put<TimestampCvt<char*>>(io_table, TDW_SQL_TYPE_TIMESTAMP, TDW_SQL_C_CHAR);
        Put<TimestampCvt<wchar_t*>>(io_table, TDW_SQL_TYPE_TIMESTAMP, TDW_SQL_C_WCHAR);
        Put<FixedToBinaryCvt<TDWTimestamp>>(io_table, TDW_SQL_TYPE_TIMESTAMP, TDW_SQL_C_BINARY);
        Put<TimestampCvt<tagDATE_STRUCT>>(io_table, TDW_SQL_TYPE_TIMESTAMP, TDW_SQL_C_TYPE_DATE);
        Put<TimestampCvt<tagTIME_STRUCT>>(io_table, TDW_SQL_TYPE_TIMESTAMP, TDW_SQL_C_TYPE_TIME);
        Put<TimestampCvt<tagTIMESTAMP_STRUCT>>(io_table, TDW_SQL_TYPE_TIMESTAMP, TDW_SQL_C_TYPE_TIMESTAMP);
    }

    // ForEachIntervalType supplies each interval type code together with its value type V, which
    // the lambda receives as an explicit template parameter. FixedToBinaryCvt is thus instantiated
    // for the right value type per row. Only the binary column is set here.
    static void FillIntervalBinaryForms(Table& io_table)
    {
        ForEachIntervalType([&]<typename V>(TDWType in_interval)
                            { Put<FixedToBinaryCvt<V>>(io_table, in_interval, TDW_SQL_C_BINARY); });
    }

    // Text and GUID sources are the ones given a SQL_C_GUID cell by these functions; a GUID itself
    // goes to text, bytes or a GUID.
    static void FillGuid(Table& io_table)
    {
        Put<GuidToCharCvt<char*>>(io_table, TDW_SQL_GUID, TDW_SQL_C_CHAR);
        Put<GuidToCharCvt<wchar_t*>>(io_table, TDW_SQL_GUID, TDW_SQL_C_WCHAR);
        Put<FixedToBinaryCvt<TDWGuid>>(io_table, TDW_SQL_GUID, TDW_SQL_C_BINARY);
        Put<GuidToGuidCvt>(io_table, TDW_SQL_GUID, TDW_SQL_C_GUID);
    }
};
} // namespace

// The source rows come first and the interval cells second, so an interval cell replaces an
// earlier entry at the same position. A new conversion belongs in the Rows function of its source
// family, where it covers each source type that function is called for.
void InitializeSqlToCConverterTable(Table& io_table)
{
    FillSqlSourceRows<Rows>(io_table);
    IntervalConverterCells::FillSqlToC<Putter>(io_table);
}
} // namespace Support
} // namespace Korva
