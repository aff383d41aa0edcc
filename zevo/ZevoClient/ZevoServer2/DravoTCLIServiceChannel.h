// One ZevoServer2 client's way onto the session it shares with the other clients of its statement:
// the bounds its exchanges wait under (its calls' deadline and cancel, and the shorter bound of the
// requests that only tidy up), the session handle, and closing or cancelling an operation.
#ifndef KORVA_DRAVO_DRAVOTCLISERVICECHANNEL_H
#define KORVA_DRAVO_DRAVOTCLISERVICECHANNEL_H

#include "TCLIService_types.h"
#include "zevo/ZevoClient/Runner/DravoClientWaits.h"
#include "zevo/ZevoClient/Waits/DravoWaitBound.h"
#include "zevo/ZevoClient/ZevoServer2/DravoTCLIServiceSession.h"

#include <memory>
#include <string>

namespace Korva
{
namespace Support
{
class ILogger;
}
namespace Dravo
{
class IDravoTransportFactory;
struct DravoSettings;

class DravoTCLIServiceChannel
{
public:
    // A client given a session shares its transport and session; otherwise it has its own.
    DravoTCLIServiceChannel(Support::ILogger& in_log, DravoSettings& in_settings,
                            IDravoTransportFactory& in_factory,
                            std::shared_ptr<DravoTCLIServiceSession> in_session);

    DravoTCLIServiceChannel(const DravoTCLIServiceChannel&) = delete;
    DravoTCLIServiceChannel& operator=(const DravoTCLIServiceChannel&) = delete;

    DravoTCLIServiceSession& Session() { return *m_session; }
    const std::shared_ptr<DravoTCLIServiceSession>& SharedSession() const { return m_session; }

    DravoClientWaits& Waits() { return m_waits; }

    // The deadline and cancel of this client's calls.
    DravoWaitBound& WaitBound() { return m_waits.GetBound(); }

    // One exchange on the session's transport, under the bound this client's exchanges run
    // under now.
    DravoTCLIServiceExchange Exchange() { return DravoTCLIServiceExchange(*m_session, *m_activeBound); }

    // This client's exchanges run under its bound for tidying up for one scope, armed with the
    // connection's time-out (the bound for tidying up without one) whatever bound the call has.
    class TidyUpScope
    {
    public:
        explicit TidyUpScope(DravoTCLIServiceChannel& io_channel);
        ~TidyUpScope();

        TidyUpScope(const TidyUpScope&) = delete;
        TidyUpScope& operator=(const TidyUpScope&) = delete;

    private:
        DravoWaitBoundScope m_scope;
        DravoWaitBound*& m_active;
        DravoWaitBound* m_outer;
    };

    // The call's own waits end (a poll's sleep too), and so does whatever exchange runs on the
    // shared transport now, a fetch thread's included.
    bool InterruptWait();
    void EndOwnWaits();

    // The session's handle, a copy (another client of the session may replace the session
    // meanwhile). When there is none, or in_forceNew asks for a new one, opens a session
    // (OpenSession), first opening or reopening the transport for it
    // (GetZevoThriftClientReopenedIfClosed: the TLS handshake and the SASL negotiation run there).
    // The connection test opens its connection here (DravoTCLIServiceWire::Open).
    CLI::TSessionHandle GetSessionHandle(bool in_forceNew);

    // Closes an operation under the bound for tidying up, whatever bound the call it is part of
    // has.
    void CloseOperation(const CLI::TOperationHandle& in_handle);

    // Closes an operation; never raises.
    void CloseOperationQuietly(const CLI::TOperationHandle& in_handle);

    // After a wait that a cancel or a time-out ended: asks the server to cancel the operation and
    // closes it, on a thread and over a connection of their own under a bound of their own, so
    // that the call returns at once; failures are swallowed. The session's transport is left as it
    // is: one the ended wait left out of step is rebuilt for its next request.
    void TidyUpEndedOperation(const CLI::TOperationHandle& in_handle);

    // The entrance record of a client function and its signature text at DEBUG.
    void LogSignature(const char* in_function, const std::string& in_signature,
                      const std::string& in_arguments);

private:
    Support::ILogger& m_log;
    DravoSettings& m_settings;
    IDravoTransportFactory& m_factory;
    DravoClientWaits m_waits;
    DravoWaitBound m_tidyBound;

    // The bound this client's exchanges run under: the calls' own, or the tidy-up bound.
    DravoWaitBound* m_activeBound;
    std::shared_ptr<DravoTCLIServiceSession> m_session;
};
} // namespace Dravo
} // namespace Korva

#endif
