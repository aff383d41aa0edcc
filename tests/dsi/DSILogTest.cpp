// The file log: level names and parsing, the line layout, filters, streams and error texts.
#include "dsi/Diagnostics/DSILog.h"

#include "DSITestSupport.h"

#include <gtest/gtest.h>

#include <printf.h>
#include <pthread.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <thread>

using namespace Korva::DSI;
using namespace Korva::DSITest;
using namespace Korva::Support;

namespace
{
struct LevelTextCase
{
    const char* m_text;
    LogLevel m_level;
};

class LogLevelFromTextTest : public ::testing::TestWithParam<LevelTextCase>
{
};

TEST_P(LogLevelFromTextTest, Parses)
{
    EXPECT_EQ(GetParam().m_level, DSILog::ConvertStringToLogLevel(std::string(GetParam().m_text)));
    EXPECT_EQ(GetParam().m_level, DSILog::ConvertStringToLogLevel(korva_wstring(GetParam().m_text)));
}

INSTANTIATE_TEST_SUITE_P(
    SettingValues, LogLevelFromTextTest,
    ::testing::Values(
        LevelTextCase{"LOG_TRACE", LOG_TRACE}, LevelTextCase{"trace", LOG_TRACE},
        LevelTextCase{"TRACE", LOG_TRACE}, LevelTextCase{"6", LOG_TRACE},
        LevelTextCase{"log_trace", LOG_TRACE}, LevelTextCase{"LOG_WARNING", LOG_WARNING},
        LevelTextCase{"warning", LOG_WARNING}, LevelTextCase{"WARN", LOG_OFF}, LevelTextCase{"9", LOG_TRACE},
        LevelTextCase{"-2", LOG_OFF}, LevelTextCase{"LOG_", LOG_OFF}, LevelTextCase{"", LOG_OFF},
        LevelTextCase{"Off", LOG_OFF}, LevelTextCase{"LOG_OFF", LOG_OFF}, LevelTextCase{"fatal", LOG_FATAL},
        LevelTextCase{"1", LOG_FATAL}, LevelTextCase{"Error", LOG_ERROR}, LevelTextCase{"LOG_2", LOG_ERROR},
        LevelTextCase{"INFO", LOG_INFO}, LevelTextCase{"Debug", LOG_DEBUG}, LevelTextCase{"5", LOG_DEBUG},
        LevelTextCase{"LOG_9", LOG_OFF}, LevelTextCase{" 6", LOG_OFF}, LevelTextCase{"6 ", LOG_OFF},
        LevelTextCase{"99999999999", LOG_OFF}, LevelTextCase{"verbose", LOG_OFF}));

TEST(LogLevelNameTest, FiveCharacterNames)
{
    const char* const names[] = {"OFF  ", "FATAL", "ERROR", "WARN ", "INFO ", "DEBUG", "TRACE"};
    for (int level = LOG_OFF; level <= LOG_TRACE; ++level)
    {
        EXPECT_STREQ(names[level], DSILog::ConvertLogLevelToCString(static_cast<LogLevel>(level)));
        EXPECT_EQ(names[level], DSILog::ConvertLogLevelToString(static_cast<LogLevel>(level)));
    }
    EXPECT_STREQ("UNKWN", DSILog::ConvertLogLevelToCString(static_cast<LogLevel>(9)));
    EXPECT_EQ("UNKWN", DSILog::ConvertLogLevelToString(static_cast<LogLevel>(7)));
}

std::string ThreadIdText()
{
    return std::to_string(static_cast<korva_uint32>((korva_unsigned_native)pthread_self()));
}

// Month abbreviation, day, time, level name, thread id, then class::function and the message.
std::regex LinePattern(const std::string& in_levelName, const std::string& in_rest)
{
    return std::regex("[A-Z][a-z]{2} [0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} " + in_levelName + " " +
                      ThreadIdText() + " " + in_rest + "\n");
}

std::vector<std::string> Lines(const std::string& in_text)
{
    std::vector<std::string> lines;
    std::istringstream stream(in_text);
    for (std::string line; std::getline(stream, line);)
    {
        lines.push_back(line + "\n");
    }
    return lines;
}

class LogFileTest : public ::testing::Test
{
protected:
    std::string LogPath() const { return m_folder.Path() + "/test.log"; }
    std::string Content() const { return ReadFile(LogPath()); }

    SettingsScope m_settings;
    TempFolder m_folder;
};

TEST_F(LogFileTest, LineLayout)
{
    {
        DSILog log(LogPath(), LOG_INFO, "");
        log.LogInfo("Korva::DSI", "C", "F", "T %d %s", 5, "five");
    }
    std::string content = Content();
    EXPECT_TRUE(std::regex_match(content, LinePattern("INFO ", "C::F: T 5 five"))) << content;
}

struct LevelCallCase
{
    LogLevel m_level;
    const char* m_name;
    void (*m_call)(ILogger&);
};

class LogLevelCallTest : public LogFileTest, public ::testing::WithParamInterface<LevelCallCase>
{
};

TEST_P(LogLevelCallTest, WritesItsLevelNameAtTrace)
{
    {
        DSILog log(LogPath(), LOG_TRACE, "");
        GetParam().m_call(log);
    }
    std::string content = Content();
    EXPECT_TRUE(std::regex_match(content, LinePattern(GetParam().m_name, "Cls::Fn: message"))) << content;
}

// Lets every call through up to the call's own level, nothing above it.
TEST_P(LogLevelCallTest, WrittenOnlyWhenTheLogLevelReachesIt)
{
    for (int threshold = LOG_OFF; threshold <= LOG_TRACE; ++threshold)
    {
        std::filesystem::remove(LogPath());
        {
            DSILog log(LogPath(), static_cast<LogLevel>(threshold), "");
            GetParam().m_call(log);
        }
        EXPECT_EQ(threshold >= GetParam().m_level, !Content().empty()) << "threshold " << threshold;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Calls, LogLevelCallTest,
    ::testing::Values(
        LevelCallCase{LOG_FATAL, "FATAL",
                      [](ILogger& io_log) { io_log.LogFatal("Korva::DSI", "Cls", "Fn", "message"); }},
        LevelCallCase{LOG_ERROR, "ERROR",
                      [](ILogger& io_log) { io_log.LogError("Korva::DSI", "Cls", "Fn", "message"); }},
        LevelCallCase{LOG_WARNING, "WARN ",
                      [](ILogger& io_log) { io_log.LogWarning("Korva::DSI", "Cls", "Fn", "message"); }},
        LevelCallCase{LOG_INFO, "INFO ",
                      [](ILogger& io_log) { io_log.LogInfo("Korva::DSI", "Cls", "Fn", "message"); }},
        LevelCallCase{LOG_DEBUG, "DEBUG",
                      [](ILogger& io_log) { io_log.LogDebug("Korva::DSI", "Cls", "Fn", "message"); }},
        LevelCallCase{LOG_TRACE, "TRACE",
                      [](ILogger& io_log) { io_log.LogTrace("Korva::DSI", "Cls", "Fn", "message"); }}),
    [](const ::testing::TestParamInfo<LevelCallCase>& in_info)
    {
        std::string name = DSILog::ConvertLogLevelToString(in_info.param.m_level);
        return name.substr(0, name.find(' '));
    });

TEST_F(LogFileTest, NamespaceFilter)
{
    {
        DSILog log(LogPath(), LOG_INFO, "Korva::DSI");
        log.LogInfo("Korva::DSI", "C", "F", "dsi");
        log.LogInfo("Korva::ODBC", "C", "F", "odbc");
        log.LogInfo("Korva::DSIExtra", "C", "F", "longer namespace");
        log.LogInfo("Korva", "C", "F", "shorter namespace");
        EXPECT_TRUE(log.IsInNamespace("Korva::DSI"));
        EXPECT_FALSE(log.IsInNamespace("Korva::ODBC"));

        log.SetLogNamespace("");
        log.LogInfo("Korva::ODBC", "C", "F", "after clearing");
    }
    std::vector<std::string> lines = Lines(Content());
    ASSERT_EQ(3u, lines.size()) << Content();
    EXPECT_TRUE(std::regex_match(lines[0], LinePattern("INFO ", "C::F: dsi")));
    EXPECT_TRUE(std::regex_match(lines[1], LinePattern("INFO ", "C::F: longer namespace")));
    EXPECT_TRUE(std::regex_match(lines[2], LinePattern("INFO ", "C::F: after clearing")));
}

TEST_F(LogFileTest, FunctionEntranceAtTraceOnly)
{
    {
        DSILog log(LogPath(), LOG_DEBUG, "");
        log.LogFunctionEntrance("Korva::DSI", "C", "F");
        log.SetLogLevel(LOG_TRACE);
        log.LogFunctionEntrance("Korva::DSI", "C", "F");
        log.SetLogNamespace("Korva::ODBC");
        log.LogFunctionEntrance("Korva::DSI", "C", "F");
    }
    std::vector<std::string> lines = Lines(Content());
    ASSERT_EQ(1u, lines.size()) << Content();
    EXPECT_TRUE(
        std::regex_match(lines[0], LinePattern("TRACE", "C::F: \\+\\+\\+\\+\\+ enter \\+\\+\\+\\+\\+")));
}

TEST_F(LogFileTest, LevelZeroOpensNothing)
{
    DSILog log(LogPath(), LOG_OFF, "");
    log.LogFatal("Korva::DSI", "C", "F", "dropped");
    EXPECT_FALSE(std::filesystem::exists(LogPath()));
    EXPECT_FALSE(log.IsInLevel(LOG_OFF));

    log.SetLogLevel(LOG_FATAL);
    EXPECT_TRUE(std::filesystem::exists(LogPath()));
}

// Lowering to 0 closes the file; raising again reopens it by name for appending.
TEST_F(LogFileTest, OffClosesAndRaisingReopens)
{
    DSILog log(LogPath(), LOG_INFO, "");
    log.LogInfo("Korva::DSI", "C", "F", "first");
    log.SetLogLevel(LOG_OFF);
    log.LogInfo("Korva::DSI", "C", "F", "while off");
    std::vector<std::string> lines = Lines(Content());
    ASSERT_EQ(1u, lines.size()) << Content();
    EXPECT_TRUE(std::regex_match(lines[0], LinePattern("INFO ", "C::F: first")));

    log.SetLogLevel(LOG_INFO);
    log.LogInfo("Korva::DSI", "C", "F", "second");
    lines = Lines(Content());
    ASSERT_EQ(2u, lines.size()) << Content();
    EXPECT_TRUE(std::regex_match(lines[1], LinePattern("INFO ", "C::F: second")));

    // A file removed while the log was off is made anew.
    log.SetLogLevel(LOG_OFF);
    std::filesystem::remove(LogPath());
    log.SetLogLevel(LOG_INFO);
    log.LogInfo("Korva::DSI", "C", "F", "third");
    lines = Lines(Content());
    ASSERT_EQ(1u, lines.size()) << Content();
    EXPECT_TRUE(std::regex_match(lines[0], LinePattern("INFO ", "C::F: third")));
}

TEST_F(LogFileTest, AppendsToAnExistingFile)
{
    m_folder.Write("test.log", "earlier run\n");
    {
        DSILog log(LogPath(), LOG_INFO, "");
        log.LogInfo("Korva::DSI", "C", "F", "appended");
    }
    std::vector<std::string> lines = Lines(Content());
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("earlier run\n", lines[0]);
}

TEST_F(LogFileTest, UnopenableFileFallsBackToStandardError)
{
    std::string path = m_folder.Path() + "/no/such/folder/test.log";
    DSILog log(path, LOG_INFO, "");

    ::testing::internal::CaptureStderr();
    log.LogInfo("Korva::DSI", "C", "F", "to stderr");
    std::string captured = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(std::regex_match(captured, LinePattern("INFO ", "C::F: to stderr"))) << captured;

    // Off and on again tries the file again, and falls back again.
    log.SetLogLevel(LOG_OFF);
    log.SetLogLevel(LOG_WARNING);
    ::testing::internal::CaptureStderr();
    log.LogWarning("Korva::DSI", "C", "F", "again");
    captured = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(std::regex_match(captured, LinePattern("WARN ", "C::F: again"))) << captured;
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(LogFileTest, SettingsGiveLevelFolderFilterAndLocale)
{
    KorvaSettingReader::SetLogLevel("LOG_DEBUG");
    KorvaSettingReader::SetLogPath(m_folder.Path());
    KorvaSettingReader::SetLogNamespace("Korva::DSI");
    KorvaSettingReader::SetDriverLocale("de-DE");
    {
        DSILog log(korva_wstring("test.log"));
        EXPECT_EQ(LOG_DEBUG, log.GetLogLevel());
        EXPECT_EQ("de-DE", log.GetLocale());
        log.LogDebug("Korva::DSI", "C", "F", "debug");
        log.LogDebug("Korva::ODBC", "C", "F", "filtered");
        log.LogTrace("Korva::DSI", "C", "F", "above the level");
    }
    std::vector<std::string> lines = Lines(Content());
    ASSERT_EQ(1u, lines.size()) << Content();
    EXPECT_TRUE(std::regex_match(lines[0], LinePattern("DEBUG", "C::F: debug")));
}

TEST_F(LogFileTest, DefaultsWithoutSettings)
{
    DSILog log(korva_wstring("test.log"));
    EXPECT_EQ(LOG_OFF, log.GetLogLevel());
    EXPECT_EQ("en-US", log.GetLocale());
    // The folder defaults to the current one; level 0 opened nothing there.
    EXPECT_FALSE(std::filesystem::exists("test.log"));

    log.SetLocale("fr-FR");
    EXPECT_EQ("fr-FR", log.GetLocale());
}

// Counts the lines a log formats.
class CountingLog : public DSILog
{
public:
    using DSILog::DSILog;

    void FormatLogLine(LogLevel in_level, const char* in_namespace, const char* in_className,
                       const char* in_functionName, const char* in_format, std::string& io_line) override
    {
        ++m_formatted;
        DSILog::FormatLogLine(in_level, in_namespace, in_className, in_functionName, in_format, io_line);
    }

    int m_formatted = 0;
};

// A printf conversion of our own whose every use is counted.
int g_countedConversions = 0;

int PrintCounted(FILE* io_stream, const struct printf_info*, const void* const*)
{
    ++g_countedConversions;
    return fprintf(io_stream, "counted");
}

int CountedArgInfo(const struct printf_info*, size_t in_count, int* out_types, int*)
{
    if (0 < in_count)
    {
        out_types[0] = PA_INT;
    }
    return 1;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"
#pragma GCC diagnostic ignored "-Wformat-extra-args"
// A call that the level or the filter drops neither builds the line nor converts an argument.
TEST_F(LogFileTest, DroppedCallsFormatNothing)
{
    ASSERT_EQ(0, register_printf_specifier('Y', PrintCounted, CountedArgInfo));
    g_countedConversions = 0;
    {
        CountingLog log(LogPath(), LOG_WARNING, "Korva::DSI");
        log.LogInfo("Korva::DSI", "C", "F", "below the level %Y", 1);
        log.LogTrace("Korva::DSI", "C", "F", "below the level %Y", 1);
        log.LogWarning("Korva::ODBC", "C", "F", "outside the namespace %Y", 1);
        log.LogFunctionEntrance("Korva::DSI", "C", "F");
        EXPECT_EQ(0, log.m_formatted);
        EXPECT_EQ(0, g_countedConversions);

        log.LogWarning("Korva::DSI", "C", "F", "written %Y", 1);
        EXPECT_EQ(1, log.m_formatted);
        EXPECT_EQ(1, g_countedConversions);
    }
    EXPECT_TRUE(std::regex_match(Content(), LinePattern("WARN ", "C::F: written counted"))) << Content();
}
#pragma GCC diagnostic pop

// Gives the exception's key back as its text, counting the lookups.
class KeyEchoSource : public IMessageSource
{
public:
    int m_lookups = 0;
    std::string m_lastLocale;

    void LoadMessage(const std::string& in_locale, const korva_wstring& in_key, korva_int32 in_componentId,
                     korva_wstring& out_text) override
    {
        korva_int32 nativeErrorCode = 0;
        LoadMessage(in_locale, in_key, in_componentId, out_text, nativeErrorCode);
    }
    void LoadMessage(const std::string& in_locale, const korva_wstring& in_key, korva_int32,
                     korva_wstring& out_text, korva_int32& out_nativeErrorCode) override
    {
        ++m_lookups;
        m_lastLocale = in_locale;
        out_text = korva_wstring("text of ") + in_key + korva_wstring(" ✓");
        out_nativeErrorCode = 77;
    }
    void LoadMessage(const std::string& in_locale, const korva_wstring& in_key, korva_int32 in_componentId,
                     const std::vector<korva_wstring>&, korva_wstring& out_text) override
    {
        LoadMessage(in_locale, in_key, in_componentId, out_text);
    }
    void LoadMessage(const std::string& in_locale, const korva_wstring& in_key, korva_int32 in_componentId,
                     const std::vector<korva_wstring>&, korva_wstring& out_text,
                     korva_int32& out_nativeErrorCode) override
    {
        LoadMessage(in_locale, in_key, in_componentId, out_text, out_nativeErrorCode);
    }
};

TEST_F(LogFileTest, ErrorExceptionIsWrittenInTheLogsLocale)
{
    KeyEchoSource source;
    RecordingLogger driverLog;
    RegisteredDriver driver(&driverLog, &source);
    ErrorException error(DIAG_HY000, 3, korva_wstring("SomeKey"), -1, -1);
    {
        DSILog log(LogPath(), LOG_ERROR, "");
        log.SetLocale("de-DE");
        log.LogError("Korva::DSI", "C", "F", error);
    }
    EXPECT_EQ("de-DE", source.m_lastLocale);
    EXPECT_TRUE(std::regex_match(Content(), LinePattern("ERROR", "C::F: text of SomeKey ✓"))) << Content();
}

// Errors off: no line, but the exception's text is loaded for its later report.
TEST_F(LogFileTest, ErrorExceptionTextIsLoadedEvenWhenNotWritten)
{
    KeyEchoSource source;
    RecordingLogger driverLog;
    RegisteredDriver driver(&driverLog, &source);
    ErrorException error(DIAG_HY000, 3, korva_wstring("SomeKey"), -1, -1);
    {
        DSILog log(LogPath(), LOG_OFF, "");
        log.LogError("Korva::DSI", "C", "F", error);
    }
    EXPECT_EQ(1, source.m_lookups);
    EXPECT_EQ("text of SomeKey ✓", error.GetMessageKeyOrText().GetAsUTF8());
    EXPECT_FALSE(std::filesystem::exists(LogPath()));
}

TEST_F(LogFileTest, ErrorExceptionWithoutRegisteredDriverWritesNothing)
{
    ASSERT_EQ(nullptr, DSIDriverSingleton::GetDSIDriver());
    ErrorException error(DIAG_HY000, 3, korva_wstring("SomeKey"), -1, -1);
    {
        DSILog log(LogPath(), LOG_TRACE, "");
        log.LogError("Korva::DSI", "C", "F", error);
    }
    EXPECT_EQ("", Content());
    EXPECT_EQ("SomeKey", error.GetMessageKeyOrText().GetAsUTF8());
}

// Lines of several threads come out whole, each with its own thread's id.
TEST_F(LogFileTest, LinesOfThreadsDoNotInterleave)
{
    const int threadCount = 4;
    const int linesPerThread = 200;
    {
        DSILog log(LogPath(), LOG_INFO, "");
        std::vector<std::thread> threads;
        for (int t = 0; t < threadCount; ++t)
        {
            threads.emplace_back(
                [&log, t]()
                {
                    for (int i = 0; i < linesPerThread; ++i)
                    {
                        log.LogInfo("Korva::DSI", "C", "F", "thread %d line %d %s", t, i,
                                    std::string(100, 'x').c_str());
                    }
                });
        }
        for (std::thread& thread : threads)
        {
            thread.join();
        }
    }
    std::vector<std::string> lines = Lines(Content());
    ASSERT_EQ(static_cast<std::size_t>(threadCount * linesPerThread), lines.size());
    std::regex pattern(
        "[A-Z][a-z]{2} [0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} INFO  [0-9]+ C::F: thread [0-3] line "
        "[0-9]+ x{100}\n");
    for (const std::string& line : lines)
    {
        EXPECT_TRUE(std::regex_match(line, pattern)) << line;
    }
}
} // namespace
