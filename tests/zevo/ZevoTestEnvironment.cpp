/*
 * Gives the test program a temporary folder and a settings reader that logs into it. The
 * environment registered during static initialization creates the folder before the first test,
 * writes an ini file there, points KORVAINI at it and installs the settings; after the last test
 * it removes them all. Tests call InstallSettings again when something has replaced the reader,
 * and AllLogText reads back what was logged.
 */
#include "ZevoTestEnvironment.h"

#include "support/KorvaSettingReader.h"
#include "support/korva_wstring.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace ZevoTest
{
namespace
{
std::string s_folder;

class ZevoEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        char pattern[] = "/tmp/zevo-tests-XXXXXX";
        // mkdtemp writes the final name into the array, which is why the pattern is not a string
        // literal.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        s_folder = pattern;
        // Keys above the first section header are the Zevo layer's; the rest must be ignored.
        // KORVAINI names the file; its name is not the layer's default one.
        std::ofstream ini(s_folder + "/zevo-tests.ini");
        ini << "RowsFetchedPerBlock=777\n"
               "ZS2KrbRealm=FILEREALM\n"
               "[Driver]\n"
               "BinaryColumnLength=99\n";
        // Closing flushes the text to disk before a reader can open the file.
        ini.close();
        setenv("KORVAINI", (s_folder + "/zevo-tests.ini").c_str(), 1);

        InstallSettings();
    }

    void TearDown() override
    {
        // The reader goes first, as its LogPath names the folder being deleted.
        Korva::Support::KorvaSettingReader::Finalize();
        DIR* dir = opendir(s_folder.c_str());
        if (dir != nullptr)
        {
            // rmdir removes only an empty folder, so the files are unlinked first.
            while (dirent* entry = readdir(dir))
            {
                const std::string name = entry->d_name;
                if (name != "." && name != "..")
                {
                    unlink((s_folder + "/" + name).c_str());
                }
            }
            closedir(dir);
        }
        rmdir(s_folder.c_str());
    }
};

// googletest takes ownership of the environment and deletes it.
const ::testing::Environment* const s_environment = ::testing::AddGlobalTestEnvironment(new ZevoEnvironment);
} // namespace

const std::string& TestFolder()
{
    return s_folder;
}

void InstallSettings()
{
    using Korva::Support::korva_wstring;
    using Korva::Support::KorvaSettingReader;
    // Dropping the current instance first makes this function repeatable. The settings below must
    // follow InitializeInstance, since they belong to the new instance.
    KorvaSettingReader::Finalize();
    KorvaSettingReader::InitializeInstance(korva_wstring("zevo-tests-absent.ini"),
                                           korva_wstring("ZEVO_TESTS_NO_SUCH_VARIABLE"),
                                           korva_wstring("Driver"));
    KorvaSettingReader::SetSetting("LogLevel", "TRACE");
    KorvaSettingReader::SetSetting("LogPath", s_folder);
    KorvaSettingReader::SetSetting("ERRORMESSAGESPATH", std::string(ZEVO_SOURCE_DIR) + "/resources/messages");
}

std::string AllLogText()
{
    std::string text;
    DIR* dir = opendir(s_folder.c_str());
    if (dir == nullptr)
    {
        return text;
    }
    while (dirent* entry = readdir(dir))
    {
        const std::string name = entry->d_name;
        // The length test keeps size() - 4 from wrapping around on short names.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".log") == 0)
        {
            std::ifstream in(s_folder + "/" + name);
            std::stringstream content;
            content << in.rdbuf();
            text += content.str();
        }
    }
    closedir(dir);
    return text;
}
} // namespace ZevoTest
