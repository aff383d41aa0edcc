// The private configuration the driver-manager tests write: each configuration's files are the
// ones the driver manager reads, also for a later configuration in the same process, and the
// environment variables it set have their earlier values back when it goes.
#include "TestDriverLibrary.h"

#include <odbcinst.h>
#include <sql.h>
#include <sqlext.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
std::optional<std::string> Variable(const char* in_name)
{
    const char* value = getenv(in_name);
    return (nullptr == value) ? std::nullopt : std::optional<std::string>(value);
}

void Restore(const char* in_name, const std::optional<std::string>& in_value)
{
    if (in_value)
    {
        setenv(in_name, in_value->c_str(), 1);
    }
    else
    {
        unsetenv(in_name);
    }
}

// The Driver key of a data source as the driver manager's installer library reads it.
std::string DataSourceDriver(const std::string& in_dataSource)
{
    char value[256] = {0};
    SQLGetPrivateProfileString(in_dataSource.c_str(), "Driver", "<none>", value, sizeof(value), "odbc.ini");
    return value;
}

// The data sources the driver manager lists on a new environment.
std::vector<std::string> ListedDataSources()
{
    std::vector<std::string> names;
    SQLHENV environment = nullptr;
    EXPECT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_ENV, nullptr, &environment));
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLCHAR name[256] = {0};
    SQLCHAR description[256] = {0};
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT descriptionLength = 0;
    for (SQLUSMALLINT direction = SQL_FETCH_FIRST;
         SQL_SUCCEEDED(SQLDataSources(environment, direction, name, sizeof(name), &nameLength, description,
                                      sizeof(description), &descriptionLength));
         direction = SQL_FETCH_NEXT)
    {
        names.push_back(reinterpret_cast<char*>(name));
    }
    SQLFreeHandle(SQL_HANDLE_ENV, environment);
    return names;
}

TEST(TestDriverConfigurationTest, EachConfigurationsFilesAreReadAndTheEnvironmentComesBack)
{
    // Values from before, some set and some not; the test puts the process's own back at its end.
    const std::vector<std::pair<const char*, std::optional<std::string>>> before = {
        {"KORVAINI", std::string("/nowhere/korva.ini")},
        {"ODBCSYSINI", std::nullopt},
        {"ODBCINSTINI", std::string("elsewhere.ini")},
        {"ODBCINI", std::nullopt},
    };
    std::vector<std::pair<const char*, std::optional<std::string>>> own;
    for (const auto& variable : before)
    {
        own.emplace_back(variable.first, Variable(variable.first));
        Restore(variable.first, variable.second);
    }

    const std::vector<std::string> names = {"FirstDSN", "SecondDSN"};
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        {
            TestDriverConfiguration configuration({});
            configuration.RegisterDriver("ZevoTest", ZEVO_TEST_DRIVER_PATH,
                                         "[" + names[i] + "]\nDriver=ZevoTest\n");
            EXPECT_EQ(configuration.Folder() + "/odbc.ini", Variable("ODBCINI").value_or(""));
            EXPECT_EQ("ZevoTest", DataSourceDriver(names[i])) << names[i];
            EXPECT_EQ("<none>", DataSourceDriver(names[1 - i])) << names[i];
            EXPECT_EQ(std::vector<std::string>{names[i]}, ListedDataSources()) << names[i];
        }
        for (const auto& variable : before)
        {
            EXPECT_EQ(variable.second, Variable(variable.first)) << variable.first << " after " << names[i];
        }
    }

    for (const auto& variable : own)
    {
        Restore(variable.first, variable.second);
    }
}
} // namespace
