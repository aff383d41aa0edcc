// The one source of handle values for every kind of ODBC handle.
#ifndef KORVA_ODBC_HANDLEGENERATOR_H
#define KORVA_ODBC_HANDLEGENERATOR_H

#include "support/CriticalSection.h"
#include "support/KorvaTypes.h"

#include <deque>

namespace Korva
{
namespace ODBC
{
// Handles are small integers, never addresses, so that a stale or foreign handle is found
// missing instead of being dereferenced. 0 is never issued. Values given back are reissued
// oldest first, before any fresh value.
class HandleGenerator
{
public:
    // in_firstValue is the first fresh value; the driver starts at 1.
    explicit HandleGenerator(korva_uint32 in_firstValue = 1);

    HandleGenerator(const HandleGenerator&) = delete;
    HandleGenerator& operator=(const HandleGenerator&) = delete;

    // A free value; "TooManyHandles" (HY014) once every value is in use.
    void* GenerateHandle();

    // Gives a registered value back for reuse.
    void RemoveHandle(void* in_handle);

private:
    Support::CriticalSection m_lock;
    std::deque<korva_uint32> m_freeValues;

    // The next never-issued value; 0 once the counter has wrapped.
    korva_uint32 m_counter;
};
} // namespace ODBC
} // namespace Korva

#endif
