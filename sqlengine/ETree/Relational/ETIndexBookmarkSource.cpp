/*
 * Turns an index scan into a stream of table bookmarks, passing over index rows that the predicate
 * rejects. MoveNext drives the index and publishes the bookmark of each kept row through
 * SetCurrentBookmark; at the end, on Reset and on Close the current bookmark is cleared. Reset
 * reports whether the set of bookmarks may have changed, which depends on both the index's seek
 * and the predicate. The index and the predicate's expression are opened, reset and closed
 * together.
 */
#include "sqlengine/ETree/Relational/ETIndexBookmarkSource.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/IIndexMetadata.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const INDEX_BOOKMARK_SOURCE_SOURCE = "ETree/Relational/ETIndexBookmarkSource";
}

// The base class is built before the members, so the helper looks at in_index while it still holds
// the index, before m_index takes it over.
ETIndexBookmarkSource::ETIndexBookmarkSource(Support::AutoPtr<ETIndex> in_index,
                                             Support::AutoPtr<ETScreeningPredicate> in_predicate)
    : ETBookmarkSource(GetBookmarkComparatorHelper(in_index.Get())), m_index(in_index),
      m_predicate(in_predicate)
{
    if (!m_index->GetIndex().CanReturnTableBookmarks())
    {
        PSThrow::InvalidArgument(INDEX_BOOKMARK_SOURCE_SOURCE, __LINE__);
    }
}

ETIndexBookmarkSource::~ETIndexBookmarkSource() {}

void ETIndexBookmarkSource::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitIndexBookmarkSource(this);
}

ETNodeType ETIndexBookmarkSource::GetNodeType() const
{
    return ET_NT_INDEX_BOOKMARK_SOURCE;
}

Support::korva_wstring ETIndexBookmarkSource::GetLogString() const
{
    return Support::korva_wstring("ETIndexBookmarkSource");
}

korva_uint32 ETIndexBookmarkSource::GetChildCount() const
{
    return m_predicate.IsNull() ? 1 : 2;
}

ETNode* ETIndexBookmarkSource::GetChild(korva_uint32 in_index)
{
    if (0 == in_index)
    {
        return m_index.Get();
    }
    // Without a predicate only child 0 exists, in step with GetChildCount; index 1 then raises the
    // error below.
    if ((1 == in_index) && !m_predicate.IsNull())
    {
        return m_predicate->GetBooleanExpr();
    }
    PSThrow::InvalidArgument(INDEX_BOOKMARK_SOURCE_SOURCE, __LINE__);
}

void ETIndexBookmarkSource::Open()
{
    m_index->Open(DSI::DSI_FORWARD_ONLY);
    if (!m_predicate.IsNull())
    {
        m_predicate->GetBooleanExpr()->Open();
    }
}

void ETIndexBookmarkSource::Close()
{
    m_index->Close();
    if (!m_predicate.IsNull())
    {
        m_predicate->GetBooleanExpr()->Close();
    }
    SetCurrentBookmark(nullptr);
}

bool ETIndexBookmarkSource::IsSorted() const
{
    return m_index->GetIndex().GetMetadata().AreBookmarksInOrder() &&
           m_index->GetIndex().AreBookmarksInOrder();
}

bool ETIndexBookmarkSource::EvaluatePredicate()
{
    // Having no predicate keeps every index row.
    return m_predicate.IsNull() || m_predicate->GetBooleanExpr()->Evaluate();
}

bool ETIndexBookmarkSource::MoveNext()
{
    // The predicate is evaluated after the move, so it judges the index row just reached. A
    // rejected row leads straight to the next move without publishing a bookmark.
    do
    {
        if (!m_index->MoveToNextRow())
        {
            SetCurrentBookmark(nullptr);
            return false;
        }
    } while (!EvaluatePredicate());
    SetCurrentBookmark(m_index->GetIndex().GetTableBookmark());
    return true;
}

bool ETIndexBookmarkSource::Reset()
{
    // The seek is done first and its result stored, so both resets take place whatever either one
    // reports.
    const bool isSoughtAgain = m_index->SeekAndReset();
    bool wasStale = false;
    if (!m_predicate.IsNull())
    {
        m_predicate->GetBooleanExpr()->Reset();
        // The stale mark is read before it is cleared; in the other order a change in the
        // predicate would go unreported.
        wasStale = m_predicate->IsStale();
        m_predicate->SetStale(false);
    }
    SetCurrentBookmark(nullptr);
    return isSoughtAgain || wasStale;
}
} // namespace SQLEngine
} // namespace Korva
