// The data-store side of one ODBC environment handle.
#ifndef KORVA_DSI_IENVIRONMENT_H
#define KORVA_DSI_IENVIRONMENT_H

#include "dsi/Handles/DSIEnvPropertyKey.h"

namespace Korva
{
namespace Support
{
class AttributeData;
class ILogger;
class IMessageSource;
class IWarningListener;
} // namespace Support

namespace DSI
{
class IConnection;
class IDriver;
class IIntegratedSecurityManager;

class IEnvironment
{
public:
    virtual ~IEnvironment() {}

    // A new connection, owned by the caller.
    virtual IConnection* CreateConnection() = 0;

    // A new connection that authenticates through the given manager (not owned).
    virtual IConnection* CreateConnection(IIntegratedSecurityManager* in_securityManager) = 0;

    virtual Support::ILogger* GetLog() = 0;

    virtual Support::IMessageSource* GetMessageSource() = 0;

    virtual IDriver* GetParentDriver() = 0;

    // The stored value, still owned by the environment; an absent key throws.
    virtual Support::AttributeData* GetProperty(DSIEnvPropertyKey in_key) = 0;

    // Stores the listener of the ODBC environment (not owned).
    virtual void RegisterWarningListener(Support::IWarningListener* in_listener) = 0;

    // Takes ownership of in_value.
    virtual void SetProperty(DSIEnvPropertyKey in_key, Support::AttributeData* in_value) = 0;
};
} // namespace DSI
} // namespace Korva

#endif
