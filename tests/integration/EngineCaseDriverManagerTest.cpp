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

namespace
{
// SQLGetData in pieces: every value, a column's or a computed one, is delivered piece after piece
// (abcd, efgh, ij into a 5-byte buffer), also with the optimizer off.
class EnginePieceTest : public EngineCaseRunner::EngineCaseFixture
{
protected:
    // The pieces of the first row's only column read as SQL_C_CHAR into a 5-byte buffer, each with
    // its return code and length; at most 8 calls.
    std::vector<std::string> Pieces(const std::string& in_sql)
    {
        std::vector<std::string> pieces;
        std::string text = in_sql;
        EXPECT_EQ(SQL_SUCCESS, SQLExecDirect(m_statement, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS));
        EXPECT_TRUE(SQL_SUCCEEDED(SQLFetch(m_statement)));
        for (int call = 0; call < 8; ++call)
        {
            char buffer[5] = {};
            SQLLEN length = 0;
            const SQLRETURN rc = SQLGetData(m_statement, 1, SQL_C_CHAR, buffer, sizeof(buffer), &length);
            if (SQL_NO_DATA == rc)
            {
                pieces.push_back("NO_DATA");
                break;
            }
            pieces.push_back(std::string(buffer) + "/" + std::to_string(rc) + "/" + std::to_string(length));
            if (!SQL_SUCCEEDED(rc))
            {
                break;
            }
        }
        SQLCloseCursor(m_statement);
        return pieces;
    }
};

TEST_F(EnginePieceTest, EveryValueComesInPieces)
{
    for (const Korva::EngineCases::EngineCase& block : Korva::EngineCases::ParseEngineCases(
             "table t (a VARCHAR(20), b VARCHAR(20), c VARCHAR(20), n BIGINT)\n----\n"
             "abcdefghij\tabcdefghij\t1234567890\t1234567890\n",
             "t"))
    {
        LoadTable(block);
    }
    // Each computed value comes in the pieces of the plain column holding the same text.
    const std::vector<std::string> letters = Pieces("SELECT a FROM t");
    const std::vector<std::string> digits = Pieces("SELECT c FROM t");
    ASSERT_EQ(4u, letters.size()) << ::testing::PrintToString(letters);
    EXPECT_EQ("abcd", letters[0].substr(0, 4));
    EXPECT_EQ("NO_DATA", letters[3]);
    const struct
    {
        const char* m_sql;
        const std::vector<std::string>* m_pieces;
    } cases[] = {
        {"SELECT (SELECT b FROM t) FROM t", &letters},
        {"SELECT (SELECT x.b FROM t x WHERE x.a = t.a) FROM t", &letters},
        {"SELECT {fn CONVERT(a, SQL_VARCHAR)} FROM t", &letters},
        {"SELECT {fn CONVERT(a, SQL_WVARCHAR)} FROM t", &letters},
        {"SELECT {fn CONVERT(1234567890, SQL_VARCHAR)} FROM t", &digits},
        {"SELECT {fn CONVERT(n, SQL_VARCHAR)} FROM t", &digits},
        {"SELECT 'abcdefghij' FROM t", &letters},
        {"SELECT LOWER(UPPER(a)) FROM t", &letters},
        {"SELECT CASE WHEN n > 0 THEN a END FROM t", &letters},
        {"SELECT COALESCE(a, b) FROM t", &letters},
        {"SELECT MAX(a) FROM t", &letters},
        {"SELECT MIN(c) FROM t GROUP BY n", &digits},
    };
    for (const char* optimizer : EngineCaseRunner::OPTIMIZER_SETTINGS)
    {
        const EngineCaseRunner::OptimizerSetting setting(Script(), optimizer);
        for (const auto& c : cases)
        {
            EXPECT_EQ(*c.m_pieces, Pieces(c.m_sql)) << c.m_sql << " (optimizer " << optimizer << ")";
        }
    }
}
} // namespace

namespace
{
// A data store that collates text in its own way (here without case): ORDER BY, DISTINCT, GROUP BY
// and COUNT(DISTINCT) order and match text as its WHERE compares it, in both widths.
class EngineStoreCollationTest : public EngineCaseRunner::EngineCaseFixture
{
};

TEST_F(EngineStoreCollationTest, SortingAndDuplicatesFollowTheStoresCollation)
{
    for (const Korva::EngineCases::EngineCase& block : Korva::EngineCases::ParseEngineCases(
             "table t (n INTEGER, s VARCHAR(5), w WVARCHAR(5))\n----\n1\ta\ta\n2\tA\tA\n3\tb\tb\n4\tB\tB\n",
             "t"))
    {
        LoadTable(block);
    }
    Script().m_engineCaseBlindText = true;
    typedef std::vector<Korva::EngineCases::CaseRow> Rows;
    const struct
    {
        const char* m_sql;
        const char* m_types;
        Rows m_rows;
    } cases[] = {
        {"SELECT n FROM t WHERE s = 'A' AND w = 'A' ORDER BY n", "I", {{"1"}, {"2"}}},
        {"SELECT n FROM t ORDER BY s, n", "I", {{"1"}, {"2"}, {"3"}, {"4"}}},
        {"SELECT n FROM t ORDER BY w DESC, n", "I", {{"3"}, {"4"}, {"1"}, {"2"}}},
        {"SELECT COUNT(*) FROM t GROUP BY s", "I", {{"2"}, {"2"}}},
        {"SELECT COUNT(*) FROM t GROUP BY w", "I", {{"2"}, {"2"}}},
        {"SELECT COUNT(DISTINCT s), COUNT(DISTINCT w) FROM t", "II", {{"2", "2"}}},
        {"SELECT COUNT(*) FROM t WHERE s IN (SELECT DISTINCT w FROM t)", "I", {{"4"}}},
    };
    for (const char* optimizer : EngineCaseRunner::OPTIMIZER_SETTINGS)
    {
        const EngineCaseRunner::OptimizerSetting setting(Script(), optimizer);
        for (const auto& c : cases)
        {
            const EngineCaseRunner::CaseOutcome outcome = Run(c.m_sql, {}, c.m_types);
            ASSERT_FALSE(outcome.m_failed) << c.m_sql << ": " << outcome.m_state << " " << outcome.m_message;
            EXPECT_EQ(c.m_rows, outcome.m_rows) << c.m_sql << " (optimizer " << optimizer << ")\n"
                                                << EngineCaseRunner::DescribeRows(outcome.m_rows);
        }
        const EngineCaseRunner::CaseOutcome distinct = Run("SELECT DISTINCT s FROM t", {}, "T");
        EXPECT_EQ(2u, distinct.m_rows.size()) << EngineCaseRunner::DescribeRows(distinct.m_rows);
    }
}
} // namespace
