// The LIKE match: wildcards, escapes and trailing blanks, in both character widths.
#include "dsi/Catalog/DSIPatternUtilities.h"

#include "tests/TestCaseNames.h"

#include <gtest/gtest.h>

#include <string>

using namespace Korva::DSI;

namespace
{
// One comparison and its expected result; the same case is run in narrow and in wide characters.
struct LikeCase
{
    const char* m_value;
    const char* m_pattern;
    const char* m_escape; // null: none
    bool m_matches;
};

// Printable in test names: backslashes and blanks spelled out.
std::string Spell(const char* in_text)
{
    std::string out;
    for (const char* c = in_text; *c; ++c)
    {
        out += ('\\' == *c) ? std::string("<bs>") : ((' ' == *c) ? std::string("<sp>") : std::string(1, *c));
    }
    return out;
}

// GoogleTest uses this operator to print the parameter of a failing case. A null escape is printed
// as none, since it cannot be passed to Spell.
std::ostream& operator<<(std::ostream& io_out, const LikeCase& in_case)
{
    return io_out << "[" << Spell(in_case.m_value) << "] LIKE [" << Spell(in_case.m_pattern) << "] ESCAPE ["
                  << (in_case.m_escape ? Spell(in_case.m_escape) : std::string("none")) << "]";
}

class LikeCompareTest : public testing::TestWithParam<LikeCase>
{
};

TEST_P(LikeCompareTest, NarrowAndWideAgree)
{
    const LikeCase& c = GetParam();
    EXPECT_EQ(c.m_matches, DSIPatternUtilities::LikeCompare(c.m_value, c.m_pattern, c.m_escape));

    const std::string value(c.m_value);
    const std::string pattern(c.m_pattern);
    // Widens character by character, which is correct only while the cases stay plain ASCII.
    const std::wstring wideValue(value.begin(), value.end());
    const std::wstring widePattern(pattern.begin(), pattern.end());
    // Stays unused for a null escape. The call below then passes a null pointer instead of
    // c_str(), which is never null, so both widths get the same kind of argument.
    std::wstring wideEscape;
    if (nullptr != c.m_escape)
    {
        const std::string escape(c.m_escape);
        wideEscape.assign(escape.begin(), escape.end());
    }
    EXPECT_EQ(c.m_matches, DSIPatternUtilities::LikeCompare(wideValue.c_str(), widePattern.c_str(),
                                                            c.m_escape ? wideEscape.c_str() : nullptr));
}

// A percent sign has to be retried at later positions: for "abcabd" LIKE "%ab_" the first "ab"
// leaves text over after the underscore, and only the second one, followed by d, reaches the end.
// Trailing blanks of the value are skipped at the end of the pattern, so "ab  " matches "a_". An
// escape before an ordinary character is itself literal, as in "a\xc", and a pattern ending in its
// escape does not match "ab".
INSTANTIATE_TEST_SUITE_P(
    Cases, LikeCompareTest,
    testing::Values(
        // Wildcards.
        LikeCase{"abc", "a%", nullptr, true}, LikeCase{"abc", "%c", nullptr, true},
        LikeCase{"abc", "a_c", nullptr, true}, LikeCase{"abc", "%", nullptr, true},
        LikeCase{"abc", "%%", nullptr, true}, LikeCase{"abc", "ab", nullptr, false},
        LikeCase{"abc", "abcd", nullptr, false}, LikeCase{"abc", "A%", nullptr, false},
        LikeCase{"abcabd", "%ab_", nullptr, true}, LikeCase{"abcabd", "%b%d", nullptr, true},
        LikeCase{"abcabd", "%b%e", nullptr, false}, LikeCase{"a", "a%%%", nullptr, true},
        // Empty values and patterns.
        LikeCase{"", "", nullptr, true}, LikeCase{"", "%", nullptr, true}, LikeCase{"", "_", nullptr, false},
        LikeCase{"   ", "", nullptr, true}, LikeCase{"", "a", nullptr, false},
        // Trailing blanks count in the pattern, not in the value.
        LikeCase{"ab  ", "ab", nullptr, true}, LikeCase{"ab", "ab ", nullptr, false},
        LikeCase{"ab x", "ab", nullptr, false}, LikeCase{"ab  ", "a_", nullptr, true},
        // Escapes.
        LikeCase{"a_c", "a\\_c", "\\", true}, LikeCase{"abc", "a\\_c", "\\", false},
        LikeCase{"a%c", "a\\%c", "\\", true}, LikeCase{"abc", "a\\%c", "\\", false},
        LikeCase{"a\\c", "a\\\\c", "\\", true}, LikeCase{"a\\xc", "a\\xc", "\\", true},
        LikeCase{"a_", "a\\_%", "\\", true}, LikeCase{"ab", "a\\", "\\", false},
        // Only the first character of the escape counts.
        LikeCase{"a_c", "a!_c", "!?", true},
        // An empty escape is no escape: the backslash is literal and '_' a wildcard.
        LikeCase{"a\\bc", "a\\_c", "", true}, LikeCase{"a_c", "a\\_c", "", false},
        LikeCase{"a\\bc", "a\\_c", nullptr, true}),
    [](const ::testing::TestParamInfo<LikeCase>& in_info)
    {
        // The index is passed along because value and pattern do not identify a case: a\bc with
        // a\_c occurs twice, with different escapes.
        return ZevoTestNames::CaseName(in_info.index, std::string(in_info.param.m_value) + "_like_" +
                                                          in_info.param.m_pattern);
    });

} // namespace
