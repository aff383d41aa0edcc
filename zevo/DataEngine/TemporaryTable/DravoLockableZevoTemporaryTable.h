// The slot of one ODBC temporary-table name: the table while it exists, and the mutex held for a
// whole operation on it. A slot lives as long as its manager, so a reference to it stays valid.
#ifndef KORVA_DRAVO_DRAVOLOCKABLEZEVOTEMPORARYTABLE_H
#define KORVA_DRAVO_DRAVOLOCKABLEZEVOTEMPORARYTABLE_H

#include "support/CriticalSection.h"
#include "zevo/DataEngine/TemporaryTable/DravoZevoTemporaryTable.h"

#include <memory>

namespace Korva
{
namespace Dravo
{
struct DravoLockableZevoTemporaryTable
{
    std::unique_ptr<DravoZevoTemporaryTable> m_table;
    Support::CriticalSection m_lock;
};
} // namespace Dravo
} // namespace Korva

#endif
