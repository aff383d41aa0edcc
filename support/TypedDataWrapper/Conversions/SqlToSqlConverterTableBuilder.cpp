/*
 * Fills the table that gives the builder of a SQL-to-SQL converter for a pair of SQL types, the
 * source type as first index and the target type as second. InitializeSqlToSqlConverterTable hands
 * Rows to FillSqlSourceRows, and the shared helpers call back into Putter to store cells. A cell
 * holds a function pointer, not a converter, so filling the table creates no converters; one is
 * created when a builder is called with the metadata of both values.
 */
#include "support/TypedDataWrapper/SqlToSqlConverterTableBuilder.h"

#include "support/TypedDataWrapper/BinaryCvt.h"
#include "support/TypedDataWrapper/Conversions/BitCvt.h"
#include "support/TypedDataWrapper/Conversions/IntervalConverterCells.h"
#include "support/TypedDataWrapper/Conversions/NumToBitCvt.h"
#include "support/TypedDataWrapper/Conversions/SENExactNumToCharCvt.h"
#include "support/TypedDataWrapper/Conversions/SENExactNumToSENExactNumCvt.h"
#include "support/TypedDataWrapper/Conversions/SENExactNumToWCharCvt.h"
#include "support/TypedDataWrapper/ConverterTableFill.h"
#include "support/TypedDataWrapper/FixedToBinaryCvt.h"
#include "support/TypedDataWrapper/GuidToCharCvt.h"
#include "support/TypedDataWrapper/IdentFixedLenCvt.h"
#include "support/TypedDataWrapper/IdentVarLenCvt.h"
#include "support/TypedDataWrapper/SENExactNumToNumCvt.h"
#include "support/TypedDataWrapper/SqlColumnFill.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

namespace Korva
{
namespace Support
{
namespace
{
// Both dimensions are part of the type, so functions taking Table& accept just an array of this
// exact size.
typedef SqlToSqlConverterBuilder Table[SqlConverterFactory::TABLE_SIZE][SqlConverterFactory::TABLE_SIZE];

// Ignores both metadata arguments; they are there so that every instance fits the cell's function
// pointer type. Each call makes a new converter, owned by the returned AutoPtr, so Cvt needs a
// default constructor.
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
    return CopyOrTranscoder<ISqlToSqlConverter>(in_source.GetEncoding() == in_target.GetEncoding(),
                                                in_source.IsWideCharacterType());
}

// Passed as a type to the shared fill helpers, which thereby store cells without knowing this
// table's builder type.
struct Putter
{
    template <typename Cvt> static void Put(Table& io_table, TDWType in_source, TDWType in_target)
    {
        // The type values serve directly as indexes with no range check, so both must be below
        // TABLE_SIZE. A second Put to the same cell replaces the first.
        io_table[in_source][in_target] = &SqlToSqlBuilder<Cvt>;
    }
};

typedef SqlColumnFill<Putter> Fill;

template <typename Cvt> void Put(Table& io_table, TDWType in_source, TDWType in_target)
{
    Putter::Put<Cvt>(io_table, in_source, in_target);
}

// N is deduced from the array, so a type added to a target list gets its cell in each row filled
// from that list.
template <typename Cvt, std::size_t N>
void PutAll(Table& io_table, TDWType in_source, const TDWType (&in_targets)[N])
{
    PutEach<Putter, Cvt>(io_table, in_source, in_targets);
}

// The cells of each SQL source family, for FillSqlSourceRows.
struct Rows
{
    template <typename Tag> static void FillText(Table& io_table, TDWType in_source)
    {
        // Text-to-text cells go through PutBuilder because Put can store just a converter class
        // fixed at compile time, while here the choice depends on the encodings in the metadata.
        PutBuilder(io_table, in_source, SQL_NARROW_TEXT_TYPES, &SqlToSqlIdentCharCvtBuilder);
        PutBuilder(io_table, in_source, SQL_WIDE_TEXT_TYPES, &SqlToSqlIdentCharCvtBuilder);
        Fill::TextRow<Tag>(io_table, in_source);
    }

    static void FillBit(Table& io_table)
    {
        Fill::BitRow(io_table, TDW_SQL_BIT);
        PutAll<BitCvt<unsigned char*>>(io_table, TDW_SQL_BIT, SQL_BINARY_TYPES);
    }

    static void FillExact(Table& io_table, TDWType in_source)
    {
        PutAll<SENExactNumToCharCvt>(io_table, in_source, SQL_NARROW_TEXT_TYPES);
        PutAll<SENExactNumToWCharCvt>(io_table, in_source, SQL_WIDE_TEXT_TYPES);
        Put<NumToBitCvt<TDWExactNumericType>>(io_table, in_source, TDW_SQL_BIT);
        PutAll<FixedToBinaryCvt<TDWExactNumericType>>(io_table, in_source, SQL_BINARY_TYPES);
        PutAll<SENExactNumToSENExactNumCvt>(io_table, in_source, SQL_EXACT_TYPES);
        // The converter goes in as a bare template, so the helper supplies the C++ number type for
        // each integer column. REAL and the double types follow with float and double.
        FillSqlIntegerColumns<Putter, SENExactNumToNumCvt>(io_table, in_source);
        Put<SENExactNumToNumCvt<float>>(io_table, in_source, TDW_SQL_REAL);
        PutAll<SENExactNumToNumCvt<double>>(io_table, in_source, SQL_DOUBLE_TYPES);
    }

    // S is the C++ type of the source value. Both calls take the same S, so the shared cells and
    // the binary cells agree on how the value is read.
    template <typename S> static void FillInteger(Table& io_table, TDWType in_source)
    {
        Fill::IntegerRow<S>(io_table, in_source);
        PutAll<FixedToBinaryCvt<S>>(io_table, in_source, SQL_BINARY_TYPES);
    }

    template <typename F> static void FillApproximate(Table& io_table, TDWType in_source)
    {
        Fill::ApproximateRow<F>(io_table, in_source);
        PutAll<FixedToBinaryCvt<F>>(io_table, in_source, SQL_BINARY_TYPES);
    }

    static void FillBinary(Table& io_table, TDWType in_source)
    {
        PutAll<BinaryCvt<char*>>(io_table, in_source, SQL_NARROW_TEXT_TYPES);
        PutAll<BinaryCvt<wchar_t*>>(io_table, in_source, SQL_WIDE_TEXT_TYPES);
        PutAll<IdentVarLenCvt>(io_table, in_source, SQL_BINARY_TYPES);
    }

    static void FillDatetime(Table& io_table)
    {
        Fill::DatetimeRows(io_table, TDW_SQL_TYPE_DATE, TDW_SQL_TYPE_TIME, TDW_SQL_TYPE_TIMESTAMP);
        // A date can be copied as it stands because it has no fraction. TIME and TIMESTAMP values
        // may need theirs cut to the target's precision, which TimeCvt and TimestampCvt do.
        Put<IdentFixedLenCvt<TDWDate>>(io_table, TDW_SQL_TYPE_DATE, TDW_SQL_TYPE_DATE);
        PutAll<FixedToBinaryCvt<TDWDate>>(io_table, TDW_SQL_TYPE_DATE, SQL_BINARY_TYPES);
        PutAll<FixedToBinaryCvt<TDWTime>>(io_table, TDW_SQL_TYPE_TIME, SQL_BINARY_TYPES);
        PutAll<FixedToBinaryCvt<TDWTimestamp>>(io_table, TDW_SQL_TYPE_TIMESTAMP, SQL_BINARY_TYPES);
    }

    static void FillIntervalBinaryForms(Table& io_table)
    {
        // V cannot be deduced from the lambda's argument, so ForEachIntervalType has to name it
        // explicitly when it calls the lambda.
        ForEachIntervalType([&]<typename V>(TDWType in_interval)
                            { PutAll<FixedToBinaryCvt<V>>(io_table, in_interval, SQL_BINARY_TYPES); });
    }

    // No GUID-to-binary cell: a GUID leaves the engine as text or as a GUID.
    static void FillGuid(Table& io_table)
    {
        PutAll<GuidToCharCvt<char*>>(io_table, TDW_SQL_GUID, SQL_NARROW_TEXT_TYPES);
        PutAll<GuidToCharCvt<wchar_t*>>(io_table, TDW_SQL_GUID, SQL_WIDE_TEXT_TYPES);
        Put<IdentFixedLenCvt<TDWGuid>>(io_table, TDW_SQL_GUID, TDW_SQL_GUID);
    }
};
} // namespace

void InitializeSqlToSqlConverterTable(Table& io_table)
{
    FillSqlSourceRows<Rows>(io_table);
    IntervalConverterCells::FillSqlToSql<Putter>(io_table);
}
} // namespace Support
} // namespace Korva
