// An existing temporary table whose slot the holder has locked; letting go of the handle unlocks it.
#ifndef KORVA_DRAVO_DRAVOLOCKEDZEVOTEMPORARYTABLE_H
#define KORVA_DRAVO_DRAVOLOCKEDZEVOTEMPORARYTABLE_H

#include "zevo/DataEngine/TemporaryTable/DravoLockedLockableZevoTemporaryTable.h"

namespace Korva
{
namespace Dravo
{
class DravoLockedZevoTemporaryTable
{
public:
    // The slot must hold a table.
    explicit DravoLockedZevoTemporaryTable(DravoLockedLockableZevoTemporaryTable&& io_locked)
        : m_locked(std::move(io_locked)), m_table(m_locked.GetSlot().m_table.get())
    {
    }

    DravoLockedZevoTemporaryTable(DravoLockedZevoTemporaryTable&&) noexcept = default;

    DravoZevoTemporaryTable* operator->() const { return m_table; }
    DravoZevoTemporaryTable& operator*() const { return *m_table; }

private:
    DravoLockedLockableZevoTemporaryTable m_locked;
    DravoZevoTemporaryTable* m_table;
};
} // namespace Dravo
} // namespace Korva

#endif
