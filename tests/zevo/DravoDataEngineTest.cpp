// The data engine's native road: text clean-up, the fallback from the SQL engine, and rows back.
#include "zevo/DataEngine/DravoDataEngine.h"
#include "DravoConnectionFixture.h"
#include "ZevoTestEnvironment.h"
#include "dsi/IQueryExecutor.h"
#include "dsi/IResult.h"
#include "dsi/IResults.h"
#include "tests/support/TypeSingletons.h"
#include "zevo/Core/DravoStatement.h"

#include <gtest/gtest.h>

#include <algorithm>

using Korva::Dravo::DravoDataEngine;
using Korva::Dravo::DravoStatement;

TEST(DravoDataEngineTextTest, TrailingSemicolonsBecomeBlanks)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"select 1;", "select 1 "},
        {"select 1;; \t\r\n", "select 1   \t\r\n"},
        {"select 1; x", "select 1; x"},
        {"select ';'", "select ';'"},
        {"a;", "a "},
        {";", ";"},
        {"; ", "; "},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        bool changed = false;
        EXPECT_EQ(c.second, DravoDataEngine::BlankTrailingSemicolons(c.first, changed)) << c.first;
        EXPECT_EQ(c.first != c.second, changed) << c.first;
    }
}

TEST(DravoDataEngineTextTest, CatalogQualifierAndDefaultSchema)
{
    EXPECT_EQ("select * from default.t",
              DravoDataEngine::RemoveCatalogQualifier("select * from ZEVO.default.t"));
    EXPECT_EQ("select * from t join u",
              DravoDataEngine::RemoveCatalogQualifier("select * from \"ZEVO\".t join ZEVO.u"));
    // Only the upper-case word after a blank is the catalog.
    EXPECT_EQ("select * from zevo.t", DravoDataEngine::RemoveCatalogQualifier("select * from zevo.t"));
    EXPECT_EQ("select * from(ZEVO.t)", DravoDataEngine::RemoveCatalogQualifier("select * from(ZEVO.t)"));

    EXPECT_EQ("select * from \"Zevo\".\"Default\".t",
              DravoDataEngine::QuoteDefaultSchema("select * from Zevo.Default.t"));
    EXPECT_EQ("select * from Zevo.sales.t",
              DravoDataEngine::QuoteDefaultSchema("select * from Zevo.sales.t"));
}

class DravoDataEngineTest : public DravoConnectionFixture
{
protected:
    void SetUp() override
    {
        InstallTypeSingletons();
        DravoConnectionFixture::SetUp();
    }

    void TearDown() override
    {
        m_engine.reset();
        m_statement.reset();
        DravoConnectionFixture::TearDown();
    }

    // Prepares and executes in_sql through a new statement's data engine; the number of rows.
    int Run(const std::string& in_sql, const Settings& in_settings)
    {
        m_connection->Connect(Request(in_settings));
        m_statement.reset(static_cast<DravoStatement*>(m_connection->CreateStatement()));
        m_engine.reset(m_statement->CreateDataEngine());
        m_server.ClearRecords();
        std::unique_ptr<Korva::DSI::IQueryExecutor> executor(
            m_engine->Prepare(Korva::Support::korva_wstring(in_sql.c_str())));
        executor->Execute(nullptr, nullptr, nullptr, nullptr);
        Korva::DSI::IResult* result = executor->GetResults()->GetCurrentResult();
        int rows = 0;
        while (result->Move(Korva::DSI::DSI_DIR_NEXT, 0))
        {
            ++rows;
        }
        return rows;
    }

    std::vector<std::string> Statements()
    {
        std::vector<std::string> statements;
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            if (request.m_method == "ExecuteStatement" && request.Statement().rfind("use ", 0) != 0)
            {
                statements.push_back(request.Statement());
            }
        }
        return statements;
    }

    std::unique_ptr<DravoStatement> m_statement;
    std::unique_ptr<Korva::DSI::IDataEngine> m_engine;
};

TEST_F(DravoDataEngineTest, NativeQueryGoesAsWrittenButForTrailingSemicolons)
{
    EXPECT_EQ(10, Run("select n from numbers;", {{"UseNativeQuery", "1"}}));
    EXPECT_EQ(std::vector<std::string>{"select n from numbers "}, Statements());
    EXPECT_NE(std::string::npos, ZevoTest::AllLogText().find("Incoming ZevoQL"));
}

// The SQL engine cannot prepare the text, so it goes to Zevo natively without the catalog.
TEST_F(DravoDataEngineTest, TextTheEngineCannotPrepareFallsBackWithoutTheCatalog)
{
    EXPECT_EQ(10, Run("select n from ZEVO.numbers ;", {{"UseNativeQuery", "0"}}));
    EXPECT_EQ(std::vector<std::string>{"select n from numbers  "}, Statements());
}

// With the default-schema fix on, the text is retried with the qualifier quoted; when that fails as
// well, the native text is built from the unquoted text.
TEST_F(DravoDataEngineTest, DefaultSchemaRetryFallsBackToTheUnquotedText)
{
    m_connection->Connect(Request({{"FixUnquotedDefaultSchemaNameInQuery", "1"}}));
    m_statement.reset(static_cast<DravoStatement*>(m_connection->CreateStatement()));
    m_engine.reset(m_statement->CreateDataEngine());
    m_server.ClearRecords();
    std::unique_ptr<Korva::DSI::IQueryExecutor> executor(
        m_engine->Prepare(Korva::Support::korva_wstring("select n from Zevo.Default.numbers")));
    // The server knows no such table; what matters is the text it was sent.
    ErrorOf([&] { executor->Execute(nullptr, nullptr, nullptr, nullptr); });
    // (A refused statement is tried once more in a new session.)
    const std::vector<std::string> statements = Statements();
    ASSERT_FALSE(statements.empty());
    for (const std::string& statement : statements)
    {
        EXPECT_EQ("select n from Zevo.Default.numbers", statement);
    }
    const std::string log = ZevoTest::AllLogText();
    EXPECT_NE(std::string::npos, log.find("Incoming SQL (quoted default schema)"));
    EXPECT_NE(std::string::npos, log.find("select n from \"Zevo\".\"Default\".numbers"));
    EXPECT_NE(std::string::npos, log.find("Incoming SQL (catalog name removed)"));
}
