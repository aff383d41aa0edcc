#include "zevo/Settings/DravoAuthMech.h"
#include "zevo/Settings/DravoSettings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
using Korva::Dravo::DravoAuthMech;
using Korva::Dravo::DravoServerType;
using Korva::Dravo::DravoSettings;

DravoSettings With(korva_uint32 in_serverType, korva_uint32 in_authMech)
{
    DravoSettings settings;
    settings.m_zevoServerType = static_cast<DravoServerType>(in_serverType);
    settings.m_authMech = static_cast<DravoAuthMech>(in_authMech);
    return settings;
}

// Each rule as the connection keys' users know it: the AuthMech numbers where it holds, on each
// server type (ZevoServer1 takes only AuthMech 0, but a connection keeps a number read for
// ZevoServer2 until ValidateSettings refuses it, and the rules must not depend on that).
TEST(DravoAuthMech, EachRuleHoldsForItsMechanismsOnEachServerType)
{
    struct Rule
    {
        const char* m_name;
        bool (*m_holds)(const DravoSettings&);
        std::set<korva_uint32> m_onServer2;
        std::set<korva_uint32> m_onServer1;
    };
    const std::set<korva_uint32> all = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<Rule> rules = {
        {"OnZevoServer2", Korva::Dravo::OnZevoServer2, all, {}},
        {"UsesAuthentication",
         Korva::Dravo::UsesAuthentication,
         {1, 2, 3, 4, 5, 6, 7, 8},
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"UsesKerberos", Korva::Dravo::UsesKerberos, {1}, {1}},
        {"UsesUserName", Korva::Dravo::UsesUserName, {2, 3, 4, 6, 8}, {2, 3, 4, 6, 8}},
        {"UsesPlaceholderWord", Korva::Dravo::UsesPlaceholderWord, {2}, {2}},
        {"UsesPassword", Korva::Dravo::UsesPassword, {3, 4, 6, 8}, {3, 4, 6, 8}},
        // ZevoServer1 speaks over a buffered transport whatever the number.
        {"UsesSasl", Korva::Dravo::UsesSasl, {1, 2, 3, 4}, {}},
        {"UsesHttp", Korva::Dravo::UsesHttp, {5, 6, 7, 8}, {5, 6, 7, 8}},
        {"UsesBasicCredentials", Korva::Dravo::UsesBasicCredentials, {6, 8}, {6, 8}},
        {"UsesTls", Korva::Dravo::UsesTls, {4, 6, 8}, {4, 6, 8}},
        {"MayRelaxCertificateChecks", Korva::Dravo::MayRelaxCertificateChecks, {4}, {4}},
        {"UsesHostedZevo", Korva::Dravo::UsesHostedZevo, {5, 6}, {5, 6}},
        {"UsesTemporaryTables",
         Korva::Dravo::UsesTemporaryTables,
         {0, 1, 2, 3, 4, 5, 7},
         {0, 1, 2, 3, 4, 5, 7}},
    };
    for (const Rule& rule : rules)
    {
        for (korva_uint32 mech : all)
        {
            EXPECT_EQ(rule.m_holds(With(2, mech)), rule.m_onServer2.count(mech) == 1)
                << rule.m_name << " on ZevoServer2, AuthMech " << mech;
            EXPECT_EQ(rule.m_holds(With(1, mech)), rule.m_onServer1.count(mech) == 1)
                << rule.m_name << " on ZevoServer1, AuthMech " << mech;
        }
        // A number past the key's range (a failure's copy, a hand-made setting) uses nothing.
        if (std::strcmp(rule.m_name, "OnZevoServer2") != 0 &&
            std::strcmp(rule.m_name, "UsesAuthentication") != 0)
        {
            EXPECT_FALSE(rule.m_holds(With(2, 9))) << rule.m_name << ", AuthMech 9";
        }
    }
}

// The names users see in logs and errors, the SASL mechanism asked for, and the HTTP path's base.
TEST(DravoAuthMech, EachMechanismHasItsNamesAndPath)
{
    struct Case
    {
        korva_uint32 m_mech;
        const char* m_displayName;
        const char* m_sasl;         // null: no SASL mechanism
        const char* m_httpPathBase; // null: no HTTP
    };
    const Case cases[] = {
        {0, "No Authentication", "NOAUTH", nullptr},
        {1, "Kerberos", "GSSAPI", nullptr},
        {2, "User Name", "PLAIN", nullptr},
        {3, "User Name and Password", "PLAIN", nullptr},
        {4, "User Name and Password (SSL)", "PLAIN", nullptr},
        {5, "Hosted Zevo Emulator", nullptr, "/"},
        {6, "Hosted Zevo Service", nullptr, "/zevo2"},
        {7, "HTTP", nullptr, "/"},
        {8, "HTTPS", nullptr, "/zevo2"},
        {9, "", nullptr, nullptr},
    };
    for (const Case& c : cases)
    {
        const auto mech = static_cast<DravoAuthMech>(c.m_mech);
        EXPECT_STREQ(Korva::Dravo::DisplayNameOf(mech), c.m_displayName) << "AuthMech " << c.m_mech;
        EXPECT_STREQ(Korva::Dravo::SaslMechanismOf(mech), c.m_sasl) << "AuthMech " << c.m_mech;
        EXPECT_STREQ(Korva::Dravo::HttpPathBaseOf(With(2, c.m_mech)), c.m_httpPathBase)
            << "AuthMech " << c.m_mech;
    }
    EXPECT_STREQ(Korva::Dravo::DRAVO_ZEVO_SERVER_TYPE_NAMES[0], "Zevo Server 1");
    EXPECT_STREQ(Korva::Dravo::DRAVO_ZEVO_SERVER_TYPE_NAMES[1], "Zevo Server 2");
}

// The keys take exactly the numbers the enumerations name, and refuse the others with the text
// they always have.
TEST(DravoAuthMech, TheKeysTakeTheNumbersTheEnumerationsName)
{
    const Korva::Dravo::DravoConnectionKey* authMech = Korva::Dravo::FindConnectionKey("AuthMech");
    ASSERT_NE(authMech, nullptr);
    EXPECT_EQ(authMech->m_min, 0);
    EXPECT_EQ(authMech->m_max, 8);
    EXPECT_STREQ(authMech->m_takes, "a number from 0 to 8");
    EXPECT_EQ(authMech->m_logNames.size(), Korva::Dravo::DRAVO_AUTH_MECH_COUNT);
    const Korva::Dravo::DravoConnectionKey* serverType = Korva::Dravo::FindConnectionKey("ZevoServerType");
    ASSERT_NE(serverType, nullptr);
    EXPECT_EQ(serverType->m_min, 1);
    EXPECT_EQ(serverType->m_max, 2);
    EXPECT_EQ(serverType->m_logNames.size(), Korva::Dravo::DRAVO_SERVER_TYPE_COUNT);
}
} // namespace ZEVO_UNITY_ID
