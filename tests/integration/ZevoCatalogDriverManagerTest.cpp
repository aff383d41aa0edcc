// Catalog functions through unixODBC against the test ZevoServer2: the Zevo tables and types.
#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
class ZevoCatalogDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
};
} // namespace

TEST_F(ZevoCatalogDriverManagerTest, TablesListsTheZevoTablesOfEverySchema)
{
    Connect();
    ASSERT_TRUE(SQL_SUCCEEDED(
        SQLTables(m_statement, nullptr, 0, (SQLCHAR*)"%", SQL_NTS, (SQLCHAR*)"%", SQL_NTS, nullptr, 0)))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
    std::vector<std::string> tables;
    while (SQL_SUCCEEDED(SQLFetch(m_statement)))
    {
        // Unbound columns are read in ascending order.
        const std::string schema = CharData(2);
        tables.push_back(schema + "." + CharData(3));
    }
    EXPECT_THAT(tables, ::testing::IsSupersetOf({"default.alltypes", "default.numbers", "sales.orders"}))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
}

TEST_F(ZevoCatalogDriverManagerTest, TypeInfoListsTheZevoTypes)
{
    Connect();
    ASSERT_TRUE(SQL_SUCCEEDED(SQLGetTypeInfo(m_statement, SQL_ALL_TYPES)))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
    std::vector<std::string> names;
    while (SQL_SUCCEEDED(SQLFetch(m_statement)))
    {
        names.push_back(CharData(1));
    }
    EXPECT_THAT(names, ::testing::IsSupersetOf({"BOOLEAN", "INT", "STRING"}))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
}

// The server's version, read from its "set -v" settings at connect, decides SQL_DBMS_VER and which
// types SQLGetTypeInfo lists: BINARY, DECIMAL and TIMESTAMP only from 0.12 on; a version the driver
// cannot read counts as 0.7.0.
TEST_F(ZevoCatalogDriverManagerTest, TheServersVersionDecidesTheDbmsVersionAndTheTypes)
{
    struct Case
    {
        const char* m_jarVersion;
        const char* m_dbmsVersion;
        std::size_t m_types;
    };
    for (const Case& c : {Case{"0.12.0", "0.12.0", 11}, Case{"snapshot", "0.7.0", 8}})
    {
        SCOPED_TRACE(c.m_jarVersion);
        if (nullptr != m_statement)
        {
            SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
            m_statement = nullptr;
            SQLDisconnect(m_connection);
        }
        m_server.WriteScript(std::string(R"({"version": ")") + c.m_jarVersion + "\"}");
        Connect();
        SQLCHAR version[32] = {0};
        SQLSMALLINT length = 0;
        ASSERT_EQ(SQL_SUCCESS, SQLGetInfo(m_connection, SQL_DBMS_VER, version, sizeof(version), &length));
        EXPECT_EQ(c.m_dbmsVersion, std::string(reinterpret_cast<char*>(version)));

        ASSERT_TRUE(SQL_SUCCEEDED(SQLGetTypeInfo(m_statement, SQL_ALL_TYPES)))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        std::vector<std::string> names;
        while (SQL_SUCCEEDED(SQLFetch(m_statement)))
        {
            names.push_back(CharData(1));
        }
        EXPECT_EQ(c.m_types, names.size()) << ::testing::PrintToString(names);
        const bool isTwelve = (11 == c.m_types);
        for (const char* newer : {"BINARY", "DECIMAL", "TIMESTAMP"})
        {
            EXPECT_EQ(isTwelve, std::find(names.begin(), names.end(), newer) != names.end()) << newer;
        }
        ASSERT_EQ(SQL_SUCCESS, SQLCloseCursor(m_statement));
    }
}
