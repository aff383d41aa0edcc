/*
 * Translates encoding names into EncodingType values and holds the table of names that also serves
 * the opposite direction. GetEncodingEnum tries the name against a map built from the table, then
 * tries the aliases ICU knows for it, and throws if none matches. The map is filled on the first
 * lookup and shared by later ones. Names are compared in upper case on both sides.
 */
#include "support/ICUUtils.h"

#include "support/ErrorException.h"

#include <unicode/ucnv.h>

#include <cctype>

namespace Korva
{
namespace Support
{
namespace
{
// Built while the library loads, when UTF-8 is the application encoding.
const korva_wstring s_encodingNotRecogKey("EncodingNotRecog");
} // namespace

// The position in this table is the numeric value of the encoding, so its order must match
// EncodingType.
const char* const ICUUtils::s_encodings[ENC_COUNT] = {
    "UTF-8",        "UTF-16LE",      "UTF-16BE",     "UTF-32LE",     "UTF-32BE",        "latin1",
    "cp1252",       "US-ASCII",      "ISO-8859-2",   "ISO-8859-3",   "ISO-8859-4",      "ISO-8859-5",
    "ISO-8859-6",   "ISO-8859-7",    "ISO-8859-8",   "ISO-8859-9",   "ISO-8859-10",     "JIS_Encoding",
    "SHIFT-JIS",    "EUC-JP",        "ISO-646-IRV",  "KS-C-5601",    "ISO-2022-KR",     "EUC-KR",
    "ISO-2022-JP",  "ISO-2022-JP-2", "GB-2312",      "ISO-2022-CN",  "ISO-2022-CN-EXT", "ISO-8859-13",
    "ISO-8859-14",  "ISO-8859-15",   "GBK",          "HP-ROMAN8",    "CP850",           "IBM852",
    "IBM437",       "Windows-31J",   "GB2312",       "BIG5",         "macintosh",       "IBM037",
    "IBM273",       "IBM277",        "IBM278",       "IBM280",       "IBM284",          "IBM285",
    "IBM290",       "IBM297",        "IBM420",       "IBM424",       "IBM500",          "IBM851",
    "IBM855",       "IBM857",        "IBM860",       "IBM861",       "IBM863",          "IBM864",
    "IBM865",       "IBM869",        "IBM870",       "IBM871",       "IBM918",          "IBM1026",
    "KOI8-R",       "HZ-GB-2312",    "IBM866",       "IBM775",       "IBM00858",        "IBM01140",
    "IBM01141",     "IBM01142",      "IBM01143",     "IBM01144",     "IBM01145",        "IBM01146",
    "IBM01147",     "IBM01148",      "IBM01149",     "IBM1047",      "windows-1250",    "windows-1251",
    "windows-1253", "windows-1254",  "windows-1255", "windows-1256", "windows-1257",    "windows-1258",
    "TIS-620",      "windows-949",
};

std::map<std::string, EncodingType> ICUUtils::s_encodingNameToEnumMap;

namespace
{
std::string ToUpperBytes(std::string in_text)
{
    for (char& c : in_text)
    {
        // toupper is undefined for negative values other than EOF, so bytes above 127 have to pass
        // through unsigned char where char is signed.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return in_text;
}
} // namespace

EncodingType ICUUtils::GetEncodingEnum(const std::string& in_name)
{
    // ENC_DEFAULT serves as the "not found" answer of the internal lookup and does not leave this
    // method as a result.
    EncodingType found = GetEncodingEnum_Internal(in_name);
    if (ENC_DEFAULT != found)
    {
        return found;
    }

    // Not a built-in name: the first ICU alias of it that is one decides.
    UErrorCode status = U_ZERO_ERROR;
    // ICU reports 0 aliases for a name it does not know, which skips the loop and leads to the
    // throw. ISO-8859-1 is not in the table, but ICU also lists it as latin1, so it resolves to
    // position 5.
    korva_uint16 aliasCount = ucnv_countAliases(in_name.c_str(), &status);
    for (korva_uint16 i = 0; U_SUCCESS(status) && i < aliasCount; ++i)
    {
        const char* alias = ucnv_getAlias(in_name.c_str(), i, &status);
        if (U_FAILURE(status) || (nullptr == alias))
        {
            break;
        }
        found = GetEncodingEnum_Internal(alias);
        if (ENC_DEFAULT != found)
        {
            return found;
        }
    }
    throw ErrorException(DIAG_HY000, SUPPORT_COMPONENT_ID, s_encodingNotRecogKey, -1, -1);
}

EncodingType ICUUtils::GetEncodingEnum_Internal(const std::string& in_name)
{
    // An empty map doubles as the sign that it has not been built yet.
    if (s_encodingNameToEnumMap.empty())
    {
        InitializeEncodingMap();
    }
    auto it = s_encodingNameToEnumMap.find(ToUpperBytes(in_name));
    // find is used because operator[] would insert each unknown name into the shared map.
    return (s_encodingNameToEnumMap.end() == it) ? ENC_DEFAULT : it->second;
}

void ICUUtils::InitializeEncodingMap()
{
    // The last value (windows-949) is deliberately left out: it is reachable only through an alias.
    for (korva_int32 i = 0; i < ENC_COUNT - 1; ++i)
    {
        s_encodingNameToEnumMap[ToUpperBytes(s_encodings[i])] = static_cast<EncodingType>(i);
    }
}

EncodingType ICUUtils::GetDefaultAnsiEncoding()
{
    // ICU's default converter name may be an alias missing from the table, so it takes the full
    // lookup and can throw like any other name.
    return GetEncodingEnum(ucnv_getDefaultName());
}

} // namespace Support
} // namespace Korva
