// The waits of one Zevo client, either server's: the bound its calls run under, the query
// time-out it reads (the statement's; the connection client has none) and the connection's
// time-out for everything else, and how a cancel ends them.
#ifndef KORVA_DRAVO_DRAVOCLIENTWAITS_H
#define KORVA_DRAVO_DRAVOCLIENTWAITS_H

#include "support/KorvaTypes.h"
#include "zevo/ZevoClient/Waits/DravoWaitBound.h"

#include <atomic>

namespace Korva
{
namespace Dravo
{
class DravoSocketWaits;
class IDravoTransportFactory;

class DravoClientWaits
{
public:
    explicit DravoClientWaits(IDravoTransportFactory& in_factory);

    DravoClientWaits(const DravoClientWaits&) = delete;
    DravoClientWaits& operator=(const DravoClientWaits&) = delete;

    // The deadline and cancel of the client's calls.
    DravoWaitBound& GetBound() { return m_bound; }

    // The statement's query time-out, read at each call; null for the connection client.
    void SetQueryTimeoutSource(const std::atomic<korva_uint32>* in_seconds) { m_queryTimeout = in_seconds; }
    const std::atomic<korva_uint32>* GetQueryTimeoutSource() const { return m_queryTimeout; }

    // The seconds that bound statement work (the query time-out; the connection's without a
    // statement), which time-out that is, and the connection's time-out.
    korva_uint32 StatementSeconds() const;
    DravoWaitBound::Kind StatementKind() const;
    korva_uint32 ConnectionSeconds() const;

    // From any thread: ends the call's waits (a poll's sleep too) and whatever exchange runs on
    // the transport, another client's included; false when neither was running.
    bool Interrupt(DravoSocketWaits& io_transportWaits);

    // Ends the call's waits, and the transport's exchange only when it runs under this client's
    // bound.
    void EndOwnWaits(DravoSocketWaits& io_transportWaits);

private:
    DravoWaitBound m_bound;
    const std::atomic<korva_uint32>* m_queryTimeout;
    IDravoTransportFactory& m_factory;
};
} // namespace Dravo
} // namespace Korva

#endif
