// Joins end to end from SQL text: every join kind runs on the engine over memory tables, with the
// optimizer, cached table leaves and indexed joins switched on and off, and gives the same multiset
// of rows as SQLite. Each query runs three times from one prepared statement, as a re-executed
// prepared statement does, and must return the same rows each time.
#include "EngineStoreDoubles.h"

#include "AEBuilderDoubles.h"
#include "EngineCaseFile.h"
#include "ErrorExpect.h"
#include "SqliteMirror.h"

#include "SQLEngine/DSIExtPassdownInformation.h"
#include "SQLEngine/Parser/PSParser.h"
#include "SQLEngine/Parser/PSRootParseNode.h"
#include "dsi/Data/IColumn.h"
#include "dsi/Data/IColumns.h"
#include "sqlengine/AEBuilder/AEAetBuilder.h"
#include "sqlengine/ETree/Result/ETResultFactory.h"
#include "sqlengine/ETree/Result/ETResultSet.h"
#include "support/AttributeData.h"
#include "support/TypedDataWrapper/SqlData.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace Korva;
using EngineCases::CaseRow;
using EngineStoreTest::Cell;
using EngineStoreTest::WritableTable;
using Support::korva_wstring;

// The rows are picked so that each join kind has work to do. l.a and r.c each repeat a key (2 in
// l, 3 in r), each have a key without a partner (1 in l, 4 in r) and each hold a NULL. Table e
// stays empty to test padding against no rows, f1 and f2 share just the key 2, and g1 and g2 put
// NULLs on both sides. Some tests below expect exact rows in an exact order, so adding or moving
// rows here changes their expected lists.
const char* const JOIN_ENGINE_TABLES = "table l (a INTEGER, b VARCHAR(10))\n"
                                       "----\n"
                                       "1\tx\n"
                                       "2\ty\n"
                                       "2\tz\n"
                                       "3\tNULL\n"
                                       "NULL\tn\n"
                                       "\n"
                                       "table r (c INTEGER, d VARCHAR(10))\n"
                                       "----\n"
                                       "2\tp\n"
                                       "3\tq\n"
                                       "3\tr\n"
                                       "4\ts\n"
                                       "NULL\tt\n"
                                       "\n"
                                       "table s (x INTEGER, y VARCHAR(10))\n"
                                       "----\n"
                                       "3\tm\n"
                                       "5\tk\n"
                                       "\n"
                                       "table e (x INTEGER, y VARCHAR(10))\n"
                                       "\n"
                                       "table f1 (v INTEGER)\n"
                                       "----\n"
                                       "1\n"
                                       "2\n"
                                       "\n"
                                       "table f2 (w INTEGER)\n"
                                       "----\n"
                                       "2\n"
                                       "3\n"
                                       "\n"
                                       "table g1 (v INTEGER)\n"
                                       "----\n"
                                       "NULL\n"
                                       "3\n"
                                       "\n"
                                       "table g2 (w INTEGER)\n"
                                       "----\n"
                                       "3\n"
                                       "NULL\n"
                                       "NULL\n";

// The data-engine switches a run reads: indexed joins, cached table leaves, join reordering and
// filter push-down.
struct JoinEngineSwitches
{
    // Each switch is the text "Y" or "N", which SetSwitch hands unchanged to the engine property.
    const char* m_indexedJoins;
    const char* m_cachedLeaves;
    const char* m_optimize;
};

// Six of the eight combinations, in which each switch occurs both on and off. The first entry,
// with everything off, is the same setting the order and tree tests use as their plain baseline.
const JoinEngineSwitches JOIN_ENGINE_SWITCHES[] = {
    {"N", "N", "N"}, {"N", "N", "Y"}, {"N", "Y", "Y"}, {"Y", "N", "Y"}, {"Y", "Y", "N"}, {"Y", "N", "N"},
};

// Used in SCOPED_TRACE messages, so that a failing query also tells under which of the six entries
// it failed.
std::string JoinSwitchesText(const JoinEngineSwitches& in_switches)
{
    return std::string("indexed ") + in_switches.m_indexedJoins + ", cached " + in_switches.m_cachedLeaves +
           ", optimize " + in_switches.m_optimize;
}

// GoogleTest builds a new fixture object for each test, so the tables are loaded afresh and a
// property set by one test does not reach the next. Within a test all queries share m_store,
// including its engine properties.
class ETJoinEngineTest : public ::testing::Test
{
protected:
    // Feeds the same parsed tables to SQLite and to the memory engine, so both answer a query from
    // equal data and a difference in rows comes from how the query was run.
    void SetUp() override
    {
        // The path matters although the log level is off: ExecutionTree looks for the tree log in
        // this folder.
        Support::KorvaSettingReader::SetLogPath(m_folder.Path());
        Support::KorvaSettingReader::SetLogLevel("LOG_OFF");
        for (const EngineCases::EngineCase& table :
             EngineCases::ParseEngineCases(JOIN_ENGINE_TABLES, "joins"))
        {
            m_sqlite.Load(table);
            std::vector<EngineStoreTest::MemoryColumn> columns;
            for (const EngineCases::CaseColumn& column : table.m_columns)
            {
                // Two types are known here. A type text other than INTEGER becomes a VARCHAR of
                // length 10, which fits the VARCHAR(10) columns of the tables above. Another
                // column type needs a branch here, in the cell conversion below and in
                // JoinCellText.
                columns.push_back(
                    {column.m_name,
                     ("INTEGER" == column.m_type) ? korva_int16(SQL_INTEGER) : korva_int16(SQL_VARCHAR),
                     ("INTEGER" == column.m_type) ? 0u : 10u});
            }
            // The pointer that Add returns is kept just to fill in the rows of the table the
            // engine now serves.
            WritableTable* memory = m_store.m_engine.Add(new WritableTable(table.m_sql, columns));
            for (const CaseRow& row : table.m_rows)
            {
                std::vector<Cell> cells;
                for (size_t i = 0; i < row.size(); ++i)
                {
                    // A NULL goes in as an empty optional and text as its characters. What is left
                    // is an integer with a value, stored as the native bytes of a korva_int32: the
                    // text "2" becomes the number 2, which JoinCellText later prints as "2" again.
                    // The NULL test covers integer columns too, because the conversion below
                    // dereferences the optional.
                    if (!row[i].has_value() || (SQL_VARCHAR == columns[i].m_sqlType))
                    {
                        cells.push_back(row[i]);
                        continue;
                    }
                    cells.push_back(ETreeTest::Bytes<korva_int32>(std::stoi(*row[i])));
                }
                memory->m_rows.push_back(cells);
            }
        }
    }

    // The property stays on the shared engine until the next call with the same key. Its value is
    // a wide string, so the narrow text is widened first.
    void SetSwitch(SQLEngine::DSIExtDataEnginePropertyKey in_key, const char* in_value)
    {
        m_store.m_engine.SetProperty(
            in_key, Support::AttributeData::MakeNewWStringAttributeData(new korva_wstring(in_value)));
    }

    // The rows of the query, run three times from one prepared statement under the switches; the
    // runs must agree.
    std::vector<CaseRow> Query(const std::string& in_sql, const JoinEngineSwitches& in_switches)
    {
        // All three switches are set on each call, even those that are "N", because the engine
        // keeps its properties between queries and a "Y" from the previous entry would otherwise
        // carry over.
        SetSwitch(SQLEngine::DSIEXT_PROP_INDEXED_JOINS, in_switches.m_indexedJoins);
        SetSwitch(SQLEngine::DSIEXT_PROP_CACHE_TABLE_LEAVES, in_switches.m_cachedLeaves);
        SetSwitch(SQLEngine::DSIEXT_PROP_REORDER_AND_OPTIMIZE, in_switches.m_optimize);
        Support::SharedPtr<SQLEngine::DSIExtDataEngineContext> context(
            new SQLEngine::DSIExtDataEngineContext(&m_store.m_chain.m_statement, &m_store.m_engine));
        SQLEngine::DSIExtExecutorContext executorContext(context, nullptr);
        executorContext.SetWarningListener(&m_store.m_warnings);
        // As the query executor does: the optimizer asks it what the data store takes over.
        Support::AutoPtr<SQLEngine::DSIExtPassdownInformation> passdown =
            m_store.m_engine.CreatePassdownInformation();
        executorContext.SetPassdownInformation(passdown.Get());

        // The text takes the full path here: parse tree, then statement tree, then executable
        // result. This happens once, before the loop, and that is what makes the later passes
        // re-executions and not new queries.
        std::unique_ptr<SQLEngine::PSRootParseNode> tree(
            SQLEngine::PSParser::Parse(&m_store.m_chain.m_connection, korva_wstring(in_sql), true));
        m_store.m_engine.StartContext();
        Support::AutoPtr<SQLEngine::AEStatement> statement =
            SQLEngine::AEAetBuilder::Build(tree->GetRootNode(), &m_store.m_engine);
        // The result is created from raw pointers to the statement and the executor context. It is
        // declared after them, so it is destroyed before them; keep that order when adding locals.
        std::unique_ptr<SQLEngine::ETResult> result(
            SQLEngine::ETResultFactory::Create(statement.Get(), &executorContext));
        std::vector<CaseRow> first;
        // Each run makes the same calls in the same order: Materialize, set the cursor type, fetch
        // to the end, close the cursor. State that a join wrongly kept from one run, such as a
        // scan position or a matched mark, would show up as different rows in run 1 or 2.
        for (int run = 0; run < 3; ++run)
        {
            result->Materialize();
            result->SetCursorType(DSI::DSI_FORWARD_ONLY);
            DSI::IColumns* columns = result->GetSelectColumns();
            std::vector<CaseRow> rows;
            // Move comes before the first read, so the cursor starts in front of the first row. A
            // query without rows leaves the vector empty.
            while (result->Move(DSI::DSI_DIR_NEXT, 0))
            {
                CaseRow row;
                for (korva_uint16 i = 0; i < columns->GetColumnCount(); ++i)
                {
                    SQLEngine::ETDataRequest request(columns->GetColumn(i)->GetMetadata(), false);
                    // Cleared before the read, so that a NULL seen by JoinCellText comes from
                    // RetrieveData.
                    request.GetSqlData()->SetNull(false);
                    result->RetrieveData(i, request.GetSqlData(), 0, -1);
                    row.push_back(JoinCellText(request));
                }
                rows.push_back(row);
            }
            result->CloseCursor();
            if (0 == run)
            {
                first = rows;
            }
            else
            {
                // Vectors compare element by element, so the later runs must repeat the order of
                // the rows too, which is stricter than the multiset comparison with SQLite.
                EXPECT_EQ(first, rows) << in_sql << " (run " << run << ")";
            }
        }
        return first;
    }

    // The execution tree the query ran with, as the tree log writes it.
    std::string ExecutionTree(const std::string& in_sql, const JoinEngineSwitches& in_switches)
    {
        // The tree log is switched on just around this one query and off again afterwards, so
        // other queries of the test do not write to it.
        SetSwitch(SQLEngine::DSIEXT_PROP_LOG_EXECUTION_TREE, "Y");
        const std::string path = m_folder.Path() + "/ETree.log";
        // Removing the old file first keeps the trees of earlier queries out of the text returned
        // here. On the first call there is no file yet, which std::filesystem::remove reports as
        // false without throwing.
        std::filesystem::remove(path);
        Query(in_sql, in_switches);
        SetSwitch(SQLEngine::DSIEXT_PROP_LOG_EXECUTION_TREE, "N");
        std::ifstream file(path);
        std::stringstream content;
        // A log that does not exist or is empty gives an empty string, in which no join name is
        // found.
        content << file.rdbuf();
        return content.str();
    }

    // One cell as the case files write it: integers in decimal, text as is.
    static EngineCases::CaseCell JoinCellText(const SQLEngine::ETDataRequest& in_request)
    {
        Support::SqlData* data = in_request.GetSqlData();
        if (data->IsNull())
        {
            // An empty optional stands for SQL NULL and so stays distinct from an empty text.
            return std::nullopt;
        }
        switch (in_request.GetMetadata()->GetSqlType())
        {
        case SQL_INTEGER:
        {
            korva_int32 value = 0;
            // The buffer is untyped bytes, and memcpy reads the integer without relying on its
            // alignment.
            std::memcpy(&value, data->GetBuffer(), sizeof(value));
            return std::to_string(value);
        }
        // No table above declares a BIGINT column, so a cell of this type can come only from an
        // expression in the select list, such as l.a + r.c.
        case SQL_BIGINT:
        {
            korva_int64 value = 0;
            std::memcpy(&value, data->GetBuffer(), sizeof(value));
            return std::to_string(value);
        }
        default:
            // The length is taken from the data, so the text needs no terminator. A type without a
            // case of its own also ends here and is read as characters.
            return std::string(static_cast<const char*>(data->GetBuffer()), data->GetLength());
        }
    }

    // Members are built in this order and destroyed in reverse, so the settings scope and the
    // folder outlive the engine and the SQLite mirror.
    DSITest::SettingsScope m_settings;
    DSITest::TempFolder m_folder;
    EngineStoreTest::EngineChain m_store;
    EngineCases::SqliteMirror m_sqlite;
};

// An engine query and the same query as SQLite writes it (empty: the same text).
struct JoinEngineCase
{
    const char* m_sql;
    const char* m_sqliteSql;
};

// SQLite is the reference for the rows but not for their order, which may change with the join
// algorithm. Exact orders are pinned by the two tests that follow.
TEST_F(ETJoinEngineTest, EveryJoinKindGivesSqlitesRowsUnderEverySwitch)
{
    // For l.a = r.c the inner join gives four rows: 2 matches p twice, and 3 matches q and r. The
    // left outer join adds the rows of l with 1 and NULL, the right outer join adds 4 and NULL of
    // r, and the full join has all eight. g1 and g2 share 3 but their NULLs never match, so their
    // inner join has one row. With AND l.b = l.b the row 3 of l fails to match, since its b is
    // NULL and the comparison is unknown, and is padded instead.
    const JoinEngineCase cases[] = {
        {"SELECT * FROM l INNER JOIN r ON l.a = r.c", ""},
        {"SELECT * FROM l JOIN r ON r.c = l.a", ""},
        {"SELECT l.a, r.d FROM l LEFT OUTER JOIN r ON l.a = r.c", ""},
        {"SELECT * FROM {oj l LEFT OUTER JOIN r ON l.a = r.c}",
         "SELECT * FROM l LEFT OUTER JOIN r ON l.a = r.c"},
        {"SELECT * FROM l RIGHT OUTER JOIN r ON l.a = r.c", ""},
        {"SELECT r.d, l.b FROM l RIGHT OUTER JOIN r ON l.a = r.c", ""},
        {"SELECT * FROM l FULL OUTER JOIN r ON l.a = r.c", ""},
        {"SELECT * FROM l CROSS JOIN r", ""},
        {"SELECT * FROM l, r WHERE l.a = r.c AND r.d <> 'q'", ""},
        {"SELECT * FROM l INNER JOIN r ON l.a < r.c", ""},
        {"SELECT * FROM l INNER JOIN r ON l.a = r.c AND l.b < r.d", ""},
        {"SELECT * FROM l LEFT OUTER JOIN r ON l.a = r.c AND r.d <> 'q'", ""},
        {"SELECT * FROM l LEFT OUTER JOIN e ON l.a = e.x", ""},
        {"SELECT * FROM e RIGHT OUTER JOIN l ON l.a = e.x", ""},
        {"SELECT * FROM e FULL OUTER JOIN l ON l.a = e.x", ""},
        {"SELECT * FROM l FULL OUTER JOIN e ON l.a = e.x", ""},
        {"SELECT * FROM l INNER JOIN e ON l.a = e.x", ""},
        {"SELECT * FROM l LEFT OUTER JOIN r ON l.a = r.c WHERE r.c IS NULL", ""},
        {"SELECT l.a + r.c, l.b FROM l LEFT OUTER JOIN r ON l.a = r.c", ""},
        {"SELECT l.a, r.d, s.y FROM l JOIN r ON l.a = r.c LEFT OUTER JOIN s ON r.c = s.x", ""},
        {"SELECT l.a, r.d, s.y FROM l LEFT OUTER JOIN r ON l.a = r.c JOIN s ON s.x = r.c", ""},
        {"SELECT l.a, s.y FROM l FULL OUTER JOIN s ON l.a = s.x WHERE l.a IS NULL OR s.x IS NULL", ""},
        {"SELECT l.b FROM l WHERE EXISTS (SELECT * FROM r JOIN s ON r.c = s.x WHERE r.c = l.a)", ""},
        {"SELECT q.a, q.d FROM (SELECT l.a, r.d FROM l JOIN r ON l.a = r.c) q WHERE q.d <> 'p'", ""},
        {"SELECT * FROM l JOIN r ON r.c > l.a", ""},
        {"SELECT * FROM l JOIN r ON r.c >= l.a", ""},
        {"SELECT * FROM l LEFT OUTER JOIN r ON l.a <= r.c", ""},
        {"SELECT * FROM l LEFT OUTER JOIN r ON r.c < l.a", ""},
        {"SELECT * FROM l RIGHT OUTER JOIN r ON l.a > r.c", ""},
        {"SELECT * FROM l JOIN r ON l.a <> r.c", ""},
        {"SELECT * FROM l JOIN r ON NOT (l.a <> r.c)", ""},
        {"SELECT * FROM l JOIN r ON l.a = r.c OR l.b = r.d", ""},
        {"SELECT * FROM l JOIN r ON l.a + r.c = 5", ""},
        {"SELECT * FROM l JOIN r ON l.a = r.c AND r.c > 2", ""},
        {"SELECT * FROM l JOIN r ON l.a = r.c AND l.a < r.c", ""},
        {"SELECT * FROM l LEFT OUTER JOIN r ON l.a = r.c AND l.b = l.b", ""},
        {"SELECT * FROM g1 JOIN g2 ON g1.v = g2.w", ""},
        {"SELECT * FROM g1 LEFT OUTER JOIN g2 ON g1.v = g2.w", ""},
        {"SELECT l.a, r.c, s.x FROM l JOIN r ON l.a = r.c JOIN s ON s.x = l.a", ""},
        {"SELECT l.a, r.c FROM l RIGHT OUTER JOIN r ON l.a = r.c WHERE l.a IS NULL", ""},
        // Self-joins: each occurrence of a table reads it with a cursor of its own.
        {"SELECT x.v, y.v FROM f1 x, f1 y", ""},
        {"SELECT x.a, y.b FROM l x JOIN l y ON x.a = y.a", ""},
        {"SELECT x.a, y.a FROM l x LEFT OUTER JOIN l y ON x.a < y.a", ""},
        {"SELECT x.a, y.a FROM l x FULL OUTER JOIN l y ON x.a = y.a + 1", ""},
        {"SELECT x.a, y.b, z.b FROM l x JOIN l y ON x.a = y.a JOIN l z ON y.a = z.a", ""},
    };
    for (const JoinEngineCase& c : cases)
    {
        // The first character is read without a null check, so a case must give "" and not a null
        // pointer when both engines take the same text. Only the {oj ...} escape needs a second
        // one here.
        const std::string sqliteSql = ('\0' == c.m_sqliteSql[0]) ? c.m_sql : c.m_sqliteSql;
        const std::vector<CaseRow> expected = m_sqlite.Query(sqliteSql);
        for (const JoinEngineSwitches& switches : JOIN_ENGINE_SWITCHES)
        {
            SCOPED_TRACE(std::string(c.m_sql) + " with " + JoinSwitchesText(switches));
            std::vector<CaseRow> rows;
            // An error raised by the engine is caught and turned into its key and parameters. The
            // ASSERT then leaves the whole test, while a mere difference in rows lets the
            // remaining cases run.
            ErrorExpect::Raised raised = ErrorExpect::Run([&] { rows = Query(c.m_sql, switches); });
            ASSERT_FALSE(raised.m_raised) << raised.m_key << " " << ::testing::PrintToString(raised.m_params);
            EXPECT_TRUE(EngineCases::SameRowMultiset(expected, rows))
                << "engine: " << ::testing::PrintToString(rows)
                << "\nsqlite: " << ::testing::PrintToString(expected);
        }
    }
}

// The left side is walked first: 1 has no partner and is padded at once, then 2 matches 2. The
// right row 3 was matched by nothing and follows at the end. This exact order must hold under all
// six switch entries.
TEST_F(ETJoinEngineTest, FullOuterJoinPadsEachSideInItsOrder)
{
    for (const JoinEngineSwitches& switches : JOIN_ENGINE_SWITCHES)
    {
        SCOPED_TRACE(JoinSwitchesText(switches));
        EXPECT_EQ((std::vector<CaseRow>{{std::string("1"), std::nullopt},
                                        {std::string("2"), std::string("2")},
                                        {std::nullopt, std::string("3")}}),
                  Query("SELECT f1.v, f2.w FROM f1 FULL OUTER JOIN f2 ON f1.v = f2.w", switches));
    }
}

// In the second query the NULLs of l.b have two sources. Rows q and r do match, with the row 3 of
// l whose b is NULL, while s (key 4) and t (key NULL) have no partner and are padded.
TEST_F(ETJoinEngineTest, NestedLoopJoinsKeepTheOuterSidesOrder)
{
    const JoinEngineSwitches plain = {"N", "N", "N"};
    // l is the outer side: 1 finds nothing, the two rows with 2 each find p, 3 finds q and then r
    // in their stored order, and NULL finds nothing.
    EXPECT_EQ((std::vector<CaseRow>{{std::string("2"), std::string("p")},
                                    {std::string("2"), std::string("p")},
                                    {std::string("3"), std::string("q")},
                                    {std::string("3"), std::string("r")}}),
              Query("SELECT l.a, r.d FROM l JOIN r ON l.a = r.c", plain));
    // The right outer join walks the right rows and still shows the left columns first.
    EXPECT_EQ((std::vector<CaseRow>{{std::string("y"), std::string("p")},
                                    {std::string("z"), std::string("p")},
                                    {std::nullopt, std::string("q")},
                                    {std::nullopt, std::string("r")},
                                    {std::nullopt, std::string("s")},
                                    {std::nullopt, std::string("t")}}),
              Query("SELECT l.b, r.d FROM l RIGHT OUTER JOIN r ON l.a = r.c", plain));
}
// Which join the materializer builds: indexed only when switched on, for inner and one-sided outer
// joins whose condition is a conjunction of comparisons with one side on each operand.
TEST_F(ETJoinEngineTest, AnIndexIsUsedOnlyWhereTheConditionCanDriveASeek)
{
    struct TreeCase
    {
        const char* m_sql;
        // Node name expected in the tree of the indexed run.
        const char* m_join;
        // Whether that tree must also hold an ETIndexedResult node.
        bool m_indexed;
    };
    // The refused conditions differ in kind. In l.a + r.c = 5 one operand mixes both sides, r.c =
    // 3 never mentions l, and <> and OR are not conjunctions of seekable comparisons. One unfit
    // part is enough: AND l.b = l.b rules out the index although l.a = r.c alone would get one.
    // Likewise l.a = r.c and r.c > l.a each get an index alone, but not when joined by AND.
    const TreeCase cases[] = {
        {"SELECT * FROM l JOIN r ON l.a = r.c", "ETIndexedInnerJoin", true},
        {"SELECT * FROM l JOIN r ON l.a = r.c AND l.b = r.d", "ETIndexedInnerJoin", true},
        {"SELECT * FROM l JOIN r ON r.c > l.a", "ETIndexedInnerJoin", true},
        {"SELECT * FROM l LEFT OUTER JOIN r ON l.a = r.c", "ETIndexedLeftOuterJoin", true},
        {"SELECT * FROM l RIGHT OUTER JOIN r ON l.a = r.c", "ETIndexedRightOuterJoin", true},
        {"SELECT * FROM l FULL OUTER JOIN r ON l.a = r.c", "ETFullOuterJoin", false},
        {"SELECT * FROM l CROSS JOIN r", "ETCrossJoin", false},
        {"SELECT * FROM l JOIN r ON l.a <> r.c", "ETInnerJoin", false},
        {"SELECT * FROM l JOIN r ON NOT (l.a <> r.c)", "ETInnerJoin", false},
        {"SELECT * FROM l JOIN r ON l.a = r.c OR l.b = r.d", "ETInnerJoin", false},
        {"SELECT * FROM l JOIN r ON l.a + r.c = 5", "ETInnerJoin", false},
        {"SELECT * FROM l JOIN r ON r.c = 3", "ETInnerJoin", false},
        {"SELECT * FROM l JOIN r ON l.a = r.c AND l.b = l.b", "ETInnerJoin", false},
        {"SELECT * FROM l JOIN r ON l.a = r.c AND r.c > l.a", "ETInnerJoin", false},
        {"SELECT * FROM l JOIN r ON l.a IN (r.c, 1)", "ETInnerJoin", false},
    };
    // The two settings differ in the index switch alone, so an indexed node found in one tree and
    // not in the other is due to it.
    const JoinEngineSwitches indexed = {"Y", "N", "N"};
    const JoinEngineSwitches plain = {"N", "N", "N"};
    for (const TreeCase& c : cases)
    {
        SCOPED_TRACE(c.m_sql);
        const std::string tree = ExecutionTree(c.m_sql, indexed);
        // The line break after the name keeps a longer node name that starts with the same letters
        // from matching.
        EXPECT_NE(std::string::npos, tree.find(std::string(c.m_join) + "\n")) << tree;
        // Checked both ways: the node must be there for the indexed cases and must be absent for
        // the others.
        EXPECT_EQ(c.m_indexed, std::string::npos != tree.find("ETIndexedResult")) << tree;
        // The shorter prefix ETIndexed covers the indexed joins and the indexed result alike. Each
        // query is run again for this, with the switch off.
        EXPECT_EQ(std::string::npos, ExecutionTree(c.m_sql, plain).find("ETIndexed"));
    }
}
} // namespace
} // namespace ZEVO_UNITY_ID
