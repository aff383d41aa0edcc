// A statement chain for the catalog tests: a statement whose connection answers the name
// lengths, whose environment answers the ODBC version and whose driver answers the
// metadata-filtering switch. Every other operation is inert.
#ifndef KORVA_TESTS_DSI_CATALOGDOUBLES_H
#define KORVA_TESTS_DSI_CATALOGDOUBLES_H

#include "dsi/Diagnostics/DSIException.h"
#include "dsi/Driver/IDriver.h"
#include "dsi/Handles/IConnection.h"
#include "dsi/Handles/IEnvironment.h"
#include "dsi/Handles/IStatement.h"
#include "support/AttributeData.h"
#include "support/ILogger.h"
#include "support/korva_wstring.h"

#include <map>
#include <memory>

namespace Korva
{
namespace DSITest
{
class CatalogDriver : public DSI::IDriver
{
public:
    korva_uint32 m_filterMetadata = 1;

    DSI::IEnvironment* CreateEnvironment() override { return nullptr; }
    Support::ILogger* GetDriverLog() override { return nullptr; }
    DSI::DSIEventHandler GetEventHandler() override { return nullptr; }
    korva_uint32 GetInstanceID() override { return 0; }
    Support::IMessageSource* GetMessageSource() override { return nullptr; }
    Support::AttributeData* GetProperty(DSI::DSIDriverPropertyKey in_key) override
    {
        if (DSI::DSI_FILTER_METADATA_RESULTS != in_key)
        {
            throw DSI::DSIException(Support::korva_wstring("DSIDriverPropNotFound"), -1, -1);
        }
        m_value.reset(Support::AttributeData::MakeNewUInt32AttributeData(m_filterMetadata));
        return m_value.get();
    }
    bool IsDriverUnloading() override { return false; }
    void SetDriverUnloadingFlag() override {}
    void SetInstanceID(korva_uint32) override {}
    Support::UtilityFactory* CreateUtilityFactory() override { return nullptr; }

private:
    std::unique_ptr<Support::AttributeData> m_value;
};

class CatalogEnvironment : public DSI::IEnvironment
{
public:
    explicit CatalogEnvironment(DSI::IDriver* in_driver) : m_driver(in_driver) {}

    korva_int32 m_odbcVersion = 3;

    DSI::IConnection* CreateConnection() override { return nullptr; }
    DSI::IConnection* CreateConnection(DSI::IIntegratedSecurityManager*) override { return nullptr; }
    Support::ILogger* GetLog() override { return nullptr; }
    Support::IMessageSource* GetMessageSource() override { return nullptr; }
    DSI::IDriver* GetParentDriver() override { return m_driver; }
    Support::AttributeData* GetProperty(DSI::DSIEnvPropertyKey in_key) override
    {
        if (DSI::DSI_ENV_ODBC_VERSION != in_key)
        {
            throw DSI::DSIException(Support::korva_wstring("DSIEnvPropNotFound"), -1, -1);
        }
        m_value.reset(Support::AttributeData::MakeNewInt32AttributeData(m_odbcVersion));
        return m_value.get();
    }
    void RegisterWarningListener(Support::IWarningListener*) override {}
    void SetProperty(DSI::DSIEnvPropertyKey, Support::AttributeData* in_value) override { delete in_value; }

private:
    DSI::IDriver* m_driver;
    std::unique_ptr<Support::AttributeData> m_value;
};

class CatalogConnection : public DSI::IConnection
{
public:
    explicit CatalogConnection(DSI::IEnvironment* in_environment) : m_environment(in_environment) {}

    // The name-length answers by key; a key not set answers 0 (no limit).
    std::map<DSI::DSIConnPropertyKey, korva_uint16> m_lengths;
    // How often each key was read.
    std::map<DSI::DSIConnPropertyKey, int> m_reads;

    void BeginTransaction() override {}
    void ClonePropertyMap(DSI::DSIConnPropertyKeyValueMap&) override {}
    void Commit() override {}
    void Connect(const DSI::DSIConnSettingRequestMap&) override {}
    DSI::IStatement* CreateStatement() override { return nullptr; }
    void Disconnect() override {}
    Support::AttributeData* GetCustomProperty(korva_int32) override { return nullptr; }
    Support::AttributeType GetCustomPropertyType(korva_int32) override { return Support::AttributeType(0); }
    const Support::korva_wstring& GetDataSourceName() override { return m_name; }
    const std::string& GetLocale() override { return m_locale; }
    Support::ILogger* GetLog() override { return nullptr; }
    Support::IMessageSource* GetMessageSource() override { return nullptr; }
    DSI::IEnvironment* GetParentEnvironment() override { return m_environment; }
    Support::AttributeData* GetProperty(DSI::DSIConnPropertyKey in_key) override
    {
        ++m_reads[in_key];
        m_value.reset(Support::AttributeData::MakeNewUInt16AttributeData(m_lengths[in_key]));
        return m_value.get();
    }
    bool IsCustomProperty(korva_int32) override { return false; }
    bool PromptDialog(DSI::DSIConnSettingResponseMap&, DSI::DSIConnSettingRequestMap&, void*,
                      DSI::PromptType) override
    {
        return false;
    }
    void RegisterTransactionStateListner(DSI::ITransactionStateListener*) override {}
    void RegisterWarningListener(Support::IWarningListener*) override {}
    void Rollback() override {}
    void SetCustomProperty(korva_int32, Support::AttributeData* in_value) override { delete in_value; }
    void SetProperty(DSI::DSIConnPropertyKey, Support::AttributeData* in_value) override { delete in_value; }
    void ToNativeSQL(const Support::korva_wstring& in_sql, Support::korva_wstring& out_sql) override
    {
        out_sql = in_sql;
    }
    void UpdateConnectionSettings(const DSI::DSIConnSettingRequestMap&,
                                  DSI::DSIConnSettingResponseMap&) override
    {
    }

private:
    DSI::IEnvironment* m_environment;
    Support::korva_wstring m_name;
    std::string m_locale;
    std::unique_ptr<Support::AttributeData> m_value;
};

class CatalogStatement : public DSI::IStatement
{
public:
    CatalogStatement(DSI::IConnection* in_connection, Support::ILogger* in_log = nullptr)
        : m_connection(in_connection), m_log(in_log)
    {
    }

    void ClonePropertyMap(DSI::DSIStmtPropertyKeyValueMap&) override {}
    DSI::IDataEngine* CreateDataEngine() override { return nullptr; }
    Support::AttributeData* GetCustomProperty(korva_int32) override { return nullptr; }
    Support::AttributeType GetCustomPropertyType(korva_int32) override { return Support::AttributeType(0); }
    Support::ILogger* GetLog() override { return m_log; }
    Support::IMessageSource* GetMessageSource() override { return nullptr; }
    Support::AttributeData* GetNewSimilarValue(DSI::DSIStmtPropertyKey,
                                               const Support::AttributeData*) override
    {
        return nullptr;
    }
    DSI::IConnection* GetParentConnection() override { return m_connection; }
    Support::AttributeData* GetProperty(DSI::DSIStmtPropertyKey) override { return nullptr; }
    Support::IWarningListener* GetWarningListener() override { return nullptr; }
    bool IsCustomProperty(korva_int32) override { return false; }
    bool IsValueSupported(DSI::DSIStmtPropertyKey, const Support::AttributeData*) override { return false; }
    void RegisterWarningListener(Support::IWarningListener*) override {}
    void NotifyCursorNameChange(const Support::korva_wstring&) override {}
    void SetCustomProperty(korva_int32, Support::AttributeData* in_value) override { delete in_value; }
    void SetProperty(DSI::DSIStmtPropertyKey, Support::AttributeData* in_value) override { delete in_value; }

private:
    DSI::IConnection* m_connection;
    Support::ILogger* m_log;
};

// The whole chain, built in one go.
struct CatalogChain
{
    CatalogDriver m_driver;
    CatalogEnvironment m_environment{&m_driver};
    CatalogConnection m_connection{&m_environment};
    CatalogStatement m_statement{&m_connection};
};
} // namespace DSITest
} // namespace Korva

#endif
