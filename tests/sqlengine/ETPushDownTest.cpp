// The push-down containers: dependencies reach enclosing containers once, a filter is handed over
// once, and a sort is taken over only by keys that agree with the wanted ones.
#include "ErrorExpect.h"

#include "SQLEngine/AETree/Boolean/AEBooleanTrue.h"
#include "SQLEngine/AETree/Relational/AEDummyTable.h"
#include "sqlengine/ETree/Materializer/ETPushDownContainer.h"
#include "sqlengine/ETree/Materializer/ETPushDownFilter.h"
#include "sqlengine/ETree/Materializer/ETPushDownSort.h"

#include <gtest/gtest.h>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace Korva::SQLEngine;
using Korva::Support::AutoPtr;

TEST(ETPushDownTest, DependenciesReachEveryEnclosingContainerOnce)
{
    // Counts what the inner container passes up, including calls that would leave the recorded set
    // unchanged; the size of the set alone could not show a repeated call.
    struct CountingContainer : public ETPushDownContainer
    {
        CountingContainer() : ETPushDownContainer(nullptr) {}
        void AddSubtreeDependency(AERelationalExpr* in_subtree) override
        {
            ++m_calls;
            // Without the base call nothing would be recorded here, and the outer set checked
            // below would stay empty.
            ETPushDownContainer::AddSubtreeDependency(in_subtree);
        }
        int m_calls = 0;
    };
    CountingContainer outer;
    ETPushDownContainer inner(&outer);
    AEDummyTable first;
    AEDummyTable second;
    inner.AddSubtreeDependency(&first);
    // The inner container already holds this subtree, so the call stops there: three calls on the
    // inner one make two on the outer.
    inner.AddSubtreeDependency(&first);
    inner.AddSubtreeDependency(&second);
    EXPECT_EQ(2, outer.m_calls);
    EXPECT_EQ(2u, inner.GetSubTreeDependencies().size());
    EXPECT_EQ(2u, outer.GetSubTreeDependencies().size());
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { inner.AddSubtreeDependency(nullptr); }).m_key);

    ETPushDownSort sort({{0, true}}, false, false);
    inner.SetSort(&sort);
    EXPECT_EQ(&sort, inner.GetSort());
    // A container takes one sort; even the same one is refused a second time.
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { inner.SetSort(&sort); }).m_key);
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { inner.AddFilter(nullptr); }).m_key);
}

TEST(ETPushDownTest, AFilterIsHandedOverOnce)
{
    ETPushDownFilter filter(AutoPtr<AEBooleanExpr>(new AEBooleanTrue()));
    ETPushDownContainer container(nullptr);
    container.AddFilter(&filter);
    ASSERT_EQ(1u, container.GetFilters().size());
    // GetFilter only lends the condition. The pointer has to be fetched before TakeFilter, because
    // afterwards the filter refuses both calls.
    AEBooleanExpr* condition = filter.GetFilter();
    AutoPtr<AEBooleanExpr> taken = filter.TakeFilter();
    EXPECT_EQ(condition, taken.Get());
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { filter.TakeFilter(); }).m_key);
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { filter.GetFilter(); }).m_key);

    ETPushDownFilter pushed(AutoPtr<AEBooleanExpr>(new AEBooleanTrue()));
    // Once marked as pushed down, the condition can no longer be taken out, although nobody has
    // taken it before.
    pushed.SetIsPushedDown();
    EXPECT_TRUE(pushed.WasPushedDown());
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { pushed.TakeFilter(); }).m_key);
    // The braces matter: with parentheses this would declare a function, and no constructor would
    // run.
    EXPECT_EQ("InvalidArgument",
              ErrorExpect::Run([&] { ETPushDownFilter empty{AutoPtr<AEBooleanExpr>()}; }).m_key);
}

TEST(ETPushDownTest, SortKeysAreTakenOverOnlyWhenTheyAgreeWithTheWantedOnes)
{
    struct SortCase
    {
        std::vector<SESortSpec> m_wanted;
        bool m_prefixAllowed;
        std::vector<SESortSpec> m_given;
        // The key of the expected error, empty when the given sort is accepted.
        const char* m_error;
        bool m_fully;
    };
    // In the first case the given keys start with all the wanted ones, so the extra key does no
    // harm. In the fifth only {1} of {1, 2} is given: accepted because a prefix is allowed, but
    // not a full push-down. The last shows that no keys at all are refused even then.
    const SortCase cases[] = {
        {{{1, true}}, false, {{1, true}, {2, false}}, "", true},
        {{{1, true}}, false, {{2, true}}, "InvalidArgument", false},
        {{{1, true}}, false, {{1, false}}, "InvalidArgument", false},
        {{{1, true}, {2, true}}, false, {{1, true}}, "InvalidArgument", false},
        {{{1, true}, {2, true}}, true, {{1, true}}, "", false},
        {{{1, true}, {2, true}}, true, {{2, true}}, "InvalidArgument", false},
        {{{1, true}}, true, {}, "InvalidArgument", false},
    };
    for (const SortCase& c : cases)
    {
        ETPushDownSort sort(c.m_wanted, true, c.m_prefixAllowed);
        ErrorExpect::Raised raised = ErrorExpect::Run([&] { sort.SetPushedDownSort(c.m_given); });
        EXPECT_EQ(c.m_error, raised.m_key);
        EXPECT_EQ(c.m_fully, sort.WasFullyPushedDown());
        // A sort is stored exactly when it was accepted; a refused one leaves nothing behind.
        EXPECT_EQ(raised.m_raised, nullptr == sort.GetPushedDownSort());
        if (!raised.m_raised)
        {
            // An accepted sort is final: giving the very same keys again is refused.
            EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { sort.SetPushedDownSort(c.m_given); }).m_key);
        }
    }

    // A marker value: it shows that the call without a row limit returns false and leaves the
    // output untouched.
    korva_uint64 count = 7;
    EXPECT_FALSE(ETPushDownSort({{0, true}}, false, false).GetTopRowCount(count));
    EXPECT_EQ(7u, count);
    EXPECT_TRUE(ETPushDownSort({{0, true}}, 5, false, false).GetTopRowCount(count));
    EXPECT_EQ(5u, count);
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { ETPushDownSort empty({}, false, false); }).m_key);
    // An empty list counts as a prefix here, so the refusal of empty keys above is a rule of
    // SetPushedDownSort itself.
    EXPECT_TRUE(ETPushDownSort::IsFirstPrefixOfSecond({}, {{3, true}}));
    EXPECT_FALSE(ETPushDownSort::IsFirstPrefixOfSecond({{3, true}, {4, true}}, {{3, true}}));
}
} // namespace
} // namespace ZEVO_UNITY_ID
