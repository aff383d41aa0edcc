/*
 * Ties a statement to its server client and its data engine. GetClient makes the client on first
 * use, returns the same one afterwards, and the destructor deletes it, whereas CreateClient asks
 * the factory for a new one that the caller owns. The temporary table manager is the connection's,
 * so the connection must still exist when it is asked for.
 */
#include "zevo/Core/DravoStatement.h"

#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "zevo/Core/DravoConnection.h"
#include "zevo/Core/DravoDriver.h"
#include "zevo/DataEngine/DravoDataEngine.h"
#include "zevo/ZevoClient/DravoZevoClientFactory.h"
#include "zevo/ZevoClient/IDravoZevoClient.h"

namespace Korva
{
namespace Dravo
{
namespace
{
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoStatement";
} // namespace

DravoStatement::DravoStatement(DravoConnection* in_connection, DravoSettings& in_settings,
                               DravoZevoClientFactory& in_clientFactory)
    : DSI::DSIStatement(in_connection, true), m_client(nullptr), m_settings(in_settings),
      m_clientFactory(in_clientFactory), m_connection(in_connection)
{
    GetLog()->LogFunctionEntrance(NS, CLS, "DravoStatement");
}

DravoStatement::~DravoStatement()
{
    GetLog()->LogFunctionEntrance(NS, CLS, "~DravoStatement");
    delete m_client;
}

DSI::IDataEngine* DravoStatement::CreateDataEngine()
{
    GetLog()->LogFunctionEntrance(NS, CLS, "CreateDataEngine");
    // The engine's constructor calls GetClient for its metadata cache, so the statement's client
    // exists once this returns.
    return new DravoDataEngine(*this, m_settings);
}

Support::AutoPtr<IDravoZevoClient> DravoStatement::CreateClient()
{
    return m_clientFactory.CreateClient(GetWarningListener());
}

DravoTemporaryTableManager* DravoStatement::GetTemporaryTableManager()
{
    return m_connection->GetTemporaryTableManager();
}

IDravoZevoClient* DravoStatement::GetClient()
{
    if (m_client == nullptr)
    {
        Support::IWarningListener* listener = GetWarningListener();
        // Detach leaves m_client the sole owner. If creation throws, m_client stays null and the
        // next call tries again.
        m_client = m_clientFactory.CreateClient(listener).Detach();
    }
    return m_client;
}
} // namespace Dravo
} // namespace Korva
