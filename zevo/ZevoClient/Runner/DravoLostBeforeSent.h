// What becomes of a statement whose connection was lost, on either server: a read that provably
// never reached the server is written on a new connection, a bounded number of connections in turn
// within the call's bound; anything else fails with the 08S01 that says whether it may have run.
#ifndef KORVA_DRAVO_DRAVOLOSTBEFORESENT_H
#define KORVA_DRAVO_DRAVOLOSTBEFORESENT_H

#include <string>

namespace Korva
{
namespace Support
{
class ILogger;
}

namespace Dravo
{
class DravoWaitBound;

class DravoLostBeforeSent
{
public:
    // A read is written on a new connection up to this many connections in all.
    static constexpr int MAX_CONNECTIONS = 3;

    // in_isRead: the statement only reads; in_bound: the call's bound, which no new connection
    // outlasts; in_class and in_function name the caller in the log.
    DravoLostBeforeSent(bool in_isRead, DravoWaitBound& in_bound, Support::ILogger& in_log,
                        const char* in_class, const char* in_function);

    // The connection was lost: returns when the statement is to be written on a new connection;
    // otherwise raises the 08S01 for it. in_wasWritten: the request (or part of it) went out, so
    // the server may have run it; in_text: the transport's words.
    void OnLost(bool in_wasWritten, const std::string& in_text);

private:
    const bool m_isRead;
    DravoWaitBound& m_bound;
    Support::ILogger& m_log;
    const char* const m_class;
    const char* const m_function;
    int m_lostConnections = 0;
};
} // namespace Dravo
} // namespace Korva

#endif
