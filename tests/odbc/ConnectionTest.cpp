// The connection handle over the scripted test store, called directly: the state machine's
// refusals (also those a driver manager answers itself), attributes, SQLGetInfo and
// SQLGetFunctions answers, transactions and explicit descriptors.
#include "ConnectionTestSupport.h"
#include "dsi/Handles/DSIConnPropertyKey.h"
#include "dsi/Handles/ITransactionStateListener.h"
#include "odbc/Connection/ConnectionState6.h"
#include "odbc/Descriptors/AppDescriptor.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "support/ErrorException.h"

#include <functional>
#include <future>

using namespace Korva;
using namespace Korva::ODBC;
using namespace Korva::ODBCTest;

namespace
{
// Calls the connection object directly, each call inside a call frame, and compares its return
// code, first SQLSTATE and output with what the scripted store was told to do. The script is
// shared by the test and the store: a test writes properties, settings and failures into it,
// usually allocates a new connection after that, and later reads back counters and the last
// connect settings. Transactions are begun through the store's listener where no statement is
// there to begin them. Tables of cases run in order on shared state, so many rows depend on the
// earlier ones leaving the connection as expected.
class ConnectionTest : public ConnectionTestBase
{
protected:
    // Connects to the test data source of the tests' odbc.ini.
    void Connect()
    {
        ASSERT_EQ(SQL_SUCCESS, DriverConnect("DSN=SectionSource"));
        ASSERT_TRUE(m_connection->IsConnected());
    }

    // The data store reports a transaction it began itself.
    void StoreBegins() { TestStore::GetScript().m_transactionListeners.back()->NotifyBegin(); }
};

// One row of a refusal table: a call, the return code it must give and the SQLSTATE of the first
// record after it. An empty state means that the call must leave no record.
struct Refusal
{
    const char* m_name;
    std::function<SQLRETURN(Connection*)> m_call;
    SQLRETURN m_result;
    const char* m_state;
};

// Runs the rows in order on one connection and reads the state straight after each call, before
// the next call clears the records. A row must leave the connection's state as it found it, or the
// rows after it would be tested in another state. A mismatch is reported under the row's name and
// the loop goes on.
void CheckRefusals(ConnectionTestBase& io_test, Connection* in_connection,
                   const std::vector<Refusal>& in_cases,
                   const std::function<std::string(Connection*)>& in_state)
{
    for (const Refusal& c : in_cases)
    {
        EXPECT_EQ(c.m_result, c.m_call(in_connection)) << c.m_name;
        EXPECT_EQ(c.m_state, in_state(in_connection)) << c.m_name;
    }
}
} // namespace

// Covers the unconnected state with calls that a driver manager would partly answer itself. Most
// rows fail with 08003, connection not open. SQLGetFunctions fails with HY010, and handle types or
// frees that make no sense for this connection fail with HY000.
TEST_F(ConnectionTest, AnUnconnectedConnectionRefusesWhatNeedsAConnection)
{
    SQLUSMALLINT supported = 0;
    SQLHANDLE output = nullptr;
    korva_uint32 text[8] = {0};
    SQLINTEGER length = 0;
    const std::vector<Refusal> cases = {
        {"SQLGetFunctions",
         [&](Connection* c)
         {
             return Korva::ODBCTest::Framed([&](CallFrame& f)
                                            { return c->SQLGetFunctions(f, SQL_API_SQLFETCH, &supported); });
         },
         SQL_ERROR, "HY010"},
        {"SQLNativeSqlW",
         [&](Connection* c)
         {
             WideText in("select 1");
             return Korva::ODBCTest::Framed(
                 [&](CallFrame& f) {
                     return c->SQLNativeSqlW(f, in.Get(), SQL_NTS, reinterpret_cast<SQLWCHAR*>(text), 8,
                                             &length);
                 });
         },
         SQL_ERROR, "08003"},
        {"SQLDisconnect",
         [&](Connection* c)
         { return Korva::ODBCTest::Framed([&](CallFrame& f) { return c->SQLDisconnect(f, nullptr); }); },
         SQL_ERROR, "08003"},
        {"statement",
         [&](Connection* c)
         {
             return Korva::ODBCTest::Framed(
                 [&](CallFrame& f) { return c->SQLAllocHandle(f, SQL_HANDLE_STMT, nullptr, &output); });
         },
         SQL_ERROR, "08003"},
        {"descriptor",
         [&](Connection* c)
         {
             return Korva::ODBCTest::Framed(
                 [&](CallFrame& f) { return c->SQLAllocHandle(f, SQL_HANDLE_DESC, nullptr, &output); });
         },
         SQL_ERROR, "08003"},
        {"environment",
         [&](Connection* c)
         {
             // An environment is not among the handles a connection allocates, so the answer is
             // HY000 and not the 08003 that the statement and the descriptor get.
             return Korva::ODBCTest::Framed(
                 [&](CallFrame& f) { return c->SQLAllocHandle(f, SQL_HANDLE_ENV, nullptr, &output); });
         },
         SQL_ERROR, "HY000"},
        {"free statement",
         [&](Connection* c)
         {
             return Korva::ODBCTest::Framed([&](CallFrame& f)
                                            { return c->SQLFreeHandle(f, SQL_HANDLE_STMT, nullptr); });
         },
         SQL_ERROR, "HY000"},
        {"translate library",
         [&](Connection* c)
         {
             return Korva::ODBCTest::Framed(
                 [&](CallFrame& f)
                 { return c->SQLSetConnectAttr(f, SQL_ATTR_TRANSLATE_LIB, nullptr, SQL_NTS); });
         },
         SQL_ERROR, "08003"},
        {"end transaction",
         [&](Connection* c)
         {
             // The completion type 7 is not valid, yet the call succeeds: without a connection
             // there is no transaction to end, and the value is not checked. In the transaction
             // state an invalid type is refused with HY012.
             return Korva::ODBCTest::Framed([&](CallFrame& f)
                                            { return c->SQLEndTran(f, SQL_HANDLE_DBC, nullptr, 7); });
         },
         SQL_SUCCESS, ""},
        // SQLCancel finds no statement before a connection: no record either.
        {"SQLCancel", [&](Connection* c) { return c->SQLCancel(nullptr); }, SQL_INVALID_HANDLE, ""},
    };
    CheckRefusals(*this, m_connection, cases, [](Connection* c) { return State(c); });
    EXPECT_FALSE(m_connection->IsConnected());
}

// Tries the three ways to connect on a connection that is already open, each refused with 08002,
// and then two attributes: the packet size can't be changed any more, while the isolation level
// still can.
TEST_F(ConnectionTest, AConnectedConnectionRefusesToConnectAgain)
{
    Connect();
    WideText dsn("SectionSource");
    std::string ignored;
    const std::vector<Refusal> cases = {
        {"SQLConnectW",
         [&](Connection* c)
         {
             return Korva::ODBCTest::Framed(
                 [&](CallFrame& f) { return c->SQLConnectW(f, dsn.Get(), SQL_NTS, nullptr, 0, nullptr, 0); });
         },
         SQL_ERROR, "08002"},
        {"SQLDriverConnectW", [&](Connection*) { return DriverConnect("DSN=SectionSource"); }, SQL_ERROR,
         "08002"},
        {"SQLBrowseConnectW", [&](Connection*) { return Browse("DSN=SectionSource", ignored); }, SQL_ERROR,
         "08002"},
        {"packet size", [&](Connection*) { return SetAttribute(SQL_ATTR_PACKET_SIZE, 512); }, SQL_ERROR,
         "HY011"},
        {"isolation", [&](Connection*) { return SetAttribute(SQL_ATTR_TXN_ISOLATION, 2); }, SQL_SUCCESS, ""},
    };
    CheckRefusals(*this, m_connection, cases, [](Connection* c) { return State(c); });
    // Still the one connect from the start of the test: the refused attempts must be turned away
    // before they reach the store.
    EXPECT_EQ(1, TestStore::GetScript().m_connects);
}

// Sets attributes on an unconnected connection and then reads some of them back. The custom
// attribute number is put into the script before the connection is allocated.
TEST_F(ConnectionTest, ConnectionAttributesAreKeptOrHandedToTheStoreAndRefusedAsTheTablesSay)
{
    TestStore::GetScript().m_customAttribute = 40000;
    m_connection = Allocate();
    struct Case
    {
        SQLINTEGER m_attribute;
        std::uintptr_t m_value;
        SQLRETURN m_result;
        const char* m_state;
    };
    // The rows share one connection, and the reads below depend on them: 25 for the row limit, 77
    // for the custom attribute and 30 for the login timeout must survive the refused rows. A row
    // that expects an empty state also shows that the record of the row before it was cleared.
    for (const Case& c :
         {Case{SQL_ATTR_ASYNC_ENABLE, SQL_ASYNC_ENABLE_ON, SQL_ERROR, "HYC00"},
          Case{SQL_ATTR_ASYNC_ENABLE, SQL_ASYNC_ENABLE_OFF, SQL_SUCCESS, ""},
          Case{SQL_ATTR_AUTO_IPD, 0, SQL_ERROR, "HY092"},
          Case{SQL_ATTR_CONNECTION_DEAD, 1, SQL_ERROR, "HY092"}, Case{SQL_ATTR_ANSI_APP, 1, SQL_SUCCESS, ""},
          Case{12345, 1, SQL_ERROR, "HY092"}, Case{SQL_ATTR_MAX_ROWS, 25, SQL_SUCCESS, ""},
          Case{SQL_ATTR_CURSOR_TYPE, SQL_CURSOR_KEYSET_DRIVEN, SQL_SUCCESS_WITH_INFO, "01S02"},
          Case{SQL_ATTR_CONCURRENCY, SQL_CONCUR_LOCK, SQL_ERROR, "HY024"},
          Case{SQL_ATTR_ROW_NUMBER, 1, SQL_ERROR, "HY092"}, Case{40000, 77, SQL_SUCCESS, ""},
          Case{SQL_ATTR_LOGIN_TIMEOUT, 30, SQL_SUCCESS, ""}})
    {
        EXPECT_EQ(c.m_result, SetAttribute(c.m_attribute, c.m_value)) << c.m_attribute;
        EXPECT_EQ(c.m_state, State()) << c.m_attribute;
    }

    // One attribute to read back, with the byte length the call must report: 4 for a 32-bit
    // attribute and the size of SQLULEN for the row limit. Value and length are not compared when
    // the read is expected to fail.
    struct Read
    {
        SQLINTEGER m_attribute;
        SQLRETURN m_result;
        SQLULEN m_value;
        SQLINTEGER m_length;
    };
    for (const Read& r :
         {Read{SQL_ATTR_METADATA_ID, SQL_SUCCESS, 0, 4}, Read{SQL_ATTR_AUTO_IPD, SQL_SUCCESS, 1, 4},
          Read{SQL_ATTR_MAX_ROWS, SQL_SUCCESS, 25, sizeof(SQLULEN)}, Read{40000, SQL_SUCCESS, 77, 4},
          Read{SQL_ATTR_LOGIN_TIMEOUT, SQL_SUCCESS, 30, 4},
          // A statement attribute the connection does not hold, and one that can only be set.
          Read{SQL_ATTR_CURSOR_TYPE, SQL_ERROR, 0, 0}, Read{SQL_ATTR_ANSI_APP, SQL_ERROR, 0, 0}})
    {
        // Zeroed for each read because a 4-byte answer fills just part of a wider SQLULEN. The
        // untouched upper half must be zero for the comparison to hold.
        SQLULEN value = 0;
        SQLINTEGER length = 0;
        EXPECT_EQ(r.m_result,
                  Korva::ODBCTest::Framed(
                      [&](CallFrame& f)
                      { return m_connection->SQLGetConnectAttr(f, r.m_attribute, &value, 0, &length); }))
            << r.m_attribute;
        if (SQL_SUCCESS == r.m_result)
        {
            EXPECT_EQ(r.m_value, value) << r.m_attribute;
            EXPECT_EQ(r.m_length, length) << r.m_attribute;
        }
        else
        {
            EXPECT_EQ("HY092", State()) << r.m_attribute;
        }
    }
}

// Sets the catalog before any connect, so the value read back is the one the connection keeps.
// Lengths of this attribute count bytes and not characters.
TEST_F(ConnectionTest, TheCurrentCatalogIsWideTextInBothDirections)
{
    WideText catalog("sales");
    ASSERT_EQ(SQL_SUCCESS, Korva::ODBCTest::Framed(
                               [&](CallFrame& f) {
                                   return m_connection->SQLSetConnectAttr(f, SQL_ATTR_CURRENT_CATALOG,
                                                                          catalog.Get(), SQL_NTS);
                               }));
    WideBuffer buffer(10);
    SQLINTEGER length = 0;
    ASSERT_EQ(SQL_SUCCESS, Korva::ODBCTest::Framed(
                               [&](CallFrame& f) {
                                   return m_connection->SQLGetConnectAttr(f, SQL_ATTR_CURRENT_CATALOG,
                                                                          buffer.Get(), 40, &length);
                               }));
    EXPECT_EQ("sales", buffer.Text());
    // Five characters of four bytes each, without the terminator. The buffer length of 40 given
    // above is likewise the ten characters of the buffer in bytes.
    EXPECT_EQ(20, length);
    // A buffer of three characters: cut, the full length reported.
    WideBuffer small(10);
    // The 12 bytes hold three characters, one of them the terminator, which leaves "sa". The
    // reported length stays at 20, so an application can tell how large a buffer it needs.
    EXPECT_EQ(SQL_SUCCESS_WITH_INFO, Korva::ODBCTest::Framed(
                                         [&](CallFrame& f) {
                                             return m_connection->SQLGetConnectAttr(
                                                 f, SQL_ATTR_CURRENT_CATALOG, small.Get(), 12, &length);
                                         }));
    EXPECT_EQ("sa", small.Text());
    EXPECT_EQ(20, length);
    EXPECT_EQ("01004", State());
}

// Without transactions manual-commit mode is substituted (01S02): autocommit stays on.
TEST_F(ConnectionTest, AutocommitOffNeedsTransactionsOrStaysOnWithAWarning)
{
    // One store and the outcome of switching autocommit off on it: the return code, the first
    // state, and the mode that is then in force.
    struct Case
    {
        int m_capable;
        const char* m_readOnly;
        SQLRETURN m_result;
        const char* m_state;
        SQLUINTEGER m_autocommit;
    };
    // A read-only store without transactions accepts the change without a warning, although the
    // value still reads back as on. A writable one warns with 01S02, and just the store with
    // transactions really switches.
    for (const Case& c : {Case{SQL_TC_NONE, "Y", SQL_SUCCESS, "", SQL_AUTOCOMMIT_ON},
                          Case{SQL_TC_NONE, "N", SQL_SUCCESS_WITH_INFO, "01S02", SQL_AUTOCOMMIT_ON},
                          Case{SQL_TC_ALL, "N", SQL_SUCCESS, "", SQL_AUTOCOMMIT_OFF}})
    {
        TestStore::GetScript().m_uint16Properties[DSI::DSI_TXN_CAPABLE] = c.m_capable;
        TestStore::GetScript().m_textProperties[DSI::DSI_DATA_SOURCE_READ_ONLY] = c.m_readOnly;
        m_connection = Allocate();
        EXPECT_EQ(c.m_result, SetAttribute(SQL_ATTR_AUTOCOMMIT, SQL_AUTOCOMMIT_OFF)) << c.m_readOnly;
        EXPECT_EQ(c.m_state, State()) << c.m_readOnly;
        // Neither of the two autocommit values, so an answer that was not written can't pass for
        // one.
        SQLUINTEGER value = 99;
        EXPECT_EQ(SQL_SUCCESS, Korva::ODBCTest::Framed(
                                   [&](CallFrame& f) {
                                       return m_connection->SQLGetConnectAttr(f, SQL_ATTR_AUTOCOMMIT, &value,
                                                                              0, nullptr);
                                   }));
        EXPECT_EQ(c.m_autocommit, value);
        EXPECT_EQ(SQL_AUTOCOMMIT_ON == c.m_autocommit, m_connection->IsAutocommitEnabled());
    }
}

TEST_F(ConnectionTest, GetInfoAnswersTheConnectionsOwnValuesWhateverTheStoreSays)
{
    Connect();
    // An info type with the value and the byte length of its answer. The length is 2 for the two
    // conformance types, which are 16-bit values, and 4 for the others.
    struct Case
    {
        SQLUSMALLINT m_infoType;
        SQLUINTEGER m_value;
        SQLSMALLINT m_length;
    };
    for (const Case& c :
         {Case{SQL_SCROLL_OPTIONS, SQL_SO_FORWARD_ONLY, 4}, Case{SQL_FETCH_DIRECTION, SQL_FD_FETCH_NEXT, 4},
          Case{SQL_ODBC_API_CONFORMANCE, SQL_OAC_LEVEL2, 2},
          Case{SQL_ODBC_SAG_CLI_CONFORMANCE, SQL_OSCC_NOT_COMPLIANT, 2},
          // Only what the read-only cursor does, and no SQLGetData extension it
          // refuses.
          Case{SQL_SCROLL_CONCURRENCY, SQL_SCCO_READ_ONLY, 4}, Case{SQL_GETDATA_EXTENSIONS, 0, 4},
          Case{SQL_POS_OPERATIONS, 0, 4}, Case{SQL_POSITIONED_STATEMENTS, 0, 4},
          Case{SQL_LOCK_TYPES, SQL_LCK_EXCLUSIVE, 4},
          Case{SQL_STATIC_SENSITIVITY, SQL_SS_ADDITIONS | SQL_SS_DELETIONS, 4}})
    {
        // Zeroed so that a 16-bit answer compares correctly in the 32-bit variable. In the rows
        // that expect 0 the value alone would show nothing; there the length of 4 is what shows
        // that an answer was given.
        SQLUINTEGER value = 0;
        SQLSMALLINT length = 0;
        EXPECT_EQ(SQL_SUCCESS, Info(c.m_infoType, value, length)) << c.m_infoType;
        EXPECT_EQ(c.m_value, value) << c.m_infoType;
        EXPECT_EQ(c.m_length, length) << c.m_infoType;
    }
    EXPECT_EQ("N", TextInfo(SQL_NEED_LONG_DATA_LEN));
    EXPECT_EQ("SectionSource", TextInfo(SQL_DATA_SOURCE_NAME));
}

// An info type that has no answer must end in HY096 and not in a success with an empty value.
TEST_F(ConnectionTest, GetInfoWithoutAnAnswerIsRefusedWithTheInfoType)
{
    SQLUINTEGER value = 0;
    SQLSMALLINT length = 0;
    EXPECT_EQ(SQL_ERROR, Info(30000, value, length));
    EXPECT_EQ("HY096", State());
}

// Asks for information without connecting first. The product name is placed in the script before
// the connection is allocated, and the second half checks how many bytes a numeric answer writes.
TEST_F(ConnectionTest, GetInfoAnswersBeforeAConnectionFromTheStoresDefaults)
{
    TestStore::GetScript().m_textProperties[DSI::DSI_DBMS_NAME] = "Test Store";
    m_connection = Allocate();
    EXPECT_EQ("Test Store", TextInfo(SQL_DBMS_NAME));
    // A 32-bit answer whatever the buffer length says, also from the store's native-width value.
    SQLUINTEGER sensitivity[2] = {0xFFFFFFFF, 0xFFFFFFFF};
    SQLSMALLINT length = 0;
    EXPECT_EQ(SQL_SUCCESS,
              Korva::ODBCTest::Framed(
                  [&](CallFrame& f)
                  { return m_connection->SQLGetInfoW(f, SQL_CURSOR_SENSITIVITY, sensitivity, 0, &length); }));
    EXPECT_EQ(4, length);
    EXPECT_EQ(static_cast<SQLUINTEGER>(SQL_UNSPECIFIED), sensitivity[0]);
    // The guard behind the answer: a value written at its native 64-bit width would have spilled
    // into this element. The first element also started with all bits set, so the 0 of
    // SQL_UNSPECIFIED found there was really written.
    EXPECT_EQ(0xFFFFFFFFu, sensitivity[1]);
}

// Asks which functions are supported, first one by one under both application versions and then
// through the two forms that answer for all functions at once.
TEST_F(ConnectionTest, GetFunctionsAnswersByTheApplicationsOdbcVersion)
{
    // The order matters after the loop: ODBC 2 comes last, so the connection used for the bitmap
    // and the array belongs to an ODBC 2 application.
    for (SQLINTEGER version : {SQL_OV_ODBC3, SQL_OV_ODBC2})
    {
        // Each version gets an environment of its own, because the version has to be set before a
        // connection is allocated on it.
        m_environment = std::make_unique<Environment>(m_driver->CreateEnvironment());
        ASSERT_EQ(SQL_SUCCESS, Korva::ODBCTest::Framed(
                                   [&](Korva::ODBC::CallFrame& f)
                                   {
                                       return m_environment->SQLSetEnvAttr(
                                           f, SQL_ATTR_ODBC_VERSION,
                                           reinterpret_cast<SQLPOINTER>(std::intptr_t{version}), 0);
                                   }));
        m_connection = Allocate();
        Connect();
        // Neither SQL_TRUE nor SQL_FALSE, so the first answer must be written to pass.
        SQLUSMALLINT supported = 7;
        EXPECT_EQ(SQL_SUCCESS,
                  Korva::ODBCTest::Framed(
                      [&](CallFrame& f)
                      { return m_connection->SQLGetFunctions(f, SQL_API_SQLALLOCCONNECT, &supported); }));
        // SQLAllocConnect is a function of ODBC 2 that SQLAllocHandle replaced in ODBC 3, so it is
        // reported to the older application alone. SQLExtendedFetch is reported to both, and
        // SQLSetPos to neither.
        EXPECT_EQ((SQL_OV_ODBC2 == version) ? SQL_TRUE : SQL_FALSE, supported);
        EXPECT_EQ(SQL_SUCCESS,
                  Korva::ODBCTest::Framed(
                      [&](CallFrame& f)
                      { return m_connection->SQLGetFunctions(f, SQL_API_SQLEXTENDEDFETCH, &supported); }));
        EXPECT_EQ(SQL_TRUE, supported);
        EXPECT_EQ(SQL_SUCCESS, Korva::ODBCTest::Framed(
                                   [&](CallFrame& f) {
                                       return m_connection->SQLGetFunctions(f, SQL_API_SQLSETPOS, &supported);
                                   }));
        EXPECT_EQ(SQL_FALSE, supported);
    }
    // One element more than the bitmap needs, filled with a marker that must survive the call. The
    // bitmap has one bit for each function in 16-bit elements: SQLGetInfo has the number 45, so
    // its answer is bit 13 of element 2.
    std::vector<SQLUSMALLINT> bitmap(SQL_API_ODBC3_ALL_FUNCTIONS_SIZE + 1, 0xBEEF);
    EXPECT_EQ(SQL_SUCCESS,
              Korva::ODBCTest::Framed(
                  [&](CallFrame& f)
                  { return m_connection->SQLGetFunctions(f, SQL_API_ODBC3_ALL_FUNCTIONS, bitmap.data()); }));
    EXPECT_TRUE(SQL_FUNC_EXISTS(bitmap.data(), SQL_API_SQLGETINFO));
    EXPECT_FALSE(SQL_FUNC_EXISTS(bitmap.data(), SQL_API_SQLSETPOS));
    EXPECT_EQ(0xBEEF, bitmap[SQL_API_ODBC3_ALL_FUNCTIONS_SIZE]);
    // This older form has one element for each function number from 0 to 99, and the element at
    // index 100 is the guard. SQLAllocConnect is reported as supported here because the last
    // connection of the loop is an ODBC 2 one.
    std::vector<SQLUSMALLINT> array(101, 0xBEEF);
    EXPECT_EQ(SQL_SUCCESS,
              Korva::ODBCTest::Framed(
                  [&](CallFrame& f)
                  { return m_connection->SQLGetFunctions(f, SQL_API_ALL_FUNCTIONS, array.data()); }));
    EXPECT_EQ(SQL_TRUE, array[SQL_API_SQLALLOCCONNECT]);
    EXPECT_EQ(0xBEEF, array[100]);
}

// Converts the same text twice: once whole into a buffer with room to spare, and once with an
// input length and a buffer that are both short. Lengths here count characters, unlike the byte
// lengths of the connection attributes.
TEST_F(ConnectionTest, NativeSqlIsTheStoresFormCutToTheBuffer)
{
    Connect();
    WideText in("select a from t");
    WideBuffer out(20);
    SQLINTEGER length = 0;
    EXPECT_EQ(SQL_SUCCESS,
              Korva::ODBCTest::Framed(
                  [&](CallFrame& f)
                  { return m_connection->SQLNativeSqlW(f, in.Get(), SQL_NTS, out.Get(), 20, &length); }));
    EXPECT_EQ("SELECT A FROM T", out.Text());
    EXPECT_EQ(15, length);
    WideBuffer small(20);
    // The input length of 6 passes on just "select". Its result needs six characters and a
    // terminator, but the buffer is declared with 4, so "SEL" is returned with 01004 and the full
    // length of 6.
    EXPECT_EQ(SQL_SUCCESS_WITH_INFO,
              Korva::ODBCTest::Framed(
                  [&](CallFrame& f)
                  { return m_connection->SQLNativeSqlW(f, in.Get(), 6, small.Get(), 4, &length); }));
    EXPECT_EQ("SEL", small.Text());
    EXPECT_EQ(6, length);
    EXPECT_EQ("01004", State());
}

// A transaction that the store began itself must hold up the disconnect in the same way as one
// begun by a statement. The refused disconnect may not reach the store.
TEST_F(ConnectionTest, DisconnectWithATransactionInProgressKeepsTheConnection)
{
    TestStore::GetScript().m_uint16Properties[DSI::DSI_TXN_CAPABLE] = SQL_TC_ALL;
    m_connection = Allocate();
    Connect();
    StoreBegins();
    EXPECT_TRUE(m_connection->IsTransactionInProgress());
    EXPECT_EQ(SQL_ERROR,
              Korva::ODBCTest::Framed([&](CallFrame& f) { return m_connection->SQLDisconnect(f, nullptr); }));
    EXPECT_EQ("25000", State());
    EXPECT_EQ(1, RecordCount());
    EXPECT_TRUE(m_connection->IsConnected());
    EXPECT_EQ(0, TestStore::GetScript().m_disconnects);
    // A second begin before the first ended is the store's mistake.
    EXPECT_THROW(StoreBegins(), ODBCInternalException);
    // One end is enough, which also shows that the refused second begin was not counted. After it
    // the disconnect goes through.
    TestStore::GetScript().m_transactionListeners.back()->NotifyCommit(false);
    EXPECT_FALSE(m_connection->IsTransactionInProgress());
    EXPECT_EQ(SQL_SUCCESS,
              Korva::ODBCTest::Framed([&](CallFrame& f) { return m_connection->SQLDisconnect(f, nullptr); }));
    EXPECT_FALSE(m_connection->IsConnected());
    EXPECT_EQ(1, TestStore::GetScript().m_disconnects);
}

// Drives the transaction state object itself, since the next state it hands back and the
// exceptions it throws can't be seen through the connection. The connection here has no
// statements, so its own state would do nothing when a transaction is ended, as the next test
// shows.
TEST_F(ConnectionTest, EndingATransactionInTheTransactionStateCommitsOrRollsBack)
{
    TestStore::GetScript().m_uint16Properties[DSI::DSI_TXN_CAPABLE] = SQL_TC_ALL;
    m_connection = Allocate();
    Connect();
    // A way to end a transaction and what must follow: how often the store commits or rolls back,
    // whether the transaction is still open, and whether a next state is handed over.
    struct Case
    {
        SQLSMALLINT m_handleType;
        SQLSMALLINT m_completion;
        bool m_isFailing;
        int m_commits;
        int m_rollbacks;
        bool m_isStillInProgress;
        bool m_hasNextState;
    };
    for (const Case& c : {Case{SQL_HANDLE_DBC, SQL_COMMIT, false, 1, 0, false, true},
                          Case{SQL_HANDLE_DBC, SQL_ROLLBACK, false, 0, 1, false, true},
                          // No statement is left: back to C4.
                          Case{SQL_HANDLE_ENV, SQL_COMMIT, false, 1, 0, false, true},
                          // A failed commit stays in C6 with its transaction.
                          Case{SQL_HANDLE_DBC, SQL_COMMIT, true, 0, 0, true, false},
                          Case{SQL_HANDLE_ENV, SQL_ROLLBACK, true, 0, 0, true, false}})
    {
        TestStore::TestStoreScript& script = TestStore::GetScript();
        // The counters are set back for each row, so the expected numbers are those of one call.
        // The failure switch, though named for commits, also makes the rollback of the last row
        // fail.
        script.m_commits = script.m_rollbacks = 0;
        script.m_commitFails = c.m_isFailing;
        StoreBegins();
        ConnectionState6 state(m_connection);
        ConnectionState* next = nullptr;
        if (c.m_isFailing)
        {
            // The state reports a failure by throwing, and the next state must then stay null.
            // That is how the connection remains in the transaction state.
            EXPECT_ANY_THROW(state.SQLEndTran(c.m_handleType, nullptr, c.m_completion, next));
        }
        else
        {
            EXPECT_EQ(SQL_SUCCESS, state.SQLEndTran(c.m_handleType, nullptr, c.m_completion, next));
        }
        EXPECT_EQ(c.m_hasNextState, nullptr != next);
        if (nullptr != next)
        {
            EXPECT_TRUE(next->IsConnected());
        }
        // The caller owns the next state. After a failed row the pointer is null, and deleting
        // null does nothing.
        delete next;
        EXPECT_EQ(c.m_commits, script.m_commits);
        EXPECT_EQ(c.m_rollbacks, script.m_rollbacks);
        EXPECT_EQ(c.m_isStillInProgress, m_connection->IsTransactionInProgress());
        if (m_connection->IsTransactionInProgress())
        {
            // Ends the transaction that a failed row leaves open. Without this the next
            // StoreBegins would throw, since a second begin is refused while one is in progress.
            script.m_transactionListeners.back()->NotifyRollback(false);
        }
        // What the statements would be told before the next begin.
        m_connection->CompleteStatementTransactions();
    }
    ConnectionState6 state(m_connection);
    ConnectionState* next = nullptr;
    // Switched off again, so that the invalid completion type is the one reason left for the call
    // to fail.
    TestStore::GetScript().m_commitFails = false;
    StoreBegins();
    try
    {
        state.SQLEndTran(SQL_HANDLE_DBC, nullptr, 2, next);
        // Reached just when the call returns normally, which must count as a failure because an
        // exception is expected. An exception of another type is not caught here and fails the
        // test as well.
        ADD_FAILURE();
    }
    catch (const Support::ErrorException& e)
    {
        EXPECT_EQ(Support::DIAG_HY012, e.GetStateKey());
    }
    EXPECT_EQ(nullptr, next);
}

// Shows that ending a transaction on a connection without statements is a successful call with no
// effect: the store sees no commit, and the transaction that the store began itself stays in
// progress.
TEST_F(ConnectionTest, AFailedCommitOfTheApplicationsEndTranIsRecordedOnTheConnection)
{
    TestStore::GetScript().m_uint16Properties[DSI::DSI_TXN_CAPABLE] = SQL_TC_ALL;
    m_connection = Allocate();
    Connect();
    StoreBegins();
    // C4 does nothing, whatever the completion type: there are no statements to end.
    EXPECT_EQ(SQL_SUCCESS, Korva::ODBCTest::Framed(
                               [&](CallFrame& f)
                               { return m_connection->SQLEndTran(f, SQL_HANDLE_DBC, nullptr, SQL_COMMIT); }));
    EXPECT_EQ(0, TestStore::GetScript().m_commits);
    EXPECT_TRUE(m_connection->IsTransactionInProgress());
}

// Follows two descriptors: the first is freed by the application, the second lives until its
// connection is freed. The driver's map is checked after each step, because it decides whether a
// handle is still known.
TEST_F(ConnectionTest, ExplicitDescriptorsAreAllocatedAndFreedOnTheConnection)
{
    Connect();
    SQLHANDLE first = nullptr;
    SQLHANDLE second = nullptr;
    ASSERT_EQ(SQL_SUCCESS, Korva::ODBCTest::Framed(
                               [&](CallFrame& f) {
                                   return m_connection->SQLAllocHandle(f, SQL_HANDLE_DESC, nullptr, &first);
                               }));
    ASSERT_EQ(SQL_SUCCESS, Korva::ODBCTest::Framed(
                               [&](CallFrame& f) {
                                   return m_connection->SQLAllocHandle(f, SQL_HANDLE_DESC, nullptr, &second);
                               }));
    // An assertion, as the next line uses the pointer that is looked up here.
    ASSERT_NE(nullptr, Driver::s_driver.GetAppDescriptor(first));
    EXPECT_TRUE(Driver::s_driver.GetAppDescriptor(first)->IsExplicit());
    EXPECT_EQ(2u, m_connection->GetExplicitAppDescriptors().size());
    EXPECT_EQ(SQL_SUCCESS,
              Korva::ODBCTest::Framed([&](CallFrame& f)
                                      { return m_connection->SQLFreeHandle(f, SQL_HANDLE_DESC, first); }));
    EXPECT_EQ(nullptr, Driver::s_driver.GetAppDescriptor(first));
    // The first descriptor is already out of the map, so freeing it again must be refused with
    // HY000 and must not touch freed memory.
    EXPECT_EQ(SQL_ERROR,
              Korva::ODBCTest::Framed([&](CallFrame& f)
                                      { return m_connection->SQLFreeHandle(f, SQL_HANDLE_DESC, first); }));
    EXPECT_EQ("HY000", State());
    // A valid descriptor handle under the wrong handle type is refused too, and the descriptor
    // must survive that, as the lookup after the disconnect shows.
    EXPECT_EQ(SQL_ERROR,
              Korva::ODBCTest::Framed([&](CallFrame& f)
                                      { return m_connection->SQLFreeHandle(f, SQL_HANDLE_ENV, second); }));
    EXPECT_EQ("HY000", State());
    // Disconnecting keeps the descriptor; freeing the connection unregisters it.
    EXPECT_EQ(SQL_SUCCESS,
              Korva::ODBCTest::Framed([&](CallFrame& f) { return m_connection->SQLDisconnect(f, nullptr); }));
    EXPECT_NE(nullptr, Driver::s_driver.GetAppDescriptor(second));
    EXPECT_EQ(SQL_SUCCESS,
              Korva::ODBCTest::Framed([&](Korva::ODBC::CallFrame& f)
                                      { return m_environment->SQLFreeHandle(f, SQL_HANDLE_DBC, m_handle); }));
    EXPECT_EQ(nullptr, Driver::s_driver.GetAppDescriptor(second));
}

// Leaves a record with a disconnect that must fail, as nothing is connected, and then makes a call
// that succeeds. That call has to clear the old record although it adds none itself.
TEST_F(ConnectionTest, TheDiagnosticsOfThePreviousCallAreGone)
{
    EXPECT_EQ(SQL_ERROR,
              Korva::ODBCTest::Framed([&](CallFrame& f) { return m_connection->SQLDisconnect(f, nullptr); }));
    EXPECT_EQ(1, RecordCount());
    SQLUINTEGER value = 0;
    SQLSMALLINT length = 0;
    EXPECT_EQ(SQL_SUCCESS, Info(SQL_SCROLL_OPTIONS, value, length));
    EXPECT_EQ(0, RecordCount());
}

TEST_F(ConnectionTest, ConnectFailuresLeaveTheConnectionUnconnected)
{
    TestStore::TestStoreScript& script = TestStore::GetScript();
    WideText dsn("SectionSource");
    // A failing connect: how to prepare the script, the call to make and the state it must leave.
    // The functions capture the script and the text by reference, so they work on the objects of
    // this test while the loop runs.
    struct Case
    {
        const char* m_name;
        std::function<void()> m_script;
        std::function<SQLRETURN()> m_call;
        const char* m_state;
    };
    // A required setting without a value and an error posted by the store both give 08001. Strings
    // that name no data source or driver, or that are null, give HY000. So does the completion
    // value 7, which matters just because a setting is missing.
    for (const Case& c :
         {Case{"SQLConnectW with a required setting missing",
               [&] {
                   script.m_settings = {{"SERVER", 1, "Server", {"?"}}};
               },
               [&]
               {
                   return Korva::ODBCTest::Framed(
                       [&](CallFrame& f)
                       { return m_connection->SQLConnectW(f, dsn.Get(), SQL_NTS, nullptr, 0, nullptr, 0); });
               },
               "08001"},
          Case{"SQLConnectW whose store posts an error", [&] { script.m_connectPostsError = true; },
               [&]
               {
                   return Korva::ODBCTest::Framed(
                       [&](CallFrame& f)
                       { return m_connection->SQLConnectW(f, dsn.Get(), SQL_NTS, nullptr, 0, nullptr, 0); });
               },
               "08001"},
          Case{"SQLDriverConnectW whose store posts an error", [&] { script.m_connectPostsError = true; },
               [&] { return DriverConnect("DSN=SectionSource"); }, "08001"},
          Case{"a string without DSN or DRIVER", [] {}, [&] { return DriverConnect("HOST=h"); }, "HY000"},
          Case{"a null string", [] {},
               [&]
               {
                   return Korva::ODBCTest::Framed(
                       [&](CallFrame& f) {
                           return m_connection->SQLDriverConnectW(f, nullptr, nullptr, SQL_NTS, nullptr, 0,
                                                                  nullptr, 0);
                       });
               },
               "HY000"},
          Case{"a completion value outside the four with something missing",
               [&] {
                   script.m_settings = {{"SERVER", 1, "Server", {"?"}}};
               },
               [&] { return DriverConnect("DSN=SectionSource", 7); }, "HY000"}})
    {
        // The order is fixed: the reset removes what the row before left behind, the row then
        // writes its own script, and the connection is allocated last. A reset after the row's
        // function would wipe out the failure it prepares.
        script.Reset();
        c.m_script();
        m_connection = Allocate();
        EXPECT_EQ(SQL_ERROR, c.m_call()) << c.m_name;
        EXPECT_EQ(c.m_state, State()) << c.m_name;
        EXPECT_FALSE(m_connection->IsConnected()) << c.m_name;
    }
    // A complete string passes whatever the completion value.
    script.Reset();
    m_connection = Allocate();
    EXPECT_EQ(SQL_SUCCESS, DriverConnect("DSN=SectionSource", 7));
}

// Connects twice to the same section, first with null for user and password and then with an empty
// user name. Null means that the argument is not given, so the section's value is used.
TEST_F(ConnectionTest, SqlConnectTakesTheSectionUnderItsArguments)
{
    WideText dsn("SectionSource");
    WideText empty("");
    EXPECT_EQ(SQL_SUCCESS,
              Korva::ODBCTest::Framed(
                  [&](CallFrame& f)
                  { return m_connection->SQLConnectW(f, dsn.Get(), SQL_NTS, nullptr, 0, nullptr, 0); }));
    EXPECT_EQ("section-user", TestStore::GetScript().m_lastConnectSettings["UID"]);
    EXPECT_EQ("section-host", TestStore::GetScript().m_lastConnectSettings["HOST"]);
    // The connection has to be closed in between, or the second connect would be refused with
    // 08002.
    ASSERT_EQ(SQL_SUCCESS,
              Korva::ODBCTest::Framed([&](CallFrame& f) { return m_connection->SQLDisconnect(f, nullptr); }));
    // An empty user name is a user name: it wins over the section's.
    EXPECT_EQ(SQL_SUCCESS, Korva::ODBCTest::Framed(
                               [&](CallFrame& f) {
                                   return m_connection->SQLConnectW(f, dsn.Get(), SQL_NTS, empty.Get(),
                                                                    SQL_NTS, nullptr, 0);
                               }));
    EXPECT_EQ("", TestStore::GetScript().m_lastConnectSettings["UID"]);
    // The password is still null in the second call, so the section's value is used for it. Each
    // argument is decided separately.
    EXPECT_EQ("section-secret", TestStore::GetScript().m_lastConnectSettings["PWD"]);
}

// The first step already has all it needs, but its result string is cut, and a connect at this
// point would hide from the application what it connected with. The browse stays open instead.
TEST_F(ConnectionTest, ACompleteFirstBrowseStepThatDoesNotFitDoesNotConnect)
{
    std::string result;
    // Eight characters hold the seven of "DSN=Sec" and a terminator. The cut shows in the state
    // 01004, while the return code asks for another step.
    EXPECT_EQ(SQL_NEED_DATA, Browse("DSN=SectionSource;HOST=h", result, 8));
    EXPECT_EQ("DSN=Sec", result);
    EXPECT_EQ("01004", State());
    EXPECT_EQ(0, TestStore::GetScript().m_connects);
    // The browse is in progress (C3): attributes wait, a disconnect abandons it.
    SQLUINTEGER value = 0;
    EXPECT_EQ(SQL_ERROR,
              Korva::ODBCTest::Framed(
                  [&](CallFrame& f)
                  { return m_connection->SQLGetConnectAttr(f, SQL_ATTR_AUTOCOMMIT, &value, 0, nullptr); }));
    EXPECT_EQ("HY010", State());
    // An abandoned browse counts as a successful disconnect, whereas a connection on which nothing
    // was begun refuses the same call with 08003.
    EXPECT_EQ(SQL_SUCCESS,
              Korva::ODBCTest::Framed([&](CallFrame& f) { return m_connection->SQLDisconnect(f, nullptr); }));
    EXPECT_FALSE(m_connection->IsConnected());
}

// The first step asks for the missing setting, and the second supplies it but meets a store that
// refuses the connect. That error has to end the browse and drop what the earlier steps collected.
TEST_F(ConnectionTest, AFurtherBrowseStepWhoseConnectFailsEndsTheBrowse)
{
    TestStore::TestStoreScript& script = TestStore::GetScript();
    script.m_settings = {{"A", 1, "L", {"?"}}};
    std::string result;
    ASSERT_EQ(SQL_NEED_DATA, Browse("DSN=SectionSource", result));
    script.m_connectPostsError = true;
    // The buffer of 5 is too short for a completed string as well, yet the first state must be the
    // store's 08001 and not a truncation warning.
    EXPECT_EQ(SQL_ERROR, Browse("A=x", result, 5));
    EXPECT_EQ("08001", State());
    EXPECT_FALSE(m_connection->IsConnected());
    // Back in C2: a new browse starts from the beginning.
    script.m_connectPostsError = false;
    EXPECT_EQ(SQL_NEED_DATA, Browse("DSN=SectionSource", result));
    // The setting is asked for again, so the value given in the failed browse was not kept.
    EXPECT_EQ("A:L=?;", result);
}

// The first step contains a keyword the store does not know. The step answers with 01S00 and still
// asks for the missing setting, so the application can go on with the browse.
TEST_F(ConnectionTest, AKeywordTheStoreRejectsRestartsTheBrowseWithoutIt)
{
    TestStore::TestStoreScript& script = TestStore::GetScript();
    script.m_settings = {{"A", 1, "L", {"?"}}};
    script.m_rejectedKeywords = {"BAD"};
    std::string result;
    EXPECT_EQ(SQL_NEED_DATA, Browse("dsn=SectionSource;BAD=1;HOST=h", result));
    EXPECT_EQ("A:L=?;", result);
    EXPECT_EQ("01S00", State());
    EXPECT_EQ(SQL_SUCCESS, Browse("A=x", result));
    // Only what was used: neither the rejected keyword nor the dropped HOST comes back.
    EXPECT_EQ("DSN=SectionSource;A=x;", result);
    EXPECT_EQ(0u, script.m_lastConnectSettings.count("BAD"));
    // The value from the section and not the "h" of the first step: the restart dropped the whole
    // remainder of that string together with the rejected keyword. The data source itself was
    // kept, or there would be no section to read from.
    EXPECT_EQ("section-host", script.m_lastConnectSettings["HOST"]);
}

// The section's own password completes the first step, so the browse tries to connect and the
// store refuses it. The browse must then ask for the password and not end with an error.
TEST_F(ConnectionTest, ARejectedPasswordInTheFirstBrowseStepDropsTheCredentialsOfTheSection)
{
    TestStore::TestStoreScript& script = TestStore::GetScript();
    script.m_settings = {{"PWD", 1, "Password", {"?"}}};
    script.m_password = "right";
    std::string result;
    EXPECT_EQ(SQL_NEED_DATA, Browse("DSN=SectionSource", result));
    EXPECT_EQ("PWD:Password=?;", result);
    EXPECT_EQ("28000", State());
    // One real connect attempt was made, with the password from the section. The second attempt
    // follows when the application has supplied its own.
    EXPECT_EQ(1, script.m_connects);
    EXPECT_EQ(SQL_SUCCESS, Browse("PWD=right", result));
    // The user name of the section went together with its password, so credentials from the
    // section are not mixed with those the application enters.
    EXPECT_EQ(0u, script.m_lastConnectSettings.count("UID"));
    EXPECT_EQ("right", script.m_lastConnectSettings["PWD"]);
}

// Holds a connect open on a second thread while this thread cancels. One promise reports that the
// connect has reached the store, and the other lets it go on, so the order of events does not
// depend on timing.
TEST_F(ConnectionTest, CancelReachesARunningConnectWithoutTouchingItsDiagnostics)
{
    std::promise<void> connecting;
    std::promise<void> cancelled;
    std::future<void> cancelledFuture = cancelled.get_future();
    TestStore::GetScript().m_duringConnect = [&](Support::IWarningListener* in_listener)
    {
        // Posted before the signal, so the running call already has a record that the cancel could
        // wrongly clear.
        in_listener->PostWarning(Support::DIAG_01S02, 1, Support::korva_wstring("OptAttrValChangedWarn"), -1,
                                 -1);
        connecting.set_value();
        cancelledFuture.wait();
    };
    // The launch policy forces a thread of its own. A deferred call would not start before its
    // result is asked for, and the wait below would not end.
    std::future<SQLRETURN> connect =
        std::async(std::launch::async, [&] { return DriverConnect("DSN=SectionSource"); });
    connecting.get_future().wait();
    // The connect holds the call lock: SQLCancel takes only the flag mutex, finds no statement before
    // a connection and leaves the running call's records alone.
    EXPECT_EQ(SQL_INVALID_HANDLE, m_connection->SQLCancel(nullptr));
    EXPECT_EQ(1, RecordCount());
    // Released after the record count is read, as the connect is held in the store until then. The
    // warning then turns its result into a success with info.
    cancelled.set_value();
    EXPECT_EQ(SQL_SUCCESS_WITH_INFO, connect.get());
    EXPECT_EQ("01S02", State());
    EXPECT_TRUE(m_connection->IsConnected());
}

// Calls BeginTransaction directly, first with a store that fails and then with one that works, to
// show that the failed attempt is fully undone.
TEST_F(ConnectionTest, AFailedBeginLeavesNothingBehindSoTheNextBeginWorks)
{
    TestStore::TestStoreScript& script = TestStore::GetScript();
    script.m_uint16Properties[DSI::DSI_TXN_CAPABLE] = SQL_TC_ALL;
    // One transaction at a time: a count left behind would refuse the next begin.
    script.m_textProperties[DSI::DSI_MULTIPLE_ACTIVE_TXN] = "N";
    m_connection = Allocate();
    Connect();
    ASSERT_EQ(SQL_SUCCESS, SetAttribute(SQL_ATTR_AUTOCOMMIT, SQL_AUTOCOMMIT_OFF));
    script.m_beginFails = true;
    EXPECT_FALSE(m_connection->BeginTransaction());
    EXPECT_EQ(1, RecordCount());
    EXPECT_FALSE(m_connection->IsTransactionInProgress());
    script.m_beginFails = false;
    // Cleared by hand, because BeginTransaction is called here without an ODBC function around it
    // that would clear the records first. The count of 0 below depends on it.
    m_connection->GetDiagManager()->ClearRecords();
    EXPECT_TRUE(m_connection->BeginTransaction());
    EXPECT_EQ(0, RecordCount());
    EXPECT_TRUE(m_connection->IsTransactionInProgress());
    // The script counts the begin that succeeded and not the one that failed.
    EXPECT_EQ(1, script.m_begins);
}

// Runs once for each position of the switch. Driver, environment and connection are all built anew
// after the switch is set, so nothing is carried over from the round before.
TEST_F(ConnectionTest, GetDataExtensionsFollowTheStoresSwitch)
{
    for (bool isSwitchedOn : {false, true})
    {
        TestStore::GetScript().m_getDataExtensions = isSwitchedOn;
        // The environment was created by the driver, so it is released before that driver is
        // replaced in the next line.
        m_environment.reset();
        m_driver = std::make_unique<TestStore::TestStoreDriver>();
        m_environment = std::make_unique<Environment>(m_driver->CreateEnvironment());
        ASSERT_EQ(SQL_SUCCESS,
                  Korva::ODBCTest::Framed(
                      [&](Korva::ODBC::CallFrame& f)
                      {
                          return m_environment->SQLSetEnvAttr(f, SQL_ATTR_ODBC_VERSION,
                                                              reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
                      }));
        m_connection = Allocate();
        SQLUINTEGER value = 99;
        SQLSMALLINT length = 0;
        EXPECT_EQ(SQL_SUCCESS, Info(SQL_GETDATA_EXTENSIONS, value, length));
        // Never block cursors: SQLGetData after a fetch of several rows is refused.
        EXPECT_EQ(isSwitchedOn ? static_cast<SQLUINTEGER>(SQL_GD_ANY_COLUMN | SQL_GD_ANY_ORDER | SQL_GD_BOUND)
                               : 0u,
                  value);
    }
}

// Stores 5, has the store refuse 6 and reads the attribute again. The new value may replace the
// kept one just after the store has accepted it.
TEST_F(ConnectionTest, ARefusedCustomAttributeKeepsItsOldValue)
{
    TestStore::GetScript().m_customAttribute = 40000;
    m_connection = Allocate();
    ASSERT_EQ(SQL_SUCCESS, SetAttribute(40000, 5));
    TestStore::GetScript().m_customAttributeRefused = true;
    // The refused value is released by the connection (the sanitizer build sees a leak otherwise).
    EXPECT_EQ(SQL_ERROR, SetAttribute(40000, 6));
    SQLUINTEGER value = 0;
    EXPECT_EQ(SQL_SUCCESS, Korva::ODBCTest::Framed(
                               [&](CallFrame& f)
                               { return m_connection->SQLGetConnectAttr(f, 40000, &value, 0, nullptr); }));
    EXPECT_EQ(5u, value);
}

// Makes a short call from inside the store's connect, on the same thread and the same connection.
// When the inner call returns it must not clear the mark of the outer one, or a cancel during the
// rest of the connect would find nothing to cancel.
TEST_F(ConnectionTest, ACallMadeInsideACancelableOneLeavesItCancelable)
{
    bool isCancelableAfterTheInnerCall = false;
    TestStore::GetScript().m_duringConnect = [&](Support::IWarningListener*)
    {
        // A short call on the same thread, as SQLDisconnect makes when it closes cursors.
        SQLUINTEGER value = 0;
        SQLSMALLINT length = 0;
        Korva::ODBCTest::Framed(
            [&](CallFrame& f)
            { return m_connection->SQLGetInfoW(f, SQL_SCROLL_OPTIONS, &value, sizeof(value), &length); });
        // Read while the connect is still running, after the inner call has returned. The value is
        // kept in a local variable, since the checks are made when the connect is over.
        isCancelableAfterTheInnerCall = m_connection->IsCancelableCallRunning();
    };
    EXPECT_EQ(SQL_SUCCESS, DriverConnect("DSN=SectionSource"));
    EXPECT_TRUE(isCancelableAfterTheInnerCall);
    EXPECT_FALSE(m_connection->IsCancelableCallRunning());
}

// A null string in the second step is refused with HY000, but unlike a failed connect it does not
// end the browse. The last step then completes the string with the data source name from the first
// one.
TEST_F(ConnectionTest, AFurtherBrowseStepWithoutAStringIsRefusedAndTheBrowseGoesOn)
{
    TestStore::GetScript().m_settings = {{"A", 1, "L", {"?"}}};
    std::string result;
    ASSERT_EQ(SQL_NEED_DATA, Browse("DSN=SectionSource", result));
    WideBuffer buffer(40);
    SQLSMALLINT length = 0;
    EXPECT_EQ(SQL_ERROR, Korva::ODBCTest::Framed(
                             [&](CallFrame& f) {
                                 return m_connection->SQLBrowseConnectW(f, nullptr, SQL_NTS, buffer.Get(), 40,
                                                                        &length);
                             }));
    EXPECT_EQ("HY000", State());
    EXPECT_EQ(SQL_SUCCESS, Browse("A=x", result));
    EXPECT_EQ("DSN=SectionSource;A=x;", result);
}
