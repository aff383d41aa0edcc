// The driver-wide settings: finding the file, the one-time load, the getters and their
// defaults.
#include "support/ErrorException.h"
#include "support/INotifiable.h"
#include "support/KorvaSettingReader.h"
#include "support/ProductException.h"
#include "support/StartupInitException.h"
#include "tests/support/ScratchEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace Korva::Support;

namespace
{
using namespace ScratchEnvironment;

// Every test starts from a fresh reader with no file to be found unless it provides one:
// KORVAINI names a missing file and the home folder is empty.
class SettingReaderTest : public ::testing::Test
{
protected:
    // The home folder is the empty scratch folder, and absent.ini exists neither there nor as a
    // hidden .absent.ini, so the fallback to the home folder finds nothing either. The ANSI
    // encoding variable is unset so that a value from the surrounding shell cannot decide a
    // result.
    SettingReaderTest()
        : m_home("HOME", m_scratch.Path().c_str()),
          m_korvaIni("KORVAINI", (m_scratch.Path() + "/absent.ini").c_str()),
          m_ansi("KORVA_APP_ANSI_ENCODING", nullptr)
    {
    }

    void SetUp() override
    {
        // Finalize has to come first: InitializeInstance keeps an instance that already exists,
        // along with its settings, so values from an earlier test would stay.
        KorvaSettingReader::Finalize();
        KorvaSettingReader::InitializeInstance(korva_wstring("korva.ini"), korva_wstring("KORVAINI"),
                                               korva_wstring("Driver"));
    }

    void TearDown() override { KorvaSettingReader::Finalize(); }

    // Must stay the first member. The constructor takes the paths for HOME and KORVAINI from it,
    // and members are built in the order they are declared. Destruction runs the other way, so the
    // variables are restored before the folder is removed.
    ScratchFolder m_scratch;
    ScopedEnv m_home;
    ScopedEnv m_korvaIni;
    ScopedEnv m_ansi;
};
} // namespace

TEST_F(SettingReaderTest, FixtureFoundThroughKorvaIni)
{
    // The reader was already initialized in SetUp, yet this value still counts, because the
    // variable is looked up when the first getter needs the file. The inner scope ends before the
    // fixture's own, which puts the variables back in the right order.
    ScopedEnv korvaIni("KORVAINI", (DATA_DIR + "/korva.ini").c_str());
    EXPECT_EQ("6", KorvaSettingReader::GetLogLevel());
    EXPECT_EQ("Korva Zevo", KorvaSettingReader::GetLogNamespace());
    EXPECT_EQ("messages/", KorvaSettingReader::GetErrorMessagesPath());
    EXPECT_EQ("swap/", KorvaSettingReader::GetSwapFilePath());
    EXPECT_EQ("en-US", KorvaSettingReader::GetDriverLocale());
    EXPECT_FALSE(KorvaSettingReader::GetTraceToStdErr());
    // The later lower-case key replaces the earlier one; the key above the header is not
    // part of the section.
    EXPECT_EQ("logs/", KorvaSettingReader::GetLogPath());
    EXPECT_EQ("", KorvaSettingReader::GetMemoryLimit());
}

TEST_F(SettingReaderTest, FixtureFoundInHomeFolder)
{
    // With the variable unset, the name given to InitializeInstance is used, and the copy in the
    // home folder carries a leading dot: korva.ini is found as .korva.ini.
    ScopedEnv korvaIni("KORVAINI", nullptr);
    ASSERT_NE(0, access("korva.ini", F_OK)) << "a korva.ini in the working folder hides the home one";
    m_scratch.CopyFixture("korva.ini", ".korva.ini");
    EXPECT_EQ("6", KorvaSettingReader::GetLogLevel());
    EXPECT_EQ("Korva Zevo", KorvaSettingReader::GetLogNamespace());
}

TEST_F(SettingReaderTest, KorvaIniFileNameIsUsedForTheHomeFallback)
{
    // A missing folder, a bare name and a name at the root all fall back to the hidden file of
    // that name in the home folder.
    m_scratch.CopyFixture("korva.ini", ".custom.ini");
    // Only the last part of the path matters for the fallback: nowhere/custom.ini, custom.ini and
    // /custom.ini each lead to .custom.ini in the scratch folder, which HOME names.
    for (const std::string& named :
         {m_scratch.Path() + "/nowhere/custom.ini", std::string("custom.ini"), std::string("/custom.ini")})
    {
        // A reader loads its file once, so without a new instance the second and third names would
        // be answered from the first load.
        KorvaSettingReader::Finalize();
        KorvaSettingReader::InitializeInstance(korva_wstring("korva.ini"), korva_wstring("KORVAINI"),
                                               korva_wstring("Driver"));
        ScopedEnv korvaIni("KORVAINI", named.c_str());
        EXPECT_EQ("6", KorvaSettingReader::GetLogLevel()) << named;
    }
}

TEST_F(SettingReaderTest, BrandingNamesTheFileAndNotifies)
{
    class Listener : public INotifiable
    {
    public:
        void Notify() override { ++m_count; }
        int m_count = 0;
    } listener;

    ScopedEnv korvaIni("KORVAINI", nullptr);
    m_scratch.CopyFixture("korva.ini", ".acme.zevoodbc.ini");
    // The reader is handed the address of a local object, so it is detached again further down,
    // before the test returns.
    KorvaSettingReader::SetConfigurationListener(&listener);
    // Replaces the korva.ini given in SetUp, so the home folder is searched for
    // .acme.zevoodbc.ini. The listener is notified within this call, before any getter has loaded
    // the file.
    KorvaSettingReader::SetConfigurationBranding(korva_wstring("acme.zevoodbc.ini"));
    EXPECT_EQ(1, listener.m_count);
    EXPECT_EQ("6", KorvaSettingReader::GetLogLevel());

    // After the load a new name changes nothing.
    KorvaSettingReader::SetConfigurationListener(nullptr);
    KorvaSettingReader::SetConfigurationBranding(korva_wstring("other.ini"));
    EXPECT_EQ(1, listener.m_count);
    EXPECT_EQ("Korva Zevo", KorvaSettingReader::GetLogNamespace());
}

TEST_F(SettingReaderTest, MalformedLineFailsOnceThenReadsEmpty)
{
    ScopedEnv korvaIni("KORVAINI", (DATA_DIR + "/bad.ini").c_str());
    try
    {
        // The first getter triggers the load, so the parse error surfaces here and not in
        // InitializeInstance.
        KorvaSettingReader::GetLogLevel();
        FAIL() << "no error";
    }
    catch (ProductException& e)
    {
        EXPECT_EQ("IniParseError", KeyOf(e));
        // The error names the file without its folder, although KORVAINI holds the full path.
        EXPECT_EQ((std::vector<std::string>{"bad.ini", "4"}), ParamsOf(e));
        EXPECT_EQ(63, static_cast<int>(e.GetStateKey()));
        EXPECT_EQ(3, e.GetComponentId());
    }
    // The file is not read again: settings read before the bad line are not kept either.
    EXPECT_EQ("", KorvaSettingReader::GetLogLevel());
    EXPECT_EQ("", KorvaSettingReader::GetMemoryStrategy());
    EXPECT_EQ("", KorvaSettingReader::GetODBCInstLib());
    // A failed load still leaves the built-in default in force for the locale.
    EXPECT_EQ("en-US", KorvaSettingReader::GetDriverLocale());
}

// A file far larger than any settings need is refused at a cap, naming it, instead of being read
// into memory; a file just within the cap is read.
TEST_F(SettingReaderTest, AHugeFileIsRefusedNamingIt)
{
    const std::string huge = m_scratch.Path() + "/huge.ini";
    const std::string large = m_scratch.Path() + "/large.ini";
    {
        // The block closes both streams, so their content is written out before the reader opens
        // the files.
        std::ofstream out(huge);
        out << "[Driver]\n";
        // Each line takes 10 bytes plus the digits of its number, which makes 1,488,899 bytes with
        // the header, well over the limit of 1,048,576 that the error reports.
        for (int i = 0; i < 100000; ++i)
        {
            out << "Key" << i << "=value\n";
        }
        std::ofstream within(large);
        // The header, the setting, the padding and its line end add up to 1,000,021 bytes, just
        // under the limit. The padding is one long line of semicolons, which the parser has to
        // accept without an error.
        within << "[Driver]\nLogLevel=4\n" << std::string(1000000, ';') << "\n";
    }
    for (const std::string& path : {huge})
    {
        KorvaSettingReader::Finalize();
        KorvaSettingReader::InitializeInstance(korva_wstring("korva.ini"), korva_wstring("KORVAINI"),
                                               korva_wstring("Driver"));
        ScopedEnv korvaIni("KORVAINI", path.c_str());
        // Bounded: an endless file read without a cap would hold the test for ever.
        alarm(60);
        try
        {
            KorvaSettingReader::GetLogLevel();
            ADD_FAILURE() << path << ": no error";
        }
        catch (ProductException& e)
        {
            EXPECT_EQ("IniFileTooLarge", KeyOf(e)) << path;
            // Unlike the parse error, this one carries the full path, followed by the limit in
            // bytes.
            EXPECT_EQ((std::vector<std::string>{path, "1048576"}), ParamsOf(e));
        }
        // Cancels the pending alarm, whose signal would otherwise end the whole test process later
        // on.
        alarm(0);
        // The refusal is reported once. The load counts as done after it, so the next getter reads
        // an empty value instead of throwing again.
        EXPECT_EQ("", KorvaSettingReader::GetLogLevel()) << path;
    }
    KorvaSettingReader::Finalize();
    KorvaSettingReader::InitializeInstance(korva_wstring("korva.ini"), korva_wstring("KORVAINI"),
                                           korva_wstring("Driver"));
    ScopedEnv korvaIni("KORVAINI", large.c_str());
    EXPECT_EQ("4", KorvaSettingReader::GetLogLevel());
}

// What is not a regular file is no configuration file: a device without end, a FIFO without a
// writer and a folder are passed over as a missing file is, at once, and the defaults hold.
TEST_F(SettingReaderTest, WhatIsNoRegularFileIsPassedOverAtOnce)
{
    const std::string fifo = m_scratch.Path() + "/fifo.ini";
    const std::string folder = m_scratch.Path() + "/folder.ini";
    // Asserted because a FIFO or folder that was not created would simply be a missing file, and
    // the empty log level below would then prove nothing.
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    ASSERT_EQ(0, mkdir(folder.c_str(), 0700));
    // None of these names has a hidden counterpart in the scratch home folder (.zero, .fifo.ini,
    // .folder.ini), so the fallback comes up empty as well.
    for (const std::string& path : {std::string("/dev/zero"), fifo, folder})
    {
        KorvaSettingReader::Finalize();
        KorvaSettingReader::InitializeInstance(korva_wstring("korva.ini"), korva_wstring("KORVAINI"),
                                               korva_wstring("Driver"));
        ScopedEnv korvaIni("KORVAINI", path.c_str());
        // Bounded: an open of the FIFO or a read of the device would hold the test for ever.
        alarm(60);
        EXPECT_EQ("", KorvaSettingReader::GetLogLevel()) << path;
        alarm(0);
    }
    KorvaSettingReader::Finalize();
    KorvaSettingReader::InitializeInstance(korva_wstring("korva.ini"), korva_wstring("KORVAINI"),
                                           korva_wstring("Driver"));
}

TEST_F(SettingReaderTest, DefaultsWithoutFile)
{
    EXPECT_EQ("", KorvaSettingReader::GetMemoryLimit());
    EXPECT_EQ("", KorvaSettingReader::GetMemoryStrategy());
    EXPECT_FALSE(KorvaSettingReader::GetTraceToStdErr());
    // The path defaults are not uniform: the swap path is a bare dot, the log path ends in a
    // slash, and the two message paths are a lone slash.
    EXPECT_EQ(".", KorvaSettingReader::GetSwapFilePath());
    EXPECT_EQ("", KorvaSettingReader::GetODBCInstLib());
    EXPECT_EQ("./", KorvaSettingReader::GetLogPath());
    EXPECT_EQ("", KorvaSettingReader::GetLogNamespace());
    EXPECT_EQ("", KorvaSettingReader::GetLogLevel());
    EXPECT_EQ("en-US", KorvaSettingReader::GetDriverLocale());
    EXPECT_EQ("/", KorvaSettingReader::GetConfigErrorMessagesPath());
    EXPECT_EQ("/", KorvaSettingReader::GetErrorMessagesPath());
    EXPECT_EQ(-1, static_cast<int>(KorvaSettingReader::GetAppCharEncoding()));
    // 3 is the value the name UTF-32 gives in DriverManagerEncodingNames, while the -1 above
    // matches none of the values expected for an encoding name.
    EXPECT_EQ(3, static_cast<int>(KorvaSettingReader::GetDriverManagerEncoding()));
}

TEST_F(SettingReaderTest, SettersAddKeysThatAreNotHeld)
{
    KorvaSettingReader::SetLogPath("/var/log/korva");
    // The key is already held from SetLogPath, since case does not matter, so this second value is
    // ignored and /var/log/korva stays. Within a file it is the other way round: there the later
    // key wins.
    KorvaSettingReader::SetSetting("LOGPATH", "/elsewhere");
    KorvaSettingReader::SetSwapFilePath("/scratch");
    KorvaSettingReader::SetODBCInstLib("libodbcinst.so.2");
    KorvaSettingReader::SetLogNamespace("Korva::DSI");
    KorvaSettingReader::SetLogLevel("TRACE");
    KorvaSettingReader::SetDriverLocale("de-DE");
    KorvaSettingReader::SetErrorMessagesPath("/msgs");
    // The getter adds the closing slash that the stored value lacks.
    EXPECT_EQ("/var/log/korva/", KorvaSettingReader::GetLogPath());
    EXPECT_EQ("/scratch/", KorvaSettingReader::GetSwapFilePath());
    EXPECT_EQ("libodbcinst.so.2", KorvaSettingReader::GetODBCInstLib());
    EXPECT_EQ("Korva::DSI", KorvaSettingReader::GetLogNamespace());
    EXPECT_EQ("TRACE", KorvaSettingReader::GetLogLevel());
    EXPECT_EQ("de-DE", KorvaSettingReader::GetDriverLocale());
    // ReadSetting returns the stored text as it is, without a closing slash, so the test adds one.
    // The lower-case key finds what SetErrorMessagesPath stored.
    EXPECT_EQ("/msgs/", KorvaSettingReader::ReadSetting("errormessagespath") + "/");
}

TEST_F(SettingReaderTest, SetBeforeLoadWinsOverFile)
{
    ScopedEnv korvaIni("KORVAINI", (DATA_DIR + "/korva.ini").c_str());
    KorvaSettingReader::SetLogLevel("2");
    // Answered from memory: the file is not read yet.
    EXPECT_EQ("2", KorvaSettingReader::GetLogLevel());
    // This key is not held in memory, so the file is loaded now. Its log level of 6 must not
    // replace the 2 set before, which the next line checks.
    EXPECT_EQ("Korva Zevo", KorvaSettingReader::GetLogNamespace());
    EXPECT_EQ("2", KorvaSettingReader::GetLogLevel());
}

TEST_F(SettingReaderTest, TraceSwitchNeedsExactOne)
{
    KorvaSettingReader::SetSetting("TRACETOSTDERR", "1");
    EXPECT_TRUE(KorvaSettingReader::GetTraceToStdErr());
    // A held key is not overwritten, so "true" can only be tried on a new instance; on the old one
    // the "1" would remain.
    KorvaSettingReader::Finalize();
    KorvaSettingReader::InitializeInstance(korva_wstring("korva.ini"), korva_wstring("KORVAINI"),
                                           korva_wstring("Driver"));
    KorvaSettingReader::SetSetting("TRACETOSTDERR", "true");
    EXPECT_FALSE(KorvaSettingReader::GetTraceToStdErr());
}

TEST_F(SettingReaderTest, DriverManagerEncodingNames)
{
    struct Case
    {
        const char* name;
        int encoding; // -2: refused
    };
    // Names without regard to case.
    const Case cases[] = {{"UTF-8", 0},  {"UTF-16", 1}, {"UTF-32", 3},  {"utf-16", 1},
                          {"Utf-32", 3}, {"utf-8", 0},  {"latin1", -2}, {"UTF16", -2}};
    for (const Case& c : cases)
    {
        // Each name needs a new reader, because the first value set for a key stays.
        KorvaSettingReader::Finalize();
        KorvaSettingReader::InitializeInstance(korva_wstring("korva.ini"), korva_wstring("KORVAINI"),
                                               korva_wstring("Driver"));
        KorvaSettingReader::SetSetting("DRIVERMANAGERENCODING", c.name);
        if (-2 == c.encoding)
        {
            try
            {
                KorvaSettingReader::GetDriverManagerEncoding();
                ADD_FAILURE() << "no error for " << c.name;
            }
            catch (StartupInitException& e)
            {
                EXPECT_EQ("IllegalEncodingSetting", KeyOf(e));
                // Asserted, since the next lines index into the parameters.
                ASSERT_EQ(2u, e.GetMessageParams().size());
                // The error spells the setting in mixed case although it was set in capitals, and
                // then repeats the refused value exactly as given.
                EXPECT_EQ("DriverManagerEncoding", e.GetMessageParams()[0].GetAsUTF8());
                EXPECT_EQ(c.name, e.GetMessageParams()[1].GetAsUTF8());
            }
            continue;
        }
        EXPECT_EQ(c.encoding, static_cast<int>(KorvaSettingReader::GetDriverManagerEncoding())) << c.name;
    }
}

TEST_F(SettingReaderTest, AnsiEncodingNames)
{
    struct Case
    {
        const char* setting;
        const char* environment;
        int encoding; // -2: refused
    };
    // The environment variable outranks the setting: UTF-8 with latin1 in the environment gives 5,
    // the value of latin1. An empty setting leaves the choice to the variable, so UTF-32 there
    // gives 3.
    const Case cases[] = {
        {"UTF-8", nullptr, 0},  {"UTF-16", nullptr, 1},
        {"UTF-32", nullptr, 3}, {"utf-16", nullptr, 1},
        {"latin1", nullptr, 5}, {"UTF-8", "latin1", 5},
        {"", "UTF-32", 3},      {"no-such-code-page", nullptr, -2},
    };
    for (const Case& c : cases)
    {
        KorvaSettingReader::Finalize();
        KorvaSettingReader::InitializeInstance(korva_wstring("korva.ini"), korva_wstring("KORVAINI"),
                                               korva_wstring("Driver"));
        KorvaSettingReader::SetSetting("ANSIENCODING", c.setting);
        // Restored at the end of each pass, so one case's variable does not reach the next; a null
        // value unsets it.
        ScopedEnv environment("KORVA_APP_ANSI_ENCODING", c.environment);
        if (-2 == c.encoding)
        {
            try
            {
                KorvaSettingReader::GetAppCharEncoding();
                ADD_FAILURE() << "no error for " << c.setting;
            }
            catch (StartupInitException& e)
            {
                EXPECT_EQ("IllegalEncodingSetting", KeyOf(e));
                ASSERT_EQ(2u, e.GetMessageParams().size());
                EXPECT_EQ("ANSIEncoding", e.GetMessageParams()[0].GetAsUTF8());
                EXPECT_EQ(c.setting, e.GetMessageParams()[1].GetAsUTF8());
            }
            continue;
        }
        EXPECT_EQ(c.encoding, static_cast<int>(KorvaSettingReader::GetAppCharEncoding())) << c.setting;
    }
}

TEST_F(SettingReaderTest, EncodingGettersSurviveUnreadableFile)
{
    ScopedEnv korvaIni("KORVAINI", (DATA_DIR + "/bad.ini").c_str());
    // This is the first call to need the file, so the parse error that GetLogLevel would throw
    // arises here and has to be swallowed in favour of the default.
    EXPECT_EQ(-1, static_cast<int>(KorvaSettingReader::GetAppCharEncoding()));
    EXPECT_EQ(3, static_cast<int>(KorvaSettingReader::GetDriverManagerEncoding()));
}

// Runs without the fixture, so it creates and finalizes the instance itself.
TEST(SettingReaderLifecycle, OperationsNeedTheInstance)
{
    KorvaSettingReader::Finalize();
    EXPECT_THROW(KorvaSettingReader::ReadSetting("LogLevel"), ErrorException);
    // The locale getter falls back to its default even with no instance, where ReadSetting throws.
    EXPECT_EQ("en-US", KorvaSettingReader::GetDriverLocale());
    KorvaSettingReader::InitializeInstance(korva_wstring("a.ini"), korva_wstring("KORVAINI"),
                                           korva_wstring("S"));
    KorvaSettingReader::SetSetting("K", "first");
    // A second initialization is ignored while an instance exists, so the value stored under K
    // survives it and is still found as k.
    KorvaSettingReader::InitializeInstance(korva_wstring("b.ini"), korva_wstring("KORVAINI"),
                                           korva_wstring("S"));
    EXPECT_EQ("first", KorvaSettingReader::ReadSetting("k"));
    KorvaSettingReader::Finalize();
    // Finalizing again with no instance left must do no harm; SetUp relies on this too, as it
    // finalizes before the first initialization.
    KorvaSettingReader::Finalize();
}
