#include "odbc/HandleGenerator.h"

#include "support/ErrorException.h"

#include <cstdint>

namespace Korva
{
namespace ODBC
{
HandleGenerator::HandleGenerator(korva_uint32 in_firstValue) : m_counter(in_firstValue) {}

void* HandleGenerator::GenerateHandle()
{
    Support::CriticalSectionGuard guard(m_lock);
    if (!m_freeValues.empty())
    {
        korva_uint32 value = m_freeValues.front();
        m_freeValues.pop_front();
        return reinterpret_cast<void*>(static_cast<std::uintptr_t>(value));
    }
    if (0 == m_counter)
    {
        throw Support::ErrorException(Support::DIAG_HY014, 1, Support::korva_wstring("TooManyHandles"), -1,
                                      -1);
    }
    korva_uint32 value = m_counter++;
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(value));
}

void HandleGenerator::RemoveHandle(void* in_handle)
{
    Support::CriticalSectionGuard guard(m_lock);
    m_freeValues.push_back(static_cast<korva_uint32>(reinterpret_cast<std::uintptr_t>(in_handle)));
}
} // namespace ODBC
} // namespace Korva
