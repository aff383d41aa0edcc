// Base of a data store's driver: the message source, the driver log and the driver properties
// every other data-store object borrows.
#ifndef KORVA_DSI_DSIDRIVER_H
#define KORVA_DSI_DSIDRIVER_H

#include "dsi/Driver/IDriver.h"
#include "support/CriticalSection.h"

#include <map>

namespace Korva
{
namespace DSI
{
class DSILog;
class DSIMessageSource;

class DSIDriver : public IDriver
{
public:
    ~DSIDriver() override;

    DSIDriver(const DSIDriver&) = delete;
    DSIDriver& operator=(const DSIDriver&) = delete;

    // The file log "driver.log", made on the first call.
    Support::ILogger* GetDriverLog() override;

    // None: the base has no event handler.
    DSIEventHandler GetEventHandler() override;

    korva_uint32 GetInstanceID() override;

    Support::IMessageSource* GetMessageSource() override;

    // "DSIDriverPropNotFound" with the key for an absent key.
    Support::AttributeData* GetProperty(DSIDriverPropertyKey in_key) override;

    bool IsDriverUnloading() override;

    void SetDriverUnloadingFlag() override;

    void SetInstanceID(korva_uint32 in_instanceId) override;

    // A new default factory.
    Support::UtilityFactory* CreateUtilityFactory() override;

protected:
    // Fills the default properties; a data store overrides what differs for it afterwards.
    DSIDriver();

    // Takes ownership of in_value in every case; an existing value is replaced.
    void SetProperty(DSIDriverPropertyKey in_key, Support::AttributeData* in_value);

    void SetDefaultPropertyValues();

    // Strategy and budget of the row store from the driver-wide settings.
    void SetMemoryManagerPropertyValues();

    // Stores "major.minor.build" as the driver version; the third number is not shown.
    void SetDefaultDriverVersion(int in_major, int in_minor, int in_hotFix, int in_build);

    void ClearPropertyValues();

private:
    DSIMessageSource* m_messageSource;
    korva_uint32 m_instanceId;
    std::map<DSIDriverPropertyKey, Support::AttributeData*> m_properties;
    Support::CriticalSection m_lock;
    DSILog* m_log;
    bool m_isUnloading;
};
} // namespace DSI
} // namespace Korva

#endif
