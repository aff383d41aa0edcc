/*
 * Raises to the reader the failure recorded in a block, a kept driver error before the generic
 * one.
 */
#include "zevo/ZevoClient/Rows/DravoRowSetBuffer.h"

#include "zevo/Utils/DravoUtils.h"

namespace Korva
{
namespace Dravo
{
void DravoRowSetBuffer::ThrowFailure() const
{
    if (m_error)
    {
        std::rethrow_exception(m_error);
    }
    if (m_hasGenericError)
    {
        ThrowDravoError("DravoGenericFetchError", {});
    }
}
} // namespace Dravo
} // namespace Korva
