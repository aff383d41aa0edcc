// Fetching blocks of rows through unixODBC over every transport of the test ZevoServer2 (plain,
// SASL PLAIN, TLS under SASL, HTTP and HTTPS): the server replays one encoded block of mixed-type
// rows, and every row comes back whole, with bound column arrays and with SQLGetData. No transport
// maps libcurl.
#include "ProcessMaps.h"
#include "TestDriverLibrary.h"
#include "tests/zevo/TestCertificates.h"
#include "tests/zevo/ZevoTestServer.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Shared by the server's --user option and the PWD keyword of the connection string, so both sides
// of a transport with a login agree on it.
const char* const PASSWORD = "Fetch-Pw";
// Rows of the replayed result and rows in each block the server encodes: three blocks, the last
// one short.
constexpr int REPLAY_ROWS = 2500;
// Used in three places that have to agree: the server's --replay-block option, the
// RowsFetchedPerBlock keyword and the modulus in ExpectedRow, where the values start again with
// each block. With 2500 rows the blocks hold 1000, 1000 and 500.
constexpr int REPLAY_BLOCK = 1000;

struct FetchTransportCase
{
    // Becomes the last part of the test's name through the name generators of the INSTANTIATE
    // macros, so it has to be unique within one instantiation and made of letters and digits.
    const char* m_name;
    // Server options, certificate files as "@" + name.
    std::vector<std::string> m_server;
    // Connection string keywords after DRIVER, HOST and PORT; "@ca.pem" is the CA file.
    std::string m_settings;
};

// The values the test server replays for row i of a block, as the driver returns them.
struct ReplayRow
{
    SQLBIGINT m_bigint;
    SQLINTEGER m_int;
    double m_double;
    std::string m_string;
    std::string m_decimal;
    SQL_TIMESTAMP_STRUCT m_timestamp;
    unsigned char m_boolean;
    // Real values look like v000007 and are never empty, so the empty string stands for NULL
    // without ambiguity.
    std::string m_varchar; // empty for NULL
};

// Row 1125 has i = 125: bigint 125000375, decimal 125.25, minute 2, second 5, fraction 125000000,
// boolean 0 and varchar v000125. Row 2015 has i = 15, and 15 % 16 is 15, so its varchar is NULL.
ReplayRow ExpectedRow(int in_row)
{
    // The server repeats one encoded block, so rows 0, 1000 and 2000 carry the same values.
    const int i = in_row % REPLAY_BLOCK;
    // The driver writes a zero decimal as 0.
    char decimal[32];
    // The zero format has no conversions, and printf ignores the surplus arguments. The other
    // values have exactly two fraction digits, so 7 gives 7.07 and 100 gives 100.00; the cutting
    // tests build on that shape.
    std::snprintf(decimal, sizeof(decimal), (i == 0) ? "0" : "%d.%02d", i, i % 100);
    char varchar[16];
    std::snprintf(varchar, sizeof(varchar), "v%06d", i);
    // The fraction counts nanoseconds, so i milliseconds are multiplied by 1000000. The largest,
    // 999000000, fits the unsigned 32-bit field.
    SQL_TIMESTAMP_STRUCT timestamp{2024,
                                   1,
                                   1,
                                   0,
                                   static_cast<SQLUSMALLINT>(i / 60 % 60),
                                   static_cast<SQLUSMALLINT>(i % 60),
                                   static_cast<SQLUINTEGER>(i % 1000) * 1000000};
    // The cast widens i before the multiplication, so the product is computed in 64 bits.
    return ReplayRow{static_cast<SQLBIGINT>(i) * 1000003,
                     i,
                     i / 7.0,
                     "row " + std::to_string(i),
                     decimal,
                     timestamp,
                     static_cast<unsigned char>(i % 2 == 0 ? 1 : 0),
                     (i % 16 == 15) ? std::string() : std::string(varchar)};
}

// SetUp starts a server for the transport under test, connects through the driver manager and
// executes the query, so a test body begins with an open result and no row fetched yet. A failed
// ASSERT in SetUp skips the body but not TearDown, which therefore has to cope with a partly built
// fixture.
class FetchTransportsDriverManagerTest : public ::testing::TestWithParam<FetchTransportCase>
{
protected:
    // Made once per suite, because the tests of a suite can share the same certificates.
    static void SetUpTestSuite() { s_certificates = new ZevoTest::TestCertificates(); }

    static void TearDownTestSuite()
    {
        delete s_certificates;
        // The derived fixture shares this static and runs SetUpTestSuite again for its own suite,
        // so the pointer must not be left dangling between the two.
        s_certificates = nullptr;
    }

    void SetUp() override
    {
        // Certificates are required for the plain transports too, since the check comes before the
        // parameter is looked at.
        ASSERT_TRUE(s_certificates->m_ok) << "the openssl command could not make the test certificates";
        std::vector<std::string> arguments{"--replay-rows", std::to_string(REPLAY_ROWS), "--replay-block",
                                           std::to_string(REPLAY_BLOCK)};
        for (const std::string& argument : GetParam().m_server)
        {
            // An argument such as @right.pem loses its marker and becomes the path of that file;
            // the others pass unchanged. The paths are known only at run time, which is why the
            // parameter table holds markers.
            arguments.push_back(argument[0] == '@' ? s_certificates->Path(argument.substr(1)) : argument);
        }
        ASSERT_TRUE(m_server.Start(arguments)) << "the test ZevoServer2 did not start";
        // Has to be taken before SQLDriverConnect, because it is the baseline that tells a library
        // loaded earlier in the process from one loaded by this connection.
        m_httpLibraryMappedBefore = ProcessMapsLibrary("libcurl.so");
        // Kept in a member so that the configuration outlives the connection that is opened
        // through it.
        m_configuration = std::make_unique<TestDriverConfiguration>(std::map<std::string, std::string>{
            {"DriverManagerEncoding", "UTF-16"}, {"ODBCInstLib", "libodbcinst.so.2"}});
        // The name registered here is the one the connection string asks for with DRIVER={Zevo},
        // so registration has to come before the connect.
        m_configuration->RegisterDriver("Zevo", ZEVO_DRIVER_PATH, "");
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_ENV, nullptr, &m_environment));
        // The driver manager refuses to allocate a connection on an environment whose ODBC version
        // has not been set, so this stays between the two allocations.
        ASSERT_EQ(SQL_SUCCESS, SQLSetEnvAttr(m_environment, SQL_ATTR_ODBC_VERSION,
                                             reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0));
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_DBC, m_environment, &m_connection));
        std::string settings = GetParam().m_settings;
        const std::string marker = "@ca.pem";
        // Settings without the marker, those of the transports without TLS, go through unchanged.
        // One occurrence is replaced, the first.
        if (settings.find(marker) != std::string::npos)
        {
            settings.replace(settings.find(marker), marker.size(), s_certificates->Path("ca.pem"));
        }
        // A mutable string is needed because SQLDriverConnect takes a non-const character pointer.
        // The port comes from the running server, so the server has to be started before this text
        // is built.
        std::string text =
            "DRIVER={Zevo};HOST=localhost;PORT=" + std::to_string(m_server.Port()) +
            ";ZevoServerType=2;UseNativeQuery=1;RowsFetchedPerBlock=" + std::to_string(REPLAY_BLOCK) + ";" +
            settings;
        // SQL_SUCCESS_WITH_INFO is accepted as well, since a warning while connecting does not
        // matter to these tests.
        ASSERT_TRUE(
            SQL_SUCCEEDED(SQLDriverConnect(m_connection, nullptr, reinterpret_cast<SQLCHAR*>(text.data()),
                                           SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)))
            << Diagnostic(SQL_HANDLE_DBC, m_connection);
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &m_statement));
        // The cursor is left before its first row, so the tests count rows from 0 and can still
        // set the rowset size and bind columns before they fetch.
        ASSERT_TRUE(SQL_SUCCEEDED(SQLExecDirect(
            m_statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>("select * from replay")), SQL_NTS)))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
    }

    void TearDown() override
    {
        // The handles start as null and are tested one by one, because SetUp may have stopped at
        // any of its assertions. They go in the order ODBC demands: the statement, the connection
        // after a disconnect, then the environment.
        if (nullptr != m_statement)
        {
            SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
        }
        if (nullptr != m_connection)
        {
            SQLDisconnect(m_connection);
            SQLFreeHandle(SQL_HANDLE_DBC, m_connection);
        }
        if (nullptr != m_environment)
        {
            SQLFreeHandle(SQL_HANDLE_ENV, m_environment);
        }
        // Asked once the client has let go of its handles, so the check covers the whole test, and
        // before the server is stopped.
        m_server.ExpectNoStatementSentTwice();
        m_server.Stop();
    }

    // Returns the five-character SQLSTATE, a space and the message of the first record only. Read
    // cuts the state off the front of this text, so the state has to stay first. Without a record
    // both buffers stay zeroed and the result is a single space.
    static std::string Diagnostic(SQLSMALLINT in_type, SQLHANDLE in_handle)
    {
        SQLCHAR state[6] = {0};
        SQLCHAR message[1024] = {0};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        SQLGetDiagRec(in_type, in_handle, 1, state, &native, message, sizeof(message), &length);
        return std::string(reinterpret_cast<char*>(state)) + " " + reinterpret_cast<char*>(message);
    }

    // Uses EXPECT, so one bad row reports all of its wrong columns; the callers look at HasFailure
    // afterwards to stop. Both fetching roads, bound arrays and SQLGetData, are compared through
    // this one method.
    static void ExpectRow(int in_row, const ReplayRow& in_got)
    {
        const ReplayRow expected = ExpectedRow(in_row);
        EXPECT_EQ(expected.m_bigint, in_got.m_bigint) << "row " << in_row;
        EXPECT_EQ(expected.m_int, in_got.m_int) << "row " << in_row;
        // Compared exactly and not within a tolerance: a double has to arrive with the value that
        // i / 7.0 gives here, with no rounding through text on the way.
        EXPECT_EQ(expected.m_double, in_got.m_double) << "row " << in_row;
        EXPECT_EQ(expected.m_string, in_got.m_string) << "row " << in_row;
        EXPECT_EQ(expected.m_decimal, in_got.m_decimal) << "row " << in_row;
        // Of the timestamp, the minute, second and fraction are compared, the fields that change
        // from row to row.
        EXPECT_EQ(expected.m_timestamp.minute, in_got.m_timestamp.minute) << "row " << in_row;
        EXPECT_EQ(expected.m_timestamp.second, in_got.m_timestamp.second) << "row " << in_row;
        EXPECT_EQ(expected.m_timestamp.fraction, in_got.m_timestamp.fraction) << "row " << in_row;
        EXPECT_EQ(expected.m_boolean, in_got.m_boolean) << "row " << in_row;
        EXPECT_EQ(expected.m_varchar, in_got.m_varchar) << "row " << in_row;
    }

    // Owned by SetUpTestSuite and TearDownTestSuite; the tests only borrow it.
    static ZevoTest::TestCertificates* s_certificates;
    ZevoTest::ZevoTestServer m_server;
    std::unique_ptr<TestDriverConfiguration> m_configuration;
    SQLHENV m_environment = nullptr;
    SQLHDBC m_connection = nullptr;
    SQLHSTMT m_statement = nullptr;
    // Whether an earlier test of this process had libcurl loaded before this one connected.
    bool m_httpLibraryMappedBefore = false;
};

ZevoTest::TestCertificates* FetchTransportsDriverManagerTest::s_certificates = nullptr;
} // namespace

TEST_P(FetchTransportsDriverManagerTest, BoundColumnArraysGetEveryRow)
{
    // 300 does not divide 1000, so some rowsets span two blocks: the fourth takes rows 900 to 1199
    // and crosses the border at 1000. The ninth and last is short, with rows 2400 to 2499.
    constexpr SQLULEN ROWSET = 300;
    std::vector<SQLBIGINT> bigints(ROWSET);
    std::vector<SQLINTEGER> ints(ROWSET);
    std::vector<double> doubles(ROWSET);
    // Column-wise binding places the value of row r at r * 32, the buffer length given to
    // SQLBindCol. The longest text, such as "row 999", fits with its terminator, so nothing is
    // cut.
    std::vector<char> strings(ROWSET * 32), decimals(ROWSET * 32), varchars(ROWSET * 32);
    std::vector<SQL_TIMESTAMP_STRUCT> timestamps(ROWSET);
    std::vector<unsigned char> booleans(ROWSET);
    // One length array for each bound column, indexed by column number minus one.
    std::vector<std::vector<SQLLEN>> lengths(8, std::vector<SQLLEN>(ROWSET));
    SQLULEN fetched = 0;
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(ROWSET), 0));
    // The driver keeps this address and writes to it on later fetches, so the variable has to live
    // as long as the loop. The last rowset brings 100 rows, and the array entries after them are
    // leftovers of the previous rowset.
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0));
    SQLBindCol(m_statement, 1, SQL_C_SBIGINT, bigints.data(), sizeof(SQLBIGINT), lengths[0].data());
    SQLBindCol(m_statement, 2, SQL_C_SLONG, ints.data(), sizeof(SQLINTEGER), lengths[1].data());
    SQLBindCol(m_statement, 3, SQL_C_DOUBLE, doubles.data(), sizeof(double), lengths[2].data());
    SQLBindCol(m_statement, 4, SQL_C_CHAR, strings.data(), 32, lengths[3].data());
    SQLBindCol(m_statement, 5, SQL_C_CHAR, decimals.data(), 32, lengths[4].data());
    SQLBindCol(m_statement, 6, SQL_C_TYPE_TIMESTAMP, timestamps.data(), sizeof(SQL_TIMESTAMP_STRUCT),
               lengths[5].data());
    SQLBindCol(m_statement, 7, SQL_C_BIT, booleans.data(), 1, lengths[6].data());
    SQLBindCol(m_statement, 8, SQL_C_CHAR, varchars.data(), 32, lengths[7].data());
    int rows = 0;
    for (;;)
    {
        const SQLRETURN result = SQLFetch(m_statement);
        if (SQL_NO_DATA == result)
        {
            break;
        }
        // Plain success is demanded: a warning such as a cut value would mean that a buffer did
        // not receive its whole value.
        ASSERT_EQ(SQL_SUCCESS, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        for (SQLULEN r = 0; r < fetched; ++r)
        {
            // The index counts from zero while columns count from one, so strings, bound as column
            // 4, use index 3. NULL is tested first because SQL_NULL_DATA is negative and cannot
            // serve as a length.
            const auto text = [&](const std::vector<char>& in_column, int in_index)
            {
                const SQLLEN length = lengths[in_index][r];
                return (length == SQL_NULL_DATA) ? std::string() : std::string(&in_column[r * 32], length);
            };
            ExpectRow(rows, ReplayRow{bigints[r], ints[r], doubles[r], text(strings, 3), text(decimals, 4),
                                      timestamps[r], booleans[r], text(varchars, 7)});
            ++rows;
        }
        // Stops after the first rowset with a wrong row, so that one defect does not print
        // thousands of failures.
        if (HasFailure())
        {
            return;
        }
    }
    // The loop alone would also pass on an empty or shortened result; the count proves that all
    // three blocks arrived.
    EXPECT_EQ(REPLAY_ROWS, rows);
}

// Bound arrays whose values the fetched block serves straight and the ones it leaves to the
// converters, side by side in one rowset: a decimal cut to its buffer (01004), a NULL without an
// indicator (22002, the row in error), an integer whose length and indicator are apart.
TEST_P(FetchTransportsDriverManagerTest, BoundArraysAnswerEachValueAsTheConvertingRoadWould)
{
    // Each rowset mixes the outcomes. In the first one, row 5 (5.05) fits, row 10 (10.10) is cut
    // and row 15 has a NULL varchar.
    constexpr SQLULEN ROWSET = 100;
    // Four characters and the terminator: 9.09 fits, while 10.10 loses its last digit.
    constexpr SQLLEN DECIMAL_BUFFER = 5;
    std::vector<SQLINTEGER> ints(ROWSET);
    std::vector<SQLLEN> intLengths(ROWSET), intIndicators(ROWSET);
    std::vector<char> decimals(ROWSET * DECIMAL_BUFFER), varchars(ROWSET * 16);
    std::vector<SQLLEN> decimalLengths(ROWSET);
    std::vector<SQLUSMALLINT> statuses(ROWSET);
    SQLULEN fetched = 0;
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(ROWSET), 0));
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0));
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_STATUS_PTR, statuses.data(), 0));
    // Bound without a length pointer first, because SQLBindCol sets the length and the indicator
    // field of the descriptor to the same address. Called after the two SQLSetDescField calls, it
    // would undo their separation.
    ASSERT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, 2, SQL_C_SLONG, ints.data(), 0, nullptr));
    SQLHDESC ard = nullptr;
    ASSERT_EQ(SQL_SUCCESS, SQLGetStmtAttr(m_statement, SQL_ATTR_APP_ROW_DESC, &ard, 0, nullptr));
    // From here on the length and the indicator of column 2 go to different arrays, which
    // SQLBindCol alone cannot express.
    ASSERT_EQ(SQL_SUCCESS, SQLSetDescField(ard, 2, SQL_DESC_OCTET_LENGTH_PTR, intLengths.data(), 0));
    ASSERT_EQ(SQL_SUCCESS, SQLSetDescField(ard, 2, SQL_DESC_INDICATOR_PTR, intIndicators.data(), 0));
    ASSERT_EQ(SQL_SUCCESS,
              SQLBindCol(m_statement, 5, SQL_C_CHAR, decimals.data(), DECIMAL_BUFFER, decimalLengths.data()));
    // Without an indicator pointer the driver has nowhere to report a NULL, so each NULL varchar
    // turns its row into an error.
    ASSERT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, 8, SQL_C_CHAR, varchars.data(), 16, nullptr));
    int rows = 0;
    for (;;)
    {
        // Refilled before each fetch, so that a value written during an earlier rowset cannot hide
        // behind the check below. The marker differs from 0, from 4 and from SQL_NULL_DATA.
        std::fill(intIndicators.begin(), intIndicators.end(), -9);
        const SQLRETURN result = SQLFetch(m_statement);
        if (SQL_NO_DATA == result)
        {
            break;
        }
        // Cut decimals occur in each full rowset here, so a warning from the fetch is normal; the
        // status array tells the rows apart.
        ASSERT_TRUE(SQL_SUCCEEDED(result)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        for (SQLULEN r = 0; r < fetched; ++r, ++rows)
        {
            const ReplayRow expected = ExpectedRow(rows);
            // A value as long as the buffer is cut already, because the terminator takes one byte:
            // 10.10 has five characters and only four can be kept.
            const bool isCut = static_cast<SQLLEN>(expected.m_decimal.size()) >= DECIMAL_BUFFER;
            const bool isNull = expected.m_varchar.empty();
            // The error outranks the warning. Row 15 has both a cut decimal (15.15) and a NULL
            // varchar, and its status has to be SQL_ROW_ERROR.
            const SQLUSMALLINT status =
                isNull ? SQL_ROW_ERROR : (isCut ? SQL_ROW_SUCCESS_WITH_INFO : SQL_ROW_SUCCESS);
            ASSERT_EQ(status, statuses[r]) << "row " << rows;
            // Checked on rows in error too: the failing varchar must not keep columns 2 and 5 from
            // being delivered.
            EXPECT_EQ(expected.m_int, ints[r]) << "row " << rows;
            EXPECT_EQ(4, intLengths[r]) << "row " << rows;
            // The column is not NULL, so the separate indicator array has to keep its marker while
            // the length array receives the 4 bytes of the integer.
            EXPECT_EQ(-9, intIndicators[r]) << "row " << rows;
            std::string decimal = expected.m_decimal;
            if (isCut)
            {
                // The point goes with the last fraction digit kept.
                decimal = decimal.substr(0, DECIMAL_BUFFER - 1);
                // For 100.00 the four characters kept are "100.", and the expected text is 100.
                // For 10.10 they are 10.1, which stays as it is.
                if (decimal.back() == '.')
                {
                    decimal.pop_back();
                }
            }
            EXPECT_EQ(decimal, std::string(&decimals[r * DECIMAL_BUFFER])) << "row " << rows;
            // The length reported is that of the whole value, not of the part kept: 6 for 100.00
            // although 3 characters arrive.
            EXPECT_EQ(static_cast<SQLLEN>(expected.m_decimal.size()), decimalLengths[r]) << "row " << rows;
            // A NULL leaves no text to compare, and its row was already judged by the status.
            if (!isNull)
            {
                EXPECT_EQ(expected.m_varchar, std::string(&varchars[r * 16])) << "row " << rows;
            }
        }
        if (HasFailure())
        {
            return;
        }
    }
    EXPECT_EQ(REPLAY_ROWS, rows);
}

// Reads row by row with nothing bound, taking the columns in ascending order and each of them
// once.
TEST_P(FetchTransportsDriverManagerTest, GetDataReadsEveryRow)
{
    int rows = 0;
    for (;;)
    {
        const SQLRETURN result = SQLFetch(m_statement);
        if (SQL_NO_DATA == result)
        {
            break;
        }
        ASSERT_EQ(SQL_SUCCESS, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        // Initialized anew for each row, so the varchar of an earlier row cannot survive into a
        // row where it is NULL.
        ReplayRow got{};
        SQLLEN length = 0;
        char text[32];
        SQLGetData(m_statement, 1, SQL_C_SBIGINT, &got.m_bigint, 0, &length);
        SQLGetData(m_statement, 2, SQL_C_SLONG, &got.m_int, 0, &length);
        SQLGetData(m_statement, 3, SQL_C_DOUBLE, &got.m_double, 0, &length);
        SQLGetData(m_statement, 4, SQL_C_CHAR, text, sizeof(text), &length);
        // The length variable is shared by all the calls, so it has to be used before the next
        // SQLGetData overwrites it. It does not count the terminator.
        got.m_string.assign(text, length);
        SQLGetData(m_statement, 5, SQL_C_CHAR, text, sizeof(text), &length);
        got.m_decimal.assign(text, length);
        SQLGetData(m_statement, 6, SQL_C_TYPE_TIMESTAMP, &got.m_timestamp, 0, &length);
        SQLGetData(m_statement, 7, SQL_C_BIT, &got.m_boolean, 0, &length);
        ASSERT_TRUE(SQL_SUCCEEDED(SQLGetData(m_statement, 8, SQL_C_CHAR, text, sizeof(text), &length)));
        // Column 8 is the one that can be NULL; the string then stays empty, as ExpectedRow has
        // it.
        if (length != SQL_NULL_DATA)
        {
            got.m_varchar.assign(text, length);
        }
        ExpectRow(rows, got);
        ++rows;
        if (HasFailure())
        {
            return;
        }
    }
    EXPECT_EQ(REPLAY_ROWS, rows);
}

// Only temporary tables use libcurl (the HTTP transports speak HTTP themselves): connecting and
// fetching over any transport leaves it unloaded.
TEST_P(FetchTransportsDriverManagerTest, TheProcessDoesNotMapLibcurl)
{
    // A library stays mapped once another test has loaded it, so its presence would say nothing
    // about this connection. The test then skips instead of failing.
    if (m_httpLibraryMappedBefore)
    {
        GTEST_SKIP() << "an earlier test of this process loaded libcurl";
    }
    SQLRETURN result = SQL_SUCCESS;
    // Drains the result so that the check below covers the fetching of all blocks, not just
    // connecting and executing.
    while (SQL_SUCCEEDED(result = SQLFetch(m_statement)))
    {
    }
    // The loop ends on an error as well as on the end of the data; only the latter shows that all
    // the rows were read.
    ASSERT_EQ(SQL_NO_DATA, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    EXPECT_FALSE(ProcessMapsLibrary("libcurl.so"));
}

// Runs the four tests of the base fixture once per transport. Server options and connection
// settings come in pairs: a change to the user, the password or the transport on one side has to
// be made on the other.
INSTANTIATE_TEST_SUITE_P(
    Transports, FetchTransportsDriverManagerTest,
    ::testing::Values(
        FetchTransportCase{"Plain", {}, "AuthMech=0"},
        FetchTransportCase{"SaslPlain",
                           {"--transport", "sasl", "--user", std::string("ann:") + PASSWORD},
                           std::string("AuthMech=3;UID=ann;PWD=") + PASSWORD},
        FetchTransportCase{"TlsSaslPlain",
                           {"--transport", "sasl", "--user", std::string("ann:") + PASSWORD, "--tls-cert",
                            "@right.pem", "--tls-key", "@right.key"},
                           std::string("AuthMech=4;UID=ann;TrustedCerts=@ca.pem;PWD=") + PASSWORD},
        FetchTransportCase{"Http", {"--transport", "http", "--http-path", "/cli"}, "AuthMech=7;HTTPPath=cli"},
        FetchTransportCase{
            "Https",
            {"--transport", "http", "--http-path", "/zevo2/cli", "--user", std::string("ann:") + PASSWORD,
             "--tls-cert", "@right.pem", "--tls-key", "@right.key"},
            std::string("AuthMech=8;HTTPPath=cli;UID=ann;TrustedCerts=@ca.pem;PWD=") + PASSWORD}),
    [](const ::testing::TestParamInfo<FetchTransportCase>& in_info)
    { return std::string(in_info.param.m_name); });

namespace
{
// One column read twice on a row, as an application reads it: what each call returns, its
// SQLSTATE and the value's text or number. The fixed-width and decimal values go straight from the
// fetched block; what that road does not serve (a cut, a NULL without an indicator) takes the
// converting road, and both must answer alike.
struct GetDataCase
{
    const char* m_name;
    SQLUSMALLINT m_column;
    // Also decides in Read how the buffer is turned into text, so a type that is not listed there
    // is treated as a character string.
    SQLSMALLINT m_cType;
    // The buffer length for row i (0 for a fixed-width value read with length 0).
    std::function<SQLLEN(int)> m_bufferLength;
    // When false, Read passes a null pointer for the length, which makes a NULL value an error
    // instead of an answer.
    bool m_hasIndicator;
    // The first call's return code, SQLSTATE ("" for none) and value for row i.
    std::function<SQLRETURN(int)> m_firstResult;
    // Compared with the first five characters of the first diagnostic record.
    std::function<std::string(int)> m_firstState;
    // Numbers have to be formatted with std::to_string, as Read does it. For doubles that means
    // six decimals: row 2 holds 2 / 7.0 and compares as 0.285714.
    std::function<std::string(int)> m_firstValue;
    // The second call's return code; not checked when empty.
    std::function<SQLRETURN(int)> m_secondResult;
};

std::string Decimal(int in_row)
{
    return ExpectedRow(in_row).m_decimal;
}

bool IsNullVarchar(int in_row)
{
    return ExpectedRow(in_row).m_varchar.empty();
}

// The test picks a case by row number modulo 7, so a case sees rows of many values and its
// expectations are functions of the row. The order matters for coverage: NullWithoutIndicator
// comes at rows 6, 13, 20 and so on, and first meets a NULL varchar at row 111, since 111 % 7 is 6
// and 111 % 16 is 15.
const std::vector<GetDataCase>& GetDataCases()
{
    static const std::vector<GetDataCase> s_cases = {
        {"BigintThenNoData", 1, SQL_C_SBIGINT, [](int) { return SQLLEN(8); }, true,
         [](int) { return SQLRETURN(SQL_SUCCESS); }, [](int) { return std::string(); },
         [](int i) { return std::to_string(ExpectedRow(i).m_bigint); },
         [](int) { return SQLRETURN(SQL_NO_DATA); }},
        {"IntWithoutIndicator", 2, SQL_C_SLONG, [](int) { return SQLLEN(4); }, false,
         [](int) { return SQLRETURN(SQL_SUCCESS); }, [](int) { return std::string(); },
         [](int i) { return std::to_string(ExpectedRow(i).m_int); },
         [](int) { return SQLRETURN(SQL_NO_DATA); }},
        {"DoubleWithLengthZero", 3, SQL_C_DOUBLE, [](int) { return SQLLEN(0); }, true,
         [](int) { return SQLRETURN(SQL_SUCCESS); }, [](int) { return std::string(); },
         [](int i) { return std::to_string(ExpectedRow(i).m_double); }, nullptr},
        {"DecimalWhole", 5, SQL_C_CHAR, [](int i) { return SQLLEN(Decimal(i).size() + 1); }, true,
         [](int) { return SQLRETURN(SQL_SUCCESS); }, [](int) { return std::string(); }, Decimal,
         [](int) { return SQLRETURN(SQL_NO_DATA); }},
        // No room for the last digit: a fraction digit is cut with 01004, an integer digit is 22003.
        {"DecimalCut", 5, SQL_C_CHAR, [](int i) { return SQLLEN(Decimal(i).size()); }, true,
         [](int i) {
             // The point tells whether the digit that does not fit is a fraction digit. Row 4
             // holds 4.04 and has a buffer of 4 bytes, so 3 characters fit and the answer is 4.0
             // with a warning.
             return SQLRETURN((Decimal(i).find('.') != std::string::npos) ? SQL_SUCCESS_WITH_INFO
                                                                          : SQL_ERROR);
         },
         [](int i) { return std::string((Decimal(i).find('.') != std::string::npos) ? "01004" : "22003"); },
         [](int i)
         {
             const std::string text = Decimal(i);
             // The point goes with the last fraction digit.
             std::string cut = text.substr(0, text.size() - 1);
             if (!cut.empty() && cut.back() == '.')
             {
                 cut.pop_back();
             }
             return (text.find('.') != std::string::npos) ? cut : std::string();
         },
         [](int i)
         { return SQLRETURN((Decimal(i).find('.') != std::string::npos) ? SQL_NO_DATA : SQL_ERROR); }},
        {"BooleanThenNoData", 7, SQL_C_BIT, [](int) { return SQLLEN(1); }, true,
         [](int) { return SQLRETURN(SQL_SUCCESS); }, [](int) { return std::string(); },
         [](int i) { return std::to_string(ExpectedRow(i).m_boolean); },
         [](int) { return SQLRETURN(SQL_NO_DATA); }},
        {"NullWithoutIndicator", 8, SQL_C_CHAR, [](int) { return SQLLEN(32); }, false,
         [](int i) { return SQLRETURN(IsNullVarchar(i) ? SQL_ERROR : SQL_SUCCESS); },
         [](int i) { return std::string(IsNullVarchar(i) ? "22002" : ""); },
         [](int i) { return ExpectedRow(i).m_varchar; },
         [](int i) { return SQLRETURN(IsNullVarchar(i) ? SQL_ERROR : SQL_NO_DATA); }},
    };
    return s_cases;
}

// Inherits the connected fixture and adds a single read that reports its outcome as text. The
// tests of the base class are not repeated for it, because GoogleTest binds a TEST_P to the
// fixture it names.
class GetDataReadsDriverManagerTest : public FetchTransportsDriverManagerTest
{
protected:
    // Reads the column of the current row once; the value as text ("" for NULL or none).
    SQLRETURN Read(const GetDataCase& in_case, int in_row, std::string& out_value, std::string& out_state)
    {
        SQLLEN length = 0;
        // Zeroed and larger than the longest buffer length in the table, 32, so text read from it
        // ends in a terminator.
        char buffer[64] = {0};
        SQLRETURN result =
            SQLGetData(m_statement, in_case.m_column, in_case.m_cType, buffer, in_case.m_bufferLength(in_row),
                       in_case.m_hasIndicator ? &length : nullptr);
        out_state.clear();
        // Records are read only for the two results that are expected to leave one; after success
        // or the end of the data the state stays empty.
        if ((SQL_SUCCESS_WITH_INFO == result) || (SQL_ERROR == result))
        {
            out_state = Diagnostic(SQL_HANDLE_STMT, m_statement).substr(0, 5);
        }
        out_value.clear();
        // Has to come before the conversion: after an error, the end of the data or a NULL the
        // buffer holds no value, and its zeros would pass for the number 0.
        if (!SQL_SUCCEEDED(result) || (in_case.m_hasIndicator && (SQL_NULL_DATA == length)))
        {
            return result;
        }
        // The driver wrote raw binary values for the numeric types, so the buffer is reinterpreted
        // by the C type that was asked for.
        switch (in_case.m_cType)
        {
        case SQL_C_SBIGINT:
            out_value = std::to_string(*reinterpret_cast<SQLBIGINT*>(buffer));
            break;
        case SQL_C_SLONG:
            out_value = std::to_string(*reinterpret_cast<SQLINTEGER*>(buffer));
            break;
        case SQL_C_DOUBLE:
            out_value = std::to_string(*reinterpret_cast<double*>(buffer));
            break;
        case SQL_C_BIT:
            out_value = std::to_string(static_cast<int>(static_cast<unsigned char>(buffer[0])));
            break;
        default:
            out_value = buffer;
            break;
        }
        return result;
    }
};
} // namespace

TEST_P(GetDataReadsDriverManagerTest, EachValueAnswersAsTheConvertingRoadWould)
{
    const std::vector<GetDataCase>& cases = GetDataCases();
    // Past the first block, so that rows of two blocks are read.
    for (int row = 0; row < REPLAY_BLOCK + 20; ++row)
    {
        ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        // Rows 1000 to 1019 are more than the seven cases, so each case also runs on the second
        // block.
        const GetDataCase& c = cases[static_cast<std::size_t>(row) % cases.size()];
        std::string value;
        std::string state;
        // Read fills value and state here, and the two checks below depend on it having run first.
        EXPECT_EQ(c.m_firstResult(row), Read(c, row, value, state)) << c.m_name << " row " << row;
        EXPECT_EQ(c.m_firstState(row), state) << c.m_name << " row " << row;
        EXPECT_EQ(c.m_firstValue(row), value) << c.m_name << " row " << row;
        // An empty function skips the second read, as for DoubleWithLengthZero.
        if (c.m_secondResult)
        {
            // Overwrites value and state, so it has to follow the checks of the first call. It
            // shows whether the driver remembers that the column was read to its end, or failed,
            // on this row.
            EXPECT_EQ(c.m_secondResult(row), Read(c, row, value, state))
                << c.m_name << " row " << row << " again";
        }
        if (HasFailure())
        {
            return;
        }
    }
}

// One transport is enough here, since these tests look at how SQLGetData answers and not at how
// the blocks travel.
INSTANTIATE_TEST_SUITE_P(Plain, GetDataReadsDriverManagerTest,
                         ::testing::Values(FetchTransportCase{"Plain", {}, "AuthMech=0"}),
                         [](const ::testing::TestParamInfo<FetchTransportCase>& in_info)
                         { return std::string(in_info.param.m_name); });

namespace
{
// One SQLGetData of a sequence: on which statement, what it asks and what it must answer. A
// state of "" means that the call left no diagnostic record.
struct GetDataStep
{
    // Index into the statements of the test: 0 is the one the fixture executed, 1 a second one on
    // the same connection.
    int m_statement; // 0 or 1
    // May name a column that does not exist, such as 0 or 9, when the step expects an error.
    SQLUSMALLINT m_column;
    SQLSMALLINT m_cType;
    SQLLEN m_bufferLength;
    SQLRETURN m_result;
    const char* m_state;
    // The value as text for row i; not checked when empty.
    std::function<std::string(int)> m_value;
};

// This and the next three functions have the signature of m_value, so the table can name them
// directly.
std::string StringOf(int in_row)
{
    return ExpectedRow(in_row).m_string;
}

std::string IntOf(int in_row)
{
    return std::to_string(ExpectedRow(in_row).m_int);
}

std::string BigintOf(int in_row)
{
    return std::to_string(ExpectedRow(in_row).m_bigint);
}

std::string DoubleOf(int in_row)
{
    return std::to_string(ExpectedRow(in_row).m_double);
}

// Sequences in which the common case (the next column of the same statement, read whole, with no
// record left to clear) gives way to the full call: each answers as SQLGetData always has.
struct GetDataSequence
{
    const char* m_name;
    // Run in order on one row, so a step depends on the column position and diagnostics left by
    // the steps before it.
    std::vector<GetDataStep> m_steps;
};

const std::vector<GetDataSequence>& GetDataSequences()
{
    // A column read to its end answers SQL_NO_DATA when asked again, and the position is kept per
    // statement: in the first sequence statement 1 reads column 2 without disturbing the second
    // read on statement 0. A character cut can be continued: "row 3" with a buffer of 4 gives
    // "row", then " 3", then SQL_NO_DATA. A refused column leaves the position alone, so column 4
    // can still be read after the step back from 3 to 2.
    static const std::vector<GetDataSequence> s_sequences = {
        {"InterleavedStatements",
         {{0, 1, SQL_C_SBIGINT, 8, SQL_SUCCESS, "", BigintOf},
          {1, 1, SQL_C_SBIGINT, 8, SQL_SUCCESS, "", BigintOf},
          {0, 2, SQL_C_SLONG, 4, SQL_SUCCESS, "", IntOf},
          {1, 2, SQL_C_SLONG, 4, SQL_SUCCESS, "", IntOf},
          {0, 2, SQL_C_SLONG, 4, SQL_NO_DATA, "", nullptr},
          {1, 3, SQL_C_DOUBLE, 8, SQL_SUCCESS, "", DoubleOf},
          {0, 4, SQL_C_CHAR, 32, SQL_SUCCESS, "", StringOf}}},
        {"SecondReadOfAColumn",
         {{0, 1, SQL_C_SBIGINT, 8, SQL_SUCCESS, "", BigintOf},
          {0, 1, SQL_C_SBIGINT, 8, SQL_NO_DATA, "", nullptr},
          {0, 2, SQL_C_SLONG, 4, SQL_SUCCESS, "", IntOf}}},
        // The warning's record is cleared by the next call.
        {"WarningThenNextColumn",
         {{0, 4, SQL_C_CHAR, 4, SQL_SUCCESS_WITH_INFO, "01004", [](int) { return std::string("row"); }},
          {0, 5, SQL_C_CHAR, 32, SQL_SUCCESS, "", Decimal}}},
        {"CutThenTheRest",
         {{0, 4, SQL_C_CHAR, 4, SQL_SUCCESS_WITH_INFO, "01004", [](int) { return std::string("row"); }},
          {0, 4, SQL_C_CHAR, 32, SQL_SUCCESS, "", [](int i) { return StringOf(i).substr(3); }},
          {0, 4, SQL_C_CHAR, 32, SQL_NO_DATA, "", nullptr}}},
        // SQLGetData reads unbound columns in ascending order only.
        {"ColumnOutOfOrder",
         {{0, 3, SQL_C_DOUBLE, 8, SQL_SUCCESS, "", DoubleOf},
          {0, 2, SQL_C_SLONG, 4, SQL_ERROR, "07009", nullptr},
          {0, 4, SQL_C_CHAR, 32, SQL_SUCCESS, "", StringOf},
          {0, 4, SQL_C_CHAR, 32, SQL_NO_DATA, "", nullptr}}},
        {"ColumnZeroAndBeyondTheLast",
         {{0, 0, SQL_C_SLONG, 4, SQL_ERROR, "07009", nullptr},
          {0, 9, SQL_C_SLONG, 4, SQL_ERROR, "07009", nullptr},
          {0, 1, SQL_C_SBIGINT, 8, SQL_SUCCESS, "", BigintOf}}},
        {"DefaultCTypeThenNamedType",
         {{0, 2, SQL_C_DEFAULT, 4, SQL_SUCCESS, "", IntOf},
          {0, 3, SQL_C_DOUBLE, 8, SQL_SUCCESS, "", DoubleOf}}},
        // Another C type than the last time the column was read.
        {"OtherCType",
         {{0, 2, SQL_C_CHAR, 32, SQL_SUCCESS, "", IntOf},
          {0, 7, SQL_C_SLONG, 4, SQL_SUCCESS, "",
           [](int i) { return std::to_string(ExpectedRow(i).m_boolean); }}}},
    };
    return s_sequences;
}

// The value the buffer holds after a successful call, as text.
std::string ValueText(SQLSMALLINT in_cType, const char* in_buffer)
{
    switch (in_cType)
    {
    case SQL_C_SBIGINT:
        return std::to_string(*reinterpret_cast<const SQLBIGINT*>(in_buffer));
    case SQL_C_SLONG:
    case SQL_C_DEFAULT: // only column 2, an INT, is read so
        return std::to_string(*reinterpret_cast<const SQLINTEGER*>(in_buffer));
    case SQL_C_DOUBLE:
        return std::to_string(*reinterpret_cast<const double*>(in_buffer));
    default:
        // Relies on the terminator in the buffer, which the test fills with zeros before each
        // step.
        return in_buffer;
    }
}
} // namespace

TEST_P(GetDataReadsDriverManagerTest, CallSequencesAnswerAsTheFullCallWould)
{
    // Freed with the connection when the test ends early.
    SQLHSTMT other = nullptr;
    // Both statements keep an open result on one connection, which lets the steps switch between
    // them in the middle of a row.
    ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &other));
    ASSERT_TRUE(SQL_SUCCEEDED(
        SQLExecDirect(other, reinterpret_cast<SQLCHAR*>(const_cast<char*>("select * from replay")), SQL_NTS)))
        << Diagnostic(SQL_HANDLE_STMT, other);
    const SQLHSTMT statements[2] = {m_statement, other};
    char buffer[64] = {0};
    SQLLEN length = 0;
    const std::vector<GetDataSequence>& sequences = GetDataSequences();
    // Past the first block, so that rows of two blocks are read.
    for (int row = 0; row < REPLAY_BLOCK + 20; ++row)
    {
        // Both cursors advance on each row, even for the sequences that use only the first
        // statement, so one row number gives the expected values for either.
        for (SQLHSTMT statement : statements)
        {
            ASSERT_EQ(SQL_SUCCESS, SQLFetch(statement)) << Diagnostic(SQL_HANDLE_STMT, statement);
        }
        // There are eight sequences, and rows 1000 to 1019 bring each of them round again in the
        // second block.
        const GetDataSequence& sequence = sequences[static_cast<std::size_t>(row) % sequences.size()];
        for (std::size_t s = 0; s < sequence.m_steps.size(); ++s)
        {
            const GetDataStep& step = sequence.m_steps[s];
            const SQLHSTMT statement = statements[step.m_statement];
            // Clears the value of the previous step, so a call that reports success without
            // writing cannot pass on old data.
            std::fill(std::begin(buffer), std::end(buffer), '\0');
            const SQLRETURN result =
                SQLGetData(statement, step.m_column, step.m_cType, buffer, step.m_bufferLength, &length);
            const std::string where =
                std::string(sequence.m_name) + " step " + std::to_string(s) + " row " + std::to_string(row);
            EXPECT_EQ(step.m_result, result) << where << ": " << Diagnostic(SQL_HANDLE_STMT, statement);
            SQLCHAR state[6] = {0};
            SQLINTEGER native = 0;
            SQLCHAR message[256] = {0};
            SQLSMALLINT messageLength = 0;
            // Read straight after the call, because the next SQLGetData on the statement discards
            // its records. Reading a record does not remove it.
            const SQLRETURN diagnostic = SQLGetDiagRec(SQL_HANDLE_STMT, statement, 1, state, &native, message,
                                                       sizeof(message), &messageLength);
            // An empty state demands that no record exists, which is stricter than a good return
            // code: in WarningThenNextColumn the second step fails if the 01004 of the first is
            // still there.
            if ('\0' == step.m_state[0])
            {
                EXPECT_EQ(SQL_NO_DATA, diagnostic) << where << ": " << state << " " << message;
            }
            else
            {
                EXPECT_EQ(std::string(step.m_state), reinterpret_cast<char*>(state)) << where;
            }
            if (step.m_value && SQL_SUCCEEDED(result))
            {
                EXPECT_EQ(step.m_value(row), ValueText(step.m_cType, buffer)) << where;
            }
        }
        // Checked after the whole sequence, so the later steps of a failing row are reported too.
        if (HasFailure())
        {
            // Leaves the loop instead of returning, so that the second statement is still freed
            // below.
            break;
        }
    }
    SQLFreeHandle(SQL_HANDLE_STMT, other);
}
