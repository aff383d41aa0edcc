// The external merge sort through the sorted temporary table: orders against a std::sort oracle
// over many passes, NULL placement by null collation and direction, distinct moves, cancel and
// the memory refusal that replaces an endless merge.
#include "sqlengine/Execution/ETMergeSort.h"
#include "dsi/RowStore/RowBlock.h"
#include "dsi/RowStore/SwapManager.h"
#include "sqlengine/Execution/ETSortedTemporaryTable.h"
#include "sqlengine/Execution/ETTemporaryTableInfo.h"
#include "support/TypedDataWrapper/SqlFixedLengthType.h"
#include "support/TypedDataWrapper/SqlVarLengthOwnedType.h"

#include "RowStoreEngineDoubles.h"
#include "tests/dsi/RowStoreTestSupport.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <random>
#include <set>

namespace ZEVO_UNITY_ID
{
using namespace Korva;
using namespace Korva::DSI;
using namespace Korva::SQLEngine;
using namespace Korva::RowStoreTest;

namespace
{
typedef std::optional<korva_int32> Key;

// A sorted table over (INTEGER key, VARCHAR(16) payload) with its own columns.
class SortFixture
{
public:
    SortFixture(bool in_isAscending, korva_uint32 in_nullCollation, korva_uint32 in_blockSize,
                korva_uint32 in_fanIn)
        : m_columns(MakeColumns({{SQL_INTEGER, 0}, {SQL_VARCHAR, 16}})),
          m_table(new ETSortedTemporaryTable(
              {SESortSpec{0, in_isAscending}},
              Support::AutoPtr<TemporaryTableInfo>(new ETTemporaryTableInfo(m_columns.get(), nullptr, false)),
              nullptr, 2, in_blockSize, in_fanIn, m_cancel, nullptr, in_nullCollation)),
          m_key(m_columns->GetColumn(0)->GetMetadata()), m_text(m_columns->GetColumn(1)->GetMetadata())
    {
    }

    void Add(const Key& in_key)
    {
        m_table->AppendRow(true);
        m_key.SetNull(!in_key.has_value());
        if (in_key)
        {
            *static_cast<korva_int32*>(m_key.GetBuffer()) = *in_key;
        }
        m_table->WriteData(0, &m_key, 0);
        // The payload repeats the key, so a row that lost its other half shows.
        const std::string text = in_key ? std::to_string(*in_key) : std::string("null");
        m_text.SetLength(static_cast<korva_uint32>(text.size()));
        std::memcpy(m_text.GetBuffer(), text.data(), text.size());
        m_table->WriteData(1, &m_text, 0);
    }

    // The current row's key; the payload is checked against it.
    Key Current()
    {
        m_key.SetNull(false);
        m_text.SetNull(false);
        m_table->RetrieveData(0, &m_key, 0, -1);
        m_table->RetrieveData(1, &m_text, 0, -1);
        Key key;
        if (!m_key.IsNull())
        {
            key = *static_cast<korva_int32*>(m_key.GetBuffer());
        }
        const std::string text(static_cast<const char*>(m_text.GetBuffer()), m_text.GetLength());
        EXPECT_EQ(key ? std::to_string(*key) : std::string("null"), text);
        return key;
    }

    std::vector<Key> ReadAll()
    {
        std::vector<Key> keys;
        while (m_table->Move(DSI_DIR_NEXT, 0))
        {
            keys.push_back(Current());
        }
        return keys;
    }

    std::atomic<bool> m_cancel{false};
    std::unique_ptr<DSIResultSetColumns> m_columns;
    std::unique_ptr<ETSortedTemporaryTable> m_table;
    Support::SqlFixedLengthType<korva_int32> m_key;
    Support::SqlVarLengthOwnedType m_text;
};

// The oracle: std::sort with NULLs placed as asked.
std::vector<Key> Oracle(std::vector<Key> in_keys, bool in_isAscending, bool in_isNullsFirst)
{
    std::sort(in_keys.begin(), in_keys.end(),
              [&](const Key& in_lhs, const Key& in_rhs)
              {
                  if (!in_lhs || !in_rhs)
                  {
                      return (!in_lhs && in_rhs) ? in_isNullsFirst
                                                 : ((in_lhs && !in_rhs) ? !in_isNullsFirst : false);
                  }
                  return in_isAscending ? (*in_lhs < *in_rhs) : (*in_rhs < *in_lhs);
              });
    return in_keys;
}

std::vector<Key> RandomKeys(size_t in_count, korva_int32 in_range, int in_nullPercent, unsigned in_seed)
{
    std::mt19937 random(in_seed);
    std::vector<Key> keys;
    keys.reserve(in_count);
    for (size_t i = 0; i < in_count; ++i)
    {
        if (static_cast<int>(random() % 100) < in_nullPercent)
        {
            keys.push_back(std::nullopt);
        }
        else
        {
            keys.push_back(static_cast<korva_int32>(random() % static_cast<unsigned>(in_range)) -
                           in_range / 2);
        }
    }
    return keys;
}

class MergeSortTest : public ::testing::Test
{
protected:
    SwapScope m_swap;
    MemoryScope m_memory{1 << 20};
};

// A million random keys under a 1 MiB budget, 16 KiB blocks and a fan-in of 8: several passes
// through the swap files, and the result equals std::sort's.
TEST_F(MergeSortTest, MillionRandomKeysMatchTheOracle)
{
    const std::vector<Key> keys = RandomKeys(1000000, 2000000000, 1, 7);
    SortFixture sort(true, ET_NC_HIGH, 16384, 8);
    for (const Key& key : keys)
    {
        sort.Add(key);
    }
    EXPECT_GE(m_swap.FileCount(), 1u);
    sort.m_table->Sort();
    const std::vector<Key> sorted = sort.ReadAll();
    ASSERT_EQ(keys.size(), sorted.size());
    EXPECT_TRUE(Oracle(keys, true, false) == sorted);
    sort.m_table.reset();
    EXPECT_EQ(0u, m_swap.FileCount());
    EXPECT_EQ(0u, m_memory->GetBytesInUse());
}

TEST_F(MergeSortTest, MillionKeysInDistinctModeMatchTheOracle)
{
    const std::vector<Key> keys = RandomKeys(1000000, 60000, 1, 11);
    SortFixture sort(false, ET_NC_LOW, 16384, 8);
    sort.m_table->SetMoveMode(ET_MOVE_DISTINCT);
    for (const Key& key : keys)
    {
        sort.Add(key);
    }
    sort.m_table->Sort();
    std::vector<Key> expected = Oracle(keys, false, false);
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    EXPECT_TRUE(expected == sort.ReadAll());
}

// Every null collation in both directions, over enough rows for two passes.
struct NullOrderCase
{
    korva_uint32 m_nullCollation;
    bool m_isAscending;
    bool m_isNullsFirst;
};

class NullOrderTest : public MergeSortTest, public ::testing::WithParamInterface<NullOrderCase>
{
};

TEST_P(NullOrderTest, NullsGoWhereTheCollationSays)
{
    const NullOrderCase& c = GetParam();
    const std::vector<Key> keys = RandomKeys(50000, 1000, 10, 3);
    SortFixture sort(c.m_isAscending, c.m_nullCollation, 4096, 4);
    for (const Key& key : keys)
    {
        sort.Add(key);
    }
    sort.m_table->Sort();
    EXPECT_TRUE(Oracle(keys, c.m_isAscending, c.m_isNullsFirst) == sort.ReadAll());
}

INSTANTIATE_TEST_SUITE_P(
    Collations, NullOrderTest,
    ::testing::Values(NullOrderCase{ET_NC_HIGH, true, false}, NullOrderCase{ET_NC_HIGH, false, true},
                      NullOrderCase{ET_NC_LOW, true, true}, NullOrderCase{ET_NC_LOW, false, false},
                      NullOrderCase{ET_NC_START, true, true}, NullOrderCase{ET_NC_START, false, true},
                      NullOrderCase{ET_NC_END, true, false}, NullOrderCase{ET_NC_END, false, false}));

TEST_F(MergeSortTest, DistinctMovesSkipOrMarkDuplicates)
{
    const std::vector<Key> keys = {2, std::nullopt, 1, std::nullopt, 1};
    for (ETMoveMode mode : {ET_MOVE_DISTINCT, ET_MOVE_DISTINCT_IN_SEQUENCE})
    {
        SortFixture sort(true, ET_NC_HIGH, 16384, 8);
        sort.m_table->SetMoveMode(mode);
        for (const Key& key : keys)
        {
            sort.Add(key);
        }
        EXPECT_EQ("InvalidOperation", KeyOf([&] { sort.m_table->Move(DSI_DIR_NEXT, 0); }));
        sort.m_table->Sort();
        EXPECT_EQ("InvalidArgument", KeyOf([&] { sort.m_table->Move(DSI_DIR_FIRST, 0); }));
        std::vector<Key> read;
        std::vector<bool> duplicates;
        while (sort.m_table->Move(DSI_DIR_NEXT, 0))
        {
            read.push_back(sort.Current());
            if (ET_MOVE_DISTINCT_IN_SEQUENCE == mode)
            {
                duplicates.push_back(sort.m_table->IsDuplicateRow());
            }
        }
        if (ET_MOVE_DISTINCT == mode)
        {
            EXPECT_EQ((std::vector<Key>{1, 2, std::nullopt}), read);
            EXPECT_EQ("InvalidOperation", KeyOf([&] { sort.m_table->IsDuplicateRow(); }));
            // Setting the mode again restarts at the first row.
            sort.m_table->SetMoveMode(ET_MOVE_DISTINCT);
            EXPECT_TRUE(sort.m_table->Move(DSI_DIR_NEXT, 0));
            EXPECT_EQ(Key(1), sort.Current());
        }
        else
        {
            EXPECT_EQ((std::vector<Key>{1, 1, 2, std::nullopt, std::nullopt}), read);
            EXPECT_EQ((std::vector<bool>{false, true, false, false, true}), duplicates);
        }
    }
}

TEST_F(MergeSortTest, DuplicateRunAcrossABlockBoundaryIsSkipped)
{
    // Blocks of a few rows; the same key fills the end of one block and the start of the next.
    SortFixture sort(true, ET_NC_HIGH, 200, 4);
    sort.m_table->SetMoveMode(ET_MOVE_DISTINCT);
    std::vector<Key> keys;
    for (int i = 0; i < 40; ++i)
    {
        keys.push_back(i / 7);
    }
    for (const Key& key : keys)
    {
        sort.Add(key);
    }
    sort.m_table->Sort();
    EXPECT_EQ((std::vector<Key>{0, 1, 2, 3, 4, 5}), sort.ReadAll());
}

TEST_F(MergeSortTest, EmptyAndOneBlockTables)
{
    SortFixture empty(true, ET_NC_HIGH, 16384, 8);
    empty.m_table->SetMoveMode(ET_MOVE_DISTINCT);
    empty.m_table->Sort();
    EXPECT_FALSE(empty.m_table->Move(DSI_DIR_NEXT, 0));

    SortFixture one(false, ET_NC_HIGH, 16384, 8);
    for (korva_int32 key : {3, 9, 1, 7})
    {
        one.Add(key);
    }
    SwapManager* before = one.m_table->GetSwapManager();
    one.m_table->Sort();
    EXPECT_EQ(before, one.m_table->GetSwapManager());
    EXPECT_EQ((std::vector<Key>{9, 7, 3, 1}), one.ReadAll());
    // Plain mode serves every direction.
    EXPECT_TRUE(one.m_table->Move(DSI_DIR_LAST, 0));
    EXPECT_EQ(Key(1), one.Current());
    EXPECT_TRUE(one.m_table->Move(DSI_DIR_ABSOLUTE, 1));
    EXPECT_EQ(Key(7), one.Current());

    one.m_table->CloseCursor();
    EXPECT_EQ(0u, one.m_table->GetRowCount());
    one.Add(5);
    one.Add(4);
    one.m_table->Sort();
    EXPECT_EQ((std::vector<Key>{5, 4}), one.ReadAll());
}

// Three blocks with fan 2 come back in the store passed in; two blocks in the one the sort made.
TEST_F(MergeSortTest, ResultStoreAlternatesWithThePassCount)
{
    for (int blocks : {2, 3})
    {
        SortFixture sort(true, ET_NC_HIGH, 1024, 2);
        const korva_uint64 perBlock = sort.m_table->GetSwapManager()->GetRowsPerBlock();
        std::vector<Key> keys = RandomKeys(blocks * perBlock - 1, 100, 0, 5);
        for (const Key& key : keys)
        {
            sort.Add(key);
        }
        SwapManager* before = sort.m_table->GetSwapManager();
        sort.m_table->Sort();
        EXPECT_EQ(3 == blocks, before == sort.m_table->GetSwapManager());
        EXPECT_TRUE(Oracle(keys, true, false) == sort.ReadAll());
    }
}

TEST_F(MergeSortTest, CancelStopsBeforeAnyRowIsCopied)
{
    SortFixture sort(true, ET_NC_HIGH, 1024, 4);
    for (const Key& key : RandomKeys(1000, 100, 0, 1))
    {
        sort.Add(key);
    }
    sort.m_cancel = true;
    EXPECT_EQ("OperationCanceled", KeyOf([&] { sort.m_table->Sort(); }));
    // The table keeps its rows and can still be sorted.
    EXPECT_EQ(1000u, sort.m_table->GetRowCount());
    sort.m_cancel = false;
    sort.m_table->Sort();
    EXPECT_EQ(1000u, sort.ReadAll().size());
}

// The budget of in_blocks row blocks of the fixture's 4 KiB layout, and a little more.
korva_uint32 BudgetOfBlocks(korva_uint32 in_blocks)
{
    auto columns = MakeColumns({{SQL_INTEGER, 0}, {SQL_VARCHAR, 16}});
    RowBlockProperties layout(columns.get(), nullptr, 256, 2, 4096);
    return static_cast<korva_uint32>(in_blocks * MemoryManager::GetRowBlockCharge(layout) + 100);
}

// With memory for one or two blocks the merge cannot hold two runs and a target block: it raises
// DSIMemAllocErr rather than merging one run at a time forever, and the table keeps its rows.
TEST(MergeSortMemoryTest, TooFewResidentBlocksRaiseInsteadOfLooping)
{
    for (korva_uint32 blocks : {1u, 2u})
    {
        SwapScope swap;
        MemoryScope memory(BudgetOfBlocks(blocks));
        SortFixture sort(true, ET_NC_HIGH, 4096, 8);
        const std::vector<Key> keys =
            RandomKeys(3 * sort.m_table->GetSwapManager()->GetRowsPerBlock(), 100, 0, 2);
        for (const Key& key : keys)
        {
            sort.Add(key);
        }
        EXPECT_EQ(blocks, sort.m_table->GetSwapManager()->GetResidentBlockCount());
        EXPECT_EQ("DSIMemAllocErr", KeyOf([&] { sort.m_table->Sort(); })) << blocks;
        EXPECT_EQ(keys.size(), sort.m_table->GetRowCount());
    }
}

// Rows that spent the whole process-wide budget while they were written (the table's own
// resident limit lies beyond it, or there is none) still sort: the merge spills through the swap
// files instead of refusing its target a block, and gives every block back at the end.
TEST(MergeSortMemoryTest, RowsBeyondTheWholeBudgetSpillAndMerge)
{
    struct Case
    {
        korva_uint16 m_strategy;
        korva_uint32 m_budgetBlocks;
        korva_uint32 m_fanIn;
    };
    const Case cases[] = {{MEMORY_STRATEGY_DEFAULT, 3, 256},
                          {MEMORY_STRATEGY_DEFAULT, 7, 256},
                          {MEMORY_STRATEGY_SWAP_WHEN_FULL, 5, 8},
                          {MEMORY_STRATEGY_DEFAULT, 9, 4}};
    for (const Case& c : cases)
    {
        SwapScope swap;
        MemoryScope memory(BudgetOfBlocks(c.m_budgetBlocks), c.m_strategy);
        SortFixture sort(false, ET_NC_LOW, 4096, c.m_fanIn);
        const std::vector<Key> keys = RandomKeys(40 * sort.m_table->GetSwapManager()->GetRowsPerBlock() + 17,
                                                 5000, 3, c.m_budgetBlocks);
        for (const Key& key : keys)
        {
            sort.Add(key);
        }
        EXPECT_GE(swap.FileCount(), 1u);
        sort.m_table->Sort();
        EXPECT_TRUE(Oracle(keys, false, false) == sort.ReadAll()) << c.m_budgetBlocks << " " << c.m_fanIn;
        EXPECT_LE(memory->GetBytesInUse(), memory->GetMemoryLimit());
        sort.m_table.reset();
        EXPECT_EQ(0u, swap.FileCount());
        EXPECT_EQ(0u, memory->GetBytesInUse());
    }
}
} // namespace
// Rows of (key, arrival number): equal keys must leave in the order they came, by the full sort
// (over several passes) and by the bounded top-n alike, whose rows are the full sort's first n.
class ArrivalFixture
{
public:
    ArrivalFixture(bool in_isAscending, korva_uint32 in_nullCollation, korva_uint32 in_blockSize)
        : m_columns(MakeColumns({{SQL_INTEGER, 0}, {SQL_INTEGER, 0}})),
          m_table(new ETSortedTemporaryTable(
              {SESortSpec{0, in_isAscending}},
              Support::AutoPtr<TemporaryTableInfo>(new ETTemporaryTableInfo(m_columns.get(), nullptr, false)),
              nullptr, 2, in_blockSize, 4, m_cancel, nullptr, in_nullCollation)),
          m_key(m_columns->GetColumn(0)->GetMetadata()), m_arrival(m_columns->GetColumn(1)->GetMetadata())
    {
    }

    void Write(const Key& in_key, korva_int32 in_arrival)
    {
        m_key.SetNull(!in_key.has_value());
        if (in_key)
        {
            *static_cast<korva_int32*>(m_key.GetBuffer()) = *in_key;
        }
        m_table->WriteData(0, &m_key, 0);
        *static_cast<korva_int32*>(m_arrival.GetBuffer()) = in_arrival;
        m_arrival.SetNull(false);
        m_table->WriteData(1, &m_arrival, 0);
    }

    // Every key appended, then sorted.
    void SortAll(const std::vector<Key>& in_keys)
    {
        for (size_t i = 0; i < in_keys.size(); ++i)
        {
            m_table->AppendRow(true);
            Write(in_keys[i], static_cast<korva_int32>(i));
        }
        m_table->Sort();
    }

    // The keys offered to a top-n of in_count rows, as the engine's retriever offers them.
    void KeepTop(const std::vector<Key>& in_keys, korva_uint64 in_count)
    {
        ASSERT_TRUE(m_table->BeginTop(in_count));
        bool needsRow = true;
        for (size_t i = 0; i < in_keys.size(); ++i)
        {
            if (needsRow)
            {
                m_table->AppendRow(true);
            }
            else
            {
                m_table->PrepareTopSlot();
            }
            Write(in_keys[i], static_cast<korva_int32>(i));
            needsRow = m_table->OfferTopRow();
        }
        m_table->FinishTop(!needsRow);
    }

    std::vector<std::pair<Key, korva_int32>> ReadAll()
    {
        std::vector<std::pair<Key, korva_int32>> rows;
        while (m_table->Move(DSI_DIR_NEXT, 0))
        {
            m_key.SetNull(false);
            m_arrival.SetNull(false);
            m_table->RetrieveData(0, &m_key, 0, -1);
            m_table->RetrieveData(1, &m_arrival, 0, -1);
            Key key;
            if (!m_key.IsNull())
            {
                key = *static_cast<korva_int32*>(m_key.GetBuffer());
            }
            rows.emplace_back(key, *static_cast<korva_int32*>(m_arrival.GetBuffer()));
        }
        return rows;
    }

    std::atomic<bool> m_cancel{false};
    std::unique_ptr<DSIResultSetColumns> m_columns;
    std::unique_ptr<ETSortedTemporaryTable> m_table;
    Support::SqlFixedLengthType<korva_int32> m_key;
    Support::SqlFixedLengthType<korva_int32> m_arrival;
};

// The stable oracle: keys in order, NULLs placed as asked, equal keys by arrival.
std::vector<std::pair<Key, korva_int32>> StableOracle(const std::vector<Key>& in_keys, bool in_isAscending,
                                                      bool in_isNullsFirst)
{
    std::vector<std::pair<Key, korva_int32>> rows;
    for (size_t i = 0; i < in_keys.size(); ++i)
    {
        rows.emplace_back(in_keys[i], static_cast<korva_int32>(i));
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const std::pair<Key, korva_int32>& in_lhs, const std::pair<Key, korva_int32>& in_rhs)
                     {
                         const Key& lhs = in_lhs.first;
                         const Key& rhs = in_rhs.first;
                         if (!lhs || !rhs)
                         {
                             return (!lhs && rhs) ? in_isNullsFirst
                                                  : ((lhs && !rhs) ? !in_isNullsFirst : false);
                         }
                         return in_isAscending ? (*lhs < *rhs) : (*rhs < *lhs);
                     });
    return rows;
}

TEST_F(MergeSortTest, EqualKeysKeepTheirArrivalOrderOverManyPasses)
{
    // 20,000 rows of 12 keys and NULLs, 1 KiB blocks and a fan-in of 4: many runs, several passes.
    const std::vector<Key> keys = RandomKeys(20000, 12, 10, 3);
    for (bool ascending : {true, false})
    {
        ArrivalFixture sort(ascending, ET_NC_HIGH, 1024);
        sort.SortAll(keys);
        EXPECT_TRUE(StableOracle(keys, ascending, !ascending) == sort.ReadAll()) << ascending;
    }
}

TEST_F(MergeSortTest, BoundedTopKeepsTheFullSortsFirstRows)
{
    struct Input
    {
        const char* m_name;
        std::vector<Key> m_keys;
    };
    std::vector<Key> rising;
    std::vector<Key> falling;
    for (korva_int32 i = 0; i < 3000; ++i)
    {
        rising.push_back(i);
        falling.push_back(3000 - i);
    }
    const Input inputs[] = {
        {"random, many ties and NULLs", RandomKeys(3000, 20, 15, 5)},
        {"random, few ties", RandomKeys(3000, 1000000, 1, 9)},
        {"rising", rising},
        {"falling", falling},
        {"all equal", std::vector<Key>(3000, Key(7))},
        {"all NULL", std::vector<Key>(3000, std::nullopt)},
        {"fewer rows than the bound", RandomKeys(40, 5, 20, 13)},
    };
    for (const Input& input : inputs)
    {
        for (bool ascending : {true, false})
        {
            const std::vector<std::pair<Key, korva_int32>> all =
                StableOracle(input.m_keys, ascending, ascending);
            for (korva_uint64 count : {1, 2, 7, 100, 2999, 3000, 3001})
            {
                SCOPED_TRACE(std::string(input.m_name) + (ascending ? " ascending" : " descending") +
                             ", top " + std::to_string(count));
                ArrivalFixture top(ascending, ET_NC_LOW, 262144);
                top.KeepTop(input.m_keys, count);
                const size_t kept = std::min<size_t>(count, all.size());
                const std::vector<std::pair<Key, korva_int32>> first(all.begin(), all.begin() + kept);
                EXPECT_TRUE(first == top.ReadAll());
                EXPECT_EQ(kept, top.m_table->GetRowCount());
            }
        }
    }
    // A bound whose rows and one more do not fit one block is refused, the table left as it was.
    ArrivalFixture small(true, ET_NC_LOW, 1024);
    EXPECT_FALSE(small.m_table->BeginTop(1000));
    EXPECT_FALSE(small.m_table->BeginTop(0));
}

} // namespace ZEVO_UNITY_ID
