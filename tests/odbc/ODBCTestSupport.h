// Shared pieces of the ODBC-layer unit tests: a platform per driver-manager encoding, a message
// source over a table, and readers of SQLWCHAR buffers.
#ifndef KORVA_TESTS_ODBC_ODBCTESTSUPPORT_H
#define KORVA_TESTS_ODBC_ODBCTESTSUPPORT_H

#include "support/EncodingInfo.h"
#include "support/EncodingType.h"
#include "support/IMessageSource.h"
#include "support/IODBCStringConverter.h"
#include "support/Platform.h"
#include "support/korva_wstring.h"

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Korva
{
namespace ODBCTest
{
// Publishes a platform whose ODBC string converter writes the given driver-manager encoding.
// One platform per encoding lives for the whole process: deleting one would release ICU's
// cached data under the other tests.
class PlatformScope
{
public:
    explicit PlatformScope(Support::EncodingType in_encoding)
        : m_previousPlatform(Support::Platform::s_platform),
          m_previousEncoding(Support::korva_wstring::s_driverManagerEncoding)
    {
        Support::korva_wstring::s_driverManagerEncoding = in_encoding;
        static auto* platforms = new std::map<Support::EncodingType, Support::Platform*>();
        Support::Platform*& platform = (*platforms)[in_encoding];
        if (nullptr == platform)
        {
            platform = new Support::Platform(false);
            platform->GetODBCStringConverter();
        }
        Support::Platform::s_platform = platform;
    }

    ~PlatformScope()
    {
        Support::Platform::s_platform = m_previousPlatform;
        Support::korva_wstring::s_driverManagerEncoding = m_previousEncoding;
    }

    PlatformScope(const PlatformScope&) = delete;
    PlatformScope& operator=(const PlatformScope&) = delete;

private:
    Support::Platform* m_previousPlatform;
    Support::EncodingType m_previousEncoding;
};

// Texts by (locale, key); "%1%" is replaced by the first parameter. An unknown key gives the
// key itself with native code -1. Counts its lookups.
class TableMessageSource : public Support::IMessageSource
{
public:
    void Add(const std::string& in_locale, const std::string& in_key, const std::string& in_text,
             korva_int32 in_native)
    {
        m_texts[std::make_pair(in_locale, in_key)] = std::make_pair(in_text, in_native);
    }

    void LoadMessage(const std::string& in_locale, const Support::korva_wstring& in_key,
                     korva_int32 in_componentId, Support::korva_wstring& out_text) override
    {
        korva_int32 ignored = 0;
        LoadMessage(in_locale, in_key, in_componentId, std::vector<Support::korva_wstring>(), out_text,
                    ignored);
    }

    void LoadMessage(const std::string& in_locale, const Support::korva_wstring& in_key,
                     korva_int32 in_componentId, Support::korva_wstring& out_text,
                     korva_int32& out_native) override
    {
        LoadMessage(in_locale, in_key, in_componentId, std::vector<Support::korva_wstring>(), out_text,
                    out_native);
    }

    void LoadMessage(const std::string& in_locale, const Support::korva_wstring& in_key,
                     korva_int32 in_componentId, const std::vector<Support::korva_wstring>& in_params,
                     Support::korva_wstring& out_text) override
    {
        korva_int32 ignored = 0;
        LoadMessage(in_locale, in_key, in_componentId, in_params, out_text, ignored);
    }

    void LoadMessage(const std::string& in_locale, const Support::korva_wstring& in_key,
                     korva_int32 in_componentId, const std::vector<Support::korva_wstring>& in_params,
                     Support::korva_wstring& out_text, korva_int32& out_native) override
    {
        ++m_lookups;
        m_lastComponentId = in_componentId;
        auto found = m_texts.find(std::make_pair(in_locale, in_key.GetAsUTF8()));
        if (m_texts.end() == found)
        {
            out_text = in_key;
            out_native = -1;
            return;
        }
        std::string text = found->second.first;
        std::string::size_type at = text.find("%1%");
        if ((std::string::npos != at) && !in_params.empty())
        {
            text.replace(at, 3, in_params[0].GetAsUTF8());
        }
        out_text = Support::korva_wstring(text);
        out_native = found->second.second;
    }

    int m_lookups = 0;
    korva_int32 m_lastComponentId = 0;

private:
    std::map<std::pair<std::string, std::string>, std::pair<std::string, korva_int32>> m_texts;
};

// The ASCII characters of SQLWCHAR text up to the first NUL code unit, reading at most
// in_maxUnits units; each unit's low byte is taken (little-endian encodings only).
inline std::string ReadUnits(const void* in_buffer, int in_unitSize, int in_maxUnits)
{
    const unsigned char* bytes = static_cast<const unsigned char*>(in_buffer);
    std::string text;
    for (int i = 0; i < in_maxUnits; ++i)
    {
        unsigned long unit = 0;
        for (int b = in_unitSize - 1; b >= 0; --b)
        {
            unit = (unit << 8) | bytes[i * in_unitSize + b];
        }
        if (0 == unit)
        {
            break;
        }
        text.push_back(static_cast<char>(unit));
    }
    return text;
}
} // namespace ODBCTest
} // namespace Korva

#endif
