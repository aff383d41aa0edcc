// A Zevo driver, environment and connection over a test Zevo server (ZevoServer2 unless a test
// asks for ZevoServer1) started for each test.
#ifndef KORVA_TESTS_ZEVO_DRAVOCONNECTIONFIXTURE_H
#define KORVA_TESTS_ZEVO_DRAVOCONNECTIONFIXTURE_H

#include "TypedValueText.h"
#include "ZevoTestServer.h"
#include "dsi/Driver/DSIDriverSingleton.h"
#include "dsi/Driver/IDriver.h"
#include "dsi/Handles/DSIDriverFactory.h"
#include "dsi/Handles/IEnvironment.h"
#include "support/ErrorException.h"
#include "tests/support/RecordingWarningListener.h"
#include "zevo/Core/DravoConnection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class DravoConnectionFixture : public ::testing::Test
{
protected:
    using Settings = std::vector<std::pair<std::string, std::string>>;

    void SetUp() override
    {
        m_server.SetServerType(ServerType());
        ASSERT_TRUE(m_server.Start(ServerArguments())) << "the test Zevo server did not start";
        // Connecting reads the server's environment into typed values, as the loaded driver would.
        DravoTest::InstallValueSingletons();
        korva_uint32 instanceId = 0;
        m_driver.reset(Korva::DSI::DSIDriverFactory(instanceId));
        Korva::DSI::DSIDriverSingleton::SetInstance(m_driver.get(), instanceId);
        m_environment.reset(m_driver->CreateEnvironment());
        m_connection.reset(NewConnection());
    }

    // 2 for ZevoServer2, 1 for ZevoServer1: the test server started and the ZevoServerType asked for.
    virtual int ServerType() const { return 2; }

    // The server's transport options; none is the binary protocol over plain TCP.
    virtual std::vector<std::string> ServerArguments() const { return {}; }

    void TearDown() override
    {
        m_connection.reset();
        m_environment.reset();
        Korva::DSI::DSIDriverSingleton::SetInstance(nullptr);
        m_driver.reset();
    }

    Korva::Dravo::DravoConnection* NewConnection()
    {
        Korva::Dravo::DravoConnection* connection =
            static_cast<Korva::Dravo::DravoConnection*>(m_environment->CreateConnection());
        connection->RegisterWarningListener(&m_listener);
        return connection;
    }

    // Host, port, the server type and no authentication, then the extra settings (which replace those).
    Korva::DSI::DSIConnSettingRequestMap Request(const Settings& in_extra = {}) const
    {
        Korva::DSI::DSIConnSettingRequestMap request;
        auto put = [&](const std::string& in_key, const std::string& in_value)
        {
            request.erase(Korva::Support::korva_wstring(in_key));
            request.emplace(Korva::Support::korva_wstring(in_key),
                            Korva::Support::Variant(Korva::Support::korva_wstring(in_value)));
        };
        put("Host", "127.0.0.1");
        put("Port", std::to_string(m_server.Port()));
        put("ZevoServerType", std::to_string(ServerType()));
        put("AuthMech", "0");
        for (const auto& entry : in_extra)
        {
            put(entry.first, entry.second);
        }
        return request;
    }

    // The error that in_action throws; fails the test when it throws nothing.
    template <typename Action> std::unique_ptr<Korva::Support::ErrorException> ErrorOf(Action in_action)
    {
        try
        {
            in_action();
        }
        catch (const Korva::Support::ErrorException& e)
        {
            return std::make_unique<Korva::Support::ErrorException>(e);
        }
        ADD_FAILURE() << "no error was raised";
        return nullptr;
    }

    std::string MessageText(const Korva::Support::ErrorException& in_error)
    {
        return in_error.GetMessageText(m_driver->GetMessageSource(), "en-US").GetAsUTF8();
    }

    // The requests recorded on the TCP connection of the first request.
    std::vector<std::string> FirstConnectionSummary() const
    {
        std::vector<ZevoTest::RecordedRequest> records = m_server.Records();
        std::vector<std::string> summary;
        if (records.empty())
        {
            return summary;
        }
        for (const ZevoTest::RecordedRequest& request : records)
        {
            if (request.m_connection == records.front().m_connection)
            {
                const std::string statement = request.Statement();
                summary.push_back(statement.empty() ? request.m_method : request.m_method + ":" + statement);
            }
        }
        return summary;
    }

    ZevoTest::ZevoTestServer m_server;
    RecordingWarningListener m_listener;
    std::unique_ptr<Korva::DSI::IDriver> m_driver;
    std::unique_ptr<Korva::DSI::IEnvironment> m_environment;
    std::unique_ptr<Korva::Dravo::DravoConnection> m_connection;
};

#endif
