// The data-store side of one ODBC connection handle.
#ifndef KORVA_DSI_ICONNECTION_H
#define KORVA_DSI_ICONNECTION_H

#include "dsi/Data/DSITypes.h"
#include "dsi/Handles/DSIConnPropertyKey.h"
#include "support/AttributeData.h"
#include "support/korva_wstring.h"

#include <map>
#include <string>

namespace Korva
{
namespace Support
{
class ILogger;
class IMessageSource;
class IWarningListener;
} // namespace Support

namespace DSI
{
class IEnvironment;
class IStatement;
class ITransactionStateListener;

// Connection properties by key; whoever holds the map owns its values.
typedef std::map<DSIConnPropertyKey, Support::AttributeData*> DSIConnPropertyKeyValueMap;

class IConnection
{
public:
    virtual ~IConnection() {}

    virtual void BeginTransaction() = 0;

    // Empties io_map (deleting its values), then fills it with copies of every property.
    virtual void ClonePropertyMap(DSIConnPropertyKeyValueMap& io_map) = 0;

    virtual void Commit() = 0;

    virtual void Connect(const DSIConnSettingRequestMap& in_connectionSettings) = 0;

    // A new statement, owned by the caller.
    virtual IStatement* CreateStatement() = 0;

    virtual void Disconnect() = 0;

    virtual Support::AttributeData* GetCustomProperty(korva_int32 in_key) = 0;

    virtual Support::AttributeType GetCustomPropertyType(korva_int32 in_key) = 0;

    // The "DSN" setting, fixed on the first call.
    virtual const Support::korva_wstring& GetDataSourceName() = 0;

    // The "LOCALE" setting, else the driver locale, fixed on the first call.
    virtual const std::string& GetLocale() = 0;

    virtual Support::ILogger* GetLog() = 0;

    virtual Support::IMessageSource* GetMessageSource() = 0;

    virtual IEnvironment* GetParentEnvironment() = 0;

    // The stored value, still owned by the connection; an absent key throws.
    virtual Support::AttributeData* GetProperty(DSIConnPropertyKey in_key) = 0;

    virtual bool IsCustomProperty(korva_int32 in_key) = 0;

    // False when the user cancelled.
    virtual bool PromptDialog(DSIConnSettingResponseMap& io_promptSettings,
                              DSIConnSettingRequestMap& io_connectionSettings, void* in_parentWindow,
                              PromptType in_promptType) = 0;

    virtual void RegisterTransactionStateListner(ITransactionStateListener* in_listener) = 0;

    virtual void RegisterWarningListener(Support::IWarningListener* in_listener) = 0;

    virtual void Rollback() = 0;

    virtual void SetCustomProperty(korva_int32 in_key, Support::AttributeData* in_value) = 0;

    // Takes ownership of in_value, also when it throws.
    virtual void SetProperty(DSIConnPropertyKey in_key, Support::AttributeData* in_value) = 0;

    virtual void ToNativeSQL(const Support::korva_wstring& in_sql, Support::korva_wstring& out_sql) = 0;

    // Reports in out_responseSettings the settings still missing from in_connectionSettings.
    virtual void UpdateConnectionSettings(const DSIConnSettingRequestMap& in_connectionSettings,
                                          DSIConnSettingResponseMap& out_responseSettings) = 0;
};
} // namespace DSI
} // namespace Korva

#endif
