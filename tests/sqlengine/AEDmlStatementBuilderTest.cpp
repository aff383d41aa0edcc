// The DML statement builder beyond its tree cases: a read-only connection refuses every statement
// before anything else is looked at; the target is opened for writing and a source for reading;
// and statements built from SQL text run through the materializer over writable memory tables.
// The memory tables first: their type constants are the ODBC header's macros once it is in.
#include "EngineStoreDoubles.h"

#include "AEBuilderDoubles.h"
#include "ErrorExpect.h"

#include "SQLEngine/Parser/PSParser.h"
#include "SQLEngine/Parser/PSRootParseNode.h"
#include "sqlengine/AEBuilder/AEAetBuilder.h"
#include "sqlengine/ETree/Result/ETResultFactory.h"
#include "sqlengine/ETree/Result/ETRowCountResult.h"

#include <gtest/gtest.h>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace AEBuilderDoubles;
using Korva::EngineStoreTest::Cell;
using Korva::EngineStoreTest::WritableTable;
using Korva::ETreeTest::Bytes;

TEST(AEDmlStatementBuilderTest, AReadOnlyConnectionRefusesEveryStatementBeforeItsTable)
{
    struct Case
    {
        const char* m_sql;
        const char* m_keyword;
    };
    // INSERT appears with DEFAULT VALUES and with a query as its source; both forms must stop at
    // the same check and report the same keyword.
    const Case cases[] = {
        {"INSERT INTO missing DEFAULT VALUES", "INSERT"},
        {"INSERT INTO missing (a) SELECT 1", "INSERT"},
        {"UPDATE missing SET a = 1 WHERE b = 2", "UPDATE"},
        {"DELETE FROM missing", "DELETE"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_sql);
        TreeBuilderBed bed;
        bed.SetConnectionUInt32(Korva::DSI::DSI_CONN_ACCESS_MODE, SQL_MODE_READ_ONLY);
        ErrorExpect::Raised raised = ErrorExpect::Run([&] { bed.Build(c.m_sql); });
        EXPECT_EQ("InvalidOpDriverReadOnly", raised.m_key);
        EXPECT_EQ(Korva::Support::DIAG_42000, raised.m_state);
        EXPECT_EQ(std::vector<std::string>{c.m_keyword}, raised.m_params);
        // No table may have been opened, neither the target nor one read by a source or condition.
        EXPECT_TRUE(bed.m_engine.m_opened.empty());
    }
}

TEST(AEDmlStatementBuilderTest, TheTargetIsOpenedForWritingAndEveryOtherTableForReading)
{
    struct Case
    {
        const char* m_sql;
        std::vector<std::string> m_opened;
        std::vector<DSIExtTableOpenType> m_types;
    };
    // An opened table is recorded with its qualifiers in front, separated by bars: t gives "||t"
    // and s.t gives "|s|t". The names and the open types are parallel lists, so the target's
    // READ_WRITE must stand first and the table of the query, SET value or condition second.
    const Case cases[] = {
        {"INSERT INTO t SELECT a, k, d FROM u",
         {"||t", "||u"},
         {DSIEXT_TABLE_OPEN_READ_WRITE, DSIEXT_TABLE_OPEN_READ_ONLY}},
        {"INSERT INTO t DEFAULT VALUES", {"||t"}, {DSIEXT_TABLE_OPEN_READ_WRITE}},
        {"UPDATE t SET a = (SELECT MAX(k) FROM u)",
         {"||t", "||u"},
         {DSIEXT_TABLE_OPEN_READ_WRITE, DSIEXT_TABLE_OPEN_READ_ONLY}},
        {"DELETE FROM s.t WHERE EXISTS (SELECT * FROM u)",
         {"|s|t", "||u"},
         {DSIEXT_TABLE_OPEN_READ_WRITE, DSIEXT_TABLE_OPEN_READ_ONLY}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_sql);
        TreeBuilderBed bed;
        ErrorExpect::Raised raised = ErrorExpect::Run([&] { bed.Build(c.m_sql); });
        // Building must succeed before the lists mean anything; the key is printed because the
        // lambda has already swallowed the error.
        ASSERT_FALSE(raised.m_raised) << raised.m_key;
        EXPECT_EQ(c.m_opened, bed.m_engine.m_opened);
        EXPECT_EQ(c.m_types, bed.m_engine.m_openTypes);
    }
}

// Statements built from SQL text over the engine's writable memory tables, each materialized and
// run once.
class AEDmlStatementEngineRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The log is pointed at the fixture's temporary folder before any table or statement is
        // made.
        Korva::Support::KorvaSettingReader::SetLogPath(m_folder.Path());
        Korva::Support::KorvaSettingReader::SetLogLevel("LOG_OFF");
        // The fixture keeps the returned pointers so that the tests can set defaults and compare
        // stored rows directly, without a query.
        m_target =
            m_store.m_engine.Add(new WritableTable("t", {{"a", SQL_INTEGER, 0}, {"b", SQL_VARCHAR, 10}}));
        m_source =
            m_store.m_engine.Add(new WritableTable("src", {{"x", SQL_INTEGER, 0}, {"y", SQL_VARCHAR, 10}}));
        // An integer cell holds the bytes of its 32-bit value and a text cell holds the string, so
        // expected rows must be written in the same form.
        m_source->m_rows.push_back({Bytes<korva_int32>(1), std::string("one")});
        m_source->m_rows.push_back({Bytes<korva_int32>(2), std::string("two")});
    }

    // The row count of the statement, built from the text and run once.
    korva_uint32 Run(const std::string& in_sql)
    {
        // The count stays 0 when the statement raises. The failure below is not fatal, so the
        // calling test goes on and its comparison with the expected count fails as well.
        korva_uint32 count = 0;
        ErrorExpect::Raised raised = ErrorExpect::Run([&] { count = RunUnchecked(in_sql); });
        EXPECT_FALSE(raised.m_raised)
            << in_sql << ": " << raised.m_key << " " << ::testing::PrintToString(raised.m_params);
        return count;
    }

    // The whole path from text to count: parse, build the algebraic tree, make an executable
    // result from it, materialize it and read the count. Errors pass through to the caller; Run
    // turns them into a test failure.
    korva_uint32 RunUnchecked(const std::string& in_sql)
    {
        // The parse tree, the statement and the result are declared in the order in which they
        // depend on each other, so they are destroyed in reverse: the result goes before the
        // statement whose raw pointer it was made from.
        std::unique_ptr<Korva::SQLEngine::PSRootParseNode> tree(
            Korva::SQLEngine::PSParser::Parse(&m_store.m_chain.m_connection, korva_wstring(in_sql), true));
        // This is done for each statement and before Build, which is given the same engine.
        m_store.m_engine.StartContext();
        AutoPtr<AEStatement> statement =
            Korva::SQLEngine::AEAetBuilder::Build(tree->GetRootNode(), &m_store.m_engine);
        std::unique_ptr<Korva::SQLEngine::ETResult> result(
            Korva::SQLEngine::ETResultFactory::Create(statement.Get(), &m_store.m_executorContext));
        result->Materialize();
        return result->GetRowCount();
    }

    // The order of these members matters: destruction runs backwards, so the store with its engine
    // is gone before the temporary folder, and the folder before the settings scope.
    Korva::DSITest::SettingsScope m_settings;
    Korva::DSITest::TempFolder m_folder;
    Korva::EngineStoreTest::EngineChain m_store;
    WritableTable* m_target = nullptr;
    WritableTable* m_source = nullptr;
};

TEST_F(AEDmlStatementEngineRunTest, InsertUpdateAndDeleteChangeTheTargetTable)
{
    // Defaults are indexed by column position: 0 is a and 1 is b.
    m_target->m_defaults[0] = Bytes<korva_int32>(7);
    m_target->m_defaults[1] = std::string("dflt");

    EXPECT_EQ(1u, Run("INSERT INTO t DEFAULT VALUES"));
    // The schema-qualified name reaches the same table object, as the two equal rows below show.
    EXPECT_EQ(1u, Run("INSERT INTO s.t DEFAULT VALUES"));
    EXPECT_EQ((std::vector<std::vector<Cell>>{{Bytes<korva_int32>(7), std::string("dflt")},
                                              {Bytes<korva_int32>(7), std::string("dflt")}}),
              m_target->m_rows);

    // The new value is computed from the stored one: 7 + 10 gives 17 in both rows.
    EXPECT_EQ(2u, Run("UPDATE t SET a = a + 10, b = 'x'"));
    EXPECT_EQ((std::vector<std::vector<Cell>>{{Bytes<korva_int32>(17), std::string("x")},
                                              {Bytes<korva_int32>(17), std::string("x")}}),
              m_target->m_rows);
    EXPECT_EQ(2u, Run("UPDATE t SET b = DEFAULT"));
    EXPECT_EQ(std::string("dflt"), m_target->m_rows[1][1]);

    EXPECT_EQ(2u, Run("DELETE FROM t"));
    EXPECT_TRUE(m_target->m_rows.empty());
    EXPECT_EQ(2u, m_source->m_rows.size());
}

TEST_F(AEDmlStatementEngineRunTest, SourcesAndConditionsReadTheirOwnTables)
{
    // Just a gets a default. It is needed for the insert below that lists b alone, whose row is
    // stored with a = 7.
    m_target->m_defaults[0] = Bytes<korva_int32>(7);

    EXPECT_EQ(2u, Run("INSERT INTO t SELECT x, y FROM src"));
    EXPECT_EQ(1u, Run("INSERT INTO t (b) SELECT y FROM src WHERE x = 2"));
    EXPECT_EQ(1u, Run("INSERT INTO t VALUES (3, 'three')"));
    EXPECT_EQ(1u, Run("INSERT INTO s.t VALUES (4, NULL)"));
    // The values follow the written column list and not the table's order: 'five' goes to b and 5
    // to a.
    EXPECT_EQ(1u, Run("INSERT INTO t (b, a) VALUES ('five', 5)"));
    EXPECT_EQ((std::vector<std::vector<Cell>>{{Bytes<korva_int32>(1), std::string("one")},
                                              {Bytes<korva_int32>(2), std::string("two")},
                                              {Bytes<korva_int32>(7), std::string("two")},
                                              {Bytes<korva_int32>(3), std::string("three")},
                                              {Bytes<korva_int32>(4), Cell()},
                                              {Bytes<korva_int32>(5), std::string("five")}}),
              m_target->m_rows);

    // The rows with a > 3 are those with 7, 4 and 5, but the count is 2: b is NULL in the row with
    // 4, so b <> 'x' is unknown there and the row is left alone.
    EXPECT_EQ(2u, Run("UPDATE t SET b = 'big' WHERE a > 3 AND b <> 'x'"));
    EXPECT_EQ(std::string("big"), m_target->m_rows[2][1]);
    EXPECT_EQ(std::string("big"), m_target->m_rows[5][1]);
    // The subquery yields the single value 'one', which replaces the NULL that the previous update
    // passed over.
    EXPECT_EQ(1u, Run("UPDATE t SET b = (SELECT y FROM src WHERE x = 1) WHERE a = 4"));
    EXPECT_EQ(std::string("one"), m_target->m_rows[4][1]);

    // At this point b holds one, two, big, three, one, big. The correlated EXISTS matches the
    // three rows whose text is in src, and a = 3 adds the row with 'three', which makes 4. The two
    // rows with 'big' remain.
    EXPECT_EQ(4u, Run("DELETE FROM t WHERE EXISTS (SELECT * FROM src WHERE src.y = t.b) OR a = 3"));
    EXPECT_EQ((std::vector<std::vector<Cell>>{{Bytes<korva_int32>(7), std::string("big")},
                                              {Bytes<korva_int32>(5), std::string("big")}}),
              m_target->m_rows);
}

TEST_F(AEDmlStatementEngineRunTest, IndexesAndTablesAreCreatedAndDropped)
{
    // The properties are set before the first statement is built, because the builder checks
    // support first. The index property needs both bits here, as one test creates and drops.
    m_store.m_chain.m_connection.SetProperty(
        Korva::DSI::DSI_DDL_INDEX,
        Korva::Support::AttributeData::MakeNewUInt32AttributeData(SQL_DI_CREATE_INDEX | SQL_DI_DROP_INDEX));
    m_store.m_chain.m_connection.SetProperty(
        Korva::DSI::DSI_DROP_TABLE,
        Korva::Support::AttributeData::MakeNewUInt32AttributeData(SQL_DT_DROP_TABLE));
    // Entries logged so far are taken out, so that the comparison below sees just the two index
    // operations.
    m_target->TakeLog();

    // The returned counts of these statements are ignored; Run still fails the test if one of them
    // raises.
    Run("CREATE INDEX ix ON t (b, a DESC)");
    Run("DROP INDEX ix ON t");
    EXPECT_EQ((std::vector<std::string>{"create index ix on 2", "drop index ix"}), m_target->TakeLog());

    Run("DROP TABLE src");
    EXPECT_EQ(nullptr, m_store.m_engine.Find("src"));
    // The other table must survive, so the drop has acted on the named table alone.
    EXPECT_NE(nullptr, m_store.m_engine.Find("t"));
}
} // namespace
} // namespace ZEVO_UNITY_ID
