// The ZevoServer1 wire: the ThriftZevo service over a buffered plain socket, under the statement
// runner. The server keeps one result per connection and the connection is its session: the
// server-side properties and the "use" of the connection's schema go with each connection opened.
#ifndef KORVA_DRAVO_DRAVOTHRIFTZEVOWIRE_H
#define KORVA_DRAVO_DRAVOTHRIFTZEVOWIRE_H

#include "support/KorvaTypes.h"
#include "zevo/ZevoClient/Runner/DravoClientWaits.h"
#include "zevo/ZevoClient/Runner/IDravoZevoWire.h"
#include "zevo/ZevoClient/Waits/DravoWaitBound.h"

#include <map>
#include <memory>
#include <string>

namespace apache
{
namespace thrift
{
namespace transport
{
class TSocket;
}
} // namespace thrift
} // namespace apache

namespace Korva
{
namespace Support
{
class ILogger;
} // namespace Support

namespace Dravo
{
namespace ZS1
{
class ThriftZevoClient;
class Schema;
} // namespace ZS1
class DravoSocketWaits;
class IDravoTransportFactory;
struct DravoSettings;

class DravoThriftZevoWire : public IDravoZevoWire
{
public:
    // The service client is built here; its transport stays closed until the first remote call.
    DravoThriftZevoWire(Support::ILogger& in_log, DravoSettings& in_settings,
                        IDravoTransportFactory& in_factory);

    // Closes an open transport, swallowing every failure; never opens one.
    ~DravoThriftZevoWire() override;

    DravoThriftZevoWire(const DravoThriftZevoWire&) = delete;
    DravoThriftZevoWire& operator=(const DravoThriftZevoWire&) = delete;

    // A wire with a connection of its own: the server runs one query per connection.
    std::unique_ptr<IDravoZevoWire> CreateOperationWire() override;

    DravoClientWaits& Waits() override { return m_waits; }
    bool InterruptWait() override;
    void EndOwnWaits() override;

    // A wait the bound ended leaves the transport out of step, so it is replaced.
    void AfterEndedCall() override;

    [[noreturn]] void ThrowError(const apache::thrift::TException& in_exception) override;
    bool HasOneResultPerConnection() const override { return true; }

    // Opens the transport (so that an unreachable server fails the connect whatever the schema),
    // then runs the "use" statement: the test reaches the server once.
    void Open() override;

    // Each connection this wire opens is told the schema once, before its first statement; a
    // statement of the application's that moves it elsewhere is left to stand.
    bool IsInSchema(const std::string&) override { return true; }
    void SetInSchema(const std::string&) override {}

    // One "execute" after the connection's "use"; a connection the server closed is opened again
    // first.
    std::unique_ptr<DravoWireOperation> Send(const std::string& in_statement, bool in_isStartOnly,
                                             SendFate& io_fate, bool& out_isSessionLost) override;
    bool CheckSent(DravoWireOperation&, SendFate) override { return false; }
    void WaitForRun(DravoWireOperation&) override {}
    FetchOutcome FetchBlock(DravoWireOperation& io_operation, DravoRowSetBuffer& io_buffer,
                            korva_int32 in_rowCount) override;
    void FetchFirstColumn(DravoWireOperation& io_operation, std::vector<std::string>& out_values) override;
    void ResultColumns(DravoWireOperation& io_operation,
                       std::vector<DravoColumnDescription>& out_columns) override;

    // The server ends a result with the next statement or the connection: nothing to close.
    void CloseQuietly(DravoWireOperation&) override {}
    void TidyUpEnded(DravoWireOperation&) override {}
    void CloseAtEnd(DravoWireOperation*) override {}

    void SchemaNames(std::vector<std::string>& io_names) override;

    // Appends the schema's table names to io_names.
    void TableNames(std::vector<std::string>& io_names, const std::string& in_schema) override;

    void TableColumns(DSI::DSIResultSetColumns& io_columns, const std::string& in_catalog,
                      const std::string& in_schema, const std::string& in_table) override;

private:
    // One "execute" on the open transport; io_reachedServer turns true once it was written whole.
    void ExecuteOnce(const std::string& in_query, bool& io_reachedServer);

    // The "use" of the connection's schema; empty for the environment schema, which no server has.
    std::string UseDatabaseStatement() const;

    // The service client with its transport open and the server-side properties applied.
    ZS1::ThriftZevoClient* GetThriftZevoClient();

    // The same, what escapes untranslated: a connection lost while applying the properties is a
    // TTransportException still.
    ZS1::ThriftZevoClient* OpenThriftZevoClient();

    void ApplyServerSideProperties();

    // A new service client over a new, closed transport.
    void Reconnect();

    // Whether the server closed the open connection (it ends idle ones): a statement written
    // then could not reach it.
    bool IsClosedByServer() const;

    // A metastore call, made once more on a new transport when the connection drops; 08S01 saying
    // so when the second connection is lost too.
    template <typename Call> void CallWithReconnect(Call in_call);

    // The call whose reply the transport awaits ("last" when it cannot tell).
    std::string AwaitedReply() const;

    // Runs one exchange with the server. Any failure but an exception the service declares (which
    // is read whole) may leave the transport out of step with the replies, a malformed reply as a
    // lost one: the transport is then dropped and the next call opens a new one. A reply the client
    // could not read is raised as 08S01 naming it.
    template <typename Call> void InStep(Call in_call);

    // The deadline and cancel of this client's calls and the time-outs they take, and what its
    // socket waits under.
    DravoClientWaits m_waits;
    std::shared_ptr<DravoSocketWaits> m_socketWaits;

    Support::ILogger& m_log;
    DravoSettings& m_settings;
    IDravoTransportFactory& m_factory;
    ZS1::ThriftZevoClient* m_thriftClient;
    // The socket under m_thriftClient's transport, to see whether the server closed it.
    std::shared_ptr<apache::thrift::transport::TSocket> m_socket;
    bool m_isUseDatabaseDone;
    bool m_isOpen;
};
} // namespace Dravo
} // namespace Korva

#endif
