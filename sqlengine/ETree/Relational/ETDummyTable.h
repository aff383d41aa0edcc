// The one-row, no-column table under a query without FROM. Its row is offered after construction
// and after every Reset; Open and Close leave that as it is.
#ifndef KORVA_SQLENGINE_ETDUMMYTABLE_H
#define KORVA_SQLENGINE_ETDUMMYTABLE_H

#include "sqlengine/ETree/Relational/ETRelationalExpr.h"

namespace Korva
{
namespace SQLEngine
{
class ETDummyTable : public ETRelationalExpr
{
public:
    ETDummyTable();
    ~ETDummyTable() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    korva_uint32 GetChildCount() const override;

    // Raises "InvalidOperation".
    ETNode* GetChild(korva_uint32 in_index) override;
    Support::korva_wstring GetLogString() const override;

    void Close() override;
    bool IsOpen() const override;
    void Reset() override;
    void Open(DSI::DSICursorType in_cursorType) override;

    // No columns: null descriptions, a count of 0, nothing needed.
    DSI::IColumn* GetColumn(korva_uint16 in_column) override;
    DSI::IColumns* GetColumns() override;
    korva_uint16 GetColumnCount() const override;
    bool GetDataNeeded(korva_uint16 in_column) override;
    korva_int32 GetRowCount() override;
    bool IsOffsetSupported() override;

    // Any column reads as NULL.
    bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) override;

    ETDummyTable* GetAsDummyTable() { return this; }

    // No bookmarks: the size is 0 and the other two raise "InvalidOperation".
    korva_uint16 GetBookmarkSize() override;
    void GetBookmark(unsigned char* out_bookmark) override;
    bool GotoBookmark(const unsigned char* in_bookmark) override;

protected:
    bool DoMove(const ETMoveRequest& in_request) override;

private:
    bool m_isRowAvailable;
};

} // namespace SQLEngine
} // namespace Korva

#endif
