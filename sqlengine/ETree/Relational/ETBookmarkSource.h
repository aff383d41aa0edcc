// A bookmark source as a node of the execution tree: opened, moved, reset and closed by the
// operator above it, and able to say whether its bookmarks come out in bookmark order.
#ifndef KORVA_SQLENGINE_ETBOOKMARKSOURCE_H
#define KORVA_SQLENGINE_ETBOOKMARKSOURCE_H

#include "sqlengine/DSIExtBookmarkSource.h"
#include "sqlengine/ETree/ETNode.h"

namespace Korva
{
namespace SQLEngine
{
class ETIndex;

class ETBookmarkSource : public ETNode, public DSIExtBookmarkSource
{
public:
    explicit ETBookmarkSource(const IBookmarkComparator* in_comparator);
    ~ETBookmarkSource() override;

    virtual void Open() = 0;
    virtual void Close() = 0;

    // True when the bookmarks come out in ascending order of the comparator.
    virtual bool IsSorted() const = 0;

    // The source's comparator, for a constructor that must name it before its members exist; a
    // null source raises "InvalidArgument".
    static const IBookmarkComparator* GetBookmarkComparatorHelper(const ETBookmarkSource* in_source);

    // The comparator of the table bookmarks of the index's data-store index; a null index raises
    // "InvalidArgument".
    static const IBookmarkComparator* GetBookmarkComparatorHelper(const ETIndex* in_index);
};
} // namespace SQLEngine
} // namespace Korva

#endif
