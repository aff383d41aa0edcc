// The ZevoServer1 client: the ThriftZevo service over a buffered plain socket. Rows arrive as
// tab-separated text and result columns as Zevo type names; its row reader splits the rows and
// converts each value on request.
#ifndef KORVA_DRAVO_DRAVOTHRIFTZEVOCLIENT_H
#define KORVA_DRAVO_DRAVOTHRIFTZEVOCLIENT_H

#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"
#include "zevo/ZevoClient/DravoClientWaits.h"
#include "zevo/ZevoClient/DravoRowReader.h"
#include "zevo/ZevoClient/DravoWaitBound.h"
#include "zevo/ZevoClient/IDravoZevoClient.h"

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
class IWarningListener;
} // namespace Support

namespace Dravo
{
namespace ZS1
{
class ThriftZevoClient;
class Schema;
} // namespace ZS1
class DravoSocketWaits;
class DravoZevoClientFactory;
struct DravoSettings;

class DravoThriftZevoClient : public IDravoZevoClient
{
public:
    // in_statementWarningListener is null for the connection client. The service client is built
    // here; its transport stays closed until the first remote call.
    DravoThriftZevoClient(Support::ILogger& in_log, DravoSettings& in_settings,
                          Support::IWarningListener& in_warningListener,
                          Support::IWarningListener* in_statementWarningListener,
                          DravoZevoClientFactory& in_factory);

    // Closes an open transport, swallowing every failure; never opens one.
    ~DravoThriftZevoClient() override;

    DravoThriftZevoClient(const DravoThriftZevoClient&) = delete;
    DravoThriftZevoClient& operator=(const DravoThriftZevoClient&) = delete;

    // A client with a connection of its own: the server runs one query per connection.
    Support::AutoPtr<IDravoZevoClient> CreateOperationClient() override;

    bool InterruptWait() override;
    void EndOwnWaits() override;
    void SetQueryTimeoutSource(const std::atomic<korva_uint32>* in_seconds) override;

    void ExecuteAtMostOnce() override;
    void FetchNRows(DravoRowSetBuffer& io_buffer, korva_int32 in_rowCount) override;
    const std::vector<std::string>& GetFunctions() override;
    void GetSchemaNames(std::vector<std::string>& io_names) override;
    void GetResultSetSchema(DSI::DSIResultSetColumns& io_columns) override;

    // Appends the schema's table names to io_names.
    void GetTableNames(std::vector<std::string>& io_names, const std::string& in_schema) override;

    void GetTableSchema(DSI::DSIResultSetColumns& io_columns, const std::string& in_catalog,
                        const std::string& in_schema, const std::string& in_table) override;
    bool IsExecuted() override;
    void OnEndOfData() override;
    DravoRowReader& GetRowReader() override { return m_rowReader; }
    void SetQuery(const std::string& in_query) override;

    // Opens the transport (so that an unreachable server fails the connect whatever the schema),
    // then runs the "use" statement.
    void TestConnection() override;

    // Runs the stored query after the "use" statement.
    void Execute();

    // Runs in_query after the "use" statement; written again on a new connection only when the
    // connection was lost before the statement reached the server and it only reads.
    void ExecuteStatement(const std::string& in_query);

    // Zevo type name to ODBC SQL type code; any other name is VARCHAR.
    static const std::map<std::string, korva_int16> ZEVO_TYPE_TO_SQL_TYPE_MAP;

private:
    // One call under the bound of statement work or of the connection's other requests; a wait
    // that the bound ended leaves the transport out of step, so it is replaced.
    class BoundedCall
    {
    public:
        BoundedCall(DravoThriftZevoClient& in_client, bool in_isStatementWork);
        ~BoundedCall();

        BoundedCall(const BoundedCall&) = delete;
        BoundedCall& operator=(const BoundedCall&) = delete;

    private:
        DravoThriftZevoClient& m_client;
        DravoWaitBoundScope m_scope;
    };

    // One "execute" on the open transport; io_reachedServer turns true once it was written whole.
    void ExecuteOnce(const std::string& in_query, bool& io_reachedServer);

    // The "use" of the connection's schema; empty for the environment schema, which no server has.
    std::string UseDatabaseStatement() const;

    // The result columns of the executed query, read once; null before execution.
    ZS1::Schema* GetZevoResultSetSchema();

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
    Support::IWarningListener* m_statementWarningListener;
    DravoZevoClientFactory& m_factory;
    bool m_isExecuted;
    bool m_hasFunctions;
    std::string m_query;
    ZS1::ThriftZevoClient* m_thriftClient;
    // The socket under m_thriftClient's transport, to see whether the server closed it.
    std::shared_ptr<apache::thrift::transport::TSocket> m_socket;
    ZS1::Schema* m_resultSetSchema;
    bool m_isUseDatabaseDone;
    bool m_isOpen;
    // The rows are text; the cells' warnings go to the statement's listener when there is one,
    // else to the connection's.
    DravoRowReader m_rowReader;
};
} // namespace Dravo
} // namespace Korva

#endif
