#include "zevo/DataEngine/DravoStatement.h"

#include "support/AttributeData.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "zevo/DataEngine/DravoDataEngine.h"
#include "zevo/ZevoClient/Factory/DravoZevoClientFactory.h"
#include "zevo/ZevoClient/Runner/IDravoZevoClient.h"

#include <utility>

namespace Korva
{
namespace Dravo
{
namespace
{
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoStatement";
} // namespace

DravoStatement::DravoStatement(DSI::IConnection* in_connection, DravoSettings& in_settings,
                               DravoZevoClientFactory& in_clientFactory,
                               TemporaryTablesSource in_temporaryTables)
    : DSI::DSIStatement(in_connection, true), m_client(nullptr), m_settings(in_settings),
      m_clientFactory(in_clientFactory), m_temporaryTables(std::move(in_temporaryTables))
{
    GetLog()->LogFunctionEntrance(NS, CLS, "DravoStatement");
    SetProperty(DSI::DSI_STMT_QUERY_TIMEOUT_MAX, Support::AttributeData::MakeNewUIntNativeAttributeData(
                                                     static_cast<korva_unsigned_native>(MAX_QUERY_TIMEOUT)));
}

void DravoStatement::SetProperty(DSI::DSIStmtPropertyKey in_key, Support::AttributeData* in_value)
{
    if (DSI::DSI_STMT_QUERY_TIMEOUT == in_key && nullptr != in_value)
    {
        const korva_unsigned_native seconds = in_value->GetUIntNativeValue();
        m_queryTimeout =
            (seconds > MAX_QUERY_TIMEOUT) ? MAX_QUERY_TIMEOUT : static_cast<korva_uint32>(seconds);
    }
    DSI::DSIStatement::SetProperty(in_key, in_value);
}

DravoStatement::~DravoStatement()
{
    GetLog()->LogFunctionEntrance(NS, CLS, "~DravoStatement");
    delete m_client.load();
}

DSI::IDataEngine* DravoStatement::CreateDataEngine()
{
    GetLog()->LogFunctionEntrance(NS, CLS, "CreateDataEngine");
    return new DravoDataEngine(*this, m_settings);
}

Support::AutoPtr<IDravoZevoClient> DravoStatement::CreateClient()
{
    Support::AutoPtr<IDravoZevoClient> client = m_clientFactory.CreateClient(GetWarningListener());
    client->SetQueryTimeoutSource(&m_queryTimeout);
    return client;
}

DravoTemporaryTableManager* DravoStatement::GetTemporaryTableManager()
{
    return m_temporaryTables();
}

IDravoZevoClient* DravoStatement::GetClient()
{
    if (m_client.load() == nullptr)
    {
        m_client = CreateClient().Detach();
    }
    return m_client.load();
}

void DravoStatement::CancelWaits()
{
    GetLog()->LogFunctionEntrance(NS, CLS, "CancelWaits");
    EndWebHdfsWaits();
    IDravoZevoClient* client = m_client.load();
    if (nullptr != client)
    {
        client->InterruptWait();
    }
}
} // namespace Dravo
} // namespace Korva
