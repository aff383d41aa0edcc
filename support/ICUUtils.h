// Turns encoding names (settings, ICU's default code page) into EncodingType values.
#ifndef KORVA_SUPPORT_ICUUTILS_H
#define KORVA_SUPPORT_ICUUTILS_H

#include "support/EncodingType.h"

#include <map>
#include <string>

namespace Korva
{
namespace Support
{
class ICUUtils
{
public:
    // The value for a built-in name (any case) or for any ICU alias of the name;
    // throws ErrorException "EncodingNotRecog" when none is found.
    static EncodingType GetEncodingEnum(const std::string& in_name);

    // Built-in name map only (any case); -1 when absent.
    static EncodingType GetEncodingEnum_Internal(const std::string& in_name);

    // Fills the name map with the upper-cased ICU names of values 0 to 90.
    static void InitializeEncodingMap();

    // The EncodingType of ICU's default code page; throws as GetEncodingEnum.
    static EncodingType GetDefaultAnsiEncoding();

    // ICU converter names indexed by EncodingType.
    static const char* const s_encodings[ENC_COUNT];

private:
    ICUUtils() = delete;

    // Filled on the first look-up, which happens under the driver's start-up lock.
    static std::map<std::string, EncodingType> s_encodingNameToEnumMap;
};

} // namespace Support
} // namespace Korva

#endif
