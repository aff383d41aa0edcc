// Key sets and comparators: NULL placement for every null collation and direction, in-place
// comparisons of binary, signed and unsigned cells, trailing-space trimming and refusals.
#include "sqlengine/Execution/ETKeySet.h"
#include "dsi/RowStore/RowBlock.h"
#include "dsi/RowStore/RowBlockProperties.h"
#include "sqlengine/DSIExtCollatorFactory.h"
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
    // Builds columns, layout and block in that order, each from the one before. Both rows are
    // appended but not written, so they count as NULL until Set gives them a value.
    RowPair(korva_int16 in_sqlType, bool in_isUnsigned, korva_uint32 in_length)
        : m_columns(MakeColumns({{in_sqlType, in_length}}))
    {
        // The sign belongs to the column metadata, so it is set before the layout and the key set
        // are built from it.
        if (in_isUnsigned)
        {
            m_columns->GetColumn(0)->GetMetadata()->SetIsUnsigned(true);
        }
        m_layout.reset(new RowBlockProperties(m_columns.get(), nullptr, 256, 2, 4096));
        m_block.reset(new RowBlock(0, *m_layout));
        m_block->AppendRow(0);
        m_block->AppendRow(1);
    }

    // The length is in bytes. A length of 0 writes an empty value, which is not the same as
    // leaving the row NULL.
    void Set(korva_uint64 in_row, const void* in_data, korva_uint32 in_length)
    {
        m_block->MoveToRow(in_row);
        m_block->WriteData(0, in_data, in_length, 0);
    }

    // (row 0 < row 1, row 1 < row 0, equal) under the key set.
    std::tuple<bool, bool, bool> Compare(bool in_isAscending, korva_uint32 in_nullCollation)
    {
        // A new key set for each call lets one pair of rows be compared under several directions
        // and null collations.
        ETKeySet keys({ETColumnKeyInfo(0, m_columns->GetColumn(0)->GetMetadata(), DSICollatingSequence(),
                                       in_isAscending)},
                      nullptr, in_nullCollation);
        // The comparator works through a pointer to the key set, so keys must live as long as it
        // does.
        ETRowComparator comparator(&keys);
        // Rows are named by their offsets in a buffer, one buffer for each side. Both sides use
        // the same block here.
        comparator.SetBuffers(m_block->GetBuffer(), m_block->GetBuffer());
        const korva_uint64* offsets = m_block->GetOffsetTable();
        // Asking in both directions shows a comparator that contradicts itself: under a proper
        // order exactly one of the three values is true.
        return std::make_tuple(comparator(offsets[0], offsets[1]), comparator(offsets[1], offsets[0]),
                               comparator.AreEqual(offsets[0], offsets[1]));
    }

    // The layout is built on the columns and the block on the layout. Reverse destruction frees
    // the block first, so this order of the members must stay.
    std::unique_ptr<DSIResultSetColumns> m_columns;
    std::unique_ptr<RowBlockProperties> m_layout;
    std::unique_ptr<RowBlock> m_block;
};

struct NullCase
{
    korva_uint32 m_nullCollation;
    bool m_isAscending;
    // Place of NULL in the final order, after the direction has been applied.
    bool m_isNullFirst;
};

class NullPlacementTest : public ::testing::TestWithParam<NullCase>
{
protected:
    // A fixture member, so it is in place before the test body creates its RowPair.
    MemoryScope m_memory{1 << 20};
};

// Row 0 is NULL and row 1 holds 5. If NULL comes first the result is (true, false, false),
// otherwise (false, true, false); the two are never equal.
TEST_P(NullPlacementTest, NullOrdersAsTheCollationSays)
{
    const NullCase& c = GetParam();
    RowPair rows(4, false, 0);
    const korva_int32 value = 5;
    rows.Set(1, &value, 4); // row 0 stays NULL
    EXPECT_EQ(std::make_tuple(c.m_isNullFirst, !c.m_isNullFirst, false),
              rows.Compare(c.m_isAscending, c.m_nullCollation));
}

// HIGH and LOW treat NULL as the largest or smallest value, so its place flips with the direction:
// HIGH puts it last ascending and first descending. START and END fix the place, and the direction
// does not change it.
INSTANTIATE_TEST_SUITE_P(
    Collations, NullPlacementTest,
    ::testing::Values(NullCase{ET_NC_HIGH, true, false}, NullCase{ET_NC_HIGH, false, true},
                      NullCase{ET_NC_LOW, true, true}, NullCase{ET_NC_LOW, false, false},
                      NullCase{ET_NC_START, true, true}, NullCase{ET_NC_START, false, true},
                      NullCase{ET_NC_END, true, false}, NullCase{ET_NC_END, false, false}));

// As sort keys two NULLs are equal, unlike under the SQL operator =. The first check uses the rows
// before anything is written to them.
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

// The same byte is written in both halves. Signed it is -1 and sorts before 1; unsigned it is 255
// and sorts after 1.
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
    // The first two bytes agree, so the length decides and the two-byte value comes first.
    EXPECT_EQ(std::make_tuple(true, false, false), rows.Compare(true, ET_NC_HIGH));
    ETBinaryCellComparator binary;
    // Read as signed char, 0x80 would be -128 and sort before 0x7f, so this pair catches a signed
    // comparison.
    EXPECT_LT(binary.Compare("\x7f", 1, "\x80", 1), 0);
    EXPECT_EQ(0, binary.Compare("", 0, "", 0));
}

// Floating point in key sets has one total order: NaN equal to NaN and after +inf, -0 equal to 0.
template <typename T> void ExpectTotalOrder(korva_int16 in_sqlType)
{
    // The operator < is false for each comparison with NaN, so a comparator built on it alone
    // would take NaN as equal to every number, and a sort could not rely on such an order.
    const T nan = std::numeric_limits<T>::quiet_NaN();
    const T inf = std::numeric_limits<T>::infinity();
    struct Case
    {
        T m_lhs;
        T m_rhs;
        // (lhs < rhs, rhs < lhs, equal)
        std::tuple<bool, bool, bool> m_expected;
    };
    // The pair nan and -nan checks that the sign of a NaN is ignored, and -0.0 against 0 that two
    // different bit patterns count as one value.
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
        // sizeof(T) has to fit the SQL type passed in: eight bytes with SQL_DOUBLE, four with
        // SQL_REAL.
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
    // In "abc \t" the space is followed by a tab, so it is not trailing and nothing is trimmed;
    // the text is longer than "abc" and sorts after it. "abc " is trimmed to "abc" and sorts
    // before "abc\t" as the shorter text. Compared untrimmed, the space (0x20) would sort after
    // the tab (0x09) and turn the result round.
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
        // The empty text is written with length 0. It must equal a text of three spaces, which is
        // also empty once trimmed.
        rows.Set(0, c.m_lhs.data(), static_cast<korva_uint32>(c.m_lhs.size()));
        rows.Set(1, c.m_rhs.data(), static_cast<korva_uint32>(c.m_rhs.size()));
        EXPECT_EQ(c.m_expected, rows.Compare(true, ET_NC_HIGH))
            << "'" << c.m_lhs << "' against '" << c.m_rhs << "'";
    }
}

// Sorts order rows by a digest of their first key where two digests differ: the digests must keep
// the key's order, give equal values one digest, and place NULL as the key does. Each list holds
// groups of equal values in ascending order by the rules (text without trailing spaces in byte
// order, shorter first; integers by sign; floating point with -0 = 0 and NaN last).
struct DigestCase
{
    korva_int16 m_sqlType;
    bool m_isUnsigned;
    korva_uint32 m_length;
    // Raw cell bytes, exactly as they are written to the block. The index of a group is the rank
    // of its values in ascending order.
    std::vector<std::vector<std::string>> m_groups;
};

// Gives the value in the byte order of the machine, the form in which cells are stored.
template <typename T> std::string BytesOf(T in_value)
{
    return std::string(reinterpret_cast<const char*>(&in_value), sizeof(T));
}

std::vector<DigestCase> DigestCases()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const float nanf = std::numeric_limits<float>::quiet_NaN();
    using S = std::string;
    // GetPrefix returns 64 bits, so the texts crowd around eight bytes: "abcdefgh" and "abcdefghi"
    // agree in their first eight, and "abcdefg" differs from the same text plus a zero byte only
    // by its length. Texts with zero bytes need an explicit length, or the literal would end at
    // the first one. The numbers take the ends of each range and the values around zero. For the
    // unsigned TINYINT the byte of -1 stands for 255 and therefore comes last.
    return {
        {SQL_VARCHAR,
         false,
         24,
         {{"", "   "},
          {S("\0", 1)},
          {S("\0\0", 2)},
          {"\x01"},
          {"abc\t"},
          {"abcdefg"},
          {S("abcdefg\0", 8)},
          {"abcdefgh", "abcdefgh   "},
          {S("abcdefgh\0", 9)},
          {"abcdefgh\t"},
          {"abcdefghi", "abcdefghi "},
          {"abcdefgi"},
          {"\x7f"},
          {"\x80"},
          {"\xff\xff\xff\xff\xff\xff\xff\xff"},
          {"\xff\xff\xff\xff\xff\xff\xff\xff\xff"}}},
        {SQL_INTEGER,
         false,
         0,
         {{BytesOf<korva_int32>(INT32_MIN)},
          {BytesOf<korva_int32>(-1)},
          {BytesOf<korva_int32>(0)},
          {BytesOf<korva_int32>(1)},
          {BytesOf<korva_int32>(INT32_MAX)}}},
        {SQL_INTEGER,
         true,
         0,
         {{BytesOf<korva_uint32>(0)}, {BytesOf<korva_uint32>(1)}, {BytesOf<korva_uint32>(UINT32_MAX)}}},
        {SQL_BIGINT,
         false,
         0,
         {{BytesOf<korva_int64>(INT64_MIN)},
          {BytesOf<korva_int64>(INT64_MIN + 1)},
          {BytesOf<korva_int64>(-1)},
          {BytesOf<korva_int64>(0)},
          {BytesOf<korva_int64>(INT64_MAX)}}},
        {SQL_BIGINT,
         true,
         0,
         {{BytesOf<korva_uint64>(0)},
          {BytesOf<korva_uint64>(1ULL << 63)},
          {BytesOf<korva_uint64>(UINT64_MAX)}}},
        {SQL_SMALLINT, false, 0, {{BytesOf<short>(-32768)}, {BytesOf<short>(-1)}, {BytesOf<short>(32767)}}},
        {SQL_TINYINT,
         false,
         0,
         {{BytesOf<signed char>(-128)}, {BytesOf<signed char>(0)}, {BytesOf<signed char>(127)}}},
        {SQL_TINYINT,
         true,
         0,
         {{BytesOf<signed char>(0)}, {BytesOf<signed char>(127)}, {BytesOf<signed char>(-1)}}},
        {SQL_DOUBLE,
         false,
         0,
         {{BytesOf(-inf)},
          {BytesOf(-1e300)},
          {BytesOf(-1.0)},
          {BytesOf(-4.9e-324)},
          {BytesOf(0.0), BytesOf(-0.0)},
          {BytesOf(4.9e-324)},
          {BytesOf(1.0)},
          {BytesOf(inf)},
          {BytesOf(nan), BytesOf(-nan)}}},
        {SQL_REAL,
         false,
         0,
         {{BytesOf(-1.5f)}, {BytesOf(0.0f), BytesOf(-0.0f)}, {BytesOf(1.5f)}, {BytesOf(nanf)}}},
    };
}

TEST(KeySetTest, DigestsKeepTheOrderOfTheFirstKey)
{
    MemoryScope memory(1 << 22);
    for (const DigestCase& c : DigestCases())
    {
        auto columns = MakeColumns({{c.m_sqlType, c.m_length}});
        columns->GetColumn(0)->GetMetadata()->SetIsUnsigned(c.m_isUnsigned);
        RowBlockProperties layout(columns.get(), nullptr, 256, 2, 65536);
        RowBlock block(0, layout);
        // Row 0 is NULL; then every value, remembering its group.
        std::vector<int> groupOf = {-1};
        // Never written, so it stays NULL. Its group is -1, which marks it as outside the value
        // groups.
        block.AppendRow(0);
        for (size_t g = 0; g < c.m_groups.size(); ++g)
        {
            for (const std::string& value : c.m_groups[g])
            {
                // groupOf has one entry for each row so far, so its size is the number of the next
                // row: the first value goes to row 1. WriteData then writes to the row just
                // appended.
                block.AppendRow(groupOf.size());
                block.WriteData(0, value.data(), static_cast<korva_uint32>(value.size()), 0);
                groupOf.push_back(static_cast<int>(g));
            }
        }
        // These four place NULL at either end, once ascending and once descending for each end.
        for (const NullCase& n : {NullCase{ET_NC_HIGH, true, false}, NullCase{ET_NC_HIGH, false, true},
                                  NullCase{ET_NC_LOW, true, true}, NullCase{ET_NC_LOW, false, false}})
        {
            ETKeySet keys({ETColumnKeyInfo(0, columns->GetColumn(0)->GetMetadata(), DSICollatingSequence(),
                                           n.m_isAscending)},
                          nullptr, n.m_nullCollation);
            ETRowComparator comparator(&keys);
            comparator.SetBuffers(block.GetBuffer(), block.GetBuffer());
            // Without a digest the checks below would mean nothing, so a type that offers none
            // ends the test here.
            ASSERT_TRUE(comparator.HasPrefix()) << c.m_sqlType;
            const korva_uint64* offsets = block.GetOffsets();
            const char* bytes = block.GetBytes();
            // Each pair is taken in both orders, and each row is also compared with itself.
            for (size_t i = 0; i < groupOf.size(); ++i)
            {
                for (size_t j = 0; j < groupOf.size(); ++j)
                {
                    // The place of each row in the wanted order: NULL at one end, values by group.
                    auto rank = [&](size_t in_row)
                    {
                        // Values rank from 0 to the number of groups less one, and NULL gets -1 or
                        // the number of groups, just outside that range. With five groups
                        // descending, group 0 ranks 4 and group 4 ranks 0, while a NULL at the end
                        // ranks 5.
                        if (groupOf[in_row] < 0)
                        {
                            return n.m_isNullFirst ? -1 : static_cast<int>(c.m_groups.size());
                        }
                        return n.m_isAscending ? groupOf[in_row]
                                               : static_cast<int>(c.m_groups.size()) - 1 - groupOf[in_row];
                    };
                    // The digest is taken from the bytes of the row, whereas the comparator works
                    // on offsets.
                    const korva_uint64 lhs = comparator.GetPrefix(bytes + offsets[i]);
                    const korva_uint64 rhs = comparator.GetPrefix(bytes + offsets[j]);
                    const std::string where = "type " + std::to_string(c.m_sqlType) + ", rows " +
                                              std::to_string(i) + " and " + std::to_string(j) +
                                              (n.m_isAscending ? " ascending" : " descending");
                    EXPECT_EQ(rank(i) < rank(j), comparator(offsets[i], offsets[j])) << where;
                    if (rank(i) < rank(j))
                    {
                        // Equal digests are allowed for different keys, because 64 bits cannot
                        // tell apart all texts, nor all BIGINT values plus NULL. The full
                        // comparison settles such a tie. A larger digest for the smaller key is
                        // what must not happen, since the sort would trust it.
                        EXPECT_LE(lhs, rhs) << where;
                    }
                    // Values of one group, such as 0.0 and -0.0, must share a digest; if they
                    // differed, a sort would separate equal keys. The NULL row is left out by its
                    // group of -1.
                    if ((groupOf[i] == groupOf[j]) && (0 <= groupOf[i]))
                    {
                        EXPECT_EQ(lhs, rhs) << where;
                    }
                }
            }
        }
    }
}

// Keys whose order a digest cannot follow sort by their comparator alone.
TEST(KeySetTest, NoDigestForDecimalsBinaryOrDates)
{
    // The same length of 10 serves all three types, since only the answer of HasPrefix is tested
    // and no rows are written.
    MemoryScope memory(1 << 20);
    for (korva_int16 type : {static_cast<korva_int16>(SQL_DECIMAL), static_cast<korva_int16>(SQL_VARBINARY),
                             static_cast<korva_int16>(SQL_TYPE_DATE)})
    {
        auto columns = MakeColumns({{type, 10}});
        ETKeySet keys(
            {ETColumnKeyInfo(0, columns->GetColumn(0)->GetMetadata(), DSICollatingSequence(), true)}, nullptr,
            ET_NC_HIGH);
        ETRowComparator comparator(&keys);
        EXPECT_FALSE(comparator.HasPrefix()) << type;
    }
}

TEST(KeySetTest, RefusesWhatItCannotOrder)
{
    auto columns = MakeColumns({{4, 0}});
    Support::SqlTypeMetadata* type = columns->GetColumn(0)->GetMetadata();
    // A key set needs at least one key column.
    EXPECT_EQ("InvalidArgument", KeyOf([&] { ETKeySet({}, nullptr, ET_NC_HIGH); }));
    // The last argument, 3, is the null collation that is refused; the key itself is valid, as its
    // metadata comes from a real column.
    EXPECT_EQ("InvalidArgument",
              KeyOf([&] { ETKeySet({ETColumnKeyInfo(0, type, DSICollatingSequence(), true)}, nullptr, 3); }));
    EXPECT_EQ("InvalidArgument", KeyOf([&] { ETKeySet({ETColumnKeyInfo()}, nullptr, ET_NC_HIGH); }));
    // Here the key info refuses the null metadata itself, before a key set is involved.
    EXPECT_EQ("InvalidArgument", KeyOf([&] { ETColumnKeyInfo(0, nullptr, DSICollatingSequence(), true); }));
    // The cast picks the constructor that takes a bookmark comparator, which refuses a null one.
    EXPECT_EQ("InvalidArgument",
              KeyOf([&] { ETKeySet(static_cast<const IBookmarkComparator*>(nullptr), 0); }));
    auto other = MakeColumns({{-10, 10}});
    // SQL_WLONGVARCHAR is ordered; a made-up type code is not.
    Support::SqlTypeMetadata* odd = other->GetColumn(0)->GetMetadata();
    // The column is made with a valid type and changed afterwards, so the refusal comes from the
    // key set and not from building the columns. The error key differs from the cases above: the
    // argument is well formed but its type has no order.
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
    // The collator and the comparator are given the same encoding, which decides what bytes make
    // up a space.
    ETTrimCharCellComparator utf8(factory.CreateCollator(sequence, Support::ENC_UTF8), Support::ENC_UTF8);
    EXPECT_EQ(0, utf8.Compare("ab", 2, "ab   ", 5));
    // Text made of spaces alone trims to nothing.
    EXPECT_EQ(0u, utf8.GetTrimmedLength("   ", 3));
    // The space inside "ab c" is kept, so the longer text sorts after "ab".
    EXPECT_LT(utf8.Compare("ab", 2, "ab c", 4), 0);

    // Lengths are in bytes throughout, and the literals hold zero bytes, so each call states its
    // length.
    ETTrimCharCellComparator utf16(factory.CreateCollator(sequence, Support::ENC_UTF16_LE),
                                   Support::ENC_UTF16_LE);
    // "a" then a space in UTF-16LE; an odd tail byte 0x20 is not a space.
    EXPECT_EQ(2u, utf16.GetTrimmedLength("a\0 \0", 4));
    // The trim looks at the end first. The lone fifth byte is not a whole two-byte space, so
    // nothing is removed, not even the full space in front of it.
    EXPECT_EQ(5u, utf16.GetTrimmedLength("a\0 \0 ", 5));
    EXPECT_EQ(0u, utf16.GetTrimmedLength(" \0 \0", 4));

    ETTrimCharCellComparator utf32be(factory.CreateCollator(sequence, Support::ENC_UTF32_BE),
                                     Support::ENC_UTF32_BE);
    // A big-endian UTF-32 space is three zero bytes and then 0x20. One is removed, which leaves
    // the four bytes of "a".
    EXPECT_EQ(4u, utf32be.GetTrimmedLength("\0\0\0a\0\0\0 ", 8));

    // No pattern for other encodings: compared untrimmed, and the trim ends.
    ETTrimCharCellComparator other(factory.CreateCollator(sequence, Support::ENC_US_ASCII),
                                   Support::ENC_US_ASCII);
    EXPECT_EQ(3u, other.GetTrimmedLength("a  ", 3));
    // A missing collator is refused in the constructor, so Compare never has to deal with one.
    EXPECT_EQ("InvalidArgument",
              KeyOf([] { ETTrimCharCellComparator(Support::SharedPtr<ICollator>(), Support::ENC_UTF8); }));
}
} // namespace
} // namespace ZEVO_UNITY_ID
