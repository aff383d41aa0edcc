// The bookmarks of the table rows an index scan finds, each index row first screened by an
// optional predicate.
#ifndef KORVA_SQLENGINE_ETINDEXBOOKMARKSOURCE_H
#define KORVA_SQLENGINE_ETINDEXBOOKMARKSOURCE_H

#include "sqlengine/ETree/Boolean/ETScreeningPredicate.h"
#include "sqlengine/ETree/Relational/ETBookmarkSource.h"
#include "sqlengine/ETree/Relational/ETIndex.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class ETIndexBookmarkSource : public ETBookmarkSource
{
public:
    // Takes both over (the predicate may be null). A null index, or one that cannot give table
    // bookmarks, raises "InvalidArgument".
    ETIndexBookmarkSource(Support::AutoPtr<ETIndex> in_index,
                          Support::AutoPtr<ETScreeningPredicate> in_predicate);
    ~ETIndexBookmarkSource() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    // The index, then the predicate's condition when there is one.
    korva_uint32 GetChildCount() const override;
    ETNode* GetChild(korva_uint32 in_index) override;

    void Open() override;
    void Close() override;

    // True only when both the index's description and the index say their bookmarks are in order.
    bool IsSorted() const override;

    // The next index row the predicate keeps.
    bool MoveNext() override;

    // Seeks the index again; true when its condition changed or the predicate went stale.
    bool Reset() override;

private:
    bool EvaluatePredicate();

    Support::AutoPtr<ETIndex> m_index;
    Support::AutoPtr<ETScreeningPredicate> m_predicate;
};
} // namespace SQLEngine
} // namespace Korva

#endif
