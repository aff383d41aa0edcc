#include "dsi/Diagnostics/DSIMessageCache.h"

using namespace Korva::Support;

namespace Korva
{
namespace DSI
{
bool DSIMessageCache::GetErrorMessage(const std::string& in_locale, const korva_wstring& in_key,
                                      korva_int32 in_componentId, korva_wstring& out_text,
                                      korva_int32& out_nativeErrorCode)
{
    CriticalSectionGuard guard(m_lock);
    auto locale = m_messages.find(in_locale);
    if (m_messages.end() == locale)
    {
        return false;
    }
    auto component = locale->second.find(in_componentId);
    if (locale->second.end() == component)
    {
        return false;
    }
    auto message = component->second.find(in_key);
    if (component->second.end() == message)
    {
        return false;
    }
    out_text = message->second.first;
    out_nativeErrorCode = message->second.second;
    return true;
}

void DSIMessageCache::AddErrorMessage(const std::string& in_locale, const korva_wstring& in_key,
                                      korva_int32 in_componentId, const korva_wstring& in_text,
                                      korva_int32 in_nativeErrorCode)
{
    CriticalSectionGuard guard(m_lock);
    m_messages[in_locale][in_componentId].emplace(in_key, Message(in_text, in_nativeErrorCode));
}
} // namespace DSI
} // namespace Korva
