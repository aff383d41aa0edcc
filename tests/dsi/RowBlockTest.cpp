// Row layout and row blocks: slot widths by type, block sizing, appending, moving, cell reads
// and writes, and reloading from swapped bytes.
#include "dsi/RowStore/RowBlock.h"
#include "dsi/RowStore/RowBlockProperties.h"

#include "RowBlockFixture.h"

#include <cstring>
#include <string>

using namespace Korva;
using namespace Korva::DSI;
using namespace Korva::RowStoreTest;

namespace
{
// Covers the row layout computed by RowBlockProperties and the RowBlock built on it. Layout tests
// turn type codes into columns and compare widths, offsets and block sizes with worked numbers.
// Block tests share a fixture in which AppendRow or MoveToRow selects the current row, and
// WriteData and GetCell then act on that row. A cell starts with 4 header bytes, the first being 0
// for NULL, followed by a fixed value or by a 4-byte length and the data.
struct SlotCase
{
    const char* m_name;
    korva_int16 m_sqlType;
    korva_uint32 m_length;
    // Bytes of the cell with its header: 4 + 4 for an integer, 4 + 4 + 10 for VARCHAR(10).
    korva_uint32 m_width;
    bool m_isVariable;
};

class RowLayoutSlotTest : public ::testing::TestWithParam<SlotCase>
{
};

TEST_P(RowLayoutSlotTest, SlotWidthFollowsTheType)
{
    const SlotCase& c = GetParam();
    auto columns = MakeColumns({{c.m_sqlType, c.m_length}});
    RowBlockProperties layout(columns.get(), nullptr, 256, 2, 16384);
    ASSERT_EQ(1u, layout.m_columns.size());
    EXPECT_EQ(c.m_width, layout.m_columns[0].m_width);
    EXPECT_EQ(c.m_isVariable, layout.m_columns[0].m_isVariable);
    EXPECT_EQ(0u, layout.m_columns[0].m_offset);
    // Rows are rounded up to 4 bytes: a width of 18 gives (18 + 3) / 4 * 4 = 20.
    EXPECT_EQ((c.m_width + 3) / 4 * 4, layout.m_rowSize);
}

// The wide text of 10 characters needs 8 + 20 bytes, two per character; the long types stop at 8 +
// 256 despite their declared 100000.
INSTANTIATE_TEST_SUITE_P(
    Types, RowLayoutSlotTest,
    ::testing::Values(
        SlotCase{"integer", SQL_INTEGER, 0, 8, false}, SlotCase{"smallint", 5, 0, 6, false},
        SlotCase{"tinyint", -6, 0, 5, false}, SlotCase{"bit", -7, 0, 5, false},
        SlotCase{"bigint", -5, 0, 12, false}, SlotCase{"real", 7, 0, 8, false},
        SlotCase{"double", 8, 0, 12, false}, SlotCase{"numeric", 2, 0, 42, false},
        SlotCase{"decimal", 3, 0, 42, false}, SlotCase{"guid", -11, 0, 24, false},
        SlotCase{"date", 91, 0, 10, false}, SlotCase{"time", 92, 0, 16, false},
        SlotCase{"timestamp", 93, 0, 20, false}, SlotCase{"intervalYear", 101, 0, 12, false},
        SlotCase{"intervalSecond", 106, 0, 16, false}, SlotCase{"intervalDayToMinute", 109, 0, 20, false},
        SlotCase{"intervalHourToSecond", 112, 0, 24, false},
        SlotCase{"intervalDayToSecond", 110, 0, 28, false}, SlotCase{"varchar", SQL_VARCHAR, 10, 18, true},
        SlotCase{"char", 1, 3, 11, true}, SlotCase{"wvarchar", -9, 10, 28, true},
        SlotCase{"varbinary", -3, 7, 15, true}, SlotCase{"longvarchar", SQL_LONGVARCHAR, 100000, 264, true},
        SlotCase{"wlongvarchar", -10, 100000, 264, true}, SlotCase{"longvarbinary", -4, 100000, 264, true}),
    [](const ::testing::TestParamInfo<SlotCase>& in_info) { return std::string(in_info.param.m_name); });

TEST(RowLayoutTest, SlotsFollowEachOtherAndFillBlocks)
{
    auto columns = MakeColumns({{SQL_INTEGER, 0}, {SQL_INTEGER, 0}, {SQL_VARCHAR, 10}});
    RowBlockProperties layout(columns.get(), nullptr, 256, 2, 16384);
    EXPECT_EQ(8u, layout.m_columns[1].m_offset);
    EXPECT_EQ(16u, layout.m_columns[2].m_offset);
    // The last slot ends at 16 + 18 = 34, rounded to 36. With 8 bytes in the offset table a row
    // costs 44, so 16384 bytes hold 372 rows and the block shrinks to 372 * 44 = 16368.
    EXPECT_EQ(36u, layout.m_rowSize);
    EXPECT_EQ(372u, layout.m_rowsPerBlock);
    EXPECT_EQ(16368u, layout.m_blockSize);
    EXPECT_EQ(372u * 8, layout.m_offsetTableSize);

    std::unique_ptr<IColumn> extra(MakeColumn({-2, 20}));
    RowBlockProperties withExtra(columns.get(), extra.get(), 256, 2, 16384);
    ASSERT_EQ(4u, withExtra.m_columns.size());
    // The extra column follows the others and starts on a 4-byte boundary, at 36 and not 34; its
    // slot of 8 + 20 bytes ends the row at 64.
    EXPECT_EQ(36u, withExtra.m_columns[3].m_offset);
    EXPECT_EQ(64u, withExtra.m_rowSize);
}

TEST(RowLayoutTest, SmallBlocksStillHoldOneRow)
{
    auto columns = MakeColumns({{SQL_VARCHAR, 100}});
    const korva_uint64 rowCost = 108 + 8;
    // The requests are 1, 115, 116 and 231 bytes. Those below 116 are raised to one row, and 231
    // is trimmed to 116 because two rows need 232.
    for (korva_uint64 requested : {korva_uint64(1), rowCost - 1, rowCost, 2 * rowCost - 1})
    {
        RowBlockProperties layout(columns.get(), nullptr, 256, 2, requested);
        EXPECT_EQ(1u, layout.m_rowsPerBlock) << requested;
        EXPECT_EQ(rowCost, layout.m_blockSize) << requested;
    }
}

using RowBlockTest = RowBlockFixture;

// The block's rows depend on its size; appending fills it either way.
class RowBlockAppendTest : public RowBlockFixture, public ::testing::WithParamInterface<korva_uint64>
{
protected:
    // GetParam is static in GoogleTest, so it can be used here although the parameter base is
    // constructed after the fixture.
    RowBlockAppendTest() : RowBlockFixture(GetParam()) {}
};

TEST_P(RowBlockAppendTest, AppendsOnlyTheNextRowUntilFull)
{
    EXPECT_EQ(4u, m_block.GetBlockIndex());
    EXPECT_TRUE(m_block.AppendRow(0));
    EXPECT_TRUE(m_block.AppendRow(1));
    EXPECT_TRUE(m_block.AppendRow(2));
    // The first append fixes the first row; after that only first row plus row count is taken, so
    // 5 is refused and the count stays 3.
    EXPECT_FALSE(m_block.AppendRow(5));
    EXPECT_EQ(3u, m_block.GetRowCount());
    EXPECT_TRUE(m_block.AppendRow(3));
    EXPECT_TRUE(m_block.MoveToRow(0));
    EXPECT_TRUE(m_block.MoveToRow(3));
    EXPECT_FALSE(m_block.MoveToRow(4));
    // A fixture row costs 292 + 8 bytes, so the two sizes hold 13 and 54 rows. The count can serve
    // as the next row number because this block starts at row 0.
    while (m_block.GetRowCount() < m_layout.m_rowsPerBlock)
    {
        ASSERT_TRUE(m_block.AppendRow(m_block.GetRowCount()));
    }
    EXPECT_FALSE(m_block.AppendRow(m_block.GetRowCount()));

    m_block.Reset(9);
    EXPECT_EQ(9u, m_block.GetBlockIndex());
    EXPECT_EQ(0u, m_block.GetRowCount());
    EXPECT_FALSE(m_block.MoveToRow(0));
    // Once emptied, the block accepts a new first row, and 100 need not agree with its index 9.
    EXPECT_TRUE(m_block.AppendRow(100));
    EXPECT_EQ(100u, m_block.GetFirstRow());
}

INSTANTIATE_TEST_SUITE_P(Sizes, RowBlockAppendTest,
                         ::testing::Values(korva_uint64(4096), korva_uint64(16384)),
                         [](const ::testing::TestParamInfo<korva_uint64>& in_info)
                         { return "Block" + std::to_string(in_info.param); });

TEST_F(RowBlockTest, FreshRowsAreNullAndCellsKeepTheirValues)
{
    // Dirty the buffer so that a row that is not cleared would show.
    std::memset(m_block.GetBuffer(), 0x5A, m_layout.m_blockSize);
    ASSERT_TRUE(m_block.AppendRow(0));
    for (korva_uint16 column = 0; column < 3; ++column)
    {
        EXPECT_TRUE(IsNull(column)) << column;
    }
    const korva_int32 number = -123456;
    // False means that the whole piece fitted; true reports a cut.
    EXPECT_FALSE(m_block.WriteData(0, &number, 4, 0));
    EXPECT_FALSE(m_block.WriteData(1, "abc", 3, 0));
    EXPECT_FALSE(m_block.WriteData(1, "def", 3, 3)); // appends to the cell

    ASSERT_TRUE(m_block.AppendRow(1));
    EXPECT_FALSE(m_block.WriteData(1, "", 0, 0)); // empty, not NULL

    ASSERT_TRUE(m_block.MoveToRow(0));
    EXPECT_FALSE(IsNull(0));
    EXPECT_EQ(-123456, Integer(0));
    EXPECT_EQ("abcdef", Stored(1));
    EXPECT_FALSE(m_block.WriteData(1, "xy", 2, 0)); // a piece at offset 0 starts again
    EXPECT_EQ("xy", Stored(1));

    ASSERT_TRUE(m_block.MoveToRow(1));
    EXPECT_FALSE(IsNull(1));
    EXPECT_EQ("", Stored(1));
    // A null pointer makes the cell NULL, unlike the empty string written earlier with the same
    // length 0.
    EXPECT_FALSE(m_block.WriteData(1, nullptr, 0, 0));
    EXPECT_TRUE(IsNull(1));
}

TEST_F(RowBlockTest, LongValuesAreCutToTheInlineSize)
{
    ASSERT_TRUE(m_block.AppendRow(0));
    const std::string text = LongText();
    EXPECT_TRUE(m_block.WriteData(2, text.data(), 300, 0));
    EXPECT_EQ(text.substr(0, 256), Stored(2));
    // 200 + 56 ends exactly at 256, so nothing is cut; the bytes equal those already stored, which
    // keeps the last comparison valid.
    EXPECT_FALSE(m_block.WriteData(2, text.data() + 200, 56, 200));
    // A write at the room's end copies nothing and keeps the cell full; beyond it too.
    EXPECT_TRUE(m_block.WriteData(2, "zz", 2, 256));
    EXPECT_TRUE(m_block.WriteData(2, "zz", 2, 260));
    EXPECT_EQ(text.substr(0, 256), Stored(2));
}

TEST_F(RowBlockTest, CellChecksRaiseTheirKeys)
{
    ASSERT_TRUE(m_block.AppendRow(0));
    EXPECT_EQ("SwapInvalidColumnNum", KeyOf([&] { m_block.WriteData(3, "a", 1, 0); }));
    EXPECT_EQ("SwapInvalidColumnNum", KeyOf([&] { m_block.GetCell(3); }));
    // The limit is the slot width, 8 + 10 = 18 bytes, so 18 throws and 17 does not.
    EXPECT_EQ("SwapInvalidOffset", KeyOf([&] { m_block.WriteData(1, "a", 1, 18); }));
    EXPECT_EQ("", KeyOf([&] { m_block.WriteData(1, "a", 1, 17); }));
}

// A cell read as its stored bytes or through a value holder.
enum CellReader
{
    STORED_BYTES,
    VALUE_HOLDER
};

// Runs the reload test once on raw cell bytes and once through RetrieveData, as reloaded rows must
// satisfy both.
class RowBlockUpdateTest : public RowBlockFixture, public ::testing::WithParamInterface<CellReader>
{
protected:
    korva_int32 Read(korva_uint16 in_column)
    {
        return (STORED_BYTES == GetParam()) ? Integer(in_column) : IntegerValue(in_column);
    }
};

TEST_P(RowBlockUpdateTest, UpdateTakesWholeRowsOnly)
{
    // The byte count must cover the full offset table, 104 bytes for 13 rows, plus at least one
    // whole row of 292.
    EXPECT_FALSE(m_block.Update(2, static_cast<korva_int64>(m_layout.m_offsetTableSize)));
    EXPECT_FALSE(
        m_block.Update(2, static_cast<korva_int64>(m_layout.m_offsetTableSize + m_layout.m_rowSize + 1)));
    EXPECT_FALSE(m_block.Update(2, 0));
    // This equals the table plus 14 whole rows, so it is the capacity of 13 that refuses it.
    EXPECT_FALSE(m_block.Update(2, static_cast<korva_int64>(m_layout.m_blockSize + m_layout.m_rowSize)));

    // A block written out and read back keeps its rows and their order.
    RowBlock source(2, m_layout);
    const korva_uint64 first = 2 * m_layout.m_rowsPerBlock;
    for (korva_uint64 row = first; row < first + 3; ++row)
    {
        ASSERT_TRUE(source.AppendRow(row));
        korva_int32 v = static_cast<korva_int32>(row);
        source.WriteData(0, &v, 4, 0);
    }
    // 104 + 3 * 292 = 980 bytes, from which Update must find (980 - 104) / 292 = 3 rows. The table
    // counts at full length though only three rows are in use.
    const korva_uint64 bytes = m_layout.m_offsetTableSize + 3 * m_layout.m_rowSize;
    std::memcpy(m_block.GetBuffer(), source.GetBuffer(), bytes);
    ASSERT_TRUE(m_block.Update(2, static_cast<korva_int64>(bytes)));
    EXPECT_EQ(3u, m_block.GetRowCount());
    // Block 2 starts at row 2 * 13 = 26, the number the source was filled from.
    EXPECT_EQ(first, m_block.GetFirstRow());
    for (korva_uint64 row = first; row < first + 3; ++row)
    {
        ASSERT_TRUE(m_block.MoveToRow(row));
        EXPECT_EQ(static_cast<korva_int32>(row), Read(0));
    }
    EXPECT_FALSE(m_block.MoveToRow(first + 3));
}

INSTANTIATE_TEST_SUITE_P(Readers, RowBlockUpdateTest, ::testing::Values(STORED_BYTES, VALUE_HOLDER),
                         [](const ::testing::TestParamInfo<CellReader>& in_info)
                         { return (STORED_BYTES == in_info.param) ? "StoredBytes" : "ValueHolder"; });
} // namespace
