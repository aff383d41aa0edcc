// Shared checks of the interval value tests: the error a call raises, as key and first parameter, and
// exact decimal operands.
#ifndef KORVA_TESTS_INTERVALTESTHELPERS_H
#define KORVA_TESTS_INTERVALTESTHELPERS_H

#include "support/ErrorException.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include <string>

namespace IntervalTest
{
// The message key and first parameter of the ErrorException thrown by in_action; "" and "" when
// nothing is thrown.
struct RaisedError
{
    std::string key;
    std::string param;
};

template <typename F> RaisedError Raised(F&& in_action)
{
    try
    {
        in_action();
    }
    catch (const Korva::Support::ErrorException& e)
    {
        RaisedError raised{e.GetMessageKeyOrText().GetAsUTF8(), ""};
        if (!e.GetMessageParams().empty())
        {
            raised.param = e.GetMessageParams()[0].GetAsUTF8();
        }
        return raised;
    }
    return RaisedError{"", ""};
}

constexpr unsigned int INVALID = 4294967295u;

// An exact decimal from its text.
inline Korva::Support::TDWExactNumericType Exact(const char* in_text)
{
    return Korva::Support::TDWExactNumericType(in_text, true);
}
} // namespace IntervalTest

#endif
