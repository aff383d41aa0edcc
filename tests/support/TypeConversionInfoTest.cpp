// The type-id vocabulary: ODBC codes to TDWType ids and back, printable names
// and the C type that SQL_C_DEFAULT stands for.
#include "support/TypedDataWrapper/TypeConversionInfo.h"
#include "support/InvalidArgumentException.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace Korva::Support;

namespace
{
// Compares the lookup tables of the shared TypeConversionInfo instance with rows written out by
// hand. ID_ROWS fixes what an id gives: name, code and default C type. SQL_CODES and C_CODES fix
// the opposite direction, from a code to its id. The two directions are not exact inverses,
// because several ids share one code and some codes are synonyms, so the round-trip tests state
// which trips must hold. The tests only read the instance, so their order does not matter.
const TypeConversionInfo& Info()
{
    return TypeConversionInfo::s_instance;
}

// -1 marks "no default C type".
struct IdRow
{
    int m_id;
    const char* m_name;
    short m_code;
    // A TDWType id, not an ODBC code: the SQL_WCHAR row holds 2, the id of SQL_C_WCHAR, whose code
    // is -8.
    int m_defaultC;
};

// Every id 0..78, written out with literal codes so that a wrong ODBC macro shows.
const IdRow ID_ROWS[] = {
    {0, "SQL_C_CHAR", 1, -1},
    {1, "SQL_C_BIT", -7, -1},
    {2, "SQL_C_WCHAR", -8, -1},
    {3, "SQL_C_BINARY", -2, -1},
    {4, "SQL_C_NUMERIC", 2, -1},
    {5, "SQL_C_STINYINT", -26, -1},
    {6, "SQL_C_UTINYINT", -28, -1},
    {7, "SQL_C_TINYINT", -6, -1},
    {8, "SQL_C_SBIGINT", -25, -1},
    {9, "SQL_C_UBIGINT", -27, -1},
    {10, "SQL_C_SSHORT", -15, -1},
    {11, "SQL_C_USHORT", -17, -1},
    {12, "SQL_C_SHORT", 5, -1},
    {13, "SQL_C_SLONG", -16, -1},
    {14, "SQL_C_ULONG", -18, -1},
    {15, "SQL_C_LONG", 4, -1},
    {16, "SQL_C_FLOAT", 7, -1},
    {17, "SQL_C_DOUBLE", 8, -1},
    {18, "SQL_C_TYPE_DATE", 91, -1},
    {19, "SQL_C_TYPE_TIME", 92, -1},
    {20, "SQL_C_TYPE_TIMESTAMP", 93, -1},
    {21, "SQL_C_INTERVAL_DAY", 103, -1},
    {22, "SQL_C_INTERVAL_DAY_TO_HOUR", 108, -1},
    {23, "SQL_C_INTERVAL_DAY_TO_MINUTE", 109, -1},
    {24, "SQL_C_INTERVAL_DAY_TO_SECOND", 110, -1},
    {25, "SQL_C_INTERVAL_HOUR", 104, -1},
    {26, "SQL_C_INTERVAL_HOUR_TO_MINUTE", 111, -1},
    {27, "SQL_C_INTERVAL_HOUR_TO_SECOND", 112, -1},
    {28, "SQL_C_INTERVAL_MINUTE", 105, -1},
    {29, "SQL_C_INTERVAL_MINUTE_TO_SECOND", 113, -1},
    {30, "SQL_C_INTERVAL_MONTH", 102, -1},
    {31, "SQL_C_INTERVAL_SECOND", 106, -1},
    {32, "SQL_C_INTERVAL_YEAR", 101, -1},
    {33, "SQL_C_INTERVAL_YEAR_TO_MONTH", 107, -1},
    {34, "SQL_C_GUID", -11, -1},
    {35, "SQL_C_DEFAULT", 99, -1},
    {36, "SQL_C_XML", 0, -1},
    {37, "UNKNOWN", 0, -1},
    {38, "SQL_CHAR", 1, 0},
    {39, "SQL_VARCHAR", 12, 0},
    {40, "SQL_LONGVARCHAR", -1, 0},
    {41, "SQL_WCHAR", -8, 2},
    {42, "SQL_WVARCHAR", -9, 2},
    {43, "SQL_WLONGVARCHAR", -10, 2},
    {44, "SQL_BIT", -7, 1},
    {45, "SQL_BINARY", -2, 3},
    {46, "SQL_VARBINARY", -3, 3},
    {47, "SQL_LONGVARBINARY", -4, 3},
    {48, "SQL_NUMERIC", 2, 0},
    {49, "SQL_DECIMAL", 3, 0},
    {50, "SQL_TINYINT", -6, 5},
    {51, "SQL_TINYINT", -6, 6},
    {52, "SQL_SMALLINT", 5, 10},
    {53, "SQL_SMALLINT", 5, 11},
    {54, "SQL_INTEGER", 4, 13},
    {55, "SQL_INTEGER", 4, 14},
    {56, "SQL_BIGINT", -5, 8},
    {57, "SQL_BIGINT", -5, 9},
    {58, "SQL_REAL", 7, 16},
    {59, "SQL_FLOAT", 6, 17},
    {60, "SQL_DOUBLE", 8, 17},
    {61, "SQL_TYPE_DATE", 91, 18},
    {62, "SQL_TYPE_TIME", 92, 19},
    {63, "SQL_TYPE_TIMESTAMP", 93, 20},
    {64, "SQL_INTERVAL_DAY", 103, 21},
    {65, "SQL_INTERVAL_DAY_TO_HOUR", 108, 22},
    {66, "SQL_INTERVAL_DAY_TO_MINUTE", 109, 23},
    {67, "SQL_INTERVAL_DAY_TO_SECOND", 110, 24},
    {68, "SQL_INTERVAL_HOUR", 104, 25},
    {69, "SQL_INTERVAL_HOUR_TO_MINUTE", 111, 26},
    {70, "SQL_INTERVAL_HOUR_TO_SECOND", 112, 27},
    {71, "SQL_INTERVAL_MINUTE", 105, 28},
    {72, "SQL_INTERVAL_MINUTE_TO_SECOND", 113, 29},
    {73, "SQL_INTERVAL_MONTH", 102, 30},
    {74, "SQL_INTERVAL_SECOND", 106, 31},
    {75, "SQL_INTERVAL_YEAR", 101, 32},
    {76, "SQL_INTERVAL_YEAR_TO_MONTH", 107, 33},
    {77, "SQL_GUID", -11, 34},
    {78, "SQL_NOTYPE", 0, -1},
};

// The codes that have an id; every other code from -28 to 113 maps to 78.
const std::map<int, int> SQL_CODES = {
    {-11, 77}, {-10, 43}, {-9, 42},  {-8, 41},  {-7, 44},  {-6, 51},  {-5, 56},  {-4, 47},
    {-3, 46},  {-2, 45},  {-1, 40},  {1, 38},   {2, 48},   {3, 49},   {4, 54},   {5, 52},
    {6, 59},   {7, 58},   {8, 60},   {9, 61},   {91, 61},  {10, 62},  {92, 62},  {11, 63},
    {93, 63},  {12, 39},  {101, 75}, {102, 73}, {103, 64}, {104, 68}, {105, 71}, {106, 74},
    {107, 76}, {108, 65}, {109, 66}, {110, 67}, {111, 69}, {112, 70}, {113, 72},
};

// Where C ids share a meaning, the code leads to the signed id: -6 gives 5 and not 7, 5 gives 10
// and not 12, 4 gives 13 and not 15. Dates and times have two codes each, so both 9 and 91 give
// 18. Codes such as 3, 12 and -5 exist only on the SQL side and are absent here.
const std::map<int, int> C_CODES = {
    {-28, 6},  {-27, 9},  {-26, 5},  {-25, 8},  {-18, 14}, {-17, 11}, {-16, 13}, {-15, 10},
    {-11, 34}, {-8, 2},   {-7, 1},   {-6, 5},   {-2, 3},   {1, 0},    {2, 4},    {4, 13},
    {5, 10},   {7, 16},   {8, 17},   {9, 18},   {91, 18},  {10, 19},  {92, 19},  {11, 20},
    {93, 20},  {99, 35},  {101, 32}, {102, 30}, {103, 21}, {104, 25}, {105, 28}, {106, 31},
    {107, 33}, {108, 22}, {109, 23}, {110, 24}, {111, 26}, {112, 27}, {113, 29},
};

// Turns a map into a total function: Expected(SQL_CODES, 9) is 61, while code 0 has no entry and
// gives 78.
int Expected(const std::map<int, int>& in_codes, int in_code)
{
    std::map<int, int>::const_iterator found = in_codes.find(in_code);
    return (in_codes.end() == found) ? 78 : found->second;
}
} // namespace

TEST(TypeConversionInfo, EveryIdHasItsNameCodeAndDefaultCType)
{
    // Ids 0 to 78 make 79 rows. The loop walks only the rows that exist, so without this check a
    // lost row would go unnoticed.
    ASSERT_EQ(std::size(ID_ROWS), 79u);
    for (const IdRow& row : ID_ROWS)
    {
        SCOPED_TRACE(row.m_id);
        const TDWType id = static_cast<TDWType>(row.m_id);
        EXPECT_EQ(Info().GetStringForTDWType(id).GetAsUTF8(), row.m_name);
        EXPECT_EQ(Info().GetSqlTypeForTDWType(id), row.m_code);
        // Id 37, UNKNOWN, is the last one below the SQL ids. Id 78, SQL_NOTYPE, lies above it and
        // so counts as an SQL type although it has no default C type.
        EXPECT_EQ(Info().IsSqlType(id), row.m_id > 37);
        // Holds for ids 0 to 37 and for 78, where asking for a default must throw and not return
        // some id.
        if (row.m_defaultC < 0)
        {
            EXPECT_THROW(Info().GetCDefaultType(id), InvalidArgumentException);
        }
        else
        {
            EXPECT_EQ(Info().GetCDefaultType(id), row.m_defaultC);
        }
    }
    // Ids 38 to 77 are 40 entries. The size also catches an extra entry under an id that no row
    // covers.
    EXPECT_EQ(Info().m_defaultCTypes.size(), 40u);
}

TEST(TypeConversionInfo, ValuesOutsideTheTableAreUnknown)
{
    // -1 and 79 lie just outside the ids on either side; 200 is far beyond them.
    for (int id : {-1, 79, 200})
    {
        SCOPED_TRACE(id);
        // Name and code lookups fall back to the same answers as id 37, while the default C type
        // has no fallback and throws.
        EXPECT_EQ(Info().GetStringForTDWType(static_cast<TDWType>(id)).GetAsUTF8(), "UNKNOWN");
        EXPECT_EQ(Info().GetSqlTypeForTDWType(static_cast<TDWType>(id)), 0);
        EXPECT_THROW(Info().GetCDefaultType(static_cast<TDWType>(id)), InvalidArgumentException);
    }
}

TEST(TypeConversionInfo, EverySqlCodeMapsToItsIdOrNoType)
{
    // Runs over codes without an id as well, so a stray table entry shows up just like a missing
    // one.
    for (int code = -28; code <= 113; ++code)
    {
        SCOPED_TRACE(code);
        const int expected = Expected(SQL_CODES, code);
        // The table is read directly because the public check answers only yes or no and would not
        // show a wrong id. TYPE_CODE_OFFSET shifts negative codes to usable indexes.
        EXPECT_EQ(Info().m_sqlTypeToTDW[code + TypeConversionInfo::TYPE_CODE_OFFSET], expected);
        // A code counts as supported exactly when its table entry is not 78.
        EXPECT_EQ(Info().IsSupportedSQLType(static_cast<korva_int16>(code)), expected != 78);
    }
}

TEST(TypeConversionInfo, EveryCCodeMapsToItsIdOrNoType)
{
    for (int code = -28; code <= 113; ++code)
    {
        SCOPED_TRACE(code);
        // The same codes give other answers than on the SQL side: -28 is id 6 here but has no SQL
        // id, and 12 is SQL_VARCHAR there but nothing here.
        const int expected = Expected(C_CODES, code);
        EXPECT_EQ(Info().m_cTypeToTDW[code + TypeConversionInfo::TYPE_CODE_OFFSET], expected);
        EXPECT_EQ(Info().IsSupportedCType(static_cast<korva_int16>(code)), expected != 78);
    }
}

TEST(TypeConversionInfo, SupportChecksStayInsideTheirRanges)
{
    // 13 and 99 lie between valid codes, -12 and 114 just beyond the ends, and the 16-bit extremes
    // would index far outside the table if they were not refused first.
    for (short code : {0, 13, 99, -12, 114, -28, -29, 32767, -32768})
    {
        SCOPED_TRACE(code);
        EXPECT_FALSE(Info().IsSupportedSQLType(code));
    }
    // -11 and 113 are the lowest and highest SQL codes, so both ends of the range are inclusive.
    EXPECT_TRUE(Info().IsSupportedSQLType(-11));
    EXPECT_TRUE(Info().IsSupportedSQLType(113));
    // 3, -5 and 12 are valid SQL codes that must not pass as C codes.
    for (short code : {3, -5, 12, 114, -29, 0, 32767, -32768})
    {
        SCOPED_TRACE(code);
        EXPECT_FALSE(Info().IsSupportedCType(code));
    }
    // The C range reaches further down than the SQL one: -28 is supported here and refused there.
    EXPECT_TRUE(Info().IsSupportedCType(-28));
    EXPECT_TRUE(Info().IsSupportedCType(99));
    EXPECT_TRUE(Info().IsSupportedCType(-6));
}

// Resolving SQL_C_DEFAULT: the default C id of every SQL id has a C code that
// maps back to the same id, so binding with the resolved code finds the same type.
TEST(TypeConversionInfo, DefaultCTypesRoundTripThroughTheirCodes)
{
    // Stops at 77 because 78 has no default C type and GetCDefaultType() would throw.
    for (int id = 38; id <= 77; ++id)
    {
        SCOPED_TRACE(id);
        const TDWType cType = Info().GetCDefaultType(static_cast<TDWType>(id));
        // For id 41 the default is 2, whose code is -8, and the C table turns -8 back into 2.
        const korva_int16 cCode = Info().GetSqlTypeForTDWType(cType);
        // An assertion, not an expectation: the next statement uses the code as an index, so an
        // unsupported one has to end the test first.
        ASSERT_TRUE(Info().IsSupportedCType(cCode));
        EXPECT_EQ(Info().m_cTypeToTDW[cCode + TypeConversionInfo::TYPE_CODE_OFFSET], cType);
    }
}

// Every SQL id's code leads back to that id or to the other sign of the same width.
TEST(TypeConversionInfo, SqlIdsRoundTripThroughTheirCodes)
{
    for (int id = 38; id <= 77; ++id)
    {
        SCOPED_TRACE(id);
        const korva_int16 code = Info().GetSqlTypeForTDWType(static_cast<TDWType>(id));
        ASSERT_TRUE(Info().IsSupportedSQLType(code));
        const int back = Info().m_sqlTypeToTDW[code + TypeConversionInfo::TYPE_CODE_OFFSET];
        // Clearing the lowest bit gives both ids of a pair the same value: 50 and 51 both become
        // 50. Id 50 has code -6, which leads back to 51, and id 53 has code 5, which leads back to
        // 52; both pass. Outside 50 to 57 only the id itself is accepted.
        const bool integerPair = (50 <= id) && (id <= 57) && ((back & ~1) == (id & ~1));
        EXPECT_TRUE(back == id || integerPair) << back;
    }
}

TEST(TypeConversionInfo, MissingDefaultNamesTheArgumentAndThisSource)
{
    try
    {
        // A C type has no default C type of its own, so this call takes the throwing path.
        Info().GetCDefaultType(TDW_SQL_C_CHAR);
        FAIL() << "expected InvalidArgumentException";
    }
    catch (const InvalidArgumentException& e)
    {
        EXPECT_EQ(e.GetMessageKeyOrText().GetAsUTF8(), "InvalidArgumentParam");
        EXPECT_EQ(e.GetComponentId(), 3);
        // Guards the indexing below, which would read past the end if parameters were missing.
        ASSERT_EQ(e.GetMessageParams().size(), 3u);
        EXPECT_EQ(e.GetMessageParams()[0].GetAsUTF8(), "in_srcTDWType");
        EXPECT_EQ(e.GetMessageParams()[1].GetAsUTF8(), "TypedDataWrapper/TypeConversionInfo");
        // The line number is checked only for its form, so moving code in the source does not
        // break the test.
        const std::string line = e.GetMessageParams()[2].GetAsUTF8();
        // Needed beside the digit check, because find_first_not_of also returns npos for an empty
        // text.
        EXPECT_FALSE(line.empty());
        EXPECT_EQ(line.find_first_not_of("0123456789"), std::string::npos) << line;
    }
}
