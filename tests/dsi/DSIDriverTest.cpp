// The driver base: every driver property default by key, refused keys, memory settings,
// and registration with the driver holder.
#include "dsi/Handles/DSIDriver.h"
#include "dsi/Diagnostics/DSIException.h"
#include "dsi/Driver/DSIDriverSingleton.h"
#include "dsi/Handles/DSIDriverProperties.h"
#include "support/AttributeData.h"
#include "support/KorvaSettingReader.h"
#include "support/UtilityFactory.h"

#include "DSIBaseDoubles.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Korva::DSI;
using namespace Korva::DSITest;
using namespace Korva::Support;

namespace
{
class TestDriver : public DSIDriver
{
public:
    IEnvironment* CreateEnvironment() override { return new TestEnvironment(this); }

    using DSIDriver::SetDefaultDriverVersion;
    using DSIDriver::SetProperty;
};

// Keeps the process-wide application encoding that building a driver settles.
class DriverTest : public testing::Test
{
protected:
    DriverTest() : m_appEncoding(korva_wstring::s_appCharEncoding) {}
    ~DriverTest() override { korva_wstring::InitializeAppCharEncoding(m_appEncoding); }

    EncodingType m_appEncoding;
    FreshSettings m_settings;
};

struct DriverDefault
{
    korva_int32 m_key;
    AttributeType m_type;
    korva_int64 m_number;
    const char* m_text;
};

TEST_F(DriverTest, DefaultsByKey)
{
    const DriverDefault defaults[] = {
        {1, ATTR_UINT16, 0, nullptr},
        {2, ATTR_UINT32, 0, nullptr},
        {3, ATTR_WSTRING, 0, ""},
        {4, ATTR_WSTRING, 0, "03.52"},
        {5, ATTR_WSTRING, 0, "09.01.1017"},
        {6, ATTR_UINT16, 0, nullptr},
        {7, ATTR_INT32, 65532, nullptr},
        {8, ATTR_INT32, 65532, nullptr},
        {9, ATTR_INT32, 65532, nullptr},
        {11, ATTR_UINT32, 1, nullptr},
        {12, ATTR_INT16, 0, nullptr},
        {13, ATTR_UINT32, 2, nullptr},
        {15, ATTR_INT16, 3, nullptr},
        {16, ATTR_WSTRING, 0, "1995"},
        {17, ATTR_UINT32, 0, nullptr},
        {18, ATTR_UINT16, 2, nullptr},
        {19, ATTR_UINT32, 1073741824, nullptr},
        {20, ATTR_UINT32, 0, nullptr},
        {21, ATTR_UINT32, 0, nullptr},
        {22, ATTR_UINT32, 1, nullptr},
    };
    TestDriver driver;
    for (const DriverDefault& d : defaults)
    {
        AttributeData* value = driver.GetProperty(static_cast<DSIDriverPropertyKey>(d.m_key));
        ASSERT_EQ(d.m_type, value->GetType()) << d.m_key;
        switch (d.m_type)
        {
        case ATTR_WSTRING:
            EXPECT_EQ(d.m_text, value->GetWStringValue()->GetAsUTF8()) << d.m_key;
            break;
        case ATTR_UINT16:
            EXPECT_EQ(d.m_number, value->GetUInt16Value()) << d.m_key;
            break;
        case ATTR_INT16:
            EXPECT_EQ(d.m_number, value->GetInt16Value()) << d.m_key;
            break;
        case ATTR_INT32:
            EXPECT_EQ(d.m_number, value->GetInt32Value()) << d.m_key;
            break;
        default:
            EXPECT_EQ(d.m_number, value->GetUInt32Value()) << d.m_key;
        }
    }
    AttributeData* charEncoding = driver.GetProperty(DSI_DATABASE_CHAR_ENCODING);
    ASSERT_EQ(ATTR_INT16, charEncoding->GetType());
    EXPECT_EQ(korva_wstring::s_appCharEncoding, charEncoding->GetInt16Value());

    ExpectThrows<DSIException>([&] { driver.GetProperty(static_cast<DSIDriverPropertyKey>(23)); }, DIAG_HY000,
                               2, "DSIDriverPropNotFound", {"23"});
}

TEST_F(DriverTest, SetPropertyReplaces)
{
    TestDriver driver;
    driver.SetProperty(DSI_DRIVER_NAME,
                       AttributeData::MakeNewWStringAttributeData(new korva_wstring("libzevo.so")));
    EXPECT_EQ("libzevo.so", driver.GetProperty(DSI_DRIVER_NAME)->GetWStringValue()->GetAsUTF8());
    driver.SetProperty(static_cast<DSIDriverPropertyKey>(40), AttributeData::MakeNewUInt32AttributeData(4));
    EXPECT_EQ(4u, driver.GetProperty(static_cast<DSIDriverPropertyKey>(40))->GetUInt32Value());
    driver.SetDefaultDriverVersion(3, 12, 99, 7);
    EXPECT_EQ("03.12.0007", driver.GetProperty(DSI_DRIVER_VER)->GetWStringValue()->GetAsUTF8());
}

TEST_F(DriverTest, PlainOperations)
{
    TestDriver driver;
    EXPECT_EQ(nullptr, driver.GetEventHandler());
    EXPECT_FALSE(driver.IsDriverUnloading());
    driver.SetDriverUnloadingFlag();
    EXPECT_TRUE(driver.IsDriverUnloading());
    driver.SetInstanceID(77);
    EXPECT_EQ(77u, driver.GetInstanceID());
    EXPECT_NE(nullptr, driver.GetMessageSource());
    std::unique_ptr<UtilityFactory> first(driver.CreateUtilityFactory());
    std::unique_ptr<UtilityFactory> second(driver.CreateUtilityFactory());
    EXPECT_NE(nullptr, first);
    EXPECT_NE(first.get(), second.get());

    std::unique_ptr<IEnvironment> environment(driver.CreateEnvironment());
    EXPECT_EQ(&driver, environment->GetParentDriver());
    EXPECT_EQ(driver.GetMessageSource(), environment->GetMessageSource());
}

TEST_F(DriverTest, DriverLogIsMadeOnce)
{
    KorvaSettingReader::SetSetting("LogLevel", "OFF");
    TestDriver driver;
    ILogger* log = driver.GetDriverLog();
    ASSERT_NE(nullptr, log);
    EXPECT_EQ(log, driver.GetDriverLog());
}

struct MemoryCase
{
    const char* m_name;
    const char* m_strategy; // null: not set
    const char* m_limit;    // null: not set
    korva_uint16 m_expectedStrategy;
    korva_uint32 m_expectedLimit;
};

class MemorySettingsTest : public testing::TestWithParam<MemoryCase>
{
protected:
    MemorySettingsTest() : m_appEncoding(korva_wstring::s_appCharEncoding) {}
    ~MemorySettingsTest() override { korva_wstring::InitializeAppCharEncoding(m_appEncoding); }

    EncodingType m_appEncoding;
    FreshSettings m_settings;
};

TEST_P(MemorySettingsTest, StrategyAndBudget)
{
    const MemoryCase& c = GetParam();
    KorvaSettingReader::SetSetting("LogLevel", "OFF");
    if (nullptr != c.m_strategy)
    {
        KorvaSettingReader::SetSetting("MEMORYMANAGERSTRATEGY", c.m_strategy);
    }
    if (nullptr != c.m_limit)
    {
        KorvaSettingReader::SetSetting("MEMORYMANAGERMEMORYLIMIT", c.m_limit);
    }
    TestDriver driver;
    EXPECT_EQ(c.m_expectedStrategy, driver.GetProperty(DSI_MEMORY_MANAGER_STRATEGY)->GetUInt16Value());
    EXPECT_EQ(c.m_expectedLimit, driver.GetProperty(DSI_MEMORY_MANAGER_LIMIT)->GetUInt32Value());
}

INSTANTIATE_TEST_SUITE_P(Settings, MemorySettingsTest,
                         testing::Values(MemoryCase{"Unset", nullptr, nullptr, 2, 1073741824u},
                                         MemoryCase{"Empty", "", "", 2, 1073741824u},
                                         MemoryCase{"Strategy1", "1", nullptr, 1, 1073741824u},
                                         MemoryCase{"Strategy3", "3", nullptr, 3, 1073741824u},
                                         MemoryCase{"Strategy0", "0", nullptr, 2, 1073741824u},
                                         MemoryCase{"Strategy4", "4", nullptr, 2, 1073741824u},
                                         MemoryCase{"StrategyText", "two", nullptr, 2, 1073741824u},
                                         MemoryCase{"StrategyTooLarge", "70000", nullptr, 2, 1073741824u},
                                         MemoryCase{"Limit512", nullptr, "512", 2, 536870912u},
                                         MemoryCase{"Limit0", nullptr, "0", 2, 1073741824u},
                                         MemoryCase{"LimitText", nullptr, "lots", 2, 1073741824u},
                                         MemoryCase{"LimitNegative", nullptr, "-5", 2, 1073741824u},
                                         MemoryCase{"Limit4095", nullptr, "4095", 2, 4293918720u},
                                         // Beyond 32 bits the budget is clamped, never wrapped.
                                         MemoryCase{"Limit4096", nullptr, "4096", 2, 4294967295u},
                                         MemoryCase{"Limit5000", nullptr, "5000", 2, 4294967295u}),
                         [](const testing::TestParamInfo<MemoryCase>& in_info)
                         { return std::string(in_info.param.m_name); });

TEST(DriverPropertiesTest, NineInfoTypes)
{
    const std::pair<korva_uint32, DSIDriverPropertyKey> pairs[] = {{116, DSI_ACTIVE_ENVIRONMENTS},
                                                                   {10021, DSI_ASYNC_MODE},
                                                                   {6, DSI_DRIVER_NAME},
                                                                   {77, DSI_DRIVER_ODBC_VER},
                                                                   {7, DSI_DRIVER_VER},
                                                                   {84, DSI_FILE_USAGE},
                                                                   {152, DSI_ODBC_INTERFACE_CONFORMANCE},
                                                                   {166, DSI_STANDARD_CLI_CONFORMANCE},
                                                                   {10000, DSI_XOPEN_CLI_YEAR}};
    const DSIDriverProperties& properties = DSIDriverProperties::GetInstance();
    for (const auto& pair : pairs)
    {
        DSIDriverPropertyKey key = DSI_FILTER_METADATA_RESULTS;
        ASSERT_TRUE(properties.MapDriverInfoKeyToDSIDriverPropKey(pair.first, key)) << pair.first;
        EXPECT_EQ(pair.second, key);
    }
    int count = 0;
    DSIDriverPropertyKey key = DSI_FILTER_METADATA_RESULTS;
    for (korva_uint32 info = 0; info < 20000; ++info)
    {
        count += properties.MapDriverInfoKeyToDSIDriverPropKey(info, key) ? 1 : 0;
    }
    EXPECT_EQ(9, count);
}

TEST_F(DriverTest, RegistrationCopiesChunkSizes)
{
    IDriver* previous = DSIDriverSingleton::GetDSIDriver();
    {
        TestDriver driver;
        driver.SetProperty(DSI_MAX_RETRIEVE_DATA_CHUNK_SIZE, AttributeData::MakeNewInt32AttributeData(1000));
        driver.SetProperty(DSI_MAX_PUSH_PARAM_DATA_CHUNK_SIZE,
                           AttributeData::MakeNewInt32AttributeData(2000));
        DSIDriverSingleton::SetInstance(&driver, 42);
        EXPECT_EQ(&driver, DSIDriverSingleton::GetDSIDriver());
        EXPECT_EQ(42u, driver.GetInstanceID());
        EXPECT_EQ(1000, DSIDriverSingleton::m_maxRetrieveDataChunkSize);
        EXPECT_EQ(2000, DSIDriverSingleton::m_maxPushParamDataChunkSize);
        EXPECT_EQ(65532, DSIDriverSingleton::m_maxExtraRetrieveDataChunkSize);

        DSIDriverSingleton::SetInstance(nullptr, 7);
        EXPECT_EQ(nullptr, DSIDriverSingleton::GetDSIDriver());
        EXPECT_EQ(42u, driver.GetInstanceID());
        EXPECT_EQ(1000, DSIDriverSingleton::m_maxRetrieveDataChunkSize);
    }
    DSIDriverSingleton::SetInstance(previous);
}
} // namespace
