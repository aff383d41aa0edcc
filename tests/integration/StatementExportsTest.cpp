// Calls the test driver's statement exports directly, for what a driver manager answers itself:
// the refusals of an allocated statement, SQLSetStmtOption and the attribute and buffer checks of
// the ANSI forms.
#include "TestStoreExportsFixture.h"
#include "UnixOdbcText.h"
#include "dsi/Driver/IDriver.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{
using UnixOdbcText::Narrow;

// Every test here works on the fixture's one m_statement. It calls Start() first and skips if that
// returns false, names the exports it needs with DRIVER_FUNCTION, then compares the string
// Outcome() builds from a call's return code and first diagnostic record. Outcome() also keeps
// that record's text in m_message, so a test that checks the text must do so before its next
// Outcome().
class StatementExportsTest : public TestStoreExportsFixture
{
protected:
    // "<return code> <SQLSTATE of the statement's first record>".
    std::string Outcome(SQLRETURN in_result)
    {
        // Naming the export here, as each test does for its own, keeps the calls on the driver
        // itself with no driver manager between.
        DRIVER_FUNCTION(SQLGetDiagRecW);
        // Five characters of SQLSTATE and the terminator.
        SQLWCHAR state[6] = {0};
        SQLWCHAR message[512] = {0};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        // Cleared first, so a call that leaves no record does not keep the text of the one before.
        m_message.clear();
        // The space stays when no record follows: plain success reads "0 " and SQL_NO_DATA reads
        // "100 ", which the expected values must spell out.
        std::string text = std::to_string(in_result) + " ";
        // Reading a record does not remove it, so a test can still count the statement's records
        // after Outcome(). Without a record this returns SQL_NO_DATA and the text ends at the
        // space.
        if (SQL_SUCCEEDED(
                SQLGetDiagRecW(SQL_HANDLE_STMT, m_statement, 1, state, &native, message, 512, &length)))
        {
            text += Narrow(state, 5);
            m_message = Narrow(message, length);
        }
        return text;
    }

    // The first record's message from the latest Outcome(), empty if there was none.
    std::string m_message;
};
} // namespace

TEST_F(StatementExportsTest, AnAllocatedStatementRefusesOrAnswersEachCall)
{
    if (!Start())
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    DRIVER_FUNCTION(SQLExecute);
    DRIVER_FUNCTION(SQLPrepareW);
    DRIVER_FUNCTION(SQLFetch);
    DRIVER_FUNCTION(SQLRowCount);
    DRIVER_FUNCTION(SQLNumResultCols);
    DRIVER_FUNCTION(SQLCloseCursor);
    DRIVER_FUNCTION(SQLMoreResults);
    DRIVER_FUNCTION(SQLFreeStmt);
    DRIVER_FUNCTION(SQLGetStmtAttrW);
    DRIVER_FUNCTION(SQLCancel);
    DRIVER_FUNCTION(SQLGetData);
    SQLLEN rowCount = 0;
    SQLSMALLINT count = 0;
    SQLULEN value = 0;
    // Not const, because SQLPrepareW takes a pointer to writable text; SQL_NTS relies on the
    // terminator that data() includes.
    std::u16string sql = u"select 1";
    // The call is stored as a function so that it runs in the loop, in table order, and not while
    // the table is built.
    struct Case
    {
        const char* m_name;
        std::function<SQLRETURN()> m_call;
        std::string m_outcome;
    };
    // All cases share one statement, so their order matters: the last SQLExecute shows that the
    // failed prepare just before it left nothing to execute. HY010 is a call out of sequence,
    // 24000 a cursor that is not open, and 100 is SQL_NO_DATA.
    const Case cases[] = {
        {"SQLExecute", [&] { return SQLExecute(m_statement); }, "-1 HY010"},
        {"SQLFetch", [&] { return SQLFetch(m_statement); }, "-1 HY010"},
        {"SQLRowCount", [&] { return SQLRowCount(m_statement, &rowCount); }, "-1 HY010"},
        {"SQLNumResultCols", [&] { return SQLNumResultCols(m_statement, &count); }, "-1 HY010"},
        {"SQLGetData", [&] { return SQLGetData(m_statement, 1, SQL_C_CHAR, nullptr, 0, nullptr); },
         "-1 HY010"},
        {"SQLCloseCursor", [&] { return SQLCloseCursor(m_statement); }, "-1 24000"},
        {"row number", [&] { return SQLGetStmtAttrW(m_statement, SQL_ATTR_ROW_NUMBER, &value, 0, nullptr); },
         "-1 24000"},
        {"SQLMoreResults", [&] { return SQLMoreResults(m_statement); }, "100 "},
        {"SQLFreeStmt(SQL_CLOSE)", [&] { return SQLFreeStmt(m_statement, SQL_CLOSE); }, "0 "},
        {"SQLFreeStmt(4)", [&] { return SQLFreeStmt(m_statement, 4); }, "-1 HY092"},
        {"SQLCancel", [&] { return SQLCancel(m_statement); }, "0 "},
        // The test store hands out no data engine unless asked to.
        {"SQLPrepareW",
         [&] { return SQLPrepareW(m_statement, reinterpret_cast<SQLWCHAR*>(sql.data()), SQL_NTS); },
         "-1 HY000"},
        {"SQLExecute after a failed prepare", [&] { return SQLExecute(m_statement); }, "-1 HY010"},
    };
    for (const Case& c : cases)
    {
        // The call is an argument of Outcome(), so it has finished before the records are read,
        // and the next case has not yet replaced them.
        EXPECT_EQ(c.m_outcome, Outcome(c.m_call())) << c.m_name;
    }
}

TEST_F(StatementExportsTest, StatementOptionsAndAnsiAttributesKnowTheirAttributes)
{
    if (!Start())
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    DRIVER_FUNCTION(SQLSetStmtOption);
    DRIVER_FUNCTION(SQLGetStmtAttr);
    DRIVER_FUNCTION(SQLGetStmtAttrW);
    DRIVER_FUNCTION(SQLSetStmtAttr);
    // HY092 is the SQLSTATE for an unknown attribute or option.
    EXPECT_EQ("-1 HY092", Outcome(SQLSetStmtOption(m_statement, 9999, 0)));
    // The message has to name the number that was refused, which tells this refusal from another
    // with the same SQLSTATE.
    EXPECT_NE(std::string::npos, m_message.find("9999")) << m_message;

    // The ODBC 2 option and the ODBC 3 attribute share one number, so the 30 set here is what both
    // attribute getters are expected to return below.
    EXPECT_EQ("0 ", Outcome(SQLSetStmtOption(m_statement, SQL_QUERY_TIMEOUT, 30)));
    SQLULEN value = 0;
    EXPECT_EQ("0 ", Outcome(SQLGetStmtAttrW(m_statement, SQL_ATTR_QUERY_TIMEOUT, &value, 0, nullptr)));
    EXPECT_EQ(30u, value);
    // Return code 1 is SQL_SUCCESS_WITH_INFO, and 01S02 says that another value was put in place
    // of the requested one: the call succeeds, but not with a keyset-driven cursor.
    EXPECT_EQ("1 01S02", Outcome(SQLSetStmtOption(m_statement, SQL_CURSOR_TYPE, SQL_CURSOR_KEYSET_DRIVEN)));

    EXPECT_EQ("-1 HY092", Outcome(SQLGetStmtAttr(m_statement, 12345, &value, 0, nullptr)));
    EXPECT_NE(std::string::npos, m_message.find("12345")) << m_message;
    // The wide getter and the ANSI setter must refuse the same number as the ANSI getter above.
    EXPECT_EQ("-1 HY092", Outcome(SQLGetStmtAttrW(m_statement, 12345, &value, 0, nullptr)));
    EXPECT_EQ("-1 HY092", Outcome(SQLSetStmtAttr(m_statement, 12345, nullptr, 0)));
    EXPECT_EQ("0 ", Outcome(SQLGetStmtAttr(m_statement, SQL_ATTR_QUERY_TIMEOUT, &value, 0, nullptr)));
    EXPECT_EQ(30u, value);
}

TEST_F(StatementExportsTest, AnsiTextOutputsRefuseANegativeBufferLength)
{
    if (!Start())
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    DRIVER_FUNCTION(SQLColAttribute);
    DRIVER_FUNCTION(SQLDescribeCol);
    DRIVER_FUNCTION(SQLGetCursorName);
    SQLSMALLINT length = 0;
    SQLCHAR name[16] = {0};
    // Nothing has been prepared, yet the answer is HY090 and not the HY010 that SQLNumResultCols
    // gives in this state: the buffer length is checked before the statement's state.
    EXPECT_EQ("-1 HY090",
              Outcome(SQLColAttribute(m_statement, 1, SQL_DESC_NAME, nullptr, -1, &length, nullptr)));
    EXPECT_EQ("-1 HY090",
              Outcome(SQLDescribeCol(m_statement, 1, name, -1, &length, nullptr, nullptr, nullptr, nullptr)));
    // The buffer is a real one here, so the negative length alone is the reason for the refusal.
    EXPECT_EQ("-1 HY090", Outcome(SQLGetCursorName(m_statement, name, -1, &length)));
    // The same call with the true size succeeds, although no cursor name was set and no cursor is
    // open: the driver supplies a name.
    EXPECT_EQ("0 ", Outcome(SQLGetCursorName(m_statement, name, 16, &length)));
    EXPECT_EQ("SQL_CUR3", std::string(reinterpret_cast<char*>(name)));
    // The length leaves out the terminator: "SQL_CUR3" has 8 characters.
    EXPECT_EQ(8, length);
}

// The ODBC 2 option call passes text in the driver manager's encoding: with UTF-16 each code unit
// is two bytes, and the attribute receives the whole text and nothing after its terminator.
TEST_F(StatementExportsTest, StatementOptionTextIsReadInTheDriverManagersCodeUnits)
{
    if (!Start())
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    DRIVER_FUNCTION(SQLSetStmtOption);
    DRIVER_FUNCTION(SQLGetStmtAttrW);
    const SQLUSMALLINT option = 13001;
    // Tells the test store which attribute number to take as a text attribute of its own; the same
    // number is then used for setting and reading.
    m_library->Script().m_customStatementTextAttribute = option;
    // Plain ASCII, text outside ASCII, and the empty text, which leaves only a terminator to read.
    for (const std::u16string& text :
         {std::u16string(u"hello"), std::u16string(u"\u00e9t\u00e9"), std::u16string()})
    {
        // The option call takes one integer and no length, so the text travels as an address and
        // ends at its terminator. This copy has to live through the call.
        std::u16string value = text;
        EXPECT_EQ("0 ",
                  Outcome(SQLSetStmtOption(m_statement, option, reinterpret_cast<SQLULEN>(value.c_str()))))
            << m_message;
        SQLWCHAR read[32] = {0};
        // Starts at -1 so that a length never written cannot pass for the 0 expected of the empty
        // text.
        SQLINTEGER length = -1;
        // Attribute lengths count bytes, hence sizeof(read), which is 64 for 32 code units.
        EXPECT_EQ("0 ", Outcome(SQLGetStmtAttrW(m_statement, option, read, sizeof(read), &length)))
            << m_message;
        // Bytes again: "hello" gives 5 * 2 = 10, the three-letter accented text gives 6 and the
        // empty one 0.
        EXPECT_EQ(static_cast<SQLINTEGER>(text.size() * sizeof(char16_t)), length);
        EXPECT_EQ(text, std::u16string(reinterpret_cast<const char16_t*>(read)));
    }
}

// A text or name length below 0 other than SQL_NTS is refused with HY090 by the ANSI and the wide
// form alike, as the only record of the call: the records of the call before are gone.
TEST_F(StatementExportsTest, ANegativeTextLengthIsRefusedAlikeInBothForms)
{
    if (!Start())
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    DRIVER_FUNCTION(SQLExecDirect);
    DRIVER_FUNCTION(SQLExecDirectW);
    DRIVER_FUNCTION(SQLPrepare);
    DRIVER_FUNCTION(SQLPrepareW);
    DRIVER_FUNCTION(SQLSetCursorName);
    DRIVER_FUNCTION(SQLSetCursorNameW);
    DRIVER_FUNCTION(SQLTables);
    DRIVER_FUNCTION(SQLTablesW);
    DRIVER_FUNCTION(SQLColumns);
    DRIVER_FUNCTION(SQLColumnsW);
    DRIVER_FUNCTION(SQLProcedures);
    DRIVER_FUNCTION(SQLProceduresW);
    DRIVER_FUNCTION(SQLExecute);
    DRIVER_FUNCTION(SQLGetDiagFieldW);
    SQLCHAR text[] = "abc";
    std::u16string wide = u"abc";
    SQLWCHAR* wideText = reinterpret_cast<SQLWCHAR*>(wide.data());
    // SQL_NTS is -3, so -5 is negative without being the mark for terminated text.
    const SQLSMALLINT bad = -5;
    struct Case
    {
        const char* m_name;
        std::function<SQLRETURN()> m_call;
    };
    // Each call passes the bad length exactly once and gives the other names as null with length
    // 0, so only that one argument can cause the refusal. The texts themselves are valid.
    const Case cases[] = {
        {"SQLExecDirect", [&] { return SQLExecDirect(m_statement, text, bad); }},
        {"SQLExecDirectW", [&] { return SQLExecDirectW(m_statement, wideText, bad); }},
        {"SQLPrepare", [&] { return SQLPrepare(m_statement, text, bad); }},
        {"SQLPrepareW", [&] { return SQLPrepareW(m_statement, wideText, bad); }},
        {"SQLSetCursorName", [&] { return SQLSetCursorName(m_statement, text, bad); }},
        {"SQLSetCursorNameW", [&] { return SQLSetCursorNameW(m_statement, wideText, bad); }},
        {"SQLTables", [&] { return SQLTables(m_statement, text, bad, nullptr, 0, nullptr, 0, nullptr, 0); }},
        {"SQLTablesW",
         [&] { return SQLTablesW(m_statement, wideText, bad, nullptr, 0, nullptr, 0, nullptr, 0); }},
        {"SQLColumns",
         [&] { return SQLColumns(m_statement, nullptr, 0, nullptr, 0, text, bad, nullptr, 0); }},
        {"SQLColumnsW",
         [&] { return SQLColumnsW(m_statement, nullptr, 0, nullptr, 0, wideText, bad, nullptr, 0); }},
        {"SQLProcedures", [&] { return SQLProcedures(m_statement, nullptr, 0, text, bad, nullptr, 0); }},
        {"SQLProceduresW",
         [&] { return SQLProceduresW(m_statement, nullptr, 0, wideText, bad, nullptr, 0); }},
    };
    for (const Case& c : cases)
    {
        // An allocated statement refuses SQLExecute: a record the next call must clear.
        ASSERT_EQ("-1 HY010", Outcome(SQLExecute(m_statement))) << c.m_name;
        EXPECT_EQ("-1 HY090", Outcome(c.m_call())) << c.m_name;
        SQLINTEGER records = 0;
        // SQL_DIAG_NUMBER belongs to the diagnostic header, so the record number is 0. A count of
        // 2 would mean that the HY010 of SQLExecute was still there beside the HY090.
        SQLGetDiagFieldW(SQL_HANDLE_STMT, m_statement, 0, SQL_DIAG_NUMBER, &records, 0, nullptr);
        EXPECT_EQ(1, records) << c.m_name;
    }
}

namespace
{
// The data store's event hook set from start-up on.
class StatementEventsExportsTest : public StatementExportsTest
{
protected:
    void PrepareScript(Korva::TestStore::TestStoreScript& io_script) override
    {
        // Without a data engine a statement cannot be prepared, as the HY000 case of the first
        // test shows, and this test has to execute a query.
        io_script.m_makeDataEngines = true;
        io_script.m_recordEvents = true;
        // Values the lean frame would serve when no hook is set.
        io_script.m_serveDirect = true;
    }
};
} // namespace

// SQLFetch and SQLGetData have a lean frame for their common case, which sends no events: with a
// hook set, every call, the fetch after the first and a value the direct road serves included,
// still goes through the full frame.
TEST_F(StatementEventsExportsTest, EveryFetchAndGetDataSendsItsEvents)
{
    if (!Start())
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    DRIVER_FUNCTION(SQLExecDirectW);
    DRIVER_FUNCTION(SQLFetch);
    DRIVER_FUNCTION(SQLGetData);
    // Two rows of one column, set before the query runs; the second row is what brings in a fetch
    // after the first.
    m_library->Script().m_queryRows = {{"x"}, {"y"}};
    std::u16string text = u"SELECT c1 FROM t";
    ASSERT_EQ(SQL_SUCCESS, SQLExecDirectW(m_statement, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS));
    // Drops the events of connecting and of SQLExecDirectW, so the counts below cover the fetch
    // loop alone.
    m_library->Script().m_events.clear();
    char buffer[8] = {0};
    SQLLEN length = 0;
    // Exactly one fetch per row and none past the end: a closing SQLFetch that returns SQL_NO_DATA
    // would add events of its own.
    for (const char* value : {"x", "y"})
    {
        ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
        ASSERT_EQ(SQL_SUCCESS, SQLGetData(m_statement, 1, SQL_C_CHAR, buffer, sizeof(buffer), &length));
        EXPECT_STREQ(value, buffer);
    }
    // The function identifiers of the end events, kept in order of arrival; events with other
    // codes are passed over.
    std::vector<std::uintptr_t> ended;
    int started = 0;
    for (const auto& event : m_library->Script().m_events)
    {
        if (Korva::DSI::EVENT_END_ODBC_FUNCTION == event.m_code)
        {
            ended.push_back(event.m_value);
        }
        else if (Korva::DSI::EVENT_START_STATEMENT_FUNCTION == event.m_code)
        {
            ++started;
        }
    }
    // One direct value per row. It proves that these are calls the lean frame could have taken, so
    // the events are not owed to an unsuitable value.
    EXPECT_EQ(2, m_library->Script().m_directValues) << "the full frame's SQLGetData served them directly";
    // Two rows with two calls each.
    EXPECT_EQ(4, started);
    // The order is checked as well as the number: each fetch ends before the SQLGetData of its
    // row.
    EXPECT_EQ((std::vector<std::uintptr_t>{SQL_API_SQLFETCH, SQL_API_SQLGETDATA, SQL_API_SQLFETCH,
                                           SQL_API_SQLGETDATA}),
              ended);
}
