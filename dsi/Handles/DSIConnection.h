// Base of a data store's connection: keeps the connection properties with the ODBC defaults,
// the listeners, and the settings the data store connected with.
#ifndef KORVA_DSI_DSICONNECTION_H
#define KORVA_DSI_DSICONNECTION_H

#include "dsi/Handles/IConnection.h"

#include <string>

namespace Korva
{
namespace DSI
{
class DSIConnection : public IConnection
{
public:
    ~DSIConnection() override;

    DSIConnection(const DSIConnection&) = delete;
    DSIConnection& operator=(const DSIConnection&) = delete;

    // Throw "FuncNotSupported": the base has no transactions.
    void BeginTransaction() override;
    void Commit() override;
    void Rollback() override;

    void ClonePropertyMap(DSIConnPropertyKeyValueMap& io_map) override;

    // Throw "CustomPropNotFound" with the key: the base has no custom properties.
    Support::AttributeData* GetCustomProperty(korva_int32 in_key) override;
    Support::AttributeType GetCustomPropertyType(korva_int32 in_key) override;
    void SetCustomProperty(korva_int32 in_key, Support::AttributeData* in_value) override;

    // False for every key.
    bool IsCustomProperty(korva_int32 in_key) override;

    const Support::korva_wstring& GetDataSourceName() override;

    // A "LOCALE" setting counts only when it looks like a locale name, so that no caller can
    // steer the message reader to a file of its choice.
    const std::string& GetLocale() override;

    Support::ILogger* GetLog() override;
    Support::IMessageSource* GetMessageSource() override;
    IEnvironment* GetParentEnvironment() override;

    // "DSIConnPropNotFound" with the key for an absent key.
    Support::AttributeData* GetProperty(DSIConnPropertyKey in_key) override;

    void RegisterTransactionStateListner(ITransactionStateListener* in_listener) override;
    void RegisterWarningListener(Support::IWarningListener* in_listener) override;

    // A current catalog that IsValidCatalog refuses throws InvalidCatalogException
    // "InvalidCurrentCatalog"; the value is freed and the property unchanged.
    void SetProperty(DSIConnPropertyKey in_key, Support::AttributeData* in_value) override;

    // Copies the text unchanged.
    void ToNativeSQL(const Support::korva_wstring& in_sql, Support::korva_wstring& out_sql) override;

    // Whether the connection accepts the name as its current catalog; true in the base.
    virtual bool IsValidCatalog(const Support::korva_wstring& in_catalog);

protected:
    // in_environment is not owned; with in_setDefaults every property gets its ODBC default.
    DSIConnection(IEnvironment* in_environment, bool in_setDefaults);

    void SetDefaultPropertyValues();

    void ClearPropertyValues();

    Support::IWarningListener* GetWarningListener() { return m_warningListener; }

    ITransactionStateListener* GetTransactionStateListener() { return m_transactionStateListener; }

    // The settings the data store connected with; Connect stores them here.
    DSIConnSettingRequestMap& GetConnectionSettings() { return m_connectionSettings; }

    // Adds a required setting labelled with the name and offering "?" when the settings lack it.
    static void VerifyRequiredSetting(const Support::korva_wstring& in_name,
                                      const DSIConnSettingRequestMap& in_connectionSettings,
                                      DSIConnSettingResponseMap& out_responseSettings);

    // The same for an optional setting.
    static void VerifyOptionalSetting(const Support::korva_wstring& in_name,
                                      const DSIConnSettingRequestMap& in_connectionSettings,
                                      DSIConnSettingResponseMap& out_responseSettings);

    // The setting's value; "DSIReqSettingNotFound" when it is absent.
    static const Support::Variant& GetRequiredSetting(const Support::korva_wstring& in_name,
                                                      const DSIConnSettingRequestMap& in_connectionSettings);

    // True and out_value set when the setting is present.
    static bool GetOptionalSetting(const Support::korva_wstring& in_name,
                                   const DSIConnSettingRequestMap& in_connectionSettings,
                                   const Support::Variant*& out_value);

private:
    static void VerifySetting(const Support::korva_wstring& in_name,
                              Support::ConnectionSettingStatus in_status,
                              const DSIConnSettingRequestMap& in_connectionSettings,
                              DSIConnSettingResponseMap& out_responseSettings);

    DSIConnSettingRequestMap m_connectionSettings;
    DSIConnPropertyKeyValueMap m_properties;
    IEnvironment* m_environment;
    ITransactionStateListener* m_transactionStateListener;
    std::string m_locale;
    bool m_isLocaleResolved;
    Support::IWarningListener* m_warningListener;
    Support::korva_wstring m_dataSourceName;
    bool m_isDataSourceNameResolved;
};
} // namespace DSI
} // namespace Korva

#endif
