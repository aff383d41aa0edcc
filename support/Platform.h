// The process-wide holder of the support library's shared services.
#ifndef KORVA_SUPPORT_PLATFORM_H
#define KORVA_SUPPORT_PLATFORM_H

#include "support/EncodingType.h"

#include <string>

namespace Korva
{
namespace Support
{
class CriticalSection;
class IODBCStringConverter;
class IWStreamConverterFactory;
class IWStringConverter;
class korva_wstring;

// Exactly one exists per process: the ODBC driver object makes it while the library loads,
// publishes it in s_platform and deletes it at unload. Until then korva_wstring decodes and
// encodes through ICU directly.
class Platform
{
public:
    // Makes the string converter and the stream converter factory and sets the trace switch;
    // does not publish itself in s_platform.
    explicit Platform(bool in_traceToStdErr);

    // Deletes the services and then releases all of ICU's cached data.
    virtual ~Platform();

    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // The ODBC string converter, made on the first call with the driver-manager encoding then
    // in force; the same object for every caller and thread.
    IODBCStringConverter* GetODBCStringConverter();

    // The whole-string converter behind every korva_wstring conversion.
    IWStringConverter* GetWStringConverter() { return m_stringConverter; }

    // The factory of stream converters.
    IWStreamConverterFactory* GetWStreamConverterFactory() { return m_streamConverterFactory; }

    // ICU's default locale name at construction, such as en_US.
    const korva_wstring& GetLocaleName() const { return *m_localeName; }

    // The encoding of the code units a korva_wstring holds: UTF-16LE.
    EncodingType GetWStringEncoding() const { return m_wstringEncoding; }

    // Writes one line to standard error when the trace switch is on.
    static void LogToStdErr(const std::string& in_text);

    static void SetLogToStdErr(bool in_traceToStdErr);

    // Always "Unknown".
    static korva_wstring GetApplicationName();

    // The value of HOME, or the null string when it is not set.
    static korva_wstring GetInitialValue();

    static Platform* s_platform;
    static bool s_traceToStdErr;

private:
    CriticalSection* m_lock;
    IODBCStringConverter* m_odbcStringConverter;
    IWStringConverter* m_stringConverter;
    IWStreamConverterFactory* m_streamConverterFactory;
    korva_wstring* m_localeName;
    EncodingType m_wstringEncoding;
};
} // namespace Support
} // namespace Korva

#endif
