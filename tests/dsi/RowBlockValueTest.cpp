// Cells read and written through value holders: NULLs, fixed values, pieces of long values.
#include "dsi/RowStore/RowBlock.h"
#include "dsi/RowStore/RowBlockProperties.h"
#include "support/TypedDataWrapper/SqlFixedLengthType.h"
#include "support/TypedDataWrapper/SqlVarLengthOwnedType.h"

#include "RowBlockFixture.h"

#include <cstring>
#include <string>

using namespace Korva;
using namespace Korva::DSI;
using namespace Korva::RowStoreTest;

namespace
{
using RowBlockValueTest = RowBlockFixture;

// Follows cells through RetrieveData, which fills a holder from the current row and returns true
// while bytes of the value remain unread.
TEST_F(RowBlockValueTest, FreshRowsAreNullAndValuesRoundTrip)
{
    // Dirty the buffer so that a row that is not cleared would show.
    std::memset(m_block.GetBuffer(), 0x5A, m_layout.m_blockSize);
    ASSERT_TRUE(m_block.AppendRow(0));
    for (korva_uint16 column = 0; column < 3; ++column)
    {
        // A new holder for each column keeps one NULL from hiding another; the variable-length
        // kind also serves the integer column, as only NULL is looked at.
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
    // Starts true so that the check after the read proves the call set it to false.
    bool more = true;
    EXPECT_EQ("abcdef", ReadText(1, 0, -1, more));
    EXPECT_FALSE(more);
    // Two bytes from offset 2 leave "ef" unread, hence true.
    EXPECT_EQ("cd", ReadText(1, 2, 2, more));
    EXPECT_TRUE(more);

    ASSERT_TRUE(m_block.MoveToRow(1));
    Support::SqlVarLengthOwnedType empty(Metadata(1));
    EXPECT_FALSE(m_block.RetrieveData(1, &empty, 0, -1));
    EXPECT_FALSE(empty.IsNull());
    EXPECT_EQ(0u, empty.GetLength());

    // NULL over a value.
    EXPECT_FALSE(m_block.WriteData(1, nullptr, 0, 0));
    // A new holder, so that NULL here comes from the cell and not from an earlier read.
    Support::SqlVarLengthOwnedType cleared(Metadata(1));
    m_block.RetrieveData(1, &cleared, 0, -1);
    EXPECT_TRUE(cleared.IsNull());
}

TEST_F(RowBlockValueTest, LongValuesAreCutToTheInlineSize)
{
    ASSERT_TRUE(m_block.AppendRow(0));
    const std::string text = LongText();
    EXPECT_TRUE(m_block.WriteData(2, text.data(), 300, 0));
    bool more = true;
    EXPECT_EQ(text.substr(0, 256), ReadText(2, 0, -1, more));
    // The cell kept 256 of 300 bytes, and a read to its end reports nothing more; the cut shows
    // only in the result of WriteData.
    EXPECT_FALSE(more);
    // Asking for 100 with 56 left gives 56 and false; asking for 50 below leaves 6 and gives true.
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
    // Stores 3 bytes, the length against which the read offsets below are checked.
    m_block.WriteData(1, "abc", 3, 0);
    Support::SqlVarLengthOwnedType value(Metadata(1));
    EXPECT_EQ("SwapInvalidColumnNum", KeyOf([&] { m_block.WriteData(3, "a", 1, 0); }));
    EXPECT_EQ("SwapInvalidColumnNum", KeyOf([&] { m_block.RetrieveData(3, &value, 0, -1); }));
    // A negative offset throws, while -1 as the maximum means no limit.
    EXPECT_EQ("SwapInvalidOffset", KeyOf([&] { m_block.RetrieveData(1, &value, -1, -1); }));
    EXPECT_EQ("SwapInvalidOffset", KeyOf([&] { m_block.WriteData(1, "a", 1, 18); }));
    // Inside the slot but past the stored length.
    EXPECT_EQ("SwapInvalidOffset", KeyOf([&] { m_block.RetrieveData(1, &value, 5, -1); }));
    bool more = true;
    // Offset 3 equals the stored length and gives an empty piece, whereas 5 above lies past it and
    // throws.
    EXPECT_EQ("", ReadText(1, 3, -1, more));
}

} // namespace
