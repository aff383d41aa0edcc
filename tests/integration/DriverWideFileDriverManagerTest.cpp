// The driver-wide file named by KORVAINI, read by both layers through unixODBC: the ODBC layer's
// [Driver] section and the Zevo layer's keys above it, against the test ZevoServer2, and which files
// each part is read from.
#include "ZevoDriverManagerFixture.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include <string>
#include <vector>

namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class DriverWideFileDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    void SetUp() override
    {
        ZevoDriverManagerFixture::SetUp();
        // The server type comes from the file too: the connection strings below leave it out.
        m_configuration->PrependLayerSettings("ZevoServerType=2\nRowsFetchedPerBlock=3\n");
    }

    // Rows each FetchResults request asked for and got, in order.
    void FetchBlocks(std::vector<int>& out_asked, std::vector<int>& out_returned) const
    {
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            if (request.m_method == "FetchResults")
            {
                out_asked.push_back(request.Fields()["maxRows"].GetInt());
                out_returned.push_back((*request.m_document)["returned"].GetInt());
            }
        }
    }
};

struct PrecedenceCase
{
    const char* m_settings;
    int m_blockRows;
    std::vector<int> m_returned;
};
} // namespace

TEST_F(DriverWideFileDriverManagerTest, SevenRowsComeInBlocksOfThreeFromTheFile)
{
    Connect("UseNativeQuery=1;");
    ExecDirect("select n from numbers where n <= 7");
    EXPECT_EQ(7, CountRows());
    std::vector<int> asked, returned;
    FetchBlocks(asked, returned);
    EXPECT_THAT(asked, ElementsAre(3, 3, 3, 3));
    EXPECT_THAT(returned, ElementsAre(3, 3, 1, 0));
}

TEST_F(DriverWideFileDriverManagerTest, ConnectionStringWinsUnlessTheFileTakesPrecedence)
{
    const std::vector<PrecedenceCase> cases = {
        {"RowsFetchedPerBlock=4;", 4, {4, 3, 0}},
        {"RowsFetchedPerBlock=4;DriverConfigTakePrecedence=1;", 3, {3, 3, 1, 0}},
        {"RowsFetchedPerBlock=4;DriverConfigTakePrecedence=0;", 4, {4, 3, 0}},
    };
    for (const PrecedenceCase& c : cases)
    {
        const std::string text =
            "DRIVER={Zevo};UseNativeQuery=1;Host=127.0.0.1;Port=" + std::to_string(m_server.Port()) + ";" +
            c.m_settings;
        SQLHDBC connection = nullptr;
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_DBC, m_environment, &connection));
        const SQLRETURN connected = SQLDriverConnect(connection, nullptr, (SQLCHAR*)text.c_str(), SQL_NTS,
                                                     nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
        ASSERT_TRUE(SQL_SUCCEEDED(connected)) << c.m_settings << Diagnostic(SQL_HANDLE_DBC, connection);
        SQLHSTMT statement = nullptr;
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement));
        m_server.ClearRecords();
        ASSERT_TRUE(
            SQL_SUCCEEDED(SQLExecDirect(statement, (SQLCHAR*)"select n from numbers where n <= 7", SQL_NTS)))
            << Diagnostic(SQL_HANDLE_STMT, statement);
        int rows = 0;
        while (SQL_SUCCEEDED(SQLFetch(statement)))
        {
            ++rows;
        }
        EXPECT_EQ(7, rows) << c.m_settings;
        std::vector<int> asked, returned;
        FetchBlocks(asked, returned);
        EXPECT_THAT(asked, ElementsAreArray(std::vector<int>(c.m_returned.size(), c.m_blockRows)))
            << c.m_settings;
        EXPECT_THAT(returned, ElementsAreArray(c.m_returned)) << c.m_settings;
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
        SQLDisconnect(connection);
        SQLFreeHandle(SQL_HANDLE_DBC, connection);
    }
}

namespace
{
// The files each part of the driver-wide configuration is read from, the first found winning:
// "./" is the current folder, "~/" the home folder.
const std::vector<std::string> SECTION_ORDER = {"./korva.zevoodbc.ini", "~/.korva.zevoodbc.ini",
                                                "/etc/korva.zevoodbc.ini"};
const std::vector<std::string> KEYS_ORDER = {"~/korva.zevoodbc.ini", "~/.korva.zevoodbc.ini",
                                             "/etc/korva.zevoodbc.ini"};
// With KORVAINI naming named/my.ini, both parts.
const std::vector<std::string> NAMED_ORDER = {"named/my.ini", "~/.my.ini", "/etc/my.ini"};

// The first of in_order among in_files, or "" for none.
std::string FirstOf(const std::vector<std::string>& in_order, const std::vector<std::string>& in_files)
{
    for (const std::string& file : in_order)
    {
        if (std::find(in_files.begin(), in_files.end(), file) != in_files.end())
        {
            return file;
        }
    }
    return "";
}

// The driver-wide files present in one case ("named/" is the folder of the file KORVAINI names).
struct LocationCase
{
    const char* m_name;
    std::vector<std::string> m_files;
    bool m_isNamed; // KORVAINI names named/my.ini (present or not)
};

// Which files each part of the driver-wide configuration comes from. Every file sets its own
// STRING column size above [Driver] and its own log folder in [Driver]: the size described tells
// the keys apart, the folder the driver log appears in tells the sections apart. Each case in a
// process of its own, as the files are read once per process.
class DriverWideFileLocationTest : public ZevoDriverManager::ZevoDriverManagerFixture,
                                   public ::testing::WithParamInterface<LocationCase>
{
protected:
    void SetUp() override
    {
        ZevoDriverManagerFixture::SetUp();
        char pattern[] = "/tmp/zevo-places-XXXXXX";
        m_root = mkdtemp(pattern);
        for (const char* folder : {"/run", "/home", "/named", "/logs"})
        {
            std::filesystem::create_directories(m_root + folder);
        }
        char* current = getcwd(nullptr, 0);
        m_previousFolder = current;
        free(current);
        ASSERT_EQ(0, chdir((m_root + "/run").c_str()));
        m_configuration->SetEnvironment("HOME", m_root + "/home");
        m_configuration->UnsetEnvironment("KORVAINI");
    }

    void TearDown() override
    {
        ZevoDriverManagerFixture::TearDown();
        EXPECT_EQ(0, chdir(m_previousFolder.c_str()));
        std::filesystem::remove_all(m_root);
    }

    std::string PathOf(const std::string& in_place) const
    {
        if (in_place.rfind("./", 0) == 0)
        {
            return m_root + "/run/" + in_place.substr(2);
        }
        if (in_place.rfind("~/", 0) == 0)
        {
            return m_root + "/home/" + in_place.substr(2);
        }
        return m_root + "/" + in_place;
    }

    // The column size the file at index in_index sets; its log folder is logs/<index>.
    static int SizeOf(std::size_t in_index) { return 60 + static_cast<int>(in_index); }

    std::string m_root;
    std::string m_previousFolder;
};

const LocationCase LOCATION_CASES[] = {
    {"HomeDotFileAlone", {"~/.korva.zevoodbc.ini"}, false},
    {"CurrentFolderAlone", {"./korva.zevoodbc.ini"}, false},
    {"HomeFileAlone", {"~/korva.zevoodbc.ini"}, false},
    {"CurrentFolderAndHomeDotFile", {"./korva.zevoodbc.ini", "~/.korva.zevoodbc.ini"}, false},
    {"HomeFileAndHomeDotFile", {"~/korva.zevoodbc.ini", "~/.korva.zevoodbc.ini"}, false},
    {"AllThree", {"./korva.zevoodbc.ini", "~/korva.zevoodbc.ini", "~/.korva.zevoodbc.ini"}, false},
    {"NamedFileBeforeEveryOther",
     {"named/my.ini", "./korva.zevoodbc.ini", "~/korva.zevoodbc.ini", "~/.korva.zevoodbc.ini", "~/.my.ini"},
     true},
    {"NamedFileMissingThenItsHomeDotName",
     {"~/.my.ini", "./korva.zevoodbc.ini", "~/.korva.zevoodbc.ini"},
     true},
};

// The lists of files that follow "else the first of" in a text, in order: each list runs to the
// next ";" or ". ", its files being the words that end in ".ini".
std::vector<std::vector<std::string>> DocumentedOrders(const std::string& in_text)
{
    std::vector<std::vector<std::string>> orders;
    static const std::string LEAD = "else the first of ";
    static const std::regex FILE(R"([~./a-z]*\.ini)");
    for (std::size_t at = in_text.find(LEAD); at != std::string::npos; at = in_text.find(LEAD, at + 1))
    {
        const std::size_t start = at + LEAD.size();
        const std::size_t end = std::min(in_text.find(';', start), in_text.find(". ", start));
        const std::string list = in_text.substr(start, end - start);
        std::vector<std::string> files;
        for (std::sregex_iterator it(list.begin(), list.end(), FILE), last; it != last; ++it)
        {
            files.push_back(it->str());
        }
        orders.push_back(files);
    }
    return orders;
}

std::string ReadText(const std::string& in_path)
{
    std::ifstream in(in_path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Comment lines of an ini file read as one text; the blanks of a line break as one.
    text = std::regex_replace(text, std::regex("\n# ?"), " ");
    return std::regex_replace(text, std::regex("\\s+"), " ");
}
} // namespace

TEST_P(DriverWideFileLocationTest, EachPartComesFromItsFile)
{
    if (std::filesystem::exists("/etc/korva.zevoodbc.ini"))
    {
        GTEST_SKIP() << "this machine has /etc/korva.zevoodbc.ini, which a case may find";
    }
    const LocationCase& c = GetParam();
    for (std::size_t i = 0; i < c.m_files.size(); ++i)
    {
        const std::string logs = m_root + "/logs/" + std::to_string(i);
        std::filesystem::create_directories(logs);
        std::ofstream(PathOf(c.m_files[i])) << "DefaultStringColumnLength=" << SizeOf(i) << "\n[Driver]\n"
                                            << "LogLevel=DEBUG\nLogPath=" << logs << "\n";
    }
    if (c.m_isNamed)
    {
        m_configuration->SetEnvironment("KORVAINI", PathOf(NAMED_ORDER.front()));
    }
    Connect();
    ExecDirect("SELECT name FROM sample");
    SQLULEN size = 0;
    ASSERT_EQ(SQL_SUCCESS,
              SQLDescribeCol(m_statement, 1, nullptr, 0, nullptr, nullptr, &size, nullptr, nullptr))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);

    const std::string keysFrom = FirstOf(c.m_isNamed ? NAMED_ORDER : KEYS_ORDER, c.m_files);
    const std::string sectionFrom = FirstOf(c.m_isNamed ? NAMED_ORDER : SECTION_ORDER, c.m_files);
    int expectedSize = 255;
    std::string log;
    for (std::size_t i = 0; i < c.m_files.size(); ++i)
    {
        if (c.m_files[i] == keysFrom)
        {
            expectedSize = SizeOf(i);
        }
        if (std::filesystem::exists(m_root + "/logs/" + std::to_string(i) + "/KorvaZevoODBC.log"))
        {
            log += c.m_files[i];
        }
    }
    EXPECT_EQ(expectedSize, static_cast<int>(size)) << "the keys above [Driver] come from " << keysFrom;
    EXPECT_EQ(sectionFrom, log) << "the file whose [Driver] section applies";
}

INSTANTIATE_TEST_SUITE_P(Places, DriverWideFileLocationTest, ::testing::ValuesIn(LOCATION_CASES),
                         [](const ::testing::TestParamInfo<LocationCase>& in_info)
                         { return std::string(in_info.param.m_name); });

// The README, the keys' reference and the shipped file's comment name the files in the order the
// driver reads them: the [Driver] section's first, then the keys above it.
TEST(DriverWideFileDocsTest, NameTheFilesInTheOrderTheDriverReadsThem)
{
    for (const char* document :
         {"README.md", "docs/connection-keys.md", "resources/config/korva.zevoodbc.ini.in"})
    {
        const std::vector<std::vector<std::string>> orders =
            DocumentedOrders(ReadText(std::string(ZEVO_SOURCE_DIR) + "/" + document));
        EXPECT_EQ((std::vector<std::vector<std::string>>{SECTION_ORDER, KEYS_ORDER}), orders) << document;
    }
}

namespace
{
// A value holding "#" or ";" where a user writes it, and what reaches the server.
struct CommentCase
{
    const char* m_name;
    const char* m_dataSource; // lines of the data source ZevoComments in odbc.ini, after its server
    const char* m_fileKeys;   // lines above [Driver] in the driver-wide file
    const char* m_connection; // the connection string after DSN=ZevoComments
    const char* m_property;   // the "set" statement the property note makes, or "" for none
};

// What each reader does with "#" and ";": unixODBC's installer library reads odbc.ini (a comment
// is a line that starts with one), the driver reads its driver-wide file (a comment starts at
// either, anywhere in a line). Passwords against a server that checks them, and a server-side
// property whose "set" statement shows the value read. Each case in a process of its own, as the
// driver-wide file is read once per process.
class CommentCharactersTest : public ZevoDriverManager::ZevoDriverManagerFixture,
                              public ::testing::WithParamInterface<CommentCase>
{
protected:
    std::vector<std::string> ServerArguments() const override
    {
        return {"--transport", "sasl", "--user", "ann:se;cret", "--user", "bob:se#cret"};
    }
};

const char* const ANN = "UID=ann\nPWD=se;cret\n";

const CommentCase COMMENT_CASES[] = {
    {"SemicolonInDataSource", ANN, "", "", ""},
    {"HashInDataSource", "UID=bob\nPWD=se#cret\n", "", "", ""},
    {"CommentLinesInDataSource", "# a note\n; another\n  # indented\nUID=ann\nPWD=se;cret\n", "", "", ""},
    {"PropertyInDataSource", "UID=ann\nPWD=se;cret\nSSP_note=a;b #c\n", "", "", "set note=a;b #c"},
    {"SemicolonInDriverWideFile", ANN, "SSP_note=a;b\n", "", "set note=a"},
    {"HashInDriverWideFile", ANN, "SSP_note=a#b\n", "", "set note=a"},
    {"BracedInConnectionString", "", "", "UID=ann;PWD={se;cret};SSP_note={a;b};", "set note=a;b"},
};
} // namespace

TEST_P(CommentCharactersTest, ValuesReachTheServerAsTheirReaderReadsThem)
{
    const CommentCase& c = GetParam();
    m_configuration->RegisterDriver(
        "Zevo", ZEVO_DRIVER_PATH,
        "[ZevoComments]\nDriver=Zevo\nHost=127.0.0.1\nPort=" + std::to_string(m_server.Port()) +
            "\nZevoServerType=2\nAuthMech=3\n" + c.m_dataSource);
    m_configuration->PrependLayerSettings(c.m_fileKeys);
    const std::string text = std::string("DSN=ZevoComments;") + c.m_connection;
    const SQLRETURN result = SQLDriverConnect(m_connection, nullptr, (SQLCHAR*)text.c_str(), SQL_NTS, nullptr,
                                              0, nullptr, SQL_DRIVER_NOPROMPT);
    ASSERT_TRUE(SQL_SUCCEEDED(result)) << Diagnostic(SQL_HANDLE_DBC, m_connection);
    // Each session the connect opens (the connection test's and the connection's) sets it.
    std::set<std::string> properties;
    for (const ZevoTest::RecordedRequest& request : m_server.Records())
    {
        if (request.m_method == "ExecuteStatement" && request.Statement().rfind("set note", 0) == 0)
        {
            properties.insert(request.Statement());
        }
    }
    EXPECT_EQ(std::string(c.m_property).empty() ? std::set<std::string>{}
                                                : std::set<std::string>{c.m_property},
              properties);
}

INSTANTIATE_TEST_SUITE_P(Readers, CommentCharactersTest, ::testing::ValuesIn(COMMENT_CASES),
                         [](const ::testing::TestParamInfo<CommentCase>& in_info)
                         { return std::string(in_info.param.m_name); });
