// The texts the message manager has found, per locale, component and key.
#ifndef KORVA_DSI_DSIMESSAGECACHE_H
#define KORVA_DSI_DSIMESSAGECACHE_H

#include "support/CriticalSection.h"
#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

#include <map>
#include <string>
#include <utility>

namespace Korva
{
namespace DSI
{
// Nothing is ever evicted: the message files are small and each text is parsed once per locale.
class DSIMessageCache
{
public:
    DSIMessageCache() = default;

    DSIMessageCache(const DSIMessageCache&) = delete;
    DSIMessageCache& operator=(const DSIMessageCache&) = delete;

    // True with the stored text and native code when the entry exists.
    bool GetErrorMessage(const std::string& in_locale, const Support::korva_wstring& in_key,
                         korva_int32 in_componentId, Support::korva_wstring& out_text,
                         korva_int32& out_nativeErrorCode);

    // Stores the entry; an entry already stored for the key stays.
    void AddErrorMessage(const std::string& in_locale, const Support::korva_wstring& in_key,
                         korva_int32 in_componentId, const Support::korva_wstring& in_text,
                         korva_int32 in_nativeErrorCode);

private:
    typedef std::pair<Support::korva_wstring, korva_int32> Message;
    typedef std::map<Support::korva_wstring, Message> KeyMap;
    typedef std::map<korva_int32, KeyMap> ComponentMap;

    std::map<std::string, ComponentMap> m_messages;
    Support::CriticalSection m_lock;
};
} // namespace DSI
} // namespace Korva

#endif
