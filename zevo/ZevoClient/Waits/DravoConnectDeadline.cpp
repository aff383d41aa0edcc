#include "zevo/ZevoClient/Waits/DravoConnectDeadline.h"

#include <algorithm>
#include <limits>

namespace Korva
{
namespace Dravo
{
void DravoConnectDeadline::Set(Clock::time_point in_deadline)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_isSet = true;
    m_deadline = in_deadline;
}

void DravoConnectDeadline::Clear()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_isSet = false;
}

int DravoConnectDeadline::RemainingMilliseconds() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_isSet)
    {
        return -1;
    }
    // Rounded up: a wait given the time left must not end before the deadline.
    const long long left = std::chrono::ceil<std::chrono::milliseconds>(m_deadline - Clock::now()).count();
    if (left <= 0)
    {
        return 0;
    }
    return static_cast<int>(std::min<long long>(left, std::numeric_limits<int>::max()));
}
} // namespace Dravo
} // namespace Korva
