/*
 * Matches a value against a LIKE pattern, where '_' stands for one character and '%' for any run,
 * even an empty one. Both public overloads pass through LikeEntry, which settles whether an escape
 * applies, and share one template for narrow and wide text. Letter case counts.
 */
#include "dsi/Catalog/DSIPatternUtilities.h"

namespace Korva
{
namespace DSI
{
namespace
{
// Works in place on both strings; only a '%' group recurses, one level per group.
template <typename CharT>
bool Like(const CharT* in_value, const CharT* in_pattern, CharT in_escape, bool in_hasEscape)
{
    const CharT* v = in_value;
    const CharT* p = in_pattern;
    while (CharT(0) != *p)
    {
        if (CharT(0) == *v)
        {
            // A '%' can match the empty rest, so "ab" matches "ab%%" but not "ab%c".
            while (CharT('%') == *p)
            {
                ++p;
            }
            break;
        }
        // Tested before the wildcards, so that an escaped one is compared literally.
        if (in_hasEscape && (in_escape == *p))
        {
            // An escape before anything but a wildcard or itself stands for itself.
            const CharT next = p[1];
            if ((CharT('_') == next) || (CharT('%') == next) || (in_escape == next))
            {
                ++p;
            }
            if (*p != *v)
            {
                return false;
            }
            ++p;
            ++v;
            continue;
        }
        if (CharT('_') == *p)
        {
            ++p;
            ++v;
            continue;
        }
        if (CharT('%') == *p)
        {
            while (CharT('%') == *p)
            {
                ++p;
            }
            if (CharT(0) == *p)
            {
                return true;
            }
            for (; CharT(0) != *v; ++v)
            {
                // Tries each later start: for "abcbd" and "a%bd" the rest "bd" fails at "bcbd" and
                // "cbd", then matches.
                if (Like(v, p, in_escape, in_hasEscape))
                {
                    return true;
                }
            }
            return false;
        }
        if (*p != *v)
        {
            return false;
        }
        ++p;
        ++v;
    }
    if (CharT(0) == *p)
    {
        // Trailing blanks count only in the pattern: "ab " matches "ab", but "ab" does not match
        // "ab ".
        while (CharT(' ') == *v)
        {
            ++v;
        }
    }
    return (CharT(0) == *v) && (CharT(0) == *p);
}

template <typename CharT>
bool LikeEntry(const CharT* in_value, const CharT* in_pattern, const CharT* in_escape)
{
    // A null or empty escape string turns escaping off.
    const bool hasEscape = (nullptr != in_escape) && (CharT(0) != *in_escape);
    return Like(in_value, in_pattern, hasEscape ? *in_escape : CharT(0), hasEscape);
}
} // namespace

bool DSIPatternUtilities::LikeCompare(const char* in_value, const char* in_pattern, const char* in_escape)
{
    return LikeEntry(in_value, in_pattern, in_escape);
}

bool DSIPatternUtilities::LikeCompare(const wchar_t* in_value, const wchar_t* in_pattern,
                                      const wchar_t* in_escape)
{
    return LikeEntry(in_value, in_pattern, in_escape);
}
} // namespace DSI
} // namespace Korva
