/*
 * Holds what the environment states share: reading an attribute and building a connection.
 * AllocateConnection creates the data store connection, wraps it in a Connection, hooks up its
 * warnings and registers it for a handle, handing ownership on at each step so that a failure can
 * be undone. The derived states decide whether the connection joins the environment's list here or
 * later.
 */
#include "odbc/EnvironmentState.h"

#include "dsi/Driver/IDriver.h"
#include "dsi/Handles/IConnection.h"
#include "dsi/Handles/IEnvironment.h"
#include "odbc/Driver.h"
#include "odbc/Environment.h"
#include "odbc/EnvironmentAttributes.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/HandleObjects.h"
#include "odbc/LocalIntegratedSecurityManager.h"
#include "odbc/ODBCLog.h"
#include "support/AttributeData.h"
#include "support/AutoPtr.h"
#include "support/ErrorException.h"
#include "support/ScopeGuard.h"

namespace Korva
{
namespace ODBC
{
namespace
{
// Bit 0 of driver property 20 asks for integrated security; a driver without the property
// does not ask.
bool IsIntegratedSecurityWanted(DSI::IEnvironment* in_environment)
{
    Support::AttributeData* value = nullptr;
    try
    {
        value = in_environment->GetParentDriver()->GetProperty(DSI::DSI_DRIVER_SECURITY);
    }
    catch (const Support::ErrorException&)
    {
        // A failed property read counts as "not wanted", so it does not stop the connection from
        // being allocated.
        return false;
    }
    if (nullptr == value)
    {
        return false;
    }
    // The property may be signed or unsigned; a type other than ATTR_INT32 is read as unsigned.
    korva_uint32 bits = (Support::ATTR_INT32 == value->GetType())
                            ? static_cast<korva_uint32>(value->GetInt32Value())
                            : value->GetUInt32Value();
    // Only the lowest bit counts: 3 asks for integrated security, 2 does not.
    return 0 != (bits & 1u);
}
} // namespace

void EnvironmentState::SQLGetEnvAttr(SQLINTEGER in_attribute, SQLPOINTER out_value,
                                     SQLINTEGER in_bufferLength, SQLINTEGER* out_stringLength)
{
    LogEntrance(m_environment->GetLog(), "Korva::ODBC", "EnvironmentState", "SQLGetEnvAttr");
    m_environment->GetAttributes()->GetAttribute(in_attribute, out_value, in_bufferLength, out_stringLength);
}

Connection* EnvironmentState::AllocateConnection(const char* in_stateName, SQLSMALLINT in_handleType,
                                                 SQLHANDLE* out_outputHandle, bool in_isAppended)
{
    LogEntrance(m_environment->GetLog(), "Korva::ODBC", in_stateName, "SQLAllocHandle");
    if (SQL_HANDLE_DBC != in_handleType)
    {
        throw ODBCInternalException(Support::korva_wstring("AllocNonConnInEnv"));
    }

    DSI::IEnvironment* dsiEnvironment = m_environment->GetDSIEnvironment();
    // Declared before the data store connection, so on an exception the connection, which was
    // given this manager, is destroyed first.
    Support::AutoPtr<LocalIntegratedSecurityManager> securityManager;
    Support::AutoPtr<DSI::IConnection> dsiConnection;
    if (IsIntegratedSecurityWanted(dsiEnvironment))
    {
        // The manager refuses on this platform, so such a driver cannot allocate connections.
        securityManager = new LocalIntegratedSecurityManager(m_environment->GetLog());
        dsiConnection = dsiEnvironment->CreateConnection(securityManager.Get());
        securityManager->SetConnectionForLogging(dsiConnection.Get());
    }
    else
    {
        dsiConnection = dsiEnvironment->CreateConnection();
    }

    Connection* connection =
        HandleObjects::MakeConnection(m_environment, dsiConnection.Get(), securityManager.Get());
    // Detached only after MakeConnection has returned: if it throws, both objects still belong to
    // the auto pointers. The raw pointer is kept for the listener registration below.
    DSI::IConnection* ownedDsiConnection = dsiConnection.Detach();
    securityManager.Detach();
    // If registering the listener or the handle throws, the connection is deleted again: through
    // the environment when it is already in its list, so that no dangling entry stays there, and
    // directly when it is not.
    Support::ScopeGuard undo(
        [this, in_isAppended, connection]()
        {
            if (in_isAppended)
            {
                m_environment->DeleteConnection(connection);
            }
            else
            {
                HandleObjects::DeleteConnection(connection);
            }
        });
    if (in_isAppended)
    {
        m_environment->AddConnection(connection);
    }
    // From here on warnings of the data store connection reach the diagnostics of its own
    // Connection.
    ownedDsiConnection->RegisterWarningListener(HandleObjects::GetDiagManager(connection));
    *out_outputHandle = Driver::GetDriver()->RegisterConnection(connection);
    // The handle is written, so the connection must now outlive this call.
    undo.Dismiss();
    return connection;
}
} // namespace ODBC
} // namespace Korva
