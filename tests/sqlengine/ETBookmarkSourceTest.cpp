// Bookmark streams: the union and the intersection merge two streams in bookmark order, an
// unsorted stream is collected and sorted first, and a sorted source replays its bookmarks after
// a reset unless its stream says they changed.
#include "ErrorExpect.h"
#include "tests/dsi/RowStoreTestSupport.h"
#include "tests/support/TypeSingletons.h"

#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/ETree/Relational/ETBookmarkSourceIntersection.h"
#include "sqlengine/ETree/Relational/ETBookmarkSourceUnion.h"
#include "sqlengine/ETree/Relational/ETSortedBookmarkSource.h"
#include "sqlengine/IBookmarkComparator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <vector>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace Korva;
using namespace Korva::SQLEngine;
using Support::AutoPtr;

// Bookmarks are 32-bit row numbers in machine byte order.
class RowNumberComparator : public IBookmarkComparator
{
public:
    // The size is merely what the comparator reports. The default fits the four bytes Compare
    // reads; another size serves to make two streams disagree.
    explicit RowNumberComparator(korva_uint16 in_size = sizeof(korva_int32)) : m_size(in_size) {}

    korva_int32 Compare(const void* in_lhs, korva_uint32, const void* in_rhs, korva_uint32) const override
    {
        // Copied out because a bookmark pointer need not be aligned for an integer. The lengths
        // passed in are ignored, so both sides must have at least four bytes.
        korva_int32 lhs = 0;
        korva_int32 rhs = 0;
        std::memcpy(&lhs, in_lhs, sizeof(lhs));
        std::memcpy(&rhs, in_rhs, sizeof(rhs));
        // Compares rather than subtracts: -2147483648 minus 1 would overflow and could turn the
        // order round.
        return (lhs < rhs) ? -1 : ((lhs > rhs) ? 1 : 0);
    }

    korva_uint16 GetBookmarkSize() const override { return m_size; }

private:
    korva_uint16 m_size;
};

// A stream of given row numbers; Reset answers what the test sets.
class ListBookmarkSource : public ETBookmarkSource
{
public:
    ListBookmarkSource(const IBookmarkComparator* in_comparator, std::vector<korva_int32> in_rows,
                       bool in_isSorted)
        : ETBookmarkSource(in_comparator), m_rows(in_rows), m_isSorted(in_isSorted)
    {
    }

    void AcceptVisitor(ETNodeVisitor* in_visitor) override { in_visitor->DefaultVisit(this); }
    // The tests tell a plain list from one wrapped in a sorting source by this type.
    ETNodeType GetNodeType() const override { return ET_NT_INDEX_BOOKMARK_SOURCE; }
    korva_uint32 GetChildCount() const override { return 0; }
    ETNode* GetChild(korva_uint32) override { return nullptr; }
    Support::korva_wstring GetLogString() const override { return Support::korva_wstring("List"); }

    void Open() override { m_position = -1; }
    void Close() override { SetCurrentBookmark(nullptr); }
    bool IsSorted() const override { return m_isSorted; }

    // The position runs from -1, before the first row, to the size of the list, past the last.
    // Further calls at the end keep answering false, and an empty list ends at once because -1 + 1
    // is already its size.
    bool MoveNext() override
    {
        if (m_position + 1 >= static_cast<int>(m_rows.size()))
        {
            m_position = static_cast<int>(m_rows.size());
            SetCurrentBookmark(nullptr);
            return false;
        }
        ++m_position;
        // The bookmark points into m_rows itself, so replacing or growing the list invalidates it
        // until the next move or reset.
        SetCurrentBookmark(reinterpret_cast<const unsigned char*>(&m_rows[m_position]));
        return true;
    }

    // Rewinds in either case; the answer tells the caller whether to regard the bookmarks as
    // changed.
    bool Reset() override
    {
        m_position = -1;
        SetCurrentBookmark(nullptr);
        return m_resetAnswer;
    }

    std::vector<korva_int32> m_rows;
    bool m_isSorted;
    bool m_resetAnswer = false;
    int m_position = -1;
};

class ETBookmarkSourceTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallTypeSingletons(); }

    AutoPtr<ETBookmarkSource> List(std::vector<korva_int32> in_rows, bool in_isSorted = true)
    {
        // Each list made here shares the fixture's comparator, so two of them agree on the
        // bookmark size.
        return AutoPtr<ETBookmarkSource>(new ListBookmarkSource(&m_comparator, in_rows, in_isSorted));
    }

    // Every bookmark the source delivers from here on.
    static std::vector<korva_int32> Drain(ETBookmarkSource& io_source)
    {
        // Row numbers are copied out at each step, as the pointer from GetBookmark is not relied
        // on after the next move.
        std::vector<korva_int32> rows;
        while (io_source.MoveNext())
        {
            korva_int32 row = 0;
            std::memcpy(&row, io_source.GetBookmark(), sizeof(row));
            rows.push_back(row);
        }
        return rows;
    }

    RowStoreTest::SwapScope m_swap;
    RowStoreTest::MemoryScope m_memory{256u << 20};
    RowNumberComparator m_comparator;
    // Sources are given this flag when they are built; it stays false throughout, so no test here
    // cancels.
    std::atomic<bool> m_cancel{false};
};

TEST_F(ETBookmarkSourceTest, UnionMergesInBookmarkOrderAndKeepsACommonBookmarkOnce)
{
    struct UnionCase
    {
        std::vector<korva_int32> m_left;
        std::vector<korva_int32> m_right;
        std::vector<korva_int32> m_union;
        std::vector<korva_int32> m_intersection;
    };
    // The second case fixes how duplicates pair up: the first 1 on the left matches the single 1
    // on the right and both sides advance, then the left's second 1 stands alone. The union
    // therefore has two and the intersection one.
    const UnionCase cases[] = {
        {{1, 3, 5}, {2, 3, 4}, {1, 2, 3, 4, 5}, {3}},
        {{1, 1}, {1}, {1, 1}, {1}},
        {{1, 2, 4, 6}, {2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}, {2, 4}},
        {{}, {2, 3}, {2, 3}, {}},
        {{2, 3}, {}, {2, 3}, {}},
    };
    for (const UnionCase& c : cases)
    {
        ETBookmarkSourceUnion both(List(c.m_left), List(c.m_right), m_cancel);
        both.Open();
        EXPECT_EQ(c.m_union, Drain(both));
        EXPECT_FALSE(both.MoveNext());
        // Past the end there is no current bookmark, and asking for one must raise an error rather
        // than repeat the last.
        EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { both.GetBookmark(); }).m_key);
        both.Reset();
        EXPECT_EQ(c.m_union, Drain(both));
        both.Close();

        // Fresh lists are built, because the earlier ones were handed to the union.
        ETBookmarkSourceIntersection common(List(c.m_left), List(c.m_right), m_cancel);
        common.Open();
        EXPECT_EQ(c.m_intersection, Drain(common));
        EXPECT_FALSE(common.MoveNext());
        common.Close();
    }
}

TEST_F(ETBookmarkSourceTest, TheCommonBookmarkIsTheLeftSides)
{
    AutoPtr<ETBookmarkSource> left = List({1, 3, 5});
    // Remembers the address of the left list's 3 before that list goes into the union.
    const unsigned char* leftThree =
        reinterpret_cast<const unsigned char*>(&static_cast<ListBookmarkSource*>(left.Get())->m_rows[1]);
    ETBookmarkSourceUnion both(left, List({2, 3, 4}), m_cancel);
    both.Open();
    // Three moves pass 1 and 2 and stop on 3, the bookmark both sides have.
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(both.MoveNext());
    }
    // Compares addresses, not values: a 3 taken from the right side would be equal but would fail
    // here.
    EXPECT_EQ(leftThree, both.GetBookmark());
}

TEST_F(ETBookmarkSourceTest, AnUnsortedSideIsSortedFirst)
{
    ETBookmarkSourceUnion both(List({5, 1, 3}, false), List({2, 4}), m_cancel);
    // The unsorted left side now sits beneath a sorting source, while the sorted right side is
    // used as it is.
    EXPECT_EQ(ET_NT_SORTED_BOOKMARK_SOURCE, both.GetChild(0)->GetNodeType());
    EXPECT_EQ(ET_NT_INDEX_BOOKMARK_SOURCE, both.GetChild(1)->GetNodeType());
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { both.GetChild(2); }).m_key);
    both.Open();
    EXPECT_EQ((std::vector<korva_int32>{1, 2, 3, 4, 5}), Drain(both));

    // Bookmarks of eight and of four bytes cannot be merged, and the constructor already refuses
    // the pair; a missing side is refused in the same way.
    RowNumberComparator wider(8);
    EXPECT_EQ("InvalidArgument",
              ErrorExpect::Run(
                  [&]
                  {
                      ETBookmarkSourceUnion mixed(
                          List({1}), AutoPtr<ETBookmarkSource>(new ListBookmarkSource(&wider, {1}, true)),
                          m_cancel);
                  })
                  .m_key);
    EXPECT_EQ("InvalidArgument",
              ErrorExpect::Run(
                  [&]
                  { ETBookmarkSourceIntersection missing(List({1}), AutoPtr<ETBookmarkSource>(), m_cancel); })
                  .m_key);
}

TEST_F(ETBookmarkSourceTest, ASortedSourceReplaysItsBookmarksUnlessItsStreamChanged)
{
    AutoPtr<ETBookmarkSource> stream = List({7, 2, 9, 2}, false);
    // The raw pointer lets the test alter the stream after the sorted source has received it.
    ListBookmarkSource* list = static_cast<ListBookmarkSource*>(stream.Get());
    ETSortedBookmarkSource sorted(stream, m_cancel);
    EXPECT_TRUE(sorted.IsSorted());
    sorted.Open();
    // Sorting keeps duplicates: both 2s come out.
    EXPECT_EQ((std::vector<korva_int32>{2, 2, 7, 9}), Drain(sorted));

    list->m_rows = {4, 1};
    // The stream answers that nothing changed, so the sorted source replays what it collected and
    // does not notice the new rows 4 and 1.
    EXPECT_FALSE(sorted.Reset());
    EXPECT_EQ((std::vector<korva_int32>{2, 2, 7, 9}), Drain(sorted));

    list->m_resetAnswer = true;
    // The stream's true is passed on, and the source collects and sorts again, now giving 1 and 4.
    EXPECT_TRUE(sorted.Reset());
    EXPECT_EQ((std::vector<korva_int32>{1, 4}), Drain(sorted));
    sorted.Close();

    // List makes a sorted stream by default, and wrapping one that is already sorted is rejected.
    EXPECT_EQ("InvalidArgument",
              ErrorExpect::Run([&] { ETSortedBookmarkSource twice(List({1}), m_cancel); }).m_key);
    // An unsorted stream without rows is accepted and simply ends at the first move.
    ETSortedBookmarkSource empty(List({}, false), m_cancel);
    empty.Open();
    EXPECT_FALSE(empty.MoveNext());
}
} // namespace
} // namespace ZEVO_UNITY_ID
