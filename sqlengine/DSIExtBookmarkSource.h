// The data-store side of a stream of table-row bookmarks: each move makes the next bookmark
// current; Reset starts another pass and tells whether it may differ from the last.
#ifndef KORVA_SQLENGINE_DSIEXTBOOKMARKSOURCE_H
#define KORVA_SQLENGINE_DSIEXTBOOKMARKSOURCE_H

namespace Korva
{
namespace SQLEngine
{
class IBookmarkComparator;

class DSIExtBookmarkSource
{
public:
    // A null comparator raises "InvalidOperation".
    explicit DSIExtBookmarkSource(const IBookmarkComparator* in_comparator);
    virtual ~DSIExtBookmarkSource();

    // True when a bookmark is current afterwards.
    virtual bool MoveNext() = 0;

    // Back before the first bookmark; true when the next pass may deliver other bookmarks.
    virtual bool Reset() = 0;

    // The current bookmark's bytes, valid until the next move; "InvalidOperation" without one.
    const unsigned char* GetBookmark() const;

    const IBookmarkComparator* GetBookmarkComparator() const { return m_comparator; }

protected:
    void SetCurrentBookmark(const unsigned char* in_bookmark) { m_currentBookmark = in_bookmark; }

private:
    const unsigned char* m_currentBookmark;
    const IBookmarkComparator* m_comparator;
};
} // namespace SQLEngine
} // namespace Korva

#endif
