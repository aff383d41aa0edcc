/*
 * Edits strings in place by reducing many overloads to two loops, one that replaces and one that
 * erases. The overloads turn pointers, lengths, strings and single characters into string_views,
 * which copy nothing and are used only until the call returns. Because the loops read the search
 * and replacement text while they change the string, those views must not point into that same
 * string. Single-character replacement and removal use the standard algorithms, and trimming and
 * upper-casing work directly on the string.
 */
#include "support/NarrowText.h"

#include <algorithm>
#include <cctype>
#include <cwctype>
#include <string_view>

namespace Korva
{
namespace Support
{
namespace
{
std::string_view View(const char* in_text)
{
    return (nullptr == in_text) ? std::string_view() : std::string_view(in_text);
}

std::string_view View(const char* in_text, std::size_t in_length)
{
    // A null pointer gives an empty view whatever the length says. With a length, NUL bytes inside
    // the text are part of it.
    return (nullptr == in_text) ? std::string_view() : std::string_view(in_text, in_length);
}

void ReplaceAllImpl(std::string& io_str, std::string_view in_from, std::string_view in_to)
{
    // find of an empty text matches at every position, so without this return the loop would
    // insert in_to over and over.
    if (in_from.empty())
    {
        return;
    }
    std::size_t position = io_str.find(in_from);
    while (std::string::npos != position)
    {
        io_str.replace(position, in_from.size(), in_to);
        // The search resumes behind the inserted text. Replacing "a" by "aa" in "aa" therefore
        // gives "aaaa" and ends, although the new text contains the search text.
        position = io_str.find(in_from, position + in_to.size());
    }
}

void RemoveAllImpl(std::string& io_str, std::string_view in_text)
{
    if (in_text.empty())
    {
        return;
    }
    std::size_t position = io_str.find(in_text);
    while (std::string::npos != position)
    {
        io_str.erase(position, in_text.size());
        // The search goes on at the cut and does not step back, so a match formed by joining both
        // sides can stay: removing "ab" from "aabb" leaves "ab".
        position = io_str.find(in_text, position);
    }
}

const char* const NARROW_BLANKS = " \v\n\t\r\f";
} // namespace

void ReplaceAll(std::string& io_str, const char* in_from, std::size_t in_fromLen, const char* in_to,
                std::size_t in_toLen)
{
    ReplaceAllImpl(io_str, View(in_from, in_fromLen), View(in_to, in_toLen));
}

void ReplaceAll(std::string& io_str, const char* in_from, std::size_t in_fromLen, const char* in_to)
{
    ReplaceAllImpl(io_str, View(in_from, in_fromLen), View(in_to));
}

void ReplaceAll(std::string& io_str, const char* in_from, std::size_t in_fromLen, const std::string& in_to)
{
    ReplaceAllImpl(io_str, View(in_from, in_fromLen), in_to);
}

void ReplaceAll(std::string& io_str, const char* in_from, const char* in_to, std::size_t in_toLen)
{
    ReplaceAllImpl(io_str, View(in_from), View(in_to, in_toLen));
}

void ReplaceAll(std::string& io_str, const char* in_from, const char* in_to)
{
    ReplaceAllImpl(io_str, View(in_from), View(in_to));
}

void ReplaceAll(std::string& io_str, const char* in_from, const std::string& in_to)
{
    ReplaceAllImpl(io_str, View(in_from), in_to);
}

void ReplaceAll(std::string& io_str, const std::string& in_from, const char* in_to, std::size_t in_toLen)
{
    ReplaceAllImpl(io_str, in_from, View(in_to, in_toLen));
}

void ReplaceAll(std::string& io_str, const std::string& in_from, const char* in_to)
{
    ReplaceAllImpl(io_str, in_from, View(in_to));
}

void ReplaceAll(std::string& io_str, const std::string& in_from, const std::string& in_to)
{
    ReplaceAllImpl(io_str, in_from, in_to);
}

void ReplaceAll(std::string& io_str, char in_from, const char* in_to, std::size_t in_toLen)
{
    // The view covers the by-value parameter and has length 1, so even a NUL character can be
    // searched for.
    ReplaceAllImpl(io_str, std::string_view(&in_from, 1), View(in_to, in_toLen));
}

void ReplaceAll(std::string& io_str, char in_from, const char* in_to)
{
    ReplaceAllImpl(io_str, std::string_view(&in_from, 1), View(in_to));
}

void ReplaceAll(std::string& io_str, char in_from, const std::string& in_to)
{
    ReplaceAllImpl(io_str, std::string_view(&in_from, 1), in_to);
}

void ReplaceAll(std::string& io_str, const char* in_from, std::size_t in_fromLen, char in_to)
{
    ReplaceAllImpl(io_str, View(in_from, in_fromLen), std::string_view(&in_to, 1));
}

void ReplaceAll(std::string& io_str, const char* in_from, char in_to)
{
    ReplaceAllImpl(io_str, View(in_from), std::string_view(&in_to, 1));
}

void ReplaceAll(std::string& io_str, const std::string& in_from, char in_to)
{
    ReplaceAllImpl(io_str, in_from, std::string_view(&in_to, 1));
}

void ReplaceAll(std::string& io_str, char in_from, char in_to)
{
    // Both sides are one character long, so nothing moves and one pass is enough.
    std::replace(io_str.begin(), io_str.end(), in_from, in_to);
}

void RemoveAll(std::string& io_str, char in_char)
{
    io_str.erase(std::remove(io_str.begin(), io_str.end(), in_char), io_str.end());
}

void RemoveAll(std::string& io_str, const char* in_text, std::size_t in_textLen)
{
    RemoveAllImpl(io_str, View(in_text, in_textLen));
}

void RemoveAll(std::string& io_str, const char* in_text)
{
    RemoveAllImpl(io_str, View(in_text));
}

void RemoveAll(std::string& io_str, const std::string& in_text)
{
    RemoveAllImpl(io_str, in_text);
}

std::string& LTrim(std::string& io_str)
{
    // A blank or empty string gives npos, which min turns into the size, so the whole string is
    // erased.
    io_str.erase(0, std::min(io_str.find_first_not_of(NARROW_BLANKS), io_str.size()));
    return io_str;
}

std::string& RTrim(std::string& io_str)
{
    std::size_t last = io_str.find_last_not_of(NARROW_BLANKS);
    // For "ab  " last is 1 and the erase starts at 2. A string of blanks gives npos and is erased
    // from 0.
    io_str.erase((std::string::npos == last) ? 0 : last + 1);
    return io_str;
}

void StrToUpper(std::string& io_str)
{
    for (char& c : io_str)
    {
        // toupper is undefined for negative values other than EOF, so a char above 127 must pass
        // through unsigned char. Bytes are converted one by one, by the C locale in force.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
}

void StrToUpper(std::wstring& io_str)
{
    for (wchar_t& c : io_str)
    {
        c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    }
}
} // namespace Support
} // namespace Korva
