// Shared pieces of the DSI unit tests: driver-wide settings for one test, a temporary folder,
// a log that records its lines and a driver to register.
#ifndef KORVA_TESTS_DSI_DSITESTSUPPORT_H
#define KORVA_TESTS_DSI_DSITESTSUPPORT_H

#include "dsi/Driver/DSIDriverSingleton.h"
#include "dsi/Driver/IDriver.h"
#include "support/AttributeData.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "support/IMessageSource.h"
#include "support/KorvaSettingReader.h"
#include "support/korva_wstring.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Korva
{
namespace DSITest
{
// Gives the test a fresh settings reader whose configuration file exists nowhere, so that only
// the values the test sets are seen; the reader is finalised afterwards.
class SettingsScope
{
public:
    SettingsScope()
    {
        Support::KorvaSettingReader::Finalize();
        Support::KorvaSettingReader::InitializeInstance(
            Support::korva_wstring("zevo-dsi-tests-absent.ini"),
            Support::korva_wstring("ZEVO_DSI_TESTS_NO_SUCH_VARIABLE"), Support::korva_wstring("Driver"));
    }
    ~SettingsScope() { Support::KorvaSettingReader::Finalize(); }

    SettingsScope(const SettingsScope&) = delete;
    SettingsScope& operator=(const SettingsScope&) = delete;
};

// A folder of the test's own under the system's temporary folder, removed afterwards.
class TempFolder
{
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zevo-dsi-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        m_path = mkdtemp(buffer.data());
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }

    // Writes in_content to the file at in_relativePath, making folders as needed.
    std::string Write(const std::string& in_relativePath, const std::string& in_content) const
    {
        std::filesystem::path path = std::filesystem::path(m_path) / in_relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << in_content;
        return path.string();
    }

private:
    std::string m_path;
};

inline std::string ReadFile(const std::string& in_path)
{
    std::ifstream in(in_path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One recorded call of a RecordingLogger.
struct LoggedLine
{
    Support::LogLevel m_level;
    std::string m_function;
    std::string m_message;
};

// Records each call's level, function and formatted message; can be told to throw from
// LogWarning, to check how callers survive a failing log.
class RecordingLogger : public Support::ILogger
{
public:
    enum ThrowKind
    {
        THROW_NOTHING,
        THROW_ERROR_EXCEPTION,
        THROW_STD_EXCEPTION,
        THROW_OTHER
    };

    std::vector<LoggedLine> m_lines;
    ThrowKind m_throwOnWarning = THROW_NOTHING;
    std::string m_locale = "en-US";

    const std::string& GetLocale() const override { return m_locale; }
    Support::LogLevel GetLogLevel() const override { return Support::LOG_TRACE; }

    void LogDebug(const char*, const char*, const char* in_function, const char* in_format, ...) override
    {
        va_list args;
        va_start(args, in_format);
        Record(Support::LOG_DEBUG, in_function, in_format, args);
        va_end(args);
    }
    void LogError(const char*, const char*, const char* in_function, const Support::ErrorException&) override
    {
        m_lines.push_back(LoggedLine{Support::LOG_ERROR, in_function, "<exception>"});
    }
    void LogError(const char*, const char*, const char* in_function, const char* in_format, ...) override
    {
        va_list args;
        va_start(args, in_format);
        Record(Support::LOG_ERROR, in_function, in_format, args);
        va_end(args);
    }
    void LogFatal(const char*, const char*, const char* in_function, const char* in_format, ...) override
    {
        va_list args;
        va_start(args, in_format);
        Record(Support::LOG_FATAL, in_function, in_format, args);
        va_end(args);
    }
    void LogFunctionEntrance(const char*, const char*, const char* in_function) override
    {
        m_lines.push_back(LoggedLine{Support::LOG_TRACE, in_function, "+++++ enter +++++"});
    }
    void LogInfo(const char*, const char*, const char* in_function, const char* in_format, ...) override
    {
        va_list args;
        va_start(args, in_format);
        Record(Support::LOG_INFO, in_function, in_format, args);
        va_end(args);
    }
    void LogTrace(const char*, const char*, const char* in_function, const char* in_format, ...) override
    {
        va_list args;
        va_start(args, in_format);
        Record(Support::LOG_TRACE, in_function, in_format, args);
        va_end(args);
    }
    void LogWarning(const char*, const char*, const char* in_function, const char* in_format, ...) override;
    void SetLocale(const std::string& in_locale) override { m_locale = in_locale; }
    void SetLogLevel(Support::LogLevel) override {}

    // The messages of the recorded lines of one level, in order.
    std::vector<std::string> Messages(Support::LogLevel in_level) const
    {
        std::vector<std::string> messages;
        for (const LoggedLine& line : m_lines)
        {
            if (line.m_level == in_level)
            {
                messages.push_back(line.m_message);
            }
        }
        return messages;
    }

private:
    void Record(Support::LogLevel in_level, const char* in_function, const char* in_format, va_list in_args)
    {
        char buffer[1024];
        vsnprintf(buffer, sizeof(buffer), in_format, in_args);
        m_lines.push_back(LoggedLine{in_level, in_function, buffer});
    }
};

inline void RecordingLogger::LogWarning(const char*, const char*, const char* in_function,
                                        const char* in_format, ...)
{
    switch (m_throwOnWarning)
    {
    case THROW_NOTHING:
        break;
    case THROW_ERROR_EXCEPTION:
        throw Support::ErrorException(Support::DIAG_HY000, 3, Support::korva_wstring("LogBroken"), -1, -1);
    case THROW_STD_EXCEPTION:
        throw std::runtime_error("log broken");
    case THROW_OTHER:
        throw 42;
    }
    va_list args;
    va_start(args, in_format);
    Record(Support::LOG_WARNING, in_function, in_format, args);
    va_end(args);
}

// A driver that hands out the given log and message source (neither owned) and is registered
// with the driver singleton for the test's lifetime.
class RegisteredDriver : public DSI::IDriver
{
public:
    RegisteredDriver(Support::ILogger* in_log, Support::IMessageSource* in_messageSource)
        : m_log(in_log), m_messageSource(in_messageSource)
    {
        DSI::DSIDriverSingleton::SetInstance(this);
    }
    ~RegisteredDriver() override { DSI::DSIDriverSingleton::SetInstance(nullptr); }

    Support::ILogger* GetDriverLog() override { return m_log; }
    Support::IMessageSource* GetMessageSource() override { return m_messageSource; }

    // The rest of the driver interface; registration reads the chunk sizes.
    DSI::IEnvironment* CreateEnvironment() override { return nullptr; }
    DSI::DSIEventHandler GetEventHandler() override { return nullptr; }
    korva_uint32 GetInstanceID() override { return m_instanceId; }
    Support::AttributeData* GetProperty(DSI::DSIDriverPropertyKey) override { return m_chunkSize.get(); }
    bool IsDriverUnloading() override { return false; }
    void SetDriverUnloadingFlag() override {}
    void SetInstanceID(korva_uint32 in_instanceId) override { m_instanceId = in_instanceId; }
    Support::UtilityFactory* CreateUtilityFactory() override { return nullptr; }

private:
    Support::ILogger* m_log;
    Support::IMessageSource* m_messageSource;
    std::unique_ptr<Support::AttributeData> m_chunkSize{
        Support::AttributeData::MakeNewInt32AttributeData(65532)};
    korva_uint32 m_instanceId = 0;
};
} // namespace DSITest
} // namespace Korva

#endif
