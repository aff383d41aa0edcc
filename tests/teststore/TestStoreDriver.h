// The scripted test data store's driver, environment, connection and statement.
#ifndef ZEVO_TESTS_TESTSTORE_TESTSTOREDRIVER_H
#define ZEVO_TESTS_TESTSTORE_TESTSTOREDRIVER_H

#include "dsi/DataEngine/IDataEngine.h"
#include "dsi/Handles/DSIConnection.h"
#include "dsi/Handles/DSIDriver.h"
#include "dsi/Handles/DSIEnvironment.h"
#include "dsi/Handles/DSIStatement.h"

namespace Korva
{
namespace TestStore
{
class TestStoreDriver : public DSI::DSIDriver
{
public:
    TestStoreDriver();
    ~TestStoreDriver() override;

    DSI::IEnvironment* CreateEnvironment() override;
    DSI::DSIEventHandler GetEventHandler() override;
    Support::UtilityFactory* CreateUtilityFactory() override;
};

class TestStoreEnvironment : public DSI::DSIEnvironment
{
public:
    explicit TestStoreEnvironment(DSI::IDriver* in_driver);
    ~TestStoreEnvironment() override;

    DSI::IConnection* CreateConnection() override;
    using DSIEnvironment::CreateConnection;

    // Refuses the key the script names, else stores as the base does.
    void SetProperty(DSI::DSIEnvPropertyKey in_key, Support::AttributeData* in_value) override;
};

class TestStoreConnection : public DSI::DSIConnection
{
public:
    explicit TestStoreConnection(DSI::IEnvironment* in_environment);
    ~TestStoreConnection() override;

    void BeginTransaction() override;
    void Commit() override;
    void Rollback() override;
    void Connect(const DSI::DSIConnSettingRequestMap& in_connectionSettings) override;
    DSI::IStatement* CreateStatement() override;
    void Disconnect() override;
    bool PromptDialog(DSI::DSIConnSettingResponseMap&, DSI::DSIConnSettingRequestMap&, void*,
                      DSI::PromptType) override
    {
        return false;
    }
    void UpdateConnectionSettings(const DSI::DSIConnSettingRequestMap& in_request,
                                  DSI::DSIConnSettingResponseMap& out_response) override;
    void RegisterTransactionStateListner(DSI::ITransactionStateListener* in_listener) override;

    bool IsCustomProperty(korva_int32 in_key) override;
    Support::AttributeType GetCustomPropertyType(korva_int32 in_key) override;
    Support::AttributeData* GetCustomProperty(korva_int32 in_key) override;
    void SetCustomProperty(korva_int32 in_key, Support::AttributeData* in_value) override;

    // Upper-cases the text, so a test sees that the store's form came back.
    void ToNativeSQL(const Support::korva_wstring& in_sql, Support::korva_wstring& out_sql) override;

private:
    Support::AttributeData* m_customValue;
};

class TestStoreStatement : public DSI::DSIStatement
{
public:
    explicit TestStoreStatement(DSI::IConnection* in_connection) : DSIStatement(in_connection, true) {}
    ~TestStoreStatement() override;
    // A new TestStoreDataEngine when the script asks for engines, else none.
    DSI::IDataEngine* CreateDataEngine() override;

    // The script's custom text attribute, kept as given.
    bool IsCustomProperty(korva_int32 in_key) override;
    Support::AttributeType GetCustomPropertyType(korva_int32 in_key) override;
    Support::AttributeData* GetCustomProperty(korva_int32 in_key) override;
    void SetCustomProperty(korva_int32 in_key, Support::AttributeData* in_value) override;

private:
    Support::AttributeData* m_customValue = nullptr;
};

// A data engine that prepares nothing; it only counts its life in the script.
class TestStoreDataEngine : public DSI::IDataEngine
{
public:
    TestStoreDataEngine();
    ~TestStoreDataEngine() override;
    DSI::IResult* MakeNewMetadataResult(DSI::DSIMetadataTableID, const std::vector<Support::Variant>&,
                                        const Support::korva_wstring&, const Support::korva_wstring&,
                                        bool) override;
    DSI::IQueryExecutor* Prepare(const Support::korva_wstring&, const DSI::DSIPrepareOptions&) override;
};
} // namespace TestStore
} // namespace Korva

#endif
