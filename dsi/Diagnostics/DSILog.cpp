#include "dsi/Diagnostics/DSILog.h"

#include "dsi/Driver/DSIDriverSingleton.h"
#include "dsi/Driver/IDriver.h"
#include "support/ErrorException.h"
#include "support/KorvaSettingReader.h"
#include "support/NumberConverter.h"
#include "support/Thread.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

using namespace Korva::Support;

namespace Korva
{
namespace DSI
{
namespace
{
const char* const LOGLEVEL_STRINGS[] = {"OFF  ", "FATAL", "ERROR", "WARN ", "INFO ", "DEBUG", "TRACE"};

const char* const LOG_LEVEL_NAMES[] = {"Off", "Fatal", "Error", "Warning", "Info", "Debug", "Trace"};

const char LOG_PREFIX[] = "LOG_";
const std::size_t LOG_PREFIX_LENGTH = sizeof(LOG_PREFIX) - 1;

// Opens (or creates) the log file for appending, only as a regular file of this process's user
// that no one else may read and that has no other name: logs hold statements and connection
// details, and the log folder may be shared, where another user could plant a link or a file to
// catch them. A new file is 0600
// whatever the umask; a wider existing one is narrowed to that. On failure returns -1 and says why.
int OpenOwnFile(const std::string& in_path, std::string& out_failure)
{
    // O_NONBLOCK: a planted FIFO must not hold the open.
    const int descriptor =
        open(in_path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (descriptor < 0)
    {
        out_failure = in_path + ": " + (ELOOP == errno ? "it is a symbolic link" : std::strerror(errno));
        return -1;
    }
    struct stat info;
    const char* refusal = nullptr;
    if (0 != fstat(descriptor, &info))
    {
        refusal = std::strerror(errno);
    }
    else if (!S_ISREG(info.st_mode))
    {
        refusal = "it is not a regular file";
    }
    else if (info.st_uid != geteuid())
    {
        refusal = "it belongs to another user";
    }
    else if (info.st_nlink > 1)
    {
        // A hard link is another name for a file someone else chose, as a symbolic link is.
        refusal = "it has more than one hard link";
    }
    else if (0 != (info.st_mode & (S_IRWXG | S_IRWXO)) && 0 != fchmod(descriptor, S_IRUSR | S_IWUSR))
    {
        refusal = "its mode, open to other users, could not be narrowed to 0600";
    }
    if (nullptr != refusal)
    {
        out_failure = in_path + ": " + refusal;
        close(descriptor);
        return -1;
    }
    const int flags = fcntl(descriptor, F_GETFL);
    if (flags >= 0)
    {
        fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
    }
    return descriptor;
}
} // namespace

DSILog::DSILog(const korva_wstring& in_fileName) : m_file(nullptr), m_level(LOG_OFF), m_ownsFile(false)
{
    m_level = ConvertStringToLogLevel(KorvaSettingReader::GetLogLevel());
    m_fileName = korva_wstring(KorvaSettingReader::GetLogPath()) + in_fileName;
    m_namespace = KorvaSettingReader::GetLogNamespace();
    m_locale = KorvaSettingReader::GetDriverLocale();
    if (LOG_OFF != m_level)
    {
        PrepareOStream();
    }
}

DSILog::DSILog(const std::string& in_fileName, LogLevel in_level, const std::string& in_namespace)
    : m_file(nullptr), m_level(in_level), m_fileName(in_fileName), m_namespace(in_namespace),
      m_ownsFile(false)
{
    m_locale = KorvaSettingReader::GetDriverLocale();
    if (LOG_OFF != m_level)
    {
        PrepareOStream();
    }
}

DSILog::~DSILog()
{
    ReleaseOStream();
}

const std::string& DSILog::GetOpenFailure() const
{
    return m_openFailure;
}

const std::string& DSILog::GetLocale() const
{
    return m_locale;
}

LogLevel DSILog::GetLogLevel() const
{
    return m_level;
}

// Each level's entry point tests level and filter first, so that a dropped call formats nothing.
#define KORVA_DSILOG_WRITE(level)                                                                            \
    if (!IsInLevel(level) || !IsInNamespace(in_namespace))                                                   \
    {                                                                                                        \
        return;                                                                                              \
    }                                                                                                        \
    va_list args;                                                                                            \
    va_start(args, in_format);                                                                               \
    LogLine(level, in_namespace, in_className, in_functionName, in_format, args);                            \
    va_end(args)

void DSILog::LogDebug(const char* in_namespace, const char* in_className, const char* in_functionName,
                      const char* in_format, ...)
{
    KORVA_DSILOG_WRITE(LOG_DEBUG);
}

void DSILog::LogError(const char* in_namespace, const char* in_className, const char* in_functionName,
                      const ErrorException& in_exception)
{
    // Without a registered driver there is no message source to produce the text.
    IDriver* driver = DSIDriverSingleton::GetDSIDriver();
    if (nullptr == driver)
    {
        return;
    }

    // The text is loaded even when errors are not logged: the exception keeps it for its report.
    korva_wstring text = in_exception.GetMessageText(driver->GetMessageSource(), m_locale);
    LogError(in_namespace, in_className, in_functionName, "%s", text.GetAsUTF8().c_str());
}

void DSILog::LogError(const char* in_namespace, const char* in_className, const char* in_functionName,
                      const char* in_format, ...)
{
    KORVA_DSILOG_WRITE(LOG_ERROR);
}

void DSILog::LogFatal(const char* in_namespace, const char* in_className, const char* in_functionName,
                      const char* in_format, ...)
{
    KORVA_DSILOG_WRITE(LOG_FATAL);
}

void DSILog::LogFunctionEntrance(const char* in_namespace, const char* in_className,
                                 const char* in_functionName)
{
    if (LOG_TRACE <= m_level)
    {
        LogTrace(in_namespace, in_className, in_functionName, "+++++ enter +++++");
    }
}

void DSILog::LogInfo(const char* in_namespace, const char* in_className, const char* in_functionName,
                     const char* in_format, ...)
{
    KORVA_DSILOG_WRITE(LOG_INFO);
}

void DSILog::LogTrace(const char* in_namespace, const char* in_className, const char* in_functionName,
                      const char* in_format, ...)
{
    KORVA_DSILOG_WRITE(LOG_TRACE);
}

void DSILog::LogWarning(const char* in_namespace, const char* in_className, const char* in_functionName,
                        const char* in_format, ...)
{
    KORVA_DSILOG_WRITE(LOG_WARNING);
}

#undef KORVA_DSILOG_WRITE

void DSILog::SetLocale(const std::string& in_locale)
{
    m_locale = in_locale;
}

void DSILog::SetLogLevel(LogLevel in_level)
{
    CriticalSectionGuard guard(m_lock);
    m_level = in_level;
    if (LOG_OFF != m_level)
    {
        PrepareOStream();
    }
    else
    {
        ReleaseOStream();
    }
}

void DSILog::SetLogNamespace(const std::string& in_namespace)
{
    m_namespace = in_namespace;
}

void DSILog::FormatLogLine(LogLevel in_level, const char* in_namespace, const char* in_className,
                           const char* in_functionName, const char* in_format, std::string& io_line)
{
    char timeText[32] = {0};
    time_t now = time(nullptr);
    struct tm localNow;
    if (nullptr != localtime_r(&now, &localNow))
    {
        strftime(timeText, sizeof(timeText), "%b %d %H:%M:%S ", &localNow);
    }

    io_line += timeText;
    io_line += ConvertLogLevelToCString(in_level);
    io_line += ' ';
    // The POSIX thread handle (an integer or a pointer, by platform), cut to 32 bits.
    korva_unsigned_native threadHandle = (korva_unsigned_native)(Thread::GetThreadId());
    io_line += NumberConverter::ConvertUInt32ToString(static_cast<korva_uint32>(threadHandle));
    io_line += ' ';
    io_line += in_className;
    io_line += "::";
    io_line += in_functionName;
    io_line += ": ";
    io_line += in_format;
    io_line += '\n';
}

bool DSILog::IsInLevel(LogLevel in_level) const
{
    return (LOG_OFF != m_level) && (in_level <= m_level);
}

bool DSILog::IsInNamespace(const char* in_namespace) const
{
    return 0 == strncmp(in_namespace, m_namespace.c_str(), m_namespace.size());
}

const char* DSILog::ConvertLogLevelToCString(LogLevel in_level)
{
    if ((LOG_OFF <= in_level) && (in_level <= LOG_TRACE))
    {
        return LOGLEVEL_STRINGS[in_level];
    }
    return "UNKWN";
}

std::string DSILog::ConvertLogLevelToString(LogLevel in_level)
{
    return ConvertLogLevelToCString(in_level);
}

LogLevel DSILog::ConvertStringToLogLevel(const std::string& in_text)
{
    if (in_text.empty())
    {
        return LOG_OFF;
    }

    std::string name = in_text;
    if ((in_text.size() > LOG_PREFIX_LENGTH) &&
        (0 == strncasecmp(in_text.c_str(), LOG_PREFIX, LOG_PREFIX_LENGTH)))
    {
        name = in_text.substr(LOG_PREFIX_LENGTH);
    }

    for (int level = LOG_OFF; level <= LOG_TRACE; ++level)
    {
        if ((0 == strcasecmp(name.c_str(), LOG_LEVEL_NAMES[level])) || (name == std::to_string(level)))
        {
            return static_cast<LogLevel>(level);
        }
    }

    // Any other number is clamped; the whole text, prefix included, must be one.
    try
    {
        korva_int32 number = NumberConverter::ConvertStringToInt32(in_text, true);
        if (number > LOG_TRACE)
        {
            return LOG_TRACE;
        }
        if (number < LOG_OFF)
        {
            return LOG_OFF;
        }
        return static_cast<LogLevel>(number);
    }
    catch (const ErrorException&)
    {
        return LOG_OFF;
    }
}

LogLevel DSILog::ConvertStringToLogLevel(const korva_wstring& in_text)
{
    return ConvertStringToLogLevel(in_text.GetAsUTF8());
}

void DSILog::LogLine(LogLevel in_level, const char* in_namespace, const char* in_className,
                     const char* in_functionName, const char* in_format, va_list in_args)
{
    std::string line;
    line.reserve(256);
    FormatLogLine(in_level, in_namespace, in_className, in_functionName, in_format, line);

    CriticalSectionGuard guard(m_lock);
    if (nullptr != m_file)
    {
        vfprintf(m_file, line.c_str(), in_args);
        fflush(m_file);
    }
}

void DSILog::PrepareOStream()
{
    if (nullptr != m_file)
    {
        return;
    }

    if (0 != m_fileName.GetLength())
    {
        const std::string path = m_fileName.GetAsPlatformString();
        const int descriptor = OpenOwnFile(path, m_openFailure);
        if (descriptor >= 0)
        {
            m_file = fdopen(descriptor, "a+");
            if (nullptr != m_file)
            {
                m_ownsFile = true;
                m_openFailure.clear();
                return;
            }
            m_openFailure = path + ": " + std::strerror(errno);
            close(descriptor);
        }
    }
    m_file = stderr;
    m_ownsFile = false;
}

void DSILog::ReleaseOStream()
{
    if ((nullptr != m_file) && m_ownsFile)
    {
        fflush(m_file);
        fclose(m_file);
    }
    m_file = nullptr;
    m_ownsFile = false;
}
} // namespace DSI
} // namespace Korva
