#include "dsi/Diagnostics/DSIMessageManager.h"

#include "dsi/Diagnostics/DSIXmlMessageReader.h"
#include "support/AutoPtr.h"
#include "support/NumberConverter.h"

#include <strings.h>

using namespace Korva::Support;

namespace Korva
{
namespace DSI
{
namespace
{
const char DEFAULT_LOCALE[] = "en-US";

const char ODBC_MESSAGES[] = "ODBCMessages";
const char SQLENGINE_MESSAGES[] = "SQLEngineMessages";
const char CSCOMMON_MESSAGES[] = "CSCommonMessages";
const char SERVER_MESSAGES[] = "ServerMessages";

const korva_int32 FIRST_BUILT_IN_COMPONENT = 1;
const korva_int32 LAST_BUILT_IN_COMPONENT = 7;
} // namespace

DSIMessageManager::DSIMessageManager(bool in_useVendorPrefix) : m_useVendorPrefix(in_useVendorPrefix)
{
    RegisterMessages(ODBC_MESSAGES, {1, 2, 3});
    RegisterMessages(SQLENGINE_MESSAGES, {4});
    RegisterMessages(CSCOMMON_MESSAGES, {5, 6});
    RegisterMessages(SERVER_MESSAGES, {7});
    InitializeSDKMessages(DEFAULT_LOCALE);
}

DSIMessageManager::~DSIMessageManager()
{
    // The readers close their files as the AutoVectors delete them.
}

void DSIMessageManager::GetErrorMessage(const std::string& in_locale, const korva_wstring& in_key,
                                        korva_int32 in_componentId, korva_wstring& out_text,
                                        korva_int32& out_nativeErrorCode)
{
    CriticalSectionGuard guard(m_lock);

    if (m_cache.GetErrorMessage(in_locale, in_key, in_componentId, out_text, out_nativeErrorCode))
    {
        return;
    }

    out_nativeErrorCode = -1;
    std::string packageName;
    FindMessage(in_locale, in_key, in_componentId, out_text, out_nativeErrorCode, packageName);

    if (-1 == out_nativeErrorCode)
    {
        if (IsCustomComponentID(in_componentId) && !packageName.empty())
        {
            // A custom package has no fallback locale. Its reader is kept also when its file is
            // missing, so that the file is not looked for again at every lookup.
            if (!HasReader(in_locale, packageName))
            {
                AutoPtr<DSIXmlMessageReader> reader(new DSIXmlMessageReader(packageName, in_locale, true));
                reader->GetErrorMessage(in_locale, in_key, in_componentId, out_text, out_nativeErrorCode);
                m_readers[in_locale].push_back(reader.Detach());
            }
        }
        else if (!((DEFAULT_LOCALE == in_locale) && !packageName.empty()))
        {
            FindMessage(DEFAULT_LOCALE, in_key, in_componentId, out_text, out_nativeErrorCode, packageName);
        }
    }

    // Diagnostic texts are neither prefixed nor cached, so a later lookup tries the files again.
    if (-1 == out_nativeErrorCode)
    {
        return;
    }

    if (m_useVendorPrefix)
    {
        out_text = m_vendorPrefix + out_text;
    }
    m_cache.AddErrorMessage(in_locale, in_key, in_componentId, out_text, out_nativeErrorCode);
}

void DSIMessageManager::RegisterMessages(const std::string& in_packageName,
                                         const std::vector<korva_int32>& in_componentIds)
{
    for (korva_int32 componentId : in_componentIds)
    {
        // The first registration of an id wins, so the built-in ids cannot be redirected.
        m_packages.emplace(componentId, in_packageName);
    }
}

void DSIMessageManager::SetVendorName(const korva_wstring& in_vendorName)
{
    CriticalSectionGuard guard(m_lock);
    m_vendorPrefix = korva_wstring("[") + in_vendorName + korva_wstring("]");
}

bool DSIMessageManager::IsCustomComponentID(korva_int32 in_componentId)
{
    return (in_componentId < FIRST_BUILT_IN_COMPONENT) || (LAST_BUILT_IN_COMPONENT < in_componentId);
}

void DSIMessageManager::FindMessage(const std::string& in_locale, const korva_wstring& in_key,
                                    korva_int32 in_componentId, korva_wstring& out_text,
                                    korva_int32& out_nativeErrorCode, std::string& io_packageName)
{
    auto package = m_packages.find(in_componentId);
    if (m_packages.end() == package)
    {
        out_text = korva_wstring("[DSI] Invalid source component ID: ") +
                   NumberConverter::ConvertInt32ToWString(in_componentId);
        out_nativeErrorCode = -1;
        return;
    }
    io_packageName = package->second;

    if (0 == m_initializedLocales.count(in_locale))
    {
        InitializeSDKMessages(in_locale);
    }

    for (DSIXmlMessageReader* reader : m_readers[in_locale])
    {
        if (0 == strcasecmp(reader->GetPackageName().c_str(), io_packageName.c_str()))
        {
            reader->GetErrorMessage(in_locale, in_key, in_componentId, out_text, out_nativeErrorCode);
            return;
        }
    }
    out_nativeErrorCode = -1;
}

void DSIMessageManager::InitializeSDKMessages(const std::string& in_locale)
{
    AutoVector<DSIXmlMessageReader>& readers = m_readers[in_locale];
    for (const char* package : {ODBC_MESSAGES, SQLENGINE_MESSAGES, CSCOMMON_MESSAGES, SERVER_MESSAGES})
    {
        readers.push_back(new DSIXmlMessageReader(package, in_locale, true));
    }
    m_initializedLocales.insert(in_locale);
}

bool DSIMessageManager::HasReader(const std::string& in_locale, const std::string& in_packageName)
{
    for (DSIXmlMessageReader* reader : m_readers[in_locale])
    {
        if (0 == strcasecmp(reader->GetPackageName().c_str(), in_packageName.c_str()))
        {
            return true;
        }
    }
    return false;
}
} // namespace DSI
} // namespace Korva
