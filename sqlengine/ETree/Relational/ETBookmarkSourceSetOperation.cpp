#include "sqlengine/ETree/Relational/ETBookmarkSourceSetOperation.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/Relational/ETSortedBookmarkSource.h"
#include "sqlengine/IBookmarkComparator.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_BOOKMARK_SET_SOURCE = "ETree/Relational/ETBookmarkSourceSetOperation";

// A sorted side as it is; an unsorted one under a sorted source. A null side raises
// "InvalidArgument".
Support::AutoPtr<ETBookmarkSource> SortedBookmarkSide(Support::AutoPtr<ETBookmarkSource> in_side,
                                                      const std::atomic<bool>& in_cancel)
{
    if (in_side.IsNull())
    {
        PSThrow::InvalidArgument(ET_BOOKMARK_SET_SOURCE, __LINE__);
    }
    if (in_side->IsSorted())
    {
        return in_side;
    }
    return Support::AutoPtr<ETBookmarkSource>(new ETSortedBookmarkSource(in_side, in_cancel));
}
} // namespace

ETBookmarkSourceSetOperation::ETBookmarkSourceSetOperation(Support::AutoPtr<ETBookmarkSource> in_left,
                                                           Support::AutoPtr<ETBookmarkSource> in_right,
                                                           const std::atomic<bool>& in_cancel)
    : ETBookmarkSource(GetBookmarkComparatorHelper(in_left.Get())), m_hasLeft(false), m_hasRight(false),
      m_lastReturned(LAST_NONE)
{
    if (in_right.IsNull() || (in_left->GetBookmarkComparator()->GetBookmarkSize() !=
                              in_right->GetBookmarkComparator()->GetBookmarkSize()))
    {
        PSThrow::InvalidArgument(ET_BOOKMARK_SET_SOURCE, __LINE__);
    }
    m_left = SortedBookmarkSide(in_left, in_cancel);
    m_right = SortedBookmarkSide(in_right, in_cancel);
}

ETBookmarkSourceSetOperation::~ETBookmarkSourceSetOperation() {}

void ETBookmarkSourceSetOperation::Open()
{
    m_left->Open();
    MoveLeft();
    m_right->Open();
    MoveRight();
}

void ETBookmarkSourceSetOperation::Close()
{
    m_left->Close();
    m_right->Close();
    SetCurrentBookmark(nullptr);
    m_lastReturned = LAST_NONE;
}

bool ETBookmarkSourceSetOperation::IsSorted() const
{
    return true;
}

bool ETBookmarkSourceSetOperation::Reset()
{
    const bool leftChanged = m_left->Reset();
    MoveLeft();
    const bool rightChanged = m_right->Reset();
    MoveRight();
    SetCurrentBookmark(nullptr);
    m_lastReturned = LAST_NONE;
    return leftChanged || rightChanged;
}

korva_uint32 ETBookmarkSourceSetOperation::GetChildCount() const
{
    return 2;
}

ETNode* ETBookmarkSourceSetOperation::GetChild(korva_uint32 in_index)
{
    switch (in_index)
    {
    case 0:
        return m_left.Get();
    case 1:
        return m_right.Get();
    default:
        PSThrow::InvalidArgument(ET_BOOKMARK_SET_SOURCE, __LINE__);
    }
}

void ETBookmarkSourceSetOperation::SetReturnedBookmark(LastBookmarkReturned in_side)
{
    switch (in_side)
    {
    case LAST_LEFT:
        SetCurrentBookmark(m_left->GetBookmark());
        break;
    case LAST_RIGHT:
        SetCurrentBookmark(m_right->GetBookmark());
        break;
    case LAST_NONE:
        SetCurrentBookmark(nullptr);
        break;
    default:
        PSThrow::InvalidArgument(ET_BOOKMARK_SET_SOURCE, __LINE__);
    }
    m_lastReturned = in_side;
}

korva_int32 ETBookmarkSourceSetOperation::CompareSides() const
{
    // Bookmarks have a fixed size: the comparator is given no lengths.
    return GetBookmarkComparator()->Compare(m_left->GetBookmark(), 0, m_right->GetBookmark(), 0);
}
} // namespace SQLEngine
} // namespace Korva
