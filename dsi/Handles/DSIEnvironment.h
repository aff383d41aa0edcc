// Base of a data store's environment: keeps the environment properties and forwards the
// driver's log and message source.
#ifndef KORVA_DSI_DSIENVIRONMENT_H
#define KORVA_DSI_DSIENVIRONMENT_H

#include "dsi/Handles/IEnvironment.h"
#include "support/CriticalSection.h"

#include <map>

namespace Korva
{
namespace DSI
{
class DSIEnvironment : public IEnvironment
{
public:
    ~DSIEnvironment() override;

    DSIEnvironment(const DSIEnvironment&) = delete;
    DSIEnvironment& operator=(const DSIEnvironment&) = delete;

    // Throws "FuncNotSupported": integrated security is the data store's to offer.
    IConnection* CreateConnection(IIntegratedSecurityManager* in_securityManager) override;

    using IEnvironment::CreateConnection;

    Support::ILogger* GetLog() override;
    Support::IMessageSource* GetMessageSource() override;
    IDriver* GetParentDriver() override;

    // "DSIEnvPropNotFound" with the key for an absent key.
    Support::AttributeData* GetProperty(DSIEnvPropertyKey in_key) override;

    void RegisterWarningListener(Support::IWarningListener* in_listener) override;

    // Null-terminated output cannot be turned off: setting it to 0 throws
    // "EnvAttrOutputNtsNotSupported", any other value leaves the stored one.
    void SetProperty(DSIEnvPropertyKey in_key, Support::AttributeData* in_value) override;

protected:
    // Fills the defaults; in_driver is not owned.
    explicit DSIEnvironment(IDriver* in_driver);

    Support::IWarningListener* GetWarningListener() { return m_warningListener; }

    void SetDefaultPropertyValues();

private:
    Support::CriticalSection m_lock;
    std::map<DSIEnvPropertyKey, Support::AttributeData*> m_properties;
    Support::IWarningListener* m_warningListener;
    IDriver* m_driver;
};
} // namespace DSI
} // namespace Korva

#endif
