#include "zevo/ZevoClient/ZevoServer2/DravoTCLIServiceChannel.h"

#include "TCLIService.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/Runner/DravoStatementText.h"
#include "zevo/ZevoClient/Runner/DravoThriftErrors.h"
#include "zevo/ZevoClient/Runner/IDravoTransportFactory.h"
#include "zevo/ZevoClient/ThriftTransport/DravoSocketWaits.h"
#include "zevo/ZevoClient/Waits/DravoConnectDeadline.h"
#include "zevo/ZevoClient/ZevoServer2/DravoTCLIServiceClient.h"

#include <algorithm>
#include <cxxabi.h>
#include <memory>

namespace Korva
{
namespace Dravo
{
namespace
{
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoTCLIServiceClient";
const char* const USE_DATABASE_KEY = "use:database";
const char* const DEFAULT_DATABASE = "default";
const char* const PROXY_USER_KEY = "zevo.server2.proxy.user";
const std::size_t SESSION_GUID_BYTES = 16;

} // namespace

DravoTCLIServiceChannel::DravoTCLIServiceChannel(Support::ILogger& in_log, DravoSettings& in_settings,
                                                 IDravoTransportFactory& in_factory,
                                                 std::shared_ptr<DravoTCLIServiceSession> in_session)
    : m_log(in_log), m_settings(in_settings), m_factory(in_factory), m_waits(in_factory),
      m_activeBound(&m_waits.GetBound()),
      m_session(in_session ? std::move(in_session)
                           : std::make_shared<DravoTCLIServiceSession>(in_log, in_settings, in_factory))
{
}

DravoTCLIServiceChannel::TidyUpScope::TidyUpScope(DravoTCLIServiceChannel& io_channel)
    : m_scope(io_channel.m_tidyBound, io_channel.m_factory.GetTidyUpSeconds(),
              DravoWaitBound::CONNECTION_TIMEOUT),
      m_active(io_channel.m_activeBound), m_outer(io_channel.m_activeBound)
{
    m_active = &io_channel.m_tidyBound;
}

DravoTCLIServiceChannel::TidyUpScope::~TidyUpScope()
{
    m_active = m_outer;
}

bool DravoTCLIServiceChannel::InterruptWait()
{
    return m_waits.Interrupt(*m_session->GetSocketWaits());
}

void DravoTCLIServiceChannel::EndOwnWaits()
{
    m_waits.EndOwnWaits(*m_session->GetSocketWaits());
}

void DravoTCLIServiceChannel::LogSignature(const char* in_function, const std::string& in_signature,
                                           const std::string& in_arguments)
{
    m_log.LogFunctionEntrance(NS, CLS, in_function);
    DravoUtils::LogString(&m_log, NS, CLS, in_function, in_signature + in_arguments, Support::LOG_DEBUG);
}

CLI::TSessionHandle DravoTCLIServiceChannel::GetSessionHandle(bool in_forceNew)
{
    DravoTCLIServiceExchange exchange = Exchange();
    CLI::TSessionHandle*& sessionHandle = m_session->m_sessionHandle;
    if (sessionHandle != nullptr && !in_forceNew)
    {
        return *sessionHandle;
    }
    const char* fn = "GetSessionHandle";
    m_log.LogDebug(NS, CLS, fn, "Getting new session handle.");
    CLI::TOpenSessionReq request;
    bool sendConfiguration = false;
    if (!m_settings.m_applySspWithQueries)
    {
        m_log.LogDebug(NS, CLS, fn, "Apply SSP via SessionReq configuration field.");
        for (const auto& property : m_settings.m_serverSideProperties)
        {
            request.configuration[property.first] = property.second;
        }
        sendConfiguration = true;
    }
    if (!m_settings.m_delegationUid.empty())
    {
        m_log.LogDebug(NS, CLS, fn, "Applying Delegation UID.");
        request.configuration[PROXY_USER_KEY] = m_settings.m_delegationUid;
        sendConfiguration = true;
    }
    request.__isset.configuration = sendConfiguration;

    CLI::TOpenSessionResp reply;
    CLI::TCLIServiceClient* client = m_session->GetZevoThriftClientReopenedIfClosed();
    client->send_OpenSession(request);
    // A statement's wait that ends before the reply comes must not leave the session the reply
    // opens on the server. Inside a connect, whose transport and session end with a failed
    // connect, the reply is read as any other.
    if (!m_factory.GetConnectDeadline().IsConnecting() && !m_session->WaitForReply(*m_activeBound))
    {
        m_session->HandOverLateOpening();
        m_activeBound->ThrowIfEnded();
        m_activeBound->ThrowEnded();
    }
    client->recv_OpenSession(reply);
    DravoTCLIServiceClient::ThrowOnNotSuccess(reply.status, "OpenSession", m_log);
    // Without its handle the reply opened no session that a request could name; the protocol's
    // session GUID is 16 bytes, and one of another length names no session either.
    if (!reply.__isset.sessionHandle || reply.sessionHandle.sessionId.guid.size() != SESSION_GUID_BYTES)
    {
        throw Support::ErrorException(Support::DIAG_08S01, DRAVO_COMPONENT_ID,
                                      Support::korva_wstring("DravoSessionHandleMissing"), {}, -1, -1);
    }

    CLI::TSessionHandle* handle = new CLI::TSessionHandle(reply.sessionHandle);
    delete sessionHandle;
    sessionHandle = handle;
    // A new session starts in the default database unless its configuration chose another.
    m_session->m_usedSchema = (0 == request.configuration.count(USE_DATABASE_KEY)) ? DEFAULT_DATABASE : "";

    if (m_settings.m_applySspWithQueries)
    {
        m_log.LogDebug(NS, CLS, fn, "Apply SSP with 'Set <key>=<value>' query.");
        for (const auto& property : m_settings.m_serverSideProperties)
        {
            CLI::TExecuteStatementReq setRequest;
            setRequest.sessionHandle = *sessionHandle;
            setRequest.statement = DravoStatementText::SetStatement(property.first, property.second);
            setRequest.__isset.confOverlay = true;
            setRequest.runAsync = false;
            setRequest.__isset.runAsync = true;
            m_log.LogDebug(NS, CLS, fn, "Apply SSP with query: %s",
                           DravoStatementText::SetStatement(property.first, "****").c_str());
            CLI::TExecuteStatementResp setReply;
            m_session->GetZevoThriftClientReopenedIfClosed()->ExecuteStatement(setReply, setRequest);
            // The property is set: a close the server does not answer only tidies up.
            CloseOperationQuietly(setReply.operationHandle);
        }
    }
    return *sessionHandle;
}

void DravoTCLIServiceChannel::CloseOperation(const CLI::TOperationHandle& in_handle)
{
    // A close only tidies up: it waits no longer than the connection's time-out, or the bound for
    // tidying up, whatever bound the call it is part of has.
    TidyUpScope tidyUp(*this);
    DravoThriftErrors::Translate(
        [&]
        {
            CLI::TCloseOperationReq request;
            request.operationHandle = in_handle;
            CLI::TCloseOperationResp reply;
            DravoTCLIServiceExchange exchange = Exchange();
            m_session->GetZevoThriftClientReopenedIfClosed()->CloseOperation(reply, request);
        },
        DravoThriftErrors::ThrowZevoError, "DravoZS2CloseOperationError", {});
}

void DravoTCLIServiceChannel::CloseOperationQuietly(const CLI::TOperationHandle& in_handle)
{
    try
    {
        CloseOperation(in_handle);
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        m_log.LogWarning(NS, CLS, "CloseOperationQuietly", "CloseOperation failed.");
    }
}

void DravoTCLIServiceChannel::TidyUpEndedOperation(const CLI::TOperationHandle& in_handle)
{
    if (!DravoTCLIServiceSession::TidyUpOverANewConnection(
            m_factory, m_settings, m_factory.GetTidyUpSeconds(),
            [handle = in_handle](CLI::TCLIServiceClient& io_client)
            {
                CLI::TCancelOperationReq cancel;
                cancel.operationHandle = handle;
                CLI::TCancelOperationResp cancelReply;
                io_client.CancelOperation(cancelReply, cancel);
                CLI::TCloseOperationReq close;
                close.operationHandle = handle;
                CLI::TCloseOperationResp closeReply;
                io_client.CloseOperation(closeReply, close);
            }))
    {
        m_log.LogWarning(NS, CLS, "TidyUpEndedOperation", "The operation is left to end with its session.");
    }
}
} // namespace Dravo
} // namespace Korva
