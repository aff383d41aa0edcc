// Key sets and comparators: NULL placement for every null collation and direction, in-place
// comparisons of binary, signed and unsigned cells, trailing-space trimming and refusals.
#include "sqlengine/Execution/ETKeySet.h"
#include "SQLEngine/DSIExtCollatorFactory.h"
#include "dsi/RowBlock.h"
#include "dsi/RowBlockProperties.h"
#include "sqlengine/Execution/ETBinaryCellComparator.h"
#include "sqlengine/Execution/ETRowComparator.h"
#include "sqlengine/Execution/ETTrimCharCellComparator.h"

#include "RowStoreEngineDoubles.h"
#include "tests/dsi/RowStoreTestSupport.h"

#include <sqlext.h>

#include <limits>
#include <optional>

namespace ZEVO_UNITY_ID
{
using namespace Korva;
using namespace Korva::DSI;
using namespace Korva::SQLEngine;
using namespace Korva::RowStoreTest;

namespace
{
// Two rows of one column in one block, compared through a key set over that column.
class RowPair
{
public:
    RowPair(korva_int16 in_sqlType, bool in_isUnsigned, korva_uint32 in_length)
        : m_columns(MakeColumns({{in_sqlType, in_length}}))
    {
        if (in_isUnsigned)
        {
            m_columns->GetColumn(0)->GetMetadata()->SetIsUnsigned(true);
        }
        m_layout.reset(new RowBlockProperties(m_columns.get(), nullptr, 256, 2, 4096));
        m_block.reset(new RowBlock(0, *m_layout));
        m_block->AppendRow(0);
        m_block->AppendRow(1);
    }

    void Set(korva_uint64 in_row, const void* in_data, korva_uint32 in_length)
    {
        m_block->MoveToRow(in_row);
        m_block->WriteData(0, in_data, in_length, 0);
    }

    // (row 0 < row 1, row 1 < row 0, equal) under the key set.
    std::tuple<bool, bool, bool> Compare(bool in_isAscending, korva_uint32 in_nullCollation)
    {
        ETKeySet keys({ETColumnKeyInfo(0, m_columns->GetColumn(0)->GetMetadata(), DSICollatingSequence(),
                                       in_isAscending)},
                      nullptr, in_nullCollation);
        ETRowComparator comparator(&keys);
        comparator.SetBuffers(m_block->GetBuffer(), m_block->GetBuffer());
        const korva_uint64* offsets = m_block->GetOffsetTable();
        return std::make_tuple(comparator(offsets[0], offsets[1]), comparator(offsets[1], offsets[0]),
                               comparator.AreEqual(offsets[0], offsets[1]));
    }

    std::unique_ptr<DSIResultSetColumns> m_columns;
    std::unique_ptr<RowBlockProperties> m_layout;
    std::unique_ptr<RowBlock> m_block;
};

struct NullCase
{
    korva_uint32 m_nullCollation;
    bool m_isAscending;
    bool m_isNullFirst;
};

class NullPlacementTest : public ::testing::TestWithParam<NullCase>
{
protected:
    MemoryScope m_memory{1 << 20};
};

TEST_P(NullPlacementTest, NullOrdersAsTheCollationSays)
{
    const NullCase& c = GetParam();
    RowPair rows(4, false, 0);
    const korva_int32 value = 5;
    rows.Set(1, &value, 4); // row 0 stays NULL
    EXPECT_EQ(std::make_tuple(c.m_isNullFirst, !c.m_isNullFirst, false),
              rows.Compare(c.m_isAscending, c.m_nullCollation));
}

INSTANTIATE_TEST_SUITE_P(
    Collations, NullPlacementTest,
    ::testing::Values(NullCase{ET_NC_HIGH, true, false}, NullCase{ET_NC_HIGH, false, true},
                      NullCase{ET_NC_LOW, true, true}, NullCase{ET_NC_LOW, false, false},
                      NullCase{ET_NC_START, true, true}, NullCase{ET_NC_START, false, true},
                      NullCase{ET_NC_END, true, false}, NullCase{ET_NC_END, false, false}));

TEST(KeySetTest, EqualRowsAndTwoNulls)
{
    MemoryScope memory(1 << 20);
    RowPair rows(4, false, 0);
    EXPECT_EQ(std::make_tuple(false, false, true), rows.Compare(true, ET_NC_HIGH));
    const korva_int32 value = 7;
    rows.Set(0, &value, 4);
    rows.Set(1, &value, 4);
    EXPECT_EQ(std::make_tuple(false, false, true), rows.Compare(false, ET_NC_LOW));
}

TEST(KeySetTest, TinyIntOrderFollowsTheSign)
{
    MemoryScope memory(1 << 20);
    const signed char minusOne = -1;
    const signed char one = 1;
    RowPair signedRows(SQL_TINYINT, false, 0);
    signedRows.Set(0, &minusOne, 1);
    signedRows.Set(1, &one, 1);
    EXPECT_EQ(std::make_tuple(true, false, false), signedRows.Compare(true, ET_NC_HIGH));
    RowPair unsignedRows(SQL_TINYINT, true, 0);
    unsignedRows.Set(0, &minusOne, 1); // 255
    unsignedRows.Set(1, &one, 1);
    EXPECT_EQ(std::make_tuple(false, true, false), unsignedRows.Compare(true, ET_NC_HIGH));
}

TEST(KeySetTest, BinaryOrderIsUnsignedAndShorterFirst)
{
    MemoryScope memory(1 << 20);
    RowPair rows(SQL_VARBINARY, false, 10);
    rows.Set(0, "\x61\x62", 2);
    rows.Set(1, "\x61\x62\x63", 3);
    EXPECT_EQ(std::make_tuple(true, false, false), rows.Compare(true, ET_NC_HIGH));
    ETBinaryCellComparator binary;
    EXPECT_LT(binary.Compare("\x7f", 1, "\x80", 1), 0);
    EXPECT_EQ(0, binary.Compare("", 0, "", 0));
}

// Floating point in key sets has one total order: NaN equal to NaN and after +inf, -0 equal to 0.
template <typename T> void ExpectTotalOrder(korva_int16 in_sqlType)
{
    const T nan = std::numeric_limits<T>::quiet_NaN();
    const T inf = std::numeric_limits<T>::infinity();
    struct Case
    {
        T m_lhs;
        T m_rhs;
        // (lhs < rhs, rhs < lhs, equal)
        std::tuple<bool, bool, bool> m_expected;
    };
    const Case cases[] = {
        {nan, nan, {false, false, true}}, {nan, -nan, {false, false, true}},
        {nan, inf, {false, true, false}}, {-inf, nan, {true, false, false}},
        {1, nan, {true, false, false}},   {nan, 0, {false, true, false}},
        {-0.0, 0, {false, false, true}},  {1, 2, {true, false, false}},
        {inf, 1, {false, true, false}},
    };
    for (const Case& c : cases)
    {
        RowPair rows(in_sqlType, false, 0);
        rows.Set(0, &c.m_lhs, sizeof(T));
        rows.Set(1, &c.m_rhs, sizeof(T));
        EXPECT_EQ(c.m_expected, rows.Compare(true, ET_NC_HIGH)) << c.m_lhs << " against " << c.m_rhs;
    }
}

TEST(KeySetTest, FloatingPointHasOneTotalOrder)
{
    MemoryScope memory(1 << 20);
    ExpectTotalOrder<double>(SQL_DOUBLE);
    ExpectTotalOrder<float>(SQL_REAL);
}

// Key sets over text take the equality of =: trailing spaces do not count, other characters do.
TEST(KeySetTest, TextKeysIgnoreTrailingSpacesOnly)
{
    MemoryScope memory(1 << 20);
    struct Case
    {
        std::string m_lhs;
        std::string m_rhs;
        std::tuple<bool, bool, bool> m_expected;
    } cases[] = {
        {"abc", "abc  ", {false, false, true}},  {"", "   ", {false, false, true}},
        {"abc \t", "abc", {false, true, false}}, {"abc ", "abc\t", {true, false, false}},
        {"ab", "abc", {true, false, false}},
    };
    for (const Case& c : cases)
    {
        RowPair rows(SQL_VARCHAR, false, 10);
        rows.Set(0, c.m_lhs.data(), static_cast<korva_uint32>(c.m_lhs.size()));
        rows.Set(1, c.m_rhs.data(), static_cast<korva_uint32>(c.m_rhs.size()));
        EXPECT_EQ(c.m_expected, rows.Compare(true, ET_NC_HIGH))
            << "'" << c.m_lhs << "' against '" << c.m_rhs << "'";
    }
}

TEST(KeySetTest, RefusesWhatItCannotOrder)
{
    auto columns = MakeColumns({{4, 0}});
    Support::SqlTypeMetadata* type = columns->GetColumn(0)->GetMetadata();
    EXPECT_EQ("InvalidArgument", KeyOf([&] { ETKeySet({}, nullptr, ET_NC_HIGH); }));
    EXPECT_EQ("InvalidArgument",
              KeyOf([&] { ETKeySet({ETColumnKeyInfo(0, type, DSICollatingSequence(), true)}, nullptr, 3); }));
    EXPECT_EQ("InvalidArgument", KeyOf([&] { ETKeySet({ETColumnKeyInfo()}, nullptr, ET_NC_HIGH); }));
    EXPECT_EQ("InvalidArgument", KeyOf([&] { ETColumnKeyInfo(0, nullptr, DSICollatingSequence(), true); }));
    EXPECT_EQ("InvalidArgument",
              KeyOf([&] { ETKeySet(static_cast<const IBookmarkComparator*>(nullptr), 0); }));
    auto other = MakeColumns({{-10, 10}});
    // SQL_WLONGVARCHAR is ordered; a made-up type code is not.
    Support::SqlTypeMetadata* odd = other->GetColumn(0)->GetMetadata();
    odd->SetSqlType(999);
    EXPECT_EQ(
        "InvalidSqlDataType",
        KeyOf([&]
              { ETKeySet({ETColumnKeyInfo(0, odd, DSICollatingSequence(), true)}, nullptr, ET_NC_HIGH); }));
}

TEST(TrimCharCellComparatorTest, TrailingSpacesOfTheEncodingAreIgnored)
{
    DSIExtCollatorFactory factory;
    DSICollatingSequence sequence;
    ETTrimCharCellComparator utf8(factory.CreateCollator(sequence, Support::ENC_UTF8), Support::ENC_UTF8);
    EXPECT_EQ(0, utf8.Compare("ab", 2, "ab   ", 5));
    EXPECT_EQ(0u, utf8.GetTrimmedLength("   ", 3));
    EXPECT_LT(utf8.Compare("ab", 2, "ab c", 4), 0);

    ETTrimCharCellComparator utf16(factory.CreateCollator(sequence, Support::ENC_UTF16_LE),
                                   Support::ENC_UTF16_LE);
    // "a" then a space in UTF-16LE; an odd tail byte 0x20 is not a space.
    EXPECT_EQ(2u, utf16.GetTrimmedLength("a\0 \0", 4));
    EXPECT_EQ(5u, utf16.GetTrimmedLength("a\0 \0 ", 5));
    EXPECT_EQ(0u, utf16.GetTrimmedLength(" \0 \0", 4));

    ETTrimCharCellComparator utf32be(factory.CreateCollator(sequence, Support::ENC_UTF32_BE),
                                     Support::ENC_UTF32_BE);
    EXPECT_EQ(4u, utf32be.GetTrimmedLength("\0\0\0a\0\0\0 ", 8));

    // No pattern for other encodings: compared untrimmed, and the trim ends.
    ETTrimCharCellComparator other(factory.CreateCollator(sequence, Support::ENC_US_ASCII),
                                   Support::ENC_US_ASCII);
    EXPECT_EQ(3u, other.GetTrimmedLength("a  ", 3));
    EXPECT_EQ("InvalidArgument",
              KeyOf([] { ETTrimCharCellComparator(Support::SharedPtr<ICollator>(), Support::ENC_UTF8); }));
}
} // namespace
} // namespace ZEVO_UNITY_ID
