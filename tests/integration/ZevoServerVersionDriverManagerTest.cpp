// Through unixODBC against the test ZevoServer2: the Zevo version the server's settings name
// decides SQL_DBMS_VER and the SQL_CONVERT_* masks that SQLGetInfo answers.
#include "ZevoDriverManagerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using ZevoDriverManager::U;

// Every SQL_CVT_* conversion the driver knows, with and without VARBINARY and TIMESTAMP.
const SQLUINTEGER NEWER_MASK = 162270;
// The two masks differ by 133120, which is SQL_CVT_TIMESTAMP (131072) plus SQL_CVT_VARBINARY
// (2048); the two constants must keep exactly that difference.
const SQLUINTEGER OLDER_MASK = 29150;
// SQL_CONVERT_WLONGVARCHAR's default: every conversion but the binary ones.
const SQLUINTEGER WLONGVARCHAR_DEFAULT = 33289215;

// DbmsVersion and Mask ask the connection handle, not a statement, so they need an open connection
// but no allocated statement.
class ZevoServerVersionDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    // Connects with the whole connection text after DRIVER; false after a failure.
    bool ConnectWith(const std::string& in_settings)
    {
        std::u16string text = U("DRIVER={Zevo};" + in_settings);
        SQLWCHAR output[1024] = {0};
        SQLSMALLINT length = 0;
        // The output size counts characters, not bytes, as the wide ODBC calls expect.
        const SQLRETURN result =
            SQLDriverConnectW(m_connection, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS,
                              output, 1024, &length, SQL_DRIVER_NOPROMPT);
        // EXPECT rather than ASSERT, because a gtest ASSERT cannot be used in a function that
        // returns a value; the caller stops its test on the false returned below.
        EXPECT_TRUE(SQL_SUCCEEDED(result)) << Diagnostic(SQL_HANDLE_DBC, m_connection);
        return SQL_SUCCEEDED(result);
    }

    std::string DbmsVersion()
    {
        SQLCHAR version[32] = {0};
        SQLSMALLINT length = 0;
        // SQL_SUCCESS exactly: a version cut to fit the buffer would come back as
        // SQL_SUCCESS_WITH_INFO and fail here.
        EXPECT_EQ(SQL_SUCCESS, SQLGetInfo(m_connection, SQL_DBMS_VER, version, sizeof(version), &length))
            << Diagnostic(SQL_HANDLE_DBC, m_connection);
        return reinterpret_cast<char*>(version);
    }

    SQLUINTEGER Mask(SQLUSMALLINT in_infoType)
    {
        // Starts with every bit set, so a call that writes nothing cannot pass for the mask 0 that
        // many checks expect.
        SQLUINTEGER value = 0xFFFFFFFF;
        EXPECT_EQ(SQL_SUCCESS, SQLGetInfo(m_connection, in_infoType, &value, sizeof(value), nullptr))
            << Diagnostic(SQL_HANDLE_DBC, m_connection);
        return value;
    }

    // Leaves the connection handle allocated but not connected.
    void Disconnect()
    {
        // The handle is cleared once freed, so that a second Disconnect does not free it again.
        if (nullptr != m_statement)
        {
            SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
            m_statement = nullptr;
        }
        SQLDisconnect(m_connection);
    }
};

TEST_F(ZevoServerVersionDriverManagerTest, TheServersVersionDecidesEveryConversionMask)
{
    struct Case
    {
        const char* m_jarVersion;
        const char* m_dbmsVersion;
        SQLUINTEGER m_mask;
        SQLUINTEGER m_decimal;
        SQLUINTEGER m_timestampAndVarbinary;
    };
    // The rows sit on both sides of each change: TIMESTAMP and VARBINARY appear between 0.7.1 and
    // 0.10.0, DECIMAL between 0.10.0 and 0.11.4. 0.10.0 also shows that the parts compare as
    // numbers, since as text "0.10.0" would sort before "0.7.1".
    const Case cases[] = {
        {"0.12.0", "0.12.0", NEWER_MASK, NEWER_MASK, NEWER_MASK},
        {"0.11.4", "0.11.4", NEWER_MASK, NEWER_MASK, NEWER_MASK},
        {"0.10.0", "0.10.0", NEWER_MASK, 0, NEWER_MASK},
        {"0.7.1", "0.7.1", OLDER_MASK, 0, 0},
        // A jar name without a version: nothing matches.
        {"snapshot", "0.7.0", OLDER_MASK, 0, 0},
    };
    // These types share one mask per version; DECIMAL, TIMESTAMP and VARBINARY change on their own
    // and are checked apart.
    const SQLUSMALLINT masked[] = {SQL_CONVERT_BIGINT,  SQL_CONVERT_BIT,    SQL_CONVERT_DOUBLE,
                                   SQL_CONVERT_INTEGER, SQL_CONVERT_REAL,   SQL_CONVERT_SMALLINT,
                                   SQL_CONVERT_TINYINT, SQL_CONVERT_VARCHAR};
    // Conversions from these types are answered with 0 at every version in the table.
    const SQLUSMALLINT none[] = {SQL_CONVERT_BINARY,
                                 SQL_CONVERT_CHAR,
                                 SQL_CONVERT_DATE,
                                 SQL_CONVERT_FLOAT,
                                 SQL_CONVERT_GUID,
                                 SQL_CONVERT_INTERVAL_DAY_TIME,
                                 SQL_CONVERT_INTERVAL_YEAR_MONTH,
                                 SQL_CONVERT_LONGVARBINARY,
                                 SQL_CONVERT_LONGVARCHAR,
                                 SQL_CONVERT_NUMERIC,
                                 SQL_CONVERT_TIME,
                                 SQL_CONVERT_WCHAR,
                                 SQL_CONVERT_WVARCHAR};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_jarVersion);
        // The order matters: the old connection ends, the script changes, then the new connection
        // meets a server that already names this case's version. SQLDisconnect's result is
        // ignored, so a pass that starts unconnected is harmless.
        Disconnect();
        m_server.WriteScript(std::string(R"({"version": ")") + c.m_jarVersion + "\"}");
        Connect();
        EXPECT_EQ(c.m_dbmsVersion, DbmsVersion());
        for (SQLUSMALLINT infoType : masked)
        {
            EXPECT_EQ(c.m_mask, Mask(infoType)) << "info type " << infoType;
        }
        EXPECT_EQ(c.m_decimal, Mask(SQL_CONVERT_DECIMAL));
        EXPECT_EQ(c.m_timestampAndVarbinary, Mask(SQL_CONVERT_TIMESTAMP));
        EXPECT_EQ(c.m_timestampAndVarbinary, Mask(SQL_CONVERT_VARBINARY));
        for (SQLUSMALLINT infoType : none)
        {
            EXPECT_EQ(0u, Mask(infoType)) << "info type " << infoType;
        }
        // The same value is expected in every case, so this mask must not follow the version.
        EXPECT_EQ(WLONGVARCHAR_DEFAULT, Mask(SQL_CONVERT_WLONGVARCHAR));
    }
}

// The hosted service's HTTP mechanism without TLS: the version still comes from the server's
// settings, read over HTTP like every other call.
TEST_F(ZevoServerVersionDriverManagerTest, OverTheHostedServicesHttpTheVersionStillComesFromTheServer)
{
    m_server.Stop();
    ASSERT_TRUE(m_server.Start({"--transport", "http", "--http-path", "/cli"}))
        << "the test ZevoServer2 did not start";
    // Only the jar row holds a version; the dist row must not disturb finding it.
    m_server.WriteScript(R"({"env_rows": ["dist=nimbora", "jar=/lib/zevo-exec-0.11.2.jar"]})");
    ASSERT_TRUE(ConnectWith("ZevoServerType=2;AuthMech=5;HTTPPath=cli;Host=localhost;Port=" +
                            std::to_string(m_server.Port())));
    EXPECT_EQ("0.11.2", DbmsVersion());
    // 0.11.2 already has the DECIMAL mask, which narrows its start to after 0.10.0 and no later
    // than 0.11.2.
    EXPECT_EQ(NEWER_MASK, Mask(SQL_CONVERT_DECIMAL));
    EXPECT_EQ(NEWER_MASK, Mask(SQL_CONVERT_TIMESTAMP));

    bool sawEnvironment = false;
    for (const ZevoTest::RecordedRequest& request : m_server.Records())
    {
        sawEnvironment = sawEnvironment || request.Statement() == "set -v";
        if (request.m_method == "HttpRequest")
        {
            // HTTPPath=cli is given without a slash, and the request line must still ask for /cli.
            EXPECT_EQ("POST /cli HTTP/1.1", std::string(request.Fields()["request_line"].GetString()));
        }
    }
    // Shows that the settings were really asked for with "set -v" on this transport.
    EXPECT_TRUE(sawEnvironment);
}
} // namespace
