// Short names for the cases of a parameterised test, made of what each case tries.
#ifndef ZEVO_TESTS_TESTCASENAMES_H
#define ZEVO_TESTS_TESTCASENAMES_H

#include <cctype>
#include <cstddef>
#include <string>

namespace ZevoTestNames
{
// The case's position, then what it tries in letters, digits and underscores (gtest takes no
// others), at most 40 characters in all: unique within its suite, short, and the same in every
// build, where a value printed would show a structure's bytes.
inline std::string CaseName(std::size_t in_index, const std::string& in_what)
{
    std::string name = std::to_string(in_index);
    if (!in_what.empty())
    {
        name += "_";
    }
    for (const char c : in_what)
    {
        if (name.size() >= 40)
        {
            break;
        }
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}
} // namespace ZevoTestNames

#endif
