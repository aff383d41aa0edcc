// The base of the union and the intersection of two bookmark streams: both sides in bookmark
// order (an unsorted side is sorted first), each standing on its current bookmark, merged by the
// derived class.
#ifndef KORVA_SQLENGINE_ETBOOKMARKSOURCESETOPERATION_H
#define KORVA_SQLENGINE_ETBOOKMARKSOURCESETOPERATION_H

#include "sqlengine/ETree/Relational/ETBookmarkSource.h"
#include "support/AutoPtr.h"

#include <atomic>

namespace Korva
{
namespace SQLEngine
{
class ETBookmarkSourceSetOperation : public ETBookmarkSource
{
public:
    // Which side's bookmark was returned last.
    enum LastBookmarkReturned
    {
        LAST_LEFT = 0,
        LAST_RIGHT = 1,
        LAST_NONE = 2
    };

    // Takes both sources over; a null one, or sides of different bookmark sizes, raises
    // "InvalidArgument". in_cancel is polled while an unsorted side is sorted.
    ETBookmarkSourceSetOperation(Support::AutoPtr<ETBookmarkSource> in_left,
                                 Support::AutoPtr<ETBookmarkSource> in_right,
                                 const std::atomic<bool>& in_cancel);
    ~ETBookmarkSourceSetOperation() override;

    // Opens each side and moves it to its first bookmark.
    void Open() override;
    void Close() override;
    bool IsSorted() const override;

    // Both sides start again; true when either side's next pass may differ.
    bool Reset() override;

    korva_uint32 GetChildCount() const override;
    ETNode* GetChild(korva_uint32 in_index) override;

protected:
    // Makes that side's current bookmark the current one (none: no bookmark).
    void SetReturnedBookmark(LastBookmarkReturned in_side);

    // Compares the two sides' current bookmarks: negative when the left one comes first.
    korva_int32 CompareSides() const;

    void MoveLeft() { m_hasLeft = m_left->MoveNext(); }
    void MoveRight() { m_hasRight = m_right->MoveNext(); }

    Support::AutoPtr<ETBookmarkSource> m_left;
    bool m_hasLeft;
    Support::AutoPtr<ETBookmarkSource> m_right;
    bool m_hasRight;
    LastBookmarkReturned m_lastReturned;
};
} // namespace SQLEngine
} // namespace Korva

#endif
