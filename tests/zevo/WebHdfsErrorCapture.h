// Runs a call that should raise a driver error and keeps its key and parameters as UTF-8.
#ifndef KORVA_TESTS_ZEVO_WEBHDFSERRORCAPTURE_H
#define KORVA_TESTS_ZEVO_WEBHDFSERRORCAPTURE_H

#include "support/ErrorException.h"

#include <functional>
#include <string>
#include <vector>

namespace ZevoTest
{
// m_state starts as a real state, so it says nothing by itself; m_raised tells whether an error
// was caught.
struct CapturedError
{
    bool m_raised = false;
    std::string m_key;
    std::vector<std::string> m_params;
    Korva::Support::DiagState m_state = Korva::Support::DIAG_HY000;

    std::string Param(size_t in_index) const
    {
        // An index past the end gives a readable mismatch in a comparison instead of an invalid
        // access.
        return in_index < m_params.size() ? m_params[in_index] : "<none>";
    }
};

// Catches only ErrorException; an exception of another type passes through to the caller. When the
// call returns normally, the defaults come back.
inline CapturedError CaptureError(const std::function<void()>& in_call)
{
    CapturedError captured;
    try
    {
        in_call();
    }
    catch (const Korva::Support::ErrorException& e)
    {
        captured.m_raised = true;
        captured.m_key = e.GetMessageKeyOrText().GetAsUTF8();
        captured.m_state = e.GetStateKey();
        for (const Korva::Support::korva_wstring& param : e.GetMessageParams())
        {
            captured.m_params.push_back(param.GetAsUTF8());
        }
    }
    return captured;
}
} // namespace ZevoTest

#endif
