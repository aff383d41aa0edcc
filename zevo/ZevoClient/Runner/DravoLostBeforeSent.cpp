/*
 * Decides, each time a statement's connection is lost, whether the caller may write it again:
 * OnLost returns for yes and throws for no. The losses are counted in the object, so one object
 * has to serve all the tries of a statement.
 */
#include "zevo/ZevoClient/Runner/DravoLostBeforeSent.h"

#include "support/ILogger.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/Waits/DravoWaitBound.h"

namespace Korva
{
namespace Dravo
{
DravoLostBeforeSent::DravoLostBeforeSent(bool in_isRead, DravoWaitBound& in_bound, Support::ILogger& in_log,
                                         const char* in_class, const char* in_function)
    : m_isRead(in_isRead), m_bound(in_bound), m_log(in_log), m_class(in_class), m_function(in_function)
{
}

void DravoLostBeforeSent::OnLost(bool in_wasWritten, const std::string& in_text)
{
    // The server may have run anything that reached it, and a statement that changes data is
    // never sent twice.
    if (in_wasWritten)
    {
        DravoUtils::ThrowConnectionLost(in_text);
    }
    if (!m_isRead)
    {
        DravoUtils::ThrowConnectionLostNotSent(in_text);
    }
    ++m_lostConnections;
    // A call that was canceled or ran out of time gets no new connection, even with tries left.
    if (m_bound.GetEnd() != DravoWaitBound::NOT_ENDED)
    {
        DravoUtils::ThrowConnectionLostNotSent(in_text);
    }
    // With MAX_CONNECTIONS at 3, the first and second loss return and the third throws.
    if (m_lostConnections >= MAX_CONNECTIONS)
    {
        DravoUtils::ThrowConnectionLostNotSentOnEach(m_lostConnections, in_text);
    }
    m_log.LogDebug("Korva::Dravo", m_class, m_function,
                   "The connection was lost before the statement was written; writing it on a new "
                   "connection.");
}
} // namespace Dravo
} // namespace Korva
