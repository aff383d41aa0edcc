// The LIKE match of catalog pattern arguments and of the SQL engine's LIKE predicate.
#ifndef KORVA_DSI_DSIPATTERNUTILITIES_H
#define KORVA_DSI_DSIPATTERNUTILITIES_H

namespace Korva
{
namespace DSI
{
// '%' matches any run, '_' one character; characters compare by exact code. Trailing spaces of
// the value are ignored, those of the pattern are not. Only the escape string's first character
// counts; a null or empty escape means none.
class DSIPatternUtilities
{
public:
    static bool LikeCompare(const char* in_value, const char* in_pattern, const char* in_escape);

    static bool LikeCompare(const wchar_t* in_value, const wchar_t* in_pattern, const wchar_t* in_escape);
};
} // namespace DSI
} // namespace Korva

#endif
