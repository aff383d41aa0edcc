// A slot whose mutex the holder has taken; letting go of the handle releases it.
#ifndef KORVA_DRAVO_DRAVOLOCKEDLOCKABLEZEVOTEMPORARYTABLE_H
#define KORVA_DRAVO_DRAVOLOCKEDLOCKABLEZEVOTEMPORARYTABLE_H

#include "zevo/DataEngine/TemporaryTable/DravoLockableZevoTemporaryTable.h"

namespace Korva
{
namespace Dravo
{
// Scoped ownership of one slot's mutex: locked in the constructor, unlocked in the destructor. It
// keeps a plain pointer, so the slot must outlive the handle.
class DravoLockedLockableZevoTemporaryTable
{
public:
    // Takes the slot's mutex.
    explicit DravoLockedLockableZevoTemporaryTable(DravoLockableZevoTemporaryTable& in_slot)
        : m_slot(&in_slot)
    {
        m_slot->m_lock.Lock();
    }

    // Takes over the lock without touching the mutex. Clearing the source's pointer makes its
    // destructor skip the unlock, so one Lock is matched by one Unlock.
    DravoLockedLockableZevoTemporaryTable(DravoLockedLockableZevoTemporaryTable&& io_other) noexcept
        : m_slot(io_other.m_slot)
    {
        io_other.m_slot = nullptr;
    }

    ~DravoLockedLockableZevoTemporaryTable()
    {
        if (nullptr != m_slot)
        {
            m_slot->m_lock.Unlock();
        }
    }

    DravoLockedLockableZevoTemporaryTable(const DravoLockedLockableZevoTemporaryTable&) = delete;
    DravoLockedLockableZevoTemporaryTable& operator=(const DravoLockedLockableZevoTemporaryTable&) = delete;
    // Assigning over a handle would have to release the lock it already holds, so handles can only
    // be move-constructed.
    DravoLockedLockableZevoTemporaryTable& operator=(DravoLockedLockableZevoTemporaryTable&&) = delete;

    // Must not be called on a handle that was moved from: its pointer is null.
    DravoLockableZevoTemporaryTable& GetSlot() { return *m_slot; }

private:
    DravoLockableZevoTemporaryTable* m_slot;
};
} // namespace Dravo
} // namespace Korva

#endif
