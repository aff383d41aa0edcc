#include "dsi/RowStore/RoundRobinBlockIterator.h"

#include "dsi/RowStore/RowStoreErrors.h"

namespace Korva
{
namespace DSI
{
RoundRobinBlockIterator::RoundRobinBlockIterator(std::vector<RowBlock*>::iterator in_begin,
                                                 std::vector<RowBlock*>::iterator in_end)
    : m_current(in_begin), m_end(in_end)
{
}

bool RoundRobinBlockIterator::HasMore()
{
    return m_current != m_end;
}

RowBlock* RoundRobinBlockIterator::Next()
{
    if (m_current == m_end)
    {
        ThrowRowStoreInvalidOperation("Next", "TemporaryTable/RoundRobinSwapAssistant", __LINE__);
    }
    return *m_current++;
}
} // namespace DSI
} // namespace Korva
