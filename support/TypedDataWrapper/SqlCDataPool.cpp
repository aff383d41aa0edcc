#include "support/TypedDataWrapper/SqlCDataPool.h"

namespace Korva
{
namespace Support
{
SqlCDataPool* SqlCDataPool::s_poolInstance = nullptr;

namespace
{
// Guards the creation and deletion of the process-wide pool. Never destroyed: the driver deletes
// the pool while the library unloads, after function statics may already be gone.
CriticalSection& InstanceMutex()
{
    static CriticalSection* s_mutex = new CriticalSection();
    return *s_mutex;
}
} // namespace

SqlCDataPool& SqlCDataPool::GetInstance()
{
    CriticalSectionGuard guard(InstanceMutex());
    if (nullptr == s_poolInstance)
    {
        s_poolInstance = new SqlCDataPool();
    }
    return *s_poolInstance;
}

void SqlCDataPool::DestroyInstance()
{
    CriticalSectionGuard guard(InstanceMutex());
    delete s_poolInstance;
    s_poolInstance = nullptr;
}

SqlCDataPool::SqlCDataPool() {}

SqlCDataPool::~SqlCDataPool() {}

AutoPtr<SqlCData> SqlCDataPool::Get(korva_int16 in_sqlCType)
{
    AutoPtr<SqlCData> value;
    {
        CriticalSectionGuard guard(m_mutex);
        if (!m_freeList.empty())
        {
            value.Attach(m_freeList.Release(m_freeList.size() - 1));
        }
    }
    if (value.IsNull())
    {
        return AutoPtr<SqlCData>(new SqlCData(in_sqlCType));
    }
    // Outside the lock; when it throws, the AutoPtr deletes the value.
    value->SetSqlCType(in_sqlCType);
    return value;
}

void SqlCDataPool::Release(AutoPtr<SqlCData>& io_value)
{
    if (io_value.IsNull())
    {
        return;
    }
    CriticalSectionGuard guard(m_mutex);
    // Ownership moves only once the value is in: a failed growth leaves it with the caller.
    m_freeList.push_back(io_value.Get());
    io_value.Detach();
}

std::size_t SqlCDataPool::GetFreeCount()
{
    CriticalSectionGuard guard(m_mutex);
    return m_freeList.size();
}
} // namespace Support
} // namespace Korva
