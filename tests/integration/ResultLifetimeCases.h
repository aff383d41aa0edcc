// The cases of a statement's result and its description, run on either road to the test driver:
// through unixODBC (the functions this program links) or straight into the driver's exports (the
// same functions found in the loaded library). A call refused on an open cursor leaves the cursor
// as it was; once a result is released every reader of the IRD answers as the statement's state
// says, never from the released columns.
#ifndef ZEVO_TESTS_INTEGRATION_RESULTLIFETIMECASES_H
#define ZEVO_TESTS_INTEGRATION_RESULTLIFETIMECASES_H

#include "TestStoreScript.h"
#include "UnixOdbcText.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ResultLifetime
{
// The functions the cases call, as one road reaches them.
struct Calls
{
// The leading :: makes decltype look up the global ODBC function and not the member being declared
// with the same name, so a pointer has exactly the signature the ODBC headers give.
#define RESULT_LIFETIME_CALL(name) decltype(&::name) name
    // RESULT_LIFETIME_CALLS fills this struct by position, so the order here and there must stay
    // the same. The compiler would not catch a swap of SQLExecute, SQLFetch, SQLCloseCursor or
    // SQLMoreResults, since these share one signature.
    RESULT_LIFETIME_CALL(SQLAllocHandle);
    RESULT_LIFETIME_CALL(SQLFreeHandle);
    RESULT_LIFETIME_CALL(SQLExecDirect);
    RESULT_LIFETIME_CALL(SQLExecDirectW);
    RESULT_LIFETIME_CALL(SQLPrepareW);
    RESULT_LIFETIME_CALL(SQLExecute);
    RESULT_LIFETIME_CALL(SQLFetch);
    RESULT_LIFETIME_CALL(SQLGetData);
    RESULT_LIFETIME_CALL(SQLCloseCursor);
    RESULT_LIFETIME_CALL(SQLFreeStmt);
    RESULT_LIFETIME_CALL(SQLMoreResults);
    RESULT_LIFETIME_CALL(SQLTables);
    RESULT_LIFETIME_CALL(SQLColumns);
    RESULT_LIFETIME_CALL(SQLGetTypeInfo);
    RESULT_LIFETIME_CALL(SQLBindParameter);
    RESULT_LIFETIME_CALL(SQLNumResultCols);
    RESULT_LIFETIME_CALL(SQLDescribeCol);
    RESULT_LIFETIME_CALL(SQLDescribeColW);
    RESULT_LIFETIME_CALL(SQLColAttribute);
    RESULT_LIFETIME_CALL(SQLColAttributeW);
    RESULT_LIFETIME_CALL(SQLGetDescField);
    RESULT_LIFETIME_CALL(SQLGetDescFieldW);
    RESULT_LIFETIME_CALL(SQLGetDescRec);
    RESULT_LIFETIME_CALL(SQLGetDescRecW);
    RESULT_LIFETIME_CALL(SQLCopyDesc);
    RESULT_LIFETIME_CALL(SQLGetStmtAttr);
    RESULT_LIFETIME_CALL(SQLGetDiagRecW);
#undef RESULT_LIFETIME_CALL
};

// The table of calls from a function that finds each by name (F<decltype(::name)>(#name)).
#define RESULT_LIFETIME_CALLS(find)                                                                          \
    ResultLifetime::Calls                                                                                    \
    {                                                                                                        \
        find(SQLAllocHandle), find(SQLFreeHandle), find(SQLExecDirect), find(SQLExecDirectW),                \
            find(SQLPrepareW), find(SQLExecute), find(SQLFetch), find(SQLGetData), find(SQLCloseCursor),     \
            find(SQLFreeStmt), find(SQLMoreResults), find(SQLTables), find(SQLColumns),                      \
            find(SQLGetTypeInfo), find(SQLBindParameter), find(SQLNumResultCols), find(SQLDescribeCol),      \
            find(SQLDescribeColW), find(SQLColAttribute), find(SQLColAttributeW), find(SQLGetDescField),     \
            find(SQLGetDescFieldW), find(SQLGetDescRec), find(SQLGetDescRecW), find(SQLCopyDesc),            \
            find(SQLGetStmtAttr), find(SQLGetDiagRecW)                                                       \
    }

// Runs both groups of cases on one connection. m_statement is the statement under test and is
// replaced before each case, while m_other exists to lend a descriptor to SQLCopyDesc. The public
// methods use gtest's fatal assertions, so a fatal failure ends the method and skips the cases
// left in it.
class Cases
{
public:
    // in_connection is connected to the test data source; the script is the driver's.
    Cases(const Calls& in_calls, SQLHDBC in_connection, Korva::TestStore::TestStoreScript& io_script)
        : m_calls(in_calls), m_connection(in_connection), m_script(io_script)
    {
        // The expected values in the cases come from this data: two columns, the first named ID or
        // TABLE_NAME, and first cells 1, 2 or t1, t2. Changing a name, a column count or one of
        // the first two rows here means changing the expectations below. Three rows leave
        // something to fetch after a case has read one.
        m_script.m_makeDataEngines = true;
        m_script.m_queryColumns = {"ID", "NAME"};
        m_script.m_queryRows = {{"1", "a"}, {"2", "b"}, {"3", "c"}};
        m_script.m_metadataColumns = {"TABLE_NAME", "KIND"};
        m_script.m_metadataRows = {{"t1", "x"}, {"t2", "y"}, {"t3", "z"}};
    }

    // Frees the statements but not the connection, which stays with the caller. The object must
    // therefore be destroyed while the connection, the table of calls and the loaded functions are
    // still usable.
    ~Cases()
    {
        for (SQLHSTMT* statement : {&m_statement, &m_other})
        {
            if (nullptr != *statement)
            {
                m_calls.SQLFreeHandle(SQL_HANDLE_STMT, *statement);
            }
        }
    }

    // A copy would hold the same statement handles, and both destructors would free them.
    Cases(const Cases&) = delete;
    Cases& operator=(const Cases&) = delete;

    // The refused call and the cursor it finds: opened by a direct query, a prepared one or a
    // catalog function, fetched from or not. The cursor stays open where it was and closes as
    // before. in_isBeforeFetchRefusalKept: whether the road keeps a cursor on which nothing was
    // fetched yet through a refused prepare or catalog call (unixODBC takes its statement back to
    // allocated then, whatever the driver keeps).
    void RefusedCallsChangeNothing(bool in_isBeforeFetchRefusalKept)
    {
        // A way to open a cursor, with what its result must show: the name of column 1 and the
        // first cell of rows 1 and 2.
        struct Opener
        {
            const char* m_name;
            std::function<SQLRETURN()> m_open;
            std::string m_firstColumn;
            std::vector<std::string> m_firstCells;
        };
        // The lambdas capture by reference and read m_statement when they run, so one table serves
        // the new handle that Renew allocates for each combination.
        const Opener openers[] = {
            {"direct query", [&] { return ExecDirect("SELECT id, name FROM sample"); }, "ID", {"1", "2"}},
            {"prepared query",
             [&]
             {
                 const SQLRETURN prepared = Prepare("SELECT id, name FROM sample");
                 // A failed prepare is returned as it is, so the caller's assertion reports it and
                 // nothing is executed on an unprepared statement.
                 return SQL_SUCCEEDED(prepared) ? m_calls.SQLExecute(m_statement) : prepared;
             },
             "ID",
             {"1", "2"}},
            {"SQLTables", [&] { return Tables(); }, "TABLE_NAME", {"t1", "t2"}},
        };
        struct Refused
        {
            const char* m_name;
            std::function<SQLRETURN()> m_call;
            // True for the two direct executions, which are checked before any fetch on either
            // road. The others are checked there only when in_isBeforeFetchRefusalKept is true.
            bool m_isExecution;
        };
        const Refused refusals[] = {
            {"SQLExecDirectW", [&] { return ExecDirect("SELECT id FROM other"); }, true},
            {"SQLExecDirect",
             [&]
             {
                 // A local array, because SQLExecDirect takes a pointer to non-const characters
                 // and a string literal cannot be passed.
                 SQLCHAR text[] = "SELECT id FROM other";
                 return m_calls.SQLExecDirect(m_statement, text, SQL_NTS);
             },
             true},
            {"SQLPrepareW", [&] { return Prepare("SELECT id FROM other"); }, false},
            {"SQLTables", [&] { return Tables(); }, false},
            {"SQLColumns",
             [&] { return m_calls.SQLColumns(m_statement, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0); },
             false},
            {"SQLGetTypeInfo", [&] { return m_calls.SQLGetTypeInfo(m_statement, SQL_ALL_TYPES); }, false},
        };
        // Three openers, six refusals and two fetch states make 36 combinations. When
        // in_isBeforeFetchRefusalKept is false, the four refusals that are not executions are
        // skipped before a fetch, which drops 12 and leaves 24.
        for (const Opener& opener : openers)
        {
            for (const Refused& refused : refusals)
            {
                for (bool fetched : {false, true})
                {
                    if (!fetched && !refused.m_isExecution && !in_isBeforeFetchRefusalKept)
                    {
                        continue;
                    }
                    const std::string name = std::string(opener.m_name) + ", " + refused.m_name +
                                             (fetched ? ", after a fetch" : ", before any fetch");
                    // A fatal assertion inside Renew returns from Renew alone, so this wrapper is
                    // needed to stop here too and not go on with a null statement.
                    ASSERT_NO_FATAL_FAILURE(Renew());
                    ASSERT_TRUE(SQL_SUCCEEDED(opener.m_open())) << name;
                    if (fetched)
                    {
                        // Puts the cursor on row 1, so the fetch after the refusal must give row
                        // 2.
                        ASSERT_EQ(SQL_SUCCESS, m_calls.SQLFetch(m_statement)) << name;
                    }
                    // 24000 is the SQLSTATE for an invalid cursor state. Outcome has to read it
                    // before the next call on the statement, because an ODBC call clears the
                    // diagnostics of the handle it is given.
                    EXPECT_EQ("-1 24000", Outcome(refused.m_call())) << name;
                    // From here the open result is read in three ways, by column count, by column
                    // description and through the IRD, to show that the refused call did not
                    // replace its description. Had SQLTables taken effect on a query's cursor, the
                    // name would be TABLE_NAME and not ID.
                    SQLSMALLINT count = 0;
                    EXPECT_EQ(SQL_SUCCESS, m_calls.SQLNumResultCols(m_statement, &count)) << name;
                    EXPECT_EQ(2, count) << name;
                    SQLCHAR column[64] = {0};
                    SQLSMALLINT length = 0;
                    EXPECT_EQ(SQL_SUCCESS,
                              m_calls.SQLDescribeCol(m_statement, 1, column, sizeof(column), &length, nullptr,
                                                     nullptr, nullptr, nullptr))
                        << name;
                    EXPECT_EQ(opener.m_firstColumn, reinterpret_cast<char*>(column)) << name;
                    SQLSMALLINT type = 0;
                    EXPECT_EQ(SQL_SUCCESS,
                              m_calls.SQLGetDescField(Ird(), 1, SQL_DESC_TYPE, &type, 0, nullptr))
                        << name;
                    EXPECT_EQ(SQL_VARCHAR, type) << name;
                    // "0 " with its trailing space means SQL_SUCCESS and no diagnostic record. A
                    // success with information would show another code and fail here.
                    EXPECT_EQ("0 ", Outcome(m_calls.SQLFetch(m_statement))) << name;
                    // The refused call must not have moved the cursor. For SQLTables this cell is
                    // t1 when nothing was fetched before the refusal and t2 when one row was.
                    EXPECT_EQ(opener.m_firstCells[fetched ? 1 : 0], GetText(1)) << name;
                    EXPECT_EQ("0 ", Outcome(m_calls.SQLCloseCursor(m_statement))) << name;
                    // After the close, the same kind of text that was refused on the open cursor
                    // must run and start at its own first row, which shows that the refusal left
                    // nothing behind to block the statement.
                    EXPECT_EQ("0 ", Outcome(ExecDirect("SELECT id FROM other"))) << name;
                    EXPECT_EQ("0 ", Outcome(m_calls.SQLFetch(m_statement))) << name;
                    EXPECT_EQ("1", GetText(1)) << name;
                }
            }
        }
    }

    // Every way a result goes, and every reader of the IRD after it: a statement left unprepared
    // has no description (HY007 from the descriptor, HY010 from the statement), a prepared one
    // keeps its own, and one prepared again describes the new text.
    void ReleasedResultsAreReadByTheState()
    {
        // The lists are compared whole with what ReadIrd returns, so their lines follow its order
        // of calls. A reader added there needs a line at the same place in all three lists.
        const std::vector<std::string> unprepared = {"SQLNumResultCols -1 HY010",
                                                     "SQLDescribeCol -1 HY010",
                                                     "SQLDescribeColW -1 HY010",
                                                     "SQLColAttribute -1 HY010",
                                                     "SQLColAttributeW -1 HY010",
                                                     "SQLGetDescField(count) -1 HY007",
                                                     "SQLGetDescField(type) -1 HY007",
                                                     "SQLGetDescFieldW(name) -1 HY007",
                                                     "SQLGetDescRec -1 HY007",
                                                     "SQLGetDescRecW -1 HY007",
                                                     "SQLCopyDesc -1 HY007"};
        // A line holds the reader, the return code and the value read. In "SQLGetDescField(type) 0
        // 12" the 0 is SQL_SUCCESS and 12 is SQL_VARCHAR.
        const std::vector<std::string> described = {"SQLNumResultCols 0 2",
                                                    "SQLDescribeCol 0 ID",
                                                    "SQLDescribeColW 0 ID",
                                                    "SQLColAttribute 0 ID",
                                                    "SQLColAttributeW 0 ID",
                                                    "SQLGetDescField(count) 0 2",
                                                    "SQLGetDescField(type) 0 12",
                                                    "SQLGetDescFieldW(name) 0 ID",
                                                    "SQLGetDescRec 0 ID",
                                                    "SQLGetDescRecW 0 ID",
                                                    "SQLCopyDesc 0 2"};
        // An IRD without columns has no count to copy.
        const std::vector<std::string> noColumns = {
            "SQLNumResultCols 0 0",       "SQLDescribeCol -1 07005",     "SQLDescribeColW -1 07005",
            "SQLColAttribute -1 07005",   "SQLColAttributeW -1 07005",   "SQLGetDescField(count) 100 ",
            "SQLGetDescField(type) 100 ", "SQLGetDescFieldW(name) 100 ", "SQLGetDescRec 100 ",
            "SQLGetDescRecW 100 ",        "SQLCopyDesc -1 HY000"};
        // Stops at the first fetch that does not succeed. With the three scripted rows that is the
        // fourth call, which leaves the cursor open past its last row for SQLMoreResults to end.
        auto drain = [&]
        {
            while (SQL_SUCCEEDED(m_calls.SQLFetch(m_statement)))
            {
            }
        };
        // SQLBindParameter stores these addresses and the driver reads them at execution. They are
        // static so that they outlive the lambda that binds them and the statement that keeps the
        // binding until it is freed.
        static char value[16];
        static SQLLEN valueLength;
        struct Case
        {
            const char* m_name;
            std::function<void()> m_release;
            // Refers to one of the three lists above, which live until the method ends, so the
            // table holds no copies of them.
            const std::vector<std::string>& m_readers;
        };
        // Each m_release brings a new statement to the state to be read. The lambdas return void,
        // as gtest's fatal assertions require, and the loop below checks whether one of them
        // failed.
        const Case cases[] = {
            {"direct query, SQLCloseCursor",
             [&]
             {
                 ASSERT_EQ(SQL_SUCCESS, ExecDirect("SELECT id, name FROM sample"));
                 ASSERT_EQ(SQL_SUCCESS, m_calls.SQLCloseCursor(m_statement));
             },
             unprepared},
            {"direct query, SQLFreeStmt(SQL_CLOSE)",
             [&]
             {
                 ASSERT_EQ(SQL_SUCCESS, ExecDirect("SELECT id, name FROM sample"));
                 // Closes with rows still unread, so the result is dropped from the middle of the
                 // set.
                 ASSERT_EQ(SQL_SUCCESS, m_calls.SQLFetch(m_statement));
                 ASSERT_EQ(SQL_SUCCESS, m_calls.SQLFreeStmt(m_statement, SQL_CLOSE));
             },
             unprepared},
            {"direct query, SQLMoreResults after the last row",
             [&]
             {
                 ASSERT_EQ(SQL_SUCCESS, ExecDirect("SELECT id, name FROM sample"));
                 drain();
                 ASSERT_EQ(SQL_NO_DATA, m_calls.SQLMoreResults(m_statement));
             },
             unprepared},
            {"direct query closed, then a direct execution that fails",
             [&]
             {
                 ASSERT_EQ(SQL_SUCCESS, ExecDirect("SELECT id, name FROM sample"));
                 ASSERT_EQ(SQL_SUCCESS, m_calls.SQLCloseCursor(m_statement));
                 // The text has one parameter marker and nothing is bound, hence 07002. The
                 // statement was never prepared, so a failed execution must not bring back the
                 // description of the query closed before it.
                 ASSERT_EQ("-1 07002", Outcome(ExecDirect("SELECT id, name FROM sample WHERE id = ?")));
             },
             unprepared},
            {"direct row count, SQLMoreResults",
             [&]
             {
                 // An update opens no cursor, so there is nothing to close. SQLMoreResults is what
                 // ends this result, and its SQL_NO_DATA says that no other follows.
                 ASSERT_EQ(SQL_SUCCESS, ExecDirect("UPDATE sample SET name = 'n'"));
                 ASSERT_EQ(SQL_NO_DATA, m_calls.SQLMoreResults(m_statement));
             },
             unprepared},
            {"SQLTables, SQLCloseCursor",
             [&]
             {
                 ASSERT_EQ(SQL_SUCCESS, Tables());
                 ASSERT_EQ(SQL_SUCCESS, m_calls.SQLCloseCursor(m_statement));
             },
             unprepared},
            {"SQLGetTypeInfo, SQLFreeStmt(SQL_CLOSE)",
             [&]
             {
                 ASSERT_EQ(SQL_SUCCESS, m_calls.SQLGetTypeInfo(m_statement, SQL_ALL_TYPES));
                 ASSERT_EQ(SQL_SUCCESS, m_calls.SQLFreeStmt(m_statement, SQL_CLOSE));
             },
             unprepared},
            {"prepared query executed, SQLCloseCursor",
             [&]
             {
                 ASSERT_EQ(SQL_SUCCESS, Prepare("SELECT id, name FROM sample"));
                 ASSERT_EQ(SQL_SUCCESS, m_calls.SQLExecute(m_statement));
                 // Closing the cursor takes a prepared statement back to its prepared state and
                 // not to allocated, so the columns of the prepared text must still be readable.
                 ASSERT_EQ(SQL_SUCCESS, m_calls.SQLCloseCursor(m_statement));
             },
             described},
            {"prepared query executed, SQLMoreResults after the last row",
             [&]
             {
                 ASSERT_EQ(SQL_SUCCESS, Prepare("SELECT id, name FROM sample"));
                 ASSERT_EQ(SQL_SUCCESS, m_calls.SQLExecute(m_statement));
                 drain();
                 ASSERT_EQ(SQL_NO_DATA, m_calls.SQLMoreResults(m_statement));
             },
             described},
            {"prepared query executed and closed, then executed again to a failure",
             [&]
             {
                 // The parameter is bound properly and the first execution succeeds, so the
                 // failure of the second can come from the hook set below and not from the
                 // binding.
                 std::snprintf(value, sizeof(value), "%s", "1");
                 valueLength = SQL_NTS;
                 ASSERT_EQ(SQL_SUCCESS, Prepare("SELECT id, name FROM sample WHERE id = ?"));
                 ASSERT_EQ(SQL_SUCCESS,
                           m_calls.SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_INTEGER,
                                                    0, 0, value, sizeof(value), &valueLength));
                 ASSERT_EQ(SQL_SUCCESS, m_calls.SQLExecute(m_statement));
                 ASSERT_EQ(SQL_SUCCESS, m_calls.SQLCloseCursor(m_statement));
                 m_script.m_duringExecute = [] { throw std::runtime_error("the store fails"); };
                 const SQLRETURN failed = m_calls.SQLExecute(m_statement);
                 // The hook is cleared before the result is asserted. A failed ASSERT_EQ returns
                 // from the lambda at once, and the script, which outlives this case, would go on
                 // throwing in later executions.
                 m_script.m_duringExecute = nullptr;
                 ASSERT_EQ(SQL_ERROR, failed);
             },
             described},
            {"prepared query, prepared again as a row count",
             [&]
             {
                 ASSERT_EQ(SQL_SUCCESS, Prepare("SELECT id, name FROM sample"));
                 // Nothing was executed in between, so this case shows that the second prepare by
                 // itself replaces the two columns of the first text with none.
                 ASSERT_EQ(SQL_SUCCESS, Prepare("UPDATE sample SET name = 'n'"));
             },
             noColumns},
            {"prepared query executed, prepared again as a row count",
             [&]
             {
                 ASSERT_EQ(SQL_SUCCESS, Prepare("SELECT id, name FROM sample"));
                 ASSERT_EQ(SQL_SUCCESS, m_calls.SQLExecute(m_statement));
                 // The cursor has to be closed first, since a prepare on an open cursor is refused
                 // with 24000.
                 ASSERT_EQ(SQL_SUCCESS, m_calls.SQLCloseCursor(m_statement));
                 ASSERT_EQ(SQL_SUCCESS, Prepare("UPDATE sample SET name = 'n'"));
             },
             noColumns},
        };
        for (const Case& c : cases)
        {
            ASSERT_NO_FATAL_FAILURE(Renew());
            // A release that fails part-way leaves the statement in an unknown state, so the
            // method stops before reading the IRD.
            ASSERT_NO_FATAL_FAILURE(c.m_release()) << c.m_name;
            EXPECT_EQ(c.m_readers, ReadIrd()) << c.m_name;
        }
    }

private:
    // Converts the text to UTF-16 for the wide entry point. The string ends in a terminator, which
    // SQL_NTS relies on, and its buffer lives until the call returns.
    SQLRETURN ExecDirect(const std::string& in_text)
    {
        std::u16string text = UnixOdbcText::U(in_text);
        return m_calls.SQLExecDirectW(m_statement, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS);
    }

    SQLRETURN Prepare(const std::string& in_text)
    {
        std::u16string text = UnixOdbcText::U(in_text);
        return m_calls.SQLPrepareW(m_statement, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS);
    }

    // Null arguments set no filter on catalog, schema, table or type. The rows come from the
    // script's metadata, so column 1 reads t1, t2, t3.
    SQLRETURN Tables()
    {
        return m_calls.SQLTables(m_statement, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0);
    }

    // A new statement for each case: the cases share the connection only.
    void Renew()
    {
        if (nullptr != m_statement)
        {
            m_calls.SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
            // Reset before the allocation, so that if it fails the destructor does not free the
            // old handle a second time. Freeing the old statement also drops any cursor and
            // bindings left by the last case.
            m_statement = nullptr;
        }
        ASSERT_EQ(SQL_SUCCESS, m_calls.SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &m_statement));
    }

    // The IRD is allocated with its statement and freed with it. The handle must not be freed by
    // the caller or kept across Renew, so it is asked for again when needed.
    SQLHDESC Ird()
    {
        SQLHDESC ird = nullptr;
        EXPECT_EQ(SQL_SUCCESS, m_calls.SQLGetStmtAttr(m_statement, SQL_ATTR_IMP_ROW_DESC, &ird, 0, nullptr));
        return ird;
    }

    // "<return code> <the handle's first SQLSTATE>".
    std::string Outcome(SQLRETURN in_result, SQLSMALLINT in_type = SQL_HANDLE_STMT,
                        SQLHANDLE in_handle = nullptr)
    {
        // Five characters of SQLSTATE and the terminator.
        SQLWCHAR state[6] = {0};
        SQLWCHAR message[512] = {0};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        std::string text = std::to_string(in_result) + " ";
        // A null in_handle stands for m_statement, because a default argument cannot name a
        // non-static member. If the handle has no record the state is left out, so SQL_NO_DATA
        // without a diagnostic gives "100 ".
        if (SQL_SUCCEEDED(m_calls.SQLGetDiagRecW(in_type, (nullptr == in_handle) ? m_statement : in_handle, 1,
                                                 state, &native, message, 512, &length)))
        {
            text += UnixOdbcText::Narrow(state, 5);
        }
        return text;
    }

    std::string GetText(SQLUSMALLINT in_column)
    {
        char buffer[64] = {0};
        SQLLEN length = 0;
        EXPECT_EQ(SQL_SUCCESS,
                  m_calls.SQLGetData(m_statement, in_column, SQL_C_CHAR, buffer, sizeof(buffer), &length));
        // A null value is reported as SQL_NULL_DATA, which is negative, and becomes an empty
        // string.
        return std::string(buffer, (length > 0) ? static_cast<std::size_t>(length) : 0);
    }

    // "<reader> <return code> <what it read>" on success, else "<reader> <outcome>".
    std::string Line(const char* in_reader, SQLRETURN in_result, const std::string& in_read,
                     SQLSMALLINT in_type = SQL_HANDLE_STMT, SQLHANDLE in_handle = nullptr)
    {
        // Outcome runs only when the call did not succeed, and in_type and in_handle must then
        // name the handle that received the diagnostics. A count of 2 gives "SQLNumResultCols 0
        // 2", while a refusal gives "SQLNumResultCols -1 HY010". SQL_NO_DATA is not a success
        // either, so what the buffer holds from an earlier reader is not shown.
        return std::string(in_reader) + " " +
               (SQL_SUCCEEDED(in_result) ? std::to_string(in_result) + " " + in_read
                                         : Outcome(in_result, in_type, in_handle));
    }

    // Calls each reader once and turns its answer into a line before the next call, because a
    // later call on the same handle would clear the SQLSTATE that the line needs.
    std::vector<std::string> ReadIrd()
    {
        std::vector<std::string> lines;
        SQLHDESC ird = Ird();
        // Starts at -1 so that a call which succeeds without writing the count is not taken for a
        // result with no columns.
        SQLSMALLINT count = -1;
        SQLRETURN result = m_calls.SQLNumResultCols(m_statement, &count);
        lines.push_back(Line("SQLNumResultCols", result, std::to_string(count)));
        SQLCHAR name[64] = {0};
        SQLWCHAR wideName[64] = {0};
        SQLSMALLINT length = 0;
        auto narrow = [&] { return std::string(reinterpret_cast<char*>(name)); };
        result = m_calls.SQLDescribeCol(m_statement, 1, name, sizeof(name), &length, nullptr, nullptr,
                                        nullptr, nullptr);
        lines.push_back(Line("SQLDescribeCol", result, narrow()));
        // The buffer size is given in characters here and for SQLGetDescRecW, but in bytes for
        // SQLColAttributeW and SQLGetDescFieldW, hence 64 in one pair and sizeof(wideName) in the
        // other.
        result = m_calls.SQLDescribeColW(m_statement, 1, wideName, 64, &length, nullptr, nullptr, nullptr,
                                         nullptr);
        lines.push_back(Line("SQLDescribeColW", result, UnixOdbcText::Narrow(wideName)));
        result = m_calls.SQLColAttribute(m_statement, 1, SQL_DESC_NAME, name, sizeof(name), &length, nullptr);
        lines.push_back(Line("SQLColAttribute", result, narrow()));
        result = m_calls.SQLColAttributeW(m_statement, 1, SQL_DESC_NAME, wideName, sizeof(wideName), &length,
                                          nullptr);
        lines.push_back(Line("SQLColAttributeW", result, UnixOdbcText::Narrow(wideName)));
        SQLSMALLINT value = -1;
        // Record 0 is the header of the descriptor, where the count of columns is kept. The
        // records of the columns start at 1.
        result = m_calls.SQLGetDescField(ird, 0, SQL_DESC_COUNT, &value, 0, nullptr);
        lines.push_back(Line("SQLGetDescField(count)", result, std::to_string(value), SQL_HANDLE_DESC, ird));
        result = m_calls.SQLGetDescField(ird, 1, SQL_DESC_TYPE, &value, 0, nullptr);
        lines.push_back(Line("SQLGetDescField(type)", result, std::to_string(value), SQL_HANDLE_DESC, ird));
        SQLINTEGER octets = 0;
        result = m_calls.SQLGetDescFieldW(ird, 1, SQL_DESC_NAME, wideName, sizeof(wideName), &octets);
        lines.push_back(
            Line("SQLGetDescFieldW(name)", result, UnixOdbcText::Narrow(wideName), SQL_HANDLE_DESC, ird));
        SQLSMALLINT type = 0;
        SQLLEN size = 0;
        // The name is the one output compared, so the subtype, precision, scale and nullability
        // can share one variable.
        result = m_calls.SQLGetDescRec(ird, 1, name, sizeof(name), &length, &type, &value, &size, &value,
                                       &value, &value);
        lines.push_back(Line("SQLGetDescRec", result, narrow(), SQL_HANDLE_DESC, ird));
        result = m_calls.SQLGetDescRecW(ird, 1, wideName, 64, &length, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, nullptr);
        lines.push_back(Line("SQLGetDescRecW", result, UnixOdbcText::Narrow(wideName), SQL_HANDLE_DESC, ird));
        // The IPD of another statement takes the IRD's SQL types as they are; SQLCopyDesc posts its
        // records on the target.
        SQLHDESC target = nullptr;
        // Allocated on the first use and kept for later cases, since Renew replaces m_statement
        // alone. The destructor frees it.
        if (nullptr == m_other)
        {
            EXPECT_EQ(SQL_SUCCESS, m_calls.SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &m_other));
        }
        EXPECT_EQ(SQL_SUCCESS, m_calls.SQLGetStmtAttr(m_other, SQL_ATTR_IMP_PARAM_DESC, &target, 0, nullptr));
        result = m_calls.SQLCopyDesc(ird, target);
        SQLSMALLINT copied = -1;
        // The count is read back from the target, so "SQLCopyDesc 0 2" shows that both records
        // arrived. It is read only after a success, because this call would clear the target's
        // diagnostics, which the line needs after a failure.
        if (SQL_SUCCEEDED(result))
        {
            EXPECT_EQ(SQL_SUCCESS, m_calls.SQLGetDescField(target, 0, SQL_DESC_COUNT, &copied, 0, nullptr));
        }
        lines.push_back(Line("SQLCopyDesc", result, std::to_string(copied), SQL_HANDLE_DESC, target));
        return lines;
    }

    // Held by reference, so the table must outlive this object, whose destructor still calls
    // through it.
    const Calls& m_calls;
    SQLHDBC m_connection;
    // The same script the driver runs on, which lets a case make an execution fail through
    // m_duringExecute.
    Korva::TestStore::TestStoreScript& m_script;
    // Null means that no statement is allocated; Renew and the destructor test for it before
    // freeing.
    SQLHSTMT m_statement = nullptr;
    SQLHSTMT m_other = nullptr;
};
} // namespace ResultLifetime

#endif
