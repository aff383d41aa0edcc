// The row-store budget: charges and credits of both block kinds, strategies and the instance
// read from the driver's properties.
#include "dsi/RowStore/MemoryManager.h"
#include "dsi/RowStore/MemoryFileBlock.h"
#include "dsi/RowStore/RowBlock.h"
#include "dsi/RowStore/RowBlockProperties.h"

#include "RowStoreTestSupport.h"

using namespace Korva;
using namespace Korva::DSI;
using namespace Korva::RowStoreTest;

namespace
{
// Checks how the process-wide memory manager counts bytes and applies its strategy. The
// table-driven test lets GetInstance build the manager from a registered driver's properties; the
// budget tests install one of known size through MemoryScope, allocate blocks and compare
// GetBytesInUse with worked charges. A charge is the block's bytes plus 40 for a row block or 16
// for a file block. Instance and strategy are shared static state, so tests put back what they
// changed.
struct InstanceCase
{
    const char* m_name;
    // False leaves the property out, so the driver throws for it; that differs from a property set
    // to 0.
    bool m_hasStrategy;
    korva_uint16 m_strategy;
    bool m_hasLimit;
    korva_uint32 m_limit;
    korva_uint16 m_expectedStrategy;
    korva_uint32 m_expectedLimit;
};

class MemoryManagerInstanceTest : public ::testing::TestWithParam<InstanceCase>
{
};

TEST_P(MemoryManagerInstanceTest, ReadsStrategyAndLimitOnce)
{
    const InstanceCase& c = GetParam();
    // An existing manager would be returned as it is, so it is dropped to make GetInstance read
    // the properties.
    MemoryManager::SetInstance(nullptr);
    MemoryManager::SetMemoryStrategy(MEMORY_STRATEGY_DEFAULT);
    {
        PropertyDriver driver;
        if (c.m_hasStrategy)
        {
            driver.Set(DSI_MEMORY_MANAGER_STRATEGY,
                       Support::AttributeData::MakeNewUInt16AttributeData(c.m_strategy));
        }
        if (c.m_hasLimit)
        {
            driver.Set(DSI_MEMORY_MANAGER_LIMIT,
                       Support::AttributeData::MakeNewUInt32AttributeData(c.m_limit));
        }
        driver.Register();
        MemoryManager* manager = MemoryManager::GetInstance();
        EXPECT_EQ(manager, MemoryManager::GetInstance());
        EXPECT_EQ(c.m_expectedStrategy, manager->GetMemoryStrategy());
        EXPECT_EQ(c.m_expectedLimit, manager->GetMemoryLimit());
        EXPECT_EQ(0u, manager->GetBytesInUse());
    }
    // The strategy is static and outlives the instance; dropping the manager alone would carry
    // this case's strategy into the next test.
    MemoryManager::SetInstance(nullptr);
    MemoryManager::SetMemoryStrategy(MEMORY_STRATEGY_DEFAULT);
}

// A limit of 0 and a missing one both give 1073741824 bytes (1 GiB), while 1 is taken literally.
// Strategies 0 and 4 lie outside 1 to 3 and become 2, without disturbing the limit beside them.
INSTANTIATE_TEST_SUITE_P(Properties, MemoryManagerInstanceTest,
                         ::testing::Values(InstanceCase{"none", false, 0, false, 0, 2, 1073741824u},
                                           InstanceCase{"zeroLimit", true, 3, true, 0, 3, 1073741824u},
                                           InstanceCase{"memoryOnly", true, 1, true, 5000, 1, 5000},
                                           InstanceCase{"strategyZero", true, 0, true, 1, 2, 1},
                                           InstanceCase{"strategyFour", true, 4, false, 0, 2, 1073741824u}),
                         [](const ::testing::TestParamInfo<InstanceCase>& in_info)
                         { return std::string(in_info.param.m_name); });

TEST(MemoryManagerTest, InstanceWithoutDriverUsesDefaults)
{
    MemoryManager::SetInstance(nullptr);
    MemoryManager* manager = MemoryManager::GetInstance();
    EXPECT_EQ(1073741824u, manager->GetMemoryLimit());
    EXPECT_EQ(2u, manager->GetMemoryStrategy());
    MemoryManager::SetInstance(nullptr);
}

TEST(MemoryManagerTest, RowBlockFitsExactlyTheMemoryLeft)
{
    auto columns = MakeColumns({{SQL_INTEGER, 0}});
    RowBlockProperties layout(columns.get(), nullptr, 256, 2, 1000);
    // An INTEGER row costs 8 bytes plus 8 in the offset table, so 1000 bytes hold 62 rows, the
    // block shrinks to 992 and the charge is 1032.
    const korva_uint32 charge = static_cast<korva_uint32>(layout.m_blockSize + 40);
    {
        // One byte short must give null and charge nothing. This scope ends before the next begins
        // because both replace the same instance.
        MemoryScope memory(charge - 1);
        EXPECT_EQ(nullptr, memory->AllocateBlock(0, layout));
        EXPECT_EQ(0u, memory->GetBytesInUse());
    }
    MemoryScope memory(charge);
    RowBlock* block = memory->AllocateBlock(7, layout);
    ASSERT_NE(nullptr, block);
    EXPECT_EQ(7u, block->GetBlockIndex());
    EXPECT_EQ(charge, memory->GetBytesInUse());
    EXPECT_FALSE(memory->IsMemoryAvailable(1));
    memory->ReleaseBlock(block);
    EXPECT_EQ(0u, memory->GetBytesInUse());
}

TEST(MemoryManagerTest, MixedBlocksGiveTheirChargesBack)
{
    auto columns = MakeColumns({{SQL_INTEGER, 0}, {12, 10}});
    RowBlockProperties layout(columns.get(), nullptr, 256, 2, 16384);
    MemoryScope memory(1 << 20);
    // The cast picks the file-block overload, which charges 100 + 16 = 116 bytes.
    MemoryFileBlock* fileBlock = memory->AllocateBlock(static_cast<korva_uint64>(100));
    ASSERT_NE(nullptr, fileBlock);
    EXPECT_EQ(116u, memory->GetBytesInUse());
    for (korva_uint32 i = 0; i < fileBlock->GetSize(); ++i)
    {
        ASSERT_EQ(0, fileBlock->GetBuffer()[i]);
    }
    RowBlock* rowBlock = memory->AllocateBlock(0, layout);
    ASSERT_NE(nullptr, rowBlock);
    // A row costs 28 + 8 bytes, so 455 fit and the block has 16380; the total is 116 + 16380 + 40
    // = 16536.
    EXPECT_EQ(116u + layout.m_blockSize + 40, memory->GetBytesInUse());
    memory->ReleaseBlock(fileBlock);
    // Null is accepted for both kinds and must credit nothing; the casts choose the overload.
    memory->ReleaseBlock(static_cast<MemoryFileBlock*>(nullptr));
    memory->ReleaseBlock(static_cast<RowBlock*>(nullptr));
    memory->ReleaseBlock(rowBlock);
    EXPECT_EQ(0u, memory->GetBytesInUse());
}

TEST(MemoryManagerTest, FileBlockBeyondTheBudgetOrOf32BitsIsRefused)
{
    MemoryScope memory(1000);
    EXPECT_EQ(nullptr, memory->AllocateBlock(static_cast<korva_uint64>(985)));
    // In 32 bits, adding the 16 bytes of overhead would wrap to 15 and seem to fit.
    EXPECT_EQ(nullptr, memory->AllocateBlock(static_cast<korva_uint64>(0xFFFFFFFFull)));
    // 984 + 16 is exactly 1000; the 985 above misses by one byte.
    MemoryFileBlock* block = memory->AllocateBlock(static_cast<korva_uint64>(984));
    ASSERT_NE(nullptr, block);
    EXPECT_EQ(1000u, memory->GetBytesInUse());
    memory->ReleaseBlock(block);
}

TEST(MemoryManagerTest, ZeroSizesAreInvalidArguments)
{
    MemoryScope memory(1000);
    EXPECT_EQ("InvalidArgument", KeyOf([&] { memory->AllocateBlock(static_cast<korva_uint64>(0)); }));
    EXPECT_EQ("InvalidArgument", KeyOf([&] { memory->IsMemoryAvailable(0); }));
    EXPECT_TRUE(memory->IsMemoryAvailable(1000));
    EXPECT_FALSE(memory->IsMemoryAvailable(1001));
}

TEST(MemoryManagerTest, StrategiesDecideLimitsAndSwapping)
{
    struct Case
    {
        korva_uint16 m_strategy;
        korva_uint64 m_count;
        bool m_canSwap;
    };
    for (const Case& c : {Case{1, 0, false}, Case{2, 16, true}, Case{3, 0, true}})
    {
        // The scope is rebuilt for each case because it carries the strategy. Only strategy 2
        // passes the 16 through, and only 1 forbids swapping.
        MemoryScope memory(1000, c.m_strategy);
        EXPECT_EQ(c.m_count, memory->ChooseRowBlockCount(16)) << c.m_strategy;
        EXPECT_EQ(c.m_canSwap, memory->CanSwap()) << c.m_strategy;
    }
    EXPECT_FALSE(MemoryManager::IsValidMemoryStrategy(0));
    EXPECT_TRUE(MemoryManager::IsValidMemoryStrategy(1));
    EXPECT_TRUE(MemoryManager::IsValidMemoryStrategy(3));
    EXPECT_FALSE(MemoryManager::IsValidMemoryStrategy(4));
}
} // namespace
