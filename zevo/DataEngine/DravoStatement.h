// The Zevo data store's statement: it gives its data engines the connection's settings and a
// Zevo client of its own.
#ifndef KORVA_DRAVO_DRAVOSTATEMENT_H
#define KORVA_DRAVO_DRAVOSTATEMENT_H

#include "dsi/Handles/DSIStatement.h"
#include "support/AutoPtr.h"
#include "zevo/ZevoClient/Waits/DravoWaitBound.h"

#include <atomic>
#include <functional>

namespace Korva
{
namespace Dravo
{
class DravoTemporaryTableManager;
class DravoZevoClientFactory;
class IDravoZevoClient;
struct DravoSettings;

class DravoStatement : public DSI::DSIStatement
{
public:
    // The connection's temporary-table manager, made on first use; from the connection.
    using TemporaryTablesSource = std::function<DravoTemporaryTableManager*()>;

    // None of the three is owned.
    DravoStatement(DSI::IConnection* in_connection, DravoSettings& in_settings,
                   DravoZevoClientFactory& in_clientFactory, TemporaryTablesSource in_temporaryTables);

    // Deletes the client, which closes its own session and transport.
    ~DravoStatement() override;

    // A new data engine over this statement, owned by the caller.
    DSI::IDataEngine* CreateDataEngine() override;

    // This statement's own client, made on the first call; the statement keeps it.
    IDravoZevoClient* GetClient();

    // A further client with its own session, owned by the caller: for a result that must run
    // beside the one this statement's client runs.
    Support::AutoPtr<IDravoZevoClient> CreateClient();

    // Null until a client was asked for; from any thread.
    IDravoZevoClient* PeekClient() const { return m_client.load(); }

    // Ends the waits of a catalog function or a prepare under way: the client's and its WebHDFS
    // requests'.
    void CancelWaits() override;

    DravoSettings& GetSettings() { return m_settings; }

    // The connection's temporary-table manager, made on first use.
    DravoTemporaryTableManager* GetTemporaryTableManager();

    // Keeps SQL_ATTR_QUERY_TIMEOUT also where the clients' waits read it from any thread.
    void SetProperty(DSI::DSIStmtPropertyKey in_key, Support::AttributeData* in_value) override;

    // The bound of this statement's WebHDFS requests (its temporary tables' files): armed with the
    // query time-out while the statement runs (DravoThreadWaitBound), ended by SQLCancel.
    DravoWaitBound& GetWebHdfsBound() { return m_webHdfsBound; }

    // SQL_ATTR_QUERY_TIMEOUT in seconds, 0 for none.
    korva_uint32 GetQueryTimeout() const { return m_queryTimeout.load(); }

    // Ends the WebHDFS request under way and every later one of the running call (HY008); from any
    // thread. False when no call was running WebHDFS requests.
    bool EndWebHdfsWaits() { return m_webHdfsBound.EndWaits(DravoWaitBound::CANCELED); }

    // The largest query time-out the clients keep, in seconds; a larger one is answered with
    // 01S02 and this value.
    static constexpr korva_uint32 MAX_QUERY_TIMEOUT = 4294967295u;

private:
    // SQL_ATTR_QUERY_TIMEOUT in seconds, read by the clients at the start of each wait, also on
    // their fetch threads.
    std::atomic<korva_uint32> m_queryTimeout{0};
    DravoWaitBound m_webHdfsBound;
    // Made by the statement's call, read by a cancel from another thread.
    std::atomic<IDravoZevoClient*> m_client;
    DravoSettings& m_settings;
    DravoZevoClientFactory& m_clientFactory;
    TemporaryTablesSource m_temporaryTables;
};
} // namespace Dravo
} // namespace Korva

#endif
