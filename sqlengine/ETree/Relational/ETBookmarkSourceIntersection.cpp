#include "sqlengine/ETree/Relational/ETBookmarkSourceIntersection.h"

#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
ETBookmarkSourceIntersection::ETBookmarkSourceIntersection(Support::AutoPtr<ETBookmarkSource> in_left,
                                                           Support::AutoPtr<ETBookmarkSource> in_right,
                                                           const std::atomic<bool>& in_cancel)
    : ETBookmarkSourceSetOperation(in_left, in_right, in_cancel)
{
}

ETBookmarkSourceIntersection::~ETBookmarkSourceIntersection() {}

void ETBookmarkSourceIntersection::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitBookmarkSourceIntersection(this);
}

ETNodeType ETBookmarkSourceIntersection::GetNodeType() const
{
    return ET_NT_BOOKMARK_SOURCE_INTERSECTION;
}

Support::korva_wstring ETBookmarkSourceIntersection::GetLogString() const
{
    return Support::korva_wstring("ETBookmarkSourceIntersection");
}

bool ETBookmarkSourceIntersection::MoveNext()
{
    if (LAST_NONE != m_lastReturned)
    {
        MoveLeft();
        MoveRight();
    }
    while (m_hasLeft && m_hasRight)
    {
        const korva_int32 order = CompareSides();
        if (order < 0)
        {
            MoveLeft();
        }
        else if (order > 0)
        {
            MoveRight();
        }
        else
        {
            SetReturnedBookmark(LAST_LEFT);
            return true;
        }
    }
    SetReturnedBookmark(LAST_NONE);
    return false;
}
} // namespace SQLEngine
} // namespace Korva
