// The generator's switches: a global set, and per query block the block's own additions.
#ifndef KORVA_SQLIZER_SQLIZERPROPERTYMANAGER_H
#define KORVA_SQLIZER_SQLIZERPROPERTYMANAGER_H

#include "zevo/SQLizer/SQLizerProperty.h"

#include <set>

namespace Korva
{
namespace SQLizer
{
class SQLizerQueryScopeManager;

class SQLizerPropertyManager
{
public:
    // Starts with the "AS" properties of tables and derived tables set globally.
    explicit SQLizerPropertyManager(SQLizerQueryScopeManager* in_queryScopeManager);

    void SetGlobalProperty(SQLizerProperty in_property) { m_globalProperties.insert(in_property); }
    void RemoveGlobalProperty(SQLizerProperty in_property) { m_globalProperties.erase(in_property); }

    // Adds the property to the current query block only.
    void SetScopeProperty(SQLizerProperty in_property);

    // Set on the current block, or globally.
    bool IsPropertyApplied(SQLizerProperty in_property) const;

private:
    std::set<SQLizerProperty> m_globalProperties;
    SQLizerQueryScopeManager* m_queryScopeManager;
};
} // namespace SQLizer
} // namespace Korva

#endif
