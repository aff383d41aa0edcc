// The cache of pushed parameter pieces: a clear waits for the last reference.
#include "sqlengine/DSIExtParameterCacheManager.h"

#include <gtest/gtest.h>

#include <cstring>

namespace ZEVO_UNITY_ID
{
namespace
{
using Korva::SQLEngine::DSIExtParameterCacheManager;
using Korva::SQLEngine::PushedParamData;

// Appends one piece to the list of a parameter in a parameter set. The index operators create a
// missing set or parameter entry on first use, so two calls with 1, 1 give one list of two pieces,
// in push order.
void PushPieceForCacheTest(DSIExtParameterCacheManager::ParameterCache& io_cache, korva_uint32 in_set,
                           korva_uint16 in_parameter, const char* in_bytes)
{
    PushedParamData piece;
    piece.m_sqlType = 12;
    piece.m_length = static_cast<korva_uint32>(std::strlen(in_bytes));
    // The buffer holds exactly m_length bytes and no terminator, since strlen leaves it out. A
    // reader must go by the length, as the two-byte memcmp below does.
    piece.m_data.reset(new unsigned char[piece.m_length]);
    std::memcpy(piece.m_data.get(), in_bytes, piece.m_length);
    io_cache[in_set][in_parameter].push_back(std::move(piece));
}

TEST(DSIExtParameterCacheManagerTest, ClearWaitsForTheLastReference)
{
    DSIExtParameterCacheManager manager;
    {
        DSIExtParameterCacheManager::ParameterCacheReference first = manager.GetParameterCacheReference();
        PushPieceForCacheTest(first.GetParameterCache(), 1, 1, "ab");
        PushPieceForCacheTest(first.GetParameterCache(), 1, 1, "cd");
        PushPieceForCacheTest(first.GetParameterCache(), 2, 3, "ef");
        {
            // The copy counts as a reference of its own, so the clear is requested while two are
            // alive. The inner block then ends this one first and leaves a single holder.
            DSIExtParameterCacheManager::ParameterCacheReference second(first);
            manager.ClearCache();
            EXPECT_TRUE(manager.IsClearPending());
            EXPECT_EQ(2u, second.GetParameterCache()[1][1].size());
        }
        // One reference is still alive: nothing is freed yet.
        EXPECT_TRUE(manager.IsClearPending());
        EXPECT_EQ(2u, first.GetParameterCache().size());
        EXPECT_EQ(0, std::memcmp("cd", first.GetParameterCache()[1][1].back().m_data.get(), 2));
    }
    // The end of the block released the last reference, and that release carried out the waiting
    // clear without another call to ClearCache.
    EXPECT_FALSE(manager.IsClearPending());
    EXPECT_TRUE(manager.GetParameterCacheReference().GetParameterCache().empty());

    // Without references a clear frees at once.
    {
        DSIExtParameterCacheManager::ParameterCacheReference reference = manager.GetParameterCacheReference();
        PushPieceForCacheTest(reference.GetParameterCache(), 1, 1, "x");
    }
    manager.ClearCache();
    EXPECT_FALSE(manager.IsClearPending());
    EXPECT_TRUE(manager.GetParameterCacheReference().GetParameterCache().empty());
}
} // namespace
} // namespace ZEVO_UNITY_ID
