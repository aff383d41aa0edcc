// The values of the connection keys as a Zevo connection reads them before it reaches a server:
// every key's value parsed and checked into the settings record, the warnings for values a key
// does not take and for unknown keys, the settings still to ask for, and what the transports make
// of the record (the HTTP Host header, the container size limit, an HTTP request written with the
// path and credentials). Nothing is opened.
// Each line of the input is one setting: "key=value", or, without "=", a byte choosing one of the
// driver's keys and the value after it. A refused value is an answer; a crash is the fault.
#include "FuzzSupport.h"
#include "dsi/Driver/DSIDriverSingleton.h"
#include "dsi/Driver/IDriver.h"
#include "dsi/Handles/DSIDriverFactory.h"
#include "dsi/Handles/IEnvironment.h"
#include "support/ErrorException.h"
#include "support/KorvaSettingReader.h"
#include "support/Variant.h"
#include "tests/support/NullWarningListener.h"
#include "tests/zevo/TypedValueText.h"
#include "zevo/Core/DravoConnection.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/ZevoClient/Factory/DravoZevoClientFactory.h"
#include "zevo/ZevoClient/ThriftTransport/DravoTHttpClient.h"

#include <thrift/transport/TBufferTransports.h>

#include <memory>
#include <string>
#include <vector>

using namespace Korva;

namespace
{
// The keys a line without "=" chooses from: every key of the driver's table and its aliases, and
// keys that fill no setting.
const std::vector<std::string>& Keys()
{
    static const std::vector<std::string> s_keys = []
    {
        std::vector<std::string> keys = {"Database", "SSP_zevo.exec.mode", "LOCALE", "DSN"};
        for (const Dravo::DravoConnectionKey& key : Dravo::GetConnectionKeys())
        {
            keys.push_back(key.m_name);
            keys.insert(keys.end(), key.m_aliases.begin(), key.m_aliases.end());
        }
        return keys;
    }();
    return s_keys;
}

struct Context
{
    Context()
    {
        Support::KorvaSettingReader::InitializeInstance(Support::korva_wstring("zevo-fuzz-absent.ini"),
                                                        Support::korva_wstring("ZEVO_FUZZ_NO_SUCH_VARIABLE"),
                                                        Support::korva_wstring("Driver"));
        DravoTest::InstallValueSingletons();
        korva_uint32 instanceId = 0;
        m_driver.reset(DSI::DSIDriverFactory(instanceId));
        DSI::DSIDriverSingleton::SetInstance(m_driver.get(), instanceId);
        m_environment.reset(m_driver->CreateEnvironment());
    }

    std::unique_ptr<DSI::IDriver> m_driver;
    std::unique_ptr<DSI::IEnvironment> m_environment;
};

// What the transports make of the settings, without opening anything.
void UseSettings(Dravo::DravoSettings& io_settings)
{
    Dravo::DravoZevoClientFactory::GetHttpHostHeader(io_settings);
    Dravo::DravoZevoClientFactory::GetContainerSizeLimit(io_settings);
    auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
    Dravo::DravoZevoClientFactory::CreateTProtocol(buffer, io_settings);
    uint16_t requestCount = 0;
    try
    {
        Dravo::DravoTHttpClient client(buffer, Dravo::DravoZevoClientFactory::GetHttpHostHeader(io_settings),
                                       io_settings.m_basicCredentials, io_settings.m_httpPath, requestCount);
        static const uint8_t REQUEST[] = "request";
        client.write(REQUEST, sizeof(REQUEST) - 1);
        client.flush();
    }
    catch (const apache::thrift::TException&)
    {
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* in_data, size_t in_size)
{
    static Context* s_context = new Context();
    DSI::DSIConnSettingRequestMap request;
    const std::string input(reinterpret_cast<const char*>(in_data), in_size);
    for (size_t at = 0; at < input.size() && request.size() < 64;)
    {
        const size_t end = std::min(input.find('\n', at), input.size());
        const std::string line = input.substr(at, end - at);
        at = end + 1;
        if (line.empty())
        {
            continue;
        }
        std::string key;
        std::string value;
        const size_t equals = line.find('=');
        if (equals != std::string::npos)
        {
            key = line.substr(0, equals);
            value = line.substr(equals + 1);
        }
        else
        {
            key = Keys()[static_cast<uint8_t>(line[0]) % Keys().size()];
            value = line.substr(1);
        }
        const Support::korva_wstring wideKey =
            ZevoFuzz::Utf8Text(reinterpret_cast<const uint8_t*>(key.data()), key.size());
        request.erase(wideKey);
        request.emplace(wideKey, Support::Variant(ZevoFuzz::Utf8Text(
                                     reinterpret_cast<const uint8_t*>(value.data()), value.size())));
    }

    NullWarningListener listener;
    std::unique_ptr<Dravo::DravoConnection> connection(
        static_cast<Dravo::DravoConnection*>(s_context->m_environment->CreateConnection()));
    connection->RegisterWarningListener(&listener);
    DSI::DSIConnSettingResponseMap response;
    try
    {
        connection->UpdateConnectionSettings(request, response);
    }
    catch (const Support::ErrorException&)
    {
    }
    // The caller owns the settings still asked for.
    for (auto& entry : response)
    {
        delete entry.second;
    }
    try
    {
        connection->ReadSettings(request);
        connection->WarnOfRefusedValues(request);
        connection->WarnOfIgnoredSettings(request);
        UseSettings(connection->GetSettings());
    }
    catch (const Support::ErrorException&)
    {
    }
    return 0;
}
