/*
 * Answers whether a generator switch is on, from the current query block's own set first and the
 * global set second. A block can only add switches: one set globally cannot be turned off for a
 * single block.
 */
#include "zevo/SQLizer/SQLizerPropertyManager.h"

#include "zevo/SQLizer/SQLizerQueryScope.h"
#include "zevo/SQLizer/SQLizerQueryScopeManager.h"

namespace Korva
{
namespace SQLizer
{
SQLizerPropertyManager::SQLizerPropertyManager(SQLizerQueryScopeManager* in_queryScopeManager)
    : m_queryScopeManager(in_queryScopeManager)
{
    m_globalProperties.insert(SQLIZER_PROP_TABLE_CORR_NAME_AS);
    m_globalProperties.insert(SQLIZER_PROP_SUBQUERY_CORR_NAME_AS);
}

void SQLizerPropertyManager::SetScopeProperty(SQLizerProperty in_property)
{
    SQLizerQueryScope* scope = m_queryScopeManager->GetCurrentQueryScope();
    // Without a current block the request is dropped. Switches that steer naming must be set
    // before the block is finalised.
    if (nullptr != scope)
    {
        scope->AddProperty(in_property);
    }
}

bool SQLizerPropertyManager::IsPropertyApplied(SQLizerProperty in_property) const
{
    SQLizerQueryScope* scope = m_queryScopeManager->GetCurrentQueryScope();
    if ((nullptr != scope) && (0 != scope->GetProperties().count(in_property)))
    {
        return true;
    }
    return 0 != m_globalProperties.count(in_property);
}
} // namespace SQLizer
} // namespace Korva
