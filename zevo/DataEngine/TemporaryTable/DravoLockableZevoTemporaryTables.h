// The temporary tables of one schema: the names that exist, and a slot for every name looked up.
#ifndef KORVA_DRAVO_DRAVOLOCKABLEZEVOTEMPORARYTABLES_H
#define KORVA_DRAVO_DRAVOLOCKABLEZEVOTEMPORARYTABLES_H

#include "zevo/DataEngine/TemporaryTable/DravoLockableZevoTemporaryTable.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace Korva
{
namespace Dravo
{
struct DravoLockableZevoTemporaryTables
{
    std::set<std::string> m_tableNames;
    std::map<std::string, std::unique_ptr<DravoLockableZevoTemporaryTable>> m_slots;
};
} // namespace Dravo
} // namespace Korva

#endif
