// Result lists, row-count results and the forward-only result-set base.
#include "dsi/Data/DSIResults.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Data/DSISimpleResultSet.h"
#include "dsi/Data/DSISimpleRowCountResult.h"
#include "dsi/Diagnostics/DSIException.h"

#include "DSIBaseDoubles.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Korva::DSI;
using namespace Korva::DSITest;
using namespace Korva::Support;

namespace
{
// Counts its deletions so that ownership shows.
class CountedResult : public DSISimpleRowCountResult
{
public:
    // The counter is kept by reference and raised in the destructor, so it must outlive the
    // result. The tests therefore declare it before the list that owns the results.
    CountedResult(korva_uint32 in_count, int& io_deleted)
        : DSISimpleRowCountResult(in_count), m_deleted(io_deleted)
    {
    }
    ~CountedResult() override { ++m_deleted; }

private:
    int& m_deleted;
};

// An empty list answers with null, zero and false; none of these calls is an error.
TEST(DSIResultsTest, EmptyList)
{
    DSIResults results;
    EXPECT_EQ(nullptr, results.GetCurrentResult());
    EXPECT_EQ(0u, results.GetResultsCount());
    EXPECT_FALSE(results.Next());
}

TEST(DSIResultsTest, WalksForwardAndResets)
{
    int deleted = 0;
    DSIResults results;
    IResult* first = new CountedResult(1, deleted);
    IResult* second = new CountedResult(2, deleted);
    results.AddResult(first);
    results.AddResult(second);
    EXPECT_EQ(2u, results.GetResultsCount());
    // The first result is current as soon as it has been added, without a call to Next.
    EXPECT_EQ(first, results.GetCurrentResult());
    EXPECT_TRUE(results.Next());
    EXPECT_EQ(second, results.GetCurrentResult());
    // Stepping past the last result returns false and also leaves no current result. Further calls
    // stay there until Reset, which goes back to the first result itself and not to a place before
    // it.
    EXPECT_FALSE(results.Next());
    EXPECT_EQ(nullptr, results.GetCurrentResult());
    EXPECT_FALSE(results.Next());
    results.Reset();
    EXPECT_EQ(first, results.GetCurrentResult());

    results.Clear();
    // Checked while the list is still alive, so it is Clear that deleted both results and not the
    // list's destructor.
    EXPECT_EQ(2, deleted);
    EXPECT_EQ(0u, results.GetResultsCount());
    EXPECT_EQ(nullptr, results.GetCurrentResult());
}

// 65537 is one more than 65536, so a count kept in 16 bits would read 1.
TEST(DSIResultsTest, CountDoesNotWrap)
{
    int deleted = 0;
    {
        // The inner block ends the list's life before the deletions are counted, which shows that
        // its destructor frees every result.
        DSIResults results;
        for (int i = 0; i < 65537; ++i)
        {
            results.AddResult(new CountedResult(0, deleted));
        }
        EXPECT_EQ(65537u, results.GetResultsCount());
    }
    EXPECT_EQ(65537, deleted);
}

TEST(RowCountResultTest, UnknownAndKnownCounts)
{
    // The unknown count is itself a value, the largest 32-bit number, and GetRowCount returns it
    // without complaint. Callers have to ask HasRowCount to tell it from a real count; 0 is a
    // known count.
    DSISimpleRowCountResult unknown(DSI_UNKNOWN_ROW_COUNT);
    EXPECT_FALSE(unknown.HasRowCount());
    EXPECT_EQ(4294967295u, unknown.GetRowCount());
    DSISimpleRowCountResult zero(0);
    EXPECT_TRUE(zero.HasRowCount());
    EXPECT_EQ(0u, zero.GetRowCount());
    zero.SetRowCount(5);
    EXPECT_EQ(5u, zero.GetRowCount());
    EXPECT_EQ(DSI_ROW_COUNT, zero.GetResultType());
    // A row count has no columns, so callers must expect null here.
    EXPECT_EQ(nullptr, zero.GetSelectColumns());
}

TEST(RowCountResultTest, RefusesCursorAndDataOperations)
{
    DSISimpleRowCountResult result(3);
    // Collecting the calls as functions lets one loop check that each fails with the same error,
    // whatever its arguments.
    const std::vector<std::function<void()>> refused = {
        [&] { result.CloseCursor(); },
        [&] { result.SetDataNeeded(0, true); },
        [&] { result.GetDataNeeded(0); },
        [&] { result.RetrieveData(0, nullptr, 0, -1); },
        [&] { result.SetCursorType(DSI_FORWARD_ONLY); },
        [&] { result.SetFetchRowsetSize(1); },
        [&] { result.Move(DSI_DIR_NEXT, 0); },
    };
    for (const auto& call : refused)
    {
        ExpectThrows<DSIException>(call, DIAG_HY000, 2,
                                   "CannotPerformCursorOrDataRetrievalOperationOnRowCountResult");
    }
    // MarkCell stands outside the table because it reports a different message key.
    ExpectThrows<DSIException>([&] { result.MarkCell(0); }, DIAG_HY000, 2, "CellmarkingNotSupported");
}

// A result set over a count of rows and a column list.
class CountingResultSet : public DSISimpleResultSet
{
public:
    // The columns carry neither type nor metadata; here they just give the result set a column
    // count.
    CountingResultSet(int in_rows, int in_columns) : m_rows(in_rows)
    {
        for (int i = 0; i < in_columns; ++i)
        {
            m_columns.AddColumn(new DSIResultSetColumn(nullptr, nullptr));
        }
    }

    bool RetrieveData(korva_uint16, SqlData*, korva_int32, korva_int32) override { return false; }
    bool HasRowCount() override { return false; }
    korva_uint32 GetRowCount() override { return DSI_UNKNOWN_ROW_COUNT; }
    IColumns* GetSelectColumns() override { return &m_columns; }

    using DSISimpleResultSet::GetRowCounter;

    // Counts the MoveToNextRow calls since the last close, so it is 1 on the first row and goes
    // beyond m_rows once the rows run out.
    int m_position = 0;
    int m_closes = 0;

protected:
    // Reached through the public CloseCursor. Setting the position back to 0 is what allows the
    // rows to be walked again.
    void DoCloseCursor() override
    {
        ++m_closes;
        m_position = 0;
    }
    // The position is raised before the comparison: with two rows, the calls see 1, 2 and 3 and
    // answer true, true, false.
    bool MoveToNextRow() override { return ++m_position <= m_rows; }

private:
    int m_rows;
    DSIResultSetColumns m_columns;
};

TEST(SimpleResultSetTest, MovesForwardAndRestartsAfterClose)
{
    CountingResultSet result(2, 1);
    EXPECT_EQ(DSI_RESULT_SET, result.GetResultType());
    // The offset of 99 has no effect on a move to the next row: the cursor advances by one and the
    // row counter, which starts at 0, shows the first row.
    EXPECT_TRUE(result.Move(DSI_DIR_NEXT, 99));
    EXPECT_EQ(0u, result.GetRowCounter());
    EXPECT_TRUE(result.Move(DSI_DIR_NEXT, 0));
    EXPECT_EQ(1u, result.GetRowCounter());
    EXPECT_FALSE(result.Move(DSI_DIR_NEXT, 0));
    result.CloseCursor();
    EXPECT_EQ(1, result.m_closes);
    // Closing restarts both the position kept here and the row counter of the base class, so the
    // next move lands on row 0 again.
    EXPECT_TRUE(result.Move(DSI_DIR_NEXT, 0));
    EXPECT_EQ(0u, result.GetRowCounter());
}

TEST(SimpleResultSetTest, RefusesOtherDirectionsAndCursorTypes)
{
    CountingResultSet result(1, 1);
    // The message parameter is the refused value written as a number; the cursor type below is
    // reported the same way.
    ExpectThrows<DSIException>([&] { result.Move(DSI_DIR_FIRST, 0); }, DIAG_HY000, 2,
                               "ResultSetTraverseDirNotSupported", {"1"});
    ExpectThrows<DSIException>([&] { result.SetCursorType(DSI_STATIC); }, DIAG_HY000, 2,
                               "CursorTypeNotSupported", {"1"});
    ExpectThrows<DSIException>([&] { result.MarkCell(0); }, DIAG_HY000, 2, "CellmarkingNotSupported");
    // These two calls are accepted; an exception from either would fail the test.
    result.SetCursorType(DSI_FORWARD_ONLY);
    result.SetFetchRowsetSize(10);
}

TEST(SimpleResultSetTest, DataNeededFlags)
{
    CountingResultSet result(0, 5);
    EXPECT_FALSE(result.GetDataNeeded(3));
    result.SetDataNeeded(3, true);
    // Looks at all five flags, so a write that spilled over to a neighbour of column 3 would show.
    for (korva_uint16 i = 0; i < 5; ++i)
    {
        EXPECT_EQ(3 == i, result.GetDataNeeded(i)) << i;
    }
    // Column 5 is one past the last. Asking about it answers false instead of throwing.
    EXPECT_FALSE(result.GetDataNeeded(5));
    result.SetDataNeeded(3, false);
    EXPECT_FALSE(result.GetDataNeeded(3));

    // A column beyond the description gets its own flag.
    result.SetDataNeeded(9, true);
    EXPECT_TRUE(result.GetDataNeeded(9));
    // Column 8 was passed over when 9 was set and still reads false.
    EXPECT_FALSE(result.GetDataNeeded(8));
}
} // namespace
