// Less-than on narrow text without regard to case (the C library's strcasecmp).
#ifndef KORVA_SUPPORT_KORVASTRINGCASEINSENSITIVECOMPARATOR_H
#define KORVA_SUPPORT_KORVASTRINGCASEINSENSITIVECOMPARATOR_H

#include <string>
#include <strings.h>

namespace Korva
{
namespace Support
{
struct KorvaStringCaseInsensitiveComparator
{
    bool operator()(const std::string& in_left, const std::string& in_right) const
    {
        return strcasecmp(in_left.c_str(), in_right.c_str()) < 0;
    }
};
} // namespace Support
} // namespace Korva

#endif
