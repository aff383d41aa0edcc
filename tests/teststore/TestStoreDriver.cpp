#include "TestStoreDriver.h"

#include "TestStoreScript.h"
#include "dsi/DSIDriverFactory.h"
#include "dsi/DSIException.h"
#include "support/AttributeData.h"
#include "support/AutoPtr.h"
#include "support/ErrorException.h"
#include "support/NumberConverter.h"
#include "support/UtilityFactory.h"

#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace Korva
{
namespace TestStore
{
namespace
{
void RecordEvent(korva_int32 in_event, korva_unsigned_native in_value)
{
    GetScript().m_events.push_back(RecordedEvent{in_event, static_cast<std::uintptr_t>(in_value)});
}
} // namespace

TestStoreScript& GetScript()
{
    static TestStoreScript s_script;
    return s_script;
}

TestStoreDriver::TestStoreDriver()
{
    SetProperty(DSI::DSI_DRIVER_NAME, Support::AttributeData::MakeNewWStringAttributeData(
                                          new Support::korva_wstring("libzevoodbc_test.so")));
    SetProperty(DSI::DSI_DRIVER_SECURITY,
                Support::AttributeData::MakeNewUInt32AttributeData(GetScript().m_integratedSecurity ? 1 : 0));
    ++GetScript().m_driversMade;
}

TestStoreDriver::~TestStoreDriver()
{
    ++GetScript().m_driversDeleted;
}

DSI::IEnvironment* TestStoreDriver::CreateEnvironment()
{
    return new TestStoreEnvironment(this);
}

DSI::DSIEventHandler TestStoreDriver::GetEventHandler()
{
    return GetScript().m_recordEvents ? &RecordEvent : nullptr;
}

Support::UtilityFactory* TestStoreDriver::CreateUtilityFactory()
{
    if (GetScript().m_utilityFactoryFailures > 0)
    {
        --GetScript().m_utilityFactoryFailures;
        throw std::runtime_error("scripted utility factory failure");
    }
    return DSIDriver::CreateUtilityFactory();
}

TestStoreEnvironment::TestStoreEnvironment(DSI::IDriver* in_driver) : DSIEnvironment(in_driver)
{
    ++GetScript().m_environmentsMade;
}

TestStoreEnvironment::~TestStoreEnvironment()
{
    ++GetScript().m_environmentsDeleted;
}

DSI::IConnection* TestStoreEnvironment::CreateConnection()
{
    return new TestStoreConnection(this);
}

void TestStoreEnvironment::SetProperty(DSI::DSIEnvPropertyKey in_key, Support::AttributeData* in_value)
{
    if (static_cast<int>(in_key) == GetScript().m_refusedEnvironmentProperty)
    {
        delete in_value;
        std::vector<Support::korva_wstring> params;
        params.push_back(Support::NumberConverter::ConvertInt32ToWString(in_key));
        throw Support::ErrorException(Support::DIAG_HY092, 2, Support::korva_wstring("DSIEnvPropNotFound"),
                                      params, -1, -1);
    }
    DSIEnvironment::SetProperty(in_key, in_value);
}

TestStoreConnection::TestStoreConnection(DSI::IEnvironment* in_environment)
    : DSIConnection(in_environment, true)
{
    ++GetScript().m_connectionsMade;
}

TestStoreConnection::~TestStoreConnection()
{
    ++GetScript().m_connectionsDeleted;
}

void TestStoreConnection::Connect(const DSI::DSIConnSettingRequestMap& in_connectionSettings)
{
    GetConnectionSettings() = in_connectionSettings;
}

DSI::IStatement* TestStoreConnection::CreateStatement()
{
    return new TestStoreStatement(this);
}
} // namespace TestStore

namespace DSI
{
IDriver* DSIDriverFactory(korva_uint32& out_instanceId)
{
    TestStore::TestStoreScript& script = TestStore::GetScript();
    ++script.m_factoryCalls;
    if (script.m_factoryFailures > 0)
    {
        --script.m_factoryFailures;
        throw std::runtime_error("scripted driver factory failure");
    }
    out_instanceId = static_cast<korva_uint32>(getpid());
    return new TestStore::TestStoreDriver();
}
} // namespace DSI
} // namespace Korva

extern "C" __attribute__((visibility("default"))) Korva::TestStore::TestStoreScript* KorvaTestStoreScript()
{
    return &Korva::TestStore::GetScript();
}
