// The process-wide data-store driver as the rest of the system sees it.
#ifndef KORVA_DSI_IDRIVER_H
#define KORVA_DSI_IDRIVER_H

#include "dsi/Driver/DSIDriverPropertyKey.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
class AttributeData;
class ILogger;
class IMessageSource;
class UtilityFactory;
} // namespace Support

namespace DSI
{
class IEnvironment;

// The codes an exported function sends to the event callback: a start code with the handle's DSI
// object once the handle is found, and the end code with the SQL_API function number however the
// call leaves.
enum DSIEventCode : korva_int32
{
    EVENT_START_ENVIRONMENT_FUNCTION = 2,
    EVENT_START_CONNECTION_FUNCTION = 3,
    EVENT_START_STATEMENT_FUNCTION = 4,
    EVENT_END_ODBC_FUNCTION = 5
};

// A data store's event callback: an event code and a pointer-sized value.
typedef void (*DSIEventHandler)(korva_int32 in_event, korva_unsigned_native in_value);

class IDriver
{
public:
    virtual ~IDriver() {}

    // A new environment, owned by the caller.
    virtual IEnvironment* CreateEnvironment() = 0;

    // The driver log, owned by the driver.
    virtual Support::ILogger* GetDriverLog() = 0;

    // The data store's event callback, or null for none.
    virtual DSIEventHandler GetEventHandler() = 0;

    virtual korva_uint32 GetInstanceID() = 0;

    // The driver's message source, owned by the driver.
    virtual Support::IMessageSource* GetMessageSource() = 0;

    // The stored value, still owned by the driver; an absent key throws.
    virtual Support::AttributeData* GetProperty(DSIDriverPropertyKey in_key) = 0;

    virtual bool IsDriverUnloading() = 0;

    virtual void SetDriverUnloadingFlag() = 0;

    virtual void SetInstanceID(korva_uint32 in_instanceId) = 0;

    // A new factory of the typed-data singletons, owned by the caller.
    virtual Support::UtilityFactory* CreateUtilityFactory() = 0;
};
} // namespace DSI
} // namespace Korva

#endif
