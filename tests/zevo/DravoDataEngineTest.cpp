// The data engine's native road: text clean-up, the fallback from the SQL engine, and rows back.
#include "zevo/DataEngine/DravoDataEngine.h"
#include "DravoConnectionFixture.h"
#include "TranslationBed.h"
#include "WebHdfsTestServer.h"
#include "ZevoTestEnvironment.h"
#include "dsi/Data/IParameterSet.h"
#include "dsi/Data/IParameterSetIter.h"
#include "dsi/Data/IResult.h"
#include "dsi/Data/IResults.h"
#include "dsi/DataEngine/IQueryExecutor.h"
#include "support/Platform.h"
#include "tests/support/TypeSingletons.h"
#include "zevo/DataEngine/DravoEngineQueryExecutor.h"
#include "zevo/DataEngine/DravoQueryExecutor.h"
#include "zevo/DataEngine/DravoStatement.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ZEVO_UNITY_ID
{
using Korva::Dravo::DravoDataEngine;
using Korva::Dravo::DravoRoad;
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

// A "#" name outside string literals and comments: quoted in any of the three quotes, or unquoted.
TEST(DravoDataEngineTextTest, TemporaryTableNamesAreFoundOutsideLiteralsAndComments)
{
    struct Case
    {
        const char* m_text;
        const char* m_name; // null: none found
        bool m_isQuoted;
    };
    const Case cases[] = {
        {"CREATE TABLE #t (a INT)", "#t", false},
        {"select * from t join #tmp_1 on 1=1", "#tmp_1", false},
        {"select * from a#b", "#b", false},
        {"CREATE TABLE \"#x\" (a INT)", "#x", true},
        {"select * from `#x y`", "#x y", true},
        {"select * from [#x]", "#x", true},
        {"select '#t' from t", nullptr, false},
        {"select 'it''s #t' from t", nullptr, false},
        {"select \"a#\" from t", nullptr, false},
        {"select 1 -- #t\nfrom t", nullptr, false},
        {"select 1 --(* vendor #t *)--", "#t", false},
        {"select * from t", nullptr, false},
        {"select 'unterminated #t", nullptr, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_text);
        std::string name;
        bool isQuoted = false;
        EXPECT_EQ(c.m_name != nullptr, DravoDataEngine::FindOdbcTempTableName(c.m_text, name, isQuoted));
        if (c.m_name != nullptr)
        {
            EXPECT_EQ(c.m_name, name);
            EXPECT_EQ(c.m_isQuoted, isQuoted);
        }
    }
}

// The clean-up matches names, never the inside of a string literal, a quoted identifier or a
// comment, and leaves a text the parser would refuse as it is around the names it rewrites.
TEST(DravoDataEngineTextTest, CleanUpLeavesLiteralsQuotedNamesAndCommentsAlone)
{
    const struct
    {
        const char* m_text;
        const char* m_catalogRemoved;
        const char* m_schemaQuoted;
    } cases[] = {
        {"select 'see ZEVO.x' from ZEVO.t", "select 'see ZEVO.x' from t", nullptr},
        {"select ' zevo.default.' from zevo.default.t", nullptr,
         "select ' zevo.default.' from \"zevo\".\"default\".t"},
        {"select 'it''s ZEVO.x', ` ZEVO.y` from t", nullptr, nullptr},
        {"select \" ZEVO.x\" from t -- from ZEVO.t\n", nullptr, nullptr},
        {"select a -- see zevo.default.t\nfrom zevo.default.t", nullptr,
         "select a -- see zevo.default.t\nfrom \"zevo\".\"default\".t"},
        {"select [ ZEVO.x] from ZEVO.\"ZEVO\".t", "select [ ZEVO.x] from \"ZEVO\".t", nullptr},
        // A dot must follow at once; the name must be the whole word.
        {"select * from ZEVO .t join ZEVOX.u join zevo . default.v", nullptr, nullptr},
        // Words the parser refuses (an unknown SQL_ name, a stray byte) do not stop the scan.
        {"select sql_x, # from ZEVO.t where s = ' ZEVO.'", "select sql_x, # from t where s = ' ZEVO.'",
         nullptr},
        // An unclosed quotation mark: what follows is the inside of a literal or name.
        {"select 'unclosed ZEVO.t", nullptr, nullptr},
        {"select ZEVO.a, \" ZEVO.b from t", "select a, \" ZEVO.b from t", nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_text);
        EXPECT_EQ((nullptr == c.m_catalogRemoved) ? c.m_text : c.m_catalogRemoved,
                  DravoDataEngine::RemoveCatalogQualifier(c.m_text));
        EXPECT_EQ((nullptr == c.m_schemaQuoted) ? c.m_text : c.m_schemaQuoted,
                  DravoDataEngine::QuoteDefaultSchema(c.m_text));
    }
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
            m_engine->Prepare(Korva::Support::korva_wstring(in_sql.c_str()), {}));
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

// With the default-schema fix on, a text the SQL engine cannot prepare (the table is unknown) is
// retried with the qualifier quoted; when that fails as well, the native text is built from the
// unquoted text.
TEST_F(DravoDataEngineTest, DefaultSchemaRetryFallsBackToTheUnquotedText)
{
    m_connection->Connect(Request({{"FixUnquotedDefaultSchemaNameInQuery", "1"}}));
    m_statement.reset(static_cast<DravoStatement*>(m_connection->CreateStatement()));
    m_engine.reset(m_statement->CreateDataEngine());
    m_server.ClearRecords();
    std::unique_ptr<Korva::DSI::IQueryExecutor> executor(
        m_engine->Prepare(Korva::Support::korva_wstring("select n from Zevo.Default.missing"), {}));
    // The server knows no such table; what matters is the text it was sent.
    ErrorOf([&] { executor->Execute(nullptr, nullptr, nullptr, nullptr); });
    // (A refused statement is tried once more in a new session.)
    const std::vector<std::string> statements = Statements();
    ASSERT_FALSE(statements.empty());
    for (const std::string& statement : statements)
    {
        EXPECT_EQ("select n from Zevo.Default.missing", statement);
    }
    const std::string log = ZevoTest::AllLogText();
    EXPECT_NE(std::string::npos, log.find("Incoming SQL (quoted default schema)"));
    EXPECT_NE(std::string::npos, log.find("select n from \"Zevo\".\"Default\".missing"));
    EXPECT_NE(std::string::npos, log.find("Incoming SQL (catalog name removed)"));
}

// The SQL engine translates the text: Zevo gets the generated ZevoQL.
TEST_F(DravoDataEngineTest, TranslatedQuerySendsTheGeneratedText)
{
    EXPECT_EQ(5, Run("SELECT n FROM numbers WHERE n > 5;", {{"UseNativeQuery", "0"}}));
    const std::vector<std::string> statements = Statements();
    ASSERT_EQ(1u, statements.size());
    EXPECT_EQ("SELECT `c_64656661756c745f6e756d62657273`.`n` AS `c_43` FROM `default`.`numbers`  "
              "`c_64656661756c745f6e756d62657273` WHERE (`c_64656661756c745f6e756d62657273`.`n` > 5)  ",
              statements[0]);
    EXPECT_NE(std::string::npos, ZevoTest::AllLogText().find("Transformed ZevoQL"));
}

// A text the generator refuses (CASE is not written as ZevoQL) goes to Zevo as written.
TEST_F(DravoDataEngineTest, TextTheGeneratorRefusesGoesNative)
{
    EXPECT_EQ(10, Run("SELECT CASE WHEN n > 5 THEN 1 ELSE 0 END FROM numbers", {{"UseNativeQuery", "0"}}));
    EXPECT_EQ(std::vector<std::string>{"SELECT CASE WHEN n > 5 THEN 1 ELSE 0 END FROM numbers"},
              Statements());
}

// The environment table is read by the SQL engine: its query is never sent.
TEST_F(DravoDataEngineTest, EnvironmentTableQueryStaysWithTheEngine)
{
    m_connection->Connect(Request({{"UseNativeQuery", "0"}}));
    m_statement.reset(static_cast<DravoStatement*>(m_connection->CreateStatement()));
    m_engine.reset(m_statement->CreateDataEngine());
    m_server.ClearRecords();
    std::unique_ptr<Korva::DSI::IQueryExecutor> executor(
        m_engine->Prepare(Korva::Support::korva_wstring("SELECT * FROM ZEVO_SYSTEM.ZEVO_SYSTEM"), {}));
    EXPECT_EQ(nullptr, dynamic_cast<Korva::Dravo::DravoQueryExecutor*>(executor.get()));
    EXPECT_TRUE(Statements().empty());
}

// A query on the environment table that the ZevoQL generator cannot write, or that the engine
// refuses, stays with the engine: prepared there or refused, never sent to Zevo.
TEST_F(DravoDataEngineTest, EnvironmentQueriesTheGeneratorRefusesNeverGoToZevo)
{
    struct Case
    {
        const char* m_sql;
        bool m_isAnswered;
    };
    const Case cases[] = {
        {"SELECT ENVKEY, CASE WHEN ENVVALUE = 'x' THEN 1 ELSE 0 END FROM ZEVO_SYSTEM.ZEVO_SYSTEM", true},
        {"SELECT SUM(CASE WHEN ENVVALUE = 'x' THEN 1 ELSE 0 END) FROM ZEVO_SYSTEM.ZEVO_SYSTEM", true},
        {"SELECT ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE missing_column = 1", false},
        {"SELECT ENVKEY, {fn NO_SUCH_FUNCTION(ENVVALUE)} FROM ZEVO_SYSTEM.ZEVO_SYSTEM", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_sql);
        m_engine.reset();
        m_statement.reset();
        m_connection->Disconnect();
        m_connection->Connect(Request({{"UseNativeQuery", "0"}}));
        m_statement.reset(static_cast<DravoStatement*>(m_connection->CreateStatement()));
        m_engine.reset(m_statement->CreateDataEngine());
        m_server.ClearRecords();
        std::unique_ptr<Korva::DSI::IQueryExecutor> executor;
        std::string error;
        try
        {
            executor.reset(m_engine->Prepare(Korva::Support::korva_wstring(c.m_sql), {}));
        }
        catch (const Korva::Support::ErrorException& e)
        {
            error = MessageText(e);
        }
        EXPECT_EQ(c.m_isAnswered, error.empty()) << error;
        if (executor)
        {
            EXPECT_EQ(nullptr, dynamic_cast<Korva::Dravo::DravoQueryExecutor*>(executor.get()));
        }
        EXPECT_TRUE(Statements().empty());
    }
}

// An unquoted "#" name is refused before anything is sent: the lexer cannot take it, and Zevo must
// not get it as written.
TEST_F(DravoDataEngineTest, AnUnquotedTemporaryTableNameIsRefusedWithTheAdvice)
{
    m_connection->Connect(Request({{"UseNativeQuery", "0"}}));
    m_statement.reset(static_cast<DravoStatement*>(m_connection->CreateStatement()));
    m_engine.reset(m_statement->CreateDataEngine());
    m_server.ClearRecords();
    const auto error = ErrorOf(
        [&] { delete m_engine->Prepare(Korva::Support::korva_wstring("CREATE TABLE #t (a INT)"), {}); });
    ASSERT_NE(nullptr, error);
    EXPECT_EQ("TempTableNameNotQuoted", error->GetMessageKeyOrText().GetAsUTF8());
    EXPECT_EQ("[Korva][Zevo] (100178) The temporary table name #t must be quoted (\"#t\" or `#t`): the SQL "
              "grammar takes \"#\" only "
              "inside a quoted name. The statement was not sent to Zevo.",
              MessageText(*error));
    EXPECT_TRUE(Statements().empty());
}

namespace
{
// The parameter sets of an execution: each set's values given in the registered types.
class EngineParameterSets : public Korva::DSI::IParameterSetIter, public Korva::DSI::IParameterSet
{
public:
    EngineParameterSets(TranslationBed::TranslationParameterManager& in_manager,
                        std::vector<std::vector<Korva::TranslationCases::CaseValue>> in_sets)
        : m_manager(in_manager), m_sets(std::move(in_sets))
    {
    }

    bool Next() override
    {
        if (m_current >= m_sets.size())
        {
            return false;
        }
        for (size_t i = 0; i < m_manager.m_parameters.size(); ++i)
        {
            EXPECT_TRUE(m_manager.m_parameters[i]->SetValue(m_sets[m_current][i]));
        }
        ++m_current;
        return true;
    }
    Korva::DSI::IParameterSet* GetParameterSet() override { return this; }
    korva_uint32 GetParameterSetIndex() override { return static_cast<korva_uint32>(m_current); }
    korva_uint32 GetParameterSetCount() override { return static_cast<korva_uint32>(m_sets.size()); }
    bool IsEmpty() override { return m_sets.empty(); }

    void GetParamSources(std::vector<Korva::DSI::IParameterSource*>& out_sources) override
    {
        for (const std::unique_ptr<TranslationBed::TranslationParameter>& parameter : m_manager.m_parameters)
        {
            out_sources.push_back(parameter.get());
        }
    }
    korva_uint16 GetTotalNumParams() override
    {
        return static_cast<korva_uint16>(m_manager.m_parameters.size());
    }

private:
    TranslationBed::TranslationParameterManager& m_manager;
    std::vector<std::vector<Korva::TranslationCases::CaseValue>> m_sets;
    size_t m_current = 0;
};

std::vector<int> EngineRows(Korva::DSI::IResult* in_result)
{
    std::vector<int> rows;
    Korva::DSI::IColumns* columns = in_result->GetSelectColumns();
    EXPECT_EQ(1, columns->GetColumnCount());
    while (in_result->Move(Korva::DSI::DSI_DIR_NEXT, 0))
    {
        rows.push_back(static_cast<int>(rows.size()));
    }
    return rows;
}
} // namespace

// Two parameters, three sets: three texts with the values written in, sent in order, each a
// result with its own rows; a second execution writes its own texts again.
TEST_F(DravoDataEngineTest, EveryParameterSetSendsItsOwnText)
{
    m_connection->Connect(Request({{"UseNativeQuery", "0"}}));
    m_statement.reset(static_cast<DravoStatement*>(m_connection->CreateStatement()));
    m_engine.reset(m_statement->CreateDataEngine());
    std::unique_ptr<Korva::DSI::IQueryExecutor> executor(
        m_engine->Prepare(Korva::Support::korva_wstring("SELECT n FROM numbers WHERE n >= ? AND n < ?"), {}));
    auto* generated = dynamic_cast<Korva::Dravo::DravoQueryExecutor*>(executor.get());
    ASSERT_NE(nullptr, generated);
    ASSERT_EQ(2, executor->GetNumParams());
    TranslationBed::TranslationParameterManager manager;
    executor->PopulateParameters(&manager);
    ASSERT_EQ(2u, manager.m_parameters.size());
    EXPECT_EQ(SQL_BIGINT, manager.m_parameters[0]->GetSqlType());
    EXPECT_EQ(SQL_BIGINT, manager.m_parameters[1]->GetSqlType());

    m_server.ClearRecords();
    EngineParameterSets sets(manager, {{std::string("2"), std::string("4")},
                                       {std::string("5"), std::string("6")},
                                       {std::string("9"), std::string("100")}});
    executor->Execute(nullptr, &sets, nullptr, nullptr);
    const std::string prefix =
        "SELECT `c_64656661756c745f6e756d62657273`.`n` AS `c_43` FROM `default`.`numbers`  "
        "`c_64656661756c745f6e756d62657273` WHERE ((`c_64656661756c745f6e756d62657273`.`n` >= ";
    const std::vector<std::string> expected = {
        prefix + "2) AND (`c_64656661756c745f6e756d62657273`.`n` < 4))  ",
        prefix + "5) AND (`c_64656661756c745f6e756d62657273`.`n` < 6))  ",
        prefix + "9) AND (`c_64656661756c745f6e756d62657273`.`n` < 100))  "};
    EXPECT_EQ(expected, Statements());
    EXPECT_EQ(expected, generated->GetQueries());

    Korva::DSI::IResults* results = executor->GetResults();
    ASSERT_EQ(3u, results->GetResultsCount());
    const std::vector<size_t> counts = {2, 1, 2};
    for (size_t i = 0; i < counts.size(); ++i)
    {
        EXPECT_EQ(counts[i], EngineRows(results->GetCurrentResult()).size()) << "set " << (i + 1);
        EXPECT_EQ(i + 1 < counts.size(), results->Next());
    }

    // The next execution with other values sends new texts.
    m_server.ClearRecords();
    EngineParameterSets again(manager, {{std::string("1"), std::string("3")}});
    executor->Execute(nullptr, &again, nullptr, nullptr);
    ASSERT_EQ(1u, Statements().size());
    EXPECT_NE(std::string::npos, Statements()[0].find(">= 1) AND"));
    EXPECT_EQ(2u, EngineRows(executor->GetResults()->GetCurrentResult()).size());
}
// A connection with temporary tables (a WebHDFS service beside the server), on which each case is
// prepared by a new statement's data engine.
class DravoRoadTest : public DravoConnectionFixture
{
protected:
    void SetUp() override
    {
        InstallTypeSingletons();
        // The engine's CREATE TABLE reads the type names through a catalog result, which the
        // loaded driver's platform converts.
        if (nullptr == Korva::Support::Platform::s_platform)
        {
            m_platform.reset(new Korva::Support::Platform(false));
            Korva::Support::Platform::s_platform = m_platform.get();
        }
        ASSERT_TRUE(m_hdfs.Start());
        DravoConnectionFixture::SetUp();
    }

    void TearDown() override
    {
        m_engine.reset();
        m_statement.reset();
        DravoConnectionFixture::TearDown();
        if (Korva::Support::Platform::s_platform == m_platform.get())
        {
            Korva::Support::Platform::s_platform = nullptr;
        }
        m_platform.reset();
    }

    std::vector<std::string> ServerArguments() const override { return {"--hdfs-root", m_hdfs.Root()}; }

    void Connect(Settings in_settings)
    {
        m_engine.reset();
        m_statement.reset();
        m_connection->Disconnect();
        in_settings.emplace_back("WebHDFSHost", "127.0.0.1");
        in_settings.emplace_back("WebHDFSPort", std::to_string(m_hdfs.NameNodePort()));
        m_connection->Connect(Request(in_settings));
        ASSERT_TRUE(m_connection->GetSettings().m_tempTablesEnabled);
    }

    // Prepares the text in a new statement's data engine; the executor, or null with the error's
    // message key in out_error (and its state in out_state, when given).
    std::unique_ptr<Korva::DSI::IQueryExecutor> Prepare(const std::string& in_sql, bool in_isNoScan,
                                                        std::string& out_error,
                                                        Korva::Support::DiagState* out_state = nullptr)
    {
        m_engine.reset();
        m_statement.reset(static_cast<DravoStatement*>(m_connection->CreateStatement()));
        m_engine.reset(static_cast<DravoDataEngine*>(m_statement->CreateDataEngine()));
        Korva::DSI::DSIPrepareOptions options;
        options.m_isNoScan = in_isNoScan;
        out_error.clear();
        try
        {
            return std::unique_ptr<Korva::DSI::IQueryExecutor>(
                m_engine->Prepare(Korva::Support::korva_wstring(in_sql.c_str()), options));
        }
        catch (const Korva::Support::ErrorException& e)
        {
            out_error = e.GetMessageKeyOrText().GetAsUTF8();
            if (nullptr != out_state)
            {
                *out_state = e.GetStateKey();
            }
        }
        return nullptr;
    }

    // The session's temporary table "#t" (a INT), made through the engine.
    void CreateTempTable()
    {
        std::string error;
        std::unique_ptr<Korva::DSI::IQueryExecutor> create =
            Prepare("CREATE TABLE \"#t\" (a INT)", false, error);
        ASSERT_NE(nullptr, create) << error;
        TranslationBed::TranslationParameterManager none;
        EngineParameterSets input(none, {{}});
        EngineParameterSets output(none, {{}});
        create->Execute(nullptr, &input, &output, nullptr);
    }

    std::unique_ptr<Korva::Support::Platform> m_platform;
    ZevoTest::WebHdfsTestServer m_hdfs;
    std::unique_ptr<DravoStatement> m_statement;
    std::unique_ptr<DravoDataEngine> m_engine;
};

// The road the executor runs its statement on; none for no executor.
DravoRoad RoadOf(Korva::DSI::IQueryExecutor* in_executor)
{
    if (nullptr == in_executor)
    {
        return Korva::Dravo::DRAVO_ROAD_NONE;
    }
    if (auto* zevo = dynamic_cast<Korva::Dravo::DravoQueryExecutor*>(in_executor))
    {
        return zevo->GetRoad();
    }
    EXPECT_NE(nullptr, dynamic_cast<Korva::Dravo::DravoEngineQueryExecutor*>(in_executor));
    return Korva::Dravo::DravoEngineQueryExecutor::GetRoad();
}

// The road each statement takes, by its kind, the tables it names and the connection's keys. A
// refused statement takes none, and nothing of it is sent to Zevo.
TEST_F(DravoRoadTest, EachStatementTakesItsRoad)
{
    using Korva::Dravo::DRAVO_ROAD_ENGINE;
    using Korva::Dravo::DRAVO_ROAD_FALLBACK;
    using Korva::Dravo::DRAVO_ROAD_NATIVE;
    using Korva::Dravo::DRAVO_ROAD_NONE;
    using Korva::Dravo::DRAVO_ROAD_TRANSLATED;
    struct Case
    {
        const char* m_sql;
        DravoRoad m_road;
        // The message key of the refusal, or null.
        const char* m_error;
        bool m_isNoScan;
    };
    struct Group
    {
        Settings m_settings;
        std::vector<Case> m_cases;
    };
    const char* const CASE_SQL = "SELECT CASE WHEN n > 5 THEN 1 ELSE 0 END FROM numbers";
    const Group groups[] = {
        // The native key sends every text as written, whatever it names.
        {{{"UseNativeQuery", "1"}},
         {
             {"select n from numbers", DRAVO_ROAD_NATIVE, nullptr, false},
             {"SELECT n FROM numbers WHERE n > ?;", DRAVO_ROAD_NATIVE, nullptr, false},
             {"SELECT * FROM ZEVO_SYSTEM.ZEVO_SYSTEM", DRAVO_ROAD_NATIVE, nullptr, false},
             {"CREATE TABLE \"#t\" (a INT)", DRAVO_ROAD_NATIVE, nullptr, false},
             {"select {fn ucase('a')}", DRAVO_ROAD_NATIVE, nullptr, true},
         }},
        {{{"UseNativeQuery", "0"}},
         {
             // Zevo tables: a query the generator writes goes translated, one it refuses or the
             // engine cannot prepare falls back; their rows cannot change.
             {"SELECT n FROM numbers WHERE n > 5", DRAVO_ROAD_TRANSLATED, nullptr, false},
             {"SELECT n FROM numbers WHERE n > ?;", DRAVO_ROAD_TRANSLATED, nullptr, false},
             {"SELECT {fn UCASE(name)} FROM sample", DRAVO_ROAD_TRANSLATED, nullptr, true},
             {"SELECT s.id FROM sales.orders s JOIN sample t ON s.id = t.id", DRAVO_ROAD_TRANSLATED, nullptr,
              false},
             {CASE_SQL, DRAVO_ROAD_FALLBACK, nullptr, false},
             {CASE_SQL, DRAVO_ROAD_FALLBACK, nullptr, true},
             {"select n from ZEVO.numbers", DRAVO_ROAD_FALLBACK, nullptr, false},
             {"select n from missing_table", DRAVO_ROAD_FALLBACK, nullptr, false},
             // The engine's refusal: a Zevo table's statement goes to Zevo as written, one on a
             // table Zevo has not (a temporary table, the environment table) is refused.
             {"SELECT nosuch FROM numbers", DRAVO_ROAD_FALLBACK, nullptr, false},
             {"SELECT nosuch FROM \"#t\"", DRAVO_ROAD_NONE, "ColumnNotFound", false},
             {"SELECT nosuch FROM ZEVO_SYSTEM.ZEVO_SYSTEM", DRAVO_ROAD_NONE, "ColumnNotFound", false},
             {"SELECT n FROM numbers WHERE n IN (SELECT nosuch FROM ZEVO_SYSTEM.ZEVO_SYSTEM)",
              DRAVO_ROAD_NONE, "ColumnNotFound", false},
             {"SHOW TABLES", DRAVO_ROAD_FALLBACK, nullptr, false},
             {"CREATE TABLE plain_t (a INT)", DRAVO_ROAD_ENGINE, nullptr, false},
             {"DROP TABLE numbers", DRAVO_ROAD_ENGINE, nullptr, false},
             {"INSERT INTO numbers VALUES (1)", DRAVO_ROAD_NONE, "InsertNotSupportedError", false},
             {"UPDATE numbers SET n = 1", DRAVO_ROAD_NONE, "UpdateNotSupportedError", false},
             {"DELETE FROM numbers", DRAVO_ROAD_NONE, "DeleteNotSupportedError", false},
             // The environment table lives in the driver.
             {"SELECT * FROM ZEVO_SYSTEM.ZEVO_SYSTEM", DRAVO_ROAD_ENGINE, nullptr, false},
             {"SELECT ENVKEY, CASE WHEN ENVVALUE = 'x' THEN 1 ELSE 0 END FROM ZEVO_SYSTEM.ZEVO_SYSTEM",
              DRAVO_ROAD_ENGINE, nullptr, false},
             // Temporary tables ("#t" exists, "#u" does not): the engine's, never sent as written.
             {"CREATE TABLE \"#u\" (a INT)", DRAVO_ROAD_ENGINE, nullptr, false},
             {"INSERT INTO \"#t\" VALUES (1)", DRAVO_ROAD_ENGINE, nullptr, false},
             {"DROP TABLE `#t`", DRAVO_ROAD_ENGINE, nullptr, false},
             {"SELECT a FROM \"#t\"", DRAVO_ROAD_TRANSLATED, nullptr, false},
             {"SELECT CASE WHEN a > 5 THEN 1 ELSE 0 END FROM \"#t\"", DRAVO_ROAD_ENGINE, nullptr, false},
             {"SELECT a FROM \"#u\"", DRAVO_ROAD_NONE, "TempTableNotExistError", false},
             {"SELECT a FROM \"#u\" WHERE {fn UCASE(a)} = 'x'", DRAVO_ROAD_NONE, "TempTableNotExistError",
              true},
             {"UPDATE \"#t\" SET a = 2", DRAVO_ROAD_NONE, "TempTableUpdateNotSupportedError", false},
             {"DELETE FROM \"#t\"", DRAVO_ROAD_NONE, "TempTableDeleteNotSupportedError", false},
             {"CREATE TABLE #v (a INT)", DRAVO_ROAD_NONE, "TempTableNameNotQuoted", false},
             {"SELECT * FROM #t", DRAVO_ROAD_NONE, "TempTableNameNotQuoted", false},
             // A "#" inside a literal or a comment names no table.
             {"SELECT n FROM numbers WHERE n = '#t' -- #t", DRAVO_ROAD_TRANSLATED, nullptr, false},
         }},
        // DEFAULT is a keyword: the schema named bare cannot parse unless the driver quotes it.
        {{{"UseNativeQuery", "0"}, {"FixUnquotedDefaultSchemaNameInQuery", "0"}},
         {
             {"select n from Zevo.Default.numbers", DRAVO_ROAD_FALLBACK, nullptr, false},
             {"select n from Zevo.\"Default\".numbers", DRAVO_ROAD_TRANSLATED, nullptr, false},
         }},
        {{{"UseNativeQuery", "0"}, {"FixUnquotedDefaultSchemaNameInQuery", "1"}},
         {
             {"select n from Zevo.Default.numbers", DRAVO_ROAD_TRANSLATED, nullptr, false},
             {"select n from Zevo.Default.missing", DRAVO_ROAD_FALLBACK, nullptr, false},
             {"SELECT a FROM zevo.default.\"#t\"", DRAVO_ROAD_TRANSLATED, nullptr, false},
         }},
    };
    for (const Group& group : groups)
    {
        Connect(group.m_settings);
        const bool isNative = group.m_settings[0].second == "1";
        if (!isNative)
        {
            ASSERT_NO_FATAL_FAILURE(CreateTempTable());
        }
        for (const Case& c : group.m_cases)
        {
            SCOPED_TRACE(std::string(c.m_sql) + (c.m_isNoScan ? " (NOSCAN)" : "") +
                         (isNative ? " (native)" : ""));
            m_server.ClearRecords();
            std::string error;
            std::unique_ptr<Korva::DSI::IQueryExecutor> executor = Prepare(c.m_sql, c.m_isNoScan, error);
            EXPECT_EQ((nullptr == c.m_error) ? "" : c.m_error, error);
            EXPECT_EQ(c.m_road, RoadOf(executor.get()));
            EXPECT_EQ(nullptr == c.m_error, nullptr != executor);
            // Preparing sends no statement: the choice is the driver's own.
            for (const ZevoTest::RecordedRequest& request : m_server.Records())
            {
                EXPECT_NE("ExecuteStatement", request.m_method) << request.Statement();
            }
        }
    }
}

// A request for the statement's tables or functions that the server or the network fails is the
// application's to hear, with its state: the statement is not sent as written instead, on any
// table. A failure while only the markers of a text the engine refused (LATERAL VIEW) are described
// leaves them text.
TEST_F(DravoRoadTest, AFailedRequestForTheTablesIsRaisedNotFallenBackFrom)
{
    using Korva::Dravo::DRAVO_ROAD_FALLBACK;
    using Korva::Dravo::DRAVO_ROAD_NONE;
    using Korva::Support::DiagState;
    const char* const statusFault = R"({"method": "GetColumns", "action": "status", "status_code": 3,
        "error_message": "metastore down", "sql_state": "HY000", "times": 100})";
    const char* const dropFault = R"({"method": "GetColumns", "action": "drop", "times": 100})";
    const char* const functionsFault =
        R"({"method": "ExecuteStatement", "match": "show functions", "action": "drop", "times": 100})";
    struct Case
    {
        const char* m_fault;
        const char* m_sql;
        DravoRoad m_road;
        // The state raised; none when the statement is prepared.
        const DiagState* m_state;
    };
    const DiagState hy000 = Korva::Support::DIAG_HY000;
    const DiagState lost = Korva::Support::DIAG_08S01;
    const std::vector<Case> cases = {
        {statusFault, "SELECT n FROM numbers WHERE n > 5", DRAVO_ROAD_NONE, &hy000},
        {dropFault, "SELECT n FROM numbers WHERE n > 5", DRAVO_ROAD_NONE, &lost},
        {dropFault, "SELECT {fn UCASE(name)} FROM sample", DRAVO_ROAD_NONE, &lost},
        {dropFault, "SELECT a FROM \"#t\"", DRAVO_ROAD_NONE, &lost},
        {dropFault, "SELECT n FROM numbers WHERE n IN (SELECT ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM)",
         DRAVO_ROAD_NONE, &lost},
        {functionsFault, "{call no_such_function(1)}", DRAVO_ROAD_NONE, &lost},
        {dropFault, "SELECT n FROM numbers LATERAL VIEW explode(l) v AS e WHERE n = ?", DRAVO_ROAD_FALLBACK,
         nullptr},
    };
    Connect({{"UseNativeQuery", "0"}});
    ASSERT_NO_FATAL_FAILURE(CreateTempTable());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.m_sql) + " with " + c.m_fault);
        m_server.WriteScript(std::string(R"({"faults": [)") + c.m_fault + "]}");
        std::string error;
        DiagState state = Korva::Support::DIAG_01000;
        std::unique_ptr<Korva::DSI::IQueryExecutor> executor = Prepare(c.m_sql, false, error, &state);
        m_server.WriteScript("{}");
        EXPECT_EQ(nullptr == c.m_state, error.empty()) << error;
        if (nullptr != c.m_state)
        {
            EXPECT_EQ(*c.m_state, state) << error;
        }
        EXPECT_EQ(c.m_road, RoadOf(executor.get()));
    }
}
} // namespace ZEVO_UNITY_ID
