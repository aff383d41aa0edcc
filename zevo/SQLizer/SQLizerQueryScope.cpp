/*
 * Builds a query block that knows its parent; the parent's child list is filled by the manager.
 */
#include "zevo/SQLizer/SQLizerQueryScope.h"

namespace Korva
{
namespace SQLizer
{
SQLizerQueryScope::SQLizerQueryScope(SQLizerQueryScopeManager* in_manager, SQLizerQueryScope* in_parent)
    : m_manager(in_manager), m_parent(in_parent)
{
    (void)m_manager;
}
} // namespace SQLizer
} // namespace Korva
