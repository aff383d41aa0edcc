// The three converter tables: how many cells each fills, the class each rule puts in its cells, the
// choice between a copy and a transcoder for text pairs, pairs left empty, and a few conversions run
// end to end through the factory.
#include "EncodedText.h"
#include "ScalarConverterTestHelpers.h"

#include "support/InvalidTypeConversionException.h"
#include "support/TypedDataWrapper/ApproxNumToNumCvt.h"
#include "support/TypedDataWrapper/BinaryCvt.h"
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
#include "support/TypedDataWrapper/DoubleToSingleCvt.h"
#include "support/TypedDataWrapper/FixedToBinaryCvt.h"
#include "support/TypedDataWrapper/GuidToCharCvt.h"
#include "support/TypedDataWrapper/GuidToGuidCvt.h"
#include "support/TypedDataWrapper/IdentFixedLenCvt.h"
#include "support/TypedDataWrapper/IdentVarLenCvt.h"
#include "support/TypedDataWrapper/NumToCharCvt.h"
#include "support/TypedDataWrapper/NumToNumCvt.h"
#include "support/TypedDataWrapper/SENExactNumToNumCvt.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"
#include "support/TypedDataWrapper/TypeConversionInfo.h"
#include "support/TypedDataWrapper/VarLenToBinCvt.h"
#include "support/TypedDataWrapper/WCharToWCharCvt.h"
#include "support/korva_wstring.h"

#include <functional>
#include <memory>

using namespace Korva::Support;

namespace
{
// Checks the three tables of a SqlConverterFactory from two directions. Some tests call a cell's
// builder directly and ask by dynamic_cast which class came out, or count the filled cells in a
// rectangle of ids. Others go through the factory's lookup, run the converter and inspect the
// value, or expect the pair to be refused. Both start from table ids, which helpers turn into
// metadata or application values; SQL ids need their signedness added separately. The fixture
// builds a new factory per test, while text encodings are global settings changed in scope.
bool IsUnsignedId(TDWType in_type)
{
    return (TDW_SQL_UTINYINT == in_type) || (TDW_SQL_USMALLINT == in_type) || (TDW_SQL_UINTEGER == in_type) ||
           (TDW_SQL_UBIGINT == in_type);
}

// Goes from the table id back to the SQL type code and passes the signedness alongside, because a
// code such as SQL_BIGINT is the same for signed and unsigned columns. The caller owns the
// metadata and has to keep it while a value or a builder call refers to it.
AutoPtr<SqlTypeMetadata> SqlMetadataOf(TDWType in_type)
{
    return MakeSqlMetadata(TypeConversionInfo::s_instance.GetSqlTypeForTDWType(in_type),
                           IsUnsignedId(in_type));
}

// C type codes tell signed from unsigned by themselves, so no flag is passed here. The singletons
// are installed before the type lookup and the SqlCData constructor; keep that order.
std::unique_ptr<SqlCData> CValueOf(TDWType in_type)
{
    InstallTypeSingletons();
    return std::unique_ptr<SqlCData>(
        new SqlCData(TypeConversionInfo::s_instance.GetSqlTypeForTDWType(in_type)));
}

// The Expect helpers call a cell's function pointer themselves and so skip the factory's hook and
// default-type handling. They test what a rule put in the table, not how the lookup finds it.
class ConverterTables : public ::testing::Test
{
protected:
    // The cell's builder makes a Cvt.
    template <typename Cvt> void ExpectSqlToC(TDWType in_source, TDWType in_target)
    {
        SCOPED_TRACE(std::to_string(in_source) + " -> " + std::to_string(in_target));
        // ASSERT, so that a null cell is not called two statements later. It leaves just this
        // helper; the test goes on with its next pair, and the trace above names the failing one.
        ASSERT_NE(nullptr, m_factory.m_sqlToCTable[in_source][in_target]);
        AutoPtr<SqlTypeMetadata> source = SqlMetadataOf(in_source);
        std::unique_ptr<SqlCData> target = CValueOf(in_target);
        // The builder gets the metadata of both sides because for text pairs the cell alone does
        // not decide the class: the encodings do.
        AutoPtr<ISqlToCConverter> converter =
            m_factory.m_sqlToCTable[in_source][in_target](*source, *target->GetMetadata());
        // The builder returns an interface pointer, so the class has to be asked for at run time.
        // The cast also succeeds for a class derived from Cvt. Template arguments count:
        // IdentFixedLenCvt<char> and IdentFixedLenCvt<unsigned char> are unrelated classes, and
        // one does not pass for the other.
        EXPECT_NE(nullptr, dynamic_cast<Cvt*>(converter.Get()));
    }

    template <typename Cvt> void ExpectCToSql(TDWType in_source, TDWType in_target)
    {
        SCOPED_TRACE(std::to_string(in_source) + " -> " + std::to_string(in_target));
        ASSERT_NE(nullptr, m_factory.m_cToSqlTable[in_source][in_target]);
        // Here the C value is the source and the SQL metadata the target. The value is held in a
        // local because its metadata is passed by reference to the builder.
        std::unique_ptr<SqlCData> source = CValueOf(in_source);
        AutoPtr<SqlTypeMetadata> target = SqlMetadataOf(in_target);
        AutoPtr<ICToSqlConverter> converter =
            m_factory.m_cToSqlTable[in_source][in_target](*source->GetMetadata(), *target);
        EXPECT_NE(nullptr, dynamic_cast<Cvt*>(converter.Get()));
    }

    template <typename Cvt> void ExpectSqlToSql(TDWType in_source, TDWType in_target)
    {
        SCOPED_TRACE(std::to_string(in_source) + " -> " + std::to_string(in_target));
        ASSERT_NE(nullptr, m_factory.m_sqlToSqlTable[in_source][in_target]);
        AutoPtr<SqlTypeMetadata> source = SqlMetadataOf(in_source);
        AutoPtr<SqlTypeMetadata> target = SqlMetadataOf(in_target);
        AutoPtr<ISqlToSqlConverter> converter =
            m_factory.m_sqlToSqlTable[in_source][in_target](*source, *target);
        EXPECT_NE(nullptr, dynamic_cast<Cvt*>(converter.Get()));
    }

    // Counts filled cells inside a rectangle, or outside it when in_inside is false. Both bounds
    // of a range belong to it, so a single row is given as the same id twice. Builder is a
    // parameter because the three tables hold different function pointer types.
    template <typename Builder>
    static int Count(Builder (&in_table)[SqlConverterFactory::TABLE_SIZE][SqlConverterFactory::TABLE_SIZE],
                     int in_firstRow, int in_lastRow, int in_firstColumn, int in_lastColumn, bool in_inside)
    {
        int count = 0;
        for (int row = 0; row < SqlConverterFactory::TABLE_SIZE; ++row)
        {
            for (int column = 0; column < SqlConverterFactory::TABLE_SIZE; ++column)
            {
                const bool inside = (row >= in_firstRow) && (row <= in_lastRow) &&
                                    (column >= in_firstColumn) && (column <= in_lastColumn);
                // One comparison serves both modes: a cell counts when its position is on the
                // requested side of the border and it is filled.
                if ((inside == in_inside) && (nullptr != in_table[row][column]))
                {
                    ++count;
                }
            }
        }
        return count;
    }

    // Declared before the factory, so the platform is set up first and torn down last.
    ScopedTestPlatform m_platform;
    // Built before the test body runs, and therefore before a test changes an encoding. The choice
    // between copying and transcoding can't be frozen at this point; it has to be made when a
    // cell's builder is called.
    SqlConverterFactory m_factory;
};

// Takes the lookup as a callable so that it runs inside EXPECT_THROW. Just the exception type is
// checked here, not the message or the type names in it.
void ExpectNotSupported(const std::function<void()>& in_lookup)
{
    EXPECT_THROW(in_lookup(), InvalidTypeConversionException);
}

// The helper for datetime cells takes an array of exactly three ids by reference, so a fourth id
// in this list or the next would need that signature changed too.
const TDWType NARROW_SQL_TEXT[] = {TDW_SQL_CHAR, TDW_SQL_VARCHAR, TDW_SQL_LONGVARCHAR};
const TDWType WIDE_SQL_TEXT[] = {TDW_SQL_WCHAR, TDW_SQL_WVARCHAR, TDW_SQL_WLONGVARCHAR};

// Adds two kinds of helpers to the table fixture: one that checks the datetime cells of a whole
// text family, and three that look a converter up through the factory and run it once.
class DatetimeCells : public ConverterTables
{
protected:
    // The datetime cells of every text row and column of one width.
    template <typename Tag> void ExpectTextCells(const TDWType (&in_texts)[3], TDWType in_cText)
    {
        // Twelve cells per text type: six parse text into a date, time or timestamp, and six write
        // one as text. With the six cells after the loop, one call covers 3 x 12 + 6 = 42 cells.
        for (TDWType text : in_texts)
        {
            ExpectSqlToC<CharToDateCvt<Tag>>(text, TDW_SQL_C_TYPE_DATE);
            ExpectSqlToC<CharToTimeCvt<Tag>>(text, TDW_SQL_C_TYPE_TIME);
            ExpectSqlToC<CharToTimestampCvt<Tag>>(text, TDW_SQL_C_TYPE_TIMESTAMP);
            ExpectSqlToSql<CharToDateCvt<Tag>>(text, TDW_SQL_TYPE_DATE);
            ExpectSqlToSql<CharToTimeCvt<Tag>>(text, TDW_SQL_TYPE_TIME);
            ExpectSqlToSql<CharToTimestampCvt<Tag>>(text, TDW_SQL_TYPE_TIMESTAMP);
            ExpectSqlToSql<DateCvt<Tag>>(TDW_SQL_TYPE_DATE, text);
            ExpectSqlToSql<TimeCvt<Tag>>(TDW_SQL_TYPE_TIME, text);
            ExpectSqlToSql<TimestampCvt<Tag>>(TDW_SQL_TYPE_TIMESTAMP, text);
            ExpectCToSql<DateCvt<Tag>>(TDW_SQL_C_TYPE_DATE, text);
            ExpectCToSql<TimeCvt<Tag>>(TDW_SQL_C_TYPE_TIME, text);
            ExpectCToSql<TimestampCvt<Tag>>(TDW_SQL_C_TYPE_TIMESTAMP, text);
        }
        // The application has a single text type per width, so its cells stand outside the loop
        // over the three SQL types.
        ExpectCToSql<CharToDateCvt<Tag>>(in_cText, TDW_SQL_TYPE_DATE);
        ExpectCToSql<CharToTimeCvt<Tag>>(in_cText, TDW_SQL_TYPE_TIME);
        ExpectCToSql<CharToTimestampCvt<Tag>>(in_cText, TDW_SQL_TYPE_TIMESTAMP);
        ExpectSqlToC<DateCvt<Tag>>(TDW_SQL_TYPE_DATE, in_cText);
        ExpectSqlToC<TimeCvt<Tag>>(TDW_SQL_TYPE_TIME, in_cText);
        ExpectSqlToC<TimestampCvt<Tag>>(TDW_SQL_TYPE_TIMESTAMP, in_cText);
    }

    // The converter of the factory's own lookup, run once.
    Result SqlToC(SqlData& in_source, SqlCData& io_target)
    {
        // The lookup sees the two values themselves, as a driver would use it, so type codes are
        // translated by the factory and not by the test. The null listener is enough because
        // problems come back in the result.
        AutoPtr<ISqlToCConverter> converter =
            m_factory.CreateNewSqlToCConverter(in_source, io_target, nullptr);
        return Result(converter->Convert(in_source, io_target));
    }
    Result CToSql(SqlCData& in_source, SqlData& io_target)
    {
        AutoPtr<ICToSqlConverter> converter =
            m_factory.CreateNewCToSqlConverter(in_source, io_target, nullptr);
        return Result(converter->Convert(in_source, io_target));
    }
    Result SqlToSql(SqlData& in_source, SqlData& io_target)
    {
        AutoPtr<ISqlToSqlConverter> converter =
            m_factory.CreateNewSqlToSqlConverter(in_source, io_target, nullptr);
        return Result(converter->Convert(in_source, io_target));
    }

    // The result codes that the datetime tests expect by number. In the code table of the
    // conversion-result tests, 11 throws 22018, 3 throws 22008 and 9 is the warning 01S07.
    static const int ICV = 11;
    static const int DFO = 3;
    static const int FT = 9;
};
} // namespace

// The counts of the filled cells against the tables' full sizes (971 SQL to C, 964 C to SQL, 1,168
// SQL to SQL): every cell is filled.
TEST_F(ConverterTables, CensusOfFilledCells)
{
    // SQL ids run from 38 to 77 and C ids from 0 to 34 in these ranges. The rectangle has 40 x 35
    // = 1,400 positions, or 40 x 40 = 1,600 between SQL types, so the expected numbers are those
    // of the supported pairs; the remaining positions are empty and mean "refused".
    EXPECT_EQ(971, Count(m_factory.m_sqlToCTable, 38, 77, 0, 34, true));
    // The second count of each pair must be zero: it catches a rule that swapped row and column or
    // ran past a range, which the first count alone might miss if another cell was lost.
    EXPECT_EQ(0, Count(m_factory.m_sqlToCTable, 38, 77, 0, 34, false));
    EXPECT_EQ(964, Count(m_factory.m_cToSqlTable, 0, 34, 38, 77, true));
    EXPECT_EQ(0, Count(m_factory.m_cToSqlTable, 0, 34, 38, 77, false));
    EXPECT_EQ(1168, Count(m_factory.m_sqlToSqlTable, 38, 77, 38, 77, true));
    EXPECT_EQ(0, Count(m_factory.m_sqlToSqlTable, 38, 77, 38, 77, false));
}

// The interval cells by family, per source group: text, numbers, the application's structures.
TEST_F(ConverterTables, IntervalCellsByFamily)
{
    // Six text types by 13 interval types gives 78. The 13 split into 6 single-field intervals and
    // 7 that span several fields, and 14 number types reach them through different converter
    // classes, hence 14 x 6 = 84 and 14 x 7 = 98.
    const int textIntoInterval = 6 * 13;
    const int numbersIntoSingle = 14 * 6;
    const int numbersIntoMulti = 14 * 7;
    // SQL to C: text and SQL numbers into the application's structures.
    EXPECT_EQ(textIntoInterval, Count(m_factory.m_sqlToCTable, 38, 43, 21, 33, true));
    // Rows 44 to 60 are 17 rows, but 84 + 98 = 182 cells is just 14 full rows of 13. The other 39
    // positions in the rectangle have to be empty.
    EXPECT_EQ(numbersIntoSingle + numbersIntoMulti, Count(m_factory.m_sqlToCTable, 44, 60, 21, 33, true));
    // SQL to SQL: the same sources into SQL intervals.
    EXPECT_EQ(textIntoInterval, Count(m_factory.m_sqlToSqlTable, 38, 43, 64, 76, true));
    EXPECT_EQ(numbersIntoSingle + numbersIntoMulti, Count(m_factory.m_sqlToSqlTable, 44, 60, 64, 76, true));
    // C to SQL: application text, the BIT, NUMERIC, integer and floating rows, and 10 day-time rows of
    // 26 and 3 year-month rows of 19 (text, exact, integer and interval columns).
    EXPECT_EQ(13, Count(m_factory.m_cToSqlTable, TDW_SQL_C_CHAR, TDW_SQL_C_CHAR, 64, 76, true));
    EXPECT_EQ(13, Count(m_factory.m_cToSqlTable, TDW_SQL_C_WCHAR, TDW_SQL_C_WCHAR, 64, 76, true));
    EXPECT_EQ(13, Count(m_factory.m_cToSqlTable, TDW_SQL_C_BIT, TDW_SQL_C_BIT, 64, 76, true));
    // Fourteen filled rows again, now on the application's side. The bit row is counted separately
    // above, since it is not part of this id range.
    EXPECT_EQ(14 * 13, Count(m_factory.m_cToSqlTable, TDW_SQL_C_NUMERIC, TDW_SQL_C_DOUBLE, 64, 76, true));
    // Both kinds of row share 16 columns: 6 text, 2 exact and 8 integer types. Day-time rows add
    // the 10 day-time intervals and year-month rows the 3 year-month ones, which gives 26 and 19,
    // or 317 cells together. The two interval classes do not convert into each other.
    EXPECT_EQ(10 * 26 + 3 * 19, Count(m_factory.m_cToSqlTable, 21, 33, 38, 77, true));

    // From here on, sampled cells stand for their family. The first template argument follows the
    // width of the text source, and the second names the interval that is produced.
    ExpectSqlToC<CharToIntervalCvt<char*, TDW_SQL_C_INTERVAL_DAY_TO_SECOND>>(
        TDW_SQL_VARCHAR, TDW_SQL_C_INTERVAL_DAY_TO_SECOND);
    ExpectSqlToC<CharToIntervalCvt<wchar_t*, TDW_SQL_C_INTERVAL_YEAR>>(TDW_SQL_WCHAR,
                                                                       TDW_SQL_C_INTERVAL_YEAR);
    // Converters into the application's interval structure are named by an SQL_IS_ code, while
    // those into a SQL interval further down take a table id. Mixing the two up would name a
    // different class.
    ExpectSqlToC<STCApproxNumToSingleFieldIntervalCvt<float, SQL_IS_SECOND>>(TDW_SQL_REAL,
                                                                             TDW_SQL_C_INTERVAL_SECOND);
    ExpectSqlToC<STCNumToSingleFieldIntervalCvt<unsigned char, SQL_IS_MONTH>>(TDW_SQL_BIT,
                                                                              TDW_SQL_C_INTERVAL_MONTH);
    // An exact number going into seconds has a class of its own, because seconds are the one
    // single field that can hold a fraction; the other single fields share a class that takes the
    // field as an argument.
    ExpectSqlToC<STCNumToSecondIntervalCvt<TDWExactNumericType>>(TDW_SQL_DECIMAL, TDW_SQL_C_INTERVAL_SECOND);
    // Intervals of several fields share this one class whatever the source is: an integer here, a
    // float and a bit in the samples below.
    ExpectSqlToC<NumToIntervalCvt>(TDW_SQL_SINTEGER, TDW_SQL_C_INTERVAL_YEAR_TO_MONTH);

    ExpectCToSql<CharToIntervalCvt<char*, TDW_SQL_INTERVAL_MINUTE>>(TDW_SQL_C_CHAR, TDW_SQL_INTERVAL_MINUTE);
    ExpectCToSql<CharToIntervalCvt<wchar_t*, TDW_SQL_INTERVAL_SECOND>>(TDW_SQL_C_WCHAR,
                                                                       TDW_SQL_INTERVAL_SECOND);
    ExpectCToSql<ApproxNumToSingleFieldIntervalCvt<double, TDW_SQL_INTERVAL_SECOND>>(TDW_SQL_C_DOUBLE,
                                                                                     TDW_SQL_INTERVAL_SECOND);
    ExpectCToSql<NumToSingleFieldIntervalCvt<long, TDW_SQL_INTERVAL_DAY>>(TDW_SQL_C_LONG,
                                                                          TDW_SQL_INTERVAL_DAY);
    ExpectCToSql<NumToSecondIntervalCvt<SQL_NUMERIC_STRUCT>>(TDW_SQL_C_NUMERIC, TDW_SQL_INTERVAL_SECOND);
    ExpectCToSql<NumToSingleFieldIntervalCvt<unsigned char, TDW_SQL_INTERVAL_YEAR>>(TDW_SQL_C_TINYINT,
                                                                                    TDW_SQL_INTERVAL_YEAR);
    // The same class as for an integer source, although single-field targets have separate classes
    // for floating and other numbers.
    ExpectCToSql<NumToIntervalCvt>(TDW_SQL_C_FLOAT, TDW_SQL_INTERVAL_DAY_TO_HOUR);
    ExpectCToSql<CTSIntervalSingleFieldCvt<TDW_SQL_C_INTERVAL_DAY, int>>(TDW_SQL_C_INTERVAL_DAY,
                                                                         TDW_SQL_SINTEGER);
    ExpectCToSql<CTSIntervalSecondCvt<TDWExactNumericType>>(TDW_SQL_C_INTERVAL_SECOND, TDW_SQL_DECIMAL);
    ExpectCToSql<CTSIntervalDaySecondCvt<wchar_t*>>(TDW_SQL_C_INTERVAL_DAY_TO_SECOND, TDW_SQL_WLONGVARCHAR);
    ExpectCToSql<CTSIntervalYearMonthCvt<unsigned long long>>(TDW_SQL_C_INTERVAL_YEAR_TO_MONTH,
                                                              TDW_SQL_UBIGINT);
    // The class names the fields of the source and its argument the target. Minutes and seconds
    // may go into days because both belong to the day-time class.
    ExpectCToSql<CTSIntervalMinuteSecondToIntervalCvt<TDW_SQL_INTERVAL_DAY>>(
        TDW_SQL_C_INTERVAL_MINUTE_TO_SECOND, TDW_SQL_INTERVAL_DAY);
    ExpectCToSql<CTSIntervalYearToIntervalCvt<TDW_SQL_INTERVAL_MONTH>>(TDW_SQL_C_INTERVAL_YEAR,
                                                                       TDW_SQL_INTERVAL_MONTH);

    ExpectSqlToSql<CharToIntervalCvt<char*, TDW_SQL_INTERVAL_YEAR_TO_MONTH>>(TDW_SQL_LONGVARCHAR,
                                                                             TDW_SQL_INTERVAL_YEAR_TO_MONTH);
    ExpectSqlToSql<ApproxNumToSingleFieldIntervalCvt<float, TDW_SQL_INTERVAL_HOUR>>(TDW_SQL_REAL,
                                                                                    TDW_SQL_INTERVAL_HOUR);
    ExpectSqlToSql<NumToSingleFieldIntervalCvt<char, TDW_SQL_INTERVAL_DAY>>(TDW_SQL_STINYINT,
                                                                            TDW_SQL_INTERVAL_DAY);
    ExpectSqlToSql<NumToSecondIntervalCvt<TDWExactNumericType>>(TDW_SQL_NUMERIC, TDW_SQL_INTERVAL_SECOND);
    ExpectSqlToSql<NumToIntervalCvt>(TDW_SQL_BIT, TDW_SQL_INTERVAL_MINUTE_TO_SECOND);

    // Out of SQL intervals: 10 day-time rows of 24 and 3 year-month rows of 17 into the application's
    // types; 10 day-time rows of 26 and 3 year-month rows of 19 into SQL types, besides the binary forms.
    EXPECT_EQ(10 * 24 + 3 * 17, Count(m_factory.m_sqlToCTable, 64, 76, 0, 34, true) - 13);
    // The subtraction removes the binary cells, which are not interval conversions proper: 13 rows
    // with three binary columns are 39 cells, against 13 on the line above where the application
    // has one binary type. The raw counts are therefore 356 and 304.
    EXPECT_EQ(10 * 26 + 3 * 19, Count(m_factory.m_sqlToSqlTable, 64, 76, 38, 77, true) - 13 * 3);
    ExpectSqlToC<STCIntervalSingleFieldCvt<char*>>(TDW_SQL_INTERVAL_MONTH, TDW_SQL_C_CHAR);
    ExpectSqlToC<STCIntervalSecondCvt<SQL_NUMERIC_STRUCT>>(TDW_SQL_INTERVAL_SECOND, TDW_SQL_C_NUMERIC);
    ExpectSqlToC<STCIntervalDaySecondCvt<long>>(TDW_SQL_INTERVAL_DAY_TO_SECOND, TDW_SQL_C_LONG);
    ExpectSqlToC<STCIntervalYearMonthCvt<wchar_t*>>(TDW_SQL_INTERVAL_YEAR_TO_MONTH, TDW_SQL_C_WCHAR);
    ExpectSqlToC<STCIntervalHourToIntervalCvt<TDW_SQL_C_INTERVAL_DAY_TO_SECOND>>(
        TDW_SQL_INTERVAL_HOUR, TDW_SQL_C_INTERVAL_DAY_TO_SECOND);
    ExpectSqlToC<STCIntervalYearToIntervalCvt<TDW_SQL_C_INTERVAL_MONTH>>(TDW_SQL_INTERVAL_YEAR,
                                                                         TDW_SQL_C_INTERVAL_MONTH);
    ExpectSqlToSql<STSIntervalSingleFieldCvt<unsigned short>>(TDW_SQL_INTERVAL_MINUTE, TDW_SQL_USMALLINT);
    ExpectSqlToSql<STSIntervalHourSecondCvt<char*>>(TDW_SQL_INTERVAL_HOUR_TO_SECOND, TDW_SQL_CHAR);
    ExpectSqlToSql<STSIntervalSecondCvt<TDWExactNumericType>>(TDW_SQL_INTERVAL_SECOND, TDW_SQL_NUMERIC);
    // Even an interval converted to its own type goes through an interval converter, unlike a date
    // to a date, which is a plain copy.
    ExpectSqlToSql<STSIntervalDayToIntervalCvt<TDW_SQL_INTERVAL_DAY>>(TDW_SQL_INTERVAL_DAY,
                                                                      TDW_SQL_INTERVAL_DAY);
    ExpectSqlToSql<STSIntervalMonthToIntervalCvt<TDW_SQL_INTERVAL_YEAR_TO_MONTH>>(
        TDW_SQL_INTERVAL_MONTH, TDW_SQL_INTERVAL_YEAR_TO_MONTH);
}

TEST_F(ConverterTables, SqlToCCellsYieldTheirClasses)
{
    // A spot check by class, which the census can't give: the counts would stay right if two rules
    // put their converters in each other's cells.
    ExpectSqlToC<VarLenToBinCvt<char*>>(TDW_SQL_VARCHAR, TDW_SQL_C_BINARY);
    ExpectSqlToC<VarLenToBinCvt<wchar_t*>>(TDW_SQL_WLONGVARCHAR, TDW_SQL_C_BINARY);
    ExpectSqlToC<CharToNumCvt<int>>(TDW_SQL_VARCHAR, TDW_SQL_C_LONG);
    ExpectSqlToC<CharToNumCvt<int>>(TDW_SQL_CHAR, TDW_SQL_C_SLONG);
    ExpectSqlToC<WCharToNumCvt<unsigned char>>(TDW_SQL_WCHAR, TDW_SQL_C_TINYINT);
    ExpectSqlToC<CharToGuidCvt<char*>>(TDW_SQL_LONGVARCHAR, TDW_SQL_C_GUID);
    ExpectSqlToC<CharToGuidCvt<wchar_t*>>(TDW_SQL_WVARCHAR, TDW_SQL_C_GUID);
    // Copied as char here, but as unsigned char where the target is a SQL bit. The cast tells the
    // two apart, so the arguments have to be changed along with the table's rule.
    ExpectSqlToC<IdentFixedLenCvt<char>>(TDW_SQL_BIT, TDW_SQL_C_BIT);
    ExpectSqlToC<BitCvt<long>>(TDW_SQL_BIT, TDW_SQL_C_LONG);
    ExpectSqlToC<BitCvt<double>>(TDW_SQL_BIT, TDW_SQL_C_DOUBLE);
    ExpectSqlToC<BinaryCvt<char*>>(TDW_SQL_BINARY, TDW_SQL_C_CHAR);
    ExpectSqlToC<BinaryCvt<wchar_t*>>(TDW_SQL_VARBINARY, TDW_SQL_C_WCHAR);
    ExpectSqlToC<IdentVarLenCvt>(TDW_SQL_LONGVARBINARY, TDW_SQL_C_BINARY);
    ExpectSqlToC<FixedToBinaryCvt<TDWExactNumericType>>(TDW_SQL_NUMERIC, TDW_SQL_C_BINARY);
    ExpectSqlToC<SENExactNumToNumCvt<char>>(TDW_SQL_DECIMAL, TDW_SQL_C_STINYINT);
    ExpectSqlToC<SENExactNumToNumCvt<double>>(TDW_SQL_DECIMAL, TDW_SQL_C_DOUBLE);
    ExpectSqlToC<NumToCharCvt<int>>(TDW_SQL_SINTEGER, TDW_SQL_C_CHAR);
    ExpectSqlToC<UNumToWCharCvt<unsigned long long>>(TDW_SQL_UBIGINT, TDW_SQL_C_WCHAR);
    ExpectSqlToC<FixedToBinaryCvt<short>>(TDW_SQL_SSMALLINT, TDW_SQL_C_BINARY);
    ExpectSqlToC<IdentFixedLenCvt<int>>(TDW_SQL_SINTEGER, TDW_SQL_C_SLONG);
    ExpectSqlToC<IdentFixedLenCvt<int>>(TDW_SQL_SINTEGER, TDW_SQL_C_LONG);
    // The class depends on which end of the target's range the source can miss. A signed byte can
    // fall below an unsigned one, such as -1, but can't exceed it; an unsigned 64-bit value can be
    // too large for a signed one but not too small; an int can miss a short at both ends; an
    // unsigned char fits a long entirely.
    ExpectSqlToC<NumToNumMinCvt<char, unsigned char>>(TDW_SQL_STINYINT, TDW_SQL_C_UTINYINT);
    ExpectSqlToC<NumToNumMaxCvt<unsigned long long, long long>>(TDW_SQL_UBIGINT, TDW_SQL_C_SBIGINT);
    ExpectSqlToC<NumToNumRangeCvt<int, short>>(TDW_SQL_SINTEGER, TDW_SQL_C_SSHORT);
    ExpectSqlToC<NumToNumCvt<unsigned char, long>>(TDW_SQL_UTINYINT, TDW_SQL_C_SLONG);
    // No range test although the target is an approximate type: the magnitude of a 64-bit integer
    // is far inside float's range, and just precision can be lost.
    ExpectSqlToC<NumToNumCvt<long long, float>>(TDW_SQL_SBIGINT, TDW_SQL_C_FLOAT);
    ExpectSqlToC<ApproxNumToNumCvt<double, unsigned long>>(TDW_SQL_FLOAT, TDW_SQL_C_ULONG);
    ExpectSqlToC<IdentFixedLenCvt<float>>(TDW_SQL_REAL, TDW_SQL_C_FLOAT);
    // Narrowing needs its own class, since a double may be too large for a float. The other
    // direction on the next line is a plain assignment, because each float value is also a double.
    ExpectSqlToC<DoubleToSingleCvt>(TDW_SQL_DOUBLE, TDW_SQL_C_FLOAT);
    ExpectSqlToC<NumToNumCvt<float, double>>(TDW_SQL_REAL, TDW_SQL_C_DOUBLE);
    ExpectSqlToC<IdentFixedLenCvt<TDWDate>>(TDW_SQL_TYPE_DATE, TDW_SQL_C_TYPE_DATE);
    ExpectSqlToC<FixedToBinaryCvt<TDWTime>>(TDW_SQL_TYPE_TIME, TDW_SQL_C_BINARY);
    // The binary form is that of the stored structure, so the argument is the structure's type:
    // one shared type for single-field intervals and a separate one for day to second.
    ExpectSqlToC<FixedToBinaryCvt<TDWSingleFieldInterval>>(TDW_SQL_INTERVAL_MONTH, TDW_SQL_C_BINARY);
    ExpectSqlToC<FixedToBinaryCvt<TDWDaySecondInterval>>(TDW_SQL_INTERVAL_DAY_TO_SECOND, TDW_SQL_C_BINARY);
    ExpectSqlToC<GuidToCharCvt<char*>>(TDW_SQL_GUID, TDW_SQL_C_CHAR);
    ExpectSqlToC<GuidToCharCvt<wchar_t*>>(TDW_SQL_GUID, TDW_SQL_C_WCHAR);
    ExpectSqlToC<FixedToBinaryCvt<TDWGuid>>(TDW_SQL_GUID, TDW_SQL_C_BINARY);
    // Crossing between the application's GUID and the SQL one takes a converter, in both
    // directions; between two SQL GUIDs the bytes are copied.
    ExpectSqlToC<GuidToGuidCvt>(TDW_SQL_GUID, TDW_SQL_C_GUID);
    ExpectSqlToC<CharToExactNumCvt<wchar_t*>>(TDW_SQL_WCHAR, TDW_SQL_C_NUMERIC);
    ExpectSqlToC<CharToApproxNumCvt<float>>(TDW_SQL_CHAR, TDW_SQL_C_FLOAT);
    ExpectSqlToC<WCharToApproxNumCvt<double>>(TDW_SQL_WVARCHAR, TDW_SQL_C_DOUBLE);
    ExpectSqlToC<CharToBitCvt<char*>>(TDW_SQL_VARCHAR, TDW_SQL_C_BIT);
    ExpectSqlToC<SENExactNumToCharCvt>(TDW_SQL_NUMERIC, TDW_SQL_C_CHAR);
    ExpectSqlToC<SENExactNumToWCharCvt>(TDW_SQL_DECIMAL, TDW_SQL_C_WCHAR);
    ExpectSqlToC<SENExactNumToCExactNumCvt>(TDW_SQL_NUMERIC, TDW_SQL_C_NUMERIC);
    ExpectSqlToC<NumToBitCvt<TDWExactNumericType>>(TDW_SQL_DECIMAL, TDW_SQL_C_BIT);
    ExpectSqlToC<NumToCExactNumCvt<unsigned short>>(TDW_SQL_USMALLINT, TDW_SQL_C_NUMERIC);
    ExpectSqlToC<NumToBitCvt<long long>>(TDW_SQL_SBIGINT, TDW_SQL_C_BIT);
    ExpectSqlToC<ApproxNumToCharCvt<float>>(TDW_SQL_REAL, TDW_SQL_C_CHAR);
    ExpectSqlToC<ApproxNumToWCharCvt<double>>(TDW_SQL_DOUBLE, TDW_SQL_C_WCHAR);
    ExpectSqlToC<NumToCExactNumCvt<double>>(TDW_SQL_FLOAT, TDW_SQL_C_NUMERIC);
    ExpectSqlToC<ApproxNumToBitCvt<double>>(TDW_SQL_FLOAT, TDW_SQL_C_BIT);
    ExpectSqlToC<BitCvt<char*>>(TDW_SQL_BIT, TDW_SQL_C_CHAR);
    ExpectSqlToC<BitCvt<wchar_t*>>(TDW_SQL_BIT, TDW_SQL_C_WCHAR);
    // Bits have a class of their own for binary targets too, where the other fixed-length sources
    // use FixedToBinaryCvt.
    ExpectSqlToC<BitCvt<unsigned char*>>(TDW_SQL_BIT, TDW_SQL_C_BINARY);
    ExpectSqlToC<BitCvt<SQL_NUMERIC_STRUCT>>(TDW_SQL_BIT, TDW_SQL_C_NUMERIC);
}

TEST_F(ConverterTables, CToSqlCellsYieldTheirClasses)
{
    ExpectCToSql<VarLenToBinCvt<char*>>(TDW_SQL_C_CHAR, TDW_SQL_VARBINARY);
    ExpectCToSql<VarLenToBinCvt<wchar_t*>>(TDW_SQL_C_WCHAR, TDW_SQL_BINARY);
    ExpectCToSql<WCharToNumCvt<long long>>(TDW_SQL_C_WCHAR, TDW_SQL_SBIGINT);
    ExpectCToSql<CharToGuidCvt<char*>>(TDW_SQL_C_CHAR, TDW_SQL_GUID);
    // The application's binary data may go into text, numbers, datetimes, intervals and GUIDs.
    // This is one-sided: SQL binary values into an integer are among the refused pairs below.
    ExpectCToSql<CBinToVarLenCvt>(TDW_SQL_C_BINARY, TDW_SQL_WCHAR);
    ExpectCToSql<IdentVarLenCvt>(TDW_SQL_C_BINARY, TDW_SQL_VARBINARY);
    // The argument is the target's stored type, because the bytes are taken as an image of exactly
    // that type.
    ExpectCToSql<CBinToFixedLenCvt<int>>(TDW_SQL_C_BINARY, TDW_SQL_SINTEGER);
    ExpectCToSql<CBinToFixedLenCvt<unsigned char>>(TDW_SQL_C_BINARY, TDW_SQL_BIT);
    ExpectCToSql<CBinToFixedLenCvt<TDWTime>>(TDW_SQL_C_BINARY, TDW_SQL_TYPE_TIME);
    ExpectCToSql<CBinToFixedLenCvt<TDWSecondInterval>>(TDW_SQL_C_BINARY, TDW_SQL_INTERVAL_SECOND);
    ExpectCToSql<CBinToFixedLenCvt<TDWYearMonthInterval>>(TDW_SQL_C_BINARY, TDW_SQL_INTERVAL_YEAR_TO_MONTH);
    ExpectCToSql<CBinToFixedLenCvt<TDWGuid>>(TDW_SQL_C_BINARY, TDW_SQL_GUID);
    ExpectCToSql<IdentFixedLenCvt<unsigned char>>(TDW_SQL_C_BIT, TDW_SQL_BIT);
    ExpectCToSql<BitCvt<unsigned short>>(TDW_SQL_C_BIT, TDW_SQL_USMALLINT);
    ExpectCToSql<NumToCharCvt<long>>(TDW_SQL_C_SLONG, TDW_SQL_VARCHAR);
    ExpectCToSql<UNumToWCharCvt<unsigned char>>(TDW_SQL_C_TINYINT, TDW_SQL_WCHAR);
    // The cells treat TINYINT as unsigned char, so values above 127 are what can miss a signed
    // byte. An application value of type SQL_C_TINYINT nevertheless arrives as signed, as the last
    // test of this file shows.
    ExpectCToSql<NumToNumMaxCvt<unsigned char, char>>(TDW_SQL_C_TINYINT, TDW_SQL_STINYINT);
    ExpectCToSql<IdentFixedLenCvt<long>>(TDW_SQL_C_SLONG, TDW_SQL_SINTEGER);
    ExpectCToSql<NumToNumMinCvt<long, unsigned long long>>(TDW_SQL_C_LONG, TDW_SQL_UBIGINT);
    ExpectCToSql<NumToNumCvt<unsigned long long, double>>(TDW_SQL_C_UBIGINT, TDW_SQL_DOUBLE);
    ExpectCToSql<ApproxNumToNumCvt<float, int>>(TDW_SQL_C_FLOAT, TDW_SQL_SINTEGER);
    ExpectCToSql<DoubleToSingleCvt>(TDW_SQL_C_DOUBLE, TDW_SQL_REAL);
    ExpectCToSql<NumToNumCvt<float, double>>(TDW_SQL_C_FLOAT, TDW_SQL_DOUBLE);
    // The argument is the application's structure, where the SQL to C cell names TDWDate. Both are
    // copies, but of differently named types, and so different classes.
    ExpectCToSql<IdentFixedLenCvt<tagDATE_STRUCT>>(TDW_SQL_C_TYPE_DATE, TDW_SQL_TYPE_DATE);
    ExpectCToSql<GuidToCharCvt<wchar_t*>>(TDW_SQL_C_GUID, TDW_SQL_WLONGVARCHAR);
    ExpectCToSql<GuidToGuidCvt>(TDW_SQL_C_GUID, TDW_SQL_GUID);
    ExpectCToSql<CharToExactNumCvt<char*>>(TDW_SQL_C_CHAR, TDW_SQL_DECIMAL);
    ExpectCToSql<WCharToApproxNumCvt<float>>(TDW_SQL_C_WCHAR, TDW_SQL_REAL);
    ExpectCToSql<CharToBitCvt<wchar_t*>>(TDW_SQL_C_WCHAR, TDW_SQL_BIT);
    ExpectCToSql<BitCvt<char*>>(TDW_SQL_C_BIT, TDW_SQL_LONGVARCHAR);
    ExpectCToSql<BitCvt<TDWExactNumericType>>(TDW_SQL_C_BIT, TDW_SQL_NUMERIC);
    ExpectCToSql<CExactNumToCharCvt>(TDW_SQL_C_NUMERIC, TDW_SQL_CHAR);
    ExpectCToSql<CExactNumToWCharCvt>(TDW_SQL_C_NUMERIC, TDW_SQL_WVARCHAR);
    ExpectCToSql<NumToBitCvt<SQL_NUMERIC_STRUCT>>(TDW_SQL_C_NUMERIC, TDW_SQL_BIT);
    // Exact to exact is a conversion and not a copy, since the application's numeric structure and
    // the stored type differ.
    ExpectCToSql<CExactNumToSENExactNumCvt>(TDW_SQL_C_NUMERIC, TDW_SQL_DECIMAL);
    ExpectCToSql<CExactNumToNumCvt<unsigned int>>(TDW_SQL_C_NUMERIC, TDW_SQL_UINTEGER);
    ExpectCToSql<CExactNumToNumCvt<double>>(TDW_SQL_C_NUMERIC, TDW_SQL_FLOAT);
    ExpectCToSql<NumToSENExactNumCvt<short>>(TDW_SQL_C_SHORT, TDW_SQL_NUMERIC);
    ExpectCToSql<NumToBitCvt<unsigned long>>(TDW_SQL_C_ULONG, TDW_SQL_BIT);
    ExpectCToSql<ApproxNumToCharCvt<double>>(TDW_SQL_C_DOUBLE, TDW_SQL_VARCHAR);
    ExpectCToSql<ApproxNumToWCharCvt<float>>(TDW_SQL_C_FLOAT, TDW_SQL_WCHAR);
    ExpectCToSql<NumToSENExactNumCvt<float>>(TDW_SQL_C_FLOAT, TDW_SQL_DECIMAL);
    ExpectCToSql<ApproxNumToBitCvt<float>>(TDW_SQL_C_FLOAT, TDW_SQL_BIT);
}

TEST_F(ConverterTables, SqlToSqlCellsYieldTheirClasses)
{
    ExpectSqlToSql<VarLenToBinCvt<wchar_t*>>(TDW_SQL_WCHAR, TDW_SQL_LONGVARBINARY);
    ExpectSqlToSql<CharToNumCvt<unsigned int>>(TDW_SQL_CHAR, TDW_SQL_UINTEGER);
    ExpectSqlToSql<CharToGuidCvt<wchar_t*>>(TDW_SQL_WCHAR, TDW_SQL_GUID);
    ExpectSqlToSql<IdentFixedLenCvt<unsigned char>>(TDW_SQL_BIT, TDW_SQL_BIT);
    ExpectSqlToSql<BitCvt<double>>(TDW_SQL_BIT, TDW_SQL_FLOAT);
    ExpectSqlToSql<IdentVarLenCvt>(TDW_SQL_VARBINARY, TDW_SQL_LONGVARBINARY);
    ExpectSqlToSql<BinaryCvt<wchar_t*>>(TDW_SQL_BINARY, TDW_SQL_WVARCHAR);
    ExpectSqlToSql<FixedToBinaryCvt<TDWExactNumericType>>(TDW_SQL_DECIMAL, TDW_SQL_BINARY);
    ExpectSqlToSql<SENExactNumToNumCvt<unsigned short>>(TDW_SQL_NUMERIC, TDW_SQL_USMALLINT);
    ExpectSqlToSql<NumToNumMaxCvt<unsigned char, char>>(TDW_SQL_UTINYINT, TDW_SQL_STINYINT);
    ExpectSqlToSql<NumToNumMinCvt<char, unsigned long long>>(TDW_SQL_STINYINT, TDW_SQL_UBIGINT);
    ExpectSqlToSql<NumToNumRangeCvt<short, unsigned char>>(TDW_SQL_SSMALLINT, TDW_SQL_UTINYINT);
    ExpectSqlToSql<NumToNumCvt<unsigned int, long long>>(TDW_SQL_UINTEGER, TDW_SQL_SBIGINT);
    ExpectSqlToSql<NumToNumCvt<unsigned long long, float>>(TDW_SQL_UBIGINT, TDW_SQL_REAL);
    ExpectSqlToSql<DoubleToSingleCvt>(TDW_SQL_DOUBLE, TDW_SQL_REAL);
    // FLOAT and DOUBLE are both held as double, so either direction is a copy; REAL is the
    // single-precision type and needs DoubleToSingleCvt when it is the target.
    ExpectSqlToSql<IdentFixedLenCvt<double>>(TDW_SQL_FLOAT, TDW_SQL_DOUBLE);
    ExpectSqlToSql<IdentFixedLenCvt<double>>(TDW_SQL_DOUBLE, TDW_SQL_FLOAT);
    ExpectSqlToSql<FixedToBinaryCvt<TDWTimestamp>>(TDW_SQL_TYPE_TIMESTAMP, TDW_SQL_VARBINARY);
    ExpectSqlToSql<IdentFixedLenCvt<TDWDate>>(TDW_SQL_TYPE_DATE, TDW_SQL_TYPE_DATE);
    ExpectSqlToSql<FixedToBinaryCvt<TDWHourMinuteInterval>>(TDW_SQL_INTERVAL_HOUR_TO_MINUTE, TDW_SQL_BINARY);
    ExpectSqlToSql<GuidToCharCvt<char*>>(TDW_SQL_GUID, TDW_SQL_CHAR);
    // A copy, unlike the cells that face the application, because both sides hold the same type.
    ExpectSqlToSql<IdentFixedLenCvt<TDWGuid>>(TDW_SQL_GUID, TDW_SQL_GUID);
    ExpectSqlToSql<CharToExactNumCvt<char*>>(TDW_SQL_LONGVARCHAR, TDW_SQL_NUMERIC);
    ExpectSqlToSql<WCharToApproxNumCvt<double>>(TDW_SQL_WCHAR, TDW_SQL_DOUBLE);
    ExpectSqlToSql<CharToBitCvt<wchar_t*>>(TDW_SQL_WLONGVARCHAR, TDW_SQL_BIT);
    ExpectSqlToSql<BitCvt<wchar_t*>>(TDW_SQL_BIT, TDW_SQL_WCHAR);
    ExpectSqlToSql<BitCvt<unsigned char*>>(TDW_SQL_BIT, TDW_SQL_VARBINARY);
    ExpectSqlToSql<BitCvt<TDWExactNumericType>>(TDW_SQL_BIT, TDW_SQL_DECIMAL);
    ExpectSqlToSql<SENExactNumToCharCvt>(TDW_SQL_DECIMAL, TDW_SQL_VARCHAR);
    // Even between two NUMERIC values this is not a plain copy, unlike FLOAT and DOUBLE above.
    ExpectSqlToSql<SENExactNumToSENExactNumCvt>(TDW_SQL_NUMERIC, TDW_SQL_NUMERIC);
    ExpectSqlToSql<NumToBitCvt<TDWExactNumericType>>(TDW_SQL_NUMERIC, TDW_SQL_BIT);
    ExpectSqlToSql<NumToSENExactNumCvt<unsigned long long>>(TDW_SQL_UBIGINT, TDW_SQL_DECIMAL);
    ExpectSqlToSql<NumToBitCvt<char>>(TDW_SQL_STINYINT, TDW_SQL_BIT);
    ExpectSqlToSql<ApproxNumToWCharCvt<float>>(TDW_SQL_REAL, TDW_SQL_WLONGVARCHAR);
    ExpectSqlToSql<NumToSENExactNumCvt<double>>(TDW_SQL_DOUBLE, TDW_SQL_NUMERIC);
    ExpectSqlToSql<ApproxNumToBitCvt<float>>(TDW_SQL_REAL, TDW_SQL_BIT);
}

// Every datetime cell the tables name, by class; the text families follow the width of the text side.
TEST_F(DatetimeCells, YieldTheirClasses)
{
    // Narrow and wide texts go through the same list of checks, and just the character tag
    // changes: 42 cells each, 84 in all.
    ExpectTextCells<char*>(NARROW_SQL_TEXT, TDW_SQL_C_CHAR);
    ExpectTextCells<wchar_t*>(WIDE_SQL_TEXT, TDW_SQL_C_WCHAR);

    ExpectSqlToC<IdentFixedLenCvt<TDWDate>>(TDW_SQL_TYPE_DATE, TDW_SQL_C_TYPE_DATE);
    ExpectSqlToC<DateCvt<tagTIMESTAMP_STRUCT>>(TDW_SQL_TYPE_DATE, TDW_SQL_C_TYPE_TIMESTAMP);
    // Not a copy, although both sides are times: the stored time has a fraction of a second and
    // the application's structure has hour, minute and second alone.
    ExpectSqlToC<TimeCvt<tagTIME_STRUCT>>(TDW_SQL_TYPE_TIME, TDW_SQL_C_TYPE_TIME);
    ExpectSqlToC<TimeCvt<tagTIMESTAMP_STRUCT>>(TDW_SQL_TYPE_TIME, TDW_SQL_C_TYPE_TIMESTAMP);
    ExpectSqlToC<TimestampCvt<tagDATE_STRUCT>>(TDW_SQL_TYPE_TIMESTAMP, TDW_SQL_C_TYPE_DATE);
    ExpectSqlToC<TimestampCvt<tagTIME_STRUCT>>(TDW_SQL_TYPE_TIMESTAMP, TDW_SQL_C_TYPE_TIME);
    ExpectSqlToC<TimestampCvt<tagTIMESTAMP_STRUCT>>(TDW_SQL_TYPE_TIMESTAMP, TDW_SQL_C_TYPE_TIMESTAMP);

    ExpectCToSql<IdentFixedLenCvt<tagDATE_STRUCT>>(TDW_SQL_C_TYPE_DATE, TDW_SQL_TYPE_DATE);
    ExpectCToSql<DateCvt<TDWTimestamp>>(TDW_SQL_C_TYPE_DATE, TDW_SQL_TYPE_TIMESTAMP);
    ExpectCToSql<TimeCvt<TDWTime>>(TDW_SQL_C_TYPE_TIME, TDW_SQL_TYPE_TIME);
    ExpectCToSql<TimeCvt<TDWTimestamp>>(TDW_SQL_C_TYPE_TIME, TDW_SQL_TYPE_TIMESTAMP);
    ExpectCToSql<TimestampCvt<TDWDate>>(TDW_SQL_C_TYPE_TIMESTAMP, TDW_SQL_TYPE_DATE);
    ExpectCToSql<TimestampCvt<TDWTime>>(TDW_SQL_C_TYPE_TIMESTAMP, TDW_SQL_TYPE_TIME);
    ExpectCToSql<TimestampCvt<TDWTimestamp>>(TDW_SQL_C_TYPE_TIMESTAMP, TDW_SQL_TYPE_TIMESTAMP);

    ExpectSqlToSql<IdentFixedLenCvt<TDWDate>>(TDW_SQL_TYPE_DATE, TDW_SQL_TYPE_DATE);
    ExpectSqlToSql<DateCvt<TDWTimestamp>>(TDW_SQL_TYPE_DATE, TDW_SQL_TYPE_TIMESTAMP);
    // A time or timestamp to its own type still goes through a converter, because the precisions
    // of the two sides may differ and the fraction may have to be cut. A date has no fraction, so
    // it is copied.
    ExpectSqlToSql<TimeCvt<TDWTime>>(TDW_SQL_TYPE_TIME, TDW_SQL_TYPE_TIME);
    ExpectSqlToSql<TimeCvt<TDWTimestamp>>(TDW_SQL_TYPE_TIME, TDW_SQL_TYPE_TIMESTAMP);
    ExpectSqlToSql<TimestampCvt<TDWDate>>(TDW_SQL_TYPE_TIMESTAMP, TDW_SQL_TYPE_DATE);
    ExpectSqlToSql<TimestampCvt<TDWTime>>(TDW_SQL_TYPE_TIMESTAMP, TDW_SQL_TYPE_TIME);
    ExpectSqlToSql<TimestampCvt<TDWTimestamp>>(TDW_SQL_TYPE_TIMESTAMP, TDW_SQL_TYPE_TIMESTAMP);
}

// Datetime values fetched into the application's buffers through the factory's lookup.
TEST_F(DatetimeCells, FetchedThroughTheFactory)
{
    {
        SqlDatetime<TDWDate> date(SQL_TYPE_DATE);
        date.Value() = TDWDate(2021, 3, 4);
        AppValue text(SQL_C_CHAR);
        ExpectResult(SqlToC(date.Data(), text.Data()), CLEAN);
        // Eleven bytes are compared: ten characters and the terminator. Text fetched into the
        // application's buffer ends with one, while text stored as a SQL value must not.
        EXPECT_EQ(std::string("2021-03-04\0", 11), text.Bytes(11));
    }
    {
        // The time of day is lost on the way into a date: a warning, the date stays.
        SqlDatetime<TDWTimestamp> stamp(SQL_TYPE_TIMESTAMP, 9);
        // The last field counts nanoseconds, so a single one after midnight is already enough of a
        // time of day to raise the warning.
        stamp.Value() = TDWTimestamp(2020, 5, 6, 0, 0, 0, 1);
        AppValue date(SQL_C_TYPE_DATE);
        ExpectResult(SqlToC(stamp.Data(), date.Data()), FT, 2, 1, "FractionalTrunc");
        // Three 16-bit fields with the low byte first: 2020 is 0x07E4, stored as E4 07, followed
        // by month 5 and day 6.
        EXPECT_EQ(Bytes({0xE4, 0x07, 5, 0, 6, 0}), date.Bytes(6));
    }
    {
        SqlText text(SQL_VARCHAR);
        // The ODBC escape form is accepted as well as the bare date. 2020 is a leap year, so
        // February 29 passes the range check.
        text.SetBytes("{d '2020-02-29'}");
        AppValue date(SQL_C_TYPE_DATE);
        ExpectResult(SqlToC(text.Data(), date.Data()), CLEAN);
        EXPECT_EQ(Bytes({0xE4, 0x07, 2, 0, 29, 0}), date.Bytes(6));
    }
    {
        // A time of day is no date.
        SqlText text(SQL_CHAR);
        text.SetBytes("12:00:00");
        AppValue date(SQL_C_TYPE_DATE);
        ExpectResult(SqlToC(text.Data(), date.Data()), ICV, 2, 2, "InvalidCharValForCast");
    }
    {
        // Wide text into the application's timestamp, cut to its default precision of 6.
        SqlText text(SQL_WVARCHAR);
        // Encoded with the value's own encoding, so the test does not depend on which wide
        // encoding is in force.
        text.SetBytes(WideBytes("2020-01-02 03:04:05.1234567", text.Metadata()->GetEncoding()));
        AppValue stamp(SQL_C_TYPE_TIMESTAMP);
        // Seven fraction digits are cut to six, so .1234567 becomes 123456000 nanoseconds. The
        // loss is reported as a fractional truncation and not as a string cut, since the target is
        // not text.
        ExpectResult(SqlToC(text.Data(), stamp.Data()), FT, 2, 1);
        TDWTimestamp written;
        // Copied out because the bytes come as a string with no alignment for a structure. Sixteen
        // bytes are six 16-bit fields and a 32-bit fraction.
        std::memcpy(static_cast<void*>(&written), stamp.Bytes(16).data(), 16);
        EXPECT_EQ(TDWTimestamp(2020, 1, 2, 3, 4, 5, 123456000), written);
    }
}

// Application values sent as SQL values: the application's side is checked, lost parts are errors.
TEST_F(DatetimeCells, SentThroughTheFactory)
{
    {
        // A time of day does not fit a date.
        AppValue stamp(SQL_C_TYPE_TIMESTAMP);
        // One second past midnight. The same loss that is a warning when fetched is an error when
        // sent.
        TIMESTAMP_STRUCT value = {2020, 5, 6, 0, 0, 1, 0};
        std::memcpy(ValueAddress(stamp.Data()), &value, sizeof(value));
        SqlDatetime<TDWDate> date(SQL_TYPE_DATE);
        ExpectResult(CToSql(stamp.Data(), date.Data()), DFO, 2, 2, "DatetimeFieldOverflow");
    }
    {
        AppValue time(SQL_C_TYPE_TIME);
        // Hour 24 is outside the valid range of 0 to 23. The structure comes straight from the
        // application, so the converter has to check its fields and can't take them as given.
        TIME_STRUCT value = {24, 0, 0};
        std::memcpy(ValueAddress(time.Data()), &value, sizeof(value));
        SqlDatetime<TDWTimestamp> stamp(SQL_TYPE_TIMESTAMP, 6);
        ExpectResult(CToSql(time.Data(), stamp.Data()), DFO);
    }
    {
        AppValue date(SQL_C_TYPE_DATE);
        DATE_STRUCT value = {2021, 3, 4};
        std::memcpy(ValueAddress(date.Data()), &value, sizeof(value));
        SqlText text(SQL_VARCHAR);
        ExpectResult(CToSql(date.Data(), text.Data()), CLEAN);
        // The converter counts the terminator in the text's length; the factory's converter ends the
        // text before it, so that it is never stored as a character of the value.
        EXPECT_EQ(std::string("2021-03-04"), text.Bytes());
    }
    {
        // Digits beyond the application's precision of 6 are an error when sent.
        AppValue stamp(SQL_C_TYPE_TIMESTAMP);
        TIMESTAMP_STRUCT value = {2020, 1, 2, 3, 4, 5, 123456789};
        std::memcpy(ValueAddress(stamp.Data()), &value, sizeof(value));
        SqlText text(SQL_VARCHAR);
        // Code 8 is the error form of the cut that is reported as 7 when one SQL value is cast to
        // another.
        ExpectResult(CToSql(stamp.Data(), text.Data()), 8, 2, 2, "StrRightTruncErr");
        // The cut text is written despite the error, with the digits 789 left out.
        EXPECT_EQ(std::string("2020-01-02 03:04:05.123456"), text.Bytes());
    }
    {
        AppValue text(SQL_C_CHAR);
        // A text with a date in it is understood, and it is the extra time of day that gets
        // refused; text without a date gives ICV instead.
        text.SetText("2020-01-01 12:00:00");
        SqlDatetime<TDWDate> date(SQL_TYPE_DATE);
        ExpectResult(CToSql(text.Data(), date.Data()), DFO);
        // The date part has been stored although the conversion reports an error, so a caller must
        // not take a filled target as a sign of success.
        EXPECT_EQ(TDWDate(2020, 1, 1), date.Value());
    }
}

// Casts between SQL values: fractions cut to the target's precision, times dated today.
TEST_F(DatetimeCells, CastThroughTheFactory)
{
    {
        SqlDatetime<TDWTimestamp> stamp(SQL_TYPE_TIMESTAMP, 9);
        stamp.Value() = TDWTimestamp(2020, 1, 2, 10, 20, 30, 123456789);
        SqlDatetime<TDWTime> time(SQL_TYPE_TIME, 3);
        ExpectResult(SqlToSql(stamp.Data(), time.Data()), FT, 2, 1);
        // Precision 3 keeps milliseconds: 123456789 nanoseconds become 123000000, cut and not
        // rounded. The dropped date raises no report of its own; the warning is for the fraction.
        EXPECT_EQ(TDWTime(10, 20, 30, 123000000), time.Value());
    }
    {
        SqlDatetime<TDWDate> date(SQL_TYPE_DATE);
        date.Value() = TDWDate(2024, 2, 29);
        SqlDatetime<TDWTimestamp> stamp(SQL_TYPE_TIMESTAMP, 6);
        // Old contents with no zero field, so the zeros expected afterwards must have been written
        // by the converter.
        stamp.Value() = TDWTimestamp(1999, 9, 9, 9, 9, 9, 9);
        ExpectResult(SqlToSql(date.Data(), stamp.Data()), CLEAN);
        EXPECT_EQ(TDWTimestamp(2024, 2, 29, 0, 0, 0, 0), stamp.Value());
    }
    {
        SqlDatetime<TDWTime> time(SQL_TYPE_TIME, 9);
        // Half a second is 500000000 nanoseconds, a single digit at precision 1. Nothing is lost,
        // so the lower precision alone gives no warning.
        time.Value() = TDWTime(23, 59, 59, 500000000);
        SqlDatetime<TDWTime> cut(SQL_TYPE_TIME, 1);
        ExpectResult(SqlToSql(time.Data(), cut.Data()), CLEAN);
        EXPECT_EQ(TDWTime(23, 59, 59, 500000000), cut.Value());
    }
    {
        // A date alone is no time.
        SqlText text(SQL_VARCHAR);
        text.SetBytes("2020-01-01");
        SqlDatetime<TDWTime> time(SQL_TYPE_TIME, 0);
        ExpectResult(SqlToSql(text.Data(), time.Data()), ICV);
    }
    {
        // Written at the source's precision; the digits left out are reported.
        SqlDatetime<TDWTime> time(SQL_TYPE_TIME, 6);
        time.Value() = TDWTime(7, 8, 9, 123456789);
        SqlText text(SQL_WVARCHAR);
        ExpectResult(SqlToSql(time.Data(), text.Data()), 7, 2, 2, "StrRightTrunc");
        const std::string expected = WideBytes("07:08:09.123456", text.Metadata()->GetEncoding());
        // Compares just the beginning, so what may follow the digits is left unchecked; a text
        // that is too short still fails.
        EXPECT_EQ(expected, text.Bytes().substr(0, expected.size()));
    }
}

// Text pairs copy when the two sides share an encoding and transcode otherwise; the transcoder
// follows the source's width (SQL to SQL, application to SQL) or either side's (SQL to application).
TEST_F(ConverterTables, TextPairsCopyOrTranscode)
{
    // The four settings make the narrow sides agree on UTF-8 and the wide sides differ, UTF-16LE
    // in the database against UTF-32LE at the driver manager. One set of encodings thus shows both
    // copying and transcoding.
    ScopedEncoding narrow(korva_wstring::s_databaseCharEncoding, ENC_UTF8);
    ScopedEncoding wide(korva_wstring::s_databaseWCharEncoding, ENC_UTF16_LE);
    ScopedEncoding application(korva_wstring::s_appCharEncoding, ENC_UTF8);
    ScopedEncoding manager(korva_wstring::s_driverManagerEncoding, ENC_UTF32_LE);

    ExpectSqlToSql<IdentVarLenCvt>(TDW_SQL_CHAR, TDW_SQL_VARCHAR);
    // Two SQL types of one width share one setting, so a pair like this is a copy whatever that
    // setting is.
    ExpectSqlToSql<IdentVarLenCvt>(TDW_SQL_WCHAR, TDW_SQL_WLONGVARCHAR);
    ExpectSqlToSql<CharToCharCvt<unsigned char*>>(TDW_SQL_VARCHAR, TDW_SQL_WVARCHAR);
    ExpectSqlToSql<WCharToWCharCvt<wchar_t*>>(TDW_SQL_WVARCHAR, TDW_SQL_CHAR);

    ExpectSqlToC<IdentVarLenCvt>(TDW_SQL_VARCHAR, TDW_SQL_C_CHAR);
    // A narrow source, yet the wide transcoder is used because the application's side is wide. In
    // the SQL to SQL lines above, the source's width alone decides.
    ExpectSqlToC<WCharToWCharCvt<wchar_t*>>(TDW_SQL_VARCHAR, TDW_SQL_C_WCHAR);
    ExpectSqlToC<WCharToWCharCvt<wchar_t*>>(TDW_SQL_WCHAR, TDW_SQL_C_CHAR);

    ExpectCToSql<IdentVarLenCvt>(TDW_SQL_C_CHAR, TDW_SQL_VARCHAR);
    ExpectCToSql<CharToCharCvt<unsigned char*>>(TDW_SQL_C_CHAR, TDW_SQL_WVARCHAR);
    // Wide on both sides and still transcoded: what counts is the encoding, not the width.
    ExpectCToSql<WCharToWCharCvt<wchar_t*>>(TDW_SQL_C_WCHAR, TDW_SQL_WVARCHAR);
    ExpectCToSql<WCharToWCharCvt<wchar_t*>>(TDW_SQL_C_WCHAR, TDW_SQL_CHAR);

    // An application value of SQL_C_DEFAULT bound to a wide column is wide text.
    {
        // Makes the wide sides agree while the application's narrow encoding stays UTF-8. If the
        // default type were read as narrow text, UTF-8 would meet UTF-16LE and the builder would
        // return a transcoder, so the copy below proves the wide reading.
        ScopedEncoding sameWide(korva_wstring::s_driverManagerEncoding, ENC_UTF16_LE);
        AutoPtr<SqlTypeMetadata> target = SqlMetadataOf(TDW_SQL_WVARCHAR);
        SqlCData source(SQL_C_DEFAULT);
        AutoPtr<ICToSqlConverter> converter =
            m_factory.m_cToSqlTable[TDW_SQL_C_WCHAR][TDW_SQL_WVARCHAR](*source.GetMetadata(), *target);
        EXPECT_NE(nullptr, dynamic_cast<IdentVarLenCvt*>(converter.Get()));
    }
}

// Two unset encodings count as equal.
TEST_F(ConverterTables, UnsetEncodingsCopy)
{
    ScopedEncoding narrow(korva_wstring::s_databaseCharEncoding, ENC_DEFAULT);
    ScopedEncoding wide(korva_wstring::s_databaseWCharEncoding, ENC_DEFAULT);
    // A narrow to wide pair that would normally be transcoded. With neither encoding known there
    // is nothing to transcode between, and the bytes are copied as they are.
    ExpectSqlToSql<IdentVarLenCvt>(TDW_SQL_VARCHAR, TDW_SQL_WVARCHAR);
}

// Pairs the tables leave empty are refused by the factory with the not-supported error.
TEST_F(ConverterTables, EmptyPairsAreNotSupported)
{
    // The C_LONG entries look odd next to the class tests: VARCHAR has a cell there, while CHAR,
    // WVARCHAR and NUMERIC do not. Integers for those sources go through the explicitly signed
    // types, as CHAR does with C_SLONG.
    const std::pair<TDWType, TDWType> sqlToC[] = {
        {TDW_SQL_TYPE_DATE, TDW_SQL_C_TYPE_TIME},
        {TDW_SQL_TYPE_TIME, TDW_SQL_C_TYPE_DATE},
        {TDW_SQL_CHAR, TDW_SQL_C_LONG},
        {TDW_SQL_WVARCHAR, TDW_SQL_C_LONG},
        {TDW_SQL_NUMERIC, TDW_SQL_C_LONG},
        {TDW_SQL_VARBINARY, TDW_SQL_C_SLONG},
        {TDW_SQL_BINARY, TDW_SQL_C_BIT},
        {TDW_SQL_GUID, TDW_SQL_C_NUMERIC},
        {TDW_SQL_SINTEGER, TDW_SQL_C_GUID},
        {TDW_SQL_INTERVAL_DAY, TDW_SQL_C_INTERVAL_MONTH},
        {TDW_SQL_INTERVAL_YEAR, TDW_SQL_C_DOUBLE},
        {TDW_SQL_BIT, TDW_SQL_C_TYPE_DATE},
        {TDW_SQL_SINTEGER, TDW_SQL_C_XML},
        {TDW_SQL_TYPE_TIMESTAMP, TDW_SQL_C_SLONG},
        {TDW_SQL_TYPE_DATE, TDW_SQL_C_GUID},
        {TDW_SQL_VARBINARY, TDW_SQL_C_TYPE_TIMESTAMP},
        {TDW_SQL_INTERVAL_DAY, TDW_SQL_C_TYPE_TIMESTAMP},
    };
    for (const auto& pair : sqlToC)
    {
        SCOPED_TRACE(std::to_string(pair.first) + " -> " + std::to_string(pair.second));
        // The cell is looked at directly first, so entries that can't be reached through the
        // lookup are still covered.
        EXPECT_EQ(nullptr, m_factory.m_sqlToCTable[pair.first][pair.second]);
        // No C type code arrives as C_LONG, and SQL_C_XML has no application value.
        if ((TDW_SQL_C_LONG != pair.second) && (TDW_SQL_C_XML != pair.second))
        {
            AutoPtr<SqlTypeMetadata> metadata = SqlMetadataOf(pair.first);
            // Built on a pointer to the metadata. The metadata is declared first and so outlives
            // the value, also while the lookup throws.
            SqlVarLengthOwnedType source(metadata.Get());
            std::unique_ptr<SqlCData> target = CValueOf(pair.second);
            ExpectNotSupported([&]() { m_factory.CreateNewSqlToCConverter(source, *target, nullptr); });
        }
    }
    const std::pair<TDWType, TDWType> cToSql[] = {
        {TDW_SQL_C_BIT, TDW_SQL_BINARY},
        {TDW_SQL_C_GUID, TDW_SQL_BINARY},
        {TDW_SQL_C_SLONG, TDW_SQL_TYPE_DATE},
        {TDW_SQL_C_TYPE_DATE, TDW_SQL_TYPE_TIME},
        {TDW_SQL_C_TYPE_TIME, TDW_SQL_TYPE_DATE},
        {TDW_SQL_C_INTERVAL_YEAR, TDW_SQL_INTERVAL_DAY},
        {TDW_SQL_C_INTERVAL_DAY, TDW_SQL_DOUBLE},
        {TDW_SQL_C_XML, TDW_SQL_VARCHAR},
        {TDW_SQL_C_TYPE_TIMESTAMP, TDW_SQL_SINTEGER},
        {TDW_SQL_C_TYPE_DATE, TDW_SQL_BINARY},
        {TDW_SQL_C_SLONG, TDW_SQL_TYPE_TIMESTAMP},
    };
    for (const auto& pair : cToSql)
    {
        SCOPED_TRACE(std::to_string(pair.first) + " -> " + std::to_string(pair.second));
        EXPECT_EQ(nullptr, m_factory.m_cToSqlTable[pair.first][pair.second]);
        // The direct check above is all that applies to this type, since there is no application
        // value to pass to the lookup.
        if (TDW_SQL_C_XML != pair.first)
        {
            std::unique_ptr<SqlCData> source = CValueOf(pair.first);
            AutoPtr<SqlTypeMetadata> metadata = SqlMetadataOf(pair.second);
            SqlVarLengthOwnedType target(metadata.Get());
            ExpectNotSupported([&]() { m_factory.CreateNewCToSqlConverter(*source, target, nullptr); });
        }
    }
    // These pairs are tried through the lookup alone. Two of them differ from supported ones by
    // direction or class: a GUID has no binary form here, and a day interval does not become
    // months.
    const std::pair<TDWType, TDWType> sqlToSql[] = {
        {TDW_SQL_TYPE_DATE, TDW_SQL_TYPE_TIME}, {TDW_SQL_TYPE_TIME, TDW_SQL_TYPE_DATE},
        {TDW_SQL_GUID, TDW_SQL_BINARY},         {TDW_SQL_VARBINARY, TDW_SQL_SINTEGER},
        {TDW_SQL_BINARY, TDW_SQL_BIT},          {TDW_SQL_INTERVAL_DAY, TDW_SQL_INTERVAL_MONTH},
        {TDW_SQL_INTERVAL_HOUR, TDW_SQL_REAL},  {TDW_SQL_SINTEGER, TDW_SQL_GUID},
        {TDW_SQL_BIT, TDW_SQL_TYPE_TIMESTAMP},  {TDW_SQL_TYPE_TIMESTAMP, TDW_SQL_DOUBLE},
        {TDW_SQL_TYPE_DATE, TDW_SQL_GUID},      {TDW_SQL_GUID, TDW_SQL_TYPE_DATE},
    };
    for (const auto& pair : sqlToSql)
    {
        SCOPED_TRACE(std::to_string(pair.first) + " -> " + std::to_string(pair.second));
        AutoPtr<SqlTypeMetadata> sourceMetadata = SqlMetadataOf(pair.first);
        AutoPtr<SqlTypeMetadata> targetMetadata = SqlMetadataOf(pair.second);
        SqlVarLengthOwnedType source(sourceMetadata.Get());
        SqlVarLengthOwnedType target(targetMetadata.Get());
        ExpectNotSupported([&]() { m_factory.CreateNewSqlToSqlConverter(source, target, nullptr); });
    }
}

// A few values through the factory's own lookup, SQL_C_DEFAULT included.
TEST_F(ConverterTables, ConversionsThroughTheFactory)
{
    {
        SqlText source(SQL_VARCHAR);
        // The blanks on both sides must be skipped: surrounding spaces are no error for a number,
        // and the result is clean.
        source.SetBytes(" 42 ");
        AppValue target(SQL_C_LONG);
        AutoPtr<ISqlToCConverter> converter =
            m_factory.CreateNewSqlToCConverter(source.Data(), target.Data(), nullptr);
        ExpectResult(Result(converter->Convert(source.Data(), target.Data())), CLEAN);
        EXPECT_EQ(42, target.Get<long>());
    }
    {
        // SQL_C_TINYINT is signed, as ODBC 2 defined it: the byte 0xC8 is -56.
        AppValue source(SQL_C_TINYINT);
        // The byte 200 is 0xC8, and read as a signed byte it is 200 - 256 = -56. It fits the
        // signed target, so no range error arises; the unsigned type in the next block refuses the
        // same byte.
        source.Set<unsigned char>(200);
        SqlNumber<char> target(0, SQL_TINYINT);
        AutoPtr<ICToSqlConverter> converter =
            m_factory.CreateNewCToSqlConverter(source.Data(), target.Data(), nullptr);
        ExpectResult(Result(converter->Convert(source.Data(), target.Data())), CLEAN);
        EXPECT_EQ(-56, static_cast<signed char>(target.Get()));
    }
    {
        AppValue source(SQL_C_UTINYINT);
        source.Set<unsigned char>(200);
        SqlNumber<char> target(0, SQL_TINYINT);
        AutoPtr<ICToSqlConverter> converter =
            m_factory.CreateNewCToSqlConverter(source.Data(), target.Data(), nullptr);
        // The same 200 is now a true unsigned value, above the signed maximum of 127, and comes
        // back as code 5, the numeric range error.
        ExpectResult(Result(converter->Convert(source.Data(), target.Data())), 5, 0, 2);
    }
    {
        SqlNumber<int> source(0x01020304, SQL_INTEGER);
        AppValue target(SQL_C_BINARY);
        AutoPtr<ISqlToCConverter> converter =
            m_factory.CreateNewSqlToCConverter(source.Data(), target.Data(), nullptr);
        ExpectResult(Result(converter->Convert(source.Data(), target.Data())), CLEAN);
        // The integer's memory image, low byte first, and not its digits as text: the test assumes
        // a little-endian host.
        EXPECT_EQ(std::string("\x04\x03\x02\x01", 4), target.Bytes(4));
    }
    {
        // SQL_C_DEFAULT for a binary column is SQL_C_BINARY: the bytes as they are.
        SqlText source(SQL_VARBINARY);
        source.SetBytes("\x01\x02");
        AppValue target(SQL_C_DEFAULT);
        AutoPtr<ISqlToCConverter> converter =
            m_factory.CreateNewSqlToCConverter(source.Data(), target.Data(), nullptr);
        // The lookup has to replace the default type by the source's own before it picks a column.
        // The value is checked too, because a text converter would have written other bytes.
        ExpectResult(Result(converter->Convert(source.Data(), target.Data())), CLEAN);
        EXPECT_EQ("\x01\x02", target.Bytes(2));
    }
}
