// The relational base and leaves of the execution tree: moves and cache listeners, the reset and
// reopen permissions passed down, copies into temporary tables, the table leaf (with the NULL row
// of an outer join), the dummy table and the VALUES row.
#include "ETreeTestDoubles.h"
#include "ErrorExpect.h"
#include "RowStoreEngineDoubles.h"

#include "sqlengine/ETree/ETBinaryLeftRelationalExpr.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/Relational/ETDummyTable.h"
#include "sqlengine/ETree/Relational/ETRelationalRetriever.h"
#include "sqlengine/ETree/Relational/ETTable.h"
#include "sqlengine/ETree/Relational/ETTableConstructor.h"
#include "sqlengine/ETree/Relational/ETUnaryRelationalExpr.h"
#include "sqlengine/ETree/Value/ETColumnRef.h"
#include "sqlengine/ETree/Value/ETValueList.h"
#include "sqlengine/Execution/ETTemporaryTable.h"

#include <gtest/gtest.h>
#include <sqlext.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
using namespace Korva;
using namespace Korva::SQLEngine;
using namespace Korva::ETreeTest;
using Support::AutoPtr;
using Support::korva_wstring;
using Support::SharedPtr;

namespace
{
// An operator that passes its operand's rows on unchanged.
class PassThrough : public ETUnaryRelationalExpr
{
public:
    // Takes ownership of the operand. A test may keep the raw pointer to look at it, but only
    // while this operator lives.
    explicit PassThrough(ETRelationalExpr* in_operand)
        : ETUnaryRelationalExpr(AutoPtr<ETRelationalExpr>(in_operand))
    {
    }

    void AcceptVisitor(ETNodeVisitor* in_visitor) override { in_visitor->DefaultVisit(this); }
    ETNodeType GetNodeType() const override { return ET_NT_SELECT; }
    korva_wstring GetLogString() const override { return korva_wstring("PassThrough"); }
    void Close() override { m_operand->Close(); }
    // There is no open flag of its own; opening, closing and resetting act on the operand
    // directly.
    bool IsOpen() const override { return m_operand->IsOpen(); }
    void Reset() override { m_operand->Reset(); }
    void Open(DSI::DSICursorType in_cursorType) override { m_operand->Open(in_cursorType); }
    korva_uint16 GetColumnCount() const override { return m_operand->GetColumnCount(); }
    korva_int32 GetRowCount() override { return -1; }
    bool IsOffsetSupported() override { return false; }
    bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) override
    {
        return m_operand->RetrieveData(in_column, io_request);
    }

protected:
    // Uses the operand's public Move, not its DoMove, so the operand's own cache listeners are
    // served as well.
    bool DoMove(const ETMoveRequest& in_request) override { return m_operand->Move(in_request); }
};

// An operator over an input and a value list (as a projection is).
class OverList : public ETBinaryLeftRelationalExpr<ETValueList>
{
public:
    // Takes ownership of both the input and the list.
    OverList(ETRelationalExpr* in_input, ETValueList* in_list)
        : ETBinaryLeftRelationalExpr(AutoPtr<ETRelationalExpr>(in_input), AutoPtr<ETValueList>(in_list))
    {
    }

    void AcceptVisitor(ETNodeVisitor* in_visitor) override { in_visitor->DefaultVisit(this); }
    ETNodeType GetNodeType() const override { return ET_NT_PROJECT; }
    korva_wstring GetLogString() const override { return korva_wstring("OverList"); }
    void Close() override {}
    bool IsOpen() const override { return true; }
    void Reset() override {}
    void Open(DSI::DSICursorType) override {}
    // Zero although the list may hold values: the operator serves to test how permissions pass
    // down, not to deliver rows.
    korva_uint16 GetColumnCount() const override { return 0; }
    korva_int32 GetRowCount() override { return -1; }
    bool IsOffsetSupported() override { return false; }
    bool RetrieveData(korva_uint16, ETDataRequest&) override { return false; }

protected:
    bool DoMove(const ETMoveRequest& in_request) override { return m_left->Move(in_request); }
};

// The caller owns the source, either through a smart pointer or by handing it to an operator.
RowStoreTest::TestSource* ThreeRowSource()
{
    RowStoreTest::TestSource* source = new RowStoreTest::TestSource(true);
    source->m_rows = {{"a"}, {"b"}, {"c"}};
    return source;
}

TEST(ETRelationalExprTest, OnlyAMoveOntoARowMarksTheListeners)
{
    RowStoreTest::InstallRowStoreSingletons();
    std::unique_ptr<RowStoreTest::TestSource> source(ThreeRowSource());
    // One row is left, so the first move succeeds and the second runs off the end.
    source->m_rows.resize(1);
    ETCacheInvalidationListener first;
    ETCacheInvalidationListener second;
    source->RegisterCacheInvalidationListener(&first);
    source->RegisterCacheInvalidationListener(&second);
    // Registering the same listener again is accepted, while null is refused.
    source->RegisterCacheInvalidationListener(&first);
    EXPECT_EQ("InvalidArgument",
              ErrorExpect::Run([&] { source->RegisterCacheInvalidationListener(nullptr); }).m_key);

    // Cleared first, so that a stale mark seen afterwards can only come from the move.
    first.SetStale(false);
    second.SetStale(false);
    EXPECT_TRUE(source->Move(ETMoveRequest()));
    EXPECT_TRUE(first.IsStale() && second.IsStale());

    first.SetStale(false);
    second.SetStale(false);
    EXPECT_FALSE(source->Move(ETMoveRequest()));
    // A move that finds no row leaves the listeners as they were.
    EXPECT_FALSE(first.IsStale() || second.IsStale());
}

TEST(ETRelationalExprTest, ResetPermissionDescendsOnceThroughRelationalChildren)
{
    // Ownership runs from top to middle to table; the raw pointers only serve to look inside the
    // chain.
    RowStoreTest::TestSource* table = ThreeRowSource();
    PassThrough* middle = new PassThrough(table);
    PassThrough top(middle);
    top.SetCanBeReset(true);
    EXPECT_TRUE(middle->CanBeReset() && table->CanBeReset());

    // The same value again does not descend: the table keeps what it was told in between.
    table->SetCanBeReset(false);
    top.SetCanBeReset(true);
    EXPECT_FALSE(table->CanBeReset());
    // A changed value does descend again, so the middle operator follows.
    top.SetCanBeReset(false);
    EXPECT_FALSE(middle->CanBeReset());

    // PassThrough defines no bookmark size, so this answer comes from its base class.
    EXPECT_EQ(4, top.GetBookmarkSize());
}

TEST(ETRelationalExprTest, ReopenPermissionSkipsNonRelationalChildren)
{
    std::unique_ptr<NamedNode> unused;
    ETValueList* list = new ETValueList();
    list->Append(SharedPtr<ETValueExpr>(new CountingValue(std::string("v"))));
    ETDummyTable* input = new ETDummyTable();
    // The node has two children, but only the input is relational. The descent has to step over
    // the value list, which has no such permission.
    OverList node(input, list);
    // The permission is off until it is given, so the check after the call shows that it really
    // came down from the node.
    EXPECT_FALSE(input->CanReopenAfterClose());
    node.SetCanReopenAfterClose();
    EXPECT_TRUE(node.CanReopenAfterClose());
    EXPECT_TRUE(input->CanReopenAfterClose());
    // The dummy table has no bookmark, and the operator above it reports size 0 too.
    EXPECT_EQ(0, node.GetBookmarkSize());
}

TEST(ETRelationalExprTest, BaseRefusesWhatAnOperatorDoesNotServe)
{
    ETDummyTable dummy;
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { dummy.GetAsTable(); }).m_key);
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { dummy.GetAsJoin(); }).m_key);
    EXPECT_FALSE(dummy.IsJoinExpr());
    EXPECT_TRUE(dummy.IsRelationalExpr());
}

TEST(ETRelationalRetrieverTest, RequestsTakeALongValuesInlinePieceAndOtherValuesWhole)
{
    std::unique_ptr<DSI::DSIResultSetColumns> columns =
        RowStoreTest::MakeColumns({{SQL_LONGVARCHAR, 100000}, {SQL_INTEGER, 0}});
    std::vector<ETDataRequest> requests(2);
    ETRelationalRetriever::InitDataRequests(columns.get(), requests);
    // The long column is limited to a first piece of 256, whereas -1 sets no limit and the integer
    // is taken whole.
    EXPECT_EQ(256, requests[0].GetMaxSize());
    EXPECT_EQ(-1, requests[1].GetMaxSize());
    EXPECT_TRUE(requests[0].OwnsMetadata());
    // The request has a copy of the column's type, so changing or freeing one does not affect the
    // other.
    EXPECT_NE(columns->GetColumn(0)->GetMetadata(), requests[0].GetMetadata());
}

TEST(ETRelationalRetrieverTest, CopiesEveryRowUnlessCancelled)
{
    // Both scopes are declared before the tables, so they are destroyed after them and the tables
    // never outlive their swap and memory settings.
    RowStoreTest::SwapScope swap;
    RowStoreTest::MemoryScope memory(1 << 22);
    std::unique_ptr<DSI::DSIResultSetColumns> columns = RowStoreTest::MakeColumns({{SQL_VARCHAR, 10}});
    std::unique_ptr<RowStoreTest::TestSource> source(ThreeRowSource());

    // Set before the copy starts: the flag has to be looked at before the first move, not only
    // between rows.
    std::atomic<bool> cancel{true};
    std::unique_ptr<ETTemporaryTable> cancelled(
        ETRelationalRetriever::CreateTable(columns.get(), source.get(), 8192, 16, false));
    ETRelationalRetriever::RetrieveAll(columns.get(), source.get(), cancelled.get(), cancel);
    // Not a single move reached the source. This is also why it can be used again below without a
    // reset: it still stands before its first row.
    EXPECT_EQ(0, source->m_moveCount);
    EXPECT_EQ(0u, cancelled->GetRowCount());

    cancel = false;
    std::unique_ptr<ETTemporaryTable> table(
        ETRelationalRetriever::CreateTable(columns.get(), source.get(), 8192, 16, true));
    ETRelationalRetriever::RetrieveAll(columns.get(), source.get(), table.get(), cancel);
    ASSERT_EQ(3u, table->GetRowCount());
    ETDataRequest value(SQL_VARCHAR, false);
    std::string read;
    // The first move positions on row one and the later ones step on; the loop ends when a move
    // finds no row.
    for (bool more = table->Move(DSI::DSI_DIR_FIRST, 0); more; more = table->Move(DSI::DSI_DIR_NEXT, 0))
    {
        table->RetrieveData(0, value.GetSqlData(), 0, -1);
        // Joining the values checks their order as well as their number: "abc" comes out only if
        // the rows were stored in sequence.
        read += ValueBytes(value);
    }
    EXPECT_EQ("abc", read);
}

class ETTableTest : public ::testing::Test
{
protected:
    ETTableTest()
        : m_table(new MemoryResultSet("c", "s", "t", {{"a", SQL_VARCHAR, 20}, {"b", SQL_INTEGER, 0}}))
    {
        // One row: the text "x" for column 0 and the bytes of the integer 1 for column 1. The
        // tests below rely on the second move finding the end.
        m_table->m_rows = {{std::string("x"), Bytes<korva_int32>(1)}};
    }

    // The caller owns the new leaf. The result set is shared with the fixture, so a test can read
    // the store's counters while it works on the leaf.
    ETTable* Leaf(bool in_isOuterJoin)
    {
        return new ETTable(SharedPtr<DSIExtResultSet>(m_table.Get()), in_isOuterJoin);
    }

    std::string Read(ETTable& in_leaf, korva_uint16 in_column)
    {
        ETDataRequest request(SQL_VARCHAR, false);
        request.SetMaxSize(-1);
        // With no size limit the value must come in one piece, so false is expected. The text type
        // is asked for with either column; column 1 is read only where NULL is expected.
        EXPECT_FALSE(in_leaf.RetrieveData(in_column, request));
        return ValueBytes(request);
    }

    SharedPtr<MemoryResultSet> m_table;
};

TEST_F(ETTableTest, NullSupplyingTableReadsNullsWithoutARow)
{
    std::unique_ptr<ETTable> leaf(Leaf(true));
    leaf->Open(DSI::DSI_FORWARD_ONLY);
    // No move has been made yet, so there is no row. The leaf answers NULL by itself, as the
    // store's counter on the next line confirms.
    EXPECT_EQ("<null>", Read(*leaf, 0));
    EXPECT_EQ(0, m_table->m_retrieveCount);
    // The column number is still checked without a row: the table has columns 0 and 1, so 2 is
    // refused rather than read as NULL.
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { Read(*leaf, 2); }).m_key);

    ASSERT_TRUE(leaf->Move(ETMoveRequest()));
    EXPECT_EQ("x", Read(*leaf, 0));
    EXPECT_FALSE(leaf->Move(ETMoveRequest()));
    EXPECT_EQ("<null>", Read(*leaf, 1));
    // Of the reads so far only the "x" went to the store; the one before the first row and the one
    // after the last did not.
    EXPECT_EQ(1, m_table->m_retrieveCount);

    // Reset goes back to the state before the first row, so NULL is read again until the next
    // move.
    leaf->Reset();
    EXPECT_EQ("<null>", Read(*leaf, 0));
    ASSERT_TRUE(leaf->Move(ETMoveRequest()));
    EXPECT_EQ("x", Read(*leaf, 0));
}

TEST_F(ETTableTest, PlainTableAsksTheStoreEvenAfterTheLastRow)
{
    std::unique_ptr<ETTable> leaf(Leaf(false));
    leaf->Open(DSI::DSI_FORWARD_ONLY);
    EXPECT_TRUE(leaf->IsOpen());
    ASSERT_TRUE(leaf->Move(ETMoveRequest()));
    EXPECT_FALSE(leaf->Move(ETMoveRequest()));
    // What comes back does not matter here. No other read is made in this test, so a count of 1
    // proves that this one went to the store although the rows had ended.
    Read(*leaf, 0);
    EXPECT_EQ(1, m_table->m_retrieveCount);
    leaf->Close();
    EXPECT_FALSE(leaf->IsOpen());
    EXPECT_EQ(1, m_table->m_closeCount);
    // The backward direction itself is refused, with its own error, even though the leaf is closed
    // by now.
    EXPECT_EQ("ResultSetTraverseDirNotSupported",
              ErrorExpect::Run([&] { leaf->Move(ETMoveRequest(DSI::DSI_DIR_PRIOR)); }).m_key);
}

TEST_F(ETTableTest, DescribesItselfAndForwardsToTheStore)
{
    std::unique_ptr<ETTable> leaf(Leaf(false));
    EXPECT_EQ("ETTable: c.s.t", leaf->GetLogString().GetAsUTF8());
    ETTable bare(SharedPtr<DSIExtResultSet>(new MemoryResultSet("", "", "t", {{"a", SQL_INTEGER, 0}})),
                 false);
    // Empty catalog and schema names keep their dots, so the name always shows three places.
    EXPECT_EQ("ETTable: ..t", bare.GetLogString().GetAsUTF8());
    EXPECT_EQ(0u, leaf->GetChildCount());
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { leaf->GetChild(0); }).m_key);
    EXPECT_EQ(leaf.get(), leaf->GetAsTable());
    EXPECT_EQ(2, leaf->GetColumnCount());
    EXPECT_EQ(1, leaf->GetRowCount());
    EXPECT_EQ(ET_NT_TABLE, leaf->GetNodeType());
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { leaf->AppendRow(); }).m_key);
    // A leaf cannot exist without a result set, so null is refused on construction.
    EXPECT_EQ("InvalidArgument",
              ErrorExpect::Run([] { ETTable none(SharedPtr<DSIExtResultSet>(), false); }).m_key);
}

TEST(ETDummyTableTest, OneRowPerScanAndNoColumns)
{
    ETDummyTable dummy;
    dummy.Open(DSI::DSI_FORWARD_ONLY);
    EXPECT_TRUE(dummy.Move(ETMoveRequest()));
    EXPECT_FALSE(dummy.Move(ETMoveRequest()));
    // Reopened (a correlated subquery without FROM, once per outer row) or reset: the row again.
    dummy.Close();
    dummy.Open(DSI::DSI_FORWARD_ONLY);
    EXPECT_TRUE(dummy.Move(ETMoveRequest()));
    EXPECT_FALSE(dummy.Move(ETMoveRequest()));
    // Here the scan is rewound without closing, the second way to get the row back.
    dummy.Reset();
    EXPECT_TRUE(dummy.Move(ETMoveRequest()));

    RowStoreTest::InstallRowStoreSingletons();
    ETDataRequest request(SQL_INTEGER, false);
    // Any column number reads as NULL, even though there are no columns; unlike the table leaf,
    // the dummy table does not refuse column 3.
    EXPECT_FALSE(dummy.RetrieveData(3, request));
    EXPECT_TRUE(request.GetSqlData()->IsNull());
    EXPECT_EQ(0, dummy.GetColumnCount());
    EXPECT_EQ(1, dummy.GetRowCount());
    EXPECT_EQ(nullptr, dummy.GetColumns());
    EXPECT_EQ(0, dummy.GetBookmarkSize());
    // With a bookmark size of 0 there is nothing to return to, so the call is refused whatever the
    // pointer.
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { dummy.GotoBookmark(nullptr); }).m_key);
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { dummy.GetChild(0); }).m_key);
}

TEST(ETTableConstructorTest, OneRowOfItsValuesPerScan)
{
    RowStoreTest::InstallRowStoreSingletons();
    ETValueList* values = new ETValueList();
    // The list becomes the owner on Append. The pointer is kept so that the test can close this
    // one value behind the row's back.
    CountingValue* second = new CountingValue(std::string("a"));
    values->Append(SharedPtr<ETValueExpr>(new CountingValue(std::string("1"))));
    values->Append(SharedPtr<ETValueExpr>(second));
    ETTableConstructor row{AutoPtr<ETValueList>(values)};
    EXPECT_FALSE(row.IsOpen());
    row.Open(DSI::DSI_FORWARD_ONLY);
    EXPECT_TRUE(row.IsOpen());
    // The second pass shows that closing and reopening brings the row back. The pass ends with
    // Open, so the row is open when the loop is left.
    for (int scan = 0; scan < 2; ++scan)
    {
        EXPECT_TRUE(row.Move(ETMoveRequest()));
        ETDataRequest request(SQL_VARCHAR, false);
        request.SetMaxSize(-1);
        // Columns count from zero, so 1 is the second value, "a".
        row.RetrieveData(1, request);
        EXPECT_EQ("a", ValueBytes(request));
        EXPECT_FALSE(row.Move(ETMoveRequest()));
        row.Close();
        row.Open(DSI::DSI_FORWARD_ONLY);
    }
    // The open state follows the values: closing just one of them makes the whole row report
    // closed, though the row itself was last opened.
    second->Close();
    EXPECT_FALSE(row.IsOpen());
    EXPECT_EQ(2, row.GetColumnCount());
    // The only child is the list itself, not its values, so index 1 is refused although there are
    // two columns.
    EXPECT_EQ(values, row.GetChild(0));
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { row.GetChild(1); }).m_key);
    // Braces again, since parentheses would declare a function and leave the constructor untested.
    EXPECT_EQ("InvalidArgument",
              ErrorExpect::Run([] { ETTableConstructor none{AutoPtr<ETValueList>()}; }).m_key);
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { row.GetBookmark(nullptr); }).m_key);
}
} // namespace
} // namespace ZEVO_UNITY_ID
