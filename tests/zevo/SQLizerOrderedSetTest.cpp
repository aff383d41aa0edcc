// The generator's ordered set keeps arrival order and refuses members it has, whether it is still
// searched in order or has grown a tree beside its list.
#include "zevo/SQLizer/SQLizerOrderedSet.h"

#include <gtest/gtest.h>

#include <vector>

namespace ZEVO_UNITY_ID
{
using Korva::SQLizer::SQLizerOrderedSet;

TEST(SQLizerOrderedSetTest, KeepsArrivalOrderAndRefusesMembersAtEverySize)
{
    for (const int size : {0, 1, 16, 17, 18, 100})
    {
        SQLizerOrderedSet<int> set;
        std::vector<int> expected;
        // Members arrive out of value order, each offered twice.
        for (int i = 0; i < size; ++i)
        {
            const int value = (i * 37) % 101;
            EXPECT_TRUE(set.Insert(value)) << size << " members, value " << value;
            EXPECT_FALSE(set.Insert(value)) << size << " members, value " << value;
            expected.push_back(value);
        }
        for (const int value : expected)
        {
            EXPECT_FALSE(set.Insert(value)) << size << " members, value " << value;
            EXPECT_TRUE(set.Contains(value)) << size << " members, value " << value;
        }
        EXPECT_FALSE(set.Contains(-1)) << size << " members";
        EXPECT_EQ(expected, set.GetItems()) << size << " members";
        EXPECT_EQ(0 == size, set.IsEmpty());

        set.Clear();
        EXPECT_TRUE(set.IsEmpty());
        if (0 < size)
        {
            EXPECT_FALSE(set.Contains(expected.front())) << size << " members";
            EXPECT_TRUE(set.Insert(expected.front())) << size << " members";
        }
    }
}
} // namespace ZEVO_UNITY_ID
