// Engine temporary tables: the column layout for long data, long values read back whole through
// the source's bookmarks or the long-data cache, and the merge-sort swap policy.
#include "sqlengine/Execution/ETTemporaryTable.h"
#include "dsi/RowStore/IResidentBlockIterator.h"
#include "dsi/RowStore/LongDataCacheTable.h"
#include "dsi/RowStore/RowBlock.h"
#include "dsi/RowStore/RowBlockProperties.h"
#include "sqlengine/Execution/ETMSSwapAssistant.h"
#include "sqlengine/Execution/ETTemporaryTableInfo.h"
#include "support/TypedDataWrapper/SqlFixedLengthType.h"
#include "support/TypedDataWrapper/SqlVarLengthOwnedType.h"

#include "RowStoreEngineDoubles.h"
#include "tests/dsi/RowStoreTestSupport.h"

namespace ZEVO_UNITY_ID
{
using namespace Korva;
using namespace Korva::DSI;
using namespace Korva::SQLEngine;
using namespace Korva::RowStoreTest;

namespace
{
std::string Text(size_t in_length, int in_seed)
{
    std::string text(in_length, ' ');
    for (size_t i = 0; i < in_length; ++i)
    {
        text[i] = static_cast<char>('a' + (i * 11 + in_seed * 5) % 26);
    }
    return text;
}

// Rows of (INTEGER, LONGVARCHAR, LONGVARBINARY) copied from a test source into an engine table.
class LongDataTest : public ::testing::TestWithParam<std::tuple<bool, bool>>
{
protected:
    LongDataTest()
        : m_columns(
              MakeColumns({{SQL_INTEGER, 0}, {SQL_LONGVARCHAR, 1000000}, {SQL_LONGVARBINARY, 1000000}})),
          m_source(std::get<0>(GetParam())), m_value(m_columns->GetColumn(1)->GetMetadata())
    {
        m_driver.Register();
        const size_t lengths[] = {0, 100, 255, 256, 257, 1000, 70000, 100000};
        for (size_t i = 0; i < 40; ++i)
        {
            const size_t length = lengths[i % 8];
            m_source.m_rows.push_back({"", Text(length, static_cast<int>(i)),
                                       Text(lengths[(i + 3) % 8], 99 - static_cast<int>(i))});
        }
        m_source.m_pieceSize = 4000;
    }

    // Copies every source row as an operator would: each long value written in pieces, the
    // source positioned on its row so that the cache can pull the value from its start.
    void Fill(ETTemporaryTable& io_table)
    {
        for (size_t row = 0; row < m_source.m_rows.size(); ++row)
        {
            m_source.MoveTo(row);
            io_table.AppendRow(true);
            for (korva_uint16 column : {1, 2})
            {
                const std::string& value = m_source.m_rows[row][column];
                size_t offset = 0;
                do
                {
                    const size_t piece = std::min<size_t>(1000, value.size() - offset);
                    m_value.SetNull(false);
                    m_value.SetLength(static_cast<korva_uint32>(piece));
                    std::memcpy(m_value.GetBuffer(), value.data() + offset, piece);
                    io_table.WriteData(column, &m_value, static_cast<korva_uint32>(offset));
                    offset += piece;
                } while (offset < value.size());
            }
        }
        // The operator moves on; reads must position it again by bookmark.
        m_source.MoveTo(0);
        m_source.m_isOpen = false;
    }

    std::string ReadWhole(ETTemporaryTable& io_table, korva_uint16 in_column, korva_int32 in_piece)
    {
        std::string value;
        korva_int32 offset = 0;
        bool more = true;
        while (more)
        {
            more = io_table.RetrieveData(in_column, &m_value, offset, in_piece);
            value.append(static_cast<const char*>(m_value.GetBuffer()), m_value.GetLength());
            offset += static_cast<korva_int32>(m_value.GetLength());
        }
        return value;
    }

    SwapScope m_swap;
    MemoryScope m_memory{1 << 24};
    PropertyDriver m_driver;
    std::unique_ptr<DSIResultSetColumns> m_columns;
    TestSource m_source;
    Support::SqlVarLengthOwnedType m_value;
};

TEST_P(LongDataTest, LongValuesComeBackWhole)
{
    const bool useCache = std::get<1>(GetParam());
    ETTemporaryTableInfo* info = new ETTemporaryTableInfo(m_columns.get(), &m_source, useCache);
    EXPECT_EQ((std::vector<korva_uint8>{0, 1, 1}), info->m_longDataFlags);
    EXPECT_EQ(3, info->m_bookmarkColumnNumber);
    const bool expectCache = useCache || !std::get<0>(GetParam());
    EXPECT_EQ(expectCache, nullptr != info->m_longDataCacheTable);
    EXPECT_EQ(4u, info->m_bookmarkSize);

    ETTemporaryTable table(Support::AutoPtr<TemporaryTableInfo>(info), &m_source, 2, 16384,
                           new ETMSSwapAssistant(4));
    Fill(table);
    for (korva_int32 piece : {-1, 100, 256, 5000})
    {
        ASSERT_TRUE(table.Move(DSI_DIR_FIRST, 0));
        for (size_t row = 0; row < m_source.m_rows.size(); ++row)
        {
            // Compared as flags so that a failure does not print megabytes.
            EXPECT_TRUE(m_source.m_rows[row][1] == ReadWhole(table, 1, piece))
                << "row " << row << " piece " << piece;
            EXPECT_TRUE(m_source.m_rows[row][2] == ReadWhole(table, 2, piece))
                << "row " << row << " piece " << piece;
            table.Move(DSI_DIR_NEXT, 0);
        }
    }
    // A read from offset 256 of a long value goes past the row at once.
    ASSERT_TRUE(table.Move(DSI_DIR_ABSOLUTE, 5));
    EXPECT_TRUE(table.RetrieveData(1, &m_value, 256, 100));
    EXPECT_EQ(m_source.m_rows[5][1].substr(256, 100),
              std::string(static_cast<const char*>(m_value.GetBuffer()), m_value.GetLength()));
    if (!expectCache)
    {
        EXPECT_GE(m_source.m_openCount, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, LongDataTest, ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<bool, bool>>& in_info)
                         {
                             return std::string(std::get<0>(in_info.param) ? "Bookmarks" : "NoBookmarks") +
                                    (std::get<1>(in_info.param) ? "Cached" : "Uncached");
                         });

TEST(ETTemporaryTableInfoTest, NoLongColumnsNoBookmark)
{
    auto columns = MakeColumns({{SQL_INTEGER, 0}});
    TestSource source(true);
    ETTemporaryTableInfo info(columns.get(), &source, true);
    EXPECT_EQ(-1, info.m_bookmarkColumnNumber);
    EXPECT_EQ(nullptr, info.m_bookmarkColumn);
    EXPECT_EQ(nullptr, info.m_longDataCacheTable);
    ETTemporaryTableInfo withoutSource(MakeColumns({{SQL_LONGVARCHAR, 100000}}).get(), nullptr, false);
    EXPECT_EQ(-1, withoutSource.m_bookmarkColumnNumber);
}

TEST(ETTemporaryTableMapTest, FirstMappingStays)
{
    MemoryScope memory(1 << 20);
    auto columns = MakeColumns({{SQL_INTEGER, 0}});
    struct Probe : ETTemporaryTable
    {
        using ETTemporaryTable::ETTemporaryTable;
        using ETTemporaryTable::MapColumn;
    };
    Probe table(Support::AutoPtr<TemporaryTableInfo>(new ETTemporaryTableInfo(columns.get(), nullptr, false)),
                nullptr, 2, 4096, new ETMSSwapAssistant(0));
    table.SetMappedIndex(3, 7);
    table.SetMappedIndex(3, 9);
    EXPECT_EQ(7, table.MapColumn(3, 3));
    EXPECT_EQ(2, table.MapColumn(2, 2));
}

class ETMSSwapAssistantTest : public ::testing::Test
{
protected:
    ETMSSwapAssistantTest()
        : m_columns(MakeColumns({{SQL_INTEGER, 0}})), m_layout(m_columns.get(), nullptr, 256, 2, 1024)
    {
        for (korva_uint64 i = 0; i < 10; ++i)
        {
            m_blocks.emplace_back(new RowBlock(i, m_layout));
        }
    }

    MemoryScope m_memory{1 << 20};
    std::unique_ptr<DSIResultSetColumns> m_columns;
    RowBlockProperties m_layout;
    std::vector<std::unique_ptr<RowBlock>> m_blocks;
};

TEST_F(ETMSSwapAssistantTest, LastFinishedLeavesFirstThenTheLowestFinished)
{
    EXPECT_EQ("InvalidArgument", KeyOf([] { ETMSSwapAssistant assistant(1); }));
    ETMSSwapAssistant assistant(0);
    for (korva_uint64 i : {5, 3, 9, 1})
    {
        assistant.AddBlock(m_blocks[i].get());
    }
    EXPECT_EQ("InvalidOperation", KeyOf([&] { assistant.AddBlock(m_blocks[3].get()); }));
    EXPECT_EQ(nullptr, assistant.ReleaseBlock(0));
    for (korva_uint64 i : {5, 3, 9})
    {
        assistant.OnFinishRetrieving(m_blocks[i].get());
    }
    EXPECT_EQ("InvalidOperation", KeyOf([&] { assistant.ReleaseBlock(1); }));
    EXPECT_EQ(m_blocks[9].get(), assistant.ReleaseBlock(0));
    EXPECT_EQ(m_blocks[3].get(), assistant.ReleaseBlock(0));
    EXPECT_EQ(m_blocks[5].get(), assistant.ReleaseBlock(0));
    EXPECT_EQ(nullptr, assistant.ReleaseBlock(0));
    EXPECT_EQ(1u, assistant.GetResidentBlockCount());

    // Fetching the last finished block clears the record.
    assistant.AddBlock(m_blocks[2].get());
    assistant.AddBlock(m_blocks[7].get());
    assistant.OnFinishAppending(m_blocks[2].get());
    assistant.OnFinishAppending(m_blocks[7].get());
    EXPECT_EQ(m_blocks[7].get(), assistant.GetResidentBlock(7));
    EXPECT_EQ(m_blocks[2].get(), assistant.ReleaseBlock(0));

    std::unique_ptr<IResidentBlockIterator> blocks(assistant.GetResidentBlocks());
    std::vector<korva_uint64> order;
    while (blocks->HasMore())
    {
        order.push_back(blocks->Next()->GetBlockIndex());
    }
    EXPECT_EQ((std::vector<korva_uint64>{1, 7}), order);
    EXPECT_EQ("InvalidOperation", KeyOf([&] { blocks->Next(); }));
    assistant.Reset();
    EXPECT_EQ(0u, assistant.GetResidentBlockCount());
}

TEST_F(ETMSSwapAssistantTest, LimitRefusesBeyondItsCount)
{
    ETMSSwapAssistant assistant(2);
    assistant.AddBlock(m_blocks[0].get());
    EXPECT_TRUE(assistant.CanAllocNewBlock(m_layout));
    assistant.AddBlock(m_blocks[1].get());
    EXPECT_FALSE(assistant.CanAllocNewBlock(m_layout));
    std::unique_ptr<ISwapAssistant> clone(assistant.Clone());
    EXPECT_EQ(0u, clone->GetResidentBlockCount());
    EXPECT_TRUE(clone->CanAllocNewBlock(m_layout));
    ETMSSwapAssistant unlimited(0);
    EXPECT_TRUE(unlimited.CanAllocNewBlock(m_layout));
}
} // namespace
} // namespace ZEVO_UNITY_ID
