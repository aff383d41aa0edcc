// In-place edits of narrow text.
#include "support/korva_wstring.h"

#include <gtest/gtest.h>

using namespace Korva::Support;

namespace
{
// Edits its own copy and returns it, which turns an in-place edit into a value that EXPECT_EQ can
// compare. The plain function pointer accepts only lambdas that capture nothing.
std::string Edited(std::string in_text, void (*in_edit)(std::string&))
{
    in_edit(in_text);
    return in_text;
}

TEST(NarrowText, ReplaceAllNeverSearchesInsertedText)
{
    // Each replacement contains the search text, so a search that went back over inserted text
    // would keep finding matches and never end.
    EXPECT_EQ("aaXaa", Edited("aXa", [](std::string& s) { ReplaceAll(s, "a", "aa"); }));
    EXPECT_EQ("aaXaa", Edited("aXa", [](std::string& s) { ReplaceAll(s, 'a', std::string("aa")); }));
    // The lengths bound both texts: only "a" of "ab" is searched for and only "aa" of "aaa" is
    // inserted.
    EXPECT_EQ("aaXaa", Edited("aXa", [](std::string& s) { ReplaceAll(s, "ab", 1, "aaa", 2); }));
    EXPECT_EQ("bXb", Edited("aaXaa", [](std::string& s) { ReplaceAll(s, std::string("aa"), 'b'); }));
    // Two separate matches give "aa". Searching the result again would shrink it to "a".
    EXPECT_EQ("aa", Edited("aaaa", [](std::string& s) { ReplaceAll(s, "aa", 'a'); }));
    EXPECT_EQ("bXb", Edited("aXa", [](std::string& s) { ReplaceAll(s, 'a', 'b'); }));
    EXPECT_EQ("X", Edited("aXa", [](std::string& s) { ReplaceAll(s, "a", 1, std::string()); }));
}

TEST(NarrowText, ReplaceAllWithEmptySearchTextChangesNothing)
{
    EXPECT_EQ("abc", Edited("abc", [](std::string& s) { ReplaceAll(s, "", ""); }));
    EXPECT_EQ("abc", Edited("abc", [](std::string& s) { ReplaceAll(s, "", "x"); }));
    // The cast selects the const char* overload; a null search text behaves like an empty one.
    EXPECT_EQ("abc",
              Edited("abc", [](std::string& s) { ReplaceAll(s, static_cast<const char*>(nullptr), "x"); }));
    EXPECT_EQ("abc", Edited("abc", [](std::string& s) { ReplaceAll(s, std::string(), 'x'); }));
    EXPECT_EQ("abc", Edited("abc", [](std::string& s) { RemoveAll(s, ""); }));
}

TEST(NarrowText, NullReplacementCountsAsEmpty)
{
    // Replacing with null therefore removes the match, as an empty replacement would.
    EXPECT_EQ("bc",
              Edited("abc", [](std::string& s) { ReplaceAll(s, "a", static_cast<const char*>(nullptr)); }));
}

TEST(NarrowText, RemoveAll)
{
    EXPECT_EQ("abc", Edited("aXXbXXc", [](std::string& s) { RemoveAll(s, "XX"); }));
    // The search resumes where it removed, so joined pieces are found too.
    EXPECT_EQ("", Edited("XXXX", [](std::string& s) { RemoveAll(s, std::string("XX")); }));
    // The match begins inside a failed one: "XXX" at index 1 does not fit, "XXb" at index 2 does,
    // and one X is left.
    EXPECT_EQ("aX", Edited("aXXXb", [](std::string& s) { RemoveAll(s, "XXb", 3); }));
    EXPECT_EQ("abc", Edited("a-b-c", [](std::string& s) { RemoveAll(s, '-'); }));
}

TEST(NarrowText, Trims)
{
    EXPECT_EQ("", Edited(" \t\r\n", [](std::string& s) { LTrim(s); }));
    EXPECT_EQ("", Edited(" \t\r\n", [](std::string& s) { RTrim(s); }));
    // Vertical tab and form feed count as white space too. Each trim touches one end only, so the
    // trailing " \f" survives here and the leading "\v " survives RTrim below.
    EXPECT_EQ("x \f", Edited("\v x \f", [](std::string& s) { LTrim(s); }));
    EXPECT_EQ("\v x", Edited("\v x \f", [](std::string& s) { RTrim(s); }));
    EXPECT_EQ("", Edited("", [](std::string& s) { RTrim(s); }));
    std::string text = "  a";
    // Comparing addresses proves that LTrim returns its own argument and not a copy, so calls can
    // be chained on one string.
    EXPECT_EQ(&text, &LTrim(text));
}

TEST(NarrowText, StrToUpper)
{
    EXPECT_EQ("ABC1", Edited("aBc1", [](std::string& s) { StrToUpper(s); }));
    std::wstring wide = L"abZ";
    // The wide overload also edits in place, and leaves the capital Z as it is.
    StrToUpper(wide);
    EXPECT_EQ(L"ABZ", wide);
}
} // namespace
