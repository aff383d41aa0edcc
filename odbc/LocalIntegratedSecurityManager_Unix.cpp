/*
 * Implements the integrated security interface by refusing it: the constructor throws, so no
 * object is ever completed on which the other methods could be called.
 */
#include "odbc/LocalIntegratedSecurityManager.h"

#include "dsi/Handles/IConnection.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/LocalSecurityContext.h"

namespace Korva
{
namespace ODBC
{
namespace
{
const Support::korva_wstring FEATURE_NOT_SUPPORTED("FeatureNotSupported");
}

LocalIntegratedSecurityManager::LocalIntegratedSecurityManager(Support::ILogger* in_logger)
    : m_logger(in_logger), m_connection(nullptr), m_text("")
{
    // The members built so far are destroyed by the language, but the destructor below does not
    // run.
    throw ODBCInternalException(FEATURE_NOT_SUPPORTED);
}

LocalIntegratedSecurityManager::~LocalIntegratedSecurityManager() {}

void LocalIntegratedSecurityManager::EnableThreadImpersonation(bool in_enable) {}

DSI::ISecurityContext*
LocalIntegratedSecurityManager::GetNewSecurityContext(const Support::korva_wstring& in_targetName,
                                                      bool in_isDelegated)
{
    // The context's constructor throws too, so the new expression frees its memory and no pointer
    // is returned. in_isDelegated has no effect.
    return new LocalSecurityContext(this, in_targetName);
}

Support::korva_wstring LocalIntegratedSecurityManager::GetUserName()
{
    throw ODBCInternalException(FEATURE_NOT_SUPPORTED);
}

void LocalIntegratedSecurityManager::SetConnectionForLogging(DSI::IConnection* in_connection)
{
    m_connection = in_connection;
}

Support::ILogger* LocalIntegratedSecurityManager::GetLogger()
{
    return (nullptr != m_connection) ? m_connection->GetLog() : m_logger;
}
} // namespace ODBC
} // namespace Korva
