// Every connection property default by key with its kind and value, the SQLGetInfo and attribute
// maps, and the connection base's refusals.
#include "dsi/DSIConnProperties.h"
#include "dsi/DSIException.h"
#include "dsi/DSIPropertyUtilities.h"
#include "dsi/InvalidCatalogException.h"

#include "DSIBaseDoubles.h"

#include <gtest/gtest.h>

using namespace Korva::DSI;
using namespace Korva::DSITest;
using namespace Korva::Support;

namespace
{
struct ConnDefault
{
    korva_int32 m_key;
    AttributeType m_type;
    korva_uint32 m_number;
    const char* m_text;
    korva_int32 m_infoType;  // -1: none
    korva_int32 m_attribute; // -1: none
};

std::ostream& operator<<(std::ostream& io_out, const ConnDefault& in_case)
{
    return io_out << "key " << in_case.m_key;
}

const ConnDefault CONN_DEFAULTS[] = {
    {1, ATTR_WSTRING, 0u, "Y", 20, -1},
    {2, ATTR_WSTRING, 0u, "Y", 19, -1},
    {3, ATTR_UINT16, 0u, nullptr, -1, -1},
    {4, ATTR_UINT32, 127u, nullptr, 169, -1},
    {5, ATTR_UINT32, 1u, nullptr, 117, -1},
    {6, ATTR_UINT32, 256u, nullptr, 86, -1},
    {7, ATTR_UINT32, 0u, nullptr, 82, -1},
    {8, ATTR_UINT16, 1u, nullptr, 114, -1},
    {9, ATTR_WSTRING, 0u, "Y", 10003, -1},
    {10, ATTR_WSTRING, 0u, ".", 41, -1},
    {11, ATTR_WSTRING, 0u, "catalog", 42, -1},
    {12, ATTR_UINT32, 31u, nullptr, 92, -1},
    {13, ATTR_WSTRING, 0u, "", 10004, -1},
    {14, ATTR_WSTRING, 0u, "Y", 87, -1},
    {15, ATTR_UINT16, 0u, nullptr, 22, -1},
    {16, ATTR_UINT32, 0u, nullptr, -1, 101},
    {17, ATTR_INT32, 0u, nullptr, -1, 115},
    {18, ATTR_UINT32, 1u, nullptr, -1, 10001},
    {19, ATTR_UINT32, 1u, nullptr, -1, 102},
    {20, ATTR_UINT32, 0u, nullptr, -1, 1209},
    {21, ATTR_UINT32, 0u, nullptr, -1, 113},
    {22, ATTR_WSTRING, 0u, "", 16, 109},
    {23, ATTR_UINT32, 0u, nullptr, -1, 103},
    {24, ATTR_UINT32, 4096u, nullptr, -1, 112},
    {25, ATTR_UINT_NATIVE, 0u, nullptr, -1, 111},
    {26, ATTR_UINT32, 1u, nullptr, -1, 108},
    {27, ATTR_UINT32, 3u, nullptr, 48, -1},
    {28, ATTR_UINT16, 2u, nullptr, 74, -1},
    {29, ATTR_UINT32, 0u, nullptr, 127, -1},
    {30, ATTR_UINT32, 0u, nullptr, 128, -1},
    {31, ATTR_UINT32, 0u, nullptr, 129, -1},
    {32, ATTR_UINT32, 0u, nullptr, 130, -1},
    {33, ATTR_UINT32, 0u, nullptr, 131, -1},
    {34, ATTR_UINT32, 0u, nullptr, 132, -1},
    {35, ATTR_UINT32, 0u, nullptr, 133, -1},
    {36, ATTR_UINT32, 0u, nullptr, 134, -1},
    {37, ATTR_UINT16, 1u, nullptr, 23, -1},
    {38, ATTR_UINT16, 1u, nullptr, 24, -1},
    {39, ATTR_UINT_NATIVE, 0u, nullptr, 10001, -1},
    {40, ATTR_WSTRING, 0u, "Y", 25, -1},
    {41, ATTR_WSTRING, 0u, "TEXT", 17, -1},
    {42, ATTR_WSTRING, 0u, "00.00.0000", 18, -1},
    {43, ATTR_UINT32, 65535u, nullptr, 119, -1},
    {44, ATTR_UINT32, 0u, nullptr, 170, -1},
    {45, ATTR_UINT32, 1u, nullptr, 26, -1},
    {46, ATTR_WSTRING, 0u, "N", 10002, -1},
    {47, ATTR_UINT32, 0u, nullptr, 136, -1},
    {48, ATTR_UINT32, 0u, nullptr, 137, -1},
    {49, ATTR_UINT32, 0u, nullptr, 138, -1},
    {50, ATTR_UINT32, 0u, nullptr, 139, -1},
    {51, ATTR_UINT32, 0u, nullptr, 140, -1},
    {52, ATTR_UINT32, 0u, nullptr, 141, -1},
    {53, ATTR_UINT32, 0u, nullptr, 142, -1},
    {54, ATTR_UINT32, 0u, nullptr, 143, -1},
    {55, ATTR_WSTRING, 0u, "Y", 27, -1},
    {56, ATTR_UINT16, 2u, nullptr, 88, -1},
    {57, ATTR_UINT16, 4u, nullptr, 28, -1},
    {58, ATTR_WSTRING, 0u, "\"", 29, -1},
    {59, ATTR_UINT32, 0u, nullptr, 148, -1},
    {60, ATTR_UINT32, 7u, nullptr, 172, -1},
    {61, ATTR_WSTRING, 0u, "N", 73, -1},
    {62, ATTR_WSTRING, 0u, "", 89, -1},
    {63, ATTR_WSTRING, 0u, "Y", 113, -1},
    {64, ATTR_UINT32, 0u, nullptr, 10022, -1},
    {65, ATTR_UINT32, 0u, nullptr, 112, -1},
    {66, ATTR_UINT16, 0u, nullptr, 34, -1},
    {67, ATTR_UINT32, 0u, nullptr, 108, -1},
    {68, ATTR_UINT16, 0u, nullptr, 30, -1},
    {69, ATTR_UINT16, 0u, nullptr, 97, -1},
    {70, ATTR_UINT16, 0u, nullptr, 98, -1},
    {71, ATTR_UINT16, 0u, nullptr, 99, -1},
    {72, ATTR_UINT16, 0u, nullptr, 100, -1},
    {73, ATTR_UINT16, 0u, nullptr, 101, -1},
    {74, ATTR_UINT16, 0u, nullptr, 1, -1},
    {75, ATTR_UINT16, 0u, nullptr, 31, -1},
    {76, ATTR_UINT16, 255u, nullptr, 10005, -1},
    {77, ATTR_UINT32, 0u, nullptr, 102, -1},
    {78, ATTR_UINT16, 0u, nullptr, 33, -1},
    {79, ATTR_UINT32, 0u, nullptr, 104, -1},
    {80, ATTR_WSTRING, 0u, "N", 103, -1},
    {81, ATTR_UINT16, 256u, nullptr, 32, -1},
    {82, ATTR_UINT32, 0u, nullptr, 105, -1},
    {83, ATTR_UINT16, 0u, nullptr, 35, -1},
    {84, ATTR_UINT16, 0u, nullptr, 106, -1},
    {85, ATTR_UINT16, 0u, nullptr, 107, -1},
    {86, ATTR_WSTRING, 0u, "N", 36, -1},
    {87, ATTR_WSTRING, 0u, "Y", 37, -1},
    {88, ATTR_UINT16, 0u, nullptr, 75, -1},
    {89, ATTR_UINT16, 1u, nullptr, 85, -1},
    {90, ATTR_UINT32, 16777215u, nullptr, 49, -1},
    {91, ATTR_INT16, 1u, nullptr, 15, -1},
    {92, ATTR_UINT32, 127u, nullptr, 115, -1},
    {93, ATTR_WSTRING, 0u, "N", 90, -1},
    {94, ATTR_WSTRING, 0u, "Y", 38, -1},
    {95, ATTR_UINT32, 1u, nullptr, 153, -1},
    {96, ATTR_WSTRING, 0u, "", 40, -1},
    {97, ATTR_WSTRING, 0u, "N", 21, -1},
    {98, ATTR_UINT16, 3u, nullptr, 93, -1},
    {99, ATTR_WSTRING, 0u, "schema", 39, -1},
    {100, ATTR_UINT32, 31u, nullptr, 91, -1},
    {101, ATTR_WSTRING, 0u, "", 13, -1},
    {102, ATTR_WSTRING, 0u, "", 94, -1},
    {103, ATTR_UINT32, 1u, nullptr, 118, -1},
    {104, ATTR_UINT32, 491519u, nullptr, 50, -1},
    {105, ATTR_UINT32, 31u, nullptr, 95, -1},
    {106, ATTR_UINT32, 16285695u, nullptr, 53, -1},
    {107, ATTR_UINT32, 14946049u, nullptr, 54, -1},
    {108, ATTR_UINT32, 14974975u, nullptr, 55, -1},
    {109, ATTR_UINT32, 33554431u, nullptr, 56, -1},
    {110, ATTR_UINT32, 31461121u, nullptr, 173, -1},
    {111, ATTR_UINT32, 14847745u, nullptr, 57, -1},
    {112, ATTR_UINT32, 16278527u, nullptr, 58, -1},
    {113, ATTR_UINT32, 16285695u, nullptr, 59, -1},
    {114, ATTR_UINT32, 16285695u, nullptr, 60, -1},
    {115, ATTR_UINT32, 16285695u, nullptr, 61, -1},
    {116, ATTR_UINT32, 15232799u, nullptr, 124, -1},
    {117, ATTR_UINT32, 15757087u, nullptr, 123, -1},
    {118, ATTR_UINT32, 14946049u, nullptr, 71, -1},
    {119, ATTR_UINT32, 33289215u, nullptr, 62, -1},
    {120, ATTR_UINT32, 16278527u, nullptr, 63, -1},
    {121, ATTR_UINT32, 16285695u, nullptr, 64, -1},
    {122, ATTR_UINT32, 16285695u, nullptr, 65, -1},
    {123, ATTR_UINT32, 14880513u, nullptr, 66, -1},
    {124, ATTR_UINT32, 14913281u, nullptr, 67, -1},
    {125, ATTR_UINT32, 16285695u, nullptr, 68, -1},
    {126, ATTR_UINT32, 14946049u, nullptr, 69, -1},
    {127, ATTR_UINT32, 33554431u, nullptr, 70, -1},
    {128, ATTR_UINT32, 33554431u, nullptr, 122, -1},
    {129, ATTR_UINT32, 33289215u, nullptr, 125, -1},
    {130, ATTR_UINT32, 33554431u, nullptr, 126, -1},
    {131, ATTR_UINT32, 7u, nullptr, 51, -1},
    {132, ATTR_WSTRING, 0u, "table", 45, -1},
    {133, ATTR_UINT32, 511u, nullptr, 109, -1},
    {134, ATTR_UINT32, 511u, nullptr, 110, -1},
    {135, ATTR_UINT32, 1048575u, nullptr, 52, -1},
    {136, ATTR_UINT16, 0u, nullptr, 46, -1},
    {137, ATTR_UINT32, 1u, nullptr, 72, -1},
    {138, ATTR_UINT32, 3u, nullptr, 96, -1},
    {139, ATTR_WSTRING, 0u, "", 47, -1},
    {140, ATTR_UINT32, 0u, nullptr, 120, -1},
    {141, ATTR_UINT32, 0u, nullptr, 121, -1},
    {142, ATTR_UINT32, 0u, nullptr, 144, -1},
    {143, ATTR_UINT32, 0u, nullptr, 145, -1},
    {144, ATTR_UINT32, 0u, nullptr, 146, -1},
    {145, ATTR_UINT32, 0u, nullptr, 147, -1},
    {146, ATTR_UINT32, 0u, nullptr, 149, -1},
    {147, ATTR_UINT32, 0u, nullptr, 150, -1},
    {148, ATTR_UINT32, 0u, nullptr, 151, -1},
    {149, ATTR_UINT32, 3u, nullptr, 154, -1},
    {150, ATTR_WSTRING, 0u, "N", 11, -1},
    {151, ATTR_WSTRING, 0u, "\\", 14, -1},
    {152, ATTR_UINT32, 0u, nullptr, 167, -1},
    {153, ATTR_UINT32, 0u, nullptr, 168, -1},
    {154, ATTR_UINT32, 7u, nullptr, 155, -1},
    {155, ATTR_UINT32, 0u, nullptr, 156, -1},
    {156, ATTR_UINT32, 0u, nullptr, 157, -1},
    {157, ATTR_UINT32, 0u, nullptr, 159, -1},
    {158, ATTR_UINT32, 16135u, nullptr, 160, -1},
    {159, ATTR_UINT32, 16u, nullptr, 158, -1},
    {160, ATTR_UINT32, 346u, nullptr, 161, -1},
    {161, ATTR_UINT32, 16u, nullptr, 162, -1},
    {162, ATTR_UINT32, 15u, nullptr, 163, -1},
    {163, ATTR_UINT32, 6u, nullptr, 164, -1},
    {164, ATTR_UINT32, 13u, nullptr, 165, -1},
    {165, ATTR_UINT32, 0u, nullptr, -1, -1},
};

class ConnectionDefaultTest : public testing::TestWithParam<ConnDefault>
{
protected:
    FreshSettings m_settings;
};

TEST_P(ConnectionDefaultTest, KindAndValue)
{
    const ConnDefault& c = GetParam();
    TestConnection connection;
    AttributeData* value = connection.GetProperty(static_cast<DSIConnPropertyKey>(c.m_key));
    ASSERT_EQ(c.m_type, value->GetType());
    switch (c.m_type)
    {
    case ATTR_WSTRING:
        ASSERT_NE(nullptr, value->GetWStringValue());
        EXPECT_EQ(std::string(c.m_text), value->GetWStringValue()->GetAsUTF8());
        break;
    case ATTR_UINT16:
        EXPECT_EQ(c.m_number, value->GetUInt16Value());
        break;
    case ATTR_INT16:
        EXPECT_EQ(static_cast<korva_int32>(c.m_number), value->GetInt16Value());
        break;
    case ATTR_UINT32:
        EXPECT_EQ(c.m_number, value->GetUInt32Value());
        break;
    case ATTR_INT32:
        EXPECT_EQ(static_cast<korva_int32>(c.m_number), value->GetInt32Value());
        break;
    case ATTR_UINT_NATIVE:
        EXPECT_EQ(c.m_number, value->GetUIntNativeValue());
        break;
    default:
        FAIL() << "unexpected kind";
    }
}

TEST_P(ConnectionDefaultTest, MapsItsInfoTypeAndAttribute)
{
    const ConnDefault& c = GetParam();
    const DSIConnProperties& properties = DSIConnProperties::GetInstance();
    DSIConnPropertyKey key = DSI_CONN_RESERVED_UINT16;
    if (0 <= c.m_infoType)
    {
        ASSERT_TRUE(properties.MapConnInfoKeyToDSIConnPropKey(static_cast<korva_uint32>(c.m_infoType), key));
        EXPECT_EQ(c.m_key, key);
    }
    if (0 <= c.m_attribute)
    {
        ASSERT_TRUE(properties.MapConnAttrKeyToDSIConnPropKey(c.m_attribute, key));
        EXPECT_EQ(c.m_key, key);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKey, ConnectionDefaultTest, testing::ValuesIn(CONN_DEFAULTS));

TEST(ConnPropertiesTest, MapSizesAndKeyList)
{
    const DSIConnProperties& properties = DSIConnProperties::GetInstance();
    int infoCount = 0;
    int attrCount = 0;
    DSIConnPropertyKey key = DSI_CONN_RESERVED_UINT16;
    for (korva_uint32 info = 0; info < 20000; ++info)
    {
        infoCount += properties.MapConnInfoKeyToDSIConnPropKey(info, key) ? 1 : 0;
        attrCount += properties.MapConnAttrKeyToDSIConnPropKey(static_cast<korva_int32>(info), key) ? 1 : 0;
    }
    EXPECT_EQ(153, infoCount);
    EXPECT_EQ(11, attrCount);

    key = DSI_CONN_RESERVED_UINT16;
    EXPECT_FALSE(properties.MapConnInfoKeyToDSIConnPropKey(116, key));
    EXPECT_EQ(DSI_CONN_RESERVED_UINT16, key);
    ASSERT_TRUE(properties.MapConnInfoKeyToDSIConnPropKey(16, key));
    EXPECT_EQ(DSI_CONN_CURRENT_CATALOG, key);

    const std::vector<DSIConnPropertyKey>& list = properties.GetPropertyList();
    ASSERT_EQ(162u, list.size());
    EXPECT_EQ(DSI_ACCESSIBLE_PROCEDURES, list.front());
    EXPECT_EQ(DSI_SQL92_VALUE_EXPRESSIONS, list.back());
    EXPECT_EQ(list.end(), std::find(list.begin(), list.end(), DSI_CONN_CONNECTION_DEAD));
    EXPECT_EQ(list.end(), std::find(list.begin(), list.end(), DSI_CONN_CONNECTION_TIMEOUT));
}

class ConnectionTest : public testing::Test
{
protected:
    FreshSettings m_settings;
};

TEST_F(ConnectionTest, AbsentKeysAndRefusedOperations)
{
    TestConnection connection;
    ExpectThrows<DSIException>([&] { connection.GetProperty(static_cast<DSIConnPropertyKey>(166)); },
                               DIAG_HY000, 2, "DSIConnPropNotFound", {"166"});
    TestConnection empty(false);
    ExpectThrows<DSIException>([&] { empty.GetProperty(DSI_ACCESSIBLE_PROCEDURES); }, DIAG_HY000, 2,
                               "DSIConnPropNotFound", {"1"});
    ExpectThrows<DSIException>([&] { connection.GetCustomProperty(-5); }, DIAG_HY000, 2, "CustomPropNotFound",
                               {"-5"});
    ExpectThrows<DSIException>([&] { connection.GetCustomPropertyType(9); }, DIAG_HY000, 2,
                               "CustomPropNotFound", {"9"});
    AttributeData* refused = AttributeData::MakeNewUInt32AttributeData(1);
    ExpectThrows<DSIException>([&] { connection.SetCustomProperty(9, refused); }, DIAG_HY000, 2,
                               "CustomPropNotFound", {"9"});
    delete refused;
    EXPECT_FALSE(connection.IsCustomProperty(9));
    ExpectThrows<DSIException>([&] { connection.BeginTransaction(); }, DIAG_HY000, 2, "FuncNotSupported");
    ExpectThrows<DSIException>([&] { connection.Commit(); }, DIAG_HY000, 2, "FuncNotSupported");
    ExpectThrows<DSIException>([&] { connection.Rollback(); }, DIAG_HY000, 2, "FuncNotSupported");
}

TEST_F(ConnectionTest, ReadOnlyDataSourceWithReadWriteConnections)
{
    TestConnection connection;
    EXPECT_EQ("Y", connection.GetProperty(DSI_DATA_SOURCE_READ_ONLY)->GetWStringValue()->GetAsUTF8());
    EXPECT_EQ(0u, connection.GetProperty(DSI_CONN_ACCESS_MODE)->GetUInt32Value());
    EXPECT_FALSE(DSIPropertyUtilities::IsReadOnly(&connection));

    // No read-only rule: the value is simply replaced.
    connection.SetProperty(DSI_DATA_SOURCE_READ_ONLY,
                           AttributeData::MakeNewWStringAttributeData(new korva_wstring("N")));
    EXPECT_EQ("N", connection.GetProperty(DSI_DATA_SOURCE_READ_ONLY)->GetWStringValue()->GetAsUTF8());
}

TEST_F(ConnectionTest, CurrentCatalogAskedOfTheDataStore)
{
    TestConnection connection;
    connection.SetProperty(DSI_CONN_CURRENT_CATALOG,
                           AttributeData::MakeNewWStringAttributeData(new korva_wstring("a")));
    EXPECT_EQ("a", connection.GetProperty(DSI_CONN_CURRENT_CATALOG)->GetWStringValue()->GetAsUTF8());

    connection.m_refusedCatalog = korva_wstring("bad");
    ExpectThrows<InvalidCatalogException>(
        [&]
        {
            connection.SetProperty(DSI_CONN_CURRENT_CATALOG,
                                   AttributeData::MakeNewWStringAttributeData(new korva_wstring("bad")));
        },
        DIAG_3D000, 2, "InvalidCurrentCatalog", {"bad"});
    EXPECT_EQ("a", connection.GetProperty(DSI_CONN_CURRENT_CATALOG)->GetWStringValue()->GetAsUTF8());

    // A value of another kind is freed too and changes nothing.
    EXPECT_THROW(
        connection.SetProperty(DSI_CONN_CURRENT_CATALOG, AttributeData::MakeNewUInt32AttributeData(1)),
        ErrorException);
    EXPECT_EQ("a", connection.GetProperty(DSI_CONN_CURRENT_CATALOG)->GetWStringValue()->GetAsUTF8());
}

TEST_F(ConnectionTest, ClonePropertyMapEmptiesTheTargetAndCopies)
{
    TestConnection connection;
    DSIConnPropertyKeyValueMap clones;
    clones[static_cast<DSIConnPropertyKey>(500)] = AttributeData::MakeNewUInt32AttributeData(5);
    connection.ClonePropertyMap(clones);
    EXPECT_EQ(165u, clones.size());
    EXPECT_EQ(clones.end(), clones.find(static_cast<DSIConnPropertyKey>(500)));
    connection.SetProperty(DSI_DBMS_NAME,
                           AttributeData::MakeNewWStringAttributeData(new korva_wstring("Zevo")));
    EXPECT_EQ("TEXT", clones[DSI_DBMS_NAME]->GetWStringValue()->GetAsUTF8());
    for (auto& entry : clones)
    {
        delete entry.second;
    }
}

TEST_F(ConnectionTest, DataSourceNameIsFixedOnFirstCall)
{
    TestConnection early;
    EXPECT_EQ("", early.GetDataSourceName().GetAsUTF8());
    DSIConnSettingRequestMap settings;
    settings[korva_wstring("dsn")] = Variant(korva_wstring("Mine"));
    early.Connect(settings);
    EXPECT_EQ("", early.GetDataSourceName().GetAsUTF8());

    TestConnection late;
    late.Connect(settings);
    EXPECT_EQ("Mine", late.GetDataSourceName().GetAsUTF8());
}

TEST_F(ConnectionTest, LocaleSettingMustLookLikeALocale)
{
    const char* const accepted[] = {"de-DE", "fr_FR", "ja"};
    const char* const refused[] = {"../../etc/x", "en.US", "a/b", "", "de DE"};
    for (const char* locale : accepted)
    {
        TestConnection connection;
        DSIConnSettingRequestMap settings;
        settings[korva_wstring("Locale")] = Variant(korva_wstring(locale));
        connection.Connect(settings);
        EXPECT_EQ(locale, connection.GetLocale());
    }
    for (const char* locale : refused)
    {
        TestConnection connection;
        DSIConnSettingRequestMap settings;
        settings[korva_wstring("LOCALE")] = Variant(korva_wstring(locale));
        connection.Connect(settings);
        EXPECT_EQ("en-US", connection.GetLocale()) << locale;
    }
}

TEST_F(ConnectionTest, SettingChecks)
{
    DSIConnSettingRequestMap settings;
    settings[korva_wstring("Host")] = Variant(korva_wstring("h"));
    DSIConnSettingResponseMap response;
    TestConnection::VerifyRequiredSetting(korva_wstring("HOST"), settings, response);
    EXPECT_TRUE(response.empty());

    TestConnection::VerifyRequiredSetting(korva_wstring("Port"), settings, response);
    TestConnection::VerifyOptionalSetting(korva_wstring("PORT"), settings, response);
    TestConnection::VerifyOptionalSetting(korva_wstring("Schema"), settings, response);
    ASSERT_EQ(2u, response.size());
    ConnectionSetting* port = response[korva_wstring("Port")];
    EXPECT_TRUE(port->IsRequired());
    korva_wstring label;
    port->GetLabel(label);
    EXPECT_EQ("Port", label.GetAsUTF8());
    ASSERT_EQ(1u, port->GetValues().size());
    EXPECT_EQ("?", port->GetValues()[0].GetStringValue());
    EXPECT_TRUE(response[korva_wstring("schema")]->IsOptional());
    for (auto& entry : response)
    {
        delete entry.second;
    }

    EXPECT_EQ("h", TestConnection::GetRequiredSetting(korva_wstring("host"), settings).GetStringValue());
    ExpectThrows<DSIException>([&] { TestConnection::GetRequiredSetting(korva_wstring("UID"), settings); },
                               DIAG_28000, 2, "DSIReqSettingNotFound", {"UID"});
    const Variant* value = nullptr;
    EXPECT_FALSE(TestConnection::GetOptionalSetting(korva_wstring("UID"), settings, value));
    EXPECT_EQ(nullptr, value);
    EXPECT_TRUE(TestConnection::GetOptionalSetting(korva_wstring("HOST"), settings, value));
    EXPECT_EQ("h", value->GetStringValue());
}

TEST_F(ConnectionTest, ToNativeSQLCopies)
{
    TestConnection connection;
    korva_wstring out;
    connection.ToNativeSQL(korva_wstring("SELECT 1"), out);
    EXPECT_EQ("SELECT 1", out.GetAsUTF8());
}

TEST_F(ConnectionTest, PropertyUtilitiesSwitchGroups)
{
    TestConnection connection;
    EXPECT_TRUE(DSIPropertyUtilities::HasCatalogSupport(&connection));
    EXPECT_TRUE(DSIPropertyUtilities::HasSchemaSupport(&connection));
    EXPECT_FALSE(DSIPropertyUtilities::HasStoredProcedureSupport(&connection));
    EXPECT_FALSE(DSIPropertyUtilities::HasTransactionSupport(&connection));

    DSIPropertyUtilities::SetSchemaSupport(&connection, false);
    EXPECT_FALSE(DSIPropertyUtilities::HasSchemaSupport(&connection));
    EXPECT_EQ(0, connection.GetProperty(DSI_MAX_SCHEMA_NAME_LEN)->GetUInt16Value());
    DSIPropertyUtilities::SetSchemaSupport(&connection, true);
    EXPECT_TRUE(DSIPropertyUtilities::HasSchemaSupport(&connection));

    DSIPropertyUtilities::SetCatalogSupport(&connection, false);
    EXPECT_FALSE(DSIPropertyUtilities::HasCatalogSupport(&connection));
    EXPECT_EQ("N", connection.GetProperty(DSI_CATALOG_NAME)->GetWStringValue()->GetAsUTF8());

    DSIPropertyUtilities::SetStoredProcedureSupport(&connection, true);
    EXPECT_TRUE(DSIPropertyUtilities::HasStoredProcedureSupport(&connection));
    EXPECT_EQ("procedure", connection.GetProperty(DSI_PROCEDURE_TERM)->GetWStringValue()->GetAsUTF8());

    DSIPropertyUtilities::SetReadOnly(&connection, true);
    EXPECT_TRUE(DSIPropertyUtilities::IsReadOnly(&connection));
    EXPECT_EQ(1u, connection.GetProperty(DSI_CONN_ACCESS_MODE)->GetUInt32Value());

    DSIPropertyUtilities::SetTransactionSupport(&connection, 2);
    EXPECT_TRUE(DSIPropertyUtilities::HasTransactionSupport(&connection));
}

TEST_F(ConnectionTest, PropertyReadersAnswerFalseInsteadOfThrowing)
{
    TestConnection empty(false);
    EXPECT_FALSE(DSIPropertyUtilities::HasCatalogSupport(&empty));
    EXPECT_FALSE(DSIPropertyUtilities::HasSchemaSupport(&empty));
    EXPECT_FALSE(DSIPropertyUtilities::HasStoredProcedureSupport(&empty));
    EXPECT_FALSE(DSIPropertyUtilities::IsReadOnly(&empty));
    EXPECT_FALSE(DSIPropertyUtilities::HasTransactionSupport(&empty));

    // Present but of another kind.
    TestConnection connection;
    connection.SetProperty(DSI_CATALOG_USAGE,
                           AttributeData::MakeNewWStringAttributeData(new korva_wstring("x")));
    EXPECT_FALSE(DSIPropertyUtilities::HasCatalogSupport(&connection));
}
} // namespace
