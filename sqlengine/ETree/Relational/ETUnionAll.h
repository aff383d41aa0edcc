// Concatenates two row streams of the same shape: every row of the left operand, then every row of
// the right one, unsorted and with duplicates kept.
#ifndef KORVA_SQLENGINE_ETUNIONALL_H
#define KORVA_SQLENGINE_ETUNIONALL_H

#include "sqlengine/ETree/Relational/ETBinaryRelationalExpr.h"

#include <set>

namespace Korva
{
namespace SQLEngine
{
class ETUnionAll : public ETBinaryRelationalExpr
{
public:
    ETUnionAll(Support::AutoPtr<ETRelationalExpr> in_left, Support::AutoPtr<ETRelationalExpr> in_right);
    ~ETUnionAll() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    void Close() override;
    bool IsOpen() const override;

    // Both operands; rows come from the left one again.
    void Reset() override;
    void Open(DSI::DSICursorType in_cursorType) override;

    // The left operand's columns.
    korva_uint16 GetColumnCount() const override;
    bool GetDataNeeded(korva_uint16 in_column) override;

    // The sum of both counts, -1 when either is unknown.
    korva_int32 GetRowCount() override;
    bool IsOffsetSupported() override;
    bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) override;

    // The operands' size when both have the same one, else 0 (no bookmarks).
    korva_uint16 GetBookmarkSize() override;

    // A bookmark written while the left operand is read goes back to the left operand; the
    // caller's buffer tells which side wrote it.
    void GetBookmark(unsigned char* out_bookmark) override;
    bool GotoBookmark(const unsigned char* in_bookmark) override;

protected:
    bool DoMove(const ETMoveRequest& in_request) override;

private:
    bool m_isReadingLeft;
    std::set<const unsigned char*> m_leftBookmarks;
};
} // namespace SQLEngine
} // namespace Korva

#endif
