// The stack of generation states; its bottom is always the query-scope state once initialized.
#ifndef KORVA_SQLIZER_SQLIZERSTATEMANAGER_H
#define KORVA_SQLIZER_SQLIZERSTATEMANAGER_H

#include "zevo/SQLizer/SQLizerState.h"

#include <vector>

namespace Korva
{
namespace SQLizer
{
class SQLizerStateManager
{
public:
    SQLizerStateManager() {}

    // Empties the stack and pushes SQLIZER_STATE_QUERY_SCOPE.
    void Initialize();

    void EnterState(SQLizerState in_state) { m_states.push_back(in_state); }

    // Pops the top; nothing on an empty stack.
    void LeaveCurrentState();

    // The top; SQLIZER_STATE_QUERY_SCOPE on an empty stack.
    SQLizerState GetCurrentState() const;

private:
    std::vector<SQLizerState> m_states;
};
} // namespace SQLizer
} // namespace Korva

#endif
