// Connections of the test driver through unixODBC's driver manager, with a private odbcinst.ini and
// odbc.ini: connecting with a DSN or a driver, the completion modes, browsing step by step,
// SQLGetInfo and SQLGetFunctions answers, attribute refusals, transactions and disconnecting.
#include "EngineRoadText.h"
#include "ShellCommand.h"
#include "TestStoreDriverManagerFixture.h"
#include "dsi/Handles/ITransactionStateListener.h"
#include "tests/odbc/GeneratedConnectionText.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{
using UnixOdbcText::Narrow;
using UnixOdbcText::U;

// Tests call Allocate() before they connect, and those that loop over cases call TearDown()
// themselves so that each case starts on new handles. GoogleTest runs TearDown() once more after
// the test body, so it must bear a second call. What Script() records has to outlive TearDown(),
// because some tests read it only afterwards.
class ConnectionDriverManagerTest : public TestStoreDriverManager::TestStoreDriverManagerFixture
{
protected:
    std::string DataSources() const override
    {
        // OtherDSN names nothing but its driver; it exists so that one test can reconnect under a
        // second data source name.
        return TestStoreDriverManagerFixture::DataSources() + "[OtherDSN]\nDriver=ZevoTest\n";
    }

    // in_bufferLength counts characters, terminator included, and is what the driver manager is
    // told. The real buffer has 512, so a larger value would let the driver write past it.
    // out_length receives the length the call reports, which for a cut string is the full one.
    SQLRETURN DriverConnect(const std::string& in_text, std::string& out_text,
                            SQLUSMALLINT in_completion = SQL_DRIVER_NOPROMPT,
                            SQLSMALLINT in_bufferLength = 256, SQLSMALLINT* out_length = nullptr)
    {
        std::u16string text = U(in_text);
        std::vector<SQLWCHAR> output(512, 0);
        SQLSMALLINT length = 0;
        // ODBC refuses SQL_DRIVER_PROMPT with a null window handle, so a non-null dummy is passed.
        // It stands for no real window.
        const SQLRETURN result = SQLDriverConnectW(m_connection, reinterpret_cast<SQLHWND>(1),
                                                   reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS,
                                                   output.data(), in_bufferLength, &length, in_completion);
        // The buffer starts as zeros, so a connect that writes nothing gives an empty string here.
        out_text = Narrow(output.data());
        if (nullptr != out_length)
        {
            *out_length = length;
        }
        return result;
    }

    // Sends one step of a browse. The steps belong together through m_connection, so a test must
    // not call Allocate() or TearDown() between them.
    SQLRETURN Browse(const std::string& in_text, std::string& out_text)
    {
        std::u16string text = U(in_text);
        std::vector<SQLWCHAR> output(512, 0);
        SQLSMALLINT length = 0;
        const SQLRETURN result = SQLBrowseConnectW(m_connection, reinterpret_cast<SQLWCHAR*>(text.data()),
                                                   SQL_NTS, output.data(), 256, &length);
        out_text = Narrow(output.data());
        return result;
    }

    // The SQLSTATEs of the connection's records, the driver's and the driver manager's.
    std::vector<std::string> States()
    {
        // The next ODBC call on the connection discards these records, so States() has to follow
        // directly the call it is asked about. It also appends each message to m_messages.
        std::vector<std::string> states;
        for (const Record& record : Records(SQL_HANDLE_DBC, m_connection))
        {
            states.push_back(record.m_state);
            m_messages.push_back(record.m_message);
        }
        return states;
    }

    // Gives "" when there are no records, so a table of cases can write "" as the state of a plain
    // success. It goes through States() and so adds to m_messages too.
    std::string FirstState()
    {
        const std::vector<std::string> states = States();
        return states.empty() ? std::string() : states[0];
    }

    // For integer attributes ODBC takes the value itself in the pointer argument and ignores the
    // length, hence the cast and the 0. Text attributes such as the catalog cannot go through
    // here.
    SQLRETURN SetAttribute(SQLINTEGER in_attribute, std::uintptr_t in_value)
    {
        return SQLSetConnectAttrW(m_connection, in_attribute, reinterpret_cast<SQLPOINTER>(in_value), 0);
    }

    // Messages gathered by States() over the whole test. Nothing here clears them, so back() is
    // the last record of the latest call that had any, and not necessarily the record FirstState()
    // reported.
    std::vector<std::string> m_messages;
};
} // namespace

TEST_F(ConnectionDriverManagerTest, IsqlConnectsToTheDataSource)
{
    // isql is not built with the sanitizers: a sanitized driver needs their runtime loaded first.
    const std::string command =
        std::string("echo quit | ") + ZEVO_SANITIZER_PRELOAD + "isql -v ZevoTestDSN 2>&1";
    // The preload text stands after the pipe, so it applies to isql and not to echo. A shell gives
    // a pipeline the status of its last command, so the status checked below is that of isql.
    const ShellCommandRun run = RunShellCommand(command);
    const std::string& output = run.m_output;
    EXPECT_EQ(0, run.m_status) << output;
    EXPECT_NE(std::string::npos, output.find("Connected!")) << output;
}

TEST_F(ConnectionDriverManagerTest, DriverConnectWithADataSourceOrADriverWritesTheStringUsed)
{
    struct Case
    {
        const char* m_input;
        const char* m_output;
        // The HOST the store received, which is the value after parsing: {a;b}}c} in the string
        // arrives as a;b}c.
        const char* m_host;
    };
    for (const Case& c :
         {// The section completes the string; the string wins over it, and its first occurrence wins.
          Case{"DSN=ZevoTestDSN;HOST=given;HOST=second", "DSN=ZevoTestDSN;HOST=given;", "given"},
          Case{"DSN=ZevoTestDSN", "DSN=ZevoTestDSN;", "from-dsn"},
          // Braces keep separators, and a doubled closing brace is one brace.
          Case{"DSN=ZevoTestDSN;HOST={a;b}}c}", "DSN=ZevoTestDSN;HOST={a;b}}c};", "a;b}c"},
          // The driver section names the driver first; other keywords in key order.
          Case{"UID=u;DRIVER={ZevoTest};HOST=h", "DRIVER={ZevoTest};HOST=h;UID=u;", "h"}})
    {
        Allocate();
        std::string output;
        // The output holds what the application's string said and not what the section added: for
        // "DSN=ZevoTestDSN" alone, the store gets HOST from-dsn while the string comes back
        // without a HOST.
        EXPECT_EQ(SQL_SUCCESS, DriverConnect(c.m_input, output)) << c.m_input << " " << FirstState();
        EXPECT_EQ(c.m_output, output) << c.m_input;
        EXPECT_EQ(c.m_host, Script().m_lastConnectSettings["HOST"]) << c.m_input;
        TearDown();
    }
}

// Generated connection strings through unixODBC, of keys and values made of what matters to the
// syntax (the blanks the parser skips and those it does not, separators, braces, text beyond
// ASCII): the completed string SQLDriverConnectW gives back connects with the same settings and
// comes back as itself.
TEST_F(ConnectionDriverManagerTest, TheCompletedStringReadsBackAsTheSameSettings)
{
    // The last two pieces are complete UTF-8 sequences, so joining pieces in any order still gives
    // well-formed text for the conversion to UTF-16.
    GeneratedConnectionText generated(
        11, {"a", "B", "7", " ", "\t", "\x1c", "\x1f", ";", "=", "{", "}", "\xc3\xa9", "\xe2\x80\x83"});
    // Each call uses its own handles and frees them before returning, so no diagnostics are left
    // for the caller; only the return code, the string and Script() remain. The 4096 characters
    // leave room for the whole completed string, as a cut one could not be connected with again.
    auto connect = [&](const std::u16string& in_text, std::u16string& out_text)
    {
        std::u16string input = in_text;
        std::vector<SQLWCHAR> output(4096, 0);
        SQLSMALLINT length = 0;
        Allocate();
        const SQLRETURN result = SQLDriverConnectW(
            m_connection, nullptr, reinterpret_cast<SQLWCHAR*>(input.data()), SQL_NTS, output.data(),
            static_cast<SQLSMALLINT>(output.size()), &length, SQL_DRIVER_NOPROMPT);
        out_text = std::u16string(reinterpret_cast<const char16_t*>(output.data()));
        TearDown();
        return result;
    };
    int compared = 0;
    for (int i = 0; i < 300; ++i)
    {
        std::string input = "DSN=ZevoTestDSN;";
        // The + 1 gives at least one entry after the DSN. The K in each key keeps it from being
        // empty or all blanks, whatever text falls around it.
        for (std::uint32_t entry = generated.Next(3) + 1; entry > 0; --entry)
        {
            input += generated.Text(2);
            input += "K";
            input += generated.Text(2);
            input += generated.ValuePart(4);
        }
        SCOPED_TRACE(input);
        std::u16string completed;
        if (!SQL_SUCCEEDED(connect(EngineRoadText::Utf16(input), completed)))
        {
            // A string that is no connection string is refused; the rest are compared.
            continue;
        }
        // Counts the strings that got as far as a comparison. Without the check on it after the
        // loop, a driver that refused nearly everything would pass.
        ++compared;
        // This has to be a copy, because the second connect replaces the settings held in
        // Script().
        const std::map<std::string, std::string> used = Script().m_lastConnectSettings;
        std::u16string again;
        ASSERT_TRUE(SQL_SUCCEEDED(connect(completed, again)));
        EXPECT_EQ(used, Script().m_lastConnectSettings);
        EXPECT_TRUE(completed == again);
    }
    // Most generated strings are connection strings.
    EXPECT_GT(compared, 120);
}

TEST_F(ConnectionDriverManagerTest, ACutOutputStringIsAWarningWithTheFullLength)
{
    Allocate();
    std::string output;
    SQLSMALLINT length = 0;
    // The completed string is "DSN=ZevoTestDSN;HOST=abc;", 16 + 9 = 25 characters with the closing
    // separator. A room of 10 includes the terminator, so 9 characters are kept: "DSN=ZevoT".
    EXPECT_EQ(SQL_SUCCESS_WITH_INFO,
              DriverConnect("DSN=ZevoTestDSN;HOST=abc", output, SQL_DRIVER_NOPROMPT, 10, &length));
    EXPECT_EQ("DSN=ZevoT", output);
    EXPECT_EQ(25, length);
    EXPECT_EQ("01004", FirstState());
}

// A completed string cut to the buffer is one cut and one 01004, narrow or wide, whatever the
// room; one that fits gives none.
TEST_F(ConnectionDriverManagerTest, ACutOutputStringIsOneWarningNarrowOrWide)
{
    Allocate();
    const std::string input = "DSN=ZevoTestDSN;HOST=abc";
    const struct
    {
        bool m_isWide;
        // The terminator counts as one of them, so a room of 1 leaves space for no text at all.
        SQLSMALLINT m_room; // characters
        int m_warnings;
    } cases[] = {{false, 12, 1}, {true, 12, 1}, {false, 1, 1}, {true, 1, 1}, {false, 200, 0}, {true, 200, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.m_isWide ? "wide" : "narrow") + ", room " + std::to_string(c.m_room));
        SQLRETURN result = SQL_ERROR;
        SQLSMALLINT length = 0;
        if (c.m_isWide)
        {
            std::string output;
            result = DriverConnect(input, output, SQL_DRIVER_NOPROMPT, c.m_room, &length);
        }
        else
        {
            std::vector<SQLCHAR> output(256, 0);
            std::string text = input;
            result = SQLDriverConnect(m_connection, reinterpret_cast<SQLHWND>(1),
                                      reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS, output.data(),
                                      c.m_room, &length, SQL_DRIVER_NOPROMPT);
        }
        EXPECT_EQ(c.m_warnings > 0 ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS, result);
        // The length is in characters for both forms, and it is the full 25 even when the room is
        // 1.
        EXPECT_EQ(25, length);
        // Read before SQLDisconnect, which would discard the records. Counting each 01004, instead
        // of looking at the first state, catches the same cut being told twice.
        const std::vector<std::string> states = States();
        EXPECT_EQ(c.m_warnings, std::count(states.begin(), states.end(), std::string("01004")))
            << ::testing::PrintToString(states);
        // All cases share one connection handle, and a connect on a handle that is still connected
        // is refused, so each case must close what it opened. A warning still leaves the
        // connection open.
        SQLDisconnect(m_connection);
    }
}

TEST_F(ConnectionDriverManagerTest, CompletionModesEndInNoDataWhenTheStoreWouldHaveToPrompt)
{
    // The store asks for SERVER, which the data source section does not supply, so only a string
    // that gives it is complete.
    Script().m_settings = {{"SERVER", 1, "Server", {"?"}}};
    struct Case
    {
        const char* m_input;
        SQLUSMALLINT m_completion;
        SQLRETURN m_result;
        const char* m_state;
    };
    // With SERVER missing, NOPROMPT may not ask and fails, while both COMPLETE modes would have to
    // ask and end in SQL_NO_DATA, the code ODBC has for a cancelled dialog.
    for (const Case& c : {Case{"DSN=ZevoTestDSN", SQL_DRIVER_NOPROMPT, SQL_ERROR, "HY000"},
                          Case{"DSN=ZevoTestDSN", SQL_DRIVER_COMPLETE, SQL_NO_DATA, ""},
                          Case{"DSN=ZevoTestDSN", SQL_DRIVER_COMPLETE_REQUIRED, SQL_NO_DATA, ""},
                          // Prompting is asked for even with a complete string.
                          Case{"DSN=ZevoTestDSN;SERVER=s", SQL_DRIVER_PROMPT, SQL_NO_DATA, ""},
                          Case{"DSN=ZevoTestDSN;SERVER=s", SQL_DRIVER_NOPROMPT, SQL_SUCCESS, ""}})
    {
        Allocate();
        std::string output;
        EXPECT_EQ(c.m_result, DriverConnect(c.m_input, output, c.m_completion)) << c.m_completion;
        // The state is compared for errors only; the "" in the other rows is not checked.
        if (SQL_ERROR == c.m_result)
        {
            EXPECT_EQ(c.m_state, FirstState());
        }
        TearDown();
    }
    // Only the last case reaches the store. The SQL_DRIVER_PROMPT case does not, although its
    // string is complete.
    EXPECT_EQ(1, Script().m_connects);
}

TEST_F(ConnectionDriverManagerTest, BrowseConnectAsksStepByStepUntilConnected)
{
    // The entries show up in the browse result below: A, with 1, is asked for as "A:L=?", its
    // label after the colon. B, with 0, gets the asterisk by which ODBC marks an optional keyword,
    // and its two values become the list {1,2}.
    Script().m_settings = {{"A", 1, "L", {"?"}}, {"B", 0, "", {"1", "2"}}};
    Allocate();
    std::string output;
    EXPECT_EQ(SQL_NEED_DATA, Browse("DSN=ZevoTestDSN", output));
    EXPECT_EQ("A:L=?;*B={1,2};", output);
    // 3 is not a choice: refused, the same question again.
    EXPECT_EQ(SQL_NEED_DATA, Browse("A=h;B=3", output));
    // A is asked for again although h was acceptable: a refused step keeps none of its answers,
    // which is why each later call sends A=h once more.
    EXPECT_EQ("A:L=?;*B={1,2};", output);
    // A keyword nobody asked for.
    EXPECT_EQ(SQL_NEED_DATA, Browse("A=h;C=1", output));
    EXPECT_EQ("A:L=?;*B={1,2};", output);
    // 01S00 is the state for an invalid connection string attribute. It comes with SQL_NEED_DATA,
    // so the browse goes on.
    EXPECT_EQ("01S00", FirstState());
    // Up to here the questions were answered without a connect to the store; the first one comes
    // when a step is accepted.
    EXPECT_EQ(0, Script().m_connects);
    EXPECT_EQ(SQL_SUCCESS, Browse("A=h;B=2", output));
    // The DSN was given in the first step only, yet it is in the final string and its section
    // still supplies HOST, so the driver must carry it across the steps.
    EXPECT_EQ("DSN=ZevoTestDSN;A=h;B=2;", output);
    EXPECT_EQ(1, Script().m_connects);
    EXPECT_EQ("from-dsn", Script().m_lastConnectSettings["HOST"]);
}

TEST_F(ConnectionDriverManagerTest, ARejectedPasswordInABrowseAsksForItAgain)
{
    Script().m_settings = {{"PWD", 1, "Password", {"?"}}};
    Script().m_password = "right";
    Allocate();
    std::string output;
    EXPECT_EQ(SQL_NEED_DATA, Browse("DSN=ZevoTestDSN", output));
    EXPECT_EQ("PWD:Password=?;", output);
    EXPECT_EQ(SQL_NEED_DATA, Browse("PWD=wrong", output));
    EXPECT_EQ("PWD:Password=?;", output);
    // The store's refusal arrives as a diagnostic beside SQL_NEED_DATA and not as SQL_ERROR, which
    // would end the browse and make the next call start from the beginning.
    EXPECT_EQ("28000", FirstState());
    EXPECT_EQ(SQL_SUCCESS, Browse("PWD=right", output));
    EXPECT_EQ("DSN=ZevoTestDSN;PWD=right;", output);
    // One connect for the wrong password and one for the right; the first step only asked.
    EXPECT_EQ(2, Script().m_connects);
}

TEST_F(ConnectionDriverManagerTest, GetInfoAnswersWithExactByteLengthsInBothForms)
{
    Script().m_textProperties[41] = "Test Store"; // the DBMS name
    Allocate();
    std::string output;
    ASSERT_EQ(SQL_SUCCESS, DriverConnect("DSN=ZevoTestDSN", output));
    char text[64] = {0};
    SQLSMALLINT length = 0;
    EXPECT_EQ(SQL_SUCCESS, SQLGetInfo(m_connection, SQL_DBMS_NAME, text, sizeof(text), &length));
    EXPECT_STREQ("Test Store", text);
    // Lengths are in bytes without the terminator: 10 for the narrow "Test Store", and 2 for the
    // wide "N" below, one character of two bytes.
    EXPECT_EQ(10, length);
    SQLWCHAR wide[64] = {0};
    EXPECT_EQ(SQL_SUCCESS, SQLGetInfoW(m_connection, SQL_NEED_LONG_DATA_LEN, wide, sizeof(wide), &length));
    EXPECT_EQ("N", Narrow(wide));
    EXPECT_EQ(2, length);
    struct Case
    {
        SQLUSMALLINT m_infoType;
        SQLUINTEGER m_value;
        // The size of the answer itself: 2 for an SQLUSMALLINT, 4 for an SQLUINTEGER.
        SQLSMALLINT m_length;
    };
    for (const Case& c :
         {Case{SQL_ODBC_API_CONFORMANCE, SQL_OAC_LEVEL2, 2}, Case{SQL_SCROLL_OPTIONS, SQL_SO_FORWARD_ONLY, 4},
          Case{SQL_GETDATA_EXTENSIONS, 0, 4}, Case{SQL_SCROLL_CONCURRENCY, SQL_SCCO_READ_ONLY, 4}})
    {
        // Zeroed for each case because a 2-byte answer fills only part of the variable; leftovers
        // in the other bytes would spoil the comparison.
        SQLUINTEGER value = 0;
        length = 0;
        EXPECT_EQ(SQL_SUCCESS, SQLGetInfo(m_connection, c.m_infoType, &value, sizeof(value), &length))
            << c.m_infoType;
        EXPECT_EQ(c.m_value, value) << c.m_infoType;
        EXPECT_EQ(c.m_length, length) << c.m_infoType;
    }
    std::string name(64, '\0');
    EXPECT_EQ(SQL_SUCCESS, SQLGetInfo(m_connection, SQL_DATA_SOURCE_NAME, &name[0], 64, &length));
    // The string object keeps its 64 characters, so the comparison goes through c_str() and stops
    // at the terminator.
    EXPECT_STREQ("ZevoTestDSN", name.c_str());
}

TEST_F(ConnectionDriverManagerTest, TheDataSourceNameIsTheOneOfTheLatestConnect)
{
    Allocate();
    std::string output;
    ASSERT_EQ(SQL_SUCCESS, DriverConnect("DSN=ZevoTestDSN", output));
    // The same handle is connected again, so a name remembered from the first connect would show
    // up in the answer below.
    ASSERT_EQ(SQL_SUCCESS, SQLDisconnect(m_connection));
    ASSERT_EQ(SQL_SUCCESS, DriverConnect("DSN=OtherDSN", output));
    SQLWCHAR name[64] = {0};
    SQLSMALLINT length = 0;
    EXPECT_EQ(SQL_SUCCESS, SQLGetInfoW(m_connection, SQL_DATA_SOURCE_NAME, name, sizeof(name), &length));
    EXPECT_EQ("OtherDSN", Narrow(name));
}

TEST_F(ConnectionDriverManagerTest, GetFunctionsAnswersWhatTheDriverImplements)
{
    for (SQLINTEGER version : {SQL_OV_ODBC3, SQL_OV_ODBC2})
    {
        Allocate(version);
        std::string output;
        ASSERT_EQ(SQL_SUCCESS, DriverConnect("DSN=ZevoTestDSN", output));
        // 7 is neither SQL_TRUE nor SQL_FALSE, so a call that succeeds without writing an answer
        // is noticed.
        SQLUSMALLINT supported = 7;
        EXPECT_EQ(SQL_SUCCESS, SQLGetFunctions(m_connection, SQL_API_SQLBROWSECONNECT, &supported));
        EXPECT_EQ(SQL_TRUE, supported);
        EXPECT_EQ(SQL_SUCCESS, SQLGetFunctions(m_connection, SQL_API_SQLSETPOS, &supported));
        EXPECT_EQ(SQL_FALSE, supported);
        // This form packs one bit per function, which SQL_FUNC_EXISTS picks out. The older
        // SQL_API_ALL_FUNCTIONS below fills 100 elements, one per function and indexed by its
        // identifier.
        std::vector<SQLUSMALLINT> bitmap(SQL_API_ODBC3_ALL_FUNCTIONS_SIZE, 0);
        EXPECT_EQ(SQL_SUCCESS, SQLGetFunctions(m_connection, SQL_API_ODBC3_ALL_FUNCTIONS, bitmap.data()));
        EXPECT_TRUE(SQL_FUNC_EXISTS(bitmap.data(), SQL_API_SQLGETINFO));
        EXPECT_FALSE(SQL_FUNC_EXISTS(bitmap.data(), SQL_API_SQLSETPOS));
        std::vector<SQLUSMALLINT> array(100, 0);
        EXPECT_EQ(SQL_SUCCESS, SQLGetFunctions(m_connection, SQL_API_ALL_FUNCTIONS, array.data()));
        EXPECT_EQ(SQL_TRUE, array[SQL_API_SQLDRIVERCONNECT]);
        EXPECT_EQ(SQL_FALSE, array[SQL_API_SQLSETPOS]);
        // The ODBC version is set on the environment before connecting, so the next version needs
        // a new set of handles.
        TearDown();
    }
}

TEST_F(ConnectionDriverManagerTest, ConnectionAttributesAreRefusedAsTheTablesSay)
{
    Allocate();
    std::string output;
    ASSERT_EQ(SQL_SUCCESS, DriverConnect("DSN=ZevoTestDSN", output));
    struct Case
    {
        SQLINTEGER m_attribute;
        std::uintptr_t m_value;
        SQLRETURN m_result;
        const char* m_state;
    };
    // A keyset cursor is not refused but replaced by another type, which 01S02 reports as a
    // success with a warning. SQL_ATTR_METADATA_ID is accepted, and the read after the loop relies
    // on that.
    for (const Case& c :
         {Case{SQL_ATTR_AUTO_IPD, 0, SQL_ERROR, "HY092"}, Case{SQL_ATTR_PACKET_SIZE, 512, SQL_ERROR, "HY011"},
          Case{SQL_ATTR_CONCURRENCY, SQL_CONCUR_LOCK, SQL_ERROR, "HY024"},
          Case{SQL_ATTR_CURSOR_TYPE, SQL_CURSOR_KEYSET_DRIVEN, SQL_SUCCESS_WITH_INFO, "01S02"},
          Case{SQL_ATTR_METADATA_ID, SQL_TRUE, SQL_SUCCESS, ""}})
    {
        EXPECT_EQ(c.m_result, SetAttribute(c.m_attribute, c.m_value)) << c.m_attribute;
        EXPECT_EQ(c.m_state, FirstState()) << c.m_attribute;
    }
    SQLUINTEGER value = 0;
    EXPECT_EQ(SQL_SUCCESS, SQLGetConnectAttr(m_connection, SQL_ATTR_METADATA_ID, &value, 0, nullptr));
    EXPECT_EQ(SQL_TRUE, value);
    EXPECT_EQ(SQL_ERROR, SQLGetConnectAttr(m_connection, 12345, &value, 0, nullptr));
    // This call also moves the driver's message into m_messages, so it has to come before the two
    // checks below. Messages of earlier cases are in there too, which is why they look at back().
    EXPECT_EQ("HY092", FirstState());
    ASSERT_FALSE(m_messages.empty());
    EXPECT_NE(std::string::npos, m_messages.back().find("12345")) << m_messages.back();
    // The catalog travels as text in the application's encoding.
    SQLCHAR catalog[] = "sales";
    EXPECT_EQ(SQL_SUCCESS, SQLSetConnectAttr(m_connection, SQL_ATTR_CURRENT_CATALOG, catalog, SQL_NTS));
    char read[16] = {0};
    SQLINTEGER length = 0;
    EXPECT_EQ(SQL_SUCCESS,
              SQLGetConnectAttr(m_connection, SQL_ATTR_CURRENT_CATALOG, read, sizeof(read), &length));
    EXPECT_STREQ("sales", read);
    EXPECT_EQ(5, length);
}

TEST_F(ConnectionDriverManagerTest, DisconnectWaitsForTheStoresTransactionToEnd)
{
    Script().m_uint16Properties[136] = SQL_TC_ALL; // SQL_TXN_CAPABLE
    Allocate();
    std::string output;
    ASSERT_EQ(SQL_SUCCESS, DriverConnect("DSN=ZevoTestDSN", output));
    // Connecting is what registers the listener. The check comes first because back() on an empty
    // vector is undefined.
    ASSERT_FALSE(Script().m_transactionListeners.empty());
    Korva::DSI::ITransactionStateListener* listener = Script().m_transactionListeners.back();
    // The store reports a transaction the application did not start through a statement, so the
    // driver learns of it by this call alone.
    listener->NotifyBegin();
    EXPECT_EQ(SQL_ERROR, SQLDisconnect(m_connection));
    EXPECT_EQ("25000", FirstState());
    // The refusal with 25000 must come before the store is touched: its connection is still open.
    EXPECT_EQ(0, Script().m_disconnects);
    // Without statements the connection has nothing to commit: the store's transaction stays.
    EXPECT_EQ(SQL_SUCCESS, SQLEndTran(SQL_HANDLE_DBC, m_connection, SQL_COMMIT));
    EXPECT_EQ(SQL_SUCCESS, SQLEndTran(SQL_HANDLE_ENV, m_environment, SQL_ROLLBACK));
    // Neither SQLEndTran reached the store, though both succeeded.
    EXPECT_EQ(0, Script().m_commits + Script().m_rollbacks);
    // Only this notice from the store ends the transaction for the driver, after which the same
    // SQLDisconnect succeeds.
    listener->NotifyCommit(false);
    EXPECT_EQ(SQL_SUCCESS, SQLDisconnect(m_connection));
    EXPECT_EQ(1, Script().m_disconnects);
}

TEST_F(ConnectionDriverManagerTest, DescriptorsAllocatedOnTheConnectionAreUsableAndFreed)
{
    Allocate();
    std::string output;
    ASSERT_EQ(SQL_SUCCESS, DriverConnect("DSN=ZevoTestDSN", output));
    SQLHDESC first = nullptr;
    SQLHDESC second = nullptr;
    // A descriptor allocated by the application belongs to a connection, which must be open at
    // this point.
    ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_DESC, m_connection, &first));
    ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_DESC, m_connection, &second));
    SQLINTEGER data = 0;
    SQLLEN length = 0;
    SQLLEN indicator = 0;
    EXPECT_EQ(SQL_SUCCESS,
              SQLSetDescRec(first, 1, SQL_C_SLONG, 0, sizeof(data), 0, 0, &data, &length, &indicator));
    EXPECT_EQ(SQL_SUCCESS, SQLCopyDesc(first, second));
    SQLSMALLINT count = 0;
    // Setting record 1 raised the count of the first descriptor from 0 to 1, and the copy must
    // carry the count along with the record.
    EXPECT_EQ(SQL_SUCCESS, SQLGetDescField(second, 0, SQL_DESC_COUNT, &count, 0, nullptr));
    EXPECT_EQ(1, count);
    SQLCHAR name[16] = {0};
    SQLSMALLINT nameLength = -1;
    SQLSMALLINT type = 0;
    EXPECT_EQ(SQL_SUCCESS, SQLGetDescRec(second, 1, name, sizeof(name), &nameLength, &type, nullptr, nullptr,
                                         nullptr, nullptr, nullptr));
    EXPECT_EQ(SQL_C_SLONG, type);
    // The source is freed first, and the copy must still be freed without error after it.
    EXPECT_EQ(SQL_SUCCESS, SQLFreeHandle(SQL_HANDLE_DESC, first));
    EXPECT_EQ(SQL_SUCCESS, SQLFreeHandle(SQL_HANDLE_DESC, second));
}

TEST_F(ConnectionDriverManagerTest, AnOdbc2ApplicationSetsStatementOptionsOnTheConnection)
{
    Allocate(SQL_OV_ODBC2);
    std::string output;
    ASSERT_EQ(SQL_SUCCESS, DriverConnect("DSN=ZevoTestDSN", output));
    // ODBC 2 lets an application set a statement option on the connection. FirstState() is
    // evaluated only if the check fails, so it costs nothing on success.
    EXPECT_EQ(SQL_SUCCESS, SQLSetConnectOption(m_connection, SQL_MAX_ROWS, 25)) << FirstState();
    SQLULEN rows = 0;
    EXPECT_EQ(SQL_SUCCESS, SQLGetConnectOption(m_connection, SQL_MAX_ROWS, &rows)) << FirstState();
    EXPECT_EQ(25u, rows);
    // The variable's type must match the option: SQL_MAX_ROWS above is written as an SQLULEN, 8
    // bytes on a 64-bit platform, while SQL_AUTOCOMMIT is an SQLUINTEGER of 4.
    SQLUINTEGER autocommit = 0;
    EXPECT_EQ(SQL_SUCCESS, SQLGetConnectOption(m_connection, SQL_AUTOCOMMIT, &autocommit));
    EXPECT_EQ(static_cast<SQLUINTEGER>(SQL_AUTOCOMMIT_ON), autocommit);
}
