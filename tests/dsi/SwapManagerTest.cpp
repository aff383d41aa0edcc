// The row store of one table: eviction to the swap file and back, the memory strategies, reuse
// after Reset, the round-robin policy and a million rows under a small budget.
#include "dsi/RowStore/SwapManager.h"
#include "dsi/RowStore/IResidentBlockIterator.h"
#include "dsi/RowStore/RoundRobinSwapAssistant.h"
#include "dsi/RowStore/RowBlock.h"
#include "support/TypedDataWrapper/SqlFixedLengthType.h"
#include "support/TypedDataWrapper/SqlVarLengthOwnedType.h"

#include "RowStoreTestSupport.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <random>
#include <string>

using namespace Korva;
using namespace Korva::DSI;
using namespace Korva::RowStoreTest;

namespace
{
// The values of row i: an integer and a text of 0 to 20 characters.
korva_int32 IntOf(korva_uint64 in_row)
{
    return static_cast<korva_int32>(in_row * 2654435761u);
}

std::string TextOf(korva_uint64 in_row)
{
    std::string text(in_row % 21, 'a');
    for (size_t i = 0; i < text.size(); ++i)
    {
        text[i] = static_cast<char>('a' + (in_row * 7 + i * 13) % 26);
    }
    return text;
}

class SwapManagerTest : public ::testing::Test
{
protected:
    SwapManagerTest() : m_columns(MakeColumns({{SQL_INTEGER, 0}, {SQL_VARCHAR, 20}})) {}

    size_t SwapFileCount() const { return m_swap.FileCount(); }

    SwapManager* MakeStore(korva_uint32 in_blockSize, korva_uint64 in_limit)
    {
        return new SwapManager(in_blockSize, m_columns.get(), nullptr, 256, 2,
                               new RoundRobinSwapAssistant(in_limit));
    }

    static void WriteRow(RowBlock* in_block, korva_uint64 in_row)
    {
        const korva_int32 number = IntOf(in_row);
        const std::string text = TextOf(in_row);
        in_block->WriteData(0, &number, sizeof(number), 0);
        // Every seventh text is NULL.
        if (0 != in_row % 7)
        {
            in_block->WriteData(1, text.data(), static_cast<korva_uint32>(text.size()), 0);
        }
    }

    static void Fill(SwapManager& io_store, korva_uint64 in_rows)
    {
        for (korva_uint64 row = 0; row < in_rows; ++row)
        {
            WriteRow(io_store.AppendRow(), row);
        }
    }

    // Checks the bytes of both cells of the block's current row against row in_row.
    void CheckRow(RowBlock* in_block, korva_uint64 in_row)
    {
        Support::SqlFixedLengthType<korva_int32> number(m_columns->GetColumn(0)->GetMetadata());
        Support::SqlVarLengthOwnedType text(m_columns->GetColumn(1)->GetMetadata());
        in_block->RetrieveData(0, &number, 0, -1);
        in_block->RetrieveData(1, &text, 0, -1);
        ASSERT_EQ(IntOf(in_row), *static_cast<korva_int32*>(number.GetBuffer())) << "row " << in_row;
        if (0 == in_row % 7)
        {
            ASSERT_TRUE(text.IsNull()) << "row " << in_row;
            return;
        }
        ASSERT_FALSE(text.IsNull());
        ASSERT_EQ(TextOf(in_row), std::string(static_cast<const char*>(text.GetBuffer()), text.GetLength()))
            << "row " << in_row;
    }

    SwapScope m_swap;
    std::unique_ptr<DSIResultSetColumns> m_columns;
};

TEST_F(SwapManagerTest, EvictsRoundRobinAndLoadsBack)
{
    MemoryScope memory(1 << 20);
    std::unique_ptr<SwapManager> store(MakeStore(4096, 2));
    const korva_uint64 perBlock = store->GetRowsPerBlock();
    EXPECT_FALSE(store->HasSwapDevice());
    Fill(*store, 3 * perBlock);
    EXPECT_EQ(3u, store->GetBlockCount());
    EXPECT_EQ(2u, store->GetResidentBlockCount());
    EXPECT_TRUE(store->HasSwapDevice());
    EXPECT_EQ(1u, SwapFileCount());
    // The swap file is the owner's alone.
    for (std::filesystem::perms perms : m_swap.Permissions())
    {
        EXPECT_EQ(std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, perms);
    }

    RowBlock* block = nullptr;
    EXPECT_TRUE(store->MoveToRow(block, 0));
    CheckRow(block, 0);
    EXPECT_EQ(0u, block->GetBlockIndex());
    // Another row of the same block: no load.
    RowBlock* same = block;
    EXPECT_FALSE(store->MoveToRow(block, perBlock - 1));
    EXPECT_EQ(same, block);
    CheckRow(block, perBlock - 1);
    // Every row in every order of blocks.
    for (korva_uint64 row : std::vector<korva_uint64>{2 * perBlock + 1, perBlock, 0, 3 * perBlock - 1})
    {
        store->MoveToRow(block, row);
        CheckRow(block, row);
    }
    EXPECT_EQ("SwapInvalidRowNum", KeyOf([&] { store->MoveToRow(block, 3 * perBlock); }));
    store.reset();
    EXPECT_EQ(0u, SwapFileCount());
    EXPECT_EQ(0u, memory->GetBytesInUse());
}

TEST_F(SwapManagerTest, LastBlockKeepsItsRowCountThroughTheSwapFile)
{
    MemoryScope memory(1 << 20);
    std::unique_ptr<SwapManager> store(MakeStore(4096, 2));
    const korva_uint64 perBlock = store->GetRowsPerBlock();
    Fill(*store, 2 * perBlock + 3);
    RowBlock* block = nullptr;
    store->MoveToRow(block, 0);        // evicts the partial last block
    store->MoveToRow(block, perBlock); // and the first again
    store->MoveToRow(block, 2 * perBlock + 2);
    EXPECT_EQ(3u, block->GetRowCount());
    CheckRow(block, 2 * perBlock + 2);

    // Appending after the last block was evicted loads it again first.
    store->MoveToRow(block, 0);
    store->MoveToRow(block, perBlock);
    WriteRow(store->AppendRow(), 2 * perBlock + 3);
    store->MoveToRow(block, 2 * perBlock + 3);
    CheckRow(block, 2 * perBlock + 3);
    store->MoveToRow(block, 2 * perBlock);
    CheckRow(block, 2 * perBlock);
}

TEST_F(SwapManagerTest, MemoryOnlyStrategyFailsWithoutASwapFile)
{
    MemoryScope memory(3 * (4096 + 40), MEMORY_STRATEGY_MEMORY_ONLY);
    std::unique_ptr<SwapManager> store(MakeStore(4096, 0));
    const korva_uint64 perBlock = store->GetRowsPerBlock();
    Fill(*store, 3 * perBlock);
    EXPECT_EQ("DSIMemAllocErr", KeyOf([&] { store->AppendRow(); }));
    EXPECT_FALSE(store->HasSwapDevice());
    EXPECT_EQ(0u, SwapFileCount());
}

TEST_F(SwapManagerTest, ResetReusesItsBlocks)
{
    MemoryScope memory(1 << 20);
    std::unique_ptr<SwapManager> store(MakeStore(4096, 0));
    const korva_uint64 perBlock = store->GetRowsPerBlock();
    Fill(*store, 3 * perBlock);
    const korva_uint32 used = memory->GetBytesInUse();
    store->Reset();
    EXPECT_EQ(0u, store->GetRowCount());
    EXPECT_EQ(0u, store->GetResidentBlockCount());
    Fill(*store, 3 * perBlock);
    EXPECT_EQ(used, memory->GetBytesInUse());
    RowBlock* block = nullptr;
    store->MoveToRow(block, perBlock + 5);
    CheckRow(block, perBlock + 5);
}

TEST_F(SwapManagerTest, EmptiedStoreUsesItsOwnBlocksWhenTheBudgetIsSpentElsewhere)
{
    MemoryScope memory(4 * (4096 + 40));
    std::unique_ptr<SwapManager> store(MakeStore(4096, 0));
    const korva_uint64 perBlock = store->GetRowsPerBlock();
    Fill(*store, 2 * perBlock);
    store->Reset();
    std::unique_ptr<SwapManager> other(MakeStore(4096, 0));
    Fill(*other, 2 * perBlock);
    EXPECT_FALSE(memory->IsMemoryAvailable(4096 + 40));

    // Nothing resident to evict, but the store's own free blocks cost nothing more.
    Fill(*store, 2 * perBlock);
    RowBlock* block = nullptr;
    store->MoveToRow(block, perBlock + 1);
    CheckRow(block, perBlock + 1);
    // A third block has neither memory nor a free block, so the round robin evicts one.
    Fill(*other, 0);
    WriteRow(store->AppendRow(), 2 * perBlock);
    EXPECT_TRUE(store->HasSwapDevice());

    // A fresh store with no block of its own cannot start.
    std::unique_ptr<SwapManager> third(MakeStore(4096, 0));
    EXPECT_EQ("DSIMemAllocErr", KeyOf([&] { third->AppendRow(); }));
}

// A store that spent the budget hands a block's memory to another: its kept blocks first, then a
// resident one through the swap file, whose rows still read back; a reserved block starts a store.
TEST_F(SwapManagerTest, GivingBackABlockFreesItsMemoryAndKeepsItsRows)
{
    MemoryScope memory(3 * (4096 + 40));
    std::unique_ptr<SwapManager> store(MakeStore(4096, 0));
    const korva_uint64 perBlock = store->GetRowsPerBlock();
    Fill(*store, 3 * perBlock);
    std::unique_ptr<SwapManager> other(MakeStore(4096, 0));
    EXPECT_FALSE(other->ReserveBlock());

    EXPECT_TRUE(store->GiveBackBlock());
    EXPECT_EQ(2u, store->GetResidentBlockCount());
    EXPECT_TRUE(store->HasSwapDevice());
    EXPECT_TRUE(other->ReserveBlock());
    EXPECT_TRUE(other->ReserveBlock());
    EXPECT_FALSE(memory->IsMemoryAvailable(4096 + 40));
    WriteRow(other->AppendRow(), 0);
    RowBlock* block = nullptr;
    for (korva_uint64 row : {korva_uint64(0), 3 * perBlock - 1, perBlock + 2})
    {
        store->MoveToRow(block, row);
        CheckRow(block, row);
    }

    // Emptied, the other store keeps as many blocks as asked and gives the rest back.
    other->Reset();
    EXPECT_TRUE(other->GiveBackBlock());
    EXPECT_FALSE(other->GiveBackBlock());
    EXPECT_TRUE(memory->IsMemoryAvailable(4096 + 40));
    store.reset();
    const korva_uint64 charge = MemoryManager::GetRowBlockCharge(other->GetLayout());
    Fill(*other, 3 * perBlock);
    EXPECT_EQ(3 * charge, memory->GetBytesInUse());
    other->Reset();
    other->ReleaseFreeBlocks(1);
    EXPECT_EQ(charge, memory->GetBytesInUse());
    Fill(*other, perBlock + 1);
    other.reset();
    EXPECT_EQ(0u, memory->GetBytesInUse());
}

TEST_F(SwapManagerTest, MemoryOnlyStrategyGivesBackOnlyKeptBlocks)
{
    MemoryScope memory(3 * (4096 + 40), MEMORY_STRATEGY_MEMORY_ONLY);
    std::unique_ptr<SwapManager> store(MakeStore(4096, 0));
    Fill(*store, 2 * store->GetRowsPerBlock());
    EXPECT_FALSE(store->GiveBackBlock());
    EXPECT_FALSE(store->HasSwapDevice());
    store->Reset();
    EXPECT_TRUE(store->GiveBackBlock());
}

TEST_F(SwapManagerTest, CopyIsEmptyWithTheSameLayout)
{
    MemoryScope memory(1 << 20);
    std::unique_ptr<SwapManager> store(MakeStore(4096, 4));
    Fill(*store, 10);
    SwapManager copy(*store);
    EXPECT_EQ(0u, copy.GetRowCount());
    EXPECT_EQ(0u, copy.GetResidentBlockCount());
    EXPECT_EQ(store->GetRowSize(), copy.GetRowSize());
    EXPECT_EQ(store->GetRowsPerBlock(), copy.GetRowsPerBlock());
    EXPECT_EQ(store->GetColumnOffset(1), copy.GetColumnOffset(1));
    WriteRow(copy.AppendRow(), 0);
    RowBlock* block = nullptr;
    copy.MoveToRow(block, 0);
    CheckRow(block, 0);
}

TEST_F(SwapManagerTest, FlushDataWritesResidentBlocks)
{
    MemoryScope memory(1 << 20);
    std::unique_ptr<SwapManager> store(MakeStore(4096, 0));
    Fill(*store, 2 * store->GetRowsPerBlock());
    store->FlushData(false);
    EXPECT_TRUE(store->HasSwapDevice());
    RowBlock* block = nullptr;
    store->MoveToRow(block, 1);
    CheckRow(block, 1);
}

namespace
{
// Bytes this process has handed to write calls so far (Linux's per-process I/O count).
long long WrittenBytes()
{
    std::ifstream io("/proc/self/io");
    std::string name;
    long long value = 0;
    while (io >> name >> value)
    {
        if ("wchar:" == name)
        {
            return value;
        }
    }
    return -1;
}
} // namespace

// An eviction writes a block only when it changed since the swap file last had it: reading blocks
// back and forth writes nothing, and a row changed after a load is written and read back changed.
TEST_F(SwapManagerTest, EvictionWritesOnlyChangedBlocks)
{
    MemoryScope memory(1 << 20);
    std::unique_ptr<SwapManager> store(MakeStore(4096, 2));
    const korva_uint64 perBlock = store->GetRowsPerBlock();
    Fill(*store, 3 * perBlock);
    RowBlock* block = nullptr;
    // Each pass loads every block again and so evicts one for each; the first passes write the
    // blocks filled in memory.
    const auto pass = [&]()
    {
        int loads = 0;
        for (korva_uint64 row : {korva_uint64(1), perBlock + 1, 2 * perBlock + 1})
        {
            loads += store->MoveToRow(block, row) ? 1 : 0;
            CheckRow(block, row);
        }
        return loads;
    };
    pass();
    pass();
    const long long before = WrittenBytes();
    ASSERT_LE(0, before);
    EXPECT_EQ(3, pass());
    EXPECT_EQ(3, pass());
    // The count is the whole process's: a sanitizer runtime may print a line of its own in
    // between. A block written back would add its rows, some 4 KiB, six times over.
    EXPECT_GT(before + 1024, WrittenBytes());

    store->MoveToRow(block, perBlock + 2);
    const korva_int32 changed = 424242;
    block->WriteData(0, &changed, sizeof(changed), 0);
    const long long unchanged = WrittenBytes();
    pass();
    EXPECT_LE(unchanged + 1024, WrittenBytes());
    store->MoveToRow(block, perBlock + 2);
    Support::SqlFixedLengthType<korva_int32> number(m_columns->GetColumn(0)->GetMetadata());
    block->RetrieveData(0, &number, 0, -1);
    EXPECT_EQ(changed, *static_cast<korva_int32*>(number.GetBuffer()));
    // The other rows of that block, and the other blocks, are as they were.
    for (korva_uint64 row : {perBlock + 1, perBlock + 3, korva_uint64(0), 2 * perBlock + 5})
    {
        store->MoveToRow(block, row);
        CheckRow(block, row);
    }
}

TEST(RoundRobinSwapAssistantTest, LimitOneIsRefusedAndEvictionGoesInTurn)
{
    MemoryScope memory(1 << 20);
    EXPECT_EQ("InvalidArgument", KeyOf([] { RoundRobinSwapAssistant assistant(1); }));

    auto columns = MakeColumns({{SQL_INTEGER, 0}});
    RowBlockProperties layout(columns.get(), nullptr, 256, 2, 1024);
    RowBlock b0(0, layout), b1(1, layout), b2(2, layout);
    RoundRobinSwapAssistant assistant(2);
    EXPECT_TRUE(assistant.CanAllocNewBlock(layout));
    assistant.AddBlock(&b0);
    assistant.AddBlock(&b1);
    EXPECT_FALSE(assistant.CanAllocNewBlock(layout));
    EXPECT_EQ(&b1, assistant.GetResidentBlock(1));
    EXPECT_EQ(nullptr, assistant.GetResidentBlock(2));
    EXPECT_EQ(&b0, assistant.ReleaseBlock(2));
    assistant.AddBlock(&b2);
    EXPECT_EQ(&b2, assistant.ReleaseBlock(0)); // position 1 of (b1, b2)
    std::unique_ptr<IResidentBlockIterator> it(assistant.GetResidentBlocks());
    ASSERT_TRUE(it->HasMore());
    EXPECT_EQ(&b1, it->Next());
    EXPECT_FALSE(it->HasMore());
    EXPECT_EQ("InvalidOperation", KeyOf([&] { it->Next(); }));

    std::unique_ptr<ISwapAssistant> clone(assistant.Clone());
    EXPECT_EQ(0u, clone->GetResidentBlockCount());
    RoundRobinSwapAssistant unlimited(0);
    for (int i = 0; i < 100; ++i)
    {
        unlimited.AddBlock(&b0);
    }
    EXPECT_TRUE(unlimited.CanAllocNewBlock(layout));
}

// A million rows under a 1 MiB budget: written, then read forward, backward and at random, each
// cell identical to what was written; the swap file exists while the store does.
TEST_F(SwapManagerTest, MillionRowsUnderOneMebibyte)
{
    MemoryScope memory(1 << 20);
    constexpr korva_uint64 ROWS = 1000000;
    {
        std::unique_ptr<SwapManager> store(MakeStore(16384, 16));
        Fill(*store, ROWS);
        EXPECT_EQ(ROWS, store->GetRowCount());
        EXPECT_LE(memory->GetBytesInUse(), 1u << 20);
        EXPECT_EQ(1u, SwapFileCount());

        RowBlock* block = nullptr;
        for (korva_uint64 row = 0; row < ROWS; ++row)
        {
            store->MoveToRow(block, row);
            CheckRow(block, row);
            if (HasFatalFailure())
            {
                return;
            }
        }
        for (korva_uint64 row = ROWS; row-- > 0;)
        {
            store->MoveToRow(block, row);
            CheckRow(block, row);
            if (HasFatalFailure())
            {
                return;
            }
        }
        std::mt19937_64 random(18);
        for (int i = 0; i < 20000; ++i)
        {
            const korva_uint64 row = random() % ROWS;
            store->MoveToRow(block, row);
            CheckRow(block, row);
            if (HasFatalFailure())
            {
                return;
            }
        }
        EXPECT_EQ(1u, SwapFileCount());
    }
    EXPECT_EQ(0u, SwapFileCount());
    EXPECT_EQ(0u, memory->GetBytesInUse());
}

TEST_F(SwapManagerTest, SwapFileIsRemovedWhenAnErrorUnwindsTheStore)
{
    MemoryScope memory(1 << 20);
    try
    {
        std::unique_ptr<SwapManager> store(MakeStore(4096, 2));
        Fill(*store, 10 * store->GetRowsPerBlock());
        EXPECT_EQ(1u, SwapFileCount());
        RowBlock* block = nullptr;
        store->MoveToRow(block, store->GetRowCount());
        FAIL() << "moving past the last row must fail";
    }
    catch (const Support::ErrorException& e)
    {
        EXPECT_EQ("SwapInvalidRowNum", e.GetMessageKeyOrText().GetAsUTF8());
    }
    EXPECT_EQ(0u, SwapFileCount());
}
} // namespace
