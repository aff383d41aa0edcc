// Text in the encodings the character converters meet (UTF-8, UTF-16LE/BE, UTF-32LE/BE, latin1),
// built byte by byte so that a test states exactly what a converter reads, and a scoped switch of
// one of the process-wide encoding settings that type metadata copies when it is made.
#ifndef ZEVO_TESTS_SUPPORT_ENCODEDTEXT_H
#define ZEVO_TESTS_SUPPORT_ENCODEDTEXT_H

#include "ScopedSetting.h"

#include "support/EncodingType.h"

#include <string>

// The code points in_text in in_encoding; latin1 takes code points up to 255.
inline std::string Encode(const std::u32string& in_text, Korva::Support::EncodingType in_encoding)
{
    using namespace Korva::Support;
    std::string out;
    auto unit16 = [&](unsigned int in_unit)
    {
        const char high = static_cast<char>(in_unit >> 8);
        const char low = static_cast<char>(in_unit & 0xFF);
        if (ENC_UTF16_LE == in_encoding)
        {
            out += low;
            out += high;
        }
        else
        {
            out += high;
            out += low;
        }
    };
    for (char32_t c : in_text)
    {
        const unsigned int cp = static_cast<unsigned int>(c);
        switch (in_encoding)
        {
        case ENC_UTF8:
            if (cp < 0x80)
            {
                out += static_cast<char>(cp);
            }
            else if (cp < 0x800)
            {
                out += static_cast<char>(0xC0 | (cp >> 6));
                out += static_cast<char>(0x80 | (cp & 0x3F));
            }
            else if (cp < 0x10000)
            {
                out += static_cast<char>(0xE0 | (cp >> 12));
                out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (cp & 0x3F));
            }
            else
            {
                out += static_cast<char>(0xF0 | (cp >> 18));
                out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
                out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (cp & 0x3F));
            }
            break;
        case ENC_UTF16_LE:
        case ENC_UTF16_BE:
            if (cp < 0x10000)
            {
                unit16(cp);
            }
            else
            {
                unit16(0xD800 + ((cp - 0x10000) >> 10));
                unit16(0xDC00 + ((cp - 0x10000) & 0x3FF));
            }
            break;
        case ENC_UTF32_LE:
            for (int i = 0; i < 4; ++i)
            {
                out += static_cast<char>((cp >> (8 * i)) & 0xFF);
            }
            break;
        case ENC_UTF32_BE:
            for (int i = 3; i >= 0; --i)
            {
                out += static_cast<char>((cp >> (8 * i)) & 0xFF);
            }
            break;
        default:
            out += static_cast<char>(cp);
            break;
        }
    }
    return out;
}

// ASCII text in in_encoding.
inline std::string Encode(const std::string& in_ascii, Korva::Support::EncodingType in_encoding)
{
    return Encode(std::u32string(in_ascii.begin(), in_ascii.end()), in_encoding);
}

#endif
