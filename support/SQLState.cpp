/*
 * Holds a state as five characters plus a sixth byte that stays zero, so that c_str() is
 * terminated and comparisons need only five bytes.
 */
#include "support/SQLState.h"

#include "support/korva_wstring.h"

#include <algorithm>
#include <cstring>

namespace Korva
{
namespace Support
{
SQLState::SQLState(const char* in_text)
{
    Clear();
    if (nullptr != in_text)
    {
        std::memcpy(m_state, in_text, strnlen(in_text, 5));
    }
}

bool SQLState::operator==(const SQLState& in_other) const
{
    return 0 == std::memcmp(m_state, in_other.m_state, 5);
}

bool SQLState::operator<(const SQLState& in_other) const
{
    return std::memcmp(m_state, in_other.m_state, 5) < 0;
}

void SQLState::Clear()
{
    std::memset(m_state, 0, sizeof(m_state));
}

bool SQLState::IsSet() const
{
    return std::any_of(m_state, m_state + sizeof(m_state), [](char c) { return 0 != c; });
}

SQLState SQLState::FromString(std::string in_text)
{
    LTrim(in_text);
    RTrim(in_text);
    SQLState result;
    // The template fills whatever the text does not cover: "42" becomes "42000", an empty text
    // stays "00000", and "42S021" is cut to "42S02".
    std::memcpy(result.m_state, "00000", 5);
    std::memcpy(result.m_state, in_text.data(), std::min<std::size_t>(in_text.size(), 5));
    return result;
}

} // namespace Support
} // namespace Korva
