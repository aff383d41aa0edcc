// Reading one odbc.ini or odbcinst.ini section through the installer function: buffer growth,
// trailing spaces, replacing keys, and finding the function.
#include "odbc/ConnectionSettings/ODBCIniReader.h"
#include "support/ErrorException.h"
#include "support/KorvaSettingReader.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace Korva::ODBC;
using namespace Korva::Support;
using Korva::DSI::DSIConnSettingRequestMap;

namespace
{
// Tests how an ini section becomes connection settings, first against a fake installer function
// and then through real libraries. The ODBCIniReaderTest cases fill g_files, pass the fake to
// ReadSection and compare the resulting map as plain strings; g_bufferSizes records what the
// reader asked for. The InstallerLookupTest cases call GetKeyValuePairs instead, which finds the
// function itself under the library setting held by KorvaSettingReader. Both fixtures reset their
// shared state before each test.
korva_wstring W(const std::string& in_text)
{
    return korva_wstring(in_text);
}

// The fake installer's files: file name to section to ordered (name as listed, value).
typedef std::vector<std::pair<std::string, std::string>> Section;
std::map<std::string, std::map<std::string, Section>> g_files;
// One entry per call of the fake, in call order, so the front is the reader's first request.
std::vector<int> g_bufferSizes;

// Behaves as the installer function: key names NUL-separated with a final empty name, or one
// value; the answer is cut to the buffer and the written length returned.
int FakeGetPrivateProfileString(const char* in_section, const char* in_entry, const char* in_default,
                                char* out_buffer, int in_bufferSize, const char* in_fileName)
{
    g_bufferSizes.push_back(in_bufferSize);
    const auto file = g_files.find(in_fileName);
    if (file == g_files.end() || file->second.count(in_section) == 0)
    {
        out_buffer[0] = '\0';
        return 0;
    }
    const Section& section = file->second.at(in_section);
    std::string answer;
    if (nullptr == in_entry)
    {
        for (const auto& entry : section)
        {
            answer += entry.first;
            // Appended as a char: a string literal holding only a NUL would append nothing.
            answer += '\0';
        }
    }
    else
    {
        for (const auto& entry : section)
        {
            std::string name = entry.first;
            // A listed "Host  " answers only to "Host", so a reader that asks with the spaces left
            // on gets an empty value. A tab is not removed.
            name.erase(name.find_last_not_of(' ') + 1);
            if (name == in_entry)
            {
                answer = entry.second;
            }
        }
    }
    // One byte is kept for the terminator, so a cut answer returns the buffer size minus one: 9000
    // characters asked for with 4096 bytes give 4095.
    const int length = std::min<int>(static_cast<int>(answer.size()), in_bufferSize - 1);
    std::memcpy(out_buffer, answer.data(), length);
    out_buffer[length] = '\0';
    // Gives an empty key list its second NUL as well. With a full buffer, length + 1 equals the
    // buffer size and the write would land past the end.
    if (nullptr == in_entry && length + 1 < in_bufferSize)
    {
        out_buffer[length + 1] = '\0';
    }
    return length;
}

// Plain strings compare exactly, case included, and print readably when a test fails.
std::map<std::string, std::string> Dump(const DSIConnSettingRequestMap& in_map)
{
    std::map<std::string, std::string> result;
    for (const auto& entry : in_map)
    {
        result[entry.first.GetAsUTF8()] = entry.second.GetWStringValue().GetAsUTF8();
    }
    return result;
}

class ODBCIniReaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The globals outlive each test; without this, sections and buffer sizes of an earlier
        // test would be seen by the next.
        g_files.clear();
        g_bufferSizes.clear();
    }
};

TEST_F(ODBCIniReaderTest, ReadsDataSourceOrDriverSectionFromItsFile)
{
    // Both files hold a section "d", so only the bool argument decides which one is read: true for
    // odbc.ini, false for odbcinst.ini.
    g_files["odbc.ini"]["d"] = {{"Host", "h"}, {"Port", "10000"}};
    g_files["odbcinst.ini"]["d"] = {{"Driver", "/lib/x.so"}};

    DSIConnSettingRequestMap dsn;
    ODBCIniReader::ReadSection(&FakeGetPrivateProfileString, true, W("d"), dsn);
    // The extra parentheses keep the commas inside the braces from being taken as macro argument
    // separators.
    EXPECT_EQ((std::map<std::string, std::string>{{"Host", "h"}, {"Port", "10000"}}), Dump(dsn));

    DSIConnSettingRequestMap driver;
    ODBCIniReader::ReadSection(&FakeGetPrivateProfileString, false, W("d"), driver);
    EXPECT_EQ((std::map<std::string, std::string>{{"Driver", "/lib/x.so"}}), Dump(driver));
}

TEST_F(ODBCIniReaderTest, MissingOrEmptySectionAddsNothing)
{
    // This section exists without keys, while "absent" is not there at all; the fake returns 0 for
    // both, and the entry already in the map must survive.
    g_files["odbc.ini"]["empty"] = {};
    DSIConnSettingRequestMap map;
    map[W("Keep")] = Variant(W("1"));
    ODBCIniReader::ReadSection(&FakeGetPrivateProfileString, true, W("absent"), map);
    ODBCIniReader::ReadSection(&FakeGetPrivateProfileString, true, W("empty"), map);
    EXPECT_EQ((std::map<std::string, std::string>{{"Keep", "1"}}), Dump(map));
}

TEST_F(ODBCIniReaderTest, TrailingSpacesLeaveNamesButTabsStay)
{
    g_files["odbc.ini"]["d"] = {{"Host  ", "h"}, {"Tab\t", "t"}};
    DSIConnSettingRequestMap map;
    ODBCIniReader::ReadSection(&FakeGetPrivateProfileString, true, W("d"), map);
    EXPECT_EQ((std::map<std::string, std::string>{{"Host", "h"}, {"Tab\t", "t"}}), Dump(map));
}

TEST_F(ODBCIniReaderTest, ExistingKeyGetsIniValueAndKeepsItsCase)
{
    g_files["odbc.ini"]["d"] = {{"HOST", "ini"}};
    DSIConnSettingRequestMap map;
    // The map finds "host" for the listed "HOST", so the value is replaced in place and no second
    // entry appears.
    map[W("host")] = Variant(W("given"));
    ODBCIniReader::ReadSection(&FakeGetPrivateProfileString, true, W("d"), map);
    EXPECT_EQ((std::map<std::string, std::string>{{"host", "ini"}}), Dump(map));
}

TEST_F(ODBCIniReaderTest, LongKeyListsAndValuesGrowTheBuffers)
{
    Section section;
    for (int i = 0; i < 600; ++i)
    {
        // Starting at 100000 keeps each name at nine characters, ten bytes with its NUL.
        section.emplace_back("Key" + std::to_string(100000 + i), "v" + std::to_string(i));
    }
    // Too long for an 8 KB buffer, so this value needs the 16 KB one.
    section.emplace_back("Long", std::string(9000, 'x'));
    g_files["odbc.ini"]["d"] = section;

    DSIConnSettingRequestMap map;
    ODBCIniReader::ReadSection(&FakeGetPrivateProfileString, true, W("d"), map);
    // 601 names of 10 bytes or fewer each: about 6 KB of names, read through the 8 KB buffer.
    EXPECT_EQ(601u, map.size());
    // The last numbered key: a list cut at 4095 bytes would end after about 409 names and lose it.
    EXPECT_EQ("v599", Dump(map)["Key100599"]);
    EXPECT_EQ(std::string(9000, 'x'), Dump(map)["Long"]);
    EXPECT_EQ(4096, g_bufferSizes.front());
    for (int size : g_bufferSizes)
    {
        EXPECT_LE(size, 16384);
    }
}

TEST_F(ODBCIniReaderTest, OversizedAnswersAreCutAtTheLargestBuffer)
{
    g_files["odbc.ini"]["d"] = {{"Huge", std::string(40000, 'y')}};
    DSIConnSettingRequestMap map;
    ODBCIniReader::ReadSection(&FakeGetPrivateProfileString, true, W("d"), map);
    // The largest buffer is 16384 bytes, one of them for the terminator; the rest of the value is
    // dropped without an error.
    EXPECT_EQ(16383u, Dump(map)["Huge"].size());
}

// The settings reader with nothing but what a test sets.
class InstallerLookupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reader is reached through static calls, so it is finalized here and in TearDown to
        // keep one test's library setting from reaching another.
        KorvaSettingReader::Finalize();
        KorvaSettingReader::InitializeInstance(korva_wstring("zevo-odbc-tests-absent.ini"),
                                               korva_wstring("ZEVO_ODBC_TESTS_NO_SUCH_VARIABLE"),
                                               korva_wstring("Driver"));
    }
    void TearDown() override { KorvaSettingReader::Finalize(); }

    // Works on a copy so that the caller's map can serve as the reference afterwards: a failed
    // lookup must report its key and leave the settings as they were.
    static void ExpectNoFunction(const DSIConnSettingRequestMap& in_before)
    {
        DSIConnSettingRequestMap map = in_before;
        try
        {
            ODBCIniReader::GetKeyValuePairs(true, W("d"), map);
            FAIL() << "no error";
        }
        catch (const ErrorException& e)
        {
            EXPECT_EQ("NoSQLGetPrivateProfileString", e.GetMessageKeyOrText().GetAsUTF8());
        }
        EXPECT_EQ(Dump(in_before), Dump(map));
    }
};

// Without the setting the installer library of the loading driver manager is tried; this
// program loaded neither, so unixODBC's comes first, then iODBC's, and a section is read through
// the first that is installed (a source that does not exist adds nothing).
TEST_F(InstallerLookupTest, NoInstallerLibrarySettingTriesTheDriverManagersOwn)
{
    KorvaSettingReader::SetODBCInstLib("");
    // RTLD_NOLOAD yields a handle only if the library is already in the process, so asking does
    // not change the condition being tested.
    void* unixOdbc = dlopen("libodbc.so.2", RTLD_LAZY | RTLD_NOLOAD);
    const std::vector<std::string> expected =
        (nullptr != unixOdbc) ? std::vector<std::string>{"libodbcinst.so.2"}
                              : std::vector<std::string>{"libodbcinst.so.2", "libiodbcinst.so.2"};
    if (nullptr != unixOdbc)
    {
        // Gives back only the reference taken by the query above; whoever loaded the library keeps
        // it.
        dlclose(unixOdbc);
    }
    EXPECT_EQ(expected, ODBCIniReader::DefaultInstallerLibraries());
    DSIConnSettingRequestMap map;
    map[W("A")] = Variant(W("1"));
    ODBCIniReader::GetKeyValuePairs(true, W("zevo-no-such-source"), map);
    EXPECT_EQ(Dump(map).size(), 1u);
}

TEST_F(InstallerLookupTest, LibraryMissingOrWithoutTheFunction)
{
    KorvaSettingReader::SetODBCInstLib("libzevo-no-such-library.so");
    ExpectNoFunction(DSIConnSettingRequestMap());
    // This library loads but does not export the installer function, so the failure comes from the
    // symbol lookup, yet the error is the same.
    KorvaSettingReader::SetODBCInstLib("libm.so.6");
    ExpectNoFunction(DSIConnSettingRequestMap());
}

TEST_F(InstallerLookupTest, ReadsThroughTheDriverManagersInstallerLibrary)
{
    // The process id in the name keeps test runs that overlap from sharing a folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zevo-odbc-ini-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    {
        // The enclosing block closes the stream, so the text is on disk before the installer
        // library reads it.
        std::ofstream ini(folder / "odbc.ini");
        ini << "[TestSource]\nDriver = Test\nHost = example\nPort = 4242\n";
    }
    // Must be set before the first read, as it tells the installer library which file holds the
    // data sources; the final 1 replaces a value already in the environment.
    setenv("ODBCINI", (folder / "odbc.ini").c_str(), 1);
    // The installer library keeps the first system folder it was given for the whole process, so the
    // driver sections come from the folder every test of this binary uses.
    setenv("ODBCSYSINI", ZEVO_TEST_DATA_DIR, 1);
    KorvaSettingReader::SetODBCInstLib("libodbcinst.so.2");

    DSIConnSettingRequestMap map;
    ODBCIniReader::GetKeyValuePairs(true, W("TestSource"), map);
    // The blanks around "=" in the file are not part of the name or the value.
    EXPECT_EQ("example", Dump(map)["Host"]);
    EXPECT_EQ("4242", Dump(map)["Port"]);

    DSIConnSettingRequestMap driver;
    ODBCIniReader::GetKeyValuePairs(false, W("SectionDriver"), driver);
    EXPECT_EQ("/nowhere/libsection.so", Dump(driver)["Driver"]);

    // The environment belongs to the whole process, so later tests would otherwise look in the
    // folder removed below. The checks above use EXPECT, so a mismatch still reaches this cleanup.
    unsetenv("ODBCINI");
    unsetenv("ODBCSYSINI");
    std::filesystem::remove_all(folder);
}
} // namespace
