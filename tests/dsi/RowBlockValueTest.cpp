// Cells read and written through value holders: NULLs, fixed values, pieces of long values.
#include "dsi/RowBlock.h"
#include "dsi/RowBlockProperties.h"
#include "support/TypedDataWrapper/SqlFixedLengthType.h"
#include "support/TypedDataWrapper/SqlVarLengthOwnedType.h"

#include "RowStoreTestSupport.h"

#include <cstring>
#include <string>

using namespace Korva;
using namespace Korva::DSI;
using namespace Korva::RowStoreTest;

namespace
{
constexpr korva_int16 SQL_INTEGER = 4;
constexpr korva_int16 SQL_VARCHAR = 12;
constexpr korva_int16 SQL_LONGVARCHAR = -1;

class RowBlockValueTest : public ::testing::Test
{
protected:
    RowBlockValueTest()
        : m_columns(MakeColumns({{SQL_INTEGER, 0}, {SQL_VARCHAR, 10}, {SQL_LONGVARCHAR, 100000}})),
          m_layout(m_columns.get(), nullptr, 256, 2, 4096), m_block(4, m_layout)
    {
    }

    Support::SqlTypeMetadata* Metadata(korva_uint16 in_column)
    {
        return m_columns->GetColumn(in_column)->GetMetadata();
    }

    std::string ReadText(korva_uint16 in_column, korva_int32 in_offset, korva_int32 in_max, bool& out_more)
    {
        Support::SqlVarLengthOwnedType value(Metadata(in_column));
        out_more = m_block.RetrieveData(in_column, &value, in_offset, in_max);
        return std::string(static_cast<const char*>(value.GetBuffer()), value.GetLength());
    }

    std::unique_ptr<DSIResultSetColumns> m_columns;
    RowBlockProperties m_layout;
    RowBlock m_block;
};

TEST_F(RowBlockValueTest, AppendsOnlyTheNextRowUntilFull)
{
    EXPECT_EQ(4u, m_block.GetBlockIndex());
    EXPECT_TRUE(m_block.AppendRow(0));
    EXPECT_TRUE(m_block.AppendRow(1));
    EXPECT_TRUE(m_block.AppendRow(2));
    EXPECT_FALSE(m_block.AppendRow(5));
    EXPECT_EQ(3u, m_block.GetRowCount());
    EXPECT_TRUE(m_block.AppendRow(3));
    EXPECT_TRUE(m_block.MoveToRow(0));
    EXPECT_TRUE(m_block.MoveToRow(3));
    EXPECT_FALSE(m_block.MoveToRow(4));
    while (m_block.GetRowCount() < m_layout.m_rowsPerBlock)
    {
        ASSERT_TRUE(m_block.AppendRow(m_block.GetRowCount()));
    }
    EXPECT_FALSE(m_block.AppendRow(m_block.GetRowCount()));

    m_block.Reset(9);
    EXPECT_EQ(9u, m_block.GetBlockIndex());
    EXPECT_EQ(0u, m_block.GetRowCount());
    EXPECT_FALSE(m_block.MoveToRow(0));
    EXPECT_TRUE(m_block.AppendRow(100));
    EXPECT_EQ(100u, m_block.GetFirstRow());
}

TEST_F(RowBlockValueTest, FreshRowsAreNullAndValuesRoundTrip)
{
    // Dirty the buffer so that a row that is not cleared would show.
    std::memset(m_block.GetBuffer(), 0x5A, m_layout.m_blockSize);
    ASSERT_TRUE(m_block.AppendRow(0));
    for (korva_uint16 column = 0; column < 3; ++column)
    {
        Support::SqlVarLengthOwnedType value(Metadata(column));
        EXPECT_FALSE(m_block.RetrieveData(column, &value, 0, -1));
        EXPECT_TRUE(value.IsNull()) << column;
    }
    Support::SqlFixedLengthType<korva_int32> number(Metadata(0));
    *static_cast<korva_int32*>(number.GetBuffer()) = -123456;
    EXPECT_FALSE(m_block.WriteData(0, &number, 0));
    EXPECT_FALSE(m_block.WriteData(1, "abc", 3, 0));
    EXPECT_FALSE(m_block.WriteData(1, "def", 3, 3)); // appends to the cell

    ASSERT_TRUE(m_block.AppendRow(1));
    EXPECT_FALSE(m_block.WriteData(1, "", 0, 0)); // empty, not NULL

    ASSERT_TRUE(m_block.MoveToRow(0));
    Support::SqlFixedLengthType<korva_int32> back(Metadata(0));
    EXPECT_FALSE(m_block.RetrieveData(0, &back, 0, -1));
    EXPECT_FALSE(back.IsNull());
    EXPECT_EQ(-123456, *static_cast<korva_int32*>(back.GetBuffer()));
    bool more = true;
    EXPECT_EQ("abcdef", ReadText(1, 0, -1, more));
    EXPECT_FALSE(more);
    EXPECT_EQ("cd", ReadText(1, 2, 2, more));
    EXPECT_TRUE(more);

    ASSERT_TRUE(m_block.MoveToRow(1));
    Support::SqlVarLengthOwnedType empty(Metadata(1));
    EXPECT_FALSE(m_block.RetrieveData(1, &empty, 0, -1));
    EXPECT_FALSE(empty.IsNull());
    EXPECT_EQ(0u, empty.GetLength());

    // NULL over a value.
    EXPECT_FALSE(m_block.WriteData(1, nullptr, 0, 0));
    Support::SqlVarLengthOwnedType cleared(Metadata(1));
    m_block.RetrieveData(1, &cleared, 0, -1);
    EXPECT_TRUE(cleared.IsNull());
}

TEST_F(RowBlockValueTest, LongValuesAreCutToTheInlineSize)
{
    ASSERT_TRUE(m_block.AppendRow(0));
    std::string text(300, 'x');
    for (size_t i = 0; i < text.size(); ++i)
    {
        text[i] = static_cast<char>('a' + i % 26);
    }
    EXPECT_TRUE(m_block.WriteData(2, text.data(), 300, 0));
    bool more = true;
    EXPECT_EQ(text.substr(0, 256), ReadText(2, 0, -1, more));
    EXPECT_FALSE(more);
    EXPECT_EQ(text.substr(200, 56), ReadText(2, 200, 100, more));
    EXPECT_FALSE(more);
    EXPECT_EQ(text.substr(200, 50), ReadText(2, 200, 50, more));
    EXPECT_TRUE(more);

    // A write at the room's end copies nothing and keeps the cell full; beyond it too.
    EXPECT_TRUE(m_block.WriteData(2, "zz", 2, 256));
    EXPECT_TRUE(m_block.WriteData(2, "zz", 2, 260));
    EXPECT_EQ(text.substr(0, 256), ReadText(2, 0, -1, more));
}

TEST_F(RowBlockValueTest, CellChecksRaiseTheirKeys)
{
    ASSERT_TRUE(m_block.AppendRow(0));
    m_block.WriteData(1, "abc", 3, 0);
    Support::SqlVarLengthOwnedType value(Metadata(1));
    EXPECT_EQ("SwapInvalidColumnNum", KeyOf([&] { m_block.WriteData(3, "a", 1, 0); }));
    EXPECT_EQ("SwapInvalidColumnNum", KeyOf([&] { m_block.RetrieveData(3, &value, 0, -1); }));
    EXPECT_EQ("SwapInvalidOffset", KeyOf([&] { m_block.RetrieveData(1, &value, -1, -1); }));
    EXPECT_EQ("SwapInvalidOffset", KeyOf([&] { m_block.WriteData(1, "a", 1, 18); }));
    // Inside the slot but past the stored length.
    EXPECT_EQ("SwapInvalidOffset", KeyOf([&] { m_block.RetrieveData(1, &value, 5, -1); }));
    bool more = true;
    EXPECT_EQ("", ReadText(1, 3, -1, more));
}

TEST_F(RowBlockValueTest, UpdateTakesWholeRowsOnly)
{
    EXPECT_FALSE(m_block.Update(2, static_cast<korva_int64>(m_layout.m_offsetTableSize)));
    EXPECT_FALSE(
        m_block.Update(2, static_cast<korva_int64>(m_layout.m_offsetTableSize + m_layout.m_rowSize + 1)));
    EXPECT_FALSE(m_block.Update(2, 0));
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
    const korva_uint64 bytes = m_layout.m_offsetTableSize + 3 * m_layout.m_rowSize;
    std::memcpy(m_block.GetBuffer(), source.GetBuffer(), bytes);
    ASSERT_TRUE(m_block.Update(2, static_cast<korva_int64>(bytes)));
    EXPECT_EQ(3u, m_block.GetRowCount());
    EXPECT_EQ(first, m_block.GetFirstRow());
    for (korva_uint64 row = first; row < first + 3; ++row)
    {
        ASSERT_TRUE(m_block.MoveToRow(row));
        Support::SqlFixedLengthType<korva_int32> value(Metadata(0));
        m_block.RetrieveData(0, &value, 0, -1);
        EXPECT_EQ(static_cast<korva_int32>(row), *static_cast<korva_int32*>(value.GetBuffer()));
    }
    EXPECT_FALSE(m_block.MoveToRow(first + 3));
}
} // namespace
