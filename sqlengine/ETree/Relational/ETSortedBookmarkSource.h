// Puts an unsorted bookmark stream in bookmark order: collects every bookmark into a row store,
// sorts them with the external merge sort and replays them.
#ifndef KORVA_SQLENGINE_ETSORTEDBOOKMARKSOURCE_H
#define KORVA_SQLENGINE_ETSORTEDBOOKMARKSOURCE_H

#include "sqlengine/ETree/Relational/ETBookmarkSource.h"
#include "support/AutoPtr.h"

#include <atomic>
#include <memory>

namespace Korva
{
namespace DSI
{
class DSIResultSetColumns;
class RowBlock;
class SwapManager;
} // namespace DSI
namespace SQLEngine
{
class ETKeySet;

class ETSortedBookmarkSource : public ETBookmarkSource
{
public:
    // Takes the source over; a null or already sorted one raises "InvalidArgument". in_cancel is
    // polled by the sort.
    ETSortedBookmarkSource(Support::AutoPtr<ETBookmarkSource> in_source, const std::atomic<bool>& in_cancel);
    ~ETSortedBookmarkSource() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;
    korva_uint32 GetChildCount() const override;
    ETNode* GetChild(korva_uint32 in_index) override;

    // Opens the source, collects its bookmarks and sorts them.
    void Open() override;
    void Close() override;
    bool IsSorted() const override;
    bool MoveNext() override;

    // Replays the sorted bookmarks, collected again only when the source says they may differ.
    bool Reset() override;

private:
    void RetrieveAndSort();
    void ReleaseBlock();

    Support::AutoPtr<ETBookmarkSource> m_source;
    const std::atomic<bool>& m_cancel;
    // Declared before the row store, which lays its rows out by them.
    std::unique_ptr<DSI::DSIResultSetColumns> m_columns;
    std::unique_ptr<ETKeySet> m_keySet;
    std::unique_ptr<DSI::SwapManager> m_rows;
    DSI::RowBlock* m_block;
    bool m_isBeforeFirst;
    korva_uint16 m_bookmarkSize;
    korva_uint32 m_bookmarkOffset;
    korva_uint32 m_currentRow;
};
} // namespace SQLEngine
} // namespace Korva

#endif
