// Through unixODBC with the log at TRACE, in a log folder where something waits at the log's own
// path: the driver writes only to a regular file of its own user that no one else can read, never
// through a link, and tells the application once (01000 naming the path) when it cannot.
#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
// Each case plants one kind of obstacle at the log path, connects twice, and judges the driver by
// the connect's return code, its diagnostic records and what is on disk afterwards. The settings
// are written first, the obstacle second, and only then comes the first connect, so the driver
// meets the obstacle when it opens its log. The case's refusal text decides which half of the
// checks runs: one warning, or a private log that has grown. Further checks prove that planted
// contents were left alone.
const char* const DRIVER_LOG = "KorvaZevoODBC.log";

// A file that can't be opened reads as an empty string, so a comparison with the planted text
// fails rather than passes.
std::string ReadFile(const std::string& in_path)
{
    std::ifstream in(in_path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

enum class Planted
{
    NOTHING,
    LINK_TO_ANOTHER_FILE,
    HARD_LINK_TO_ANOTHER_FILE,
    FILE_OF_ANOTHER_USER,
    WIDE_MODE_FILE,
    FIFO,
    MISSING_FOLDER
};

struct LogFileCase
{
    const char* m_name;
    Planted m_planted;
    // Empty when the log is written; else a text of the 01000 record.
    const char* m_refusal;
};

class ZevoLogFileDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture,
                                     public ::testing::WithParamInterface<LogFileCase>
{
protected:
    // For MISSING_FOLDER this is not the configured log path, since that case redirects the
    // settings to a subfolder.
    std::string LogPath() const { return m_configuration->Folder() + "/" + DRIVER_LOG; }

    // Every record of the connection's last call with SQLSTATE 01000 that speaks of a log file.
    std::string LogWarnings()
    {
        std::string found;
        // Records count from 1, and the loop ends at the first number that has no record. A
        // message cut to the buffer still counts as success, so it does not end the loop early.
        for (SQLSMALLINT record = 1;; ++record)
        {
            SQLCHAR state[6] = {0};
            SQLCHAR message[2048] = {0};
            SQLINTEGER native = 0;
            SQLSMALLINT length = 0;
            if (!SQL_SUCCEEDED(SQLGetDiagRec(SQL_HANDLE_DBC, m_connection, record, state, &native, message,
                                             sizeof(message), &length)))
            {
                break;
            }
            const std::string text(reinterpret_cast<char*>(message));
            if (std::string(reinterpret_cast<char*>(state)) == "01000" &&
                text.find("log file") != std::string::npos)
            {
                // One newline per record lets the test count warnings by counting newlines.
                found += text + "\n";
            }
        }
        return found;
    }

    // Hands back the raw return code, because the test must tell SQL_SUCCESS_WITH_INFO from plain
    // success.
    SQLRETURN ConnectOnce()
    {
        const std::string text = "DRIVER={Zevo};ZevoServerType=2;AuthMech=0;Host=127.0.0.1;Port=" +
                                 std::to_string(m_server.Port());
        return SQLDriverConnect(m_connection, nullptr, (SQLCHAR*)text.c_str(), SQL_NTS, nullptr, 0, nullptr,
                                SQL_DRIVER_NOPROMPT);
    }
};

TEST_P(ZevoLogFileDriverManagerTest, WritesOnlyItsOwnPrivateFileAndSaysWhenItCannot)
{
    const LogFileCase& c = GetParam();
    Configure("6");
    const std::string folder = m_configuration->Folder();
    // A sibling of the log folder, so the link's target lies outside the place the driver is told
    // to write to.
    const std::string elsewhere = folder + "-elsewhere";
    std::filesystem::create_directories(elsewhere);
    const std::string target = elsewhere + "/target";
    const std::string planted = "planted";
    switch (c.m_planted)
    {
    case Planted::NOTHING:
        break;
    case Planted::LINK_TO_ANOTHER_FILE:
        std::ofstream(target) << planted;
        // With mode 0600 the target is itself private, which leaves the link as the reason to
        // refuse.
        chmod(target.c_str(), 0600);
        ASSERT_EQ(0, symlink(target.c_str(), LogPath().c_str()));
        break;
    case Planted::HARD_LINK_TO_ANOTHER_FILE:
        // The other name lives in the same folder: a hard link cannot cross file systems.
        std::ofstream(folder + "/target") << planted;
        chmod((folder + "/target").c_str(), 0600);
        // Both names now share one inode with a link count of 2, though lstat would show an
        // ordinary private file.
        ASSERT_EQ(0, link((folder + "/target").c_str(), LogPath().c_str()));
        break;
    case Planted::FILE_OF_ANOTHER_USER:
        if (0 != geteuid())
        {
            GTEST_SKIP() << "only root can plant a file of another user";
        }
        std::ofstream(LogPath()) << planted;
        chmod(LogPath().c_str(), 0600);
        // Root may write to the file whatever its owner, so a refusal here has to come from the
        // driver's own check, not from the system's permissions.
        ASSERT_EQ(0, chown(LogPath().c_str(), 65534, 65534));
        break;
    case Planted::WIDE_MODE_FILE:
        std::ofstream(LogPath()) << planted;
        // Set explicitly, since the mode at creation depends on the umask. This file is accepted:
        // it should end at 0600 with its old text kept.
        ASSERT_EQ(0, chmod(LogPath().c_str(), 0644));
        break;
    case Planted::FIFO:
        // Nothing reads this FIFO, so a plain blocking open for writing would hang the connect.
        ASSERT_EQ(0, mkfifo(LogPath().c_str(), 0600));
        break;
    case Planted::MISSING_FOLDER:
    {
        // The same settings with a log folder that does not exist.
        const std::string ini = folder + "/korva.ini";
        std::string text = ReadFile(ini);
        const std::string line = "LogPath=" + folder + "\n";
        // Without this check, an absent line would make replace throw on npos.
        ASSERT_NE(std::string::npos, text.find(line));
        text.replace(text.find(line), line.size(), "LogPath=" + folder + "/missing\n");
        std::ofstream(ini) << text;
        break;
    }
    }

    // The warning comes at the first connect of the process only.
    const SQLRETURN first = ConnectOnce();
    ASSERT_TRUE(SQL_SUCCEEDED(first)) << Diagnostic(SQL_HANDLE_DBC, m_connection);
    // Read before the disconnect, which replaces the connection's diagnostics.
    const std::string warnings = LogWarnings();
    SQLDisconnect(m_connection);
    ASSERT_TRUE(SQL_SUCCEEDED(ConnectOnce())) << Diagnostic(SQL_HANDLE_DBC, m_connection);
    EXPECT_EQ("", LogWarnings()) << "the second connect warned again";
    SQLDisconnect(m_connection);

    if (*c.m_refusal)
    {
        EXPECT_EQ(SQL_SUCCESS_WITH_INFO, first);
        EXPECT_NE(std::string::npos,
                  warnings.find(c.m_planted == Planted::MISSING_FOLDER ? folder + "/missing/" : LogPath()))
            << warnings;
        EXPECT_NE(std::string::npos, warnings.find(c.m_refusal)) << warnings;
        EXPECT_EQ(1u, static_cast<size_t>(std::count(warnings.begin(), warnings.end(), '\n'))) << warnings;
    }
    else
    {
        EXPECT_EQ("", warnings);
        struct stat info = {};
        // lstat does not follow links, so a link at the log path would fail the regular file
        // check.
        ASSERT_EQ(0, lstat(LogPath().c_str(), &info));
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(0600u, info.st_mode & 0777u);
        const std::string text = ReadFile(LogPath());
        EXPECT_GT(text.size(), planted.size());
        // Position 0 means the planted text still begins the log and new lines follow it; a log
        // created afresh must not contain it.
        EXPECT_EQ(c.m_planted == Planted::WIDE_MODE_FILE ? 0u : std::string::npos, text.find(planted))
            << "an existing log is appended to";
    }
    if (c.m_planted == Planted::LINK_TO_ANOTHER_FILE)
    {
        EXPECT_EQ(planted, ReadFile(target)) << "the driver wrote through the link";
    }
    if (c.m_planted == Planted::HARD_LINK_TO_ANOTHER_FILE)
    {
        // A write through either name would show here, as both lead to the same contents.
        EXPECT_EQ(planted, ReadFile(folder + "/target")) << "the driver wrote through the hard link";
    }
    if (c.m_planted == Planted::FILE_OF_ANOTHER_USER)
    {
        EXPECT_EQ(planted, ReadFile(LogPath())) << "the driver wrote to another user's file";
    }
    std::filesystem::remove_all(elsewhere);
}

INSTANTIATE_TEST_SUITE_P(
    Planted, ZevoLogFileDriverManagerTest,
    ::testing::Values(
        LogFileCase{"NothingThere", Planted::NOTHING, ""},
        LogFileCase{"ExistingWideModeLog", Planted::WIDE_MODE_FILE, ""},
        LogFileCase{"LinkToAnotherFile", Planted::LINK_TO_ANOTHER_FILE, "it is a symbolic link"},
        LogFileCase{"HardLinkToAnotherFile", Planted::HARD_LINK_TO_ANOTHER_FILE,
                    "it has more than one hard link"},
        LogFileCase{"FileOfAnotherUser", Planted::FILE_OF_ANOTHER_USER, "it belongs to another user"},
        LogFileCase{"Fifo", Planted::FIFO, "it is not a regular file"},
        LogFileCase{"MissingFolder", Planted::MISSING_FOLDER, "No such file or directory"}),
    [](const ::testing::TestParamInfo<LogFileCase>& in_info) { return std::string(in_info.param.m_name); });
} // namespace
