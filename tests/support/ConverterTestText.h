// Small helpers shared by the converter tests: building and reading korva_wstring as UTF-16.
#ifndef KORVA_TESTS_SUPPORT_CONVERTERTESTTEXT_H
#define KORVA_TESTS_SUPPORT_CONVERTERTESTTEXT_H

#include "support/ErrorException.h"
#include "support/korva_wstring.h"

#include <unicode/unistr.h>

#include <functional>
#include <string>

inline Korva::Support::korva_wstring Text(const std::u16string& in_units)
{
    Korva::Support::korva_wstring text;
    text.SetImpl(new icu::UnicodeString(in_units.data(), static_cast<int32_t>(in_units.size())));
    return text;
}

inline std::u16string Units(const Korva::Support::korva_wstring& in_text)
{
    const UChar* units = reinterpret_cast<const UChar*>(in_text.GetConstBuffer());
    return units ? std::u16string(units, units + in_text.GetLength()) : std::u16string();
}

inline std::string Bytes(std::initializer_list<int> in_bytes)
{
    std::string bytes;
    for (int b : in_bytes)
    {
        bytes.push_back(static_cast<char>(b));
    }
    return bytes;
}

// The message key of the ErrorException that in_call throws, or "" when it throws none.
inline std::string ThrownKey(const std::function<void()>& in_call)
{
    try
    {
        in_call();
    }
    catch (const Korva::Support::ErrorException& e)
    {
        return e.GetMessageKeyOrText().GetAsUTF8();
    }
    return "";
}

#endif
