// A custom five-character SQLSTATE carried by an error instead of a DiagState.
#ifndef KORVA_SUPPORT_SQLSTATE_H
#define KORVA_SUPPORT_SQLSTATE_H

#include <string>

namespace Korva
{
namespace Support
{
class SQLState
{
public:
    // All positions zero: no custom state.
    SQLState() { Clear(); }

    // The first five characters of the text; a shorter text leaves the rest zero.
    explicit SQLState(const char* in_text);

    bool operator==(const SQLState& in_other) const;
    bool operator!=(const SQLState& in_other) const { return !(*this == in_other); }

    // A fixed total order over the five characters, for ordered maps.
    bool operator<(const SQLState& in_other) const;

    // Sets every position to zero.
    void Clear();

    // True when any position is non-zero.
    bool IsSet() const;

    // The characters as a zero-terminated narrow string.
    const char* c_str() const { return m_state; }

    // The trimmed text's first five characters over the template "00000".
    static SQLState FromString(std::string in_text);

private:
    char m_state[6];
};

} // namespace Support
} // namespace Korva

#endif
