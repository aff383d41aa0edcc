// The engine test bed's text format and the SQLite half of the differential runner: blocks parsed
// with their lines, malformed files refused with the line, tables loaded into SQLite and rows
// compared as multisets. Every case file of the cases folder must parse.
#include "EngineCaseFile.h"
#include "SqliteMirror.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
using namespace Korva::EngineCases;

namespace
{
const char* const ENGINE_CASE_SAMPLE = "# data\n"
                                       "table t (a INTEGER, b VARCHAR(10), c DECIMAL(5,2))\n"
                                       "----\n"
                                       "1\tx\t1.50\n"
                                       "2\tNULL\t(empty)\n"
                                       "\r\n"
                                       "statement ok\r\n"
                                       "INSERT INTO t\n"
                                       "VALUES (3, 'y', 2)\n"
                                       "\n"
                                       "statement error 42S02 TableOrViewNotFound\n"
                                       "SELECT * FROM missing\n"
                                       "\n"
                                       "query IT rowsort\n"
                                       "SELECT a, b FROM t\n"
                                       "----\n"
                                       "1\tx\n"
                                       "\n"
                                       "query I\n"
                                       "SELECT 1\n"
                                       "\n"
                                       "query IT\n"
                                       "SELECT a, b FROM t\n"
                                       "WHERE a = ? OR b = ?\n"
                                       "? 1\tNULL\n"
                                       "? 2\t(empty)\n"
                                       "----\n"
                                       "1\tx\n";

TEST(EngineCaseFileTest, ReadsEveryKindOfBlock)
{
    const std::vector<EngineCase> cases = ParseEngineCases(ENGINE_CASE_SAMPLE, "sample.test");
    // An assertion, not an expectation: the lines below index the list and must not run if it is
    // shorter.
    ASSERT_EQ(6u, cases.size());

    EXPECT_EQ(CASE_TABLE, cases[0].m_kind);
    // Skipped comment lines count towards the line number.
    EXPECT_EQ(2, cases[0].m_line);
    EXPECT_EQ("t", cases[0].m_sql);
    ASSERT_EQ(3u, cases[0].m_columns.size());
    // The comma inside the parentheses must not have split this column in two.
    EXPECT_EQ("DECIMAL(5,2)", cases[0].m_columns[2].m_type);
    ASSERT_EQ(2u, cases[0].m_rows.size());
    // A null cell has no value, while the empty string beside it has one; mixing them up would
    // make the two compare equal.
    EXPECT_FALSE(cases[0].m_rows[1][1].has_value());
    EXPECT_EQ("", cases[0].m_rows[1][2].value());
    // Writing the row back gives the text it was read from.
    EXPECT_EQ("2\tNULL\t(empty)", FormatCaseRow(cases[0].m_rows[1]));

    EXPECT_EQ(CASE_STATEMENT_OK, cases[1].m_kind);
    // The lines are joined with a newline between them and none at the end.
    EXPECT_EQ("INSERT INTO t\nVALUES (3, 'y', 2)", cases[1].m_sql);

    EXPECT_EQ(CASE_STATEMENT_ERROR, cases[2].m_kind);
    EXPECT_EQ("42S02", cases[2].m_sqlState);
    EXPECT_EQ("TableOrViewNotFound", cases[2].m_messageKey);

    EXPECT_EQ(CASE_QUERY, cases[3].m_kind);
    EXPECT_EQ("IT", cases[3].m_columnTypes);
    EXPECT_TRUE(cases[3].m_rowSort);
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // of its own arguments.
    EXPECT_EQ((std::vector<CaseRow>{{std::string("1"), std::string("x")}}), cases[3].m_rows);

    // A query without the rows mark is accepted and expects no rows.
    EXPECT_FALSE(cases[4].m_rowSort);
    EXPECT_TRUE(cases[4].m_rows.empty());
    EXPECT_TRUE(cases[4].m_parameterSets.empty());

    // Parameter lines end the SQL text; each is one set, NULL and (empty) as in rows.
    EXPECT_EQ("SELECT a, b FROM t\nWHERE a = ? OR b = ?", cases[5].m_sql);
    EXPECT_EQ((std::vector<CaseRow>{{std::string("1"), std::nullopt}, {std::string("2"), std::string()}}),
              cases[5].m_parameterSets);
    EXPECT_EQ(1u, cases[5].m_rows.size());
}

// The types line may follow the parameter lines, and neither becomes part of the SQL text.
TEST(EngineCaseFileTest, ReadsTheDescribedTypesOfAQuery)
{
    const std::vector<EngineCase> cases =
        ParseEngineCases("query TT\nSELECT 1.5 * ?, b\nFROM t\n? 2\ntypes DECIMAL(6,3)\tINTERVAL DAY TO "
                         "SECOND\n----\n3.0\tx\n\n"
                         "query T\nSELECT 1.5\ntypes  DECIMAL(2,1) \n",
                         "types.test");
    ASSERT_EQ(2u, cases.size());
    EXPECT_EQ("SELECT 1.5 * ?, b\nFROM t", cases[0].m_sql);
    // Cells are split at tabs only, so the blanks in the interval type do not cut it into several
    // cells.
    EXPECT_EQ((CaseRow{std::string("DECIMAL(6,3)"), std::string("INTERVAL DAY TO SECOND")}),
              cases[0].m_describedTypes);
    EXPECT_EQ(1u, cases[0].m_parameterSets.size());
    EXPECT_EQ(1u, cases[0].m_rows.size());
    // The second blank after the word and the one at the end of the line are trimmed away.
    EXPECT_EQ((CaseRow{std::string("DECIMAL(2,1)")}), cases[1].m_describedTypes);
    EXPECT_TRUE(cases[1].m_rows.empty());
}

// Puts every optional part of a statement header to use, alone and together, and the two kinds of
// block that have no SQL text.
TEST(EngineCaseFileTest, ReadsRowCountsRepeatsCallsAndConnections)
{
    const std::vector<EngineCase> cases = ParseEngineCases(
        "statement count 2 0 5\nUPDATE t SET a = 1 WHERE b = ?\n? 1\n? 2\n? 3\n\n"
        "statement count 0 repeat 3\nDELETE FROM t\n\n"
        "statement error 22001 RightDataTruncation column 2 repeat 2\nINSERT INTO t VALUES (1, 'x')\n\n"
        "statement error 22001 column 1\nINSERT INTO t VALUES ('x')\n\n"
        "calls\nappend\nwrite b  x y\nfinish\n\n"
        "calls\n\n"
        "connection rowcounts sum\n",
        "forms.test");
    ASSERT_EQ(7u, cases.size());
    EXPECT_EQ(CASE_STATEMENT_OK, cases[0].m_kind);
    EXPECT_TRUE(cases[0].m_checkRowCounts);
    // Three counts stand beside three parameter sets here, but the parser does not compare the two
    // numbers, since the sets may also be summed into one count.
    EXPECT_EQ((std::vector<long long>{2, 0, 5}), cases[0].m_rowCounts);
    EXPECT_EQ(3u, cases[0].m_parameterSets.size());
    // Without "repeat" the default of one execution stays.
    EXPECT_EQ(1, cases[0].m_executions);

    EXPECT_EQ((std::vector<long long>{0}), cases[1].m_rowCounts);
    EXPECT_EQ(3, cases[1].m_executions);

    EXPECT_EQ(CASE_STATEMENT_ERROR, cases[2].m_kind);
    // All parts at once: "repeat 2" is taken off the end first, then the key, then the column
    // number.
    EXPECT_EQ("RightDataTruncation", cases[2].m_messageKey);
    EXPECT_EQ(std::optional<long long>(2), cases[2].m_errorColumn);
    EXPECT_EQ(2, cases[2].m_executions);
    // With "column" right after the SQLSTATE the key is left out, and the word must not be taken
    // for one.
    EXPECT_EQ("", cases[3].m_messageKey);
    EXPECT_EQ(std::optional<long long>(1), cases[3].m_errorColumn);
    // Only a "count" header sets this; an error block leaves it off.
    EXPECT_FALSE(cases[3].m_checkRowCounts);

    // A call line is taken as written, inner spaces kept; a calls block alone expects no call.
    EXPECT_EQ(CASE_STORE_CALLS, cases[4].m_kind);
    EXPECT_EQ((std::vector<std::string>{"append", "write b  x y", "finish"}), cases[4].m_calls);
    EXPECT_TRUE(cases[5].m_calls.empty());

    EXPECT_EQ(CASE_CONNECTION, cases[6].m_kind);
    EXPECT_EQ("rowcounts", cases[6].m_setting);
    EXPECT_EQ("sum", cases[6].m_settingValue);
}

// The parser keeps "out:" and "inout:" cells as plain text. "inout:NULL" is text too, since only a
// whole cell of NULL is the null value.
TEST(EngineCaseFileTest, ReadsTheOutputValuesOfEachParameterSet)
{
    const std::vector<EngineCase> cases = ParseEngineCases("statement ok\n"
                                                           "{? = call p(?, ?)}\n"
                                                           "? out:\t1\tinout:2\n"
                                                           "? out:\t3\tinout:NULL\n"
                                                           "=> 3\t1\n"
                                                           "=> NULL\tNULL\n",
                                                           "outputs.test");
    ASSERT_EQ(1u, cases.size());
    EXPECT_EQ((std::vector<CaseRow>{{std::string("out:"), std::string("1"), std::string("inout:2")},
                                    {std::string("out:"), std::string("3"), std::string("inout:NULL")}}),
              cases[0].m_parameterSets);
    // Two values for three markers: the output line has cells only for the "out:" and "inout:"
    // markers, so its width is not checked against that of the parameter set.
    EXPECT_EQ((std::vector<CaseRow>{{std::string("3"), std::string("1")}, {std::nullopt, std::nullopt}}),
              cases[0].m_outputSets);
}

TEST(EngineCaseFileTest, ColumnTypesReadTheirLengthPrecisionAndScale)
{
    // Lower case, blanks around the type and a blank after the comma are all accepted.
    const CaseColumnType decimal = ParseCaseColumnType(" decimal(5, 2) ");
    EXPECT_EQ(SQL_DECIMAL, decimal.m_sqlType);
    EXPECT_EQ(5, decimal.m_precision);
    EXPECT_EQ(2, decimal.m_scale);
    const CaseColumnType text = ParseCaseColumnType("WVARCHAR(12)");
    EXPECT_EQ(SQL_WVARCHAR, text.m_sqlType);
    EXPECT_EQ(12, text.m_length);
    EXPECT_EQ(SQL_TYPE_TIMESTAMP, ParseCaseColumnType("TIMESTAMP").m_sqlType);
    const CaseColumnType unsignedType = ParseCaseColumnType("bigint unsigned");
    EXPECT_EQ(SQL_BIGINT, unsignedType.m_sqlType);
    EXPECT_TRUE(unsignedType.m_isUnsigned);
    EXPECT_FALSE(ParseCaseColumnType("BIGINT").m_isUnsigned);
    EXPECT_TRUE(ParseCaseColumnType("TINYINT UNSIGNED").m_isUnsigned);
    // The double blank must shrink to one before the lookup. For an interval the first number goes
    // to the length and the second to the precision, unlike DECIMAL above.
    const CaseColumnType interval = ParseCaseColumnType("interval  day to second(9, 3)");
    EXPECT_EQ(SQL_INTERVAL_DAY_TO_SECOND, interval.m_sqlType);
    EXPECT_EQ(9, interval.m_length);
    EXPECT_EQ(3, interval.m_precision);
    EXPECT_EQ(SQL_INTERVAL_MONTH, ParseCaseColumnType("INTERVAL MONTH").m_sqlType);
    // Each word is known by itself, but the table has no entry for them in this order.
    EXPECT_THROW(ParseCaseColumnType("INTERVAL SECOND TO DAY"), std::runtime_error);
    EXPECT_THROW(ParseCaseColumnType("DOUBLE UNSIGNED"), std::runtime_error);
    EXPECT_THROW(ParseCaseColumnType("GEOMETRY"), std::runtime_error);
    // The name is found here; what makes it throw is the missing closing parenthesis.
    EXPECT_THROW(ParseCaseColumnType("CHAR(3"), std::runtime_error);
}

// Shared by every malformed statement header below. It holds the line number 1, so a text that
// uses it must have its header on the first line.
const char* const STATEMENT_HEADER_ERROR =
    "bad.test:1: expected 'statement ok', 'statement count N...' or "
    "'statement error SQLSTATE [key] [column N]', then maybe 'repeat N'";

// A text that must be refused and the whole message it must raise, with the file name and line in
// front.
struct MalformedCase
{
    std::string m_text;
    std::string m_message;
};

// Needs no members; it only gives the test access to its parameter.
class EngineCaseErrorTest : public ::testing::TestWithParam<MalformedCase>
{
};

TEST_P(EngineCaseErrorTest, NamesTheFileAndLine)
{
    // Stays empty if nothing is thrown. No expected message is empty, so a text wrongly accepted
    // fails in the comparison below.
    std::string message;
    try
    {
        ParseEngineCases(GetParam().m_text, "bad.test");
    }
    catch (const std::runtime_error& e)
    {
        message = e.what();
    }
    // The message is compared in full, so rewording an error in the parser means changing it in
    // the list below as well.
    EXPECT_EQ(GetParam().m_message, message);
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, EngineCaseErrorTest,
    ::testing::Values(
        MalformedCase{"\nselect 1\n", "bad.test:2: unknown block 'select'"},
        MalformedCase{"query IX\nSELECT 1\n", "bad.test:1: expected 'query <I|R|T...> [rowsort|nosort]'"},
        MalformedCase{"query I\nSELECT 1\n----\n1\t2\n", "bad.test:1: row 1 has 2 cells for 1 columns"},
        MalformedCase{"statement error\nSELECT 1\n", STATEMENT_HEADER_ERROR},
        MalformedCase{"statement count\nSELECT 1\n", STATEMENT_HEADER_ERROR},
        MalformedCase{"statement count 1 x\nSELECT 1\n", STATEMENT_HEADER_ERROR},
        MalformedCase{"statement ok repeat 0\nSELECT 1\n", STATEMENT_HEADER_ERROR},
        MalformedCase{"statement error 22001 key column\nSELECT 1\n", STATEMENT_HEADER_ERROR},
        MalformedCase{"statement error 22001 key extra\nSELECT 1\n", STATEMENT_HEADER_ERROR},
        MalformedCase{"calls now\n", "bad.test:1: expected 'calls' alone on its line"},
        MalformedCase{"connection rowcounts all\n", "bad.test:1: expected 'connection rowcounts sum|each'"},
        MalformedCase{"connection rowcounts sum\nx\n", "bad.test:2: a connection block is one line"},
        MalformedCase{"statement ok\nSELECT 1\n----\n1\n", "bad.test:1: a statement has no rows"},
        MalformedCase{"statement ok\n", "bad.test:1: the block has no SQL text"},
        MalformedCase{"table t\n----\n", "bad.test:1: a table needs its columns in parentheses"},
        MalformedCase{"table t (a)\n----\n", "bad.test:1: a column needs a name and a type: 'a'"},
        MalformedCase{"query I\nSELECT ?\n? 1\n? 1\t2\n",
                      "bad.test:1: every parameter set needs the same number of values"},
        MalformedCase{"query I\nSELECT ?\n? 1\nFROM t\n", "bad.test:4: parameter lines end the SQL text"},
        MalformedCase{"query I\nSELECT 1\ntypes INTEGER\nFROM t\n",
                      "bad.test:4: a 'types ' line ends the SQL text"},
        MalformedCase{"query I\nSELECT 1\ntypes INTEGER\ntypes INTEGER\n",
                      "bad.test:4: a query has one 'types ' line"},
        MalformedCase{"query II\nSELECT 1, 2\ntypes INTEGER\n",
                      "bad.test:1: the 'types ' line has 1 cells for 2 columns"},
        MalformedCase{"statement ok\n{call p(?)}\n? out:\n? out:\n=> 1\n",
                      "bad.test:1: one '=> ' line of output values per parameter set"}));

TEST(SqliteMirrorTest, LoadsTablesAndAnswersQueriesAsText)
{
    // The last two rows share a = 2, so their order depends on the second sort column.
    const std::vector<EngineCase> cases =
        ParseEngineCases("table \"odd name\" (a INTEGER, r DOUBLE, b VARCHAR(10))\n"
                         "----\n"
                         "007\t0.5\tx\n"
                         "2\tNULL\t(empty)\n"
                         "2\t1e300\tNULL\n",
                         "load.test");
    SqliteMirror mirror;
    // A copy, because the parsed list is const and the name has to be changed.
    EngineCase table = cases[0];
    // The parser kept the double quotes as part of the name; Load is given the bare name here, and
    // the query below quotes it itself.
    table.m_sql = "odd name";
    mirror.Load(table);
    // SQL promises no row order without ORDER BY, and the checks below go by index.
    const std::vector<CaseRow> rows = mirror.Query("SELECT a, r, b FROM \"odd name\" ORDER BY a, r");
    ASSERT_EQ(3u, rows.size());
    // SQLite puts NULL first; the text 007 went in as the integer 7.
    EXPECT_EQ("2\tNULL\t(empty)", FormatCaseRow(rows[0]));
    // The value went in as 1e300 and reads back as 1e+300: the text comes from the stored number,
    // not from the case file.
    EXPECT_EQ("2\t1e+300\tNULL", FormatCaseRow(rows[1]));
    EXPECT_EQ("7\t0.5\tx", FormatCaseRow(rows[2]));

    // The same pattern as in the malformed cases: the message stays empty, and the check fails, if
    // the query does not throw.
    std::string message;
    try
    {
        mirror.Query("SELECT * FROM missing");
    }
    catch (const std::runtime_error& e)
    {
        message = e.what();
    }
    // Looks for a part of the message only, so that text around it does not matter.
    EXPECT_NE(std::string::npos, message.find("no such table: missing")) << message;
}

// The order of rows must not matter, but how often each one occurs must.
TEST(SqliteMirrorTest, RowsCompareAsMultisets)
{
    const CaseRow one{std::string("1")};
    const CaseRow none{std::nullopt};
    // Both sides hold the value twice and the null row once, in a different order.
    EXPECT_TRUE(SameRowMultiset({one, none, one}, {one, one, none}));
    EXPECT_FALSE(SameRowMultiset({one, none}, {one, one, none}));
    // Same size and same distinct rows, but two nulls against one: comparing sizes, or the rows as
    // plain sets, would wrongly accept this pair.
    EXPECT_FALSE(SameRowMultiset({one, none, none}, {one, one, none}));
}

// Finds a malformed case file without a driver or a connection. It checks the format only; column
// types are not looked up here.
TEST(EngineCaseFilesTest, EveryCaseFileParses)
{
    const std::filesystem::path folder =
        std::filesystem::path(ZEVO_SOURCE_DIR) / "tests" / "sqlengine" / "cases";
    int files = 0;
    // Goes through this folder only, not through folders inside it.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        if (".test" != entry.path().extension())
        {
            continue;
        }
        ++files;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        // An expectation, so the loop goes on after a bad file and one run reports them all, each
        // with its path.
        EXPECT_NO_THROW(ParseEngineCases(text.str(), entry.path().filename().string())) << entry.path();
    }
    // With no file found the loop would check nothing and the test would pass, so at least one is
    // required.
    EXPECT_LT(0, files);
}
} // namespace
} // namespace ZEVO_UNITY_ID
