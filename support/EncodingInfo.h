// What the driver knows about each encoding: its ICU name and the sizes of its code units.
#ifndef KORVA_SUPPORT_ENCODINGINFO_H
#define KORVA_SUPPORT_ENCODINGINFO_H

#include "support/EncodingType.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
class EncodingInfo
{
public:
    // ICU converter name of a valid encoding (0 to 91); the argument is not checked.
    static const char* GetEncodingName(EncodingType in_encoding);

    // Bytes per code unit: 2 for UTF-16, 4 for UTF-32, 1 for everything else.
    static korva_int32 GetNumBytesInCodeUnit(EncodingType in_encoding);

    // Most code units one code point can take (1, 2 or 4).
    static korva_int32 GetMaxCodeUnitsInCodePoint(EncodingType in_encoding);

    // Throws ErrorException "EncodingNotRecog" unless the value is 0 to 91.
    static void CheckEncodingType(korva_int16 in_encoding);

private:
    EncodingInfo() = delete;
};

} // namespace Support
} // namespace Korva

#endif
