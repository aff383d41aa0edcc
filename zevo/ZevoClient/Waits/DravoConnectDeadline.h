// The state of a connect under way, kept once per connection by its client factory: whether a
// connect runs, its login time-out (the seconds, the key or attribute that set them and the
// deadline they give) and the connection test's time-out as ConnectionTestTimeout gave it, read by
// every step of the connect, on any thread. The settings keep what the keys said; this keeps what
// the connect made of them.
//
// It is also the deadline of the connect's waits, shared with the socket waits of every transport
// built during the connect: no read or write of those transports (a TLS handshake's, a SASL
// negotiation's and an HTTP header's included) may end later, whatever bound its exchange runs
// under, or none. That deadline is the end of the login time-out, narrowed to the connection
// test's bound while that test runs; once the connect has ended there is none.
#ifndef KORVA_DRAVO_DRAVOCONNECTDEADLINE_H
#define KORVA_DRAVO_DRAVOCONNECTDEADLINE_H

#include "support/KorvaTypes.h"

#include <chrono>
#include <mutex>

namespace Korva
{
namespace Dravo
{
struct DravoSettings;

class DravoConnectDeadline
{
public:
    using Clock = std::chrono::steady_clock;

    DravoConnectDeadline() = default;

    DravoConnectDeadline(const DravoConnectDeadline&) = delete;
    DravoConnectDeadline& operator=(const DravoConnectDeadline&) = delete;

    // A connect starts under in_settings as the keys gave them, before its connection test. Its
    // login time-out is in_attributeSeconds (the application's SQL_ATTR_LOGIN_TIMEOUT), else the
    // LoginTimeout key's; 0 for none. Its waits end by the login deadline from now on.
    void BeginConnect(const DravoSettings& in_settings, korva_uint32 in_attributeSeconds);

    // The connection test starts: the connect's waits end within its time-out from now too (no
    // change when it has none).
    void BeginConnectionTest();

    // The connection test is done: the connect's waits end by the login deadline again.
    void EndConnectionTest();

    // The connect has ended, however: no deadline, and nothing of it is kept.
    void EndConnect();

    // Whether a connect runs: its settings may still change, so its tidy-ups stay in the call.
    bool IsConnecting() const;

    // The connection test's time-out in seconds while a connect runs (0 for none), whatever the
    // settings hold by then; 0 outside a connect.
    korva_int32 GetConnectionTestSeconds() const;

    // Whether the running connect has a login time-out; its seconds, and the key or attribute that
    // set them ("LoginTimeout" or "SQL_ATTR_LOGIN_TIMEOUT").
    bool HasLoginTimeout() const;
    korva_uint32 GetLoginSeconds() const;
    const char* GetLoginKey() const;

    // The login time-out's deadline has passed.
    bool IsLoginTimeSpent() const;

    // The whole seconds left of the login time-out, rounded up, at least 1 and at most in_most; 0
    // without one.
    korva_uint32 GetLoginSecondsLeft(korva_uint32 in_most) const;

    // Milliseconds a wait starting now may last: -1 without a deadline, 0 once it has passed.
    int RemainingMilliseconds() const;

private:
    mutable std::mutex m_lock;
    bool m_isConnecting = false;
    korva_int32 m_connectionTestSeconds = 0;
    korva_uint32 m_loginSeconds = 0;
    bool m_loginFromKey = false;
    Clock::time_point m_loginDeadline;
    // The deadline of the connect's waits, when one holds.
    bool m_isSet = false;
    Clock::time_point m_deadline;
};
} // namespace Dravo
} // namespace Korva

#endif
