// EXCEPT and EXCEPT ALL of two row streams sorted ascending on every column by the same key
// descriptions: one merge pass. Without ALL each distinct left row comes once when no right row
// equals it; with ALL each right row cancels one equal left row. Two NULLs are equal here.
#ifndef KORVA_SQLENGINE_ETEXCEPT_H
#define KORVA_SQLENGINE_ETEXCEPT_H

#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/Relational/ETBinaryRelationalExpr.h"

#include <memory>
#include <string>
#include <vector>

namespace Korva
{
namespace DSI
{
class IColumns;
}
namespace SQLEngine
{
class DSIExtDataEngineContext;
class ETKeySet;

class ETExcept : public ETBinaryRelationalExpr
{
public:
    // in_columns describes the columns of both operands (not owned; it must outlive the node). The
    // context gives the NULL placement and the store's comparators the sorts below used; a type
    // without a comparator raises "InvalidSqlDataType".
    ETExcept(Support::AutoPtr<ETRelationalExpr> in_left, Support::AutoPtr<ETRelationalExpr> in_right,
             DSI::IColumns* in_columns, bool in_isAll, DSIExtDataEngineContext* in_context);
    ~ETExcept() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    void Close() override;
    bool IsOpen() const override;
    void Reset() override;
    void Open(DSI::DSICursorType in_cursorType) override;

    korva_uint16 GetColumnCount() const override;
    bool GetDataNeeded(korva_uint16 in_column) override;
    korva_int32 GetRowCount() override;
    bool IsOffsetSupported() override;

    // The left operand stands on the row delivered.
    bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) override;

    // No bookmarks: a row's place depends on the merge that led to it.
    korva_uint16 GetBookmarkSize() override;
    void GetBookmark(unsigned char* out_bookmark) override;
    bool GotoBookmark(const unsigned char* in_bookmark) override;

protected:
    bool DoMove(const ETMoveRequest& in_request) override;

private:
    // One value read whole.
    struct Cell
    {
        bool m_isNull = true;
        std::string m_bytes;
    };
    typedef std::vector<Cell> Row;

    // Reads every column of the operand's current row into out_row.
    void ReadRow(ETRelationalExpr* in_operand, Row& out_row);

    // The order of two rows as the sorts below put them: negative, 0 or positive.
    korva_int32 CompareRows(const Row& in_lhs, const Row& in_rhs) const;

    // Forgets the merge's place.
    void ResetThisOnly();

    std::unique_ptr<ETKeySet> m_keySet;
    std::vector<ETDataRequest> m_requests;
    std::vector<bool> m_isVariableLength;
    bool m_isAll;

    Row m_leftRow;
    Row m_previousLeftRow;
    Row m_rightRow;
    bool m_hasPreviousLeftRow;
    bool m_hasRightRow;
    bool m_isRightDone;
};
} // namespace SQLEngine
} // namespace Korva

#endif
