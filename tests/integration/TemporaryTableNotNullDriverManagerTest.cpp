// NOT NULL on a temporary table, through unixODBC against the test ZevoServer2 and its WebHDFS peer:
// Zevo's own table takes NULL anywhere, so the driver keeps the column definition. A NULL into a
// NOT NULL column (written, bound narrow or wide, sent at execution, left out of the column list,
// selected) fails with 23000 naming the column and stores nothing of its row; the columns are
// described as the definition says by SQLDescribeCol and SQLColumns, narrow and wide, on the
// translated road and on the engine's.
#include "EngineRoadText.h"
#include "HangBound.h"
#include "ZevoDriverManagerFixture.h"
#include "tests/zevo/WebHdfsTestServer.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace TemporaryTableNotNull
{
// A parameter of an INSERT: NULL, or a text bound narrow or wide; a NULL may be sent at execution.
struct Parameter
{
    // When set, m_text is not sent, though Insert() still binds its buffer.
    bool m_isNull;
    // UTF-8. A narrow parameter is bound with these bytes, a wide one with their UTF-16 form.
    std::string m_text;
    // Selects both the C type and the SQL type: SQL_C_WCHAR with SQL_WVARCHAR, or SQL_C_CHAR with
    // SQL_VARCHAR.
    bool m_isWide;
    // Used together with m_isNull, since Insert() answers each request for data with NULL and
    // would not send a text.
    bool m_isAtExecution;
};

const Parameter NARROW_NULL = {true, "", false, false};
const Parameter WIDE_NULL = {true, "", true, false};
const Parameter NULL_AT_EXECUTION = {true, "", false, true};

Parameter Narrow(const std::string& in_text)
{
    return {false, in_text, false, false};
}

Parameter Wide(const std::string& in_text)
{
    return {false, in_text, true, false};
}

struct InsertCase
{
    const char* m_sql;
    // One for each question mark of m_sql, in order; empty when the statement has only literals.
    std::vector<Parameter> m_parameters;
    // The SQLSTATE, and the column the message names; empty for an INSERT that succeeds.
    const char* m_state;
    // Looked for in the message as a whole name, and ignored when m_state is empty.
    const char* m_column;
};

class TemporaryTableNotNullTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    // The WebHDFS server has to run first: ServerArguments() passes its root folder on, and the
    // connection string needs its port. The table comes last because creating it takes the
    // connection.
    void SetUp() override
    {
        ASSERT_TRUE(m_hdfs.Start());
        m_hdfs.WriteScript("{\"clock_ms\": 1700000000000}");
        ZevoDriverManagerFixture::SetUp();
        // The acc.n1 set here is the key that the INSERT ... SELECT case looks up to get its
        // source row.
        Connect("UseNativeQuery=0;SSP_acc.n1=7;WebHDFSHost=127.0.0.1;WebHDFSPort=" +
                std::to_string(m_hdfs.NameNodePort()) + ";");
        // The NOT NULL columns a and s alternate with the nullable b and w, so a definition
        // applied to the wrong position shows up in both tests.
        Execute("CREATE TABLE \"#nn\" (a INT NOT NULL, b INT, s STRING NOT NULL, w VARCHAR(20))");
    }

    std::vector<std::string> ServerArguments() const override { return {"--hdfs-root", m_hdfs.Root()}; }

    // Closes the cursor on both sides of the statement, so it can follow a query that was left
    // open and leaves m_statement ready for the next one. A failed assertion ends only this
    // function, not the test that called it.
    void Execute(const std::string& in_sql)
    {
        SQLFreeStmt(m_statement, SQL_CLOSE);
        ASSERT_TRUE(SQL_SUCCEEDED(EngineRoadText::ExecuteUtf8(m_statement, in_sql)))
            << in_sql << "\n"
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        SQLFreeStmt(m_statement, SQL_CLOSE);
    }

    // Runs the INSERT with its parameters: "" when it succeeds, else its first record's SQLSTATE
    // and message.
    std::string Insert(const InsertCase& in_case)
    {
        SQLFreeStmt(m_statement, SQL_CLOSE);
        // The bindings of the previous call point into vectors that are gone by now, so they must
        // be dropped before anything executes again.
        SQLFreeStmt(m_statement, SQL_RESET_PARAMS);
        std::vector<std::string> narrow;
        std::vector<std::u16string> wide;
        // Sized in advance, because the driver manager gets the address of each element and reads
        // it at execution.
        std::vector<SQLLEN> lengths(in_case.m_parameters.size(), 0);
        // SQLBindParameter keeps addresses, not copies. If a vector grew during the loop its
        // strings would move, and short strings hold their characters inside the object, so
        // earlier bindings would point at freed memory.
        narrow.reserve(in_case.m_parameters.size());
        wide.reserve(in_case.m_parameters.size());
        SQLRETURN result = EngineRoadText::PrepareUtf8(m_statement, in_case.m_sql);
        // Stops at the first failure, prepare included, and leaves it in result for the
        // diagnostics at the end.
        for (size_t i = 0; SQL_SUCCEEDED(result) && (i < in_case.m_parameters.size()); ++i)
        {
            const Parameter& p = in_case.m_parameters[i];
            // Both forms are stored whichever is bound, and they live until the function returns,
            // which is after the execution.
            narrow.push_back(p.m_text);
            wide.push_back(EngineRoadText::Utf16(p.m_text));
            SQLPOINTER data = p.m_isWide ? static_cast<SQLPOINTER>(wide.back().data())
                                         : static_cast<SQLPOINTER>(narrow.back().data());
            // At execution is tested first, so it wins over NULL. Lengths are in bytes: "é" is 2
            // bytes wide, being one code unit, and also 2 bytes narrow in UTF-8, while "x" is 2
            // wide and 1 narrow.
            lengths[i] = p.m_isAtExecution ? SQL_DATA_AT_EXEC
                         : p.m_isNull      ? SQL_NULL_DATA
                         : p.m_isWide      ? static_cast<SQLLEN>(wide.back().size() * sizeof(char16_t))
                                           : static_cast<SQLLEN>(narrow.back().size());
            result = SQLBindParameter(m_statement, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT,
                                      p.m_isWide ? SQL_C_WCHAR : SQL_C_CHAR,
                                      p.m_isWide ? SQL_WVARCHAR : SQL_VARCHAR, 20, 0, data, 0, &lengths[i]);
        }
        if (SQL_SUCCEEDED(result))
        {
            result = SQLExecute(m_statement);
        }
        SQLPOINTER token = nullptr;
        // SQLParamData either asks for the next parameter with SQL_NEED_DATA or, once all are
        // sent, runs the statement and returns its real result, which ends the loop. With
        // NULL_AT_EXECUTION for s, the first call asks, NULL is put, and the second call brings
        // the 23000.
        while ((SQL_NEED_DATA == result) && (SQL_NEED_DATA == (result = SQLParamData(m_statement, &token))))
        {
            result = SQLPutData(m_statement, nullptr, SQL_NULL_DATA);
            // Turned back into SQL_NEED_DATA to go round again. An error from SQLPutData stays in
            // result and ends the loop.
            if (SQL_SUCCESS == result)
            {
                result = SQL_NEED_DATA;
            }
        }
        return SQL_SUCCEEDED(result) ? std::string() : Diagnostic(SQL_HANDLE_STMT, m_statement);
    }

    // Every row of in_sql, read narrow.
    std::vector<std::vector<std::optional<std::string>>> Rows(const std::string& in_sql)
    {
        // An empty optional stands for NULL, which keeps it apart from an empty text.
        std::vector<std::vector<std::optional<std::string>>> rows;
        SQLFreeStmt(m_statement, SQL_CLOSE);
        // EXPECT and not ASSERT, because an ASSERT cannot be used in a function that returns a
        // value. A failed query is reported and the rows stay empty.
        EXPECT_TRUE(SQL_SUCCEEDED(EngineRoadText::ExecuteUtf8(m_statement, in_sql)))
            << in_sql << "\n"
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        SQLSMALLINT columns = 0;
        SQLNumResultCols(m_statement, &columns);
        while (SQL_SUCCEEDED(SQLFetch(m_statement)))
        {
            std::vector<std::optional<std::string>> row;
            for (SQLUSMALLINT c = 1; c <= columns; ++c)
            {
                SQLRETURN read = SQL_SUCCESS;
                row.push_back(EngineRoadText::ReadCell(m_statement, c, false, read));
            }
            rows.push_back(row);
        }
        SQLFreeStmt(m_statement, SQL_CLOSE);
        return rows;
    }

    ZevoTest::WebHdfsTestServer m_hdfs;
};

TEST_F(TemporaryTableNotNullTest, ANullIntoANotNullColumnIsRefusedNamingItAndNothingIsStored)
{
    const HangBound bound(120, "NOT NULL on a temporary table");
    // The cases run in order on one table and only the final SELECTs look at what was stored. The
    // first seven carry their own number, 1 to 7, in a or b, so a row stored by mistake can be
    // traced to its case.
    const InsertCase cases[] = {
        {"INSERT INTO \"#nn\" VALUES (NULL, 1, 'x', 'y')", {}, "23000", "a"},
        {"INSERT INTO \"#nn\" (b, s) VALUES (2, 'x')", {}, "23000", "a"},
        {"INSERT INTO \"#nn\" (a, b) VALUES (3, 3)", {}, "23000", "s"},
        {"INSERT INTO \"#nn\" VALUES (?, 4, ?, ?)", {NARROW_NULL, Narrow("x"), Narrow("y")}, "23000", "a"},
        {"INSERT INTO \"#nn\" VALUES (5, ?, ?, ?)", {Wide("5"), WIDE_NULL, Wide("y")}, "23000", "s"},
        {"INSERT INTO \"#nn\" VALUES (6, 6, ?, 'y')", {NULL_AT_EXECUTION}, "23000", "s"},
        {"INSERT INTO \"#nn\" SELECT NULL, 7, ENVVALUE, 'y' FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = "
         "'acc.n1'",
         {},
         "23000",
         "a"},
        // The nullable columns take NULL, however it comes.
        {"INSERT INTO \"#nn\" VALUES (10, NULL, 'x', NULL)", {}, "", ""},
        {"INSERT INTO \"#nn\" VALUES (11, ?, ?, ?)", {WIDE_NULL, Wide("é"), NULL_AT_EXECUTION}, "", ""},
        {"INSERT INTO \"#nn\" (a, s) VALUES (12, 'z')", {}, "", ""},
        // A row of several refused: the rows before it stay, as every refused row leaves them.
        {"INSERT INTO \"#nn\" VALUES (13, 1, 'x', 'y'), (NULL, 1, 'x', 'y')", {}, "23000", "a"},
    };
    for (const InsertCase& c : cases)
    {
        SCOPED_TRACE(c.m_sql);
        const std::string outcome = Insert(c);
        if (std::string(c.m_state).empty())
        {
            EXPECT_EQ("", outcome);
            continue;
        }
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the diagnostic begins with the SQLSTATE.
        EXPECT_EQ(0u, outcome.rfind(c.m_state, 0)) << outcome;
        // The space after the name keeps a longer name that begins with the same letter from
        // matching.
        EXPECT_NE(std::string::npos, outcome.find(std::string("column ") + c.m_column + " ")) << outcome;
        EXPECT_NE(std::string::npos, outcome.find("#nn")) << outcome;
    }
    // Rows 10 to 12 come from the INSERTs that succeed. Row 13 comes from the refused one with two
    // rows, whose first row was stored before the NULL of the second was met.
    const std::vector<std::vector<std::optional<std::string>>> expected = {
        {"10", std::nullopt, "x", std::nullopt},
        {"11", std::nullopt, "é", std::nullopt},
        {"12", std::nullopt, "z", std::nullopt},
        {"13", "1", "x", "y"}};
    EXPECT_EQ(expected, Rows("SELECT a, b, s, w FROM \"#nn\" ORDER BY a"));
    // The engine reads the same rows.
    EXPECT_EQ(expected, Rows("SELECT a, b, s, w FROM \"#nn\" WHERE a > (SELECT 0) ORDER BY a"));
}

TEST_F(TemporaryTableNotNullTest, NotNullColumnsAreDescribedSoNarrowAndWide)
{
    const HangBound bound(120, "NOT NULL described");
    // In the order of the select list: a, b, s, w.
    const std::vector<SQLSMALLINT> nullable = {SQL_NO_NULLS, SQL_NULLABLE, SQL_NO_NULLS, SQL_NULLABLE};
    // The subquery in the second statement sends it down the engine's road, as in the test above,
    // while the first is translated.
    for (const char* sql :
         {"SELECT a, b, s, w FROM \"#nn\"", "SELECT a, b, s, w FROM \"#nn\" WHERE a = (SELECT 1)"})
    {
        for (bool wide : {false, true})
        {
            SCOPED_TRACE(std::string(sql) + (wide ? " (wide)" : " (narrow)"));
            SQLFreeStmt(m_statement, SQL_CLOSE);
            // Prepared and not executed: the description has to be right before there is a result,
            // and the table is empty here.
            ASSERT_EQ(SQL_SUCCESS, EngineRoadText::PrepareUtf8(m_statement, sql))
                << Diagnostic(SQL_HANDLE_STMT, m_statement);
            for (SQLUSMALLINT c = 1; c <= nullable.size(); ++c)
            {
                SQLSMALLINT type = 0;
                SQLULEN size = 0;
                SQLSMALLINT digits = 0;
                // SQL_NO_NULLS is 0, SQL_NULLABLE 1 and SQL_NULLABLE_UNKNOWN 2, so -1 reveals an
                // output that was not written.
                SQLSMALLINT isNullable = -1;
                SQLSMALLINT nameLength = 0;
                if (wide)
                {
                    SQLWCHAR name[64];
                    // The wide form counts its name buffer in characters, so 64 is right for both
                    // forms.
                    ASSERT_EQ(SQL_SUCCESS, SQLDescribeColW(m_statement, c, name, 64, &nameLength, &type,
                                                           &size, &digits, &isNullable));
                }
                else
                {
                    SQLCHAR name[64];
                    ASSERT_EQ(SQL_SUCCESS, SQLDescribeCol(m_statement, c, name, 64, &nameLength, &type, &size,
                                                          &digits, &isNullable));
                }
                // Columns count from 1 and the vector from 0.
                EXPECT_EQ(nullable[c - 1], isNullable) << "column " << c;
            }
        }
    }
    for (bool wide : {false, true})
    {
        SCOPED_TRACE(wide ? "SQLColumnsW" : "SQLColumns");
        SQLFreeStmt(m_statement, SQL_CLOSE);
        SQLRETURN result;
        if (wide)
        {
            // A named variable, so the text and the terminator SQL_NTS relies on last through the
            // call.
            std::u16string table = EngineRoadText::Utf16("#nn");
            result = SQLColumnsW(m_statement, nullptr, 0, nullptr, 0,
                                 reinterpret_cast<SQLWCHAR*>(table.data()), SQL_NTS, nullptr, 0);
        }
        else
        {
            // The null catalog, schema and column leave those unrestricted, so the table name
            // alone picks the rows.
            result = SQLColumns(m_statement, nullptr, 0, nullptr, 0, (SQLCHAR*)"#nn", SQL_NTS, nullptr, 0);
        }
        ASSERT_EQ(SQL_SUCCESS, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        std::vector<std::string> read;
        while (SQL_SUCCEEDED(SQLFetch(m_statement)))
        {
            SQLRETURN got = SQL_SUCCESS;
            // In the result set that ODBC defines for SQLColumns, 4 is COLUMN_NAME, 11 NULLABLE
            // and 18 IS_NULLABLE. They are read in rising order, which is the order SQLGetData can
            // be relied on for.
            const std::optional<std::string> name = EngineRoadText::ReadCell(m_statement, 4, wide, got);
            const std::optional<std::string> code = EngineRoadText::ReadCell(m_statement, 11, wide, got);
            const std::optional<std::string> text = EngineRoadText::ReadCell(m_statement, 18, wide, got);
            // A NULL cell turns into "?", so it fails the comparison visibly.
            read.push_back(name.value_or("?") + " " + code.value_or("?") + " " + text.value_or("?"));
        }
        // The number and the word must agree for each column: 0 with NO and 1 with YES.
        EXPECT_EQ((std::vector<std::string>{"a 0 NO", "b 1 YES", "s 0 NO", "w 1 YES"}), read);
    }
}
} // namespace TemporaryTableNotNull
