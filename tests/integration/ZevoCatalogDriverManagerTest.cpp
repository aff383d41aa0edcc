// Catalog functions through unixODBC against the test ZevoServer2: the Zevo tables and types.
#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <gmock/gmock.h>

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
