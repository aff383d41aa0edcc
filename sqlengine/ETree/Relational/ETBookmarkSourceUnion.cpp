#include "sqlengine/ETree/Relational/ETBookmarkSourceUnion.h"

#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
ETBookmarkSourceUnion::ETBookmarkSourceUnion(Support::AutoPtr<ETBookmarkSource> in_left,
                                             Support::AutoPtr<ETBookmarkSource> in_right,
                                             const std::atomic<bool>& in_cancel)
    : ETBookmarkSourceSetOperation(in_left, in_right, in_cancel)
{
}

ETBookmarkSourceUnion::~ETBookmarkSourceUnion() {}

void ETBookmarkSourceUnion::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitBookmarkSourceUnion(this);
}

ETNodeType ETBookmarkSourceUnion::GetNodeType() const
{
    return ET_NT_BOOKMARK_SOURCE_UNION;
}

Support::korva_wstring ETBookmarkSourceUnion::GetLogString() const
{
    return Support::korva_wstring("ETBookmarkSourceUnion");
}

bool ETBookmarkSourceUnion::MoveNext()
{
    if (LAST_LEFT == m_lastReturned)
    {
        MoveLeft();
    }
    else if (LAST_RIGHT == m_lastReturned)
    {
        MoveRight();
    }
    if (!m_hasLeft && !m_hasRight)
    {
        SetReturnedBookmark(LAST_NONE);
        return false;
    }
    if (!m_hasRight)
    {
        SetReturnedBookmark(LAST_LEFT);
        return true;
    }
    if (!m_hasLeft)
    {
        SetReturnedBookmark(LAST_RIGHT);
        return true;
    }
    const korva_int32 order = CompareSides();
    if (order > 0)
    {
        SetReturnedBookmark(LAST_RIGHT);
        return true;
    }
    if (0 == order)
    {
        // The same row on both sides comes out once, as the left side's.
        MoveRight();
    }
    SetReturnedBookmark(LAST_LEFT);
    return true;
}
} // namespace SQLEngine
} // namespace Korva
