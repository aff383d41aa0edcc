#include "odbc/ConnectionSettings/ConnectionSettingParser.h"

#include "odbc/Exceptions/ODBCInternalException.h"
#include "support/ErrorException.h"

#include <cstring>
#include <string>

using namespace Korva::Support;
using namespace Korva::DSI;

namespace Korva
{
namespace ODBC
{
const char* const ConnectionSettingParser::DRIVER_STR = "DRIVER";
const char* const ConnectionSettingParser::DSN_STR = "DSN";
const char* const ConnectionSettingParser::KEYVALUE_SEPARATOR_STR = "=";
const char* const ConnectionSettingParser::KEYVALUE_TERMINATOR_STR = ";";

namespace
{
bool IsWhiteSpace(char in_char)
{
    return ' ' == in_char || ('\t' <= in_char && in_char <= '\r');
}

bool IsSpecial(char in_char)
{
    return nullptr != std::strchr("!()*,;=?@[]{}", in_char) && '\0' != in_char;
}

korva_wstring FromUTF8(const std::string& in_text)
{
    if (in_text.empty())
    {
        return korva_wstring(std::string());
    }
    return korva_wstring(reinterpret_cast<const unsigned char*>(in_text.data()),
                         static_cast<korva_int32>(in_text.size()), ENC_UTF8);
}

[[noreturn]] void ThrowInvalidConnStr()
{
    throw ODBCInternalException(korva_wstring("InvalidConnStr"));
}

// The character (from 1) at byte in_pos of the text.
std::string CharacterAt(const std::string& in_text, std::size_t in_pos)
{
    std::size_t character = 1;
    for (std::size_t i = 0; i < in_pos; ++i)
    {
        character += (0x80 != (static_cast<unsigned char>(in_text[i]) & 0xC0)) ? 1 : 0;
    }
    return std::to_string(character);
}

// Text without "=" after an entry: most often the rest of a value that holds ";" (a password), cut
// there. The record names the key before it and where the text begins, and says to brace the
// value; it never shows the text, which may be part of a secret.
[[noreturn]] void ThrowStrayText(const std::string& in_text, std::size_t in_pos, const korva_wstring& in_key)
{
    throw ODBCInternalException(korva_wstring("InvalidConnStrEntry"),
                                {korva_wstring(CharacterAt(in_text, in_pos)), in_key});
}

// A value whose brace is never closed: named by its key and where the brace is, never shown.
[[noreturn]] void ThrowUnclosedBrace(const std::string& in_text, std::size_t in_pos,
                                     const korva_wstring& in_key)
{
    throw ODBCInternalException(korva_wstring("InvalidConnStrBrace"),
                                {korva_wstring(CharacterAt(in_text, in_pos)), in_key});
}

void SkipWhiteSpace(const std::string& in_text, std::size_t& io_pos)
{
    while (io_pos < in_text.size() && IsWhiteSpace(in_text[io_pos]))
    {
        ++io_pos;
    }
}

// The key of an entry without the blanks around it: the same blanks the parser skips between
// entries, so that a key written back reads as itself (a wider set would let U+001C to U+001F go
// from a key and leave it empty or beginning with ";").
std::string TrimKey(const std::string& in_text)
{
    std::size_t begin = 0;
    SkipWhiteSpace(in_text, begin);
    std::size_t end = in_text.size();
    while (end > begin && IsWhiteSpace(in_text[end - 1]))
    {
        --end;
    }
    return in_text.substr(begin, end - begin);
}
} // namespace

bool ConnectionSettingParser::ParseConnectionString(const korva_wstring& in_connectionString,
                                                    DSIConnSettingRequestMap& io_settings,
                                                    DSIConnSettingRequestMap& io_output)
{
    if (in_connectionString == korva_wstring())
    {
        ThrowInvalidConnStr();
    }

    const std::string text = in_connectionString.GetAsUTF8();
    const std::size_t end = text.size();
    std::size_t pos = 0;
    bool isDriverFirst = false;
    bool isSectionKeySeen = false;
    // The key of the last entry read.
    korva_wstring lastKey;

    while (pos < end)
    {
        SkipWhiteSpace(text, pos);
        if (pos < end && ';' == text[pos])
        {
            // Empty entries are allowed anywhere.
            ++pos;
            continue;
        }
        if (pos >= end || '=' == text[pos])
        {
            ThrowInvalidConnStr();
        }

        // A key never holds ";": text that reaches ";" or the end before any "=" is no entry.
        const std::size_t separator = text.find_first_of("=;", pos);
        if (std::string::npos == separator || ';' == text[separator])
        {
            if (lastKey.GetLength() > 0)
            {
                ThrowStrayText(text, pos, lastKey);
            }
            ThrowInvalidConnStr();
        }
        // Never empty: the text at pos is no blank, ";" or "=".
        korva_wstring key = FromUTF8(TrimKey(text.substr(pos, separator - pos)));
        key.ToUpper();

        if (!isSectionKeySeen)
        {
            if (key == korva_wstring(DRIVER_STR))
            {
                isDriverFirst = true;
                isSectionKeySeen = true;
            }
            else if (key == korva_wstring(DSN_STR))
            {
                isSectionKeySeen = true;
            }
        }

        pos = separator + 1;
        SkipWhiteSpace(text, pos);

        std::string value;
        std::string written;
        if (pos < end && '{' == text[pos])
        {
            const std::size_t open = pos++;
            for (;;)
            {
                if (pos >= end)
                {
                    ThrowUnclosedBrace(text, open, key);
                }
                if ('}' == text[pos])
                {
                    if (pos + 1 < end && '}' == text[pos + 1])
                    {
                        value += '}';
                        pos += 2;
                        continue;
                    }
                    break;
                }
                value += text[pos++];
            }
            ++pos;
            written = text.substr(open, pos - open);
        }
        else
        {
            const std::size_t terminator = text.find(';', pos);
            const std::size_t valueEnd = (std::string::npos == terminator) ? end : terminator;
            value = text.substr(pos, valueEnd - pos);
            written = value;
            pos = valueEnd;
        }

        lastKey = key;
        // The first occurrence of a key wins, also over keys the caller put there before.
        if (io_settings.find(key) == io_settings.end())
        {
            io_settings.insert(std::make_pair(key, Variant(FromUTF8(value))));
            io_output.insert(std::make_pair(key, Variant(FromUTF8(written))));
        }

        SkipWhiteSpace(text, pos);
        if (pos < end && ';' == text[pos])
        {
            ++pos;
        }
        SkipWhiteSpace(text, pos);
    }
    return isDriverFirst;
}

korva_wstring ConnectionSettingParser::FormatAttrValue(const korva_wstring& in_value)
{
    const std::string text = in_value.GetAsUTF8();
    if (text.empty())
    {
        return FromUTF8(text);
    }
    std::string result;
    result.reserve(text.size() + 2);
    // The parser skips blanks before a value, and a reader may drop those after it.
    bool needsBraces = IsWhiteSpace(text.front()) || IsWhiteSpace(text.back());
    for (char c : text)
    {
        needsBraces = needsBraces || IsSpecial(c);
        result += c;
        if ('}' == c)
        {
            result += '}';
        }
    }
    if (needsBraces)
    {
        result = "{" + result + "}";
    }
    return FromUTF8(result);
}

korva_wstring ConnectionSettingParser::BuildConnectionString(const DSIConnSettingRequestMap& in_settings,
                                                             bool in_isDriverFirst)
{
    korva_wstring result(std::string{});
    if (in_settings.empty())
    {
        return result;
    }
    const korva_wstring leadKey(in_isDriverFirst ? DRIVER_STR : DSN_STR);
    const korva_wstring separator(KEYVALUE_SEPARATOR_STR);
    const korva_wstring terminator(KEYVALUE_TERMINATOR_STR);

    DSIConnSettingRequestMap::const_iterator lead = in_settings.find(leadKey);
    if (lead != in_settings.end())
    {
        result += lead->first + separator + lead->second.GetWStringValue() + terminator;
    }
    for (DSIConnSettingRequestMap::const_iterator it = in_settings.begin(); it != in_settings.end(); ++it)
    {
        if (it != lead)
        {
            result += it->first + separator + it->second.GetWStringValue() + terminator;
        }
    }
    return result;
}

korva_wstring ConnectionSettingParser::BuildConnectionString(const ConnectionSettingMap& in_settings)
{
    korva_wstring result(std::string{});
    for (ConnectionSettingMap::const_iterator it = in_settings.begin(); it != in_settings.end(); ++it)
    {
        const ConnectionSetting& setting = it->second;
        if (setting.IsOptional())
        {
            result += korva_wstring("*");
        }
        result += it->first;
        korva_wstring label;
        setting.GetLabel(label);
        if (label.GetLength() > 0)
        {
            result += korva_wstring(":") + label;
        }
        result += korva_wstring(KEYVALUE_SEPARATOR_STR);
        const std::vector<Variant>& values = setting.GetValues();
        if (1 == values.size())
        {
            result += values[0].GetWStringValue();
        }
        else
        {
            result += korva_wstring("{");
            for (std::size_t i = 0; i < values.size(); ++i)
            {
                if (i > 0)
                {
                    result += korva_wstring(",");
                }
                result += values[i].GetWStringValue();
            }
            result += korva_wstring("}");
        }
        result += korva_wstring(KEYVALUE_TERMINATOR_STR);
    }
    return result;
}
} // namespace ODBC
} // namespace Korva
