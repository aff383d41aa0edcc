// Helpers that run a call and describe the engine exception it raises, so tests compare keys,
// parameters and states as plain values.
#ifndef KORVA_TESTS_SQLENGINE_ERROREXPECT_H
#define KORVA_TESTS_SQLENGINE_ERROREXPECT_H

#include "support/ErrorException.h"

#include <functional>
#include <string>
#include <vector>

namespace ErrorExpect
{
struct Raised
{
    bool m_raised = false;
    int m_component = 0;
    int m_state = 0;
    std::string m_key;
    std::vector<std::string> m_params;
};

inline Raised Run(const std::function<void()>& in_call)
{
    Raised raised;
    try
    {
        in_call();
    }
    catch (const Korva::Support::ErrorException& e)
    {
        raised.m_raised = true;
        raised.m_component = e.GetComponentId();
        raised.m_state = e.GetStateKey();
        raised.m_key = e.GetMessageKeyOrText().GetAsUTF8();
        for (const Korva::Support::korva_wstring& param : e.GetMessageParams())
        {
            raised.m_params.push_back(param.GetAsUTF8());
        }
    }
    return raised;
}

// The parameters without the trailing source line, which changes with every edit of the source.
inline std::vector<std::string> WithoutLine(const Raised& in_raised)
{
    std::vector<std::string> params = in_raised.m_params;
    if (!params.empty())
    {
        params.pop_back();
    }
    return params;
}

// True when the last parameter is a positive line number.
inline bool EndsWithLine(const Raised& in_raised)
{
    if (in_raised.m_params.empty() || in_raised.m_params.back().empty())
    {
        return false;
    }
    for (char c : in_raised.m_params.back())
    {
        if ((c < '0') || (c > '9'))
        {
            return false;
        }
    }
    return true;
}
} // namespace ErrorExpect

#endif
