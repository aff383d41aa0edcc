// The differential runners' comparer: which pairs of cells it takes for one value and which it
// keeps apart, per kind (NULL, numbers, NaN, timestamps, text narrow and wide), and rows compared
// in order and as multisets.
#include "CellComparer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
using namespace Korva::EngineCases;

namespace
{
// The null cell for both tables below. An empty string literal converts to a CaseCell that holds a
// text, so NUL and "" are two different cells.
const CaseCell NUL = std::nullopt;

// One row of the cell table, filled by position, so the order of the fields is the order of the
// values in each row.
struct CellPair
{
    // Streamed into every failure, since one loop checks all the pairs and the line number alone
    // would not tell them apart.
    const char* m_why;
    CaseCell m_left;
    CaseCell m_right;
    // The verdict expected for the pair as written, for the pair turned, and for the compared
    // forms of its cells.
    bool m_isSame;
    // Last and defaulted, so that only the pairs about midnights judged as dates have to name it.
    bool m_midnightIsDate = false;
};

// The EXPECT macros let the loop run on after a mismatch, so one run reports every pair that is
// judged wrongly.
TEST(CellComparerTest, JudgesEachKindOfCell)
{
    // The pairs one and two units apart stand on either side of CloseNumbers' limit of 1.5 units.
    // Near 100000 the unit is 10^(5-11) = 1e-6: 100000.000001 is one unit away and the same,
    // 100000.000002 is two units away and different. Below 1 the unit is fixed at 1e-12, so 1e-12
    // still equals 0 and 2e-12 does not. -1e-13 never gets that far, as it already rounds to the
    // text "0".
    const std::vector<CellPair> pairs = {
        // NULL and the empty text.
        {"NULL and NULL", NUL, NUL, true},
        {"NULL and the empty text", NUL, "", false},
        {"the empty text and the empty text", "", "", true},
        {"NULL and a zero", NUL, "0", false},
        {"the empty text and a zero", "", "0", false},
        // Numbers by value, whatever type each side chose.
        {"an integer and its double", "2", "2.0", true},
        {"a decimal's trailing zeros", "2.50", "2.5", true},
        {"a decimal's trailing zeros after a whole number", "7.000", "7", true},
        {"a leading plus", "+3", "3", true},
        {"an exponent", "1.5e3", "1500", true},
        {"different integers", "2", "3", false},
        {"a sign", "-2", "2", false},
        {"-0 and 0", "-0", "0", true},
        {"-0.0 and 0.00", "-0.0", "0.00", true},
        {"a negative number below the twelfth place and 0", "-1e-13", "0", true},
        {"one unit of the twelfth place and 0", "1e-12", "0", true},
        {"two units of the twelfth place and 0", "2e-12", "-0", false},
        // Kept digits: 12 significant ones, 12 places below 1, and one unit of the last apart.
        {"a double's 15 places below 1", "0.034906585039887", "0.0349065850398866", true},
        {"one unit of the twelfth place below 1", "0.123456789012", "0.123456789013", true},
        {"two units of the twelfth place below 1", "0.123456789012", "0.123456789014", false},
        {"one unit of the twelfth digit, a small leading digit", "100000.000001", "100000", true},
        {"two units of the twelfth digit, a small leading digit", "100000.000002", "100000", false},
        {"one unit of the twelfth digit, a large leading digit", "9.99999999999", "9.99999999998", true},
        {"rounded to 12 digits either way", "1.2345678901249", "1.2345678901251", true},
        {"a difference at the tenth digit", "1.23456789", "1.23456790", false},
        {"a difference of one part in a billion", "3.000000003", "3", false},
        {"large integers alike to 12 digits", "9223372036854775807", "9223372036854775806", true},
        {"large integers apart at the twelfth digit", "123456789012000", "123456789014000", false},
        {"near the largest double", "1.7e308", "1.70000000000e+308", true},
        // Texts that look like numbers to strtod, but are no decimal numbers.
        {"a blank before a number", " 1", "1", false},
        {"a blank after a number", "1 ", "1", false},
        {"a hexadecimal text", "0x10", "16", false},
        {"a cut exponent", "1e", "1", false},
        {"a lone point", ".", "0", false},
        {"a date is no number", "2020", "2020-01-01", false},
        // NaN and the infinities.
        {"NaN and NaN", "nan", "nan", true},
        {"NaN written with its sign bit", "-nan", "nan", true},
        {"NaN as the driver writes it", "NaN", "nan", true},
        {"an infinity as the driver writes it", "INFINITY", "inf", true},
        {"minus infinity as the driver writes it", "-INFINITY", "-inf", true},
        {"an infinity with a plus", "+inf", "Infinity", true},
        {"minus infinity and NaN", "-INFINITY", "-nan", false},
        {"NaN and NULL, SQLite's NaN", "nan", NUL, false},
        {"NaN and 0", "nan", "0", false},
        {"NaN and an infinity", "nan", "inf", false},
        {"an infinity and itself", "-inf", "-inf", true},
        {"the two infinities", "inf", "-inf", false},
        {"an infinity and the largest double, rounded up in 15 digits", "inf", "1.79769313486232e+308",
         false},
        {"the largest double in 15 and 17 digits", "1.79769313486232e+308", "1.7976931348623157e308", true},
        {"the lowest double in 15 digits and minus infinity", "-1.79769313486232e+308", "-inf", false},
        // Timestamps and dates.
        {"a fraction's trailing zeros", "2024-02-29 10:11:12.500", "2024-02-29 10:11:12.5", true},
        {"a fraction of zeros", "2024-02-29 10:11:12.000", "2024-02-29 10:11:12", true},
        {"a point without digits", "2024-02-29 10:11:12.", "2024-02-29 10:11:12", true},
        {"fractions apart", "2024-02-29 10:11:12.5", "2024-02-29 10:11:12.05", false},
        {"seconds apart", "2024-02-29 10:11:12", "2024-02-29 10:11:13", false},
        {"a midnight and its date", "2024-02-29 00:00:00", "2024-02-29", false},
        {"a midnight and its date, as dates", "2024-02-29 00:00:00", "2024-02-29", true, true},
        {"a midnight with a zero fraction and its date, as dates", "2024-02-29 00:00:00.000", "2024-02-29",
         true, true},
        {"a midnight and the next date, as dates", "2024-02-29 00:00:00", "2024-03-01", false, true},
        {"a second past midnight and its date, as dates", "2024-02-29 00:00:01", "2024-02-29", false, true},
        {"a midnight's fraction and its date, as dates", "2024-02-29 00:00:00.1", "2024-02-29", false, true},
        {"dates apart", "2024-02-29", "2024-03-01", false},
        // Text, narrow and wide (as UTF-8), byte for byte.
        {"the same text", "x'y", "x'y", true},
        {"letter case", "a", "A", false},
        {"a trailing blank", "a", "a ", false},
        {"blanks of different lengths", " ", "  ", false},
        {"the same text beyond ASCII", "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9", true},
        {"a composed and a decomposed letter", "\xC3\xA9", "e\xCC\x81", false},
        {"the same text beyond the BMP",
         "a\xF0\x9F\x98\x80"
         "b",
         "a\xF0\x9F\x98\x80"
         "b",
         true},
        {"a character beyond the BMP and its surrogates each written alone", "\xF0\x9F\x98\x80",
         "\xED\xA0\xBD\xED\xB8\x80", false},
        {"a character beyond the BMP and the replacement characters of its surrogates", "\xF0\x9F\x98\x80",
         "\xEF\xBF\xBD\xEF\xBF\xBD", false},
        {"a character beyond the BMP and its half", "\xF0\x9F\x98\x80", "\xF0\x9F", false},
        {"text after a NUL", std::string("a\0b", 3), std::string("a\0c", 3), false},
        {"a text against a number", "abc", "0", false},
    };
    for (const CellPair& pair : pairs)
    {
        // The rules are fixed when a comparer is constructed, so each pair gets its own.
        CellRules rules;
        rules.m_midnightIsDate = pair.m_midnightIsDate;
        const CellComparer comparer(rules);
        EXPECT_EQ(pair.m_isSame, comparer.SameCell(pair.m_left, pair.m_right)) << pair.m_why;
        // The verdict must not depend on which side a cell comes from.
        EXPECT_EQ(pair.m_isSame, comparer.SameCell(pair.m_right, pair.m_left)) << pair.m_why << ", turned";
        // What a failure shows is compared as the cell is.
        EXPECT_EQ(comparer.Compared(pair.m_left), comparer.Compared(comparer.Compared(pair.m_left)))
            << pair.m_why;
        // Two cells that are the same may still be shown as different texts: 1.2345678901249
        // becomes 1.23456789012 and 1.2345678901251 becomes 1.23456789013. They are one unit of
        // 1e-11 apart, so the tolerance has to hold for the rounded texts too.
        EXPECT_EQ(pair.m_isSame,
                  comparer.SameCell(comparer.Compared(pair.m_left), comparer.Compared(pair.m_right)))
            << pair.m_why << ", as shown";
    }
}

// Checks the exact text of the compared form. The pair test would still pass if both sides were
// changed in the same wrong way.
TEST(CellComparerTest, ShowsEachCellAsItIsCompared)
{
    const CellComparer comparer;
    EXPECT_EQ(NUL, comparer.Compared(NUL));
    EXPECT_EQ(CaseCell(""), comparer.Compared(CaseCell("")));
    EXPECT_EQ(CaseCell("2.5"), comparer.Compared(CaseCell("2.500")));
    // Formatting the value directly would keep the sign and give "-0"; a kept value equal to zero
    // is replaced by plain 0 first.
    EXPECT_EQ(CaseCell("0"), comparer.Compared(CaseCell("-0.0")));
    // Below 1 the number is rounded to 12 places before it is written with 12 significant digits.
    // The places give 0.034906585040, shown without its last zero; significant digits alone would
    // give 0.0349065850399.
    EXPECT_EQ(CaseCell("0.03490658504"), comparer.Compared(CaseCell("0.0349065850398866")));
    EXPECT_EQ(CaseCell("nan"), comparer.Compared(CaseCell("-nan")));
    EXPECT_EQ(CaseCell("nan"), comparer.Compared(CaseCell("NaN")));
    EXPECT_EQ(CaseCell("-inf"), comparer.Compared(CaseCell("-INFINITY")));
    // strtod overflows to infinity on this text, and AsNumber puts the largest double in its
    // place. Its 12 digits round down, so the shown text reads back as a finite number.
    EXPECT_EQ(CaseCell("1.79769313486e+308"), comparer.Compared(CaseCell("1.79769313486232e+308")));
    EXPECT_EQ(CaseCell("2024-02-29 10:11:12.5"), comparer.Compared(CaseCell("2024-02-29 10:11:12.500")));
    // Zeros are cut only while the text is longer than 19 characters, so the zeros of the seconds
    // stay when the fraction is gone.
    EXPECT_EQ(CaseCell("2024-02-29 00:00:00"), comparer.Compared(CaseCell("2024-02-29 00:00:00.0")));
    // The fraction has to be cut first, because the midnight check compares everything after the
    // date with " 00:00:00".
    EXPECT_EQ(CaseCell("2024-02-29"),
              CellComparer(CellRules{true}).Compared(CaseCell("2024-02-29 00:00:00.0")));
    // strtod would skip the blank and read 1; AsNumber rejects the text by its characters before
    // strtod is called.
    EXPECT_EQ(CaseCell(" 1"), comparer.Compared(CaseCell(" 1")));
}

// The two verdicts are separate because the same rows in another order differ as a list and agree
// as a multiset.
struct RowsPair
{
    const char* m_why;
    std::vector<CaseRow> m_left;
    std::vector<CaseRow> m_right;
    bool m_isSameInOrder;
    bool m_isSameMultiset;
};

TEST(CellComparerTest, ComparesRowsInOrderAndAsMultisets)
{
    // In the pair that sorts apart, sorting puts "a" before "b" on the left, but 0.1 with "b"
    // before 0.100000000002 with "a" on the right, so comparing in sorted order fails. The search
    // then matches each left row to the right row with its letter, one unit of 1e-12 away. In the
    // pair with a row twice and once the sizes agree, and the second "1" fails because the only
    // right "1" is already matched.
    const std::vector<RowsPair> pairs = {
        {"no rows", {}, {}, true, true},
        {"no rows and a row", {}, {{"1"}}, false, false},
        {"the same rows", {{"1", "a"}, {"2", NUL}}, {{"1.0", "a"}, {"2", NUL}}, true, true},
        {"the rows turned", {{"1", "a"}, {"2", NUL}}, {{"2", NUL}, {"1", "a"}}, false, true},
        {"a row twice and once", {{"1"}, {"1"}, {"2"}}, {{"1"}, {"2"}, {"2"}}, false, false},
        {"a row with a cell fewer", {{"1", "a"}}, {{"1"}}, false, false},
        {"NULL and the empty text in a row", {{"1", NUL}}, {{"1", ""}}, false, false},
        // A unit of the twelfth digit apart sorts after another row on one side only.
        {"numbers a unit apart that sort apart",
         {{"0.100000000001", "b"}, {"0.100000000001", "a"}},
         {{"0.100000000002", "a"}, {"0.1", "b"}},
         false,
         true},
        {"numbers further apart than a unit", {{"0.1", "a"}}, {{"0.100000000003", "a"}}, false, false},
    };
    const CellComparer comparer;
    for (const RowsPair& pair : pairs)
    {
        EXPECT_EQ(pair.m_isSameInOrder, comparer.SameRowsInOrder(pair.m_left, pair.m_right)) << pair.m_why;
        EXPECT_EQ(pair.m_isSameMultiset, comparer.SameRowMultiset(pair.m_left, pair.m_right)) << pair.m_why;
        // The search walks the left rows and picks among the right ones, so turning the lists
        // makes it pair from the other side.
        EXPECT_EQ(pair.m_isSameMultiset, comparer.SameRowMultiset(pair.m_right, pair.m_left))
            << pair.m_why << ", turned";
    }
}
} // namespace
} // namespace ZEVO_UNITY_ID
