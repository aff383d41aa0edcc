// The deadline of a connect under way, shared by the connection's client factory and the socket
// waits of every transport built during the connect: no read or write of those transports (a TLS
// handshake's, a SASL negotiation's and an HTTP header's included) may end later, whatever bound
// its exchange runs under, or none. It is the end of the login time-out, narrowed to the
// connection test's bound while that test runs; once the connect has ended there is none.
#ifndef KORVA_DRAVO_DRAVOCONNECTDEADLINE_H
#define KORVA_DRAVO_DRAVOCONNECTDEADLINE_H

#include <chrono>
#include <mutex>

namespace Korva
{
namespace Dravo
{
class DravoConnectDeadline
{
public:
    using Clock = std::chrono::steady_clock;

    DravoConnectDeadline() = default;

    DravoConnectDeadline(const DravoConnectDeadline&) = delete;
    DravoConnectDeadline& operator=(const DravoConnectDeadline&) = delete;

    // Every wait from now on ends by in_deadline.
    void Set(Clock::time_point in_deadline);

    // No deadline: the waits have their own bounds only.
    void Clear();

    // Milliseconds a wait starting now may last: -1 without a deadline, 0 once it has passed.
    int RemainingMilliseconds() const;

private:
    mutable std::mutex m_lock;
    bool m_isSet = false;
    Clock::time_point m_deadline;
};
} // namespace Dravo
} // namespace Korva

#endif
