/*
 * Checks the forward-only base of the engine's tables through a small three-row table that records
 * which hooks the base calls and when. The public calls go through the base, which keeps the
 * current row number and the flags for needed columns and hands the real movement to the table's
 * protected hooks. Operations that the table does not override must end in an error naming the
 * operation. A last test covers index metadata, which takes over its columns and supports the seek
 * kinds until one is switched off.
 */
#include "ErrorExpect.h"

#include "SQLEngine/DSIExtSimpleResultSet.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "sqlengine/DSIExtIndexKey.h"
#include "sqlengine/DSIExtIndexMetadata.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
using namespace Korva::SQLEngine;
using Korva::DSI::DSIDirection;
using Korva::Support::korva_wstring;

namespace
{
// A table of three rows that counts what the base asked of it.
class CountingResultSet : public DSIExtSimpleResultSet
{
public:
    // Goes down with every move, also the one that finds no row, and is set back to 3 by a rewind.
    korva_int32 m_rowsLeft = 3;
    int m_closes = 0;
    int m_rewinds = 0;
    // Holds the base's row number as it was while the hook ran, which shows whether the base
    // counts before or after asking the store.
    std::vector<korva_int32> m_rowsSeenAtMove;

    bool RetrieveData(korva_uint16, Korva::Support::SqlData*, korva_int32, korva_int32) override
    {
        return false;
    }
    bool HasRowCount() override { return false; }
    korva_uint32 GetRowCount() override { return Korva::DSI::DSI_UNKNOWN_ROW_COUNT; }
    Korva::DSI::IColumns* GetSelectColumns() override { return &m_columns; }
    void GetCatalogName(korva_wstring& out_name) override { out_name = korva_wstring("c"); }
    void GetSchemaName(korva_wstring& out_name) override { out_name = korva_wstring("s"); }
    void GetTableName(korva_wstring& out_name) override { out_name = korva_wstring("t"); }

protected:
    void DoCloseCursor() override { ++m_closes; }
    void MoveToBeforeFirstRow() override
    {
        ++m_rewinds;
        m_rowsLeft = 3;
    }
    bool MoveToNextRow() override
    {
        m_rowsSeenAtMove.push_back(GetCurrentRow());
        // The value is compared before it is lowered: 3, 2 and 1 give a row, while 0 gives none
        // and leaves -1, so further moves keep failing until a rewind.
        return m_rowsLeft-- > 0;
    }

private:
    Korva::DSI::DSIResultSetColumns m_columns;
};

TEST(DSIExtSimpleResultSetTest, ForwardMovesCountRowsUntilTheEnd)
{
    CountingResultSet table;
    EXPECT_EQ(-1, table.GetCurrentRow());
    int rows = 0;
    // The second argument is 7 here and 0 further down; in both cases a forward move advances by a
    // single row.
    while (table.Move(Korva::DSI::DSI_DIR_NEXT, 7))
    {
        ++rows;
    }
    EXPECT_EQ(3, rows);
    // Each move raises the row before asking the store, also the one that finds no row.
    EXPECT_EQ((std::vector<korva_int32>{0, 1, 2, 3}), table.m_rowsSeenAtMove);

    // Closing puts the row number back to -1 and calls the close hook once. It does not rewind the
    // store: the rewind counter is still at one after the Reset that follows.
    table.CloseCursor();
    EXPECT_EQ(-1, table.GetCurrentRow());
    EXPECT_EQ(1, table.m_closes);

    table.Reset();
    EXPECT_EQ(1, table.m_rewinds);
    EXPECT_TRUE(table.Move(Korva::DSI::DSI_DIR_NEXT, 0));
    EXPECT_EQ(0, table.GetCurrentRow());
}

TEST(DSIExtSimpleResultSetTest, OnlyForwardDirectionsAndCursorsAreServed)
{
    CountingResultSet table;
    for (DSIDirection direction :
         {Korva::DSI::DSI_DIR_FIRST, Korva::DSI::DSI_DIR_PRIOR, Korva::DSI::DSI_DIR_LAST,
          Korva::DSI::DSI_DIR_ABSOLUTE, Korva::DSI::DSI_DIR_RELATIVE})
    {
        ErrorExpect::Raised raised = ErrorExpect::Run([&] { table.Move(direction, 0); });
        EXPECT_EQ("ResultSetTraverseDirNotSupported", raised.m_key);
        EXPECT_EQ(2, raised.m_component);
        EXPECT_EQ((std::vector<std::string>{std::to_string(direction)}), raised.m_params);
    }
    // The direction is checked before anything moves, so the five refusals neither raise the row
    // number nor reach the store.
    EXPECT_EQ(-1, table.GetCurrentRow());
    EXPECT_TRUE(table.m_rowsSeenAtMove.empty());

    table.SetCursorType(Korva::DSI::DSI_FORWARD_ONLY);
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { table.SetCursorType(Korva::DSI::DSI_STATIC); });
    EXPECT_EQ("CursorTypeNotSupported", raised.m_key);
    EXPECT_EQ((std::vector<std::string>{"1"}), raised.m_params);
}

// Setting column 5 on an empty list has to create the flags 0 to 4 as well, and these must start
// cleared. Asking beyond the end, as for column 6, answers false instead of failing.
TEST(DSIExtSimpleResultSetTest, DataNeededGrowsWithClearedFlags)
{
    CountingResultSet table;
    EXPECT_FALSE(table.GetDataNeeded(0));
    table.SetDataNeeded(5, true);
    for (korva_uint16 column = 0; column < 5; ++column)
    {
        EXPECT_FALSE(table.GetDataNeeded(column)) << column;
    }
    EXPECT_TRUE(table.GetDataNeeded(5));
    EXPECT_FALSE(table.GetDataNeeded(6));
    table.SetDataNeeded(5, false);
    EXPECT_FALSE(table.GetDataNeeded(5));
}

// What a read-only table does not override refuses with the operation's name.
TEST(DSIExtResultSetTest, WriteIndexAndBookmarkOperationsRefuse)
{
    CountingResultSet table;
    // The shared pointer is needed for the ResolveColumn call, but it refers to an object on the
    // stack. The extra reference taken further down balances its release, so nothing may leave the
    // test early before that point.
    Korva::Support::SharedPtr<DSIExtResultSet> self(&table);
    std::vector<DSIExtIndexColumn*> columns;
    DSIExtIndexKey key(new std::vector<DSIExtIndexKey::Segment>());
    unsigned char bookmark[4] = {};
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"AppendRow", [&] { table.AppendRow(); }},
        {"CreateIndex", [&] { table.CreateIndex(korva_wstring("i"), columns, korva_wstring("t"), true); }},
        {"DeleteRow", [&] { table.DeleteRow(); }},
        {"DropIndex", [&] { table.DropIndex(nullptr); }},
        {"GetBookmark", [&] { table.GetBookmark(bookmark); }},
        {"GotoBookmark", [&] { table.GotoBookmark(bookmark); }},
        {"ResolveColumn", [&] { table.ResolveColumn(self, 0); }},
        {"Seek", [&] { table.Seek(key, DSIEXT_SEEK_EQUAL); }},
        {"SetIndex", [&] { table.SetIndex(nullptr); }},
        {"WriteData", [&] { table.WriteData(0, nullptr, 0, false); }},
    };
    for (const auto& entry : cases)
    {
        // The error names the operation and then the base class, since the base raises it and not
        // the derived table. A line number comes last; it is taken off before the comparison and
        // checked for separately.
        ErrorExpect::Raised raised = ErrorExpect::Run(entry.second);
        EXPECT_EQ("InvalidOperation", raised.m_key) << entry.first;
        EXPECT_EQ(3, raised.m_component);
        EXPECT_EQ((std::vector<std::string>{entry.first, "DSIExtResultSet"}),
                  ErrorExpect::WithoutLine(raised));
        EXPECT_TRUE(ErrorExpect::EndsWithLine(raised));
    }
    // The shared pointer must not delete a table that lives on the stack.
    table.Retain();
    self = Korva::Support::SharedPtr<DSIExtResultSet>();
    EXPECT_EQ(0u, table.GetBookmarkSize());
    EXPECT_FALSE(table.IsOffsetSupported());
    EXPECT_EQ(Korva::DSI::DSI_RESULT_SET, table.GetResultType());
    EXPECT_TRUE(table.GetIndexes().empty());
}

TEST(DSIExtIndexMetadataTest, AllSeekKindsUntilOneIsCleared)
{
    Korva::Support::AutoVector<DSIExtIndexColumn> columns;
    columns.push_back(new DSIExtIndexColumn(nullptr, SORT_DESCENDING));
    DSIExtIndexMetadata index(korva_wstring("pk"), DSIEXT_INDEX_DEFAULT, columns);
    // The constructor takes the columns out of the caller's vector: it is empty afterwards, and
    // the one column is found in the index.
    EXPECT_EQ(0u, columns.size());
    EXPECT_EQ(1u, index.GetIndexColumns().size());
    EXPECT_FALSE(index.IsPrimaryKey());
    EXPECT_FALSE(index.IsUnique());
    // The loop counts through the enumeration, so it covers every seek kind only while these two
    // stay its first and last values and no number between them is unused.
    for (int kind = DSIEXT_SEEK_FIRST; kind <= DSIEXT_SEEK_GREATER_OR_EQUAL; ++kind)
    {
        EXPECT_TRUE(index.IsSeekTypeSupported(static_cast<DSIExtSeekType>(kind)));
    }
    // Clearing is done per kind, so the equality seek must still be supported afterwards.
    index.SetSeekTypeNotSupported(DSIEXT_SEEK_LAST);
    EXPECT_FALSE(index.IsSeekTypeSupported(DSIEXT_SEEK_LAST));
    EXPECT_TRUE(index.IsSeekTypeSupported(DSIEXT_SEEK_EQUAL));
}
} // namespace
} // namespace ZEVO_UNITY_ID
