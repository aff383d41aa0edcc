/*
 * Chooses the seconds and the kind of time-out that a client's calls wait under, and ends those
 * waits on a cancel through the client's own bound and the transport's socket waits.
 */
#include "zevo/ZevoClient/Runner/DravoClientWaits.h"

#include "zevo/ZevoClient/Runner/IDravoTransportFactory.h"
#include "zevo/ZevoClient/ThriftTransport/DravoSocketWaits.h"

namespace Korva
{
namespace Dravo
{
DravoClientWaits::DravoClientWaits(IDravoTransportFactory& in_factory)
    : m_queryTimeout(nullptr), m_factory(in_factory)
{
}

korva_uint32 DravoClientWaits::StatementSeconds() const
{
    // A source that holds 0 is still the one read: the connection's time-out stands in only for a
    // null pointer.
    return (m_queryTimeout != nullptr) ? m_queryTimeout->load() : m_factory.GetConnectionTimeout();
}

DravoWaitBound::Kind DravoClientWaits::StatementKind() const
{
    return (m_queryTimeout != nullptr) ? DravoWaitBound::QUERY_TIMEOUT : DravoWaitBound::CONNECTION_TIMEOUT;
}

korva_uint32 DravoClientWaits::ConnectionSeconds() const
{
    return m_factory.GetConnectionTimeout();
}

bool DravoClientWaits::Interrupt(DravoSocketWaits& io_transportWaits)
{
    // Both calls run before their results are joined: in a single || expression a true from the
    // bound would skip the transport's interrupt.
    const bool hasEndedCall = m_bound.EndWaits(DravoWaitBound::CANCELED);
    const bool hasEndedExchange = io_transportWaits.Interrupt();
    return hasEndedCall || hasEndedExchange;
}

void DravoClientWaits::EndOwnWaits(DravoSocketWaits& io_transportWaits)
{
    m_bound.EndWaits(DravoWaitBound::CANCELED);
    io_transportWaits.InterruptIfUnder(&m_bound);
}
} // namespace Dravo
} // namespace Korva
