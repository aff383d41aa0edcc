// Grouped queries from SQL text through the data engine's Prepare and the query executor, over
// memory tables: GROUP BY with every aggregate, their DISTINCT forms, NULL groups and NULL values,
// HAVING, ORDER BY over the groups, scalar aggregation over no rows, re-execution, and grouping
// beyond the row store's memory budget giving the same rows (groups folded while they fit, the later
// rows of their keys sorted).
#include "EngineStoreDoubles.h"
#include "ErrorExpect.h"
#include "ParameterDoubles.h"
#include "tests/dsi/DSITestSupport.h"
#include "tests/dsi/RowStoreTestSupport.h"

#include "dsi/Data/IColumn.h"
#include "dsi/Data/IColumns.h"
#include "dsi/Data/IResult.h"
#include "dsi/Data/IResults.h"
#include "dsi/DataEngine/IQueryExecutor.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "support/TypedDataWrapper/SqlData.h"

#include <gtest/gtest.h>
#include <sqlext.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace Korva;
using EngineStoreTest::WritableTable;
using ETreeTest::Bytes;
using ETreeTest::Cell;
using Support::korva_wstring;

typedef std::vector<std::string> Rows;

class DSIExtGroupedQueryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Support::KorvaSettingReader::SetLogPath(m_folder.Path());
        Support::KorvaSettingReader::SetLogLevel("LOG_OFF");
        m_table = m_store.m_engine.Add(
            new WritableTable("t", {{"a", SQL_INTEGER, 0}, {"b", SQL_VARCHAR, 10}, {"g", SQL_BIGINT, 0}}));
    }

    void Add(std::optional<korva_int32> in_a, std::optional<std::string> in_b, korva_int64 in_g = 0)
    {
        m_table->m_rows.push_back({in_a ? Bytes<korva_int32>(*in_a) : Cell(), in_b ? Cell(*in_b) : Cell(),
                                   Bytes<korva_int64>(in_g)});
    }

    std::unique_ptr<DSI::IQueryExecutor> Prepare(const std::string& in_sql)
    {
        return std::unique_ptr<DSI::IQueryExecutor>(m_store.m_engine.Prepare(korva_wstring(in_sql), {}));
    }

    // Runs the prepared query once; its rows as "v:v:..." text (NULL as "-").
    Rows Execute(DSI::IQueryExecutor& io_executor)
    {
        ParameterTest::FakeIter inputs;
        ParameterTest::FakeIter outputs;
        io_executor.FinalizePushedParamData();
        io_executor.Execute(&m_store.m_warnings, &inputs, &outputs, nullptr);
        DSI::IResult* result = io_executor.GetResults()->GetCurrentResult();
        result->SetCursorType(DSI::DSI_FORWARD_ONLY);
        Rows rows;
        DSI::IColumns* columns = result->GetSelectColumns();
        while (result->Move(DSI::DSI_DIR_NEXT, 0))
        {
            std::string row;
            for (korva_uint16 column = 0; column < columns->GetColumnCount(); ++column)
            {
                SQLEngine::ETDataRequest request(columns->GetColumn(column)->GetMetadata(), true);
                request.GetSqlData()->SetNull(false);
                result->RetrieveData(column, request.GetSqlData(), 0, -1);
                row += ((0 == column) ? "" : ":") + ETreeTest::ValueText(request);
            }
            rows.push_back(row);
        }
        result->CloseCursor();
        return rows;
    }

    // Prepares and runs the query three times; every run must give the same rows.
    Rows Run(const std::string& in_sql)
    {
        Rows first;
        const ErrorExpect::Raised raised = ErrorExpect::Run(
            [&]
            {
                std::unique_ptr<DSI::IQueryExecutor> executor(Prepare(in_sql));
                for (int run = 0; run < 3; ++run)
                {
                    const Rows rows = Execute(*executor);
                    if (0 == run)
                    {
                        first = rows;
                    }
                    EXPECT_EQ(first, rows) << in_sql << ": run " << run;
                }
            });
        EXPECT_FALSE(raised.m_raised)
            << in_sql << ": " << raised.m_key << " " << ::testing::PrintToString(raised.m_params);
        return first;
    }

    static Rows Sorted(Rows in_rows)
    {
        std::sort(in_rows.begin(), in_rows.end());
        return in_rows;
    }

    void AddGroups()
    {
        Add(1, "x");
        Add(2, "x");
        Add(std::nullopt, "x");
        Add(2, "x");
        Add(5, "y");
        Add(5, "y");
        Add(7, std::nullopt);
        Add(std::nullopt, std::nullopt);
        Add(std::nullopt, "z");
    }

    DSITest::TempFolder m_folder;
    EngineStoreTest::EngineChain m_store;
    WritableTable* m_table = nullptr;
};

TEST_F(DSIExtGroupedQueryTest, GroupsFoldEveryAggregateAndNullsFormOneGroup)
{
    AddGroups();
    struct Case
    {
        const char* m_sql;
        Rows m_rows;
        bool m_isOrdered;
    };
    const Case cases[] = {
        // SUM over INTEGER is an exact BIGINT; a group without a value sums to NULL.
        {"SELECT b, COUNT(*), COUNT(a), SUM(a), MIN(a), MAX(a) FROM t GROUP BY b",
         {"-:2:1:7:7:7", "x:4:3:5:1:2", "y:2:2:10:5:5", "z:1:0:-:-:-"},
         false},
        {"SELECT b, AVG(a) FROM t GROUP BY b", {"-:7", "x:1.66667", "y:5", "z:-"}, false},
        {"SELECT b, COUNT(DISTINCT a), SUM(DISTINCT a), AVG(DISTINCT a) FROM t GROUP BY b",
         {"-:1:7:7", "x:2:3:1.5", "y:1:5:5", "z:0:-:-"},
         false},
        {"SELECT a, b, COUNT(*) FROM t GROUP BY a, b",
         {"-:-:1", "-:x:1", "-:z:1", "1:x:1", "2:x:2", "5:y:2", "7:-:1"},
         false},
        {"SELECT b, COUNT(*) FROM t GROUP BY 1", {"-:2", "x:4", "y:2", "z:1"}, false},
        {"SELECT b, SUM(a) FROM t GROUP BY b HAVING COUNT(*) > 1", {"-:7", "x:5", "y:10"}, false},
        {"SELECT b FROM t GROUP BY b HAVING SUM(a) IS NULL", {"z"}, false},
        {"SELECT COUNT(*) FROM t GROUP BY b HAVING MAX(b) > 'x'", {"2", "1"}, false},
        {"SELECT b, SUM(a) AS s FROM t WHERE a IS NOT NULL GROUP BY b ORDER BY 2 DESC",
         {"y:10", "-:7", "x:5"},
         true},
        {"SELECT MAX(a) - MIN(a), b FROM t GROUP BY b ORDER BY b", {"0:-", "1:x", "0:y", "-:z"}, true},
        // A filter that keeps no row leaves no group, but one row without GROUP BY.
        {"SELECT b, COUNT(*) FROM t WHERE a > 100 GROUP BY b", {}, false},
        {"SELECT COUNT(*), COUNT(a), SUM(a), AVG(a), MIN(b), MAX(b), COUNT(DISTINCT b) FROM t WHERE a > 100",
         {"0:0:-:-:-:-:0"},
         false},
        {"SELECT COUNT(*), SUM(a), SUM(DISTINCT a), MIN(b), MAX(b) FROM t", {"9:22:15:x:z"}, false},
    };
    for (const Case& c : cases)
    {
        const Rows rows = Run(c.m_sql);
        EXPECT_EQ(c.m_isOrdered ? c.m_rows : Sorted(c.m_rows), c.m_isOrdered ? rows : Sorted(rows))
            << c.m_sql;
    }
}

TEST_F(DSIExtGroupedQueryTest, IntegerSumsStayExactAndRefuseOverflow)
{
    const korva_int64 twoTo53 = korva_int64(1) << 53;
    Add(1, "a", twoTo53);
    Add(1, "a", 1);
    Add(2, "b", INT64_MAX);
    Add(2, "b", 1);
    EXPECT_EQ((Rows{"1:9007199254740993"}), Run("SELECT a, SUM(g) FROM t WHERE a = 1 GROUP BY a"));
    const ErrorExpect::Raised raised = ErrorExpect::Run(
        [&]
        {
            std::unique_ptr<DSI::IQueryExecutor> executor(Prepare("SELECT a, SUM(g) FROM t GROUP BY a"));
            Execute(*executor);
        });
    EXPECT_EQ("NumericValOutOfRange", raised.m_key);
    EXPECT_EQ(Support::DIAG_22003, raised.m_state);
}

// Many rows through a budget of a few row blocks: the sort under the grouping, the distinct stores
// and the sorts of DISTINCT and ORDER BY spill to their swap files, and the rows are those of an
// unlimited budget. (Two sorts alive at once, as GROUP BY under ORDER BY, each want their own
// resident blocks: a budget the first one spends refuses the second.) With memory to spare the
// groups are made by hashing, in the budget by the sort: without ORDER BY the rows are compared
// sorted.
TEST_F(DSIExtGroupedQueryTest, GroupingBeyondTheMemoryBudgetGivesTheSameRows)
{
    for (korva_int32 row = 0; row < 40000; ++row)
    {
        Add(row % 977, "k" + std::to_string(row % 13), row % 7);
    }
    const struct
    {
        const char* m_sql;
        bool m_isOrdered;
    } queries[] = {
        {"SELECT a, COUNT(*), SUM(a), COUNT(DISTINCT g), SUM(DISTINCT g) FROM t GROUP BY a", false},
        {"SELECT b, a, MAX(g) FROM t GROUP BY b, a HAVING COUNT(*) > 3", false},
        {"SELECT DISTINCT b, g FROM t ORDER BY g, b", true},
        {"SELECT a, b FROM t ORDER BY b DESC, a", true},
    };
    for (const auto& query : queries)
    {
        const char* const sql = query.m_sql;
        Rows unlimited = Run(sql);
        ASSERT_FALSE(unlimited.empty()) << sql;
        RowStoreTest::SwapScope swap;
        Support::KorvaSettingReader::SetLogPath(m_folder.Path());
        Support::KorvaSettingReader::SetLogLevel("LOG_OFF");
        RowStoreTest::MemoryScope memory(5 * (65536 + 40) + 100);
        Rows limited = Run(sql);
        if (!query.m_isOrdered)
        {
            std::sort(unlimited.begin(), unlimited.end());
            std::sort(limited.begin(), limited.end());
        }
        EXPECT_EQ(unlimited, limited) << sql;
        EXPECT_EQ(0u, memory->GetBytesInUse()) << sql;
    }
}

// 30,000 rows over 15,000 keys (and a NULL key), each key's second row in the second half. With
// memory to spare every row is folded into its group as it comes; in a budget of a few blocks the
// folding ends part way, and the groups folded by then take the later rows of their keys from the
// sort: the same rows either way, and the sums and counts of both rows of every key.
TEST_F(DSIExtGroupedQueryTest, ManyGroupsFoldWhileTheyFitAndTheSortTakesTheRest)
{
    const korva_int32 keys = 15000;
    std::map<std::string, Rows> expected;
    Rows& byA = expected["SELECT a, COUNT(*), SUM(g), MIN(g), MAX(g), AVG(g) FROM t GROUP BY a"];
    korva_int64 nullSum = 0;
    for (korva_int32 row = 0; row < 2 * keys; ++row)
    {
        const korva_int32 key = row % keys;
        const bool isNull = (999 == key % 1000);
        Add(isNull ? std::nullopt : std::optional<korva_int32>(key), "k" + std::to_string(key), row);
        if (row >= keys)
        {
            continue;
        }
        if (isNull)
        {
            nullSum += 2 * key + keys;
            continue;
        }
        byA.push_back(std::to_string(key) + ":2:" + std::to_string(2 * key + keys) + ":" +
                      std::to_string(key) + ":" + std::to_string(key + keys) + ":" +
                      std::to_string(key + keys / 2));
    }
    byA.push_back("-:30:" + std::to_string(nullSum) + ":999:" + std::to_string(keys - 1 + keys) + ":" +
                  std::to_string(nullSum / 30));
    const std::vector<std::string> queries = {
        "SELECT a, COUNT(*), SUM(g), MIN(g), MAX(g), AVG(g) FROM t GROUP BY a",
        "SELECT b, COUNT(*), COUNT(a), SUM(a) FROM t GROUP BY b",
        "SELECT DISTINCT a, b FROM t",
        "SELECT DISTINCT b FROM t WHERE a IS NULL OR a > 14000",
        // A DISTINCT aggregate keeps its values per group: every row is sorted, none folded.
        "SELECT a, COUNT(*), COUNT(DISTINCT g) FROM t GROUP BY a",
        "SELECT b, MAX(a) - MIN(g) FROM t GROUP BY b HAVING COUNT(*) = 2",
    };
    for (const std::string& sql : queries)
    {
        const Rows unlimited = Sorted(Run(sql));
        ASSERT_FALSE(unlimited.empty()) << sql;
        if (expected.count(sql))
        {
            EXPECT_EQ(Sorted(expected[sql]), unlimited) << sql;
        }
        RowStoreTest::SwapScope swap;
        Support::KorvaSettingReader::SetLogPath(m_folder.Path());
        Support::KorvaSettingReader::SetLogLevel("LOG_OFF");
        RowStoreTest::MemoryScope memory(5 * (65536 + 40) + 100);
        EXPECT_EQ(unlimited, Sorted(Run(sql))) << sql;
        EXPECT_EQ(0u, memory->GetBytesInUse()) << sql;
    }
}
} // namespace
} // namespace ZEVO_UNITY_ID
