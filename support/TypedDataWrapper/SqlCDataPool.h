// Keeps released application values for reuse. Descriptor records, cursor states and the
// data-at-execution path take theirs from the one process-wide pool and give it back when
// they are destroyed.
#ifndef KORVA_SUPPORT_SQLCDATAPOOL_H
#define KORVA_SUPPORT_SQLCDATAPOOL_H

#include "support/AutoPtr.h"
#include "support/AutoVector.h"
#include "support/CriticalSection.h"
#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/SqlCData.h"

namespace Korva
{
namespace Support
{
class SqlCDataPool
{
public:
    // The process-wide pool, owned; null until first use.
    static SqlCDataPool* s_poolInstance;

    // The process-wide pool, made on first use; safe when two threads ask first at once.
    static SqlCDataPool& GetInstance();

    // Deletes the process-wide pool and every value in it; the driver does so at unload.
    static void DestroyInstance();

    SqlCDataPool();

    // Deletes every pooled value.
    ~SqlCDataPool();

    SqlCDataPool(const SqlCDataPool&) = delete;
    SqlCDataPool& operator=(const SqlCDataPool&) = delete;

    // A value of the C type, owned by the caller: the last released one reset to the type,
    // or a new one. A code without defaults throws, and a pooled value is then deleted.
    AutoPtr<SqlCData> Get(korva_int16 in_sqlCType);

    // Takes a value back; io_value is left empty.
    void Release(AutoPtr<SqlCData>& io_value);

    // The number of values waiting in the pool.
    std::size_t GetFreeCount();

private:
    // Used as a stack: last in, first out.
    AutoVector<SqlCData> m_freeList;
    CriticalSection m_mutex;
};
} // namespace Support
} // namespace Korva

#endif
