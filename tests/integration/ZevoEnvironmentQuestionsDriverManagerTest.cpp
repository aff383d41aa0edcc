// The engine road over Zevo through unixODBC against the test ZevoServer2: questions on the
// environment table (rows planted with SSP_ settings) answered by the driver's own engine and
// compared with SQLite over the rows the driver lists; each is prepared once and executed three
// times, none of them is sent to the server, each table they name is read from the server once per
// execution, and none may hang (each runs under a bound).
#include "HangBound.h"
#include "ZevoDriverManagerFixture.h"
#include "tests/sqlengine/SqliteMirror.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace
{
using Korva::EngineCases::CaseRow;

// Settings planted as environment rows: numbers, text and truth values.
const char* const PLANTED = "SSP_acc.n1=10;SSP_acc.n2=20;SSP_acc.n3=7;SSP_acc.t=abc;SSP_flag.a=true;"
                            "SSP_flag.b=false;SSP_flag.c=true;";

// Seconds a question may take before the test program ends as hung.
constexpr int QUESTION_BOUND_SECONDS = 30;

class ZevoEnvironmentQuestionsTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    // Every row of a statement's result, each column read as text (no value for NULL): the
    // statement is prepared once and executed in_executions times, and every execution must read
    // the rows of the first; the statement's diagnostics in out_error when it fails.
    bool Run(const std::string& in_sql, std::vector<CaseRow>& out_rows, std::string& out_error,
             int in_executions = 3)
    {
        HangBound bound(QUESTION_BOUND_SECONDS, in_sql);
        SQLFreeStmt(m_statement, SQL_CLOSE);
        out_rows.clear();
        if (!SQL_SUCCEEDED(SQLPrepare(m_statement, (SQLCHAR*)in_sql.c_str(), SQL_NTS)))
        {
            out_error = Diagnostic(SQL_HANDLE_STMT, m_statement);
            return false;
        }
        for (int execution = 1; execution <= in_executions; ++execution)
        {
            std::vector<CaseRow> rows;
            if (!ExecuteAndRead(rows, out_error))
            {
                out_error = "execution " + std::to_string(execution) + ": " + out_error;
                return false;
            }
            if (execution == 1)
            {
                out_rows = rows;
            }
            else if (!Korva::EngineCases::SameRowMultiset(out_rows, rows))
            {
                out_error = "execution " + std::to_string(execution) + " read " +
                            std::to_string(rows.size()) + " rows other than the first execution's " +
                            std::to_string(out_rows.size());
                return false;
            }
        }
        return true;
    }

    // One execution of the prepared statement, every row read.
    bool ExecuteAndRead(std::vector<CaseRow>& out_rows, std::string& out_error)
    {
        if (!SQL_SUCCEEDED(SQLExecute(m_statement)))
        {
            out_error = Diagnostic(SQL_HANDLE_STMT, m_statement);
            return false;
        }
        SQLSMALLINT count = 0;
        SQLNumResultCols(m_statement, &count);
        SQLRETURN result;
        while (SQL_SUCCEEDED(result = SQLFetch(m_statement)))
        {
            CaseRow row;
            for (SQLUSMALLINT c = 1; c <= count; ++c)
            {
                const std::string text = CharData(c);
                row.push_back(text == ZevoDriverManager::NULL_TEXT ? Korva::EngineCases::CaseCell()
                                                                   : Korva::EngineCases::CaseCell(text));
            }
            out_rows.push_back(row);
        }
        if (result != SQL_NO_DATA)
        {
            out_error = Diagnostic(SQL_HANDLE_STMT, m_statement);
            return false;
        }
        SQLFreeStmt(m_statement, SQL_CLOSE);
        return true;
    }

    // Every statement the server was asked to run since the last look, but a session's own: the
    // environment table's "set -v", the SSP_ settings' "set" and the schema's "use". The
    // environment table's reads ("set -v") since the last look in out_environmentReads.
    std::vector<std::string> SentStatements(size_t* out_environmentReads = nullptr)
    {
        const std::vector<std::string> statements = Statements();
        size_t environmentReads = 0;
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            environmentReads +=
                ((request.m_method == "ExecuteStatement") && (request.Statement() == "set -v")) ? 1 : 0;
        }
        m_server.ClearRecords();
        if (nullptr != out_environmentReads)
        {
            *out_environmentReads = environmentReads;
        }
        return statements;
    }

    // The environment table's rows as the driver lists them, loaded into SQLite as table env.
    void MirrorEnvironment(Korva::EngineCases::SqliteMirror& io_mirror)
    {
        Korva::EngineCases::EngineCase table;
        table.m_kind = Korva::EngineCases::CASE_TABLE;
        table.m_sql = "env";
        table.m_columns = {{"ENVKEY", "VARCHAR(300)"}, {"ENVVALUE", "VARCHAR(300)"}};
        std::string error;
        ASSERT_TRUE(Run("SELECT ENVKEY, ENVVALUE FROM ZEVO_SYSTEM.ZEVO_SYSTEM", table.m_rows, error, 1))
            << error;
        ASSERT_GE(table.m_rows.size(), 7u) << "the planted rows are listed";
        io_mirror.Load(table);
    }
};

struct Question
{
    const char* m_kind;
    // The question on the environment table (E stands for ZEVO_SYSTEM.ZEVO_SYSTEM) and on SQLite's
    // copy of its rows (E stands for env).
    const char* m_driverSql;
    const char* m_sqliteSql;
    // Rows in the given order (an ORDER BY that decides it) rather than as a multiset.
    bool m_isOrdered;
};

// "E" alone as a word (FROM E, JOIN E, FROM E)) at in_at.
bool IsTableWord(const std::string& in_text, size_t in_at)
{
    auto isWordByte = [](char in_byte)
    { return std::isalnum(static_cast<unsigned char>(in_byte)) || in_byte == '_' || in_byte == '\''; };
    return (in_text[in_at] == 'E') && ((in_at == 0) || !isWordByte(in_text[in_at - 1])) &&
           ((in_at + 1 == in_text.size()) || !isWordByte(in_text[in_at + 1]));
}

std::string WithTable(const char* in_sql, const std::string& in_table)
{
    const std::string text = in_sql;
    std::string result;
    for (size_t i = 0; i < text.size(); ++i)
    {
        result += IsTableWord(text, i) ? in_table : std::string(1, text[i]);
    }
    return result;
}

// How often the question names the table: the leaves that read it.
size_t TableReferences(const char* in_sql)
{
    const std::string text = in_sql;
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i)
    {
        count += IsTableWord(text, i) ? 1 : 0;
    }
    return count;
}

// The twenty questions of the kinds that left the engine, hung or failed: grouping, DISTINCT, self
// and outer joins, IN, EXISTS, NOT IN, UNION, EXCEPT, TOP with ORDER BY, CASE, casts, scalar
// functions and aggregates over casts with a WHERE.
const Question QUESTIONS[] = {
    {"grouping", "SELECT ENVVALUE, COUNT(*) FROM E GROUP BY ENVVALUE",
     "SELECT ENVVALUE, COUNT(*) FROM E GROUP BY ENVVALUE", false},
    {"grouping with HAVING", "SELECT ENVVALUE, COUNT(*) FROM E GROUP BY ENVVALUE HAVING COUNT(*) > 1",
     "SELECT ENVVALUE, COUNT(*) FROM E GROUP BY ENVVALUE HAVING COUNT(*) > 1", false},
    {"DISTINCT", "SELECT DISTINCT ENVVALUE FROM E WHERE ENVKEY LIKE 'flag.%'",
     "SELECT DISTINCT ENVVALUE FROM E WHERE ENVKEY LIKE 'flag.%'", false},
    {"self join",
     "SELECT a.ENVKEY, b.ENVKEY FROM E a JOIN E b ON a.ENVVALUE = b.ENVVALUE WHERE a.ENVKEY < b.ENVKEY",
     "SELECT a.ENVKEY, b.ENVKEY FROM E a JOIN E b ON a.ENVVALUE = b.ENVVALUE WHERE a.ENVKEY < b.ENVKEY",
     false},
    {"outer join", "SELECT a.ENVKEY, b.ENVKEY FROM E a LEFT OUTER JOIN E b ON a.ENVVALUE = b.ENVKEY",
     "SELECT a.ENVKEY, b.ENVKEY FROM E a LEFT OUTER JOIN E b ON a.ENVVALUE = b.ENVKEY", false},
    {"IN list", "SELECT ENVKEY FROM E WHERE ENVVALUE IN ('10', '20', 'true')",
     "SELECT ENVKEY FROM E WHERE ENVVALUE IN ('10', '20', 'true')", false},
    {"IN subquery", "SELECT ENVKEY FROM E WHERE ENVKEY IN (SELECT ENVKEY FROM E WHERE ENVVALUE = 'true')",
     "SELECT ENVKEY FROM E WHERE ENVKEY IN (SELECT ENVKEY FROM E WHERE ENVVALUE = 'true')", false},
    {"EXISTS",
     "SELECT a.ENVKEY FROM E a WHERE EXISTS (SELECT 1 FROM E b WHERE b.ENVVALUE = a.ENVVALUE AND "
     "b.ENVKEY <> a.ENVKEY)",
     "SELECT a.ENVKEY FROM E a WHERE EXISTS (SELECT 1 FROM E b WHERE b.ENVVALUE = a.ENVVALUE AND "
     "b.ENVKEY <> a.ENVKEY)",
     false},
    {"NOT IN", "SELECT ENVKEY FROM E WHERE ENVKEY NOT IN (SELECT ENVKEY FROM E WHERE ENVKEY LIKE 'acc.%')",
     "SELECT ENVKEY FROM E WHERE ENVKEY NOT IN (SELECT ENVKEY FROM E WHERE ENVKEY LIKE 'acc.%')", false},
    {"UNION", "SELECT ENVKEY FROM E WHERE ENVVALUE = '10' UNION SELECT ENVKEY FROM E WHERE ENVVALUE = 'true'",
     "SELECT ENVKEY FROM E WHERE ENVVALUE = '10' UNION SELECT ENVKEY FROM E WHERE ENVVALUE = 'true'", false},
    {"EXCEPT", "SELECT ENVKEY FROM E EXCEPT SELECT ENVKEY FROM E WHERE ENVKEY LIKE 'acc.%'",
     "SELECT ENVKEY FROM E EXCEPT SELECT ENVKEY FROM E WHERE ENVKEY LIKE 'acc.%'", false},
    {"TOP with ORDER BY", "SELECT TOP 3 ENVKEY FROM E ORDER BY ENVKEY DESC",
     "SELECT ENVKEY FROM E ORDER BY ENVKEY DESC LIMIT 3", true},
    {"CASE", "SELECT ENVKEY, CASE WHEN ENVVALUE = 'true' THEN 1 ELSE 0 END FROM E",
     "SELECT ENVKEY, CASE WHEN ENVVALUE = 'true' THEN 1 ELSE 0 END FROM E", false},
    {"SUM of CASE", "SELECT SUM(CASE WHEN ENVVALUE = 'true' THEN 1 ELSE 0 END) FROM E",
     "SELECT SUM(CASE WHEN ENVVALUE = 'true' THEN 1 ELSE 0 END) FROM E", false},
    {"cast", "SELECT ENVKEY, CAST(ENVVALUE AS INTEGER) FROM E WHERE ENVKEY LIKE 'acc.n%'",
     "SELECT ENVKEY, CAST(ENVVALUE AS INTEGER) FROM E WHERE ENVKEY LIKE 'acc.n%'", false},
    {"cast in arithmetic and ORDER BY",
     "SELECT ENVKEY, CAST(ENVVALUE AS INTEGER) * 2 + 1 FROM E WHERE ENVKEY IN ('acc.n1', 'acc.n3') ORDER BY "
     "2",
     "SELECT ENVKEY, CAST(ENVVALUE AS INTEGER) * 2 + 1 FROM E WHERE ENVKEY IN ('acc.n1', 'acc.n3') ORDER BY "
     "2",
     true},
    {"scalar functions",
     "SELECT {fn UCASE(ENVKEY)}, {fn LENGTH(ENVVALUE)}, {fn CONCAT(ENVKEY, ENVVALUE)} FROM E WHERE ENVKEY "
     "LIKE "
     "'acc.%'",
     "SELECT upper(ENVKEY), length(ENVVALUE), ENVKEY || ENVVALUE FROM E WHERE ENVKEY LIKE 'acc.%'", false},
    {"aggregates", "SELECT COUNT(*), MIN(ENVKEY), MAX(ENVKEY), COUNT(DISTINCT ENVVALUE) FROM E",
     "SELECT COUNT(*), MIN(ENVKEY), MAX(ENVKEY), COUNT(DISTINCT ENVVALUE) FROM E", false},
    {"aggregate over a cast with a WHERE",
     "SELECT MAX(CAST(ENVVALUE AS INTEGER)) FROM E WHERE ENVKEY = 'acc.n1'",
     "SELECT MAX(CAST(ENVVALUE AS INTEGER)) FROM E WHERE ENVKEY = 'acc.n1'", false},
    {"derived table", "SELECT t.k FROM (SELECT ENVKEY AS k, ENVVALUE AS v FROM E) t WHERE t.v = 'false'",
     "SELECT t.k FROM (SELECT ENVKEY AS k, ENVVALUE AS v FROM E) t WHERE t.v = 'false'", false},
};

TEST_F(ZevoEnvironmentQuestionsTest, EnvironmentQuestionsAgreeWithSqliteAndNeverReachTheServer)
{
    Connect(std::string("UseNativeQuery=0;") + PLANTED);
    Korva::EngineCases::SqliteMirror mirror;
    MirrorEnvironment(mirror);
    ASSERT_FALSE(HasFatalFailure());
    SentStatements();
    for (const Question& q : QUESTIONS)
    {
        const std::string driverSql = WithTable(q.m_driverSql, "ZEVO_SYSTEM.ZEVO_SYSTEM");
        SCOPED_TRACE(std::string(q.m_kind) + ": " + driverSql);
        std::vector<CaseRow> rows;
        std::string error;
        ASSERT_TRUE(Run(driverSql, rows, error)) << error;
        const std::vector<CaseRow> expected = mirror.Query(WithTable(q.m_sqliteSql, "env"));
        EXPECT_FALSE(expected.empty()) << "a question with no rows shows nothing";
        if (q.m_isOrdered)
        {
            EXPECT_EQ(expected, rows);
        }
        else
        {
            EXPECT_TRUE(Korva::EngineCases::SameRowMultiset(expected, rows));
        }
        // Each table the question names asks the server for its rows once per execution, however
        // often a join or a correlated subquery reads it again.
        size_t environmentReads = 0;
        EXPECT_THAT(SentStatements(&environmentReads), ::testing::IsEmpty());
        EXPECT_EQ(3 * TableReferences(q.m_driverSql), environmentReads);
    }
}

// Settings read as numbers, NaN among them: grouping, DISTINCT, ORDER BY and MAX give NaN one place
// after every number and take it as equal to itself, -0 as 0; a condition keeps IEEE rules, so
// NaN = NaN is false. The expectations come from that rule (SQLite has no NaN to compare with).
TEST_F(ZevoEnvironmentQuestionsTest, NumbersReadFromSettingsGroupAndSortWithNaNLast)
{
    Connect("UseNativeQuery=0;SSP_num.a=5;SSP_num.b=NaN;SSP_num.c=1;SSP_num.d=NaN;SSP_num.e=3;SSP_num.f=-0;"
            "SSP_num.g=0;");
    using Korva::EngineCases::CaseCell;
    const std::string numbers =
        "(SELECT ENVKEY AS k, CAST(ENVVALUE AS DOUBLE) AS d FROM ZEVO_SYSTEM.ZEVO_SYSTEM "
        "WHERE ENVKEY LIKE 'num.%') AS n";
    // The driver's text of a double, as it reads a NaN, a 5 and a 0.
    std::vector<CaseRow> texts;
    std::string error;
    ASSERT_TRUE(Run("SELECT d + 0E0 FROM " + numbers + " WHERE k IN ('num.b', 'num.a', 'num.g') ORDER BY k",
                    texts, error))
        << error;
    ASSERT_EQ(3u, texts.size());
    const CaseCell five = texts[0][0];
    const CaseCell nan = texts[1][0];
    const CaseCell zero = texts[2][0];
    const CaseCell one = CaseCell("1");
    const CaseCell three = CaseCell("3");
    const struct
    {
        std::string m_sql;
        std::vector<CaseRow> m_rows;
        bool m_isOrdered;
    } questions[] = {
        {"SELECT d + 0E0, COUNT(*) FROM " + numbers + " GROUP BY d",
         {{zero, "2"}, {one, "1"}, {three, "1"}, {five, "1"}, {nan, "2"}},
         false},
        {"SELECT d + 0E0 FROM " + numbers + " ORDER BY d DESC, k",
         {{nan}, {nan}, {five}, {three}, {one}, {zero}, {zero}},
         true},
        {"SELECT k FROM " + numbers + " ORDER BY d, k",
         {{"num.f"}, {"num.g"}, {"num.c"}, {"num.e"}, {"num.a"}, {"num.b"}, {"num.d"}},
         true},
        {"SELECT COUNT(DISTINCT d), MIN(d) + 0E0, MAX(d) FROM " + numbers, {{"5", zero, nan}}, false},
        {"SELECT COUNT(*) FROM (SELECT DISTINCT d FROM " + numbers + ") AS s", {{"5"}}, false},
        {"SELECT k FROM " + numbers + " WHERE d = d AND d < 2", {{"num.c"}, {"num.f"}, {"num.g"}}, false},
    };
    for (const auto& q : questions)
    {
        SCOPED_TRACE(q.m_sql);
        std::vector<CaseRow> rows;
        ASSERT_TRUE(Run(q.m_sql, rows, error)) << error;
        if (q.m_isOrdered)
        {
            EXPECT_EQ(q.m_rows, rows);
        }
        else
        {
            EXPECT_TRUE(Korva::EngineCases::SameRowMultiset(q.m_rows, rows));
        }
    }
}

// Statements the ZevoQL generator cannot write (CASE, EXCEPT, an interval literal) stay with the
// engine when they read the environment table: answered, or refused with the engine's error, but
// never sent to Zevo, which has no such table.
TEST_F(ZevoEnvironmentQuestionsTest, AnEnvironmentQueryTheGeneratorRefusesNeverLeavesTheEngine)
{
    Connect(std::string("UseNativeQuery=0;") + PLANTED);
    SentStatements();
    struct Refused
    {
        const char* m_sql;
        // The rows the engine answers, or the SQLSTATE of its error.
        size_t m_rows;
        const char* m_state;
    };
    const Refused statements[] = {
        {"SELECT ENVKEY, CASE WHEN ENVVALUE = 'true' THEN 1 ELSE 0 END FROM ZEVO_SYSTEM.ZEVO_SYSTEM "
         "WHERE ENVKEY LIKE 'flag.%'",
         3, nullptr},
        {"SELECT SUM(CASE WHEN ENVVALUE = 'true' THEN 1 ELSE 0 END) FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE "
         "ENVKEY LIKE 'flag.%'",
         1, nullptr},
        {"SELECT INTERVAL '7' DAY FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY LIKE 'acc.%'", 4, nullptr},
        {"SELECT ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY LIKE 'acc%' AND {fn LOCATE('.', ENVKEY)} = "
         "4",
         4, nullptr},
        {"SELECT ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE no_such_column = 1", 0, "42S22"},
    };
    for (const Refused& statement : statements)
    {
        SCOPED_TRACE(statement.m_sql);
        std::vector<CaseRow> rows;
        std::string error;
        if (nullptr == statement.m_state)
        {
            EXPECT_TRUE(Run(statement.m_sql, rows, error)) << error;
            EXPECT_EQ(statement.m_rows, rows.size());
        }
        else
        {
            EXPECT_FALSE(Run(statement.m_sql, rows, error));
            EXPECT_THAT(error, ::testing::StartsWith(statement.m_state))
                << "the engine's own error is reported";
        }
        EXPECT_THAT(SentStatements(), ::testing::IsEmpty()) << error;
    }
}

// With Schema=ZEVO_SYSTEM an unqualified name is the environment table: read by the engine, in any
// letter case, with the rows of the qualified name.
TEST_F(ZevoEnvironmentQuestionsTest, TheEnvironmentSchemaAsTheConnectionsSchema)
{
    Connect(std::string("UseNativeQuery=0;Schema=ZEVO_SYSTEM;") + PLANTED);
    SentStatements();
    std::vector<CaseRow> qualified;
    std::string error;
    ASSERT_TRUE(Run("SELECT ENVKEY, ENVVALUE FROM ZEVO_SYSTEM.ZEVO_SYSTEM", qualified, error)) << error;
    for (const char* sql : {"SELECT ENVKEY, ENVVALUE FROM ZEVO_SYSTEM",
                            "SELECT ENVKEY, ENVVALUE FROM zevo_system", "SELECT * FROM Zevo_System"})
    {
        SCOPED_TRACE(sql);
        std::vector<CaseRow> rows;
        ASSERT_TRUE(Run(sql, rows, error)) << error;
        EXPECT_TRUE(Korva::EngineCases::SameRowMultiset(qualified, rows));
        EXPECT_THAT(SentStatements(), ::testing::IsEmpty());
    }
}
} // namespace
