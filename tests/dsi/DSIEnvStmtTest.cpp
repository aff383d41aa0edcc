// Environment and statement bases: defaults by key, refused keys, and statement limits.
#include "dsi/Diagnostics/DSIException.h"
#include "dsi/Handles/DSIEnvProperties.h"
#include "dsi/Handles/DSIStmtProperties.h"

#include "DSIBaseDoubles.h"

#include <gtest/gtest.h>

using namespace Korva::DSI;
using namespace Korva::DSITest;
using namespace Korva::Support;

namespace
{
TEST(DSIEnvironmentTest, DefaultsByKey)
{
    TestEnvironment environment;
    AttributeData* nts = environment.GetProperty(DSI_ENV_OUTPUT_NTS);
    EXPECT_EQ(ATTR_UINT32, nts->GetType());
    EXPECT_EQ(1u, nts->GetUInt32Value());
    AttributeData* connections = environment.GetProperty(DSI_ENV_MAX_DRIVER_CONNECTIONS);
    EXPECT_EQ(ATTR_UINT16, connections->GetType());
    EXPECT_EQ(0, connections->GetUInt16Value());
    AttributeData* version = environment.GetProperty(DSI_ENV_ODBC_VERSION);
    EXPECT_EQ(ATTR_INT32, version->GetType());
    EXPECT_EQ(3, version->GetInt32Value());
    ExpectThrows<DSIException>([&] { environment.GetProperty(static_cast<DSIEnvPropertyKey>(4)); },
                               DIAG_HY000, 2, "DSIEnvPropNotFound", {"4"});
}

TEST(DSIEnvironmentTest, OutputNtsStaysOn)
{
    TestEnvironment environment;
    AttributeData* before = environment.GetProperty(DSI_ENV_OUTPUT_NTS);
    ExpectThrows<ErrorException>(
        [&] { environment.SetProperty(DSI_ENV_OUTPUT_NTS, AttributeData::MakeNewInt32AttributeData(0)); },
        DIAG_HYC00, 2, "EnvAttrOutputNtsNotSupported");
    environment.SetProperty(DSI_ENV_OUTPUT_NTS, AttributeData::MakeNewInt32AttributeData(1));
    EXPECT_EQ(before, environment.GetProperty(DSI_ENV_OUTPUT_NTS));
    EXPECT_EQ(1u, environment.GetProperty(DSI_ENV_OUTPUT_NTS)->GetUInt32Value());
}

TEST(DSIEnvironmentTest, OtherKeysAreReplaced)
{
    TestEnvironment environment;
    environment.SetProperty(DSI_ENV_ODBC_VERSION, AttributeData::MakeNewInt32AttributeData(2));
    EXPECT_EQ(2, environment.GetProperty(DSI_ENV_ODBC_VERSION)->GetInt32Value());
    ExpectThrows<DSIException>([&] { environment.CreateConnection(nullptr); }, DIAG_HY000, 2,
                               "FuncNotSupported");
}

TEST(DSIEnvironmentTest, PropertyMaps)
{
    const DSIEnvProperties& properties = DSIEnvProperties::GetInstance();
    DSIEnvPropertyKey key = DSI_ENV_OUTPUT_NTS;
    ASSERT_TRUE(properties.MapEnvInfoKeyToDSIEnvPropKey(0, key));
    EXPECT_EQ(DSI_ENV_MAX_DRIVER_CONNECTIONS, key);
    ASSERT_TRUE(properties.MapEnvAttrKeyToDSIEnvPropKey(200, key));
    EXPECT_EQ(DSI_ENV_ODBC_VERSION, key);
    ASSERT_TRUE(properties.MapEnvAttrKeyToDSIEnvPropKey(10001, key));
    EXPECT_EQ(DSI_ENV_OUTPUT_NTS, key);
    EXPECT_FALSE(properties.MapEnvAttrKeyToDSIEnvPropKey(201, key));
    EXPECT_FALSE(properties.MapEnvInfoKeyToDSIEnvPropKey(200, key));
    EXPECT_EQ(DSI_ENV_OUTPUT_NTS, key);
}

struct StmtDefault
{
    DSIStmtPropertyKey m_key;
    AttributeType m_type;
    korva_unsigned_native m_value;
};

TEST(DSIStatementTest, DefaultsByKey)
{
    const StmtDefault defaults[] = {
        {DSI_STMT_MAX_LENGTH, ATTR_UINT_NATIVE, 0},
        {DSI_STMT_MAX_ROWS, ATTR_UINT_NATIVE, 0},
        {DSI_STMT_QUERY_TIMEOUT, ATTR_UINT_NATIVE, 0},
        {DSI_STMT_RESERVED_UINT16, ATTR_UINT16, 0},
        {DSI_STMT_RETRIEVE_DATA, ATTR_UINT_NATIVE, 1},
        {DSI_STMT_MAX_LENGTH_MAX, ATTR_UINT_NATIVE, 4294967295u},
        {DSI_STMT_QUERY_TIMEOUT_MAX, ATTR_UINT_NATIVE, 0},
        {DSI_STMT_QUERY_TIMEOUT_MIN, ATTR_UINT_NATIVE, 0},
    };
    TestStatement statement;
    for (const StmtDefault& d : defaults)
    {
        AttributeData* value = statement.GetProperty(d.m_key);
        EXPECT_EQ(d.m_type, value->GetType()) << d.m_key;
        EXPECT_EQ(d.m_value,
                  (ATTR_UINT16 == d.m_type) ? value->GetUInt16Value() : value->GetUIntNativeValue())
            << d.m_key;
    }
    for (DSIStmtPropertyKey absent : {DSI_STMT_MAX_LENGTH_MIN, DSI_STMT_MAX_ROWS_MAX, DSI_STMT_MAX_ROWS_MIN})
    {
        ExpectThrows<DSIException>([&] { statement.GetProperty(absent); }, DIAG_HY000, 2,
                                   "DSIStmtPropNotFound", {std::to_string(absent)});
    }
    ExpectThrows<DSIException>([&] { statement.GetCustomProperty(3); }, DIAG_HY000, 2, "CustomPropNotFound",
                               {"3"});
    ExpectThrows<DSIException>([&] { statement.GetCustomPropertyType(3); }, DIAG_HY000, 2,
                               "CustomPropNotFound", {"3"});
    AttributeData* refused = AttributeData::MakeNewUInt32AttributeData(1);
    ExpectThrows<DSIException>([&] { statement.SetCustomProperty(3, refused); }, DIAG_HY000, 2,
                               "CustomPropNotFound", {"3"});
    delete refused;
    EXPECT_FALSE(statement.IsCustomProperty(3));
}

TEST(DSIStatementTest, PropertyTables)
{
    const DSIStmtProperties& properties = DSIStmtProperties::GetInstance();
    const std::pair<korva_signed_native, DSIStmtPropertyKey> attrs[] = {{3, DSI_STMT_MAX_LENGTH},
                                                                        {1, DSI_STMT_MAX_ROWS},
                                                                        {0, DSI_STMT_QUERY_TIMEOUT},
                                                                        {11, DSI_STMT_RETRIEVE_DATA}};
    for (const auto& attr : attrs)
    {
        DSIStmtPropertyKey key = DSI_STMT_RESERVED_UINT16;
        ASSERT_TRUE(properties.MapStmtAttrKeyToDSIStmtPropKey(attr.first, key));
        EXPECT_EQ(attr.second, key);
    }
    DSIStmtPropertyKey key = DSI_STMT_RESERVED_UINT16;
    EXPECT_FALSE(properties.MapStmtAttrKeyToDSIStmtPropKey(2, key));
    EXPECT_FALSE(properties.MapStmtAttrKeyToDSIStmtPropKey(0x100000003LL, key));
    EXPECT_EQ(DSI_STMT_RESERVED_UINT16, key);

    DSIStmtPropertyLimitKeys limits;
    ASSERT_TRUE(properties.MapDSIStmtPropKeyToDSIStmtPropLimitations(DSI_STMT_QUERY_TIMEOUT, limits));
    EXPECT_EQ(DSI_STMT_QUERY_TIMEOUT_MAX, limits.first);
    EXPECT_EQ(DSI_STMT_QUERY_TIMEOUT_MIN, limits.second);
    EXPECT_FALSE(properties.MapDSIStmtPropKeyToDSIStmtPropLimitations(DSI_STMT_RETRIEVE_DATA, limits));
    EXPECT_EQ(11u, properties.GetPropertyList().size());
    EXPECT_EQ(DSI_STMT_RETRIEVE_DATA, properties.GetPropertyList()[1]);
}

// One limit configuration and the answers for one candidate.
struct LimitCase
{
    const char* m_name;
    bool m_setUpper;
    korva_unsigned_native m_upper;
    bool m_setLower;
    korva_unsigned_native m_lower;
    korva_unsigned_native m_candidate;
    bool m_supported;
    bool m_hasSimilar;
    korva_unsigned_native m_similar;
};

class StatementLimitTest : public testing::TestWithParam<LimitCase>
{
};

TEST_P(StatementLimitTest, SupportedAndSimilarValues)
{
    const LimitCase& c = GetParam();
    TestStatement statement(false);
    if (c.m_setUpper)
    {
        statement.SetProperty(DSI_STMT_MAX_ROWS_MAX,
                              AttributeData::MakeNewUIntNativeAttributeData(c.m_upper));
    }
    if (c.m_setLower)
    {
        statement.SetProperty(DSI_STMT_MAX_ROWS_MIN,
                              AttributeData::MakeNewUIntNativeAttributeData(c.m_lower));
    }
    std::unique_ptr<AttributeData> candidate(AttributeData::MakeNewUIntNativeAttributeData(c.m_candidate));
    EXPECT_EQ(c.m_supported, statement.IsValueSupported(DSI_STMT_MAX_ROWS, candidate.get()));
    std::unique_ptr<AttributeData> similar(statement.GetNewSimilarValue(DSI_STMT_MAX_ROWS, candidate.get()));
    ASSERT_EQ(c.m_hasSimilar, nullptr != similar);
    if (c.m_hasSimilar)
    {
        EXPECT_EQ(c.m_similar, similar->GetUIntNativeValue());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, StatementLimitTest,
    testing::Values(LimitCase{"NoLimits", false, 0, false, 0, 123, true, false, 0},
                    LimitCase{"UpperZeroIsNone", true, 0, true, 0, 99999, true, false, 0},
                    LimitCase{"FixedTen", true, 10, true, 10, 10, true, false, 0},
                    LimitCase{"FixedTenRefusesNine", true, 10, true, 10, 9, false, false, 0},
                    LimitCase{"FixedTenRefusesEleven", true, 10, true, 10, 11, false, false, 0},
                    LimitCase{"UpperRefusesAbove", true, 10, false, 0, 11, false, true, 10},
                    LimitCase{"UpperTakesZero", true, 10, false, 0, 0, true, false, 0},
                    LimitCase{"UpperTakesItself", true, 10, false, 0, 10, true, false, 0},
                    LimitCase{"LowerRefusesBelow", false, 0, true, 5, 4, false, true, 5},
                    LimitCase{"LowerTakesItself", false, 0, true, 5, 5, true, false, 0},
                    LimitCase{"RangeRefusesBelow", true, 10, true, 5, 3, false, true, 5},
                    LimitCase{"RangeRefusesAbove", true, 10, true, 5, 30, false, true, 10},
                    LimitCase{"RangeInside", true, 10, true, 5, 7, true, false, 0}),
    [](const testing::TestParamInfo<LimitCase>& in_info) { return std::string(in_info.param.m_name); });

TEST(DSIStatementTest, KeysWithoutLimits)
{
    TestStatement statement;
    std::unique_ptr<AttributeData> candidate(AttributeData::MakeNewUIntNativeAttributeData(5));
    EXPECT_TRUE(statement.IsValueSupported(DSI_STMT_RETRIEVE_DATA, candidate.get()));
    ExpectThrows<DSIException>([&] { statement.GetNewSimilarValue(DSI_STMT_RETRIEVE_DATA, candidate.get()); },
                               DIAG_HY000, 2, "DSIStmtPropLimitNotFound", {"5"});
    ExpectThrows<DSIException>([&] { statement.IsValueSupported(DSI_STMT_RESERVED_UINT16, candidate.get()); },
                               DIAG_HY000, 2, "DSIStmtPropLimitNotFound", {"4"});
    ExpectThrows<DSIException>([&]
                               { statement.GetNewSimilarValue(DSI_STMT_RESERVED_UINT16, candidate.get()); },
                               DIAG_HY000, 2, "DSIStmtPropLimitNotFound", {"4"});

    // A candidate of another kind fails before the limits are looked at.
    std::unique_ptr<AttributeData> text(AttributeData::MakeNewWStringAttributeData(new korva_wstring("x")));
    EXPECT_THROW(statement.IsValueSupported(DSI_STMT_RESERVED_UINT16, text.get()), ErrorException);
    // An unsigned 32-bit candidate is read as a native one.
    std::unique_ptr<AttributeData> narrow(AttributeData::MakeNewUInt32AttributeData(7));
    EXPECT_TRUE(statement.IsValueSupported(DSI_STMT_QUERY_TIMEOUT, narrow.get()));
}

TEST(DSIStatementTest, QueryTimeoutNarrowedByTheDataStore)
{
    TestStatement statement;
    statement.SetProperty(DSI_STMT_QUERY_TIMEOUT_MAX, AttributeData::MakeNewUIntNativeAttributeData(30));
    std::unique_ptr<AttributeData> candidate(AttributeData::MakeNewUIntNativeAttributeData(60));
    EXPECT_FALSE(statement.IsValueSupported(DSI_STMT_QUERY_TIMEOUT, candidate.get()));
    std::unique_ptr<AttributeData> similar(
        statement.GetNewSimilarValue(DSI_STMT_QUERY_TIMEOUT, candidate.get()));
    ASSERT_NE(nullptr, similar);
    EXPECT_EQ(30u, similar->GetUIntNativeValue());
}

TEST(DSIStatementTest, ClonePropertyMapEmptiesTheTargetFirst)
{
    TestStatement statement;
    DSIStmtPropertyKeyValueMap clones;
    clones[static_cast<DSIStmtPropertyKey>(77)] = AttributeData::MakeNewUInt32AttributeData(1);
    statement.ClonePropertyMap(clones);
    EXPECT_EQ(8u, clones.size());
    EXPECT_EQ(clones.end(), clones.find(static_cast<DSIStmtPropertyKey>(77)));
    statement.SetProperty(DSI_STMT_MAX_ROWS, AttributeData::MakeNewUIntNativeAttributeData(9));
    EXPECT_EQ(0u, clones[DSI_STMT_MAX_ROWS]->GetUIntNativeValue());
    for (auto& entry : clones)
    {
        delete entry.second;
    }
}
} // namespace
