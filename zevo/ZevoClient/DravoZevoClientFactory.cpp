/*
 * Builds Zevo clients and, beneath them, one Thrift stack: a plain socket, a buffered transport
 * and the binary protocol. Settings that need another stack end in an exception, either when a
 * client is created or when its socket and protocol are put together. One client is shared by the
 * connection, made on first request and owned by the factory; clients from CreateClient belong to
 * the caller.
 */
#include "zevo/ZevoClient/DravoZevoClientFactory.h"

#include "TCLIService.h"
#include "support/ErrorException.h"
#include "zevo/Core/DravoDriver.h"
#include "zevo/Core/DravoSettings.h"
#include "zevo/ZevoClient/DravoTCLIServiceClient.h"

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>

#include <memory>

namespace Korva
{
namespace Dravo
{
using Support::AutoPtr;
using Support::korva_wstring;

namespace
{
constexpr korva_uint32 BUFFER_SIZE = 512;

// The transports of the other authentication mechanisms and of ZevoServer1 are not part of
// this build; asking for one is an error, never a silent fall-back to another stack.
[[noreturn]] void ThrowStackNotAvailable(const DravoSettings& in_settings)
{
    // ZevoServer1 is reported by server type, whatever the mechanism; otherwise the mechanism is
    // named. The bound keeps the table index in range: 7 reads entry 7, while 9 falls back to
    // entry 0.
    const std::string what =
        (in_settings.m_zevoServerType == 1)
            ? std::string(DRAVO_ZEVO_SERVER_TYPE_NAMES[0])
            : std::string(
                  DRAVO_AUTH_MECH_DISPLAY_NAMES[in_settings.m_authMech <= 8 ? in_settings.m_authMech : 0]);
    throw Support::ErrorException(Support::DIAG_HY000, DRAVO_COMPONENT_ID,
                                  korva_wstring("DravoStackNotAvailable"),
                                  std::vector<korva_wstring>{korva_wstring(what)}, -1, -1);
}

std::shared_ptr<apache::thrift::transport::TSocket> CreateTSocket(DravoZevoClientFactory&,
                                                                  const DravoSettings& in_settings)
{
    // Checked before the socket exists, and for every server type, so these three mechanisms never
    // reach the check in CreateTProtocolForNonHDInsight.
    if (in_settings.m_authMech == 4 || in_settings.m_authMech == 6 || in_settings.m_authMech == 8)
    {
        ThrowStackNotAvailable(in_settings);
    }
    std::shared_ptr<apache::thrift::transport::TSocket> socket =
        std::make_shared<apache::thrift::transport::TSocket>(in_settings.m_host, in_settings.m_port);
    // Seconds to the milliseconds TSocket takes: a setting of 30 gives 30000. With 0, Thrift sets
    // no limit on reads and writes.
    const int timeout = in_settings.m_connectionTestTimeout * 1000;
    socket->setRecvTimeout(timeout);
    socket->setSendTimeout(timeout);
    return socket;
}

std::shared_ptr<apache::thrift::protocol::TProtocol>
CreateTProtocolForNonHDInsight(DravoZevoClientFactory& in_factory, const DravoSettings& in_settings)
{
    std::shared_ptr<apache::thrift::transport::TSocket> socket = CreateTSocket(in_factory, in_settings);
    // Mechanism 4 has already thrown in CreateTSocket, so this stops 1 to 3. On server type 2,
    // mechanism 0, 5 or 7 gets through to the buffered stack.
    if (in_settings.m_zevoServerType == 2 && in_settings.m_authMech >= 1 && in_settings.m_authMech <= 4)
    {
        ThrowStackNotAvailable(in_settings);
    }
    std::shared_ptr<apache::thrift::transport::TTransport> transport =
        std::make_shared<apache::thrift::transport::TBufferedTransport>(socket, BUFFER_SIZE, BUFFER_SIZE);
    // Nothing is connected yet: the caller must open the transport before the first call.
    return std::make_shared<apache::thrift::protocol::TBinaryProtocol>(transport);
}
} // namespace

DravoZevoClientFactory::DravoZevoClientFactory(DravoSettings& in_settings, Support::ILogger& in_log,
                                               Support::IWarningListener& in_warningListener)
    : m_connectionClient(nullptr), m_settings(in_settings), m_log(in_log),
      m_warningListener(in_warningListener)
{
}

DravoZevoClientFactory::~DravoZevoClientFactory()
{
    delete m_connectionClient;
}

AutoPtr<IDravoZevoClient>
DravoZevoClientFactory::CreateClient(Support::IWarningListener* in_statementListener)
{
    if (m_settings.m_zevoServerType == 1)
    {
        ThrowStackNotAvailable(m_settings);
    }
    return AutoPtr<IDravoZevoClient>(
        new DravoTCLIServiceClient(m_log, m_settings, m_warningListener, in_statementListener, *this));
}

AutoPtr<IDravoZevoClient>
DravoZevoClientFactory::CreateClient(Support::IWarningListener& in_statementListener)
{
    return CreateClient(&in_statementListener);
}

IDravoZevoClient* DravoZevoClientFactory::GetConnectionClient()
{
    // Held across both the test and the creation, so two threads asking at once get the same
    // client.
    Support::CriticalSectionGuard guard(m_criticalSection);
    if (m_connectionClient == nullptr)
    {
        // Detach passes ownership to the factory, whose destructor deletes the client. If creation
        // throws, the pointer stays null and the next call tries again.
        m_connectionClient = CreateClient(nullptr).Detach();
    }
    return m_connectionClient;
}

CLI::TCLIServiceClient* DravoZevoClientFactory::CreateHS2ThriftClientForNonHDInsight()
{
    return new CLI::TCLIServiceClient(CreateTProtocolForNonHDInsight(*this, m_settings));
}

CLI::TCLIServiceClient* DravoZevoClientFactory::CreateHS2ThriftClientForHDInsight(korva_uint16&)
{
    ThrowStackNotAvailable(m_settings);
}
} // namespace Dravo
} // namespace Korva
