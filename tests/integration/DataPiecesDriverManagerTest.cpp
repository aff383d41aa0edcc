// SQLGetData in pieces always makes progress, through unixODBC and through iODBC: every call into
// a buffer with room for one code unit besides the terminator writes at least one (a UTF-16
// surrogate pair, a UTF-8 sequence and the two hexadecimal digits of a byte may be split between
// calls), a cut part of text fills its buffer, each tells the length of what was left before it
// (or SQL_NO_TOTAL), and the pieces joined are the whole value; the loop of calls ends with
// SQL_SUCCESS and then SQL_NO_DATA. Every loop here has a bound on its calls.
#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace DataPieces
{
// One value read in pieces: the statement, the C type and buffer length asked for, the road, and
// the whole value as the driver manager's encoding holds it (UTF-8 for SQL_C_CHAR; UTF-16 under
// unixODBC and UTF-32 under iODBC for SQL_C_WCHAR, written here as UTF-8 and encoded by the test).
struct PieceCase
{
    const char* m_what;
    const char* m_settings;
    const char* m_sql;
    SQLSMALLINT m_cType;
    SQLLEN m_bufferLength;
    const char* m_whole;
};

// A text of the engine road: a function of the environment table, whose statements the driver's
// own engine executes.
const char* const ENGINE_TEXT_SQL =
    "SELECT {fn CONCAT('a', '\xC3\xA9\xF0\x9F\x98\x80z')} FROM ZEVO_SYSTEM.ZEVO_SYSTEM";

const PieceCase PIECE_CASES[] = {
    // One UTF-16 unit and the terminator: a character outside the BMP comes as its two halves.
    {"wide text outside the BMP, one unit a call", "UseNativeQuery=1;",
     "SELECT 'ab\xF0\x9F\x98\x80"
     "cd'",
     SQL_C_WCHAR, 4,
     "ab\xF0\x9F\x98\x80"
     "cd"},
    {"wide text outside the BMP, two units a call", "UseNativeQuery=1;",
     "SELECT 'a\xF0\x9F\x98\x80\xF0\x9F\x98\x81"
     "b'",
     SQL_C_WCHAR, 6,
     "a\xF0\x9F\x98\x80\xF0\x9F\x98\x81"
     "b"},
    {"wide text outside the BMP, three units a call", "UseNativeQuery=1;",
     "SELECT 'ab\xF0\x9F\x98\x80\xF0\x9F\x98\x81'", SQL_C_WCHAR, 8, "ab\xF0\x9F\x98\x80\xF0\x9F\x98\x81"},
    // Pairs into an odd number of units: each cut part ends with a pair's first half.
    {"wide text of pairs only, five units a call", "UseNativeQuery=1;",
     "SELECT '\xF0\x9F\x98\x80\xF0\x9F\x98\x81\xF0\x9F\x98\x82\xF0\x9F\x98\x83\xF0\x9F\x98\x84'", SQL_C_WCHAR,
     12, "\xF0\x9F\x98\x80\xF0\x9F\x98\x81\xF0\x9F\x98\x82\xF0\x9F\x98\x83\xF0\x9F\x98\x84"},
    {"wide text outside the BMP on the translated road", "UseNativeQuery=0;", "SELECT 'x\xF0\x9F\x98\x80y'",
     SQL_C_WCHAR, 4, "x\xF0\x9F\x98\x80y"},
    // One byte and the terminator: a UTF-8 sequence comes a byte a call.
    {"narrow text cut inside a multi-byte character", "UseNativeQuery=1;",
     "SELECT 'a\xC3\xA9\xF0\x9F\x98\x80z'", SQL_C_CHAR, 2, "a\xC3\xA9\xF0\x9F\x98\x80z"},
    // The engine road computes its text in UTF-16: each piece is encoded anew.
    {"narrow text the engine computes, cut inside a multi-byte character", "UseNativeQuery=0;",
     ENGINE_TEXT_SQL, SQL_C_CHAR, 2, "a\xC3\xA9\xF0\x9F\x98\x80z"},
    {"wide text the engine computes, one unit a call", "UseNativeQuery=0;", ENGINE_TEXT_SQL, SQL_C_WCHAR, 4,
     "a\xC3\xA9\xF0\x9F\x98\x80z"},
    {"narrow text, two bytes a call", "UseNativeQuery=1;", "SELECT '\xE2\x82\xAC\xE2\x82\xAC'", SQL_C_CHAR, 3,
     "\xE2\x82\xAC\xE2\x82\xAC"},
    // Room for one hexadecimal digit: a byte comes as its two digits, one a call.
    {"binary as narrow hexadecimal text, one digit a call", "UseNativeQuery=1;",
     "SELECT c_binary FROM alltypes WHERE c_tinyint = 127", SQL_C_CHAR, 2, "62696E"},
    {"binary as narrow hexadecimal text, three digits a call", "UseNativeQuery=1;",
     "SELECT c_binary FROM alltypes WHERE c_tinyint = 127", SQL_C_CHAR, 4, "62696E"},
    {"binary as wide hexadecimal text, one digit a call", "UseNativeQuery=1;",
     "SELECT c_binary FROM alltypes WHERE c_tinyint = 127", SQL_C_WCHAR, 4, "62696E"},
};

// The code points of UTF-8 text.
std::vector<char32_t> CodePoints(const std::string& in_text)
{
    std::vector<char32_t> points;
    for (size_t i = 0; i < in_text.size();)
    {
        const unsigned char lead = static_cast<unsigned char>(in_text[i]);
        const int length = (lead < 0x80) ? 1 : ((lead >> 5) == 6) ? 2 : ((lead >> 4) == 14) ? 3 : 4;
        char32_t point = (1 == length) ? lead : (lead & (0x7F >> length));
        for (int k = 1; k < length; ++k)
        {
            point = (point << 6) | (static_cast<unsigned char>(in_text[i + k]) & 0x3F);
        }
        points.push_back(point);
        i += length;
    }
    return points;
}

// UTF-8 text as the bytes of the target: UTF-8 itself, UTF-16 or UTF-32 in the host's order.
std::string Encode(const std::string& in_text, SQLSMALLINT in_cType, size_t in_wideUnit)
{
    if (SQL_C_CHAR == in_cType)
    {
        return in_text;
    }
    std::string bytes;
    for (char32_t point : CodePoints(in_text))
    {
        if (4 == in_wideUnit)
        {
            bytes.append(reinterpret_cast<const char*>(&point), 4);
            continue;
        }
        std::vector<char16_t> units;
        if (point >= 0x10000)
        {
            units = {static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10)),
                     static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF))};
        }
        else
        {
            units = {static_cast<char16_t>(point)};
        }
        for (char16_t unit : units)
        {
            bytes.append(reinterpret_cast<const char*>(&unit), 2);
        }
    }
    return bytes;
}

// The bytes before the first terminator of in_unit bytes in a piece's buffer.
size_t TerminatedLength(const unsigned char* in_buffer, size_t in_room, size_t in_unit)
{
    for (size_t at = 0; at + in_unit <= in_room; at += in_unit)
    {
        bool isZero = true;
        for (size_t k = 0; k < in_unit; ++k)
        {
            isZero = isZero && (0 == in_buffer[at + k]);
        }
        if (isZero)
        {
            return at;
        }
    }
    return in_room;
}

// Whether the case reads text (not binary as hexadecimal digits, which move on by whole bytes).
bool IsText(const PieceCase& in_case)
{
    return std::string(in_case.m_sql).find("c_binary") == std::string::npos;
}

// The SQLGetData of one driver manager, and its diagnostics.
using GetDataCall = SQLRETURN (*)(SQLHSTMT, SQLUSMALLINT, SQLSMALLINT, SQLPOINTER, SQLLEN, SQLLEN*);

// Reads column 1 of the fetched row in pieces as the case asks and checks every piece against the
// rules above; returns the pieces joined. in_state gives the SQLSTATE of the last call.
template <typename State>
std::string ReadInPieces(GetDataCall in_getData, SQLHSTMT in_statement, const PieceCase& in_case,
                         const std::string& in_whole, size_t in_unit, State in_state)
{
    const size_t terminator = (SQL_C_CHAR == in_case.m_cType) ? 1 : in_unit;
    // Each call brings at least one code unit: the bound counts every unit, and a few calls more.
    const size_t bound = in_whole.size() / ((SQL_C_CHAR == in_case.m_cType) ? 1 : in_unit) + 4;
    std::string joined;
    for (size_t call = 0; call < bound; ++call)
    {
        std::vector<unsigned char> buffer(static_cast<size_t>(in_case.m_bufferLength) + 8, 0xA5);
        SQLLEN indicator = 0;
        const SQLRETURN result =
            in_getData(in_statement, 1, in_case.m_cType, buffer.data(), in_case.m_bufferLength, &indicator);
        if (SQL_NO_DATA == result)
        {
            ADD_FAILURE() << "SQL_NO_DATA before the value ended, after " << joined.size() << " bytes";
            return joined;
        }
        if (!SQL_SUCCEEDED(result))
        {
            ADD_FAILURE() << "call " << call << " failed: " << in_state();
            return joined;
        }
        const size_t left = in_whole.size() - std::min(joined.size(), in_whole.size());
        if (SQL_NO_TOTAL != indicator)
        {
            EXPECT_EQ(static_cast<SQLLEN>(left), indicator) << "call " << call << ": the length of the rest";
        }
        const size_t room = static_cast<size_t>(in_case.m_bufferLength) - terminator;
        const size_t written = TerminatedLength(buffer.data(), room + terminator, terminator);
        EXPECT_LE(written, room) << "call " << call << " wrote no terminator";
        EXPECT_EQ(0xA5, buffer[static_cast<size_t>(in_case.m_bufferLength)])
            << "call " << call << " wrote past its buffer";
        joined.append(reinterpret_cast<const char*>(buffer.data()), std::min(written, room));
        if (SQL_SUCCESS == result)
        {
            EXPECT_EQ(static_cast<SQLLEN>(written), indicator) << "the last piece's length";
            EXPECT_EQ(SQL_NO_DATA, in_getData(in_statement, 1, in_case.m_cType, buffer.data(),
                                              in_case.m_bufferLength, &indicator))
                << "the value is read whole";
            return joined;
        }
        EXPECT_EQ("01004", in_state()) << "call " << call;
        if (IsText(in_case))
        {
            // A cut part of text fills its buffer to the terminator, in whole code units: ODBC's
            // rule, by which applications (pyodbc) count a cut part's bytes.
            EXPECT_EQ(room - room % terminator, written) << "call " << call << " left room unfilled";
        }
        if (0 == written)
        {
            ADD_FAILURE() << "call " << call << " wrote nothing into room for " << room << " bytes";
            return joined;
        }
    }
    ADD_FAILURE() << "the value did not end within " << bound << " calls";
    return joined;
}

class DataPiecesDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
};

TEST_F(DataPiecesDriverManagerTest, EveryPieceMakesProgressAndThePiecesMakeTheValue)
{
    for (const PieceCase& c : PIECE_CASES)
    {
        SCOPED_TRACE(c.m_what);
        TearDown();
        SetUp();
        Connect(c.m_settings);
        // Wide, so that the text outside ASCII reaches the driver as written.
        std::string sql = Encode(c.m_sql, SQL_C_WCHAR, sizeof(SQLWCHAR));
        sql.append(sizeof(SQLWCHAR), '\0');
        ASSERT_TRUE(
            SQL_SUCCEEDED(SQLExecDirectW(m_statement, reinterpret_cast<SQLWCHAR*>(sql.data()), SQL_NTS)))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        const std::string whole = Encode(c.m_whole, c.m_cType, sizeof(SQLWCHAR));
        const std::string joined =
            ReadInPieces(&SQLGetData, m_statement, c, whole, sizeof(SQLWCHAR), [this] { return State(); });
        EXPECT_EQ(whole, joined);
    }
}

// The calls of iODBC's library, loaded at run time: its headers cannot be installed beside
// unixODBC's. Its wide text is wchar_t, UTF-32. The driver reads its driver-wide file once per
// process, so these tests run in a process where unixODBC has not loaded it (ctest runs each test
// in its own).
class IodbcLibrary
{
public:
    // The library stays loaded to the process's end: iODBC keeps what it allocates in its own
    // globals, which an unload would turn into leaks for LeakSanitizer.
    IodbcLibrary() : m_handle(dlopen("libiodbc.so.2", RTLD_NOW | RTLD_LOCAL)) {}
    IodbcLibrary(const IodbcLibrary&) = delete;
    IodbcLibrary& operator=(const IodbcLibrary&) = delete;

    bool IsLoaded() const { return nullptr != m_handle; }

    template <typename Function> Function Get(const char* in_name) const
    {
        return reinterpret_cast<Function>(dlsym(m_handle, in_name));
    }

private:
    void* m_handle;
};

class DataPiecesIodbcTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!m_library.IsLoaded())
        {
            GTEST_SKIP() << "iODBC's libiodbc.so.2 is not installed";
        }
        ASSERT_TRUE(m_server.Start({})) << "the test Zevo server did not start";
        // The driver reads its wide text as iODBC passes it, and its data sources through iODBC's
        // installer library. The previous case's configuration puts its environment back first.
        m_configuration.reset();
        m_configuration = std::make_unique<TestDriverConfiguration>(std::map<std::string, std::string>{
            {"DriverManagerEncoding", "UTF-32"}, {"ODBCInstLib", "libiodbcinst.so.2"}});
        const std::string folder = m_configuration->Folder();
        std::ofstream(folder + "/iodbcinst.ini")
            << "[ODBC Drivers]\nZevo=Installed\n\n[Zevo]\nDriver=" << ZEVO_DRIVER_PATH << "\n";
        std::ofstream(folder + "/iodbc.ini") << "[ODBC Data Sources]\n";
        m_configuration->SetEnvironment("ODBCINSTINI", folder + "/iodbcinst.ini");
        m_configuration->SetEnvironment("ODBCINI", folder + "/iodbc.ini");
        m_configuration->SetEnvironment("ODBCSYSINI", folder);
        m_getData = m_library.Get<GetDataCall>("SQLGetData");
        ASSERT_NE(nullptr, m_getData);
    }

    void TearDown() override
    {
        if (nullptr != m_statement)
        {
            m_library.Get<SQLRETURN (*)(SQLSMALLINT, SQLHANDLE)>("SQLFreeHandle")(SQL_HANDLE_STMT,
                                                                                  m_statement);
        }
        if (nullptr != m_connection)
        {
            m_library.Get<SQLRETURN (*)(SQLHDBC)>("SQLDisconnect")(m_connection);
            m_library.Get<SQLRETURN (*)(SQLSMALLINT, SQLHANDLE)>("SQLFreeHandle")(SQL_HANDLE_DBC,
                                                                                  m_connection);
        }
        if (nullptr != m_environment)
        {
            m_library.Get<SQLRETURN (*)(SQLSMALLINT, SQLHANDLE)>("SQLFreeHandle")(SQL_HANDLE_ENV,
                                                                                  m_environment);
        }
        m_statement = m_connection = m_environment = nullptr;
        m_server.Stop();
    }

    // The first diagnostic record of the statement as its SQLSTATE.
    std::string State() const { return Record(SQL_HANDLE_STMT, m_statement, false); }

    // The first diagnostic record of a handle: its SQLSTATE, with its text when in_withText.
    std::string Record(SQLSMALLINT in_type, SQLHANDLE in_handle, bool in_withText) const
    {
        SQLCHAR state[6] = {0};
        SQLCHAR message[1024] = {0};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        m_library.Get<SQLRETURN (*)(SQLSMALLINT, SQLHANDLE, SQLSMALLINT, SQLCHAR*, SQLINTEGER*, SQLCHAR*,
                                    SQLSMALLINT, SQLSMALLINT*)>("SQLGetDiagRec")(
            in_type, in_handle, 1, state, &native, message, sizeof(message), &length);
        return std::string(reinterpret_cast<char*>(state)) +
               (in_withText ? " " + std::string(reinterpret_cast<char*>(message)) : std::string());
    }

    // Connects with wide calls and runs in_sql with them.
    void ConnectAndRun(const std::string& in_settings, const std::string& in_sql)
    {
        using Alloc = SQLRETURN (*)(SQLSMALLINT, SQLHANDLE, SQLHANDLE*);
        Alloc alloc = m_library.Get<Alloc>("SQLAllocHandle");
        ASSERT_EQ(SQL_SUCCESS, alloc(SQL_HANDLE_ENV, nullptr, &m_environment));
        ASSERT_EQ(SQL_SUCCESS,
                  m_library.Get<SQLRETURN (*)(SQLHENV, SQLINTEGER, SQLPOINTER, SQLINTEGER)>("SQLSetEnvAttr")(
                      m_environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0));
        ASSERT_EQ(SQL_SUCCESS, alloc(SQL_HANDLE_DBC, m_environment, &m_connection));
        const std::wstring text = Wide("DRIVER={Zevo};ZevoServerType=2;AuthMech=0;Host=127.0.0.1;Port=" +
                                       std::to_string(m_server.Port()) + ";" + in_settings);
        const SQLRETURN connected =
            m_library.Get<SQLRETURN (*)(SQLHDBC, SQLHWND, const wchar_t*, SQLSMALLINT, wchar_t*, SQLSMALLINT,
                                        SQLSMALLINT*, SQLUSMALLINT)>("SQLDriverConnectW")(
                m_connection, nullptr, text.c_str(), SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
        ASSERT_TRUE(SQL_SUCCEEDED(connected))
            << "SQLDriverConnectW through iODBC: " << Record(SQL_HANDLE_DBC, m_connection, true);
        ASSERT_EQ(SQL_SUCCESS, alloc(SQL_HANDLE_STMT, m_connection, &m_statement));
        const std::wstring sql = Wide(in_sql);
        ASSERT_TRUE(SQL_SUCCEEDED(m_library.Get<SQLRETURN (*)(SQLHSTMT, const wchar_t*, SQLINTEGER)>(
            "SQLExecDirectW")(m_statement, sql.c_str(), SQL_NTS)))
            << State();
        ASSERT_EQ(SQL_SUCCESS, m_library.Get<SQLRETURN (*)(SQLHSTMT)>("SQLFetch")(m_statement)) << State();
    }

    static std::wstring Wide(const std::string& in_text)
    {
        std::wstring text;
        for (char32_t point : CodePoints(in_text))
        {
            text += static_cast<wchar_t>(point);
        }
        return text;
    }

    IodbcLibrary m_library;
    ZevoTest::ZevoTestServer m_server;
    std::unique_ptr<TestDriverConfiguration> m_configuration;
    GetDataCall m_getData = nullptr;
    SQLHANDLE m_environment = nullptr;
    SQLHANDLE m_connection = nullptr;
    SQLHANDLE m_statement = nullptr;
};

// The driver-wide encoding name in lower case is that encoding, not a reason to warn at
// SQLAllocHandle(SQL_HANDLE_ENV), which iODBC turned into an error no one could read.
TEST_F(DataPiecesIodbcTest, AnEncodingNameInLowerCaseIsThatEncoding)
{
    const std::string ini = m_configuration->Folder() + "/korva.ini";
    std::ifstream in(ini);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string line = "DriverManagerEncoding=UTF-32\n";
    ASSERT_NE(std::string::npos, text.find(line));
    text.replace(text.find(line), line.size(), "DriverManagerEncoding=utf-32\n");
    std::ofstream(ini) << text;
    ASSERT_NO_FATAL_FAILURE(ConnectAndRun("UseNativeQuery=1;", "SELECT 'ab\xC3\xA9\xF0\x9F\x98\x80'"));
    wchar_t value[16] = {0};
    SQLLEN length = 0;
    ASSERT_EQ(SQL_SUCCESS, m_getData(m_statement, 1, SQL_C_WCHAR, value, sizeof(value), &length)) << State();
    EXPECT_EQ(Wide("ab\xC3\xA9\xF0\x9F\x98\x80"), std::wstring(value));
}

// Under iODBC a wide unit is 4 bytes: one a call is the smallest piece.
const PieceCase IODBC_PIECE_CASES[] = {
    {"wide text outside the BMP, one unit a call", "UseNativeQuery=1;",
     "SELECT 'ab\xF0\x9F\x98\x80"
     "cd'",
     SQL_C_WCHAR, 8,
     "ab\xF0\x9F\x98\x80"
     "cd"},
    {"narrow text cut inside a multi-byte character", "UseNativeQuery=1;",
     "SELECT 'a\xC3\xA9\xF0\x9F\x98\x80z'", SQL_C_CHAR, 2, "a\xC3\xA9\xF0\x9F\x98\x80z"},
    {"narrow text the engine computes, cut inside a multi-byte character", "UseNativeQuery=0;",
     ENGINE_TEXT_SQL, SQL_C_CHAR, 2, "a\xC3\xA9\xF0\x9F\x98\x80z"},
    {"binary as narrow hexadecimal text, one digit a call", "UseNativeQuery=1;",
     "SELECT c_binary FROM alltypes WHERE c_tinyint = 127", SQL_C_CHAR, 2, "62696E"},
    {"binary as wide hexadecimal text, one digit a call", "UseNativeQuery=1;",
     "SELECT c_binary FROM alltypes WHERE c_tinyint = 127", SQL_C_WCHAR, 8, "62696E"},
};

TEST_F(DataPiecesIodbcTest, EveryPieceMakesProgressAndThePiecesMakeTheValue)
{
    for (const PieceCase& c : IODBC_PIECE_CASES)
    {
        SCOPED_TRACE(c.m_what);
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(ConnectAndRun(c.m_settings, c.m_sql));
        const std::string whole = Encode(c.m_whole, c.m_cType, sizeof(wchar_t));
        const std::string joined =
            ReadInPieces(m_getData, m_statement, c, whole, sizeof(wchar_t), [this] { return State(); });
        EXPECT_EQ(whole, joined);
    }
}
} // namespace DataPieces
