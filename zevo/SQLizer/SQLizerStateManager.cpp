#include "zevo/SQLizer/SQLizerStateManager.h"

namespace Korva
{
namespace SQLizer
{
void SQLizerStateManager::Initialize()
{
    m_states.clear();
    m_states.push_back(SQLIZER_STATE_QUERY_SCOPE);
}

void SQLizerStateManager::LeaveCurrentState()
{
    if (!m_states.empty())
    {
        m_states.pop_back();
    }
}

SQLizerState SQLizerStateManager::GetCurrentState() const
{
    return m_states.empty() ? SQLIZER_STATE_QUERY_SCOPE : m_states.back();
}
} // namespace SQLizer
} // namespace Korva
