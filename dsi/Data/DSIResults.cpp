/*
 * Owns a list of results and a forward position that starts on the first one, so the current
 * result is read before Next is called. A position equal to the count means past the end, where
 * the current result is null.
 */
#include "dsi/Data/DSIResults.h"

#include "dsi/Data/IResult.h"
#include "support/ScopeGuard.h"

namespace Korva
{
namespace DSI
{
DSIResults::DSIResults() : m_position(0) {}

DSIResults::~DSIResults()
{
    Clear();
}

IResult* DSIResults::GetCurrentResult()
{
    return (m_position < m_results.size()) ? m_results[m_position] : nullptr;
}

korva_uint32 DSIResults::GetResultsCount()
{
    return static_cast<korva_uint32>(m_results.size());
}

bool DSIResults::Next()
{
    // With 2 results the position goes 0, 1, 2 and then stays at 2 until Reset or Clear.
    if (m_position >= m_results.size())
    {
        return false;
    }
    ++m_position;
    return m_position < m_results.size();
}

void DSIResults::Reset()
{
    m_position = 0;
}

void DSIResults::AddResult(IResult* in_result)
{
    Support::ScopeGuard undo([in_result]() { delete in_result; });
    m_results.push_back(in_result);
    undo.Dismiss();
}

void DSIResults::Clear()
{
    for (IResult* result : m_results)
    {
        delete result;
    }
    m_results.clear();
    m_position = 0;
}
} // namespace DSI
} // namespace Korva
