// The sort, duplicate-removal, TOP, aggregation and UNION ALL operators over memory tables: order
// and NULL placement for every NULL-collation answer, cancels during a sort, runs of equal keys told to a
// listener, row limits and their errors, one row of ungrouped aggregation over an empty input, and
// concatenation with bookmarks.
#include "ETreeTestDoubles.h"
#include "EngineStoreDoubles.h"
#include "ErrorExpect.h"
#include "tests/dsi/RowStoreTestSupport.h"

#include "SQLEngine/AETree/Value/AEValueList.h"
#include "dsi/Handles/DSIConnPropertyKey.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/Relational/ETAggregation.h"
#include "sqlengine/ETree/Relational/ETDistinctMove.h"
#include "sqlengine/ETree/Relational/ETSort.h"
#include "sqlengine/ETree/Relational/ETTable.h"
#include "sqlengine/ETree/Relational/ETTop.h"
#include "sqlengine/ETree/Relational/ETUnionAll.h"
#include "support/AttributeData.h"

#include <atomic>
#include <cstring>
#include <gtest/gtest.h>
#include <sqlext.h>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace Korva;
using namespace Korva::SQLEngine;
using ETreeTest::Bytes;
using ETreeTest::Cell;
using ETreeTest::MemoryResultSet;
using Support::AutoPtr;
using Support::SharedPtr;

// Only the integer can be NULL, and the text is always present.
typedef std::vector<std::pair<std::optional<korva_int32>, std::string>> GrpRows;

// A table of (INTEGER a, VARCHAR(10) b); a NULL integer for std::nullopt.
MemoryResultSet* GrpTable(const GrpRows& in_rows)
{
    // The table is returned as a raw pointer without an owner, so each caller hands it to GrpLeaf.
    MemoryResultSet* table =
        new MemoryResultSet("c", "s", "t", {{"a", SQL_INTEGER, 0}, {"b", SQL_VARCHAR, 10}});
    for (const auto& row : in_rows)
    {
        table->m_rows.push_back({row.first ? Bytes<korva_int32>(*row.first) : Cell(), row.second});
    }
    return table;
}

AutoPtr<ETRelationalExpr> GrpLeaf(MemoryResultSet* in_table)
{
    // The leaf takes ownership. A test that keeps the raw table pointer, for example to read its
    // retrieve counter, may use it only while the operator tree is alive.
    return AutoPtr<ETRelationalExpr>(new ETTable(SharedPtr<DSIExtResultSet>(in_table), false));
}

AutoPtr<DSI::IColumns> GrpColumns()
{
    // Each operator gets a description of its own, which must match the column types made by
    // GrpTable. The release hands the object from unique_ptr to the engine's AutoPtr without a
    // second owner.
    return AutoPtr<DSI::IColumns>(RowStoreTest::MakeColumns({{SQL_INTEGER, 0}, {SQL_VARCHAR, 10}}).release());
}

// Rows as "a:b" text, NULL as "-".
std::vector<std::string> GrpRead(ETRelationalExpr& io_node, size_t in_max = 1000000)
{
    std::vector<std::string> rows;
    ETDataRequest number(SQL_INTEGER, false);
    ETDataRequest text = ETreeTest::VarRequest(SQL_VARCHAR);
    // The limit is tested before the move, so a limited read stops on the last row it returned and
    // does not step past it. The UNION ALL bookmark test depends on this to stay on the row it has
    // just read.
    while ((rows.size() < in_max) && io_node.Move(ETMoveRequest()))
    {
        // Both requests are reused for every row. Clearing the flags keeps a NULL from one row
        // from showing up in the next when an operand writes only the data.
        number.GetSqlData()->SetNull(false);
        text.GetSqlData()->SetNull(false);
        io_node.RetrieveData(0, number);
        io_node.RetrieveData(1, text);
        korva_int32 value = 0;
        std::memcpy(&value, number.GetSqlData()->GetBuffer(), sizeof(value));
        // The bytes copied above mean nothing for a NULL row, so the flag decides whether the
        // number or "-" is printed.
        rows.push_back((number.GetSqlData()->IsNull() ? std::string("-") : std::to_string(value)) + ":" +
                       ETreeTest::ValueBytes(text));
    }
    return rows;
}

// Passes its operand on and sets the cancel flag once it has handed out in_after rows.
class GrpCancelAfter : public ETRelationalExpr
{
public:
    GrpCancelAfter(AutoPtr<ETRelationalExpr> in_operand, std::atomic<bool>& io_cancel, int in_after)
        : m_operand(in_operand), m_cancel(io_cancel), m_after(in_after)
    {
    }
    void AcceptVisitor(ETNodeVisitor* in_visitor) override { in_visitor->DefaultVisit(this); }
    ETNodeType GetNodeType() const override { return ET_NT_SELECT; }
    // The operand is not reported as a child, so a walk over the tree stops at this node.
    korva_uint32 GetChildCount() const override { return 0; }
    ETNode* GetChild(korva_uint32) override { return nullptr; }
    Support::korva_wstring GetLogString() const override { return Support::korva_wstring("CancelAfter"); }
    void Close() override { m_operand->Close(); }
    bool IsOpen() const override { return m_operand->IsOpen(); }
    void Reset() override { m_operand->Reset(); }
    void Open(DSI::DSICursorType in_type) override { m_operand->Open(in_type); }
    korva_uint16 GetColumnCount() const override { return m_operand->GetColumnCount(); }
    // The row count is given as unknown even when the operand could tell it. The TOP and UNION ALL
    // tests use this node for that answer alone, with a row limit too high to be reached.
    korva_int32 GetRowCount() override { return -1; }
    bool IsOffsetSupported() override { return false; }
    bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) override
    {
        return m_operand->RetrieveData(in_column, io_request);
    }
    // Bookmarks are not passed through either: the size is 0 and going to one answers false.
    korva_uint16 GetBookmarkSize() override { return 0; }
    void GetBookmark(unsigned char*) override {}
    bool GotoBookmark(const unsigned char*) override { return false; }

protected:
    bool DoMove(const ETMoveRequest& in_request) override
    {
        // The counter is tested before it is lowered. With in_after 1 the first move sees 1 and
        // passes, and the second sees 0 and sets the flag. That second move still goes to the
        // operand, so the cancel has to be noticed by the operator above. Later moves see negative
        // numbers and leave the flag alone, and Reset does not restart the count.
        if (0 == m_after--)
        {
            m_cancel = true;
        }
        return m_operand->Move(in_request);
    }

private:
    AutoPtr<ETRelationalExpr> m_operand;
    // Held by reference, so that setting it is seen by the operators that were given the same
    // flag.
    std::atomic<bool>& m_cancel;
    int m_after;
};

class ETGroupingNodesTest : public ::testing::Test
{
protected:
    // A sort on a ascending, then b descending.
    AutoPtr<ETSort> Sort(AutoPtr<ETRelationalExpr> in_operand, DSIExtDataEngineContext* in_context = nullptr,
                         bool in_isAscending = true)
    {
        // Only the direction of the first key can be changed. The text key is always descending,
        // which makes the order of rows with equal integers predictable.
        return AutoPtr<ETSort>(
            new ETSort(in_operand, GrpColumns(), {{0, in_isAscending}, {1, false}}, m_cancel, in_context));
    }

    // Shared by the operators and GrpCancelAfter. As a fixture member it outlives the operators
    // that test bodies create as locals, and it starts false for each test.
    std::atomic<bool> m_cancel{false};
};

// The integers 1 and 2 both occur twice, so the second key has to break the ties: "b" comes before
// "a" and "y" before "x".
TEST_F(ETGroupingNodesTest, SortOrdersOnEveryKeyAndReplaysAfterReset)
{
    MemoryResultSet* table = GrpTable({{2, "x"}, {1, "a"}, {2, "y"}, {1, "b"}, {3, "c"}});
    AutoPtr<ETSort> sort(Sort(GrpLeaf(table)));
    // Before Open the count is unknown and a move is an error, because the rows are read and
    // stored by Open.
    EXPECT_EQ(-1, sort->GetRowCount());
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { sort->Move(ETMoveRequest()); }).m_key);
    sort->Open(DSI::DSI_FORWARD_ONLY);
    EXPECT_EQ(5, sort->GetRowCount());
    EXPECT_EQ((std::vector<std::string>{"1:b", "1:a", "2:y", "2:x", "3:c"}), GrpRead(*sort));
    // A replay must come from the sorted store, so this counter may not change during the second
    // read.
    const int retrieves = table->m_retrieveCount;
    sort->Reset();
    EXPECT_EQ((std::vector<std::string>{"1:b", "1:a", "2:y", "2:x", "3:c"}), GrpRead(*sort));
    EXPECT_EQ(retrieves, table->m_retrieveCount);

    // The first move ignores its direction; a prior move then steps back.
    sort->Reset();
    // DIR_LAST lands on the first row here. The next move goes to the second row and the prior
    // move returns to the first, which is why the first byte of the bookmark is 0. Had the
    // direction been followed, the cursor would stand on the fifth row and the next move would
    // find nothing.
    EXPECT_TRUE(sort->Move(ETMoveRequest(DSI::DSI_DIR_LAST, 0)));
    EXPECT_TRUE(sort->Move(ETMoveRequest()));
    EXPECT_TRUE(sort->Move(ETMoveRequest(DSI::DSI_DIR_PRIOR, 0)));
    unsigned char bookmark[4];
    sort->GetBookmark(bookmark);
    EXPECT_EQ(0u, bookmark[0]);
    EXPECT_TRUE(sort->GotoBookmark(bookmark));

    sort->Close();
    // Close drops the count back to unknown.
    EXPECT_EQ(-1, sort->GetRowCount());
    EXPECT_FALSE(sort->IsOpen());
}

// An empty input is a normal result: Open succeeds, the count is a known 0 rather than -1, and the
// first move answers false.
TEST_F(ETGroupingNodesTest, SortOfNoRowsAnswersFalse)
{
    AutoPtr<ETSort> sort(Sort(GrpLeaf(GrpTable({}))));
    sort->Open(DSI::DSI_FORWARD_ONLY);
    EXPECT_EQ(0, sort->GetRowCount());
    EXPECT_FALSE(sort->Move(ETMoveRequest()));
}

TEST_F(ETGroupingNodesTest, NullsArePlacedByTheConnectionsNullCollation)
{
    struct Case
    {
        korva_uint16 m_collation;
        bool m_isAscending;
        std::vector<std::string> m_expected;
    };
    // The text is the same in all rows, so the integer key alone decides the order. The expected
    // rows show the four rules: with 0 the NULL sorts above the values and so changes ends with
    // the direction, with 1 it sorts below them, with 2 it comes first in both directions, and
    // with 4 it comes last in both.
    const std::vector<Case> cases = {
        {0, true, {"1:a", "2:a", "-:a"}}, {0, false, {"-:a", "2:a", "1:a"}},
        {1, true, {"-:a", "1:a", "2:a"}}, {1, false, {"2:a", "1:a", "-:a"}},
        {2, true, {"-:a", "1:a", "2:a"}}, {2, false, {"-:a", "2:a", "1:a"}},
        {4, true, {"1:a", "2:a", "-:a"}}, {4, false, {"2:a", "1:a", "-:a"}},
    };
    for (const Case& c : cases)
    {
        // A new chain for each case keeps the property of one case from reaching the next. It is
        // set before the sort is opened.
        EngineStoreTest::EngineChain chain;
        chain.m_chain.m_connection.SetProperty(
            DSI::DSI_NULL_COLLATION, Support::AttributeData::MakeNewUInt16AttributeData(c.m_collation));
        AutoPtr<ETSort> sort(Sort(GrpLeaf(GrpTable({{2, "a"}, {std::nullopt, "a"}, {1, "a"}})),
                                  chain.m_context.Get(), c.m_isAscending));
        sort->Open(DSI::DSI_FORWARD_ONLY);
        EXPECT_EQ(c.m_expected, GrpRead(*sort))
            << "collation " << c.m_collation << " ascending " << c.m_isAscending;
    }
    // A collation value of 3 is none of the accepted ones. The sort can still be built with it,
    // and the error comes from Open.
    EngineStoreTest::EngineChain chain;
    chain.m_chain.m_connection.SetProperty(DSI::DSI_NULL_COLLATION,
                                           Support::AttributeData::MakeNewUInt16AttributeData(3));
    AutoPtr<ETSort> sort(Sort(GrpLeaf(GrpTable({{1, "a"}})), chain.m_context.Get()));
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { sort->Open(DSI::DSI_FORWARD_ONLY); }).m_key);
}

// Enough rows of (INTEGER, VARCHAR(10)) for several 64 KiB row blocks.
GrpRows GrpManyRows(int in_count)
{
    GrpRows rows;
    for (int i = 0; i < in_count; ++i)
    {
        // 7919 shares no factor with 20000, so the keys 0 to 19999 each occur once in scattered
        // order: 0, 7919, 15838, 3757 and so on. The largest product, 19999 * 7919, is about 158
        // million and fits an int. Another count needs both points checked again.
        rows.push_back({(i * 7919) % in_count, std::to_string(i % 10)});
    }
    return rows;
}

// The flag is set on move 15001 of 20000, while Open is still reading its input. With several
// blocks to sort, Open itself must notice the cancel and fail.
TEST_F(ETGroupingNodesTest, CancelDuringAMultiBlockSortFailsTheOpen)
{
    AutoPtr<ETSort> sort(Sort(AutoPtr<ETRelationalExpr>(
        new GrpCancelAfter(GrpLeaf(GrpTable(GrpManyRows(20000))), m_cancel, 15000))));
    const ErrorExpect::Raised raised = ErrorExpect::Run([&] { sort->Open(DSI::DSI_FORWARD_ONLY); });
    EXPECT_EQ("OperationCanceled", raised.m_key);
    EXPECT_EQ(Support::DIAG_HY008, raised.m_state);
}

// The flag is set by the second move, again inside Open. With so few rows Open still completes,
// and the cancel is reported by the first move instead. Together with the multi-block test this
// pins down both places where a cancel can surface.
TEST_F(ETGroupingNodesTest, CancelDuringAOneBlockSortFailsTheFirstMove)
{
    AutoPtr<ETSort> sort(Sort(
        AutoPtr<ETRelationalExpr>(new GrpCancelAfter(GrpLeaf(GrpTable({{1, "a"}, {2, "b"}})), m_cancel, 1))));
    sort->Open(DSI::DSI_FORWARD_ONLY);
    EXPECT_EQ("OperationCanceled", ErrorExpect::Run([&] { sort->Move(ETMoveRequest()); }).m_key);
}

// Counts the rows it is told of.
class GrpCountingListener : public ETRowListener
{
public:
    void OnNewRow() override { ++m_rows; }
    // Public so that a test can set it back to zero between runs and count each run on its own.
    int m_rows = 0;
};

// A duplicate remover over a sort of the table, keyed on the listed columns.
AutoPtr<ETDistinctMove> GrpDistinct(MemoryResultSet* in_table, const std::vector<korva_uint16>& in_keys,
                                    std::atomic<bool>& in_cancel)
{
    // The sort keys and the key column types are built side by side, in the order of in_keys, so
    // entry n of both lists describes the same column.
    std::vector<SESortSpec> specs;
    std::vector<RowStoreTest::ColumnSpec> keySpecs;
    for (korva_uint16 key : in_keys)
    {
        specs.push_back({key, true});
        // Column 0 is the INTEGER and any other index is taken for the VARCHAR(10), so only 0 and
        // 1 are meaningful keys.
        keySpecs.push_back((0 == key) ? RowStoreTest::ColumnSpec{SQL_INTEGER, 0}
                                      : RowStoreTest::ColumnSpec{SQL_VARCHAR, 10});
    }
    // The remover merges neighbouring rows with equal keys, so its input has to arrive sorted on
    // those same keys. Without the sort, the rows 1, 2, 1 would give two runs for key 1.
    AutoPtr<ETRelationalExpr> sort(new ETSort(GrpLeaf(in_table), GrpColumns(), specs, in_cancel, nullptr));
    return AutoPtr<ETDistinctMove>(new ETDistinctMove(
        sort, AutoPtr<DSI::IColumns>(RowStoreTest::MakeColumns(keySpecs).release()), in_keys, nullptr));
}

// The two NULL keys count as equal and form one run, which comes first in this sort without a
// context.
TEST_F(ETGroupingNodesTest, RunsOfEqualKeysBecomeOneRowAndTellTheListenerOfEachRow)
{
    AutoPtr<ETDistinctMove> distinct(
        GrpDistinct(GrpTable({{2, "b1"}, {1, "a1"}, {std::nullopt, "n1"}, {1, "a2"}, {std::nullopt, "n2"}}),
                    {0}, m_cancel));
    GrpCountingListener listener;
    distinct->SetRowListener(&listener);
    distinct->Open(DSI::DSI_FORWARD_ONLY);

    std::vector<int> runs;
    std::vector<std::string> keys;
    ETDataRequest number(SQL_INTEGER, false);
    while (distinct->Move(ETMoveRequest()))
    {
        // By the time a move returns, the listener has been told of each row in that run and of
        // none from the next. The five input rows therefore split into 2, 2 and 1. A row of the
        // next run reported too early would give 3 here.
        runs.push_back(listener.m_rows);
        listener.m_rows = 0;
        number.GetSqlData()->SetNull(false);
        distinct->RetrieveData(0, number);
        korva_int32 value = 0;
        std::memcpy(&value, number.GetSqlData()->GetBuffer(), sizeof(value));
        keys.push_back(number.GetSqlData()->IsNull() ? "-" : std::to_string(value));
    }
    EXPECT_EQ((std::vector<int>{2, 2, 1}), runs);
    EXPECT_EQ((std::vector<std::string>{"-", "1", "2"}), keys);
    // Moving again after the end keeps answering false.
    EXPECT_FALSE(distinct->Move(ETMoveRequest()));

    // Reset replays the runs.
    distinct->Reset();
    EXPECT_TRUE(distinct->Move(ETMoveRequest()));
    // The number of runs is not known without reading them, so the count stays -1 even when open.
    EXPECT_EQ(-1, distinct->GetRowCount());
}

TEST_F(ETGroupingNodesTest, DistinctOnAllColumnsAndANonKeyColumnReadsTheRunsLastRow)
{
    // With both columns as keys, the three "1:a" rows merge although one of them stands last in
    // the input, because the sort brings them together. "1:b" stays, as it differs in the second
    // key.
    AutoPtr<ETDistinctMove> distinct(
        GrpDistinct(GrpTable({{1, "a"}, {1, "a"}, {1, "b"}, {2, "a"}, {1, "a"}}), {0, 1}, m_cancel));
    distinct->Open(DSI::DSI_FORWARD_ONLY);
    EXPECT_EQ((std::vector<std::string>{"1:a", "1:b", "2:a"}), GrpRead(*distinct));

    // Here only the integer is a key, yet the text column must still be readable through the
    // remover after a move.
    AutoPtr<ETDistinctMove> byNumber(GrpDistinct(GrpTable({{1, "x"}, {2, "y"}}), {0}, m_cancel));
    byNumber->Open(DSI::DSI_FORWARD_ONLY);
    ASSERT_TRUE(byNumber->Move(ETMoveRequest()));
    ETDataRequest text = ETreeTest::VarRequest(SQL_VARCHAR);
    byNumber->RetrieveData(1, text);
    EXPECT_EQ("x", ETreeTest::ValueBytes(text));

    // The key column description is required, and leaving it out is refused by the constructor,
    // before any Open.
    EXPECT_EQ("InvalidArgument",
              ErrorExpect::Run(
                  [&] { ETDistinctMove(GrpLeaf(GrpTable({})), AutoPtr<DSI::IColumns>(), {0}, nullptr); })
                  .m_key);
}

// The listener may be told only of real rows. A call for an empty input would make an aggregation
// above count a row that does not exist.
TEST_F(ETGroupingNodesTest, DistinctOfNoRowsNeverTellsTheListener)
{
    AutoPtr<ETDistinctMove> distinct(GrpDistinct(GrpTable({}), {0}, m_cancel));
    GrpCountingListener listener;
    distinct->SetRowListener(&listener);
    distinct->Open(DSI::DSI_FORWARD_ONLY);
    EXPECT_FALSE(distinct->Move(ETMoveRequest()));
    EXPECT_EQ(0, listener.m_rows);
}

// A count value of a fixed type.
struct GrpFixedValue : public ETreeTest::CountingValue
{
    using CountingValue::CountingValue;
    // Copies the stored bytes as they are and ignores the requested type, so a cell must already
    // hold the form the operator asks for: korva_int64 for a row count and double for a
    // percentage. An empty cell sets the NULL flag. The return value is false on both paths.
    bool RetrieveData(ETDataRequest& io_request) override
    {
        if (!m_value)
        {
            io_request.GetSqlData()->SetNull(true);
            return false;
        }
        std::memcpy(io_request.GetSqlData()->GetBuffer(), m_value->data(), m_value->size());
        return false;
    }
};

SharedPtr<ETValueExpr> GrpFixed(const Cell& in_value)
{
    return SharedPtr<ETValueExpr>(new GrpFixedValue(in_value));
}

TEST_F(ETGroupingNodesTest, TopLimitsTheRowsAndRefusesBadCounts)
{
    // The rows are given in descending order and sorted below TOP, so the first row returned must
    // be "1:a" and a limit that took rows in table order would be caught.
    const GrpRows seven = {{7, "g"}, {6, "f"}, {5, "e"}, {4, "d"}, {3, "c"}, {2, "b"}, {1, "a"}};
    struct Case
    {
        Cell m_count;
        bool m_isPercent;
        size_t m_rows;
        std::string m_error;
    };
    // A count larger than the input is cut to its 7 rows. A percentage is rounded down, so 50
    // percent of 7 is 3.5 and gives 3 rows. Both 0 and 100 are accepted, while -1, 100.5 and NULL
    // are refused, with a different error for counts and for percentages.
    const std::vector<Case> cases = {
        {Bytes<korva_int64>(0), false, 0, ""},
        {Bytes<korva_int64>(3), false, 3, ""},
        {Bytes<korva_int64>(10), false, 7, ""},
        {Bytes<korva_int64>(-1), false, 0, "InvalidValueForTopN"},
        {Cell(), false, 0, "InvalidValueForTopN"},
        {Bytes<double>(100), true, 7, ""},
        {Bytes<double>(50), true, 3, ""},
        {Bytes<double>(0), true, 0, ""},
        {Bytes<double>(100.5), true, 0, "InvalidValueForTopPercent"},
        {Bytes<double>(-1), true, 0, "InvalidValueForTopPercent"},
        {Cell(), true, 0, "InvalidValueForTopPercent"},
    };
    for (const Case& c : cases)
    {
        // Detach moves ownership from the typed sort pointer to the base class pointer that TOP
        // takes.
        ETTop top(AutoPtr<ETRelationalExpr>(Sort(GrpLeaf(GrpTable(seven))).Detach()), GrpFixed(c.m_count),
                  c.m_isPercent);
        const ErrorExpect::Raised raised = ErrorExpect::Run([&] { top.Open(DSI::DSI_FORWARD_ONLY); });
        // When nothing is raised the key is empty, so this one comparison covers the cases that
        // succeed as well as those that fail.
        EXPECT_EQ(c.m_error, raised.m_key) << c.m_rows;
        if (!c.m_error.empty())
        {
            // Open has failed, so there are no rows to read.
            continue;
        }
        const std::vector<std::string> rows = GrpRead(top);
        EXPECT_EQ(c.m_rows, rows.size());
        EXPECT_EQ(static_cast<korva_int32>(c.m_rows), top.GetRowCount());
        if (!rows.empty())
        {
            EXPECT_EQ("1:a", rows[0]);
        }
        // Reset must restore the row allowance as well as the operand's position. If the allowance
        // stayed used up, the second read would give no rows.
        top.Reset();
        EXPECT_EQ(c.m_rows, GrpRead(top).size());
    }

    // A missing count expression is refused on construction, unlike a count that evaluates to
    // NULL, which fails in Open.
    EXPECT_EQ(
        "InvalidArgument",
        ErrorExpect::Run([&] { ETTop(GrpLeaf(GrpTable(seven)), SharedPtr<ETValueExpr>(), true); }).m_key);

    // A percentage over an operand that cannot count its rows.
    AutoPtr<ETRelationalExpr> unknown(new GrpCancelAfter(GrpLeaf(GrpTable(seven)), m_cancel, 1000));
    // The limit of 1000 is never reached by seven rows, so no cancel happens. The node is here for
    // its row count of -1, which leaves a percentage nothing to be taken from.
    ETTop overUnknown(unknown, GrpFixed(Bytes<double>(10)), true);
    EXPECT_EQ("TopPercentCantComputeRowCount",
              ErrorExpect::Run([&] { overUnknown.Open(DSI::DSI_FORWARD_ONLY); }).m_key);
}

TEST_F(ETGroupingNodesTest, UngroupedAggregationGivesOneRowEvenOverNoRows)
{
    for (size_t rows : {0u, 3u})
    {
        GrpRows input;
        for (size_t i = 0; i < rows; ++i)
        {
            input.push_back({static_cast<korva_int32>(i), "x"});
        }
        // The list takes ownership of this value. The raw pointer stays usable for reading the
        // counters while the aggregation lives.
        ETreeTest::CountingValue* aggregate = new ETreeTest::CountingValue(std::string("v"));
        AutoPtr<ETValueList> list(new ETValueList());
        list->Append(SharedPtr<ETValueExpr>(aggregate));
        AEValueList aeList;
        ETAggregation aggregation(GrpLeaf(GrpTable(input)), list, &aeList, m_cancel, false);
        aggregation.Open(DSI::DSI_STATIC);
        // The first move folds the whole input into one row, so with 0 input rows it still answers
        // true, after 0 updates.
        EXPECT_TRUE(aggregation.Move(ETMoveRequest()));
        EXPECT_EQ(static_cast<int>(rows), aggregate->m_updates);
        // Without grouping there is exactly one result row, so the second move ends the result in
        // both cases.
        EXPECT_FALSE(aggregation.Move(ETMoveRequest()));
        EXPECT_EQ(2, aggregate->m_resets);
        EXPECT_EQ(-1, aggregation.GetRowCount());
        aggregation.Reset();
        EXPECT_TRUE(aggregation.Move(ETMoveRequest()));
        // Reset makes the aggregation read its operand again and does not replay a stored result,
        // so the updates add up: 3 and 3 give 6.
        EXPECT_EQ(static_cast<int>(2 * rows), aggregate->m_updates);
    }
}

TEST_F(ETGroupingNodesTest, GroupedAggregationFoldsEachGroupThroughTheListener)
{
    AutoPtr<ETDistinctMove> distinct(GrpDistinct(GrpTable({{2, "b"}, {1, "a"}, {2, "c"}}), {0}, m_cancel));
    // Taken before Detach hands the remover to the aggregation. The pointer is needed afterwards
    // to attach the listener.
    ETDistinctMove* groups = distinct.Get();
    ETreeTest::CountingValue* aggregate = new ETreeTest::CountingValue(std::string("v"));
    AutoPtr<ETValueList> list(new ETValueList());
    list->Append(SharedPtr<ETValueExpr>(aggregate));
    AEValueList aeList;
    ETAggregation aggregation(AutoPtr<ETRelationalExpr>(distinct.Detach()), list, &aeList, m_cancel, true);
    // The two nodes need each other: the aggregation takes the remover as its operand, and the
    // remover takes its listener from the aggregation. So both are built first and joined here,
    // before Open, because rows read without the listener would not reach the aggregate.
    groups->SetRowListener(aggregation.GetRowListener());
    aggregation.Open(DSI::DSI_FORWARD_ONLY);
    std::vector<int> sizes;
    while (aggregation.Move(ETMoveRequest()))
    {
        // Key 1 has one row and key 2 has two, which gives the sizes 1 and 2. The counter is
        // cleared after each group, otherwise the second size would be 3.
        sizes.push_back(aggregate->m_updates);
        aggregate->m_updates = 0;
    }
    EXPECT_EQ((std::vector<int>{1, 2}), sizes);
    // The list holds a single aggregate, so column 0 is the only valid one.
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { aggregation.GetColumn(1); }).m_key);

    // No group over no rows.
    AutoPtr<ETDistinctMove> none(GrpDistinct(GrpTable({}), {0}, m_cancel));
    AEValueList emptyList;
    ETAggregation empty(AutoPtr<ETRelationalExpr>(none.Detach()), AutoPtr<ETValueList>(new ETValueList()),
                        &emptyList, m_cancel, true);
    empty.Open(DSI::DSI_FORWARD_ONLY);
    // The difference from the ungrouped case: no rows means no groups, so there is no result row.
    EXPECT_FALSE(empty.Move(ETMoveRequest()));
}

// Open must succeed here, since the rows are read by the first move. That move takes one row, the
// request for the second sets the flag, and the aggregation has to stop there with an error and
// not return a partial result.
TEST_F(ETGroupingNodesTest, AggregationPollsTheCancelFlagBetweenRows)
{
    AEValueList aeList;
    AutoPtr<ETRelationalExpr> input(
        new GrpCancelAfter(GrpLeaf(GrpTable({{1, "a"}, {2, "b"}, {3, "c"}})), m_cancel, 1));
    ETAggregation aggregation(input, AutoPtr<ETValueList>(new ETValueList()), &aeList, m_cancel, false);
    aggregation.Open(DSI::DSI_FORWARD_ONLY);
    const ErrorExpect::Raised raised = ErrorExpect::Run([&] { aggregation.Move(ETMoveRequest()); });
    EXPECT_EQ("OperationCanceled", raised.m_key);
    EXPECT_EQ(Support::DIAG_HY008, raised.m_state);
}

TEST_F(ETGroupingNodesTest, UnionAllGivesTheLeftRowsThenTheRightOnes)
{
    ETUnionAll both(GrpLeaf(GrpTable({{1, "a"}, {2, "b"}, {3, "c"}})),
                    GrpLeaf(GrpTable({{4, "d"}, {5, "e"}})));
    both.Open(DSI::DSI_FORWARD_ONLY);
    // The count is the sum of both sides, 3 and 2, and is available because both of them know
    // theirs.
    EXPECT_EQ(5, both.GetRowCount());
    EXPECT_EQ((std::vector<std::string>{"1:a", "2:b", "3:c", "4:d", "5:e"}), GrpRead(both));
    // Reset has to rewind both sides and return to the left one, or the second read would miss
    // rows.
    both.Reset();
    EXPECT_EQ(5u, GrpRead(both).size());

    // An empty left side must not end the result, so the first move has to go on to the right side
    // at once.
    ETUnionAll emptyLeft(GrpLeaf(GrpTable({})), GrpLeaf(GrpTable({{4, "d"}})));
    emptyLeft.Open(DSI::DSI_FORWARD_ONLY);
    EXPECT_EQ((std::vector<std::string>{"4:d"}), GrpRead(emptyLeft));

    AutoPtr<ETRelationalExpr> unknown(new GrpCancelAfter(GrpLeaf(GrpTable({})), m_cancel, 100));
    ETUnionAll withUnknown(GrpLeaf(GrpTable({{1, "a"}})), unknown);
    // One side with an unknown count makes the whole count unknown rather than a partial sum of 1.
    // In the same way, one side without bookmarks leaves the union without them.
    EXPECT_EQ(-1, withUnknown.GetRowCount());
    EXPECT_EQ(0, withUnknown.GetBookmarkSize());
}

TEST_F(ETGroupingNodesTest, UnionAllBookmarksGoBackToTheSideThatWroteThem)
{
    // Both sides are sorts because a sort can write bookmarks and go back to them.
    ETUnionAll both(Sort(GrpLeaf(GrpTable({{1, "a"}, {2, "b"}}))),
                    Sort(GrpLeaf(GrpTable({{3, "c"}, {4, "d"}}))));
    both.Open(DSI::DSI_FORWARD_ONLY);
    EXPECT_EQ(4, both.GetBookmarkSize());
    unsigned char left[4];
    unsigned char right[4];
    ASSERT_TRUE(both.Move(ETMoveRequest()));
    // After two moves the cursor is on "2:b", the last row of the left side.
    ASSERT_TRUE(both.Move(ETMoveRequest()));
    both.GetBookmark(left);
    // Reads a single row, "3:c", which moves the union over to its right side and leaves it there
    // for the next bookmark.
    GrpRead(both, 1);
    both.GetBookmark(right);
    // The union is on the right side now, so this has to switch back to the left one, and the next
    // call has to switch over again.
    EXPECT_TRUE(both.GotoBookmark(left));
    EXPECT_TRUE(both.GotoBookmark(right));
}
} // namespace
} // namespace ZEVO_UNITY_ID
