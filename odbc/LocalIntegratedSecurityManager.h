// Integrated security on this platform: there is none, so the manager refuses to exist.
#ifndef KORVA_ODBC_LOCALINTEGRATEDSECURITYMANAGER_H
#define KORVA_ODBC_LOCALINTEGRATEDSECURITYMANAGER_H

#include "dsi/Handles/IIntegratedSecurityManager.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace Support
{
class ILogger;
}
namespace DSI
{
class IConnection;
}

namespace ODBC
{
// The environment makes one when the data store announces integrated security; its
// constructor raises "FeatureNotSupported", so such a connection cannot be allocated.
class LocalIntegratedSecurityManager : public DSI::IIntegratedSecurityManager
{
public:
    // Raises "FeatureNotSupported" (HY000).
    explicit LocalIntegratedSecurityManager(Support::ILogger* in_logger);

    ~LocalIntegratedSecurityManager() override;

    // Nothing to switch.
    void EnableThreadImpersonation(bool in_enable) override;

    // A new context, owned by the caller (whose constructor refuses in turn).
    DSI::ISecurityContext* GetNewSecurityContext(const Support::korva_wstring& in_targetName,
                                                 bool in_isDelegated) override;

    // Raises "FeatureNotSupported".
    Support::korva_wstring GetUserName() override;

    // The data store connection whose log this manager writes to (not owned).
    void SetConnectionForLogging(DSI::IConnection* in_connection);

    // The connection's log once one is set, else the logger given at construction.
    Support::ILogger* GetLogger();

private:
    Support::ILogger* m_logger;
    DSI::IConnection* m_connection;
    Support::korva_wstring m_text;
};
} // namespace ODBC
} // namespace Korva

#endif
