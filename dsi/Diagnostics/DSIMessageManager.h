// Finds message texts by locale, component id and key across the message packages.
#ifndef KORVA_DSI_DSIMESSAGEMANAGER_H
#define KORVA_DSI_DSIMESSAGEMANAGER_H

#include "dsi/Diagnostics/DSIMessageCache.h"
#include "support/AutoVector.h"
#include "support/CriticalSection.h"
#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Korva
{
namespace DSI
{
class DSIXmlMessageReader;

// Maps component ids to packages, keeps one reader per package and locale, falls back to
// "en-US" for the built-in packages, puts the vendor prefix in front and caches what it finds.
class DSIMessageManager
{
public:
    // Registers the built-in packages for ids 1 to 7 and makes the "en-US" readers; opens no file.
    explicit DSIMessageManager(bool in_useVendorPrefix);

    virtual ~DSIMessageManager();

    DSIMessageManager(const DSIMessageManager&) = delete;
    DSIMessageManager& operator=(const DSIMessageManager&) = delete;

    // The text of the key; a text that is not a message comes with native code -1.
    void GetErrorMessage(const std::string& in_locale, const Support::korva_wstring& in_key,
                         korva_int32 in_componentId, Support::korva_wstring& out_text,
                         korva_int32& out_nativeErrorCode);

    // Registers the package for every id not registered yet. Called while the driver is built,
    // before any lookup, so it takes no lock.
    void RegisterMessages(const std::string& in_packageName, const std::vector<korva_int32>& in_componentIds);

    // The vendor prefix becomes "[" + name + "]".
    void SetVendorName(const Support::korva_wstring& in_vendorName);

    // True for ids outside the built-in packages' range 1 to 7.
    static bool IsCustomComponentID(korva_int32 in_componentId);

private:
    // Looks the key up in the registered package's reader of the locale; sets io_packageName
    // when the component id is registered.
    void FindMessage(const std::string& in_locale, const Support::korva_wstring& in_key,
                     korva_int32 in_componentId, Support::korva_wstring& out_text,
                     korva_int32& out_nativeErrorCode, std::string& io_packageName);

    // Makes the readers of the four built-in packages for the locale.
    void InitializeSDKMessages(const std::string& in_locale);

    bool HasReader(const std::string& in_locale, const std::string& in_packageName);

    std::map<std::string, Support::AutoVector<DSIXmlMessageReader>> m_readers;
    std::map<korva_int32, std::string> m_packages;
    DSIMessageCache m_cache;
    std::set<std::string> m_initializedLocales;
    Support::CriticalSection m_lock;
    Support::korva_wstring m_vendorPrefix;
    bool m_useVendorPrefix;
};
} // namespace DSI
} // namespace Korva

#endif
