#include "support/Platform.h"

#include "support/CriticalSection.h"
#include "support/ODBCStringConverter.h"
#include "support/WideStreamConverterFactory.h"
#include "support/WideStringConverter.h"
#include "support/korva_wstring.h"

#include <unicode/locid.h>
#include <unicode/uclean.h>

#include <cstdlib>
#include <iostream>
#include <memory>

namespace Korva
{
namespace Support
{
Platform* Platform::s_platform = nullptr;
bool Platform::s_traceToStdErr = false;

Platform::Platform(bool in_traceToStdErr)
    : m_lock(nullptr), m_odbcStringConverter(nullptr), m_stringConverter(nullptr),
      m_streamConverterFactory(nullptr), m_localeName(nullptr), m_wstringEncoding(ENC_UTF16_LE)
{
    // Built in locals first so that a failure part-way leaks nothing.
    std::unique_ptr<CriticalSection> lock(new CriticalSection());
    std::unique_ptr<IWStringConverter> stringConverter(new WideStringConverter());
    std::unique_ptr<IWStreamConverterFactory> factory(new WideStreamConverterFactory());
    std::unique_ptr<korva_wstring> localeName(new korva_wstring(icu::Locale::getDefault().getName()));

    m_lock = lock.release();
    m_stringConverter = stringConverter.release();
    m_streamConverterFactory = factory.release();
    m_localeName = localeName.release();
    s_traceToStdErr = in_traceToStdErr;
}

Platform::~Platform()
{
    if (this == s_platform)
    {
        s_platform = nullptr;
    }
    delete m_lock;
    delete m_odbcStringConverter;
    delete m_stringConverter;
    delete m_streamConverterFactory;
    delete m_localeName;
    u_cleanup();
}

IODBCStringConverter* Platform::GetODBCStringConverter()
{
    CriticalSectionGuard guard(*m_lock);
    if (nullptr == m_odbcStringConverter)
    {
        m_odbcStringConverter = new ODBCStringConverter();
    }
    return m_odbcStringConverter;
}

void Platform::LogToStdErr(const std::string& in_text)
{
    if (s_traceToStdErr)
    {
        // One write per line so that lines of different threads do not mix.
        std::cerr << (in_text + '\n') << std::flush;
    }
}

void Platform::SetLogToStdErr(bool in_traceToStdErr)
{
    s_traceToStdErr = in_traceToStdErr;
}

korva_wstring Platform::GetApplicationName()
{
    return korva_wstring("Unknown");
}

korva_wstring Platform::GetInitialValue()
{
    // A null pointer gives the null string.
    return korva_wstring(std::getenv("HOME"));
}
} // namespace Support
} // namespace Korva
