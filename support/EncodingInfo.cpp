/*
 * Answers questions about an encoding from its number: the name comes from the table in ICUUtils,
 * the unit sizes from fixed rules here. The name lookup indexes that table unchecked, so a raw
 * number should pass CheckEncodingType first.
 */
#include "support/EncodingInfo.h"

#include "support/ErrorException.h"
#include "support/ICUUtils.h"

namespace Korva
{
namespace Support
{
namespace
{
// Built while the library loads, when UTF-8 is the application encoding.
const korva_wstring s_encodingNotRecogKey("EncodingNotRecog");
} // namespace

const char* EncodingInfo::GetEncodingName(EncodingType in_encoding)
{
    return ICUUtils::s_encodings[in_encoding];
}

korva_int32 EncodingInfo::GetNumBytesInCodeUnit(EncodingType in_encoding)
{
    switch (in_encoding)
    {
    case ENC_UTF16_LE:
    case ENC_UTF16_BE:
        return 2;
    case ENC_UTF32_LE:
    case ENC_UTF32_BE:
        return 4;
    default:
        return 1;
    }
}

korva_int32 EncodingInfo::GetMaxCodeUnitsInCodePoint(EncodingType in_encoding)
{
    // The numbers tested below are positions in ICUUtils::s_encodings, so reordering the encodings
    // changes the answers. For example, 3 (UTF-32LE) gives 1, while 1 (UTF-16LE) falls through to
    // 2.
    if (ENC_UTF8 == in_encoding)
    {
        return 4;
    }
    // Single-unit encodings; several single-byte code pages deliberately report 2.
    if ((in_encoding >= 3 && in_encoding <= 15) || (in_encoding >= 29 && in_encoding <= 31) ||
        34 == in_encoding || 36 == in_encoding || (in_encoding >= 40 && in_encoding <= 44) ||
        (in_encoding >= 46 && in_encoding <= 50) || 52 == in_encoding || 62 == in_encoding ||
        66 == in_encoding || 68 == in_encoding || 69 == in_encoding ||
        (in_encoding >= 82 && in_encoding <= 88))
    {
        return 1;
    }
    return 2;
}

void EncodingInfo::CheckEncodingType(korva_int16 in_encoding)
{
    // The unsigned cast folds both bounds into one test: -1 becomes 65535 and is refused just as
    // 92 is.
    if (static_cast<korva_uint16>(in_encoding) >= ENC_COUNT)
    {
        throw ErrorException(DIAG_HY000, SUPPORT_COMPONENT_ID, s_encodingNotRecogKey, -1, -1);
    }
}

} // namespace Support
} // namespace Korva
