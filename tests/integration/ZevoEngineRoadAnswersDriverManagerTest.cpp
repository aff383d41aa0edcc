// The engine road's answers through unixODBC against the test ZevoServer2 and its WebHDFS peer.
// Text beyond ASCII: the environment table's values (set through SSP_ keys, arriving from the
// server as UTF-8), a temporary table's values and markers bound as narrow and as wide text go
// through every string function, comparison and LIKE counting characters, never the bytes UTF-8
// stores them in; each answer is read narrow and wide. Statements SQL allows are answered: CAST
// to DECIMAL(p,s), described so, a join whose condition holds an AND under a NOT, block comments
// anywhere, and markers alone nested beside text; a WITH naming one query twice and GRANT on a
// temporary table are refused by what is wrong. Every call that could hang runs with a bound.
#include "BoundedCall.h"
#include "EngineRoadText.h"
#include "ZevoDriverManagerFixture.h"
#include "tests/zevo/WebHdfsTestServer.h"

#include <gtest/gtest.h>

#include <sql.h>
#include <sqlext.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using EngineRoadText::ReadCell;
using EngineRoadText::TextParameter;

typedef std::vector<std::optional<std::string>> TextRow;

// A statement over the environment table (the engine's, always) or temporary tables, with its
// markers' values and what it must give: rows, or a SQLSTATE and a text its message holds.
struct RoadCase
{
    std::string m_sql;
    std::vector<std::string> m_values;
    std::vector<TextRow> m_rows;
    std::string m_state;
    std::string m_message;
};

class ZevoEngineRoadAnswersTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_hdfs.Start());
        ZevoDriverManagerFixture::SetUp();
        // The SSP_ values reach the environment table as the server keeps them, in UTF-8.
        std::string failure;
        ASSERT_TRUE(EngineRoadText::ConnectUtf8(
            m_connection,
            "DRIVER={Zevo};ZevoServerType=2;AuthMech=0;Host=127.0.0.1;Port=" +
                std::to_string(m_server.Port()) + ";UseNativeQuery=0;WebHDFSHost=127.0.0.1;WebHDFSPort=" +
                std::to_string(m_hdfs.NameNodePort()) +
                ";SSP_tx.a=été;SSP_tx.b=a日b;SSP_tx.c=Ab;SSP_tx.n=-12.3456789",
            m_statement, failure))
            << failure;
    }

    std::vector<std::string> ServerArguments() const override { return {"--hdfs-root", m_hdfs.Root()}; }

    void Run(const std::string& in_sql)
    {
        SQLFreeStmt(m_statement, SQL_CLOSE);
        ZevoDriverManager::RunBounded(
            in_sql,
            [&]
            {
                ASSERT_TRUE(SQL_SUCCEEDED(EngineRoadText::ExecuteUtf8(m_statement, in_sql)))
                    << in_sql << "\n"
                    << Diagnostic(SQL_HANDLE_STMT, m_statement);
            },
            [&] { m_server.Stop(); });
        SQLFreeStmt(m_statement, SQL_CLOSE);
    }

    // The rows of in_sql with the text markers bound (narrow or wide), every cell read narrow or
    // wide; a failing call fails the test and gives no rows.
    std::vector<TextRow> Rows(const std::string& in_sql, std::vector<TextParameter> in_parameters,
                              bool in_wideRead)
    {
        std::vector<TextRow> rows;
        ZevoDriverManager::RunBounded(
            in_sql,
            [&]
            {
                SQLFreeStmt(m_statement, SQL_CLOSE);
                SQLFreeStmt(m_statement, SQL_RESET_PARAMS);
                ASSERT_EQ(SQL_SUCCESS, EngineRoadText::PrepareUtf8(m_statement, in_sql))
                    << in_sql << "\n"
                    << Diagnostic(SQL_HANDLE_STMT, m_statement);
                for (std::size_t p = 0; p < in_parameters.size(); ++p)
                {
                    ASSERT_EQ(SQL_SUCCESS,
                              in_parameters[p].Bind(m_statement, static_cast<SQLUSMALLINT>(p + 1)));
                }
                ASSERT_EQ(SQL_SUCCESS, SQLExecute(m_statement)) << in_sql << "\n"
                                                                << Diagnostic(SQL_HANDLE_STMT, m_statement);
                SQLSMALLINT count = 0;
                SQLNumResultCols(m_statement, &count);
                SQLRETURN fetched;
                while (SQL_SUCCEEDED(fetched = SQLFetch(m_statement)))
                {
                    TextRow row;
                    for (SQLUSMALLINT c = 1; c <= static_cast<SQLUSMALLINT>(count); ++c)
                    {
                        SQLRETURN read = SQL_SUCCESS;
                        row.push_back(ReadCell(m_statement, c, in_wideRead, read));
                        EXPECT_EQ(SQL_SUCCESS, read) << in_sql << " column " << c << "\n"
                                                     << Diagnostic(SQL_HANDLE_STMT, m_statement);
                    }
                    rows.push_back(row);
                }
                EXPECT_EQ(SQL_NO_DATA, fetched) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            },
            [&] { m_server.Stop(); });
        return rows;
    }

    // The SQL type, column size and decimal digits SQLDescribeCol gives each column of in_sql.
    std::vector<std::vector<SQLULEN>> Described(const std::string& in_sql)
    {
        std::vector<std::vector<SQLULEN>> columns;
        ZevoDriverManager::RunBounded(
            in_sql,
            [&]
            {
                SQLFreeStmt(m_statement, SQL_CLOSE);
                ASSERT_EQ(SQL_SUCCESS, EngineRoadText::PrepareUtf8(m_statement, in_sql))
                    << Diagnostic(SQL_HANDLE_STMT, m_statement);
                SQLSMALLINT count = 0;
                SQLNumResultCols(m_statement, &count);
                for (SQLUSMALLINT c = 1; c <= static_cast<SQLUSMALLINT>(count); ++c)
                {
                    SQLCHAR name[64] = {0};
                    SQLSMALLINT nameLength = 0;
                    SQLSMALLINT type = 0;
                    SQLULEN size = 0;
                    SQLSMALLINT digits = 0;
                    SQLSMALLINT nullable = 0;
                    ASSERT_EQ(SQL_SUCCESS, SQLDescribeCol(m_statement, c, name, sizeof(name), &nameLength,
                                                          &type, &size, &digits, &nullable));
                    columns.push_back({static_cast<SQLULEN>(type), size, static_cast<SQLULEN>(digits)});
                }
            },
            [&] { m_server.Stop(); });
        return columns;
    }

    // What an application gets for in_sql prepared as narrow or wide text (in_wide) with the text
    // markers bound the same way, every cell read the same way too: the rows, or the SQLSTATE and
    // message of the first call that failed.
    struct Answer
    {
        std::vector<TextRow> m_rows;
        std::string m_state;
        std::string m_message;
    };
    Answer Ask(const std::string& in_sql, const std::vector<std::string>& in_values, bool in_wide)
    {
        Answer answer;
        ZevoDriverManager::RunBounded(
            in_sql,
            [&]
            {
                SQLFreeStmt(m_statement, SQL_CLOSE);
                SQLFreeStmt(m_statement, SQL_RESET_PARAMS);
                std::vector<TextParameter> parameters;
                for (const std::string& value : in_values)
                {
                    parameters.emplace_back(value, in_wide);
                }
                SQLRETURN result = in_wide ? EngineRoadText::PrepareUtf8(m_statement, in_sql)
                                           : SQLPrepare(m_statement, (SQLCHAR*)in_sql.c_str(),
                                                        static_cast<SQLINTEGER>(in_sql.size()));
                for (std::size_t p = 0; SQL_SUCCEEDED(result) && (p < parameters.size()); ++p)
                {
                    result = parameters[p].Bind(m_statement, static_cast<SQLUSMALLINT>(p + 1));
                }
                if (SQL_SUCCEEDED(result))
                {
                    result = SQLExecute(m_statement);
                }
                SQLSMALLINT count = 0;
                if (SQL_SUCCEEDED(result))
                {
                    result = SQLNumResultCols(m_statement, &count);
                }
                while (SQL_SUCCEEDED(result) && (0 < count) && SQL_SUCCEEDED(result = SQLFetch(m_statement)))
                {
                    TextRow row;
                    for (SQLUSMALLINT c = 1; SQL_SUCCEEDED(result) && (c <= static_cast<SQLUSMALLINT>(count));
                         ++c)
                    {
                        row.push_back(ReadCell(m_statement, c, in_wide, result));
                    }
                    answer.m_rows.push_back(row);
                }
                if (SQL_ERROR == result)
                {
                    answer.m_state = State();
                    answer.m_message = Diagnostic(SQL_HANDLE_STMT, m_statement);
                }
            },
            [&] { m_server.Stop(); });
        SQLFreeStmt(m_statement, SQL_CLOSE);
        return answer;
    }

    // Each case prepared as narrow and as wide text, markers bound and cells read the same way.
    void ExpectCases(const std::vector<RoadCase>& in_cases)
    {
        for (const RoadCase& c : in_cases)
        {
            for (const bool wide : {false, true})
            {
                const Answer answer = Ask(c.m_sql, c.m_values, wide);
                const std::string how = c.m_sql + (wide ? " (wide)" : " (narrow)");
                EXPECT_EQ(c.m_state, answer.m_state) << how << "\n" << answer.m_message;
                EXPECT_EQ(c.m_rows, answer.m_rows) << how;
                EXPECT_NE(std::string::npos, answer.m_message.find(c.m_message)) << how << "\n"
                                                                                 << answer.m_message;
            }
        }
    }

    ZevoTest::WebHdfsTestServer m_hdfs;
};

TextRow Texts(std::initializer_list<const char*> in_cells)
{
    TextRow row;
    for (const char* cell : in_cells)
    {
        row.push_back(nullptr == cell ? std::nullopt : std::optional<std::string>(cell));
    }
    return row;
}

// Every string function over column values that arrived as UTF-8, read narrow and wide.
TEST_F(ZevoEngineRoadAnswersTest, StringFunctionsCountTheCharactersOfColumnValues)
{
    const std::string sql =
        "SELECT ENVKEY, {fn LENGTH(ENVVALUE)}, {fn LEFT(ENVVALUE, 2)}, {fn RIGHT(ENVVALUE, 2)}, "
        "{fn SUBSTRING(ENVVALUE, 2, 1)}, {fn SUBSTRING(ENVVALUE, 3)}, {fn LOCATE('b', ENVVALUE)}, "
        "{fn LOCATE('é', ENVVALUE, 2)}, {fn INSERT(ENVVALUE, 2, 1, 'X')}, {fn REPLACE(ENVVALUE, 'é', 'e')}, "
        "{fn UCASE(ENVVALUE)}, {fn LCASE(ENVVALUE)}, {fn LTRIM(ENVVALUE)}, {fn RTRIM(ENVVALUE)}, "
        "{fn LOCATE('日', ENVVALUE)} FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY IN ('tx.a', 'tx.b') ORDER BY "
        "ENVKEY";
    const std::vector<TextRow> expected = {
        Texts({"tx.a", "3", "ét", "té", "t", "é", "0", "3", "éXé", "ete", "ÉTÉ", "été", "été", "été", "0"}),
        Texts({"tx.b", "3", "a日", "日b", "日", "b", "3", "0", "aXb", "a日b", "A日B", "a日b", "a日b", "a日b",
               "2"})};
    for (const bool wide : {false, true})
    {
        SCOPED_TRACE(wide ? "read wide" : "read narrow");
        EXPECT_EQ(expected, Rows(sql, {}, wide));
    }
}

// Markers bound to text beyond ASCII, narrow and wide, in functions and in comparisons with
// column values: each counts characters and compares the same text as equal.
TEST_F(ZevoEngineRoadAnswersTest, MarkersAndComparisonsWorkOnCharacters)
{
    for (const bool wideBinding : {false, true})
    {
        SCOPED_TRACE(wideBinding ? "bound wide" : "bound narrow");
        EXPECT_EQ(
            (std::vector<TextRow>{Texts({"3", "é", "t", "2"})}),
            Rows("SELECT {fn LENGTH(?)}, {fn SUBSTRING(?, 3, 2)}, {fn RIGHT(?, 1)}, {fn LOCATE('t', ?)} "
                 "FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = 'tx.a'",
                 {TextParameter("été", wideBinding), TextParameter("été", wideBinding),
                  TextParameter("ét", wideBinding), TextParameter("été", wideBinding)},
                 false));
        EXPECT_EQ((std::vector<TextRow>{Texts({"tx.a"})}),
                  Rows("SELECT ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVVALUE = ? AND "
                       "{fn LENGTH(ENVVALUE)} = {fn LENGTH(?)}",
                       {TextParameter("été", wideBinding), TextParameter("été", wideBinding)}, true));
        EXPECT_EQ((std::vector<TextRow>{Texts({"tx.b"})}),
                  Rows("SELECT ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY LIKE 'tx.%' AND ENVVALUE > ? "
                       "AND {fn SUBSTRING(ENVVALUE, 2, 1)} = ?",
                       {TextParameter("Az", wideBinding), TextParameter("日", wideBinding)}, false));
    }
    // LIKE's _ stands for one character, however many bytes it takes, the pattern bound too.
    for (const bool wideBinding : {false, true})
    {
        EXPECT_EQ((std::vector<TextRow>{Texts({"tx.a"})}),
                  Rows("SELECT ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVVALUE LIKE ?",
                       {TextParameter("_t_", wideBinding)}, false))
            << (wideBinding ? "bound wide" : "bound narrow");
    }
    EXPECT_EQ(
        (std::vector<TextRow>{Texts({"tx.a"}), Texts({"tx.b"})}),
        Rows("SELECT ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVVALUE LIKE '_t_' OR ENVVALUE LIKE 'a_b' "
             "ORDER BY ENVKEY",
             {}, false));
}

// A temporary table's values come back from WebHDFS as UTF-8 too; read beside the environment
// table, the engine answers the statement, and counts characters there as well.
TEST_F(ZevoEngineRoadAnswersTest, TemporaryTableValuesAreCountedInCharacters)
{
    Run("CREATE TABLE `#u` (n INT, v STRING, c CHAR(3))");
    Run("INSERT INTO `#u` VALUES (1, 'été', 'été'), (2, 'a日b', 'a日b'), (3, 'Ab', 'Abc')");
    const std::string sql = "SELECT u.n, {fn LENGTH(u.v)}, {fn RIGHT(u.v, 2)}, {fn SUBSTRING(u.c, 2, 2)}, "
                            "{fn LENGTH(u.c)}, {fn UCASE(u.c)} FROM `#u` u, ZEVO_SYSTEM.ZEVO_SYSTEM e "
                            "WHERE e.ENVKEY = 'tx.c' AND u.v <> e.ENVVALUE ORDER BY u.n";
    const std::vector<TextRow> expected = {Texts({"1", "3", "té", "té", "3", "ÉTÉ"}),
                                           Texts({"2", "3", "日b", "日b", "3", "A日B"})};
    for (const bool wide : {false, true})
    {
        SCOPED_TRACE(wide ? "read wide" : "read narrow");
        EXPECT_EQ(expected, Rows(sql, {}, wide));
    }
    Run("DROP TABLE `#u`");
}
// A CAST to DECIMAL(p,s) or NUMERIC(p) is described with the precision and scale it names: clients
// size their buffers by what is described.
TEST_F(ZevoEngineRoadAnswersTest, CastsAreDescribedWithTheirPrecisionAndScale)
{
    const std::string sql = "SELECT CAST(ENVVALUE AS DECIMAL(10,2)), CAST(2.5 AS NUMERIC(4)) "
                            "FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = 'tx.n'";
    EXPECT_EQ((std::vector<std::vector<SQLULEN>>{{SQL_DECIMAL, 10, 2}, {SQL_NUMERIC, 4, 0}}), Described(sql));
    EXPECT_EQ((std::vector<TextRow>{Texts({"-12.34", "2"})}), Rows(sql, {}, false));
    // A marker beside a decimal literal takes its kind and scale, not its size.
    EXPECT_EQ((std::vector<TextRow>{Texts({"1"})}),
              Rows("SELECT COUNT(*) FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = 'tx.n' AND (? = 2.20 OR "
                   "-12.34 IN (?, 3.5))",
                   {TextParameter("18.94", false), TextParameter("-12.34", false)}, false));
}

// A decimal literal is described by its text, and so is the arithmetic over literals: a client that
// sizes its buffers by SQLDescribeCol (digits, a sign and a point) reads each value whole, by
// SQLGetData narrow and wide and through columns bound narrow and wide.
TEST_F(ZevoEngineRoadAnswersTest, LiteralArithmeticIsDescribedByTheLiteralsText)
{
    const std::string sql = "SELECT 12345678.25 + 1.2345, 1.25 * 1.5, ROUND(0.99999, 4), 1.25 / 0.5, -0.05 "
                            "FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = 'tx.n'";
    const std::vector<std::vector<SQLULEN>> described = Described(sql);
    EXPECT_EQ((std::vector<std::vector<SQLULEN>>{{SQL_DECIMAL, 13, 4},
                                                 {SQL_DECIMAL, 6, 3},
                                                 {SQL_DECIMAL, 7, 5},
                                                 {SQL_DECIMAL, 8, 6},
                                                 {SQL_DECIMAL, 3, 2}}),
              described);
    const TextRow expected = Texts({"12345679.4845", "1.875", "1.0000", "2.500000", "-0.05"});
    for (const bool wide : {false, true})
    {
        EXPECT_EQ((std::vector<TextRow>{expected}), Rows(sql, {}, wide)) << (wide ? "wide" : "narrow");
    }
    ASSERT_EQ(expected.size(), described.size());
    for (const bool wide : {false, true})
    {
        ZevoDriverManager::RunBounded(
            sql,
            [&]
            {
                SQLFreeStmt(m_statement, SQL_CLOSE);
                SQLFreeStmt(m_statement, SQL_UNBIND);
                ASSERT_EQ(SQL_SUCCESS, EngineRoadText::PrepareUtf8(m_statement, sql))
                    << Diagnostic(SQL_HANDLE_STMT, m_statement);
                // Each buffer as a client sizes it from the description: the digits, a sign, a
                // point and the terminator.
                std::vector<std::vector<char>> narrow(described.size());
                std::vector<std::vector<SQLWCHAR>> wideBuffers(described.size());
                std::vector<SQLLEN> lengths(described.size(), 0);
                for (std::size_t c = 0; c < described.size(); ++c)
                {
                    const SQLULEN room = described[c][1] + 3;
                    const SQLUSMALLINT column = static_cast<SQLUSMALLINT>(c + 1);
                    if (wide)
                    {
                        wideBuffers[c].assign(room, 0);
                        ASSERT_EQ(SQL_SUCCESS,
                                  SQLBindCol(m_statement, column, SQL_C_WCHAR, wideBuffers[c].data(),
                                             static_cast<SQLLEN>(room * sizeof(SQLWCHAR)), &lengths[c]));
                    }
                    else
                    {
                        narrow[c].assign(room, '\0');
                        ASSERT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, column, SQL_C_CHAR, narrow[c].data(),
                                                          static_cast<SQLLEN>(room), &lengths[c]));
                    }
                }
                ASSERT_EQ(SQL_SUCCESS, SQLExecute(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
                // SQL_SUCCESS, not 01004: nothing is cut.
                ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
                for (std::size_t c = 0; c < described.size(); ++c)
                {
                    const std::string value =
                        wide ? EngineRoadText::Utf8(
                                   std::u16string(reinterpret_cast<const char16_t*>(wideBuffers[c].data()),
                                                  static_cast<std::size_t>(lengths[c]) / sizeof(SQLWCHAR)))
                             : std::string(narrow[c].data(), static_cast<std::size_t>(lengths[c]));
                    EXPECT_EQ(expected[c].value(), value)
                        << "column " << (c + 1) << (wide ? " wide" : " narrow");
                }
                EXPECT_EQ(SQL_NO_DATA, SQLFetch(m_statement));
                SQLFreeStmt(m_statement, SQL_CLOSE);
                SQLFreeStmt(m_statement, SQL_UNBIND);
            },
            [&] { m_server.Stop(); });
    }
    // A marker beside a literal holds a value with more integer digits than the literal's text.
    EXPECT_EQ((std::vector<TextRow>{Texts({"1"})}),
              Rows("SELECT COUNT(*) FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = 'tx.n' AND 2.20 < ? AND "
                   "? > -0.5",
                   {TextParameter("18.94", false), TextParameter("12342.50", true)}, false));
}

// Statements SQL allows, once refused: CAST to a type with its precision and scale, and a join
// condition whose AND stands under a NOT (neither conjunct may leave it for one side of the join).
TEST_F(ZevoEngineRoadAnswersTest, CastsWithTypeAttributesAndConditionsUnderNotAreAnswered)
{
    EXPECT_EQ((std::vector<TextRow>{Texts({"tx.a", "tx.a"}), Texts({"tx.c", "tx.c"})}),
              Rows("SELECT a.ENVKEY, b.ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM a, ZEVO_SYSTEM.ZEVO_SYSTEM b "
                   "WHERE a.ENVKEY = b.ENVKEY AND a.ENVKEY IN ('tx.a', 'tx.b', 'tx.c') AND "
                   "NOT (a.ENVKEY = 'tx.b' AND b.ENVVALUE = 'a日b') ORDER BY 1",
                   {}, false));
    // Cut toward zero to the scale named, without a warning (a read with one fails).
    EXPECT_EQ((std::vector<TextRow>{Texts({"-12.34", "-12.3456", "-12", "2", "-2"})}),
              Rows("SELECT CAST(ENVVALUE AS DECIMAL(10,2)), CAST(ENVVALUE AS NUMERIC(8, 4)), "
                   "CAST(ENVVALUE AS DECIMAL(5)), CAST(2.5 AS NUMERIC(4)), CAST(-2.5 AS DECIMAL(3,0)) "
                   "FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = 'tx.n'",
                   {}, true));
    Run("CREATE TABLE `#c` (m DECIMAL(10,2), v STRING)");
    Run("INSERT INTO `#c` VALUES (1.25, '2.005'), (-3.5, '7')");
    EXPECT_EQ(
        (std::vector<TextRow>{Texts({"-3.50", "7.0"}), Texts({"1.25", "2.0"})}),
        Rows("SELECT CAST(m AS DECIMAL(6,2)), CAST(v AS DECIMAL(4,1)) FROM `#c` ORDER BY m", {}, false));
    Run("DROP TABLE `#c`");
    // Attributes SQL does not give those types, and a value beyond the precision named.
    const std::pair<const char*, const char*> refused[] = {
        {"CAST(1 AS DECIMAL(0))", "42000"},         {"CAST(1 AS DECIMAL(5,6))", "42000"},
        {"CAST(1 AS DECIMAL(39,2))", "42000"},      {"CAST(1 AS INTEGER(4))", "42000"},
        {"CAST(ENVVALUE AS VARCHAR(10))", "42000"}, {"CAST(ENVVALUE AS DECIMAL(3,2))", "22003"}};
    for (const auto& c : refused)
    {
        const std::string sql =
            std::string("SELECT ") + c.first + " FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = 'tx.n'";
        SQLFreeStmt(m_statement, SQL_CLOSE);
        SQLRETURN result = SQLExecDirect(m_statement, (SQLCHAR*)sql.c_str(), SQL_NTS);
        if (SQL_SUCCEEDED(result))
        {
            // A value's error comes when the row is fetched, or when the value is read.
            result = SQLFetch(m_statement);
            if (SQL_SUCCEEDED(result))
            {
                char buffer[64] = {0};
                SQLLEN indicator = 0;
                result = SQLGetData(m_statement, 1, SQL_C_CHAR, buffer, sizeof(buffer), &indicator);
            }
        }
        EXPECT_EQ(SQL_ERROR, result) << sql;
        EXPECT_EQ(c.second, State()) << sql << "\n" << Diagnostic(SQL_HANDLE_STMT, m_statement);
        SQLFreeStmt(m_statement, SQL_CLOSE);
    }
}

// A block comment is white space wherever a line comment is, in every statement of the road.
TEST_F(ZevoEngineRoadAnswersTest, BlockCommentsAreWhiteSpace)
{
    const std::vector<RoadCase> made = {
        {"CREATE /* c */ TABLE \"#bc\" /* c */ (a INT, /* c */ b STRING) /* c */", {}, {}, "", ""},
        {"INSERT INTO \"#bc\" /* c */ (a, b) /* c */ VALUES (1, '/* in */'), /* c */ (2, ?)",
         {"eé"},
         {},
         "",
         ""},
    };
    for (const RoadCase& c : made)
    {
        EXPECT_EQ("", Ask(c.m_sql, c.m_values, false).m_message) << c.m_sql;
    }
    const std::vector<RoadCase> cases = {
        {"SELECT ENVKEY /* c */ FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = 'tx.c'",
         {},
         {Texts({"tx.c"})},
         "",
         ""},
        {"SELECT/**/ENVVALUE/**/FROM/**/ZEVO_SYSTEM.ZEVO_SYSTEM/**/WHERE/**/ENVKEY/**/=/**/?",
         {"tx.a"},
         {Texts({"été"})},
         "",
         ""},
        {"/* first */ SELECT ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM /* it's a ? */ WHERE ENVKEY = ? -- last",
         {"tx.b"},
         {Texts({"tx.b"})},
         "",
         ""},
        {"SELECT ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM /* over\ntwo lines */ WHERE ENVKEY = 'tx.c' /* end */",
         {},
         {Texts({"tx.c"})},
         "",
         ""},
        {"WITH w /* c */ AS (SELECT ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM /* c */) SELECT COUNT(*) FROM w "
         "WHERE "
         "ENVKEY = 'tx.a'",
         {},
         {Texts({"1"})},
         "",
         ""},
        {"SELECT a, b FROM \"#bc\" /* c */ ORDER BY a /* c */",
         {},
         {Texts({"1", "/* in */"}), Texts({"2", "eé"})},
         "",
         ""},
        {"SELECT /* c */ CASE WHEN a = 1 THEN b ELSE 'z' END FROM \"#bc\" WHERE a = ? /* c */",
         {"1"},
         {Texts({"/* in */"})},
         "",
         ""},
        {"SELECT COUNT(*) FROM \"#bc\" t /* c */, ZEVO_SYSTEM.ZEVO_SYSTEM e WHERE e.ENVKEY = 'tx.c' /* c */",
         {},
         {Texts({"2"})},
         "",
         ""},
        {"SELECT a FROM \"#bc\" WHERE b NOT /* c */ LIKE 'x%' AND a NOT IN /* c */ (2)",
         {},
         {Texts({"1"})},
         "",
         ""},
        {"SELECT ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY LIKE 'tx.%' AND ENVKEY NOT/**/LIKE ? AND "
         "ENVKEY NOT -- c\nLIKE 'tx.b' AND ENVKEY <> 'tx.n'",
         {"tx.a"},
         {Texts({"tx.c"})},
         "",
         ""},
        // Never closed: a slash and a star, which no statement takes; nothing goes to Zevo.
        {"SELECT a FROM \"#bc\" /* never closed", {}, {}, "42000", "syntax error"},
    };
    ExpectCases(cases);
    EXPECT_EQ("", Ask("DROP /* c */ TABLE \"#bc\" /* c */", {}, true).m_message);
}

// A CASE, COALESCE or NULLIF of markers alone, or MIN or MAX of one (also through a derived
// table), nested beside a value with a type prepares: its markers take the type a marker in its
// place would take.
TEST_F(ZevoEngineRoadAnswersTest, MarkersOnlyValuesNestedBesideTextPrepare)
{
    EXPECT_EQ("", Ask("CREATE TABLE \"#nm\" (a INT, b STRING)", {}, false).m_message);
    EXPECT_EQ("", Ask("INSERT INTO \"#nm\" VALUES (1, 'x'), (2, NULL)", {}, false).m_message);
    const std::string env = " FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = 'tx.c'";
    const std::string envAll = " FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY IN ('tx.a', 'tx.c')";
    const std::string temp = " FROM \"#nm\" WHERE a = 2";
    const std::vector<RoadCase> cases = {
        {"SELECT COALESCE(COALESCE(?, ?), 'plain')" + env, {"ab", "cd"}, {Texts({"ab"})}, "", ""},
        {"SELECT COALESCE(COALESCE(?, ?), 'plain')" + temp, {"a😀", "cd"}, {Texts({"a😀"})}, "", ""},
        {"SELECT CASE WHEN 1 = 1 THEN {fn LTRIM(?)} ELSE COALESCE(?, ?) END" + env,
         {"ab", "cd", "ef"},
         {Texts({"ab"})},
         "",
         ""},
        {"SELECT CASE WHEN a = 1 THEN {fn LTRIM(?)} ELSE COALESCE(?, ?) END" + temp,
         {"ab", "cd", "ef"},
         {Texts({"cd"})},
         "",
         ""},
        {"SELECT COALESCE(ENVKEY, NULLIF(?, ?))" + env, {"ab", "cd"}, {Texts({"tx.c"})}, "", ""},
        {"SELECT COALESCE(b, NULLIF(?, ?))" + temp, {"été", "cd"}, {Texts({"été"})}, "", ""},
        {"SELECT COALESCE(ENVKEY, CASE WHEN 1 = 1 THEN ? ELSE ? END)" + env,
         {"ab", "cd"},
         {Texts({"tx.c"})},
         "",
         ""},
        {"SELECT COALESCE(b, CASE WHEN 1 = 1 THEN ? ELSE ? END)" + temp,
         {"ab", "cd"},
         {Texts({"ab"})},
         "",
         ""},
        {"SELECT CASE WHEN 1 = 1 THEN ? ELSE ? END" + env + " UNION SELECT ENVKEY" + env,
         {"ab", "cd"},
         {Texts({"ab"}), Texts({"tx.c"})},
         "",
         ""},
        {"SELECT COALESCE(COALESCE(?, ?), ?)" + env + " UNION ALL SELECT ENVKEY" + env,
         {"ab", "cd", "ef"},
         {Texts({"ab"}), Texts({"tx.c"})},
         "",
         ""},
        {"SELECT b FROM \"#nm\" WHERE a = 1 UNION ALL SELECT CASE WHEN 1 = 1 THEN COALESCE(?, ?) ELSE ? END" +
             temp,
         {"ab", "cd", "ef"},
         {Texts({"x"}), Texts({"ab"})},
         "",
         ""},
        // MIN or MAX of a marker, also read through a derived table, then text.
        {"SELECT MAX(x.c) || '!' FROM (SELECT ? AS c" + env + ") x", {"ab"}, {Texts({"ab!"})}, "", ""},
        {"SELECT MAX(x.c) || '!' FROM (SELECT ? AS c" + temp + ") x", {"ab"}, {Texts({"ab!"})}, "", ""},
        {"SELECT MAX(?) || '!'" + envAll, {"ab"}, {Texts({"ab!"})}, "", ""},
        {"SELECT '!' || MIN(?) FROM \"#nm\"", {"é"}, {Texts({"!é"})}, "", ""},
        {"SELECT COALESCE(MAX(x.c), 'z') FROM (SELECT ? AS c" + env + ") x", {"ab"}, {Texts({"ab"})}, "", ""},
        {"SELECT COALESCE(MAX(x.c), 'z') FROM (SELECT ? AS c" + temp + ") x",
         {"ab"},
         {Texts({"ab"})},
         "",
         ""},
        {"SELECT COALESCE(MAX(?), MAX(ENVKEY))" + envAll, {"ab"}, {Texts({"ab"})}, "", ""},
        {"SELECT COALESCE(MAX(?), MAX(b)) FROM \"#nm\"", {"ab"}, {Texts({"ab"})}, "", ""},
    };
    ExpectCases(cases);
    EXPECT_EQ("", Ask("DROP TABLE \"#nm\"", {}, false).m_message);
}

// A WITH that gives one name (in any letter case) to two queries is refused, naming it; one
// nested in a query is refused as the documentation says.
TEST_F(ZevoEngineRoadAnswersTest, WithNamingOneQueryTwiceIsRefused)
{
    EXPECT_EQ("", Ask("CREATE TABLE \"#wd\" (a INT)", {}, false).m_message);
    const std::vector<RoadCase> cases = {
        {"WITH x AS (SELECT ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM), x AS (SELECT ENVVALUE FROM "
         "ZEVO_SYSTEM.ZEVO_SYSTEM) SELECT * FROM x",
         {},
         {},
         "42000",
         "name x is given to more than one query"},
        {"WITH x AS (SELECT ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = ?), X AS (SELECT 'b' AS "
         "ENVKEY FROM "
         "ZEVO_SYSTEM.ZEVO_SYSTEM) SELECT ENVKEY FROM x",
         {"tx.c"},
         {},
         "42000",
         "name X is given"},
        {"WITH y AS (SELECT a FROM \"#wd\"), Y AS (SELECT a FROM \"#wd\") SELECT COUNT(*) FROM y",
         {},
         {},
         "42000",
         "name Y is given"},
    };
    ExpectCases(cases);
    // A WITH inside a derived table or an IN subquery is not the grammar's: over the environment
    // table it goes to Zevo as written, which has no such table; over temporary tables it is refused.
    const std::vector<RoadCase> nested = {
        {"SELECT COUNT(*) FROM (WITH x AS (SELECT ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM) SELECT * FROM x) y",
         {},
         {},
         "42000",
         ""},
        {"SELECT COUNT(*) FROM (WITH x AS (SELECT a FROM \"#wd\") SELECT * FROM x) y",
         {},
         {},
         "42000",
         "syntax error"},
        {"SELECT a FROM \"#wd\" WHERE a IN (WITH x AS (SELECT a FROM \"#wd\") SELECT a FROM x)",
         {},
         {},
         "42000",
         "syntax error"},
    };
    ExpectCases(nested);
    EXPECT_EQ("", Ask("DROP TABLE \"#wd\"", {}, false).m_message);
}

// GRANT and REVOKE on a temporary table are refused by their kind, not with an engine's inside.
TEST_F(ZevoEngineRoadAnswersTest, GrantOnATemporaryTableIsRefusedByItsKind)
{
    EXPECT_EQ("", Ask("CREATE TABLE \"#gr\" (a INT)", {}, false).m_message);
    const std::vector<RoadCase> cases = {
        {"GRANT SELECT ON \"#gr\" TO PUBLIC", {}, {}, "HYC00", "does not run GRANT statements"},
        {"GRANT ALL PRIVILEGES ON \"#gr\" TO someone WITH GRANT OPTION", {}, {}, "HYC00", "GRANT statements"},
        {"REVOKE SELECT ON \"#gr\" FROM PUBLIC CASCADE", {}, {}, "HYC00", "does not run REVOKE statements"},
        {"ALTER TABLE \"#gr\" ADD b INT", {}, {}, "HYC00", "does not run ALTER TABLE statements"},
    };
    ExpectCases(cases);
    EXPECT_EQ((std::vector<TextRow>{Texts({"0"})}), Ask("SELECT COUNT(*) FROM \"#gr\"", {}, false).m_rows);
    EXPECT_EQ("", Ask("DROP TABLE \"#gr\"", {}, false).m_message);
}

// An aggregate written twice (a COALESCE's argument, tested and given) is computed once; a marker
// under it is typed by its binding at execution whichever copy it was built in: MAX(?) bound to
// the DOUBLE 2.5 is 2.5, not a value read as another type's bytes or an internal error.
TEST_F(ZevoEngineRoadAnswersTest, AMarkerUnderAnAggregateWrittenTwiceTakesItsBinding)
{
    EXPECT_EQ("", Ask("CREATE TABLE \"#ag\" (a INT)", {}, false).m_message);
    EXPECT_EQ("", Ask("INSERT INTO \"#ag\" VALUES (1), (2)", {}, false).m_message);
    for (const char* from :
         {" FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY IN ('tx.a', 'tx.c')", " FROM \"#ag\""})
    {
        for (const char* select : {"SELECT COALESCE(MAX(?), 5)", "SELECT NULLIF(MIN(?), 7.5)"})
        {
            const std::string sql = std::string(select) + from;
            std::vector<TextRow> rows;
            ZevoDriverManager::RunBounded(
                sql,
                [&]
                {
                    SQLFreeStmt(m_statement, SQL_CLOSE);
                    SQLFreeStmt(m_statement, SQL_RESET_PARAMS);
                    double value = 2.5;
                    SQLLEN length = sizeof(value);
                    ASSERT_EQ(SQL_SUCCESS, EngineRoadText::PrepareUtf8(m_statement, sql))
                        << sql << "\n"
                        << Diagnostic(SQL_HANDLE_STMT, m_statement);
                    ASSERT_EQ(SQL_SUCCESS,
                              SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 15,
                                               0, &value, sizeof(value), &length));
                    ASSERT_EQ(SQL_SUCCESS, SQLExecute(m_statement))
                        << sql << "\n"
                        << Diagnostic(SQL_HANDLE_STMT, m_statement);
                    SQLRETURN result = SQL_SUCCESS;
                    while (SQL_SUCCEEDED(result = SQLFetch(m_statement)))
                    {
                        double read = 0;
                        SQLLEN indicator = 0;
                        ASSERT_EQ(SQL_SUCCESS,
                                  SQLGetData(m_statement, 1, SQL_C_DOUBLE, &read, sizeof(read), &indicator))
                            << sql << "\n"
                            << Diagnostic(SQL_HANDLE_STMT, m_statement);
                        rows.push_back(Texts({std::to_string(read).c_str()}));
                    }
                    EXPECT_EQ(SQL_NO_DATA, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
                },
                [&] { m_server.Stop(); });
            EXPECT_EQ((std::vector<TextRow>{Texts({"2.500000"})}), rows) << sql;
        }
    }
    EXPECT_EQ("", Ask("DROP TABLE \"#ag\"", {}, false).m_message);
}
} // namespace
