// Ownership rules of the pointer helpers: who deletes what, and when.
#include "support/AutoPtr.h"
#include "support/AutoVector.h"
#include "support/SharedPtr.h"

#include <gtest/gtest.h>

using namespace Korva::Support;

namespace
{
struct Tracked : public UnsafeSharedObject
{
    explicit Tracked(int* io_deletions) : m_deletions(io_deletions) {}
    ~Tracked() override { ++*m_deletions; }
    int* m_deletions;
};

AutoPtr<Tracked> Make(int* io_deletions)
{
    return AutoPtr<Tracked>(new Tracked(io_deletions));
}
} // namespace

TEST(AutoPtr, CopyMovesOwnershipAndLeavesSourceEmpty)
{
    int deletions = 0;
    {
        AutoPtr<Tracked> first(new Tracked(&deletions));
        AutoPtr<Tracked> second(first);
        EXPECT_TRUE(first.IsNull());
        EXPECT_FALSE(second.IsNull());
        AutoPtr<Tracked> third = Make(&deletions);
        third = second; // the old object of `third` goes
        EXPECT_EQ(deletions, 1);
        EXPECT_TRUE(second.IsNull());
    }
    EXPECT_EQ(deletions, 2);
}

TEST(AutoPtr, DetachGivesUpWithoutDeleting)
{
    int deletions = 0;
    Tracked* raw = nullptr;
    {
        AutoPtr<Tracked> owner(new Tracked(&deletions));
        raw = owner.Detach();
    }
    EXPECT_EQ(deletions, 0);
    delete raw;
    EXPECT_EQ(deletions, 1);
}

TEST(AutoVector, DeletesElementsAndReleasesOnRequest)
{
    int deletions = 0;
    Tracked* released = nullptr;
    {
        AutoVector<Tracked> list;
        for (int i = 0; i < 3; ++i)
        {
            list.push_back(new Tracked(&deletions));
        }
        released = list.Release(1);
        EXPECT_EQ(list.size(), 2u);
    }
    EXPECT_EQ(deletions, 2);
    delete released;
}

TEST(SharedPtr, LastHolderDeletes)
{
    int deletions = 0;
    SharedPtr<Tracked> first(new Tracked(&deletions));
    {
        SharedPtr<Tracked> second = first;
        EXPECT_EQ(first->GetRefCount(), 2);
    }
    EXPECT_EQ(deletions, 0);
    first.Reset();
    EXPECT_EQ(deletions, 1);
}
