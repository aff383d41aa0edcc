// Facts about concise SQL type codes: classes, default column sizes, names,
// verbose types, interval subcodes, TDWType ids and name lookup.
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace Korva::Support;

namespace
{
// Classes: C narrow character, W wide character, B binary, L LOB, E exact,
// A approximate, I integer, N numeric, D datetime, T time, V interval.
struct CodeRow
{
    short m_code;
    const char* m_name;
    // Letters from the legend above, in any combination. An empty string, as for SQL_BIT and
    // SQL_GUID, expects each class predicate to be false.
    const char* m_classes;
    unsigned m_columnSize;
    // Differs from the signed size just for SQL_BIGINT: the largest signed 64-bit value has 19
    // digits, the largest unsigned one 20.
    unsigned m_unsignedColumnSize;
    int m_signedId;
    // Differs from the signed id for the four integer types; for SQL_INTEGER the pair is 54 and
    // 55.
    int m_unsignedId;
    // Datetime codes collapse to 9 and interval codes to 10; the remaining rows repeat their own
    // code.
    short m_verboseType;
    // Tells apart the codes that share a verbose type, and is 0 outside datetimes and intervals.
    // For the intervals it is the concise code minus 100, so 110 gives 10.
    short m_intervalCode;
};

// The codes 9, 10 and 11 share ids and subcodes with 91, 92 and 93 but keep names of their own.
// Interval sizes add up from their fields: day to second is 2 for the day, 9 for a space and
// hh:mm:ss, and 7 for the point and six fraction digits, 18 in total. The ids do not follow the
// order of the codes, so a new row needs its id looked up, not counted on.
const CodeRow CODE_ROWS[] = {
    {1, "SQL_CHAR", "C", 0, 0, 38, 38, 1, 0},
    {2, "SQL_NUMERIC", "EN", 0, 0, 48, 48, 2, 0},
    {3, "SQL_DECIMAL", "EN", 0, 0, 49, 49, 3, 0},
    {4, "SQL_INTEGER", "IN", 10, 10, 54, 55, 4, 0},
    {5, "SQL_SMALLINT", "IN", 5, 5, 52, 53, 5, 0},
    {6, "SQL_FLOAT", "AN", 0, 0, 59, 59, 6, 0},
    {7, "SQL_REAL", "AN", 7, 7, 58, 58, 7, 0},
    {8, "SQL_DOUBLE", "AN", 15, 15, 60, 60, 8, 0},
    {9, "SQL_DATE", "D", 10, 10, 61, 61, 9, 1},
    {10, "SQL_TIME", "DT", 0, 0, 62, 62, 9, 2},
    {11, "SQL_TIMESTAMP", "DT", 0, 0, 63, 63, 9, 3},
    {12, "SQL_VARCHAR", "C", 0, 0, 39, 39, 12, 0},
    {91, "SQL_TYPE_DATE", "D", 10, 10, 61, 61, 9, 1},
    {92, "SQL_TYPE_TIME", "DT", 0, 0, 62, 62, 9, 2},
    {93, "SQL_TYPE_TIMESTAMP", "DT", 0, 0, 63, 63, 9, 3},
    {-1, "SQL_LONGVARCHAR", "CL", 0, 0, 40, 40, -1, 0},
    {-2, "SQL_BINARY", "B", 0, 0, 45, 45, -2, 0},
    {-3, "SQL_VARBINARY", "B", 0, 0, 46, 46, -3, 0},
    {-4, "SQL_LONGVARBINARY", "BL", 0, 0, 47, 47, -4, 0},
    {-5, "SQL_BIGINT", "IN", 19, 20, 56, 57, -5, 0},
    {-6, "SQL_TINYINT", "IN", 3, 3, 50, 51, -6, 0},
    {-7, "SQL_BIT", "", 1, 1, 44, 44, -7, 0},
    {-8, "SQL_WCHAR", "W", 0, 0, 41, 41, -8, 0},
    {-9, "SQL_WVARCHAR", "W", 0, 0, 42, 42, -9, 0},
    {-10, "SQL_WLONGVARCHAR", "WL", 0, 0, 43, 43, -10, 0},
    {-11, "SQL_GUID", "", 36, 36, 77, 77, -11, 0},
    {101, "SQL_INTERVAL_YEAR", "V", 2, 2, 75, 75, 10, 1},
    {102, "SQL_INTERVAL_MONTH", "V", 2, 2, 73, 73, 10, 2},
    {103, "SQL_INTERVAL_DAY", "V", 2, 2, 64, 64, 10, 3},
    {104, "SQL_INTERVAL_HOUR", "V", 2, 2, 68, 68, 10, 4},
    {105, "SQL_INTERVAL_MINUTE", "V", 2, 2, 71, 71, 10, 5},
    {106, "SQL_INTERVAL_SECOND", "V", 9, 9, 74, 74, 10, 6},
    {107, "SQL_INTERVAL_YEAR_TO_MONTH", "V", 5, 5, 76, 76, 10, 7},
    {108, "SQL_INTERVAL_DAY_TO_HOUR", "V", 5, 5, 65, 65, 10, 8},
    {109, "SQL_INTERVAL_DAY_TO_MINUTE", "V", 8, 8, 66, 66, 10, 9},
    {110, "SQL_INTERVAL_DAY_TO_SECOND", "V", 18, 18, 67, 67, 10, 10},
    {111, "SQL_INTERVAL_HOUR_TO_MINUTE", "V", 5, 5, 69, 69, 10, 11},
    {112, "SQL_INTERVAL_HOUR_TO_SECOND", "V", 15, 15, 70, 70, 10, 12},
    {113, "SQL_INTERVAL_MINUTE_TO_SECOND", "V", 12, 12, 72, 72, 10, 13},
};

// The search is case-sensitive, and an empty class string contains no letter.
bool Has(const char* in_classes, char in_class)
{
    return std::string(in_classes).find(in_class) != std::string::npos;
}

// Turns the letters into the expected answer of each predicate. The combined predicates are
// derived here instead of having letters of their own: "WL" expects wide, any-character,
// character-or-binary and LOB to be true, and narrow character to be false.
void ExpectClasses(const SqlDataTypeUtilities& in_utils, short in_code, const char* in_classes)
{
    const bool c = Has(in_classes, 'C');
    const bool w = Has(in_classes, 'W');
    const bool b = Has(in_classes, 'B');
    EXPECT_EQ(in_utils.IsCharacterType(in_code), c);
    EXPECT_EQ(in_utils.IsWideCharacterType(in_code), w);
    EXPECT_EQ(in_utils.IsAnyCharacterType(in_code), c || w);
    EXPECT_EQ(in_utils.IsBinaryType(in_code), b);
    EXPECT_EQ(in_utils.IsCharacterOrBinaryType(in_code), c || w || b);
    EXPECT_EQ(in_utils.IsLOBType(in_code), Has(in_classes, 'L'));
    EXPECT_EQ(in_utils.IsExactNumericType(in_code), Has(in_classes, 'E'));
    EXPECT_EQ(in_utils.IsApproximateNumericType(in_code), Has(in_classes, 'A'));
    EXPECT_EQ(in_utils.IsIntegerType(in_code), Has(in_classes, 'I'));
    EXPECT_EQ(in_utils.IsNumericType(in_code), Has(in_classes, 'N'));
    EXPECT_EQ(in_utils.IsDatetimeType(in_code), Has(in_classes, 'D'));
    EXPECT_EQ(in_utils.IsTimeType(in_code), Has(in_classes, 'T'));
    EXPECT_EQ(in_utils.IsIntervalType(in_code), Has(in_classes, 'V'));
}
} // namespace

TEST(SqlDataTypeUtilities, EveryNamedCodeHasItsFacts)
{
    SqlDataTypeUtilities utils;
    // Guards the table itself: a row dropped by accident would otherwise just shrink the test.
    ASSERT_EQ(std::size(CODE_ROWS), 39u);
    for (const CodeRow& row : CODE_ROWS)
    {
        SCOPED_TRACE(row.m_code);
        ExpectClasses(utils, row.m_code, row.m_classes);
        EXPECT_EQ(utils.GetStringForSqlType(row.m_code).GetAsUTF8(), row.m_name);
        EXPECT_EQ(utils.GetColumnSizeForSqlType(row.m_code, false), row.m_columnSize);
        EXPECT_EQ(utils.GetColumnSizeForSqlType(row.m_code, true), row.m_unsignedColumnSize);
        // The flag has the opposite sense here: true asks for the signed id, while true in the
        // column size calls above asks for the unsigned size. Swapping them would show on the
        // integer rows.
        EXPECT_EQ(utils.GetTDWTypeForSQLType(row.m_code, true), row.m_signedId);
        EXPECT_EQ(utils.GetTDWTypeForSQLType(row.m_code, false), row.m_unsignedId);
        EXPECT_EQ(utils.GetVerboseTypeFromConciseType(row.m_code), row.m_verboseType);
        EXPECT_EQ(utils.GetIntervalCodeFromConciseType(row.m_code), row.m_intervalCode);
        // Closes the circle from code to name and back, which works only while no two rows share a
        // name.
        EXPECT_EQ(utils.GetTypeForSqlTypeString(korva_wstring(row.m_name)), row.m_code);
    }
}

TEST(SqlDataTypeUtilities, OtherCodesHaveNoFacts)
{
    SqlDataTypeUtilities utils;
    // Used as a set: the stored value is not read, just the presence of the key.
    std::map<short, bool> named;
    for (const CodeRow& row : CODE_ROWS)
    {
        named[row.m_code] = true;
    }
    // The range takes in the table's lowest code, -11, and its highest, 113, with a margin on both
    // sides, so the gaps between named codes are checked too.
    for (int code = -40; code <= 130; ++code)
    {
        if (named.count(static_cast<short>(code)))
        {
            continue;
        }
        SCOPED_TRACE(code);
        const short c = static_cast<short>(code);
        ExpectClasses(utils, c, "");
        EXPECT_EQ(utils.GetStringForSqlType(c).GetAsUTF8(), "UNKNOWN");
        EXPECT_EQ(utils.GetColumnSizeForSqlType(c, false), 0u);
        EXPECT_EQ(utils.GetTDWTypeForSQLType(c, true), TDW_SQL_NOTYPE);
        // An unknown code is returned unchanged as its own verbose type, whereas its interval code
        // is 0.
        EXPECT_EQ(utils.GetVerboseTypeFromConciseType(c), c);
        EXPECT_EQ(utils.GetIntervalCodeFromConciseType(c), 0);
    }
}

// The utility's own column sizes leave 0 where only a length or precision can
// tell (FLOAT, TIME, TIMESTAMP, NUMERIC); the metadata factory stores its own
// sizes for these (see SqlTypeMetadataFactoryTest).
TEST(SqlDataTypeUtilities, ColumnSizesOfLengthDependentTypesAreZero)
{
    SqlDataTypeUtilities utils;
    EXPECT_EQ(utils.GetColumnSizeForSqlType(6, false), 0u);  // FLOAT
    // DOUBLE stands here as the contrast: it is approximate like FLOAT but has a fixed size of 15.
    EXPECT_EQ(utils.GetColumnSizeForSqlType(8, false), 15u); // DOUBLE
    EXPECT_EQ(utils.GetColumnSizeForSqlType(92, false), 0u); // TIME
    EXPECT_EQ(utils.GetColumnSizeForSqlType(93, false), 0u); // TIMESTAMP
    EXPECT_EQ(utils.GetColumnSizeForSqlType(2, false), 0u);  // NUMERIC
}

TEST(SqlDataTypeUtilities, NameLookupTrimsButKeepsCase)
{
    SqlDataTypeUtilities utils;
    // Spaces in front and a space with a tab behind are dropped before the comparison.
    EXPECT_EQ(utils.GetTypeForSqlTypeString(korva_wstring(L"  SQL_VARCHAR \t")), 12);
    EXPECT_EQ(utils.GetTypeForSqlTypeString(korva_wstring(L"sql_varchar")), 0);
    // The text reported for unknown codes is not itself a name, so it leads back to 0 and not to
    // some code.
    EXPECT_EQ(utils.GetTypeForSqlTypeString(korva_wstring(L"UNKNOWN")), 0);
    EXPECT_EQ(utils.GetTypeForSqlTypeString(korva_wstring(L"")), 0);
    // A default-constructed string is a different case from the empty one above and must give 0 as
    // well.
    EXPECT_EQ(utils.GetTypeForSqlTypeString(korva_wstring()), 0);
    EXPECT_EQ(utils.GetTypeForSqlTypeString(korva_wstring(L"SQL_TYPE_TIMESTAMP")), 93);
}

namespace
{
// A data store that counts SQL_GUID as a time type and SQL_BIT as an integer.
class CustomUtilities : public SqlDataTypeUtilities
{
public:
    bool IsTimeType(korva_int16 in_sqlType) const override
    {
        // The qualified call reaches the base version directly; an unqualified one would call this
        // override again without end.
        return (-11 == in_sqlType) || SqlDataTypeUtilities::IsTimeType(in_sqlType);
    }
    bool IsIntegerType(korva_int16 in_sqlType) const override
    {
        return (-7 == in_sqlType) || SqlDataTypeUtilities::IsIntegerType(in_sqlType);
    }
    // Replaces the base answer instead of widening it, so -8, normally a wide type, is no longer
    // one for this class.
    bool IsWideCharacterType(korva_int16 in_sqlType) const override { return -11 == in_sqlType; }
};
} // namespace

TEST(SqlDataTypeUtilities, CombinedPredicatesAskASubclass)
{
    CustomUtilities utils;
    // IsDatetimeType is not overridden, so it can be true for -11 only if the base version calls
    // IsTimeType virtually. Inlining that check in the base would break data stores that override
    // the smaller predicate.
    EXPECT_TRUE(utils.IsDatetimeType(-11));
    EXPECT_TRUE(utils.IsAnyCharacterType(-11));
    EXPECT_TRUE(utils.IsCharacterOrBinaryType(-11));
    // Shows the other direction: the subclass denies -8, and the combined predicate must not fall
    // back on the base's own list.
    EXPECT_FALSE(utils.IsAnyCharacterType(-8));
    // The integer codes are compared directly: BIT stays outside the numerics.
    EXPECT_TRUE(utils.IsIntegerType(-7));
    EXPECT_FALSE(utils.IsNumericType(-7));
}
