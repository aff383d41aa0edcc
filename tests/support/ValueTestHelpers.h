// Shared checks of the typed value tests: an error as text, a built value's text or the error it
// raises, and the six comparisons over values in ascending order.
#ifndef KORVA_TESTS_VALUETESTHELPERS_H
#define KORVA_TESTS_VALUETESTHELPERS_H

#include "support/ErrorException.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace ValueTest
{
// "Key(param)..." of an exception, or "Key" when it has no parameter; a null parameter prints as
// "<null>".
inline std::string Describe(const Korva::Support::ErrorException& in_exception)
{
    std::string text = in_exception.GetMessageKeyOrText().GetAsUTF8();
    for (const Korva::Support::korva_wstring& param : in_exception.GetMessageParams())
    {
        text += "(" +
                ((Korva::Support::korva_wstring() == param) ? std::string("<null>") : param.GetAsUTF8()) +
                ")";
    }
    return text;
}

// The text ToString(in_args...) gives of the value in_make builds, or the error it raises as
// Describe prints it.
template <typename Make, typename... Args> std::string Outcome(Make in_make, Args... in_args)
{
    try
    {
        return in_make().ToString(in_args...);
    }
    catch (const Korva::Support::ErrorException& e)
    {
        return Describe(e);
    }
}

// Every pair of in_ascending compares as its positions do, through all six operators.
template <typename T> void ExpectAscending(const std::vector<T>& in_ascending)
{
    for (std::size_t i = 0; i < in_ascending.size(); ++i)
    {
        for (std::size_t j = 0; j < in_ascending.size(); ++j)
        {
            SCOPED_TRACE(::testing::Message() << "values " << i << " and " << j);
            const T& a = in_ascending[i];
            const T& b = in_ascending[j];
            EXPECT_EQ(i == j, a == b);
            EXPECT_EQ(i != j, a != b);
            EXPECT_EQ(i < j, a < b);
            EXPECT_EQ(i > j, a > b);
            EXPECT_EQ(i <= j, a <= b);
            EXPECT_EQ(i >= j, a >= b);
        }
    }
}
} // namespace ValueTest

#endif
