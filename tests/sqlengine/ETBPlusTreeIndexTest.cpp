// The B+tree index against std::multimap oracles (10^5 integer keys for all six seek kinds, text
// keys, two-column keys), its shape at the first split, its size and the heap it takes, and the
// indexed temporary table that fills it.
#include "sqlengine/Execution/ETBPlusTreeIndex.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "sqlengine/Execution/ETCellComparatorT.h"
#include "sqlengine/Execution/ETIndexComparator.h"
#include "sqlengine/Execution/ETIndexedTemporaryTable.h"
#include "sqlengine/Execution/ETMSSwapAssistant.h"
#include "sqlengine/Execution/ETTemporaryTableInfo.h"
#include "support/TypedDataWrapper/SqlFixedLengthType.h"

#include "RowStoreEngineDoubles.h"
#include "tests/dsi/RowStoreTestSupport.h"

#include <malloc.h>
#include <map>
#include <optional>
#include <random>

namespace ZEVO_UNITY_ID
{
using namespace Korva;
using namespace Korva::DSI;
using namespace Korva::SQLEngine;
using namespace Korva::RowStoreTest;

namespace
{
// An empty optional compares less than every value, which gives the oracles the NULL-first order
// expected of the index.
typedef std::optional<korva_int32> Key;

// A one-column INTEGER key; NULL without bytes.
DSIExtIndexKey* MakeKey(const Key& in_key)
{
    // The segment vector and its byte array are handed to the key, and callers here delete nothing
    // but the key. NULL is a segment with a null pointer and length 0.
    auto* segments = new std::vector<DSIExtIndexKey::Segment>();
    if (in_key)
    {
        unsigned char* bytes = new unsigned char[4];
        std::memcpy(bytes, &*in_key, 4);
        segments->push_back(DSIExtIndexKey::Segment(bytes, 4));
    }
    else
    {
        segments->push_back(DSIExtIndexKey::Segment(nullptr, 0));
    }
    return new DSIExtIndexKey(segments);
}

// Each test fills the index and a multimap with the same pairs through Insert, then lets Check
// compare a seek, and the steps after it, with an iterator into the multimap.
class BPlusTreeTest : public ::testing::Test
{
protected:
    BPlusTreeTest() : m_columns(MakeColumns({{SQL_INTEGER, 0}}))
    {
        m_index.SetKeyComparator(Support::AutoPtr<ETIndexComparator>(
            new ETIndexComparator({m_columns->GetColumn(0)->GetMetadata()}, {&m_description}, &m_provider)));
    }

    // The key is destroyed at the end of the Insert statement, so the index has to keep its own
    // form of it. The multimap places an equal key after those already there, which makes
    // insertion order the expected order of rows within one key.
    void Insert(const Key& in_key, korva_uint32 in_row)
    {
        m_index.Insert(*std::unique_ptr<DSIExtIndexKey>(MakeKey(in_key)), in_row);
        m_oracle.insert(std::make_pair(in_key, in_row));
    }

    // The seek's first row and up to in_more rows after it, against the oracle from in_from.
    void Check(DSIExtSeekType in_type, const Key& in_key,
               std::multimap<Key, korva_uint32>::const_iterator in_from, int in_more)
    {
        // A fatal assertion in this helper leaves the helper and not the test, which is why the
        // loops that call it ask HasFatalFailure afterwards.
        std::unique_ptr<DSIExtIndexKey> key(MakeKey(in_key));
        korva_uint32 row = 0;
        const bool found = m_index.Seek(*key, in_type, row);
        // An in_from at the oracle's end means the seek must find nothing. The -999999 merely
        // stands for NULL in the message.
        ASSERT_EQ(m_oracle.end() != in_from, found)
            << "seek " << in_type << " key " << in_key.value_or(-999999);
        if (!found)
        {
            // After a failed seek there must be no position left to continue from.
            EXPECT_FALSE(m_index.Next(row));
            return;
        }
        auto expected = in_from;
        ASSERT_EQ(expected->second, row);
        // Stops early at the oracle's end, after checking that Next fails there too. An in_more at
        // least as large as the rows that remain thus also tests the end of the index.
        for (int i = 0; i < in_more; ++i)
        {
            ++expected;
            const bool more = m_index.Next(row);
            ASSERT_EQ(m_oracle.end() != expected, more);
            if (!more)
            {
                return;
            }
            ASSERT_EQ(expected->second, row);
        }
    }

    // The comparator inside m_index is given pointers to the column metadata, the description and
    // the provider. Members are destroyed in reverse order, so m_index has to stay declared after
    // all three.
    std::unique_ptr<DSIResultSetColumns> m_columns;
    DSIColumnMetadata m_description;
    TestProvider m_provider;
    ETBPlusTreeIndex m_index;
    std::multimap<Key, korva_uint32> m_oracle;
};

TEST_F(BPlusTreeTest, HundredThousandKeysMatchTheMultimapForEverySeek)
{
    // The seed is fixed, so each run inserts and probes the same sequence.
    std::mt19937 random(22);
    for (korva_uint32 row = 0; row < 100000; ++row)
    {
        // Duplicates and NULLs among the keys; even values only, so odd probes are absent.
        const Key key =
            (0 == random() % 50) ? Key() : Key(static_cast<korva_int32>(random() % 40000) * 2 - 40000);
        // Values run over the even numbers from -40000 to 39998, at most 40000 of them, so 100000
        // rows give more than two rows a key on average.
        Insert(key, row);
    }
    EXPECT_GE(m_index.GetHeight(), 4u);
    // Leaves and row blocks from their pools; an integer key keeps no bytes of its own.
    EXPECT_LE(m_index.GetBytesHeld(), 100000u * 32u);
    // The index reports memory in whole chunks, so the total must divide evenly.
    EXPECT_EQ(0u, m_index.GetBytesHeld() % ETBPlusTreeIndex::CHUNK_SIZE);

    // The whole index in order from the first row.
    Check(DSIEXT_SEEK_FIRST, Key(), m_oracle.begin(), 100000);
    // The upper bound of the empty key steps over all NULL rows to the smallest real value.
    auto firstValue = m_oracle.upper_bound(Key());
    Check(DSIEXT_SEEK_FIRST_NOT_NULL, Key(), firstValue, 50);
    {
        korva_uint32 row = 0;
        ASSERT_TRUE(m_index.SeekLast(row));
        EXPECT_EQ(std::prev(m_oracle.end())->second, row);
        EXPECT_FALSE(m_index.Next(row));
    }
    for (int probe = 0; probe < 3000; ++probe)
    {
        // Probes lie between -45000 and 44999, which reaches past both ends of the stored values;
        // odd ones fall between keys, and one probe in a hundred is NULL.
        const Key key = (0 == probe % 100) ? Key() : Key(static_cast<korva_int32>(random() % 90000) - 45000);
        auto equal = m_oracle.find(key);
        if (m_oracle.end() != equal)
        {
            // For a multimap, find may return any of the equal entries; lower_bound gives the
            // first, which is where an equal seek has to land.
            equal = m_oracle.lower_bound(key);
        }
        // The 30 further rows may leave the sought key: an equal seek sets the start, and Next
        // then walks on into larger keys instead of stopping at the last equal row.
        Check(DSIEXT_SEEK_EQUAL, key, equal, 30);
        Check(DSIEXT_SEEK_GREATER, key, m_oracle.upper_bound(key), 30);
        Check(DSIEXT_SEEK_GREATER_OR_EQUAL, key, m_oracle.lower_bound(key), 30);
        if (HasFatalFailure())
        {
            return;
        }
    }
    // Beyond both ends.
    Check(DSIEXT_SEEK_GREATER, Key(40000), m_oracle.end(), 0);
    // -50000 is below every value, yet the seek must land on the first real value and not on a
    // NULL row, although NULL sorts lower still. The seek before it starts above 39998, the
    // largest value possible, and finds nothing.
    Check(DSIEXT_SEEK_GREATER_OR_EQUAL, Key(-50000), m_oracle.upper_bound(Key()), 5);
}

// Text keys, most sharing their first eight bytes (which the nodes keep as digests) so that the
// rest decides, with trailing spaces that do not count, against a multimap of the trimmed texts.
TEST(BPlusTreeTextTest, TextKeysMatchTheMultimapOfTheirTrimmedTexts)
{
    auto columns = MakeColumns({{SQL_VARCHAR, 40}});
    DSIColumnMetadata description;
    TestProvider provider;
    // The raw pointer is kept because GetPrefix is called on it further down, after the index has
    // been given the comparator; it is usable while the index keeps that object alive.
    auto* comparator =
        new ETIndexComparator({columns->GetColumn(0)->GetMetadata()}, {&description}, &provider);
    ETBPlusTreeIndex index;
    index.SetKeyComparator(Support::AutoPtr<ETIndexComparator>(comparator));
    // An empty text still gets a non-null pointer with length 0, which sets it apart from a NULL
    // segment.
    auto makeKey = [](const std::string& in_text)
    {
        auto* segments = new std::vector<DSIExtIndexKey::Segment>();
        unsigned char* bytes = new unsigned char[in_text.size() + 1];
        std::memcpy(bytes, in_text.data(), in_text.size());
        segments->push_back(DSIExtIndexKey::Segment(bytes, static_cast<korva_uint32>(in_text.size())));
        return new DSIExtIndexKey(segments);
    };
    // Strips spaces and nothing else, so a trailing tab still counts: "customer" sorts before
    // "customer\t", and that before "customer-".
    auto trimmed = [](std::string in_text)
    {
        while (!in_text.empty() && (' ' == in_text.back()))
        {
            in_text.pop_back();
        }
        return in_text;
    };
    std::mt19937 random(5);
    // Six starts, each with up to three letters from a to c, make at most 6 * (1 + 3 + 9 + 27) =
    // 240 distinct trimmed texts. The 20000 rows therefore pile up in long lists, and the zero to
    // two spaces added at the end must not split them.
    auto randomText = [&random]()
    {
        static const char* const starts[] = {"customer", "customer-", "custom", "", "z", "customer\t"};
        std::string text = starts[random() % 6];
        const size_t tail = random() % 4;
        for (size_t i = 0; i < tail; ++i)
        {
            text += static_cast<char>('a' + random() % 3);
        }
        text.append(random() % 3, ' ');
        return text;
    };
    std::multimap<std::string, korva_uint32> oracle;
    for (korva_uint32 row = 0; row < 20000; ++row)
    {
        const std::string text = randomText();
        index.Insert(*std::unique_ptr<DSIExtIndexKey>(makeKey(text)), row);
        oracle.insert(std::make_pair(trimmed(text), row));
    }
    {
        std::unique_ptr<DSIExtIndexKey> key(makeKey("customer"));
        // Guards the purpose of the test: with a digest of zero for this text, the cases built
        // around a shared eight-byte start would not show that equal digests are resolved by the
        // remaining bytes.
        ASSERT_NE(0u, comparator->GetPrefix(key.get())) << "the nodes keep no digests of text";
    }
    for (int probe = 0; probe < 2000; ++probe)
    {
        const std::string text = randomText();
        std::unique_ptr<DSIExtIndexKey> key(makeKey(text));
        const std::string wanted = trimmed(text);
        // One probe serves three seeks, each paired with the oracle entry it should land on; the
        // oracle's end stands for "not found".
        const struct
        {
            DSIExtSeekType m_type;
            std::multimap<std::string, korva_uint32>::const_iterator m_from;
        } seeks[] = {
            {DSIEXT_SEEK_EQUAL, (0 == oracle.count(wanted)) ? oracle.end() : oracle.lower_bound(wanted)},
            {DSIEXT_SEEK_GREATER, oracle.upper_bound(wanted)},
            {DSIEXT_SEEK_GREATER_OR_EQUAL, oracle.lower_bound(wanted)}};
        for (const auto& seek : seeks)
        {
            korva_uint32 row = 0;
            const bool found = index.Seek(*key, seek.m_type, row);
            ASSERT_EQ(oracle.end() != seek.m_from, found) << "seek " << seek.m_type << " '" << text << "'";
            if (!found)
            {
                continue;
            }
            auto expected = seek.m_from;
            ASSERT_EQ(expected->second, row) << "seek " << seek.m_type << " '" << text << "'";
            // The iterator advances inside the condition, so the loop ends before Next would be
            // asked for a row past the last one. The count is tested first, which keeps the
            // iterator still once ten rows are done.
            for (int more = 0; (more < 10) && (oracle.end() != ++expected); ++more)
            {
                ASSERT_TRUE(index.Next(row));
                ASSERT_EQ(expected->second, row) << "after seek " << seek.m_type << " '" << text << "'";
            }
        }
    }
}

// Two-column keys (an integer, then text with trailing spaces that do not count), NULLs in either
// column, in scattered order: the packed keys sort and seek as a multimap of (value, trimmed text)
// with NULL first in each column.
TEST(BPlusTreeTwoColumnTest, PackedKeysMatchTheMultimap)
{
    // These locals are declared before the index so that they outlive the comparator that is given
    // pointers to them.
    auto columns = MakeColumns({{SQL_INTEGER, 0}, {SQL_VARCHAR, 20}});
    DSIColumnMetadata description;
    TestProvider provider;
    ETBPlusTreeIndex index;
    index.SetKeyComparator(Support::AutoPtr<ETIndexComparator>(
        new ETIndexComparator({columns->GetColumn(0)->GetMetadata(), columns->GetColumn(1)->GetMetadata()},
                              {&description, &description}, &provider)));
    typedef std::pair<std::optional<korva_int32>, std::optional<std::string>> PairKey;
    auto makeKey = [](const PairKey& in_key)
    {
        // Both segments start as NULL and a column's segment is replaced if the column has a
        // value, so a NULL column still takes its place in the key.
        auto* segments = new std::vector<DSIExtIndexKey::Segment>(2, DSIExtIndexKey::Segment(nullptr, 0));
        if (in_key.first)
        {
            (*segments)[0].first = new unsigned char[4];
            std::memcpy((*segments)[0].first, &*in_key.first, 4);
            (*segments)[0].second = 4;
        }
        if (in_key.second)
        {
            (*segments)[1].first = new unsigned char[in_key.second->size() + 1];
            std::memcpy((*segments)[1].first, in_key.second->data(), in_key.second->size());
            (*segments)[1].second = static_cast<korva_uint32>(in_key.second->size());
        }
        return std::unique_ptr<DSIExtIndexKey>(new DSIExtIndexKey(segments));
    };
    auto trimmed = [](const PairKey& in_key)
    {
        // Works on a copy, since the untrimmed key is what goes into the index; a NULL text stays
        // NULL and does not become an empty one.
        PairKey key = in_key;
        while (key.second && !key.second->empty() && (' ' == key.second->back()))
        {
            key.second->pop_back();
        }
        return key;
    };
    std::mt19937 random(31);
    auto randomKey = [&random]()
    {
        // "ab" and "ab  " must fall together as one key, while the last two texts differ in their
        // tenth byte alone.
        static const char* const texts[] = {"", "a", "ab", "ab  ", "b", "abcdefghij", "abcdefghik"};
        PairKey key;
        if (0 != random() % 20)
        {
            // The integer is NULL once in twenty keys and otherwise lies between -25 and 24. With
            // NULL and the six texts left after trimming, there are at most 51 * 7 = 357 distinct
            // keys for 20000 rows, so most probes meet long runs of equal keys.
            key.first = static_cast<korva_int32>(random() % 50) - 25;
        }
        if (0 != random() % 10)
        {
            key.second = std::string(texts[random() % 7]);
        }
        return key;
    };
    // std::optional orders an empty value first, as the index orders NULL.
    std::multimap<PairKey, korva_uint32> oracle;
    for (korva_uint32 row = 0; row < 20000; ++row)
    {
        const PairKey key = randomKey();
        index.Insert(*makeKey(key), row);
        oracle.insert(std::make_pair(trimmed(key), row));
    }
    // Insertion is declared finished before the first seek.
    index.OnFinishedInsertion();
    for (int probe = 0; probe < 1000; ++probe)
    {
        const PairKey key = randomKey();
        const PairKey wanted = trimmed(key);
        const struct
        {
            DSIExtSeekType m_type;
            std::multimap<PairKey, korva_uint32>::const_iterator m_from;
        } seeks[] = {
            {DSIEXT_SEEK_EQUAL, (0 == oracle.count(wanted)) ? oracle.end() : oracle.lower_bound(wanted)},
            {DSIEXT_SEEK_GREATER, oracle.upper_bound(wanted)},
            {DSIEXT_SEEK_GREATER_OR_EQUAL, oracle.lower_bound(wanted)}};
        for (const auto& seek : seeks)
        {
            korva_uint32 row = 0;
            // The key is a temporary that dies with this statement, so the Next calls below run
            // without it: the index's position must not refer to the key it was sought with.
            const bool found = index.Seek(*makeKey(key), seek.m_type, row);
            ASSERT_EQ(oracle.end() != seek.m_from, found) << "seek " << seek.m_type << " probe " << probe;
            if (!found)
            {
                continue;
            }
            auto expected = seek.m_from;
            ASSERT_EQ(expected->second, row) << "seek " << seek.m_type << " probe " << probe;
            for (int more = 0; (more < 10) && (oracle.end() != ++expected); ++more)
            {
                ASSERT_TRUE(index.Next(row));
                ASSERT_EQ(expected->second, row) << "after seek " << seek.m_type << " probe " << probe;
            }
        }
    }
    korva_uint32 row = 0;
    ASSERT_TRUE(index.SeekFirstNotNull(row));
    // The first not-null entry is the first one after the keys that are NULL in both columns. A
    // key such as (NULL, "a") counts as not null here, although its leading column is NULL.
    EXPECT_EQ(oracle.upper_bound(PairKey())->second, row);
}

// Keys in ascending order, runs of equal keys among them, then keys below and between them: the
// tree built mostly at its end answers as the multimap does.
TEST_F(BPlusTreeTest, AscendingKeysThenOthersMatchTheMultimap)
{
    korva_uint32 row = 0;
    Insert(Key(), row++);
    // Even values from -5000 to 4998; the 715 multiples of 14 among them come three times, which
    // makes 5000 + 2 * 715 = 6430 rows in ascending order.
    for (korva_int32 value = -5000; value < 5000; value += 2)
    {
        const int copies = (0 == value % 14) ? 3 : 1;
        for (int i = 0; i < copies; ++i)
        {
            Insert(Key(value), row++);
        }
    }
    std::mt19937 random(9);
    // Six of these are NULL (i = 0, 500, up to 2500); the rest lie between -6000 and 5999, and so
    // hit stored keys, the odd gaps between them and the space beyond both ends.
    for (int i = 0; i < 3000; ++i)
    {
        Insert((0 == i % 500) ? Key() : Key(static_cast<korva_int32>(random() % 12000) - 6000), row++);
    }
    // Ascending again, at the upper end of the tree, where some of the random keys from 5000 up
    // may already be.
    for (korva_int32 value = 5000; value < 6000; ++value)
    {
        Insert(Key(value), row++);
    }
    // Asks for as many further rows as there are rows in total, one more than can follow the
    // first, so the walk covers the whole index and its end.
    Check(DSIEXT_SEEK_FIRST, Key(), m_oracle.begin(), static_cast<int>(row));
    // A step of 7 alternates between even and odd probes; the first ones lie below every value and
    // the last, 6094, above all of them.
    for (korva_int32 probe = -6100; probe < 6100; probe += 7)
    {
        const Key key(probe);
        Check(DSIEXT_SEEK_EQUAL, key, m_oracle.count(key) ? m_oracle.lower_bound(key) : m_oracle.end(), 5);
        Check(DSIEXT_SEEK_GREATER, key, m_oracle.upper_bound(key), 5);
        Check(DSIEXT_SEEK_GREATER_OR_EQUAL, key, m_oracle.lower_bound(key), 5);
        if (HasFatalFailure())
        {
            return;
        }
    }
}

// Pins the capacity of a leaf: 24 distinct keys still fit in a tree of height 1, and the 25th, key
// 24, makes it 2. Changing the node size means changing these numbers.
TEST_F(BPlusTreeTest, FirstSplitMakesARootOverTwelveAndThirteen)
{
    for (korva_int32 i = 0; i < 24; ++i)
    {
        Insert(Key(i), static_cast<korva_uint32>(i));
    }
    EXPECT_EQ(1u, m_index.GetHeight());
    Insert(Key(24), 24);
    EXPECT_EQ(2u, m_index.GetHeight());
    // A greater seek for the last key of the first leaf lands on the first key of the second.
    Check(DSIEXT_SEEK_GREATER, Key(11), m_oracle.find(Key(12)), 13);
    // Key 12 must also be found directly, by an equal seek, after the split.
    Check(DSIEXT_SEEK_EQUAL, Key(12), m_oracle.find(Key(12)), 0);
}

// The row numbers 7, 3, 9 are neither ascending nor descending, so an index that sorted rows
// within a key would fail. The walk from key 5 gives 7, 3, 9, then row 1 of key 6, then the end.
TEST_F(BPlusTreeTest, RowsOfOneKeyComeInInsertionOrder)
{
    Insert(Key(5), 7);
    Insert(Key(5), 3);
    Insert(Key(5), 9);
    Insert(Key(6), 1);
    Check(DSIEXT_SEEK_EQUAL, Key(5), m_oracle.find(Key(5)), 4);
    Check(DSIEXT_SEEK_GREATER, Key(6), m_oracle.end(), 0);
    Check(DSIEXT_SEEK_EQUAL, Key(4), m_oracle.end(), 0);
}

// Keys with more rows than a row block holds, their rows inserted among other keys' and the leaves
// splitting under them: each key's rows come back in insertion order, across its chain of blocks.
TEST_F(BPlusTreeTest, LongRowListsKeepTheirOrderThroughSplits)
{
    std::mt19937 random(3);
    for (korva_uint32 row = 0; row < 5000; ++row)
    {
        // Every third row, 1667 in all, goes to key 1000. The others spread over the 300 multiples
        // of 7 from 0 to 2093, none of which is 1000, so they keep splitting leaves around the
        // long list.
        const korva_int32 key = (0 == row % 3) ? 1000 : static_cast<korva_int32>(random() % 300) * 7;
        // Row numbers fall as rows are inserted, so the list of key 1000 starts 100000, 99997,
        // 99994; returning it in ascending row order would be caught.
        Insert(Key(key), 100000 - row);
    }
    Check(DSIEXT_SEEK_FIRST, Key(), m_oracle.begin(), 5000);
    // Probes go -1, 2, 5 and so on and step over 1000 itself. The greater seek from 998 lands on
    // the first row of key 1000, as no multiple of 7 lies between, and follows 40 more of its
    // rows.
    for (korva_int32 probe = -1; probe < 2200; probe += 3)
    {
        Check(DSIEXT_SEEK_EQUAL, Key(probe),
              m_oracle.count(Key(probe)) ? m_oracle.lower_bound(Key(probe)) : m_oracle.end(), 40);
        Check(DSIEXT_SEEK_GREATER, Key(probe), m_oracle.upper_bound(Key(probe)), 40);
        if (HasFatalFailure())
        {
            return;
        }
    }
    korva_uint32 row = 0;
    // The last row must be the latest one inserted for the largest key, not that key's first.
    ASSERT_TRUE(m_index.SeekLast(row));
    EXPECT_EQ(std::prev(m_oracle.end())->second, row);
    EXPECT_FALSE(m_index.Next(row));
}

TEST_F(BPlusTreeTest, EmptyIndexAndNullOnlyKeys)
{
    korva_uint32 row = 0;
    std::unique_ptr<DSIExtIndexKey> key(MakeKey(Key(1)));
    // Runs through the six seek kinds by number; on an empty index none may find a row, not even
    // those that look for the first one.
    for (int type = 0; type <= 5; ++type)
    {
        EXPECT_FALSE(m_index.Seek(*key, static_cast<DSIExtSeekType>(type), row));
    }
    EXPECT_FALSE(m_index.Next(row));
    Insert(Key(), 0);
    Insert(Key(), 1);
    // With nothing but NULL keys there is no first value to find, and the call must say so rather
    // than settle on a NULL row.
    EXPECT_FALSE(m_index.SeekFirstNotNull(row));
    Insert(Key(5), 2);
    ASSERT_TRUE(m_index.SeekFirstNotNull(row));
    EXPECT_EQ(2u, row);
}

TEST(IndexComparatorTest, GuidKeysNeedTheDataStoresComparator)
{
    auto columns = MakeColumns({{-11, 0}});
    DSIColumnMetadata description;
    TestProvider plain;
    // The comparator is built as a temporary, so the error expected here is raised by its
    // constructor, before any key is compared.
    EXPECT_EQ(
        "InvalidSqlDataType",
        KeyOf([&] { ETIndexComparator({columns->GetColumn(0)->GetMetadata()}, {&description}, &plain); }));
    struct GuidFactory : ICellComparatorFactory
    {
        ICellComparator* MakeNewCellComparator(Support::SqlTypeMetadata*) override
        {
            return new ETCellComparatorT<korva_uint64>();
        }
    } factory;
    // The provider is given a pointer to the factory, which is declared earlier and so outlives
    // it.
    TestProvider custom(&factory);
    ETIndexComparator comparator({columns->GetColumn(0)->GetMetadata()}, {&description}, &custom);
    EXPECT_EQ(1u, comparator.GetCellComparatorCount());
    EXPECT_EQ(
        "InvalidArgument",
        KeyOf([&] { ETIndexComparator({columns->GetColumn(0)->GetMetadata()}, {&description}, nullptr); }));
}

// Rows are (id, key), with the index over the second column. One value object carries data both
// ways, so each write and each read overwrites what it held before.
class IndexedTableTest : public ::testing::Test
{
protected:
    IndexedTableTest()
        : m_columns(MakeColumns({{SQL_INTEGER, 0}, {SQL_INTEGER, 0}})),
          m_table(new ETIndexedTemporaryTable(
              Support::AutoPtr<TemporaryTableInfo>(new ETTemporaryTableInfo(m_columns.get(), nullptr, false)),
              nullptr, 2, 4096, new ETMSSwapAssistant(0))),
          m_value(m_columns->GetColumn(0)->GetMetadata())
    {
    }

    // Kept apart from the constructor so that a test can run a table without an index; one that
    // replaces m_table must call it again to have one.
    void SetIndex()
    {
        m_table->SetIndexToCreate({m_columns->GetColumn(1)->GetMetadata()}, {&m_description}, &m_provider);
    }

    // A row (id, key) with the key also given to the index.
    void AddRow(korva_int32 in_id, const Key& in_key)
    {
        m_table->AppendRow(true);
        *static_cast<korva_int32*>(m_value.GetBuffer()) = in_id;
        // The flag has to be cleared for the id, because the previous row may have left the value
        // NULL through its key.
        m_value.SetNull(false);
        m_table->WriteData(0, &m_value, 0);
        // The key goes in after the id has been written, since both use the same buffer; a NULL
        // key stores 0 beneath the flag.
        m_value.SetNull(!in_key);
        *static_cast<korva_int32*>(m_value.GetBuffer()) = in_key.value_or(0);
        m_table->WriteData(1, &m_value, 0);
        if (m_hasIndex)
        {
            // Column 0 here counts within the index key, while the same data is column 1 of the
            // table. The value still holds the key from the write above.
            m_table->WriteIndexData(0, &m_value);
        }
    }

    // Reads the id at the table's current position and replaces the contents of m_value. Ids are
    // never NULL, so the flag is not looked at.
    korva_int32 CurrentId()
    {
        m_table->RetrieveData(0, &m_value, 0, -1);
        return *static_cast<korva_int32*>(m_value.GetBuffer());
    }

    // The swap and memory scopes are declared first, so they are in place before the table is
    // built and are taken down after it is gone.
    SwapScope m_swap;
    MemoryScope m_memory{1 << 22};
    std::unique_ptr<DSIResultSetColumns> m_columns;
    DSIColumnMetadata m_description;
    TestProvider m_provider;
    std::unique_ptr<ETIndexedTemporaryTable> m_table;
    Support::SqlFixedLengthType<korva_int32> m_value;
    // Must agree with whether SetIndex was called for the current table, because AddRow decides by
    // it whether to supply index data.
    bool m_hasIndex = true;
};

TEST_F(IndexedTableTest, SeeksAndMovesInKeyOrder)
{
    SetIndex();
    // The ids are the positions in this list, so key order with NULL first is id 2 (NULL), 1 and 4
    // (both 10), 3 (20), 0 (30).
    const std::vector<Key> keys = {30, 10, Key(), 20, 10};
    for (size_t i = 0; i < keys.size(); ++i)
    {
        AddRow(static_cast<korva_int32>(i), keys[i]);
    }
    // The key of the row being written can be read before the row is finished.
    ASSERT_NE(nullptr, m_table->GetCurrentKey());
    EXPECT_EQ(1u, m_table->GetCurrentKey()->GetSegmentCount());
    m_table->OnFinishedInsertion();

    std::unique_ptr<DSIExtIndexKey> ten(MakeKey(Key(10)));
    ASSERT_TRUE(m_table->Seek(*ten, DSIEXT_SEEK_EQUAL));
    EXPECT_EQ(1, CurrentId());
    std::vector<korva_int32> ids;
    // After the equal seek, Move follows the index and not the order of insertion, and it goes on
    // past the last row with key 10.
    while (m_table->Move(DSI_DIR_NEXT, 0))
    {
        ids.push_back(CurrentId());
    }
    EXPECT_EQ((std::vector<korva_int32>{4, 3, 0}), ids);

    std::unique_ptr<DSIExtIndexKey> absent(MakeKey(Key(15)));
    EXPECT_FALSE(m_table->Seek(*absent, DSIEXT_SEEK_EQUAL));
    // From 15 the next larger key is 20, which is id 3; the failed equal seek just before does not
    // hinder it.
    ASSERT_TRUE(m_table->Seek(*absent, DSIEXT_SEEK_GREATER));
    EXPECT_EQ(3, CurrentId());
    // The first-row seek pays no heed to the key 15 it is given and lands on the NULL row.
    ASSERT_TRUE(m_table->Seek(*absent, DSIEXT_SEEK_FIRST));
    EXPECT_EQ(2, CurrentId());
}

TEST_F(IndexedTableTest, OneRowAndNoIndex)
{
    SetIndex();
    AddRow(42, Key(1));
    m_table->OnFinishedInsertion();
    std::unique_ptr<DSIExtIndexKey> one(MakeKey(Key(1)));
    ASSERT_TRUE(m_table->Seek(*one, DSIEXT_SEEK_EQUAL));
    EXPECT_EQ(42, CurrentId());

    // The second table never gets an index. It is constructed before reset deletes the first one,
    // so both exist for a moment.
    m_table.reset(new ETIndexedTemporaryTable(
        Support::AutoPtr<TemporaryTableInfo>(new ETTemporaryTableInfo(m_columns.get(), nullptr, false)),
        nullptr, 2, 4096, new ETMSSwapAssistant(0)));
    m_hasIndex = false;
    AddRow(1, Key(9));
    AddRow(2, Key(8));
    m_table->OnFinishedInsertion();
    // Without an index even a first-row seek fails, but Move still works and gives the rows as
    // they were appended: ids 1 and 2, although their keys are 9 and 8.
    EXPECT_FALSE(m_table->Seek(*one, DSIEXT_SEEK_FIRST));
    EXPECT_TRUE(m_table->Move(DSI_DIR_FIRST, 0));
    EXPECT_EQ(1, CurrentId());
    EXPECT_TRUE(m_table->Move(DSI_DIR_NEXT, 0));
    EXPECT_EQ(2, CurrentId());
}

// Bytes the heap hands out now, mapped blocks included.
long long HeapInUse()
{
    // The counters are unsigned; the signed result lets a later reading be lower than an earlier
    // one without wrapping in the subtraction.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

// 10^5 rows in scattered key order: what the index takes from the heap is charged to the row
// store's budget in blocks, not allocated row by row (a tree of heap-allocated keys and row lists
// took five allocations and about 200 bytes of heap a row beside the budget), and the index still
// finds them.
TEST_F(IndexedTableTest, AHundredThousandRowsTakeNoHeapBesideTheBudget)
{
    MemoryScope memory{64 << 20};
    // The table from the constructor is replaced by one with a larger third size argument, 1 << 20
    // instead of 4096, and needs its index set again.
    m_table.reset(new ETIndexedTemporaryTable(
        Support::AutoPtr<TemporaryTableInfo>(new ETTemporaryTableInfo(m_columns.get(), nullptr, false)),
        nullptr, 2, 1 << 20, new ETMSSwapAssistant(0)));
    SetIndex();
    const korva_int32 rows = 100000;
    // Both baselines are read after the table exists, so the difference covers the rows and not
    // the setup.
    const long long heapBefore = HeapInUse();
    const long long chargedBefore = MemoryManager::GetInstance()->GetBytesInUse();
    for (korva_int32 i = 0; i < rows; ++i)
    {
        // 7919 shares no factor with 100000, so the products modulo 100000 visit each key from 0
        // to 99999 exactly once: row 0 has key 0, row 1 key 7919, row 13 key 2947.
        AddRow(i, Key(static_cast<korva_int32>((static_cast<long long>(i) * 7919) % rows)));
    }
    m_table->OnFinishedInsertion();
    // Growth of the heap less growth of the budget. If the heap grew by 10 MiB and all of it was
    // charged, the result is 0. It is read after OnFinishedInsertion, so whatever that step still
    // holds is included.
    const long long uncharged =
        (HeapInUse() - heapBefore) - (MemoryManager::GetInstance()->GetBytesInUse() - chargedBefore);
    // 256 KiB over 100000 rows is about 2.6 bytes a row, so even one small uncharged allocation
    // kept for each row would exceed it.
    EXPECT_LT(uncharged, 256 * 1024) << "bytes of heap the budget does not see, for " << rows << " rows";
    for (korva_int32 key : {0, 1, 4242, rows - 1})
    {
        std::unique_ptr<DSIExtIndexKey> sought(MakeKey(Key(key)));
        ASSERT_TRUE(m_table->Seek(*sought, DSIEXT_SEEK_EQUAL)) << key;
        m_table->RetrieveData(1, &m_value, 0, -1);
        EXPECT_EQ(key, *static_cast<korva_int32*>(m_value.GetBuffer()));
        // Move runs for every key, but its result matters for 99999 alone, the largest key, after
        // which no row may follow.
        EXPECT_FALSE(m_table->Move(DSI_DIR_NEXT, 0) && (key == rows - 1)) << "rows after the last key";
    }
}
} // namespace
} // namespace ZEVO_UNITY_ID
