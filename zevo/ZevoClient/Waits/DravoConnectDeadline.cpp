/*
 * Works out, under one mutex, when the waits of a connect must end. BeginConnect fixes the login
 * deadline, BeginConnectionTest may pull the effective deadline earlier, EndConnectionTest puts
 * the login deadline back and EndConnect switches it off. The two deadlines are stored apart so
 * that the narrowing can be undone; RemainingMilliseconds reads the effective one, the login
 * getters only the other.
 */
#include "zevo/ZevoClient/Waits/DravoConnectDeadline.h"

#include "zevo/Settings/DravoSettings.h"

#include <algorithm>
#include <limits>

namespace Korva
{
namespace Dravo
{
void DravoConnectDeadline::BeginConnect(const DravoSettings& in_settings, korva_uint32 in_attributeSeconds)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_isConnecting = true;
    m_connectionTestSeconds = in_settings.m_connectionTestTimeout;
    // A non-zero attribute wins: 20 with a key of 30 gives 20, while 0 with a key of 30 gives 30
    // and marks the key as the source. A key of zero or below is passed over, so no negative value
    // reaches the unsigned seconds.
    m_loginFromKey = (in_attributeSeconds == 0 && in_settings.m_loginTimeout > 0);
    m_loginSeconds = m_loginFromKey ? in_settings.m_loginTimeout : in_attributeSeconds;
    m_loginDeadline = Clock::now() + std::chrono::seconds(m_loginSeconds);
    // With 0 seconds the deadline just computed is already due; this flag keeps it from counting
    // as expired.
    m_isSet = (m_loginSeconds > 0);
    m_deadline = m_loginDeadline;
}

void DravoConnectDeadline::BeginConnectionTest()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_isConnecting || m_connectionTestSeconds <= 0)
    {
        return;
    }
    // The connection test as a whole, however slowly its replies come, ends within its time-out
    // of its start (and so does each tidy-up of the connect).
    Clock::time_point end = Clock::now() + std::chrono::seconds(m_connectionTestSeconds);
    if (m_loginSeconds > 0)
    {
        // With 5 seconds of login time left and a test time-out of 10, the waits still end after
        // 5.
        end = std::min(end, m_loginDeadline);
    }
    m_isSet = true;
    m_deadline = end;
}

void DravoConnectDeadline::EndConnectionTest()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_isSet = m_isConnecting && (m_loginSeconds > 0);
    m_deadline = m_loginDeadline;
}

void DravoConnectDeadline::EndConnect()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_isConnecting = false;
    m_connectionTestSeconds = 0;
    m_loginSeconds = 0;
    m_loginFromKey = false;
    m_isSet = false;
}

bool DravoConnectDeadline::IsConnecting() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_isConnecting;
}

korva_int32 DravoConnectDeadline::GetConnectionTestSeconds() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_connectionTestSeconds;
}

bool DravoConnectDeadline::HasLoginTimeout() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_loginSeconds > 0;
}

korva_uint32 DravoConnectDeadline::GetLoginSeconds() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_loginSeconds;
}

const char* DravoConnectDeadline::GetLoginKey() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_loginFromKey ? DRAVO_LOGIN_TIMEOUT_KEY : "SQL_ATTR_LOGIN_TIMEOUT";
}

bool DravoConnectDeadline::IsLoginTimeSpent() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_loginSeconds > 0 && Clock::now() >= m_loginDeadline;
}

korva_uint32 DravoConnectDeadline::GetLoginSecondsLeft(korva_uint32 in_most) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_loginSeconds == 0)
    {
        return 0;
    }
    // Adding 999 ms before the truncation rounds up: 2300 ms left becomes 3299 and gives 3. A
    // deadline already passed gives 1, since 0 is the answer for no time-out.
    const long long left = std::chrono::duration_cast<std::chrono::seconds>(m_loginDeadline - Clock::now() +
                                                                            std::chrono::milliseconds(999))
                               .count();
    return static_cast<korva_uint32>(std::min<long long>(std::max<long long>(left, 1), in_most));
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
