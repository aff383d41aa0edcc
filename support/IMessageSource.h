// Looks message texts up by key and component in a locale.
#ifndef KORVA_SUPPORT_IMESSAGESOURCE_H
#define KORVA_SUPPORT_IMESSAGESOURCE_H

#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

#include <string>
#include <vector>

namespace Korva
{
namespace Support
{
class IMessageSource
{
public:
    virtual ~IMessageSource() {}

    // The text of a key.
    virtual void LoadMessage(const std::string& in_locale, const korva_wstring& in_key,
                             korva_int32 in_componentId, korva_wstring& out_text) = 0;

    // The text of a key and its native error code.
    virtual void LoadMessage(const std::string& in_locale, const korva_wstring& in_key,
                             korva_int32 in_componentId, korva_wstring& out_text,
                             korva_int32& out_nativeErrorCode) = 0;

    // The text of a key with its placeholders replaced by the parameters.
    virtual void LoadMessage(const std::string& in_locale, const korva_wstring& in_key,
                             korva_int32 in_componentId, const std::vector<korva_wstring>& in_params,
                             korva_wstring& out_text) = 0;

    // The text with parameters and its native error code.
    virtual void LoadMessage(const std::string& in_locale, const korva_wstring& in_key,
                             korva_int32 in_componentId, const std::vector<korva_wstring>& in_params,
                             korva_wstring& out_text, korva_int32& out_nativeErrorCode) = 0;
};

} // namespace Support
} // namespace Korva

#endif
