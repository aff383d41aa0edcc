// The engine's SQL cases: every file of tests/sqlengine/cases runs as one test through unixODBC on
// the test store's engine road. The format is described in tests/sqlengine/EngineCaseFile.h; a new
// file of cases needs no code. Beside them, what the case format can not say: parameters bound in
// other C types than text.
#include "EngineCaseRunner.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace
{
std::vector<std::string> EngineCaseFiles()
{
    std::vector<std::string> files;
    const std::filesystem::path folder = std::filesystem::path(ZEVO_SOURCE_DIR) / "tests/sqlengine/cases";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        if (".test" == entry.path().extension())
        {
            files.push_back(entry.path().stem().string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

class EngineCaseTest : public EngineCaseRunner::EngineCaseFixture,
                       public ::testing::WithParamInterface<std::string>
{
};

TEST_P(EngineCaseTest, RunsEveryBlock)
{
    const std::string name = GetParam() + ".test";
    const std::filesystem::path path =
        std::filesystem::path(ZEVO_SOURCE_DIR) / "tests/sqlengine/cases" / name;
    std::ifstream file(path);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (const Korva::EngineCases::EngineCase& block : Korva::EngineCases::ParseEngineCases(text, name))
    {
        RunCase(block, name);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EngineCaseTest, ::testing::ValuesIn(EngineCaseFiles()),
                         [](const ::testing::TestParamInfo<std::string>& in_info)
                         {
                             std::string name = in_info.param;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// Input parameters of other C types bound to character columns: the stored text is the value alone.
class EngineParameterTest : public EngineCaseRunner::EngineCaseFixture
{
};

TEST_F(EngineParameterTest, AnIntegerOrADoubleBoundToATextColumnIsStoredWithoutATerminator)
{
    for (const Korva::EngineCases::EngineCase& block :
         Korva::EngineCases::ParseEngineCases("table p (c VARCHAR(20), w WVARCHAR(20))\n----\n", "p"))
    {
        LoadTable(block);
    }
    std::string text = "INSERT INTO p VALUES (?, ?)";
    ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS));
    SQLINTEGER number = -42;
    double real = 2.5;
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_VARCHAR, 20, 0,
                                            &number, 0, nullptr));
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 2, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_WVARCHAR, 20,
                                            0, &real, 0, nullptr));
    ASSERT_EQ(SQL_SUCCESS, SQLExecute(m_statement));
    ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_RESET_PARAMS));
    ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));

    const EngineCaseRunner::CaseOutcome outcome = Run("SELECT c, LENGTH(c), w, LENGTH(w) FROM p", {}, "TITI");
    ASSERT_FALSE(outcome.m_failed) << outcome.m_state << " " << outcome.m_message;
    EXPECT_EQ((std::vector<Korva::EngineCases::CaseRow>{{"-42", "3", "2.5", "3"}}), outcome.m_rows)
        << EngineCaseRunner::DescribeRows(outcome.m_rows);
}
} // namespace
