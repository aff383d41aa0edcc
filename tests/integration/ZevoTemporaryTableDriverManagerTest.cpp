// Temporary tables' clean-up through unixODBC, against the test ZevoServer2 and the test WebHDFS
// service: at SQLDisconnect the session removes what other sessions left behind and has expired
// (tables strictly before now, data files at now, timestamp files unused for five minutes), keeps
// the rest, and a clean-up that cannot reach HDFS never fails the disconnect.
#include "BoundedCall.h"
#include "HangBound.h"
#include "ProcessMaps.h"
#include "ZevoDriverManagerFixture.h"
#include "tests/sqlengine/SqliteMirror.h"
#include "tests/zevo/WebHdfsTestServer.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{
using ::testing::Contains;
using ::testing::Not;
using ZevoDriverManager::NULL_TEXT;

// The name node's clock in these tests, in milliseconds.
constexpr long long TEMP_NOW = 1700000000000LL;

// Another session's identifier: 32 hexadecimal digits, as the driver makes them.
const std::string OTHER_SESSION = "0123456789abcdef0123456789abcdef";

// "default" and "#a" in hexadecimal, as a generated name carries them.
const std::string OTHER_NAMES_HEX = std::string("64656661756c74") + "2361";

std::string OtherTable(long long in_expiry)
{
    return "korvatemp_" + OTHER_SESSION + "_" + std::to_string(in_expiry) + "_" + OTHER_NAMES_HEX;
}

class ZevoTemporaryTableDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_hdfs.Start());
        m_hdfs.WriteScript("{\"clock_ms\": " + std::to_string(TEMP_NOW) + "}");
        ZevoDriverManagerFixture::SetUp();
    }

    std::vector<std::string> ServerArguments() const override { return {"--hdfs-root", m_hdfs.Root()}; }

    void ConnectWithHdfs(int in_port)
    {
        Connect("UseNativeQuery=1;WebHDFSHost=127.0.0.1;WebHDFSPort=" + std::to_string(in_port));
    }

    // A file in the service's temporary-table folder, last used at in_usedMs.
    void PutFile(const std::string& in_name, long long in_usedMs)
    {
        const std::string path = m_hdfs.LocalPath("tmp/korva/" + in_name);
        std::filesystem::create_directories(m_hdfs.LocalPath("tmp/korva"));
        std::ofstream(path) << "1\t\n";
        const timespec used{static_cast<time_t>(in_usedMs / 1000),
                            static_cast<long>(in_usedMs % 1000) * 1000000};
        const timespec times[2] = {used, used};
        ASSERT_EQ(0, utimensat(AT_FDCWD, path.c_str(), times, 0));
    }

    std::vector<std::string> Statements() const
    {
        std::vector<std::string> statements;
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            if (request.m_method == "ExecuteStatement")
            {
                statements.push_back(request.Statement());
            }
        }
        return statements;
    }

    ZevoTest::WebHdfsTestServer m_hdfs;
};

TEST_F(ZevoTemporaryTableDriverManagerTest, DisconnectRemovesWhatOtherSessionsLeftAndHasExpired)
{
    ConnectWithHdfs(m_hdfs.NameNodePort());
    for (long long expiry : {TEMP_NOW - 1, TEMP_NOW, TEMP_NOW + 1})
    {
        ExecDirect("CREATE TABLE `default`.`" + OtherTable(expiry) + "` (a INT)");
    }
    PutFile(OtherTable(TEMP_NOW) + "_0", TEMP_NOW);
    PutFile(OtherTable(TEMP_NOW + 1) + "_0", TEMP_NOW);
    PutFile("korvatemp_" + OTHER_SESSION + "_timestamp", TEMP_NOW - 300000);
    PutFile("korvatemp_fedcba9876543210fedcba9876543210_timestamp", TEMP_NOW - 299999);
    PutFile("orders_0", 0);
    m_server.ClearRecords();
    m_hdfs.ClearRecords();

    // The planting session made no temporary table: its disconnect cleans nothing and never
    // contacts WebHDFS.
    SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
    m_statement = nullptr;
    ASSERT_EQ(SQL_SUCCESS, SQLDisconnect(m_connection)) << Diagnostic(SQL_HANDLE_DBC, m_connection);
    EXPECT_THAT(m_hdfs.Summary(), ::testing::IsEmpty());
    EXPECT_TRUE(m_hdfs.Exists("tmp/korva/korvatemp_" + OTHER_SESSION + "_timestamp"));

    // A session that used a temporary table removes, at its end, what others left and has expired.
    Connect("WebHDFSHost=127.0.0.1;WebHDFSPort=" + std::to_string(m_hdfs.NameNodePort()));
    ExecDirect("CREATE TABLE `#mine` (a INT)");
    SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
    m_statement = nullptr;
    m_server.ClearRecords();
    ASSERT_EQ(SQL_SUCCESS, SQLDisconnect(m_connection)) << Diagnostic(SQL_HANDLE_DBC, m_connection);

    // A table goes only once its expiry lies strictly before the name node's clock.
    const std::vector<std::string> statements = Statements();
    EXPECT_THAT(statements, Contains("DROP TABLE IF EXISTS `default`.`" + OtherTable(TEMP_NOW - 1) + "`"));
    EXPECT_THAT(statements, Not(Contains("DROP TABLE IF EXISTS `default`.`" + OtherTable(TEMP_NOW) + "`")));
    EXPECT_THAT(statements,
                Not(Contains("DROP TABLE IF EXISTS `default`.`" + OtherTable(TEMP_NOW + 1) + "`")));
    // A data file goes at its expiry; a timestamp file after five minutes without use; names of any
    // other form, and this session's own timestamp file's fellow sessions, stay.
    EXPECT_FALSE(m_hdfs.Exists("tmp/korva/" + OtherTable(TEMP_NOW) + "_0"));
    EXPECT_TRUE(m_hdfs.Exists("tmp/korva/" + OtherTable(TEMP_NOW + 1) + "_0"));
    EXPECT_FALSE(m_hdfs.Exists("tmp/korva/korvatemp_" + OTHER_SESSION + "_timestamp"));
    EXPECT_TRUE(m_hdfs.Exists("tmp/korva/korvatemp_fedcba9876543210fedcba9876543210_timestamp"));
    EXPECT_TRUE(m_hdfs.Exists("tmp/korva/orders_0"));
    // The session's own timestamp file, written to read the clock, is gone with it.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(m_hdfs.LocalPath("tmp/korva")))
    {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(3u, left.size());
}

// libcurl is loaded by the first temporary table, not with the driver or the connection.
TEST_F(ZevoTemporaryTableDriverManagerTest, TheFirstTemporaryTableLoadsLibcurl)
{
    const bool mappedBefore = ProcessMapsLibrary("libcurl.so");
    Connect("WebHDFSHost=127.0.0.1;WebHDFSPort=" + std::to_string(m_hdfs.NameNodePort()));
    ExecDirect("SELECT * FROM alltypes");
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    ASSERT_EQ(SQL_SUCCESS, SQLCloseCursor(m_statement));
    if (!mappedBefore)
    {
        EXPECT_FALSE(ProcessMapsLibrary("libcurl.so")) << "a query without a temporary table loaded libcurl";
    }
    ExecDirect("CREATE TABLE `#mine` (a INT)");
    EXPECT_TRUE(ProcessMapsLibrary("libcurl.so"));
}

// With a stand-in libcurl.so.4 first on the library path (its own ctest entry sets it), each
// temporary table fails with HY000 naming the library and what the loader said, and the connection
// goes on running queries.
TEST_F(ZevoTemporaryTableDriverManagerTest, AnUnloadableLibcurlFailsEachTemporaryTableNamingIt)
{
    if (nullptr == std::getenv("ZEVO_TEST_NOT_LIBCURL"))
    {
        GTEST_SKIP()
            << "runs as integration_tests.UnloadableLibcurl, with a stand-in libcurl on the library path";
    }
    Connect("WebHDFSHost=127.0.0.1;WebHDFSPort=" + std::to_string(m_hdfs.NameNodePort()));
    for (const char* table : {"#first", "#second"})
    {
        SCOPED_TRACE(table);
        const std::string create = std::string("CREATE TABLE `") + table + "` (a INT)";
        ASSERT_EQ(SQL_ERROR, SQLExecDirect(m_statement, (SQLCHAR*)create.c_str(), SQL_NTS));
        const std::string diagnostic = Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_EQ("HY000", State()) << diagnostic;
        EXPECT_THAT(diagnostic, ::testing::HasSubstr("libcurl.so.4")) << diagnostic;
        EXPECT_THAT(diagnostic, ::testing::HasSubstr("curl_easy_init")) << diagnostic;
    }
    EXPECT_THAT(m_hdfs.Summary(), ::testing::IsEmpty());
    ExecDirect("SELECT * FROM alltypes");
    EXPECT_EQ(SQL_SUCCESS, SQLFetch(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
}

TEST_F(ZevoTemporaryTableDriverManagerTest, ADisconnectThatCannotReachHdfsSucceeds)
{
    const int port = m_hdfs.NameNodePort();
    m_hdfs.Stop();
    ConnectWithHdfs(port);
    SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
    m_statement = nullptr;
    EXPECT_EQ(SQL_SUCCESS, SQLDisconnect(m_connection)) << Diagnostic(SQL_HANDLE_DBC, m_connection);
}
// A session's temporary table from SQL text, through the SQL engine on the translated road. '#' is
// no identifier character, so the name is quoted.
class ZevoTemporaryTableSqlTest : public ZevoTemporaryTableDriverManagerTest
{
protected:
    void SetUp() override
    {
        ZevoTemporaryTableDriverManagerTest::SetUp();
        Connect("WebHDFSHost=127.0.0.1;WebHDFSPort=" + std::to_string(m_hdfs.NameNodePort()));
    }

    // The diagnostics of a statement that must fail.
    std::string Fails(const std::string& in_sql)
    {
        EXPECT_EQ(SQL_ERROR, SQLExecDirect(m_statement, (SQLCHAR*)in_sql.c_str(), SQL_NTS)) << in_sql;
        const std::string text = Diagnostic(SQL_HANDLE_STMT, m_statement);
        Close();
        return text;
    }

    void Close()
    {
        SQLFreeStmt(m_statement, SQL_CLOSE);
        SQLFreeStmt(m_statement, SQL_RESET_PARAMS);
    }

    // The files of the temporary-table folder, in name order.
    std::vector<std::string> Files() const
    {
        std::vector<std::string> files;
        if (std::filesystem::exists(m_hdfs.LocalPath("tmp/korva")))
        {
            for (const auto& entry : std::filesystem::directory_iterator(m_hdfs.LocalPath("tmp/korva")))
            {
                files.push_back(entry.path().filename().string());
            }
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    // The WebHDFS requests ("node METHOD OP") and the Zevo calls (a statement by its first word) since
    // the last call; sessions, fetches and closes left out.
    std::pair<std::vector<std::string>, std::vector<std::string>> Step()
    {
        std::vector<std::string> hdfs = m_hdfs.Summary();
        hdfs.erase(hdfs.begin(), hdfs.begin() + static_cast<long>(std::min(m_hdfsSeen, hdfs.size())));
        m_hdfsSeen += hdfs.size();
        std::vector<std::string> zevo;
        const std::vector<ZevoTest::RecordedRequest> records = m_server.Records();
        for (size_t i = m_zevoSeen; i < records.size(); ++i)
        {
            const std::string statement = records[i].Statement();
            if ((records[i].m_method == "OpenSession") || (records[i].m_method == "FetchResults") ||
                (records[i].m_method == "CloseOperation") || (statement.rfind("use ", 0) == 0))
            {
                continue;
            }
            zevo.push_back(statement.empty()
                               ? records[i].m_method
                               : records[i].m_method + ":" + statement.substr(0, statement.find(' ')));
        }
        m_zevoSeen = records.size();
        return {hdfs, zevo};
    }

    void Insert(const std::vector<std::u16string>& in_texts)
    {
        const std::string insert = "INSERT INTO `#t` (k, s) VALUES (?, ?)";
        ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, (SQLCHAR*)insert.c_str(), SQL_NTS))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        SQLINTEGER key = 0;
        std::u16string text;
        SQLLEN length = 0;
        ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0,
                                                0, &key, 0, nullptr));
        for (const std::u16string& value : in_texts)
        {
            ++key;
            text = value;
            length =
                (value == u"<null>") ? SQL_NULL_DATA : static_cast<SQLLEN>(text.size() * sizeof(char16_t));
            ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 2, SQL_PARAM_INPUT, SQL_C_WCHAR,
                                                    SQL_WVARCHAR, 200, 0, text.data(), 0, &length));
            ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(m_statement))) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        }
        Close();
    }

    // The column's UTF-16 text; "<null>" for NULL.
    std::u16string Utf16(SQLUSMALLINT in_column)
    {
        char16_t buffer[512] = {0};
        SQLLEN indicator = 0;
        EXPECT_TRUE(SQL_SUCCEEDED(
            SQLGetData(m_statement, in_column, SQL_C_WCHAR, buffer, sizeof(buffer), &indicator)));
        return (indicator == SQL_NULL_DATA) ? u"<null>"
                                            : std::u16string(buffer, static_cast<size_t>(indicator) / 2);
    }

    size_t m_hdfsSeen = 0;
    size_t m_zevoSeen = 0;
};

TEST_F(ZevoTemporaryTableSqlTest, EveryMappedTypeTakesParametersAndReadsBack)
{
    ExecDirect("CREATE TABLE `#t` (k INT, s STRING, b BOOLEAN, d DOUBLE, f FLOAT, ti TINYINT, si SMALLINT, "
               "bi BIGINT, dc DECIMAL(10,2), ts TIMESTAMP, bn BINARY)");
    Close();
    const std::string insert = "INSERT INTO `#t` VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, (SQLCHAR*)insert.c_str(), SQL_NTS))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
    const SQLSMALLINT types[] = {SQL_INTEGER, SQL_VARCHAR,        SQL_BIT,      SQL_DOUBLE,
                                 SQL_REAL,    SQL_TINYINT,        SQL_SMALLINT, SQL_BIGINT,
                                 SQL_DECIMAL, SQL_TYPE_TIMESTAMP, SQL_VARBINARY};
    // Values as text, "" for NULL; read back as text in the same form.
    const std::vector<std::vector<std::string>> rows = {
        {"1", "a\tb", "1", "1.5", "2.25", "-7", "300", "9000000000", "12.34", "2024-02-29 13:45:30", "6162"},
        {"2", "", "", "", "", "", "", "", "", "", ""},
        {"3", "NULL", "0", "-0.5", "0", "127", "-32768", "-1", "100.50", "1970-01-01 00:00:00", ""},
    };
    for (const auto& row : rows)
    {
        std::vector<SQLLEN> lengths(row.size());
        for (size_t c = 0; c < row.size(); ++c)
        {
            lengths[c] = row[c].empty() ? SQL_NULL_DATA : SQL_NTS;
            ASSERT_EQ(SQL_SUCCESS,
                      SQLBindParameter(m_statement, static_cast<SQLUSMALLINT>(c + 1), SQL_PARAM_INPUT,
                                       SQL_C_CHAR, types[c], (types[c] == SQL_DECIMAL) ? 10 : 30,
                                       (types[c] == SQL_DECIMAL) ? 2 : 0, const_cast<char*>(row[c].c_str()),
                                       0, &lengths[c]));
        }
        ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(m_statement))) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    }
    Close();

    // A binary value reads back as the hexadecimal text of its bytes, as it was bound.
    ExecDirect("SELECT k, s, b, d, f, ti, si, bi, dc, ts, bn FROM `#t` ORDER BY k");
    // The decimal keeps its declared precision and scale.
    SQLSMALLINT type = 0;
    SQLULEN size = 0;
    SQLSMALLINT digits = -1;
    ASSERT_EQ(SQL_SUCCESS,
              SQLDescribeCol(m_statement, 9, nullptr, 0, nullptr, &type, &size, &digits, nullptr));
    EXPECT_EQ(SQL_DECIMAL, type);
    EXPECT_EQ(10u, size);
    EXPECT_EQ(2, digits);
    for (const auto& row : rows)
    {
        ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        for (SQLUSMALLINT c = 1; c <= 11; ++c)
        {
            const std::string expected = row[c - 1].empty() ? NULL_TEXT : row[c - 1];
            EXPECT_EQ(expected, CharData(c)) << "row " << row[0] << " column " << c;
        }
    }
    EXPECT_EQ(SQL_NO_DATA, SQLFetch(m_statement));
}

// Text with the field delimiter, line ends, the escape character, the NULL marker's own text, a
// text 'NULL', non-ASCII characters and NULL itself reads back exactly as it was inserted.
TEST_F(ZevoTemporaryTableSqlTest, AwkwardTextReadsBackExactly)
{
    ExecDirect("CREATE TABLE `#t` (k INT, s STRING)");
    Close();
    const std::vector<std::u16string> texts = {u"tab\there\t",
                                               u"line\nfeed\r\ncr\r",
                                               u"back\\slash\\",
                                               u"\\N",
                                               u"NULL",
                                               u"<null>",
                                               u"",
                                               u"\u00e9t\u00e9 \u20ac \U0001F600 \u4e2d",
                                               u"\\\t\\\n\\\\N\t"};
    Insert(texts);
    ExecDirect("SELECT k, s FROM `#t` ORDER BY k");
    for (const std::u16string& text : texts)
    {
        ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_TRUE(text == Utf16(2)) << CharData(1);
    }
    EXPECT_EQ(SQL_NO_DATA, SQLFetch(m_statement));
}

// Binary values travel in the data file as base64 and come back byte for byte: empty, the bytes 00
// and FF, the bytes that end, split or escape a cell, the NULL marker's and a text NULL's bytes, a
// long value bound whole and the same sent in pieces at execution, and NULL.
TEST_F(ZevoTemporaryTableSqlTest, BinaryValuesReadBackByteForByte)
{
    ExecDirect("CREATE TABLE `#t` (k INT, b BINARY)");
    Close();
    std::string longValue(5000, '\0');
    for (size_t i = 0; i < longValue.size(); ++i)
    {
        longValue[i] = static_cast<char>((i * 7) % 256);
    }
    struct Case
    {
        std::optional<std::string> m_bytes; // none: NULL
        SQLSMALLINT m_sqlType;
        bool m_atExecution;
    };
    const std::vector<Case> cases = {
        {std::string(), SQL_VARBINARY, false},
        {std::string("\x00", 1), SQL_BINARY, false},
        {std::string("\xff"), SQL_VARBINARY, false},
        {std::string("\x00\xff\x00\xff", 4), SQL_LONGVARBINARY, false},
        {std::string("\t\n\r\\"), SQL_VARBINARY, false},
        {std::string("\\N"), SQL_BINARY, false},
        {std::string("NULL"), SQL_VARBINARY, false},
        {longValue, SQL_LONGVARBINARY, false},
        {longValue, SQL_LONGVARBINARY, true},
        {std::nullopt, SQL_VARBINARY, false},
    };
    const std::string insert = "INSERT INTO `#t` (k, b) VALUES (?, ?)";
    ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, (SQLCHAR*)insert.c_str(), SQL_NTS))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
    SQLINTEGER key = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0,
                                            &key, 0, nullptr));
    for (const Case& c : cases)
    {
        ++key;
        std::string bytes = c.m_bytes.value_or(std::string());
        const SQLLEN size = static_cast<SQLLEN>(bytes.size());
        SQLLEN length = !c.m_bytes ? SQL_NULL_DATA : (c.m_atExecution ? SQL_LEN_DATA_AT_EXEC(size) : size);
        ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 2, SQL_PARAM_INPUT, SQL_C_BINARY, c.m_sqlType,
                                                static_cast<SQLULEN>(std::max<SQLLEN>(size, 1)), 0,
                                                c.m_atExecution ? nullptr : bytes.data(), size, &length));
        SQLRETURN result = SQLExecute(m_statement);
        if (c.m_atExecution)
        {
            ASSERT_EQ(SQL_NEED_DATA, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            SQLPOINTER token = nullptr;
            ASSERT_EQ(SQL_NEED_DATA, SQLParamData(m_statement, &token));
            // Pieces that do not end on whole groups of three bytes.
            for (size_t offset = 0; offset < bytes.size(); offset += 1000)
            {
                const size_t piece = std::min<size_t>(1000, bytes.size() - offset);
                ASSERT_EQ(SQL_SUCCESS,
                          SQLPutData(m_statement, bytes.data() + offset, static_cast<SQLLEN>(piece)))
                    << Diagnostic(SQL_HANDLE_STMT, m_statement);
            }
            result = SQLParamData(m_statement, &token);
        }
        ASSERT_TRUE(SQL_SUCCEEDED(result))
            << "row " << key << ": " << Diagnostic(SQL_HANDLE_STMT, m_statement);
    }
    Close();

    ExecDirect("SELECT k, b FROM `#t` ORDER BY k");
    std::vector<char> buffer(8192);
    for (const Case& c : cases)
    {
        ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        const std::string k = CharData(1);
        SQLLEN indicator = 0;
        ASSERT_TRUE(SQL_SUCCEEDED(SQLGetData(m_statement, 2, SQL_C_BINARY, buffer.data(),
                                             static_cast<SQLLEN>(buffer.size()), &indicator)))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        if (!c.m_bytes)
        {
            EXPECT_EQ(SQL_NULL_DATA, indicator) << "row " << k;
            continue;
        }
        ASSERT_EQ(static_cast<SQLLEN>(c.m_bytes->size()), indicator) << "row " << k;
        EXPECT_TRUE(std::equal(c.m_bytes->begin(), c.m_bytes->end(), buffer.begin())) << "row " << k;
    }
    EXPECT_EQ(SQL_NO_DATA, SQLFetch(m_statement));
}

// Values whose cell text must keep every digit: doubles and reals that need all their significant
// digits, the largest and the smallest ones, a timestamp's fraction down to the microseconds its
// column keeps, and a decimal's whole scale.
TEST_F(ZevoTemporaryTableSqlTest, NumbersAndFractionsReadBackExactly)
{
    ExecDirect("CREATE TABLE `#t` (k INT, d DOUBLE, f FLOAT, ts TIMESTAMP, dc DECIMAL(38,10))");
    Close();
    struct Row
    {
        double m_double;
        float m_float;
        SQL_TIMESTAMP_STRUCT m_stamp;
        const char* m_decimal;
    };
    const std::vector<Row> rows = {
        {0.1 + 0.2,
         16777215.0f,
         {2024, 2, 29, 13, 45, 30, 123456000},
         "1234567890123456789012345678.0123456789"},
        {1.0 / 3.0, std::nextafter(1.0f, 2.0f), {1970, 1, 1, 0, 0, 0, 1000}, "-0.0000000001"},
        {DBL_MAX, FLT_MAX, {9999, 12, 31, 23, 59, 59, 999999000}, "-9999999999999999999999999999.9999999999"},
        {-DBL_MIN, -FLT_MIN, {2000, 6, 15, 12, 0, 0, 100000000}, "0.5000000000"},
        {-1e-300, 1e-30f, {1900, 1, 1, 0, 0, 0, 0}, "100.0000000000"},
    };
    const std::string insert = "INSERT INTO `#t` VALUES (?, ?, ?, ?, ?)";
    ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, (SQLCHAR*)insert.c_str(), SQL_NTS))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
    SQLINTEGER key = 0;
    Row row{};
    SQLLEN decimalLength = SQL_NTS;
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0,
                                            &key, 0, nullptr));
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 2, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0,
                                            &row.m_double, 0, nullptr));
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 3, SQL_PARAM_INPUT, SQL_C_FLOAT, SQL_REAL, 0, 0,
                                            &row.m_float, 0, nullptr));
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 4, SQL_PARAM_INPUT, SQL_C_TYPE_TIMESTAMP,
                                            SQL_TYPE_TIMESTAMP, 29, 9, &row.m_stamp, 0, nullptr));
    for (const Row& r : rows)
    {
        ++key;
        row = r;
        ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 5, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_DECIMAL, 38,
                                                10, const_cast<char*>(r.m_decimal), 0, &decimalLength));
        ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(m_statement))) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    }
    Close();

    ExecDirect("SELECT k, d, f, ts FROM `#t` ORDER BY k");
    for (const Row& r : rows)
    {
        ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        const std::string k = CharData(1);
        double d = 0;
        float f = 0;
        SQL_TIMESTAMP_STRUCT stamp{};
        SQLLEN indicator = 0;
        ASSERT_EQ(SQL_SUCCESS, SQLGetData(m_statement, 2, SQL_C_DOUBLE, &d, 0, &indicator));
        ASSERT_EQ(SQL_SUCCESS, SQLGetData(m_statement, 3, SQL_C_FLOAT, &f, 0, &indicator));
        ASSERT_EQ(SQL_SUCCESS, SQLGetData(m_statement, 4, SQL_C_TYPE_TIMESTAMP, &stamp, 0, &indicator))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_EQ(0, std::memcmp(&r.m_double, &d, sizeof(d))) << "row " << k << ": " << d;
        EXPECT_EQ(0, std::memcmp(&r.m_float, &f, sizeof(f))) << "row " << k << ": " << f;
        EXPECT_EQ(r.m_stamp.year, stamp.year) << "row " << k;
        EXPECT_EQ(r.m_stamp.month, stamp.month) << "row " << k;
        EXPECT_EQ(r.m_stamp.day, stamp.day) << "row " << k;
        EXPECT_EQ(r.m_stamp.hour, stamp.hour) << "row " << k;
        EXPECT_EQ(r.m_stamp.minute, stamp.minute) << "row " << k;
        EXPECT_EQ(r.m_stamp.second, stamp.second) << "row " << k;
        EXPECT_EQ(r.m_stamp.fraction, stamp.fraction) << "row " << k;
    }
    EXPECT_EQ(SQL_NO_DATA, SQLFetch(m_statement));
    Close();

    // The test server reports no scale for a decimal column, so the loaded cells show the decimals.
    std::vector<std::string> loaded;
    for (const ZevoTest::RecordedRequest& request : m_server.Records())
    {
        if (request.m_method == "LoadData")
        {
            for (const auto& values : request.Fields()["rows"].GetArray())
            {
                loaded.push_back(values[4].GetString());
            }
        }
    }
    ASSERT_EQ(rows.size(), loaded.size());
    for (size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(rows[i].m_decimal, loaded[i]);
    }
}

// CREATE reads the name node's clock (the timestamp file) before it creates the generated table;
// INSERT creates the data file, opens it (the name node hands out the data node for appends) and
// keeps the row in its buffer; a query, once prepared, flushes it to the data node, loads it and
// then reads the generated table; DROP drops it, and the loaded file is Zevo's by then.
TEST_F(ZevoTemporaryTableSqlTest, EachStepSendsItsRequestsInOrder)
{
    using ::testing::ElementsAre;
    Step();
    ExecDirect("CREATE TABLE `#t` (k INT, s STRING)");
    Close();
    auto step = Step();
    EXPECT_THAT(step.first, ElementsAre("name PUT MKDIRS", "name PUT CREATE", "data PUT CREATE",
                                        "name GET GETFILESTATUS"));
    EXPECT_THAT(step.second, ElementsAre("ExecuteStatement:CREATE"));

    Insert({u"x"});
    step = Step();
    EXPECT_THAT(step.first, ElementsAre("name PUT CREATE", "data PUT CREATE", "name POST APPEND"));
    EXPECT_THAT(step.second, ElementsAre("GetColumns"));
    EXPECT_EQ("", m_hdfs.Content("tmp/korva/" + Files()[0])) << "the row waits in the buffer";

    ExecDirect("SELECT s FROM `#t`");
    EXPECT_EQ(1, CountRows());
    Close();
    step = Step();
    EXPECT_THAT(step.first, ElementsAre("data POST APPEND"));
    // The columns are read while the statement is prepared; the rows are loaded when it executes.
    EXPECT_THAT(step.second,
                ElementsAre("GetColumns", "ExecuteStatement:LOAD", "LoadData", "ExecuteStatement:SELECT"));

    ExecDirect("DROP TABLE `#t`");
    Close();
    step = Step();
    EXPECT_THAT(step.first, ElementsAre());
    EXPECT_THAT(step.second, ElementsAre("ExecuteStatement:DROP"));
    EXPECT_EQ(1u, Files().size()) << "only the session's timestamp file is left";
}

TEST_F(ZevoTemporaryTableSqlTest, ExistingAndMissingNamesGiveTheirStates)
{
    ExecDirect("CREATE TABLE `#t` (k INT)");
    Close();
    EXPECT_THAT(Fails("CREATE TABLE `#t` (k INT)"), ::testing::StartsWith("42S01"));
    ExecDirect("DROP TABLE `#t`");
    Close();
    EXPECT_THAT(Fails("DROP TABLE `#t`"), ::testing::StartsWith("42S02"));
    EXPECT_THAT(Fails("SELECT * FROM `#t`"), ::testing::StartsWith("42S02"));
    EXPECT_THAT(Fails("INSERT INTO `#t` VALUES (1)"), ::testing::StartsWith("42S02"));
    // The name is free again.
    ExecDirect("CREATE TABLE `#t` (k INT)");
}

// A catalog pattern reaches the server whole, never widened to every table, and the session's
// temporary tables are listed wherever the same pattern matches their names.
TEST_F(ZevoTemporaryTableSqlTest, APatternReachesTheServerWholeAndListsTheTemporaryTablesItMatches)
{
    ExecDirect("CREATE TABLE `#t1` (a INT)");
    Close();
    ExecDirect("CREATE TABLE `#x2` (b INT)");
    Close();
    struct Case
    {
        bool m_isColumns;
        bool m_isMetadataId;
        const char* m_schema;
        const char* m_table;
        const char* m_request; // "Method(schema,table)" as the server got it
        std::vector<std::string> m_rows;
    };
    const Case cases[] = {
        {false, false, "default", "#%", "GetTables(default,#%)", {"default|#t1", "default|#x2"}},
        {false, false, "default", "_t1", "GetTables(default,_t1)", {"default|#t1"}},
        {false, false, "default", "%1", "GetTables(default,%1)", {"default|#t1"}},
        {false, false, nullptr, "#t%", "GetTables(%,#t%)", {"default|#t1"}},
        {false, false, "default", "%' OR '1'='1", "GetTables(default,%' OR '1'='1)", {}},
        {false, false, "default", "a%", "GetTables(default,a%)", {"default|alltypes"}},
        {false, false, "sales", "%", "GetTables(sales,%)", {"sales|orders"}},
        {false, true, "default", "#T1", "GetTables(DEFAULT,#T1)", {"default|#t1"}},
        {true, false, "default", "#%", "GetColumns(default,#%)", {"default|#t1|a", "default|#x2|b"}},
        {true, true, "default", "#X2", "GetColumns(DEFAULT,#X2)", {"default|#x2|b"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.m_isColumns ? "columns " : "tables ") + c.m_table);
        ASSERT_EQ(SQL_SUCCESS,
                  SQLSetStmtAttr(m_statement, SQL_ATTR_METADATA_ID,
                                 reinterpret_cast<SQLPOINTER>(c.m_isMetadataId ? SQL_TRUE : SQL_FALSE), 0));
        // Under SQL_ATTR_METADATA_ID a null catalog or column name is refused.
        SQLCHAR* catalog = c.m_isMetadataId ? (SQLCHAR*)"ZEVO" : nullptr;
        SQLCHAR* column = c.m_isMetadataId ? (SQLCHAR*)"%" : nullptr;
        if (c.m_isMetadataId && c.m_isColumns)
        {
            column = (SQLCHAR*)"B";
        }
        m_server.ClearRecords();
        const SQLRETURN result = c.m_isColumns
                                     ? SQLColumns(m_statement, catalog, SQL_NTS, (SQLCHAR*)c.m_schema,
                                                  SQL_NTS, (SQLCHAR*)c.m_table, SQL_NTS, column, SQL_NTS)
                                     : SQLTables(m_statement, catalog, SQL_NTS, (SQLCHAR*)c.m_schema, SQL_NTS,
                                                 (SQLCHAR*)c.m_table, SQL_NTS, nullptr, 0);
        ASSERT_EQ(SQL_SUCCESS, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        std::vector<std::string> rows;
        for (const std::string& row : JoinedRows(c.m_isColumns ? 4 : 3))
        {
            rows.push_back(row.substr(row.find('|') + 1));
        }
        Close();
        EXPECT_EQ(c.m_rows, rows);
        std::vector<std::string> requests;
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            const rapidjson::Value& fields = request.Fields();
            // A temporary table's columns are asked for by its generated name, as any table's.
            if (((request.m_method == "GetTables") || (request.m_method == "GetColumns")) &&
                (std::string(fields["tableName"].GetString()).rfind("korvatemp", 0) != 0))
            {
                requests.push_back(request.m_method + "(" + fields["schemaName"].GetString() + "," +
                                   fields["tableName"].GetString() + ")");
            }
        }
        EXPECT_EQ(std::vector<std::string>{c.m_request}, requests);
    }
}

// A temporary table takes rows by INSERT only: UPDATE and DELETE, executed at once or prepared and
// executed twice, are refused with HYC00 naming the statement kind and the table, before anything
// reaches WebHDFS or Zevo, and the rows stay as they were.
TEST_F(ZevoTemporaryTableSqlTest, UpdateAndDeleteAreRefusedNamingTheTableAndChangeNothing)
{
    ExecDirect("CREATE TABLE `#t` (k INT, s STRING)");
    Close();
    Insert({u"x"});
    // The row goes to HDFS and Zevo at the first read.
    ExecDirect("SELECT s FROM `#t`");
    EXPECT_EQ(1, CountRows());
    Close();
    Step();
    const struct
    {
        const char* m_sql;
        const char* m_kind;
    } cases[] = {
        {"UPDATE `#t` SET s = 'y'", "UPDATE"},      {"UPDATE `#t` SET s = 'y' WHERE k = 1", "UPDATE"},
        {"update \"#t\" set k = k + 1", "UPDATE"},  {"DELETE FROM `#t`", "DELETE"},
        {"DELETE FROM `#t` WHERE k = 1", "DELETE"}, {"  delete from \"#t\" where s = 'x'", "DELETE"},
    };
    for (const auto& c : cases)
    {
        const std::string direct = Fails(c.m_sql);
        EXPECT_THAT(direct, ::testing::StartsWith("HYC00 ")) << c.m_sql;
        EXPECT_THAT(direct, ::testing::HasSubstr(std::string(c.m_kind) + " cannot")) << c.m_sql;
        EXPECT_THAT(direct, ::testing::HasSubstr("temporary table #t")) << c.m_sql;

        // Refused at prepare; were the prepare to pass, no execution may report success.
        const SQLRETURN prepared = SQLPrepare(m_statement, (SQLCHAR*)c.m_sql, SQL_NTS);
        if (SQL_SUCCEEDED(prepared))
        {
            for (int run = 0; run < 2; ++run)
            {
                EXPECT_EQ(SQL_ERROR, SQLExecute(m_statement)) << c.m_sql << " run " << run;
            }
        }
        else
        {
            EXPECT_EQ(SQL_ERROR, prepared);
            EXPECT_EQ("HYC00", State()) << c.m_sql;
        }
        Close();
        const auto step = Step();
        EXPECT_THAT(step.first, ::testing::ElementsAre()) << c.m_sql;
        EXPECT_THAT(step.second, Not(Contains(::testing::StartsWith("ExecuteStatement")))) << c.m_sql;
    }
    ExecDirect("SELECT k, s FROM `#t`");
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    EXPECT_EQ("1", CharData(1));
    EXPECT_EQ("x", CharData(2));
    EXPECT_EQ(SQL_NO_DATA, SQLFetch(m_statement));
    Close();
    // INSERT still adds rows.
    Insert({u"y", u"z"});
    ExecDirect("SELECT s FROM `#t`");
    EXPECT_EQ(3, CountRows());
}

// A WebHDFS failure reaches the application as the temporary-table error, and nothing of the table
// stays behind in HDFS.
TEST_F(ZevoTemporaryTableSqlTest, AWebHdfsFailureIsReportedAndLeavesNoFile)
{
    ExecDirect("CREATE TABLE `#t` (k INT, s STRING)");
    Close();
    const std::vector<std::string> before = Files();
    m_hdfs.WriteScript("{\"clock_ms\": " + std::to_string(TEMP_NOW) +
                       ", \"faults\": [{\"method\": \"name CREATE\", \"match\": \"_0\", \"times\": 1, "
                       "\"action\": \"status\", \"status\": 500}]}");
    const std::string insert = "INSERT INTO `#t` (k, s) VALUES (1, 'x')";
    EXPECT_THAT(Fails(insert), ::testing::HasSubstr("Injected failure"));
    EXPECT_EQ(before, Files());

    // A flush that fails at the query: the data file goes with the table.
    m_hdfs.WriteScript("{\"clock_ms\": " + std::to_string(TEMP_NOW) +
                       ", \"faults\": [{\"method\": \"data APPEND\", \"times\": 1, \"action\": \"status\", "
                       "\"status\": 500}]}");
    ExecDirect(insert);
    Close();
    EXPECT_THAT(Fails("SELECT * FROM `#t`"), ::testing::HasSubstr("Injected failure"));
    EXPECT_EQ(before.size() + 1, Files().size());
    ExecDirect("DROP TABLE `#t`");
    EXPECT_EQ(before, Files());
}

// ODBC SQL type names in CREATE TABLE of a temporary table: each one Zevo has a column type for is
// written as that type in the generated table; one it has none for fails naming the type, and
// nothing is sent.
TEST_F(ZevoTemporaryTableSqlTest, OdbcTypeNamesBecomeZevoColumnTypesOrFailNamingTheType)
{
    const std::pair<const char*, const char*> mapped[] = {
        {"INTEGER", "INT"},
        {"INT", "INT"},
        {"VARCHAR(20)", "STRING"},
        {"CHAR(3)", "CHAR(3)"},
        {"DATE", "DATE"},
        {"TIMESTAMP", "TIMESTAMP"},
        {"DECIMAL(10,2)", "DECIMAL(10,2)"},
        {"NUMERIC(5,1)", "DECIMAL(5,1)"},
        {"DOUBLE", "DOUBLE"},
        {"REAL", "FLOAT"},
        {"BIGINT", "BIGINT"},
        {"SMALLINT", "SMALLINT"},
        {"TINYINT", "TINYINT"},
        {"BIT", "BOOLEAN"},
        {"BOOLEAN", "BOOLEAN"},
        {"VARBINARY(10)", "BINARY"},
        {"BINARY", "BINARY"},
        {"LONGVARCHAR", "STRING"},
        {"WVARCHAR(5)", "STRING"},
        {"STRING", "STRING"},
    };
    std::string create = "CREATE TABLE \"#x\" (";
    for (size_t i = 0; i < std::size(mapped); ++i)
    {
        create += (i == 0 ? "" : ", ") + std::string("c") + std::to_string(i) + " " + mapped[i].first;
    }
    create += ")";
    Step();
    ExecDirect(create);
    Close();
    std::string sent;
    for (const ZevoTest::RecordedRequest& request : m_server.Records())
    {
        if (request.Statement().rfind("CREATE TABLE", 0) == 0)
        {
            sent = request.Statement();
        }
    }
    ASSERT_NE("", sent);
    EXPECT_EQ(std::string::npos, sent.find("#x")) << "the ODBC name never reaches Zevo: " << sent;
    for (size_t i = 0; i < std::size(mapped); ++i)
    {
        const std::string column = "`c" + std::to_string(i) + "` " + mapped[i].second;
        EXPECT_TRUE(sent.find(column + ",") != std::string::npos ||
                    sent.find(column + ")") != std::string::npos)
            << mapped[i].first << " in " << sent;
    }
    // The table is the session's: rows go in and come back.
    ExecDirect("INSERT INTO \"#x\" (c0, c2) VALUES (5, 'five')");
    Close();
    ExecDirect("SELECT c0, c2 FROM \"#x\"");
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    EXPECT_EQ("5", CharData(1));
    EXPECT_EQ("five", CharData(2));
    Close();

    for (const char* type : {"TIME", "INTERVAL DAY", "GUID"})
    {
        SCOPED_TRACE(type);
        Step();
        const std::string text = Fails(std::string("CREATE TABLE \"#y\" (a INT, b ") + type + ")");
        EXPECT_THAT(text, ::testing::HasSubstr("column b"));
        EXPECT_THAT(text, ::testing::HasSubstr(std::string(type).substr(0, 4)));
        EXPECT_THAT(Step().second, ::testing::Not(::testing::Contains(::testing::HasSubstr("CREATE"))));
    }
}

// '#' is no identifier character of the SQL grammar: an unquoted temporary-table name is refused
// with an error that says to quote it, and the statement never reaches Zevo as written.
TEST_F(ZevoTemporaryTableSqlTest, AnUnquotedTemporaryTableNameIsRefusedAndNeverSent)
{
    for (const char* sql : {"CREATE TABLE #t (a INT)", "SELECT * FROM #t", "INSERT INTO #t VALUES (1)",
                            "DROP TABLE #t", "SELECT a FROM t1 JOIN #t ON 1 = 1"})
    {
        SCOPED_TRACE(sql);
        Step();
        const std::string text = Fails(sql);
        EXPECT_THAT(text, ::testing::StartsWith("42000"));
        EXPECT_THAT(text, ::testing::HasSubstr("#t must be quoted"));
        const auto step = Step();
        EXPECT_THAT(step.second, ::testing::IsEmpty());
        EXPECT_THAT(step.first, ::testing::IsEmpty());
    }
    // Quoted, the name is the session's temporary table; a '#' in a string literal is only text.
    ExecDirect("CREATE TABLE \"#t\" (a INT, s STRING)");
    Close();
    ExecDirect("INSERT INTO `#t` VALUES (1, '#t')");
    Close();
    ExecDirect("SELECT s FROM [#t] WHERE s = '#t'");
    EXPECT_EQ(1, CountRows());
    Close();
}

// Statements on temporary tables that the ZevoQL generator cannot write (CASE, EXCEPT, a subquery
// without FROM, an interval literal), alone or beside a Zevo table, are answered by the engine,
// markers included, with the rows SQLite gives over the same rows; prepared once, each execution
// answers them again. Zevo never sees a "#" name: not as generated text and not as the statement
// written.
TEST_F(ZevoTemporaryTableSqlTest, StatementsTheGeneratorCannotWriteRunInTheEngine)
{
    using Korva::EngineCases::CaseRow;
    using Korva::EngineCases::EngineCase;
    Korva::EngineCases::SqliteMirror sqlite;
    EngineCase t;
    t.m_kind = Korva::EngineCases::CASE_TABLE;
    t.m_sql = "#t";
    t.m_columns = {{"k", "INTEGER"}, {"s", "VARCHAR(10)"}};
    t.m_rows = {{"1", "a"}, {"2", std::nullopt}, {"3", "c"}, {"4", "a"}};
    sqlite.Load(t);
    EngineCase u;
    u.m_kind = Korva::EngineCases::CASE_TABLE;
    u.m_sql = "#u";
    u.m_columns = {{"k", "INTEGER"}};
    u.m_rows = {{"2"}, {"5"}};
    sqlite.Load(u);
    ExecDirect("CREATE TABLE `#t` (k INT, s STRING)");
    Close();
    ExecDirect("INSERT INTO `#t` VALUES (1, 'a'), (2, NULL), (3, 'c'), (4, 'a')");
    Close();
    ExecDirect("CREATE TABLE `#u` (k INT)");
    Close();
    ExecDirect("INSERT INTO `#u` VALUES (2), (5)");
    Close();

    struct Marker
    {
        SQLSMALLINT m_sqlType;
        const char* m_value;
    };
    struct Refused
    {
        const char* m_sql;
        std::vector<Marker> m_markers;
        // SQLite's form where it differs from the statement with its markers' values written in.
        const char* m_sqliteSql;
    };
    const Refused statements[] = {
        {"SELECT k, CASE WHEN k > ? THEN 'big' ELSE 'small' END FROM `#t`", {{SQL_INTEGER, "1"}}, nullptr},
        {"SELECT k, CASE k WHEN 1 THEN 'one' WHEN ? THEN 'two' ELSE 'many' END FROM `#t`",
         {{SQL_INTEGER, "2"}},
         nullptr},
        {"SELECT SUM(CASE WHEN s IS NULL THEN 1 ELSE 0 END), COUNT(*) FROM `#t`", {}, nullptr},
        {"SELECT k, COALESCE(s, ?), NULLIF(s, 'a') FROM `#t`", {{SQL_VARCHAR, "none"}}, nullptr},
        {"SELECT k FROM `#t` WHERE k <> ? EXCEPT SELECT k FROM `#u`", {{SQL_INTEGER, "3"}}, nullptr},
        {"SELECT k, (SELECT `#t`.k) FROM `#t`", {}, nullptr},
        {"SELECT k, (SELECT `#t`.k + ?) FROM `#t` WHERE k IN (SELECT k FROM `#u`)",
         {{SQL_INTEGER, "10"}},
         nullptr},
        {"SELECT k, {INTERVAL '3' DAY} + {INTERVAL '4' DAY} FROM `#t` WHERE k < ?",
         {{SQL_INTEGER, "3"}},
         "SELECT k, '7' FROM `#t` WHERE k < 3"},
        // Beside a Zevo table (alltypes has rows), which the engine then reads too.
        {"SELECT k FROM `#t` EXCEPT SELECT ? FROM alltypes",
         {{SQL_INTEGER, "1"}},
         "SELECT k FROM `#t` EXCEPT SELECT 1"},
    };
    Step();
    for (const Refused& statement : statements)
    {
        SCOPED_TRACE(statement.m_sql);
        std::string sqliteSql = (nullptr != statement.m_sqliteSql) ? statement.m_sqliteSql : "";
        if (sqliteSql.empty())
        {
            const std::string sql = statement.m_sql;
            size_t marker = 0;
            for (char c : sql)
            {
                if ('?' != c)
                {
                    sqliteSql += c;
                    continue;
                }
                const Marker& value = statement.m_markers[marker++];
                const bool isText = (SQL_VARCHAR == value.m_sqlType);
                sqliteSql += isText ? "'" + std::string(value.m_value) + "'" : std::string(value.m_value);
            }
        }
        const std::vector<CaseRow> expected = sqlite.Query(sqliteSql);
        ASSERT_FALSE(expected.empty());

        HangBound bound(60, statement.m_sql);
        ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, (SQLCHAR*)statement.m_sql, SQL_NTS))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        std::vector<SQLLEN> lengths(statement.m_markers.size(), SQL_NTS);
        for (size_t i = 0; i < statement.m_markers.size(); ++i)
        {
            const Marker& marker = statement.m_markers[i];
            ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, static_cast<SQLUSMALLINT>(i + 1),
                                                    SQL_PARAM_INPUT, SQL_C_CHAR, marker.m_sqlType, 10, 0,
                                                    const_cast<char*>(marker.m_value), 0, &lengths[i]));
        }
        for (int execution = 0; execution < 3; ++execution)
        {
            SCOPED_TRACE("execution " + std::to_string(execution + 1));
            ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(m_statement))) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            SQLSMALLINT columns = 0;
            ASSERT_EQ(SQL_SUCCESS, SQLNumResultCols(m_statement, &columns));
            std::vector<CaseRow> rows;
            SQLRETURN fetched;
            while (SQL_SUCCEEDED(fetched = SQLFetch(m_statement)))
            {
                CaseRow row;
                for (SQLUSMALLINT c = 1; c <= static_cast<SQLUSMALLINT>(columns); ++c)
                {
                    const std::string value = CharData(c);
                    row.push_back((NULL_TEXT == value) ? std::nullopt : std::optional<std::string>(value));
                }
                rows.push_back(row);
            }
            EXPECT_EQ(SQL_NO_DATA, fetched) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            EXPECT_TRUE(Korva::EngineCases::SameRowMultiset(expected, rows))
                << "expected " << expected.size() << " rows, got " << rows.size();
            SQLCloseCursor(m_statement);
        }
        Close();
    }
    for (const std::string& sent : Statements())
    {
        EXPECT_EQ(std::string::npos, sent.find('#')) << sent;
    }
}

// A statement the generator cannot write on a temporary table fails with the engine's own error
// (here a value that does not convert), never the generator's internal one, and is not sent to Zevo
// as written.
TEST_F(ZevoTemporaryTableSqlTest, AnEngineErrorOnSuchAStatementIsReportedAsItself)
{
    ExecDirect("CREATE TABLE `#t` (k INT, s STRING)");
    Close();
    ExecDirect("INSERT INTO `#t` VALUES (1, 'x')");
    Close();
    const std::pair<const char*, const char*> statements[] = {
        {"SELECT CASE WHEN k > 0 THEN CAST(s AS INTEGER) END FROM `#t`", "22018"},
        {"SELECT CAST(s AS INTEGER) FROM `#t` EXCEPT SELECT k FROM `#t`", "22018"},
    };
    for (const auto& [sql, state] : statements)
    {
        SCOPED_TRACE(sql);
        HangBound bound(60, sql);
        // The error comes where the value is made: at the execution, the fetch or the read.
        SQLRETURN result = SQLExecDirect(m_statement, (SQLCHAR*)sql, SQL_NTS);
        while (SQL_SUCCEEDED(result) && SQL_SUCCEEDED(result = SQLFetch(m_statement)))
        {
            char buffer[64];
            SQLLEN indicator = 0;
            result = SQLGetData(m_statement, 1, SQL_C_CHAR, buffer, sizeof(buffer), &indicator);
        }
        EXPECT_EQ(SQL_ERROR, result);
        const std::string text = Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_THAT(text, ::testing::StartsWith(state));
        EXPECT_THAT(text, Not(::testing::HasSubstr("DefaultHandle")));
        Close();
    }
    for (const std::string& sent : Statements())
    {
        EXPECT_EQ(std::string::npos, sent.find('#')) << sent;
    }
}

// Every operation the temporary tables open on the server is closed, once; a DROP that Zevo refuses
// is reported, and the table stays the session's.
TEST_F(ZevoTemporaryTableSqlTest, EveryOperationIsClosedAndAFailedDropIsReported)
{
    m_server.ClearRecords();
    for (int round = 0; round < 2; ++round)
    {
        HangBound bound(60, "a temporary-table round with joins");
        ExecDirect("CREATE TABLE `#t` (k INT)");
        Close();
        ExecDirect("INSERT INTO `#t` VALUES (1)");
        Close();
        ExecDirect("INSERT INTO `#t` SELECT a.k + b.k FROM `#t` a, `#t` b");
        Close();
        ExecDirect("SELECT k FROM `#t`");
        EXPECT_EQ(2, CountRows());
        Close();
        // Closed before its last row, and read together with the environment table.
        ExecDirect("SELECT a.k, e.ENVKEY FROM `#t` a, ZEVO_SYSTEM.ZEVO_SYSTEM e");
        ASSERT_TRUE(SQL_SUCCEEDED(SQLFetch(m_statement)));
        Close();
        ExecDirect("DROP TABLE `#t`");
        Close();
    }
    // Statements and catalog calls open operations; a close is counted by whether its handle named
    // an operation still open.
    const std::set<std::string> opening = {"ExecuteStatement", "GetTables",   "GetColumns", "GetSchemas",
                                           "GetFunctions",     "GetTypeInfo", "GetCatalogs"};
    size_t opened = 0;
    size_t closedOpen = 0;
    size_t closedOther = 0;
    std::string calls;
    // An operation whose wait a close ended (the cursor closed before its last row) is closed by
    // the connection's tidy-up after the call returns: its close is waited for, within a bound.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do
    {
        opened = closedOpen = closedOther = 0;
        calls.clear();
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            opened += opening.count(request.m_method);
            if (request.m_method == "CloseOperation")
            {
                const rapidjson::Value& entry = *request.m_document;
                const bool isOpen =
                    entry.HasMember("open") && entry["open"].IsBool() && entry["open"].GetBool();
                (isOpen ? closedOpen : closedOther) += 1;
                calls += isOpen ? "CloseOperation " : "CloseOperation(not open) ";
                continue;
            }
            calls += request.m_method + ":" + request.Statement().substr(0, 12) + " ";
        }
        if (opened == closedOpen)
        {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < deadline);
    EXPECT_LT(0u, opened);
    EXPECT_EQ(opened, closedOpen) << "every operation opened is closed: " << calls;
    EXPECT_EQ(0u, closedOther) << "none is closed twice: " << calls;

    ExecDirect("CREATE TABLE `#t` (k INT)");
    Close();
    // Refused however often it is sent.
    m_server.WriteScript(R"({"faults": [{"method": "ExecuteStatement", "match": "drop table", "times": 5,
                             "action": "status", "status_code": 3, "error_message": "drop refused"}]})");
    EXPECT_THAT(Fails("DROP TABLE `#t`"), ::testing::HasSubstr("drop refused"));
    m_server.WriteScript("{}");
    ExecDirect("INSERT INTO `#t` VALUES (2)");
    Close();
    ExecDirect("SELECT k FROM `#t`");
    EXPECT_EQ(1, CountRows()) << "the table is still there";
    Close();
    EXPECT_THAT(Fails("CREATE TABLE `#t` (k INT)"), ::testing::StartsWith("42S01"));
    ExecDirect("DROP TABLE `#t`");
    Close();
    EXPECT_THAT(Fails("SELECT k FROM `#t`"), ::testing::StartsWith("42S02"));
}

// LOAD DATA moves a data file into the generated table and is sent once, whatever becomes of it.
// Whether a load whose reply never came took place is asked of WebHDFS (is the data file still
// there?), a question that changes nothing: a load that took place leaves the rows readable from
// the next read on; one that was refused, or whose end is unknown, leaves the table failing every
// read and write with an error naming it. DROP TABLE removes the table whatever its loading state,
// and the name is free again.
TEST_F(ZevoTemporaryTableSqlTest, ALoadIsSentOnceWhateverBecameOfIt)
{
    const struct
    {
        const char* m_what;
        const char* m_fault;
        const char* m_state;
        bool m_isLoaded;
    } cases[] = {
        {"the reply lost after the load", R"({"method": "ExecuteStatement", "match": "load data",
           "action": "lose_reply"})",
         "08S01", true},
        {"the load refused", R"({"method": "ExecuteStatement", "match": "load data", "action": "status",
           "status_code": 3, "error_message": "load refused"})",
         "HY000", false},
        {"no reply within the query time-out", R"({"method": "ExecuteStatement", "match": "load data",
           "action": "hang", "seconds": 30})",
         "HYT00", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_what);
        HangBound bound(90, c.m_what);
        ExecDirect("CREATE TABLE `#t` (k INT, s STRING)");
        Close();
        Insert({u"a", u"b"});
        m_server.ClearRecords();
        m_server.WriteScript(std::string(R"({"faults": [)") + c.m_fault + "]}");
        ASSERT_TRUE(SQL_SUCCEEDED(
            SQLSetStmtAttr(m_statement, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(2), 0)));
        const std::string failed = Fails("SELECT k FROM `#t`");
        EXPECT_THAT(failed, ::testing::StartsWith(c.m_state));
        m_server.WriteScript("{}");
        if (c.m_isLoaded)
        {
            ExecDirect("SELECT k FROM `#t`");
            EXPECT_EQ(2, CountRows());
            Close();
        }
        else
        {
            for (const char* later : {"SELECT k FROM `#t`", "INSERT INTO `#t` (k, s) VALUES (3, 'c')"})
            {
                const std::string text = Fails(later);
                EXPECT_THAT(text, ::testing::StartsWith("HY000")) << later;
                EXPECT_THAT(text, ::testing::HasSubstr("#t")) << later;
                EXPECT_THAT(text, ::testing::HasSubstr("load")) << later;
            }
        }
        ExecDirect("DROP TABLE `#t`");
        Close();
        std::vector<std::string> loads;
        for (const std::string& sent : Statements())
        {
            if (sent.rfind("LOAD DATA", 0) == 0)
            {
                loads.push_back(sent);
            }
        }
        EXPECT_EQ(1u, loads.size()) << ::testing::PrintToString(loads);
        EXPECT_THAT(Statements(),
                    Contains(::testing::StartsWith("DROP TABLE IF EXISTS `default`.`korvatemp_")));

        // The name is free, and a new table of it takes and gives rows.
        ASSERT_TRUE(SQL_SUCCEEDED(
            SQLSetStmtAttr(m_statement, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(0), 0)));
        ExecDirect("CREATE TABLE `#t` (k INT, s STRING)");
        Close();
        Insert({u"x"});
        ExecDirect("SELECT k FROM `#t`");
        EXPECT_EQ(1, CountRows());
        Close();
        ExecDirect("DROP TABLE `#t`");
        Close();
    }
}

// The generated names of the temporary tables the driver asked the server to make, in order.
std::vector<std::string> GeneratedCreates(const std::vector<std::string>& in_statements)
{
    const std::string prefix = "CREATE TABLE `default`.`";
    std::vector<std::string> names;
    for (const std::string& sent : in_statements)
    {
        if (sent.rfind(prefix + "korvatemp_", 0) == 0)
        {
            names.push_back(sent.substr(prefix.size(), sent.find('`', prefix.size()) - prefix.size()));
        }
    }
    return names;
}

size_t CountSent(const std::vector<std::string>& in_statements, const std::string& in_statement)
{
    return static_cast<size_t>(std::count(in_statements.begin(), in_statements.end(), in_statement));
}

// A CREATE or DROP of a temporary table whose reply never came is not sent again: whether the
// server made or dropped the table is asked of its catalog. A table found made is the session's
// (the CREATE succeeds); one that cannot be found out about fails the statement and is dropped at
// disconnect, with whatever else the session may have made; a table found dropped is gone.
TEST_F(ZevoTemporaryTableSqlTest, ACreateOrDropWhoseReplyWasLostIsAskedAboutNotSentAgain)
{
    HangBound bound(90, "lost CREATE and DROP replies");
    // The reply of CREATE lost after the server made the table.
    m_server.ClearRecords();
    m_server.WriteScript(
        R"({"faults": [{"id": 1, "method": "ExecuteStatement", "match": "create table", "action": "lose_reply"}]})");
    ExecDirect("CREATE TABLE `#made` (k INT)");
    Close();
    m_server.WriteScript("{}");
    ExecDirect("INSERT INTO `#made` VALUES (7)");
    Close();
    ExecDirect("SELECT k FROM `#made`");
    EXPECT_EQ(1, CountRows());
    Close();

    // The reply lost, and the question about the table lost too.
    // Each fault its own id: the server counts a fault's uses by its whole text.
    m_server.WriteScript(R"({"faults": [{"id": 2, "method": "ExecuteStatement", "match": "create table",
                             "action": "lose_reply"}, {"method": "GetTables", "action": "drop", "times": 5}]})");
    EXPECT_THAT(Fails("CREATE TABLE `#unknown` (k INT)"), ::testing::StartsWith("08S01"));
    m_server.WriteScript("{}");
    // Not the session's: the name is free. (Generated names carry the name node's millisecond, so
    // the clock moves on, as it would between two statements.)
    m_hdfs.WriteScript("{\"clock_ms\": " + std::to_string(TEMP_NOW + 1) + "}");
    ExecDirect("CREATE TABLE `#unknown` (k INT)");
    Close();

    // The reply of DROP lost after the server dropped the table.
    m_server.WriteScript(
        R"({"faults": [{"method": "ExecuteStatement", "match": "drop table", "action": "lose_reply"}]})");
    ExecDirect("DROP TABLE `#made`");
    Close();
    m_server.WriteScript("{}");
    EXPECT_THAT(Fails("SELECT k FROM `#made`"), ::testing::StartsWith("42S02"));

    SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
    m_statement = nullptr;
    ASSERT_EQ(SQL_SUCCESS, SQLDisconnect(m_connection)) << Diagnostic(SQL_HANDLE_DBC, m_connection);
    const std::vector<std::string> sent = Statements();
    const std::vector<std::string> made = GeneratedCreates(sent);
    ASSERT_EQ(3u, made.size()) << ::testing::PrintToString(sent);
    for (size_t i = 0; i < made.size(); ++i)
    {
        SCOPED_TRACE(made[i]);
        const std::string create = "CREATE TABLE `default`.`" + made[i] + "`";
        EXPECT_EQ(1, std::count_if(sent.begin(), sent.end(),
                                   [&](const std::string& s) { return s.rfind(create, 0) == 0; }));
        // Each dropped once: the lost DROP, and at disconnect the one of unknown fate and the last.
        EXPECT_EQ(1u, CountSent(sent, "DROP TABLE IF EXISTS `default`.`" + made[i] + "`"));
    }
    // The order tells which drop went when: the lost one before the disconnect's.
    const auto at = [&](size_t in_table)
    {
        return std::find(sent.begin(), sent.end(),
                         "DROP TABLE IF EXISTS `default`.`" + made[in_table] + "`") -
               sent.begin();
    };
    EXPECT_LT(at(0), at(1));
}

// A read of a temporary table goes to the server like any other, on both roads (the generated
// text, and the engine reading the generated table for a query the generator cannot write): a
// connection lost on the way is 08S01 with the transport's words, a wait beyond the query time-out
// HYT00, and the next read runs.
TEST_F(ZevoTemporaryTableSqlTest, ALostConnectionWhileReadingATemporaryTableIs08S01)
{
    ExecDirect("CREATE TABLE `#t` (k INT, s STRING)");
    Close();
    Insert({u"a", u"b"});
    ExecDirect("SELECT k FROM `#t`");
    EXPECT_EQ(2, CountRows());
    Close();
    const struct
    {
        const char* m_fault;
        const char* m_state;
    } faults[] = {
        {R"("method": "ExecuteStatement", "match": "korvatemp", "action": "drop")", "08S01"},
        {R"("method": "FetchResults", "action": "drop")", "08S01"},
        {R"("method": "FetchResults", "action": "cut")", "08S01"},
        {R"("method": "FetchResults", "action": "hang", "seconds": 30)", "HYT00"},
    };
    ASSERT_TRUE(SQL_SUCCEEDED(
        SQLSetStmtAttr(m_statement, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(2), 0)));
    int id = 0;
    for (const char* query : {"SELECT k FROM `#t`", "SELECT CASE WHEN k > 1 THEN k ELSE 0 END FROM `#t`"})
    {
        for (const auto& c : faults)
        {
            SCOPED_TRACE(std::string(query) + " " + c.m_fault);
            HangBound bound(60, c.m_fault);
            // Prepared first: the faults meet the execution's requests, not the catalog's.
            ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, (SQLCHAR*)query, SQL_NTS));
            // Each fault its own id: the server counts a fault's uses by its whole text.
            m_server.WriteScript(R"({"faults": [{"id": )" + std::to_string(++id) + ", " + c.m_fault + "}]}");
            SQLRETURN result = SQLExecute(m_statement);
            while (SQL_SUCCEEDED(result))
            {
                result = SQLFetch(m_statement);
            }
            EXPECT_EQ(SQL_ERROR, result);
            const std::string text = Diagnostic(SQL_HANDLE_STMT, m_statement);
            EXPECT_THAT(text, ::testing::StartsWith(c.m_state));
            EXPECT_THAT(text, Not(::testing::HasSubstr("Error while talking")));
            Close();
            m_server.WriteScript("{}");
            ExecDirect(query);
            EXPECT_EQ(2, CountRows());
            Close();
        }
    }
}

// Five sets inserted at once, the third too long for its column: the two before it are in, the
// third reads SQL_PARAM_ERROR and is counted as processed, and the two after it never ran.
TEST_F(ZevoTemporaryTableSqlTest, AParameterArraySaysWhichSetsRanAndWhichFailed)
{
    ExecDirect("CREATE TABLE `#t` (k INT, s VARCHAR(4))");
    Close();
    SQLINTEGER keys[5] = {1, 2, 3, 4, 5};
    char texts[5][8] = {"a", "bb", "toolong", "d", "e"};
    SQLLEN lengths[5] = {SQL_NTS, SQL_NTS, SQL_NTS, SQL_NTS, SQL_NTS};
    SQLUSMALLINT statuses[5] = {99, 99, 99, 99, 99};
    SQLULEN processed = 99;
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttr(m_statement, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(5), 0));
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_PARAM_STATUS_PTR, statuses, 0));
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_PARAMS_PROCESSED_PTR, &processed, 0));
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0,
                                            keys, 0, nullptr));
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 2, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 4, 0,
                                            texts, sizeof(texts[0]), lengths));
    EXPECT_EQ(SQL_ERROR,
              SQLExecDirect(m_statement, (SQLCHAR*)"INSERT INTO `#t` (k, s) VALUES (?, ?)", SQL_NTS));
    SQLCHAR state[6] = {0};
    SQLLEN row = 0;
    SQLGetDiagRec(SQL_HANDLE_STMT, m_statement, 1, state, nullptr, nullptr, 0, nullptr);
    SQLGetDiagField(SQL_HANDLE_STMT, m_statement, 1, SQL_DIAG_ROW_NUMBER, &row, 0, nullptr);
    EXPECT_STREQ("22001", reinterpret_cast<char*>(state)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    EXPECT_EQ(3, row);
    EXPECT_EQ(3u, processed);
    EXPECT_EQ((std::vector<SQLUSMALLINT>{SQL_PARAM_SUCCESS, SQL_PARAM_SUCCESS, SQL_PARAM_ERROR,
                                         SQL_PARAM_UNUSED, SQL_PARAM_UNUSED}),
              std::vector<SQLUSMALLINT>(statuses, statuses + 5));
    Close();
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttr(m_statement, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(1), 0));
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_PARAM_STATUS_PTR, nullptr, 0));
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_PARAMS_PROCESSED_PTR, nullptr, 0));
    ExecDirect("SELECT k, s FROM `#t` ORDER BY k");
    EXPECT_EQ((std::vector<std::string>{"1|a", "2|bb"}), JoinedRows(2));
}

// 20,000 rows inserted at once, whose append to the data node landed but whose reply was lost: the
// append is not sent again (the file's length says it landed), and the rows read back once each.
TEST_F(ZevoTemporaryTableSqlTest, RowsWhoseAppendReplyWasLostReadBackExactlyOnce)
{
    HangBound bound(120, "20,000 rows with a lost append reply");
    constexpr SQLULEN ROWS = 20000;
    ExecDirect("CREATE TABLE `#t` (k INT, s STRING)");
    Close();
    std::vector<SQLINTEGER> keys(ROWS);
    std::vector<char> texts(ROWS * 16, '\0');
    std::vector<SQLLEN> lengths(ROWS);
    for (SQLULEN i = 0; i < ROWS; ++i)
    {
        keys[i] = static_cast<SQLINTEGER>(i + 1);
        const std::string text = "row " + std::to_string(i + 1);
        std::memcpy(&texts[i * 16], text.data(), text.size());
        lengths[i] = static_cast<SQLLEN>(text.size());
    }
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttr(m_statement, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(ROWS), 0));
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0,
                                            keys.data(), 0, nullptr));
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 2, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 15, 0,
                                            texts.data(), 16, lengths.data()));
    ExecDirect("INSERT INTO `#t` (k, s) VALUES (?, ?)");
    Close();
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttr(m_statement, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(1), 0));
    m_hdfs.ClearRecords();
    m_hdfs.WriteScript("{\"clock_ms\": " + std::to_string(TEMP_NOW) +
                       ", \"faults\": [{\"method\": \"data APPEND\", \"action\": \"drop_after_serving\"}]}");
    ExecDirect("SELECT COUNT(*), COUNT(DISTINCT k), SUM(k), MIN(s), MAX(k) FROM `#t`");
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    EXPECT_EQ("20000", CharData(1));
    EXPECT_EQ("20000", CharData(2));
    EXPECT_EQ("200010000", CharData(3));
    EXPECT_EQ("row 1", CharData(4));
    EXPECT_EQ("20000", CharData(5));
    Close();
    const std::vector<std::string> requests = m_hdfs.Summary();
    EXPECT_EQ(1, std::count(requests.begin(), requests.end(), "data POST APPEND"))
        << ::testing::PrintToString(requests);
}

// A WebHDFS request the service takes and never answers is ended by SQLCancel from another thread
// (HY008) and by the statement's query time-out (HYT00): on a read, which sends the buffered rows
// and loads them, on INSERT, which makes the data file, and on CREATE, which reads the name node's
// clock. The table can be dropped after it, and the connection goes on.
TEST_F(ZevoTemporaryTableSqlTest, SQLCancelAndTheQueryTimeOutEndAHangingWebHdfsRequest)
{
    const struct
    {
        const char* m_request;
        const char* m_sql;
        bool m_isCancel;
    } cases[] = {
        {"data POST APPEND", "SELECT k FROM `#c`", true},
        {"data POST APPEND", "SELECT k FROM `#c`", false},
        {"data PUT CREATE", "INSERT INTO `#c` VALUES (2)", true},
        {"name GET GETFILESTATUS", "CREATE TABLE `#d` (k INT)", true},
        {"name GET GETFILESTATUS", "CREATE TABLE `#d` (k INT)", false},
    };
    for (const auto& c : cases)
    {
        const std::string what = std::string(c.m_request) + (c.m_isCancel ? ", cancelled" : ", timed out");
        SCOPED_TRACE(what);
        HangBound bound(60, what);
        ExecDirect("CREATE TABLE `#c` (k INT)");
        Close();
        if (std::string(c.m_sql).rfind("SELECT", 0) == 0)
        {
            ExecDirect("INSERT INTO `#c` VALUES (1)");
            Close();
        }
        const std::string request = c.m_request;
        const std::string op = request.substr(request.rfind(' ') + 1);
        const std::string node = request.substr(0, request.find(' '));
        m_hdfs.ClearRecords();
        // Each fault its own id: the service counts a fault's uses by its whole text.
        m_hdfs.WriteScript("{\"clock_ms\": " + std::to_string(TEMP_NOW) +
                           ", \"faults\": [{\"id\": " + std::to_string(&c - cases) + ", \"method\": \"" +
                           node + " " + op + "\", \"action\": \"delay\", \"seconds\": 40}]}");
        ASSERT_TRUE(SQL_SUCCEEDED(SQLSetStmtAttr(m_statement, SQL_ATTR_QUERY_TIMEOUT,
                                                 reinterpret_cast<SQLPOINTER>(c.m_isCancel ? 0 : 2), 0)));
        std::future<SQLRETURN> call = std::async(
            std::launch::async, [&] { return SQLExecDirect(m_statement, (SQLCHAR*)c.m_sql, SQL_NTS); });
        if (c.m_isCancel)
        {
            // Cancelled once the service has taken the request.
            for (int i = 0; i < 200; ++i)
            {
                const std::vector<std::string> requests = m_hdfs.Summary();
                if (std::find(requests.begin(), requests.end(), request) != requests.end())
                {
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            EXPECT_EQ(SQL_SUCCESS, SQLCancel(m_statement));
        }
        ASSERT_EQ(std::future_status::ready, call.wait_for(std::chrono::seconds(20)))
            << "the request was not ended";
        EXPECT_EQ(SQL_ERROR, call.get());
        EXPECT_EQ(c.m_isCancel ? "HY008" : "HYT00", State()) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_THAT(Diagnostic(SQL_HANDLE_STMT, m_statement), ::testing::HasSubstr("WebHDFS service"));
        Close();
        m_hdfs.WriteScript("{\"clock_ms\": " + std::to_string(TEMP_NOW) + "}");
        ASSERT_TRUE(SQL_SUCCEEDED(
            SQLSetStmtAttr(m_statement, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(0), 0)));
        ExecDirect("DROP TABLE `#c`");
        Close();
        ExecDirect("SELECT ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM");
        EXPECT_LT(0, CountRows());
        Close();
    }
}

// The folder the driver makes for its temporary tables is its own: permission 700; its files 600.
TEST_F(ZevoTemporaryTableSqlTest, TheTemporaryTableFolderIsMadeWithPermission700)
{
    ExecDirect("CREATE TABLE `#t` (k INT)");
    Close();
    struct stat folder = {};
    ASSERT_EQ(0, stat(m_hdfs.LocalPath("tmp/korva").c_str(), &folder));
    EXPECT_EQ(0700u, folder.st_mode & 0777u);
    for (const std::string& file : Files())
    {
        struct stat info = {};
        ASSERT_EQ(0, stat(m_hdfs.LocalPath("tmp/korva/" + file).c_str(), &info));
        EXPECT_EQ(0600u, info.st_mode & 0777u) << file;
    }
}

// A WebHDFS that accepts connections and never answers: a session without temporary tables never
// contacts it at disconnect; a session with one gives up after one request's time-out (the
// connection's, two seconds here) instead of waiting for each request in turn. The bounds only show
// that the disconnect does not wait for minutes.
TEST_F(ZevoTemporaryTableDriverManagerTest, DisconnectAgainstAWebHdfsThatNeverAnswers)
{
    // A listening socket that never accepts: connections complete and nothing is ever answered.
    const int silent = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    ASSERT_LE(0, silent);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(0, bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof(address)));
    ASSERT_EQ(0, listen(silent, 16));
    ASSERT_EQ(0, getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length));
    {
        HangBound bound(100, "disconnect without temporary tables");
        Connect("WebHDFSHost=127.0.0.1;WebHDFSPort=" + std::to_string(ntohs(address.sin_port)));
        ExecDirect("SELECT ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM");
        SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
        m_statement = nullptr;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(SQL_SUCCESS, SQLDisconnect(m_connection)) << Diagnostic(SQL_HANDLE_DBC, m_connection);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    }
    // Nobody knocked.
    EXPECT_EQ(-1, accept(silent, nullptr, nullptr));
    close(silent);

    // The test WebHDFS answers the table's creation, then stops answering anything.
    HangBound bound(100, "disconnect with a temporary table");
    Connect("WebHDFSHost=127.0.0.1;WebHDFSPort=" + std::to_string(m_hdfs.NameNodePort()));
    ASSERT_TRUE(SQL_SUCCEEDED(
        SQLSetConnectAttr(m_connection, SQL_ATTR_CONNECTION_TIMEOUT, reinterpret_cast<SQLPOINTER>(2), 0)))
        << Diagnostic(SQL_HANDLE_DBC, m_connection);
    ExecDirect("CREATE TABLE `#t` (k INT)");
    SQLFreeStmt(m_statement, SQL_CLOSE);
    ExecDirect("INSERT INTO `#t` VALUES (1)");
    SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
    m_statement = nullptr;
    std::string faults;
    for (const char* op : {"CREATE", "APPEND", "DELETE", "GETFILESTATUS", "LISTSTATUS", "MKDIRS"})
    {
        faults += std::string(faults.empty() ? "" : ", ") + R"({"method": "name )" + op +
                  R"(", "action": "delay", "seconds": 300, "times": 100})";
    }
    m_hdfs.WriteScript("{\"clock_ms\": " + std::to_string(TEMP_NOW) + ", \"faults\": [" + faults + "]}");
    m_server.ClearRecords();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(SQL_SUCCESS, SQLDisconnect(m_connection)) << Diagnostic(SQL_HANDLE_DBC, m_connection);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    // The Zevo table went all the same.
    EXPECT_THAT(Statements(), Contains(::testing::StartsWith("DROP TABLE IF EXISTS `default`.`korvatemp_")));
}
// A WebHDFS request has a total deadline, the connection time-out (2 seconds here), however slowly
// the server's bytes come: each request of a temporary table's life whose whole reply (status line,
// headers, body) is trickled at two bytes a second, which no rule on progress would ever stop, ends
// within 1.5 seconds of it. It fails its statement (HY000), but for the data node's append of
// the rows, which the service carried out: the file's length then shows that the rows landed, and
// the SELECT reads them.
TEST_F(ZevoTemporaryTableDriverManagerTest, AWebHdfsRequestWhoseReplyTricklesEndsAtTheConnectionTimeOut)
{
    for (const char* request : {"name MKDIRS", "name CREATE", "data CREATE", "name APPEND", "data APPEND"})
    {
        const bool isLanded = std::string(request) == "data APPEND";
        SCOPED_TRACE(request);
        TearDown();
        SetUp();
        // The translated road: the engine makes the temporary table.
        Connect("WebHDFSHost=127.0.0.1;WebHDFSPort=" + std::to_string(m_hdfs.NameNodePort()));
        ASSERT_TRUE(SQL_SUCCEEDED(
            SQLSetConnectAttr(m_connection, SQL_ATTR_CONNECTION_TIMEOUT, reinterpret_cast<SQLPOINTER>(2), 0)))
            << Diagnostic(SQL_HANDLE_DBC, m_connection);
        m_hdfs.WriteScript("{\"clock_ms\": " + std::to_string(TEMP_NOW) + R"(, "faults": [{"method": ")" +
                           request + R"(", "action": "trickle", "seconds": 0.5}]})");
        std::string failure;
        ZevoDriverManager::RunBounded(
            request,
            [&]
            {
                for (const char* sql :
                     {"CREATE TABLE `#t` (k INT)", "INSERT INTO `#t` VALUES (1)", "SELECT k FROM `#t`"})
                {
                    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
                    SQLRETURN result = SQLExecDirect(m_statement, (SQLCHAR*)sql, SQL_NTS);
                    while (SQL_SUCCEEDED(result) && std::string(sql).rfind("SELECT", 0) == 0 &&
                           SQL_SUCCEEDED(result = SQLFetch(m_statement)))
                    {
                    }
                    // Beyond the connection time-out: what a loaded machine may add, never the 3
                    // seconds that a rule on progress added to the append.
                    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(3500))
                        << sql;
                    if (result == SQL_ERROR)
                    {
                        failure = Diagnostic(SQL_HANDLE_STMT, m_statement);
                        return;
                    }
                    SQLFreeStmt(m_statement, SQL_CLOSE);
                }
            },
            [&] { m_hdfs.Stop(); }, std::chrono::seconds(8));
        EXPECT_EQ(isLanded ? "" : "HY000", failure.substr(0, 5)) << failure;
        const std::vector<std::string> asked = m_hdfs.Summary();
        const std::string node = std::string(request).substr(0, 4);
        const std::string op = std::string(request).substr(5);
        EXPECT_TRUE(std::any_of(asked.begin(), asked.end(),
                                [&](const std::string& in_asked)
                                {
                                    return in_asked.rfind(node + " ", 0) == 0 &&
                                           in_asked.size() >= op.size() &&
                                           in_asked.compare(in_asked.size() - op.size(), op.size(), op) == 0;
                                }))
            << "no " << request << " was asked for";
    }
}
} // namespace
