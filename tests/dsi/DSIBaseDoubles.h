// Small data-store doubles over the DSI bases, for the base-class tests.
#ifndef KORVA_TESTS_DSI_DSIBASEDOUBLES_H
#define KORVA_TESTS_DSI_DSIBASEDOUBLES_H

#include "dsi/Diagnostics/DSIException.h"
#include "dsi/Handles/DSIConnection.h"
#include "dsi/Handles/DSIEnvironment.h"
#include "dsi/Handles/DSIStatement.h"
#include "support/ErrorException.h"
#include "support/KorvaSettingReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korva
{
namespace DSITest
{
// A fresh settings reader whose configuration file exists nowhere, finalised afterwards.
class FreshSettings
{
public:
    FreshSettings()
    {
        Support::KorvaSettingReader::Finalize();
        Support::KorvaSettingReader::InitializeInstance(
            Support::korva_wstring("zevo-dsi-base-absent.ini"),
            Support::korva_wstring("ZEVO_DSI_BASE_NO_SUCH_VARIABLE"), Support::korva_wstring("Driver"));
    }
    ~FreshSettings() { Support::KorvaSettingReader::Finalize(); }

    FreshSettings(const FreshSettings&) = delete;
    FreshSettings& operator=(const FreshSettings&) = delete;
};

class TestEnvironment : public DSI::DSIEnvironment
{
public:
    explicit TestEnvironment(DSI::IDriver* in_driver = nullptr) : DSIEnvironment(in_driver) {}
    DSI::IConnection* CreateConnection() override { return nullptr; }
    using DSIEnvironment::CreateConnection;
};

class TestConnection : public DSI::DSIConnection
{
public:
    explicit TestConnection(bool in_setDefaults = true, DSI::IEnvironment* in_environment = nullptr)
        : DSIConnection(in_environment, in_setDefaults)
    {
    }

    void Connect(const DSI::DSIConnSettingRequestMap& in_connectionSettings) override
    {
        GetConnectionSettings() = in_connectionSettings;
    }
    DSI::IStatement* CreateStatement() override { return nullptr; }
    void Disconnect() override {}
    bool PromptDialog(DSI::DSIConnSettingResponseMap&, DSI::DSIConnSettingRequestMap&, void*,
                      DSI::PromptType) override
    {
        return false;
    }
    void UpdateConnectionSettings(const DSI::DSIConnSettingRequestMap&,
                                  DSI::DSIConnSettingResponseMap&) override
    {
    }

    bool IsValidCatalog(const Support::korva_wstring& in_catalog) override
    {
        return m_refusedCatalog.IsEqual(Support::korva_wstring(), true) || (in_catalog != m_refusedCatalog);
    }

    using DSIConnection::GetOptionalSetting;
    using DSIConnection::GetRequiredSetting;
    using DSIConnection::VerifyOptionalSetting;
    using DSIConnection::VerifyRequiredSetting;

    // A catalog name IsValidCatalog refuses; null for none.
    Support::korva_wstring m_refusedCatalog;
};

class TestStatement : public DSI::DSIStatement
{
public:
    explicit TestStatement(bool in_setDefaults = true, DSI::IConnection* in_connection = nullptr)
        : DSIStatement(in_connection, in_setDefaults)
    {
    }
    DSI::IDataEngine* CreateDataEngine() override { return nullptr; }
};

// Checks state, component, key and parameters of an error.
inline void ExpectError(const Support::ErrorException& in_error, Support::DiagState in_state,
                        korva_int32 in_component, const std::string& in_key,
                        const std::vector<std::string>& in_params = {})
{
    EXPECT_EQ(in_state, in_error.GetStateKey());
    EXPECT_EQ(in_component, in_error.GetComponentId());
    EXPECT_EQ(in_key, in_error.GetMessageKeyOrText().GetAsUTF8());
    ASSERT_EQ(in_params.size(), in_error.GetMessageParams().size());
    for (size_t i = 0; i < in_params.size(); ++i)
    {
        EXPECT_EQ(in_params[i], in_error.GetMessageParams()[i].GetAsUTF8());
    }
    EXPECT_EQ(-1, in_error.GetRowNumber());
    EXPECT_EQ(-1, in_error.GetColumnNumber());
}

// Runs in_call and checks that it throws an error of type E with the given content.
template <typename E, typename F>
void ExpectThrows(F in_call, Support::DiagState in_state, korva_int32 in_component, const std::string& in_key,
                  const std::vector<std::string>& in_params = {})
{
    try
    {
        in_call();
        ADD_FAILURE() << "no exception for " << in_key;
    }
    catch (const E& e)
    {
        ExpectError(e, in_state, in_component, in_key, in_params);
    }
}
} // namespace DSITest
} // namespace Korva

#endif
