// A table leaf whose rows a bookmark source chooses. It does not move itself: its reader takes each
// bookmark from the source (its one child) and goes to that row with GotoBookmark.
#ifndef KORVA_SQLENGINE_ETINDEXEDTABLE_H
#define KORVA_SQLENGINE_ETINDEXEDTABLE_H

#include "sqlengine/ETree/Relational/ETBookmarkSource.h"
#include "sqlengine/ETree/Relational/ETTable.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class ETIndexedTable : public ETTable
{
public:
    // Takes the source over; a null one raises "InvalidArgument".
    ETIndexedTable(Support::SharedPtr<DSIExtResultSet> in_resultSet,
                   Support::AutoPtr<ETBookmarkSource> in_source, bool in_isOuterJoin);
    ~ETIndexedTable() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    // The bookmark source.
    korva_uint32 GetChildCount() const override;
    ETNode* GetChild(korva_uint32 in_index) override;

    // Only forward-only cursors; any other raises "InvalidArgument".
    void Open(DSI::DSICursorType in_cursorType) override;

    // "InvalidOperation": the table is read through its bookmarks, never closed or written here.
    void Close() override;
    void AppendRow() override;

    // Unknown.
    korva_int32 GetRowCount() override;
    bool IsOffsetSupported() override;

    ETBookmarkSource& GetBookmarkSource() const { return *m_source; }

protected:
    // "InvalidOperation".
    bool DoMove(const ETMoveRequest& in_request) override;

private:
    Support::AutoPtr<ETBookmarkSource> m_source;
};
} // namespace SQLEngine
} // namespace Korva

#endif
