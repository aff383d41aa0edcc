// The leaf that reads (and for INSERT, UPDATE and DELETE writes) one table the data store opened:
// every operation goes to the shared result set. It remembers whether the last move found a row,
// so that the null-supplying table of an outer join reads as a row of NULLs without a match.
#ifndef KORVA_SQLENGINE_ETTABLE_H
#define KORVA_SQLENGINE_ETTABLE_H

#include "SQLEngine/DSIExtResultSet.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace Support
{
class SqlData;
}
namespace SQLEngine
{
class ETTable : public ETRelationalExpr
{
public:
    // A null result set raises "InvalidArgument". With in_isOuterJoin the table is the
    // null-supplying side of an outer join.
    ETTable(Support::SharedPtr<DSIExtResultSet> in_resultSet, bool in_isOuterJoin);
    ~ETTable() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    korva_uint32 GetChildCount() const override;

    // Raises "InvalidOperation": a table has no children.
    ETNode* GetChild(korva_uint32 in_index) override;

    // "ETTable: " and catalog, schema and table name joined by dots (an empty name keeps its dot).
    Support::korva_wstring GetLogString() const override;

    void Close() override;
    bool IsOpen() const override;

    // The result set restarts; until the next move finds a row an outer-join table reads NULLs.
    void Reset() override;

    // Sets the result set's cursor type; the data engine opened it already.
    void Open(DSI::DSICursorType in_cursorType) override;

    ETTable* GetAsTable() override;
    DSI::IColumn* GetColumn(korva_uint16 in_column) override;
    DSI::IColumns* GetColumns() override;
    korva_uint16 GetColumnCount() const override;
    bool GetDataNeeded(korva_uint16 in_column) override;
    korva_int32 GetRowCount() override;
    bool IsOffsetSupported() override;

    // An outer-join table without a row delivers NULL (a column past the count raises
    // "InvalidArgument"); otherwise the result set's piece of the value.
    bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) override;

    // A new empty row becomes the current one (INSERT).
    virtual void AppendRow();

    // Deletes the current row (searched DELETE).
    virtual void DeleteRow();

    // True when the value was truncated; with in_isDefault and no value, the column's default.
    virtual bool WriteData(korva_uint16 in_column, Support::SqlData* in_data, korva_int32 in_offset,
                           bool in_isDefault);

    korva_uint16 GetBookmarkSize() override;
    void GetBookmark(unsigned char* out_bookmark) override;
    bool GotoBookmark(const unsigned char* in_bookmark) override;

    void OnStartRowUpdate();
    void OnFinishRowUpdate();

    // Drops the unfinished row of a failed INSERT or UPDATE.
    void OnCancelRowUpdate();

    DSIExtResultSet* GetResultSet() const { return m_resultSet.Get(); }

protected:
    bool DoMove(const ETMoveRequest& in_request) override;

    // Whether a move found a row; an outer-join table without one reads NULLs.
    bool HasRow() const { return m_hasRow; }
    void SetHasRow(bool in_hasRow) { m_hasRow = in_hasRow; }
    bool IsOuterJoin() const { return m_isOuterJoin; }
    Support::SharedPtr<DSIExtResultSet> GetResultSetShared() const { return m_resultSet; }

private:
    Support::SharedPtr<DSIExtResultSet> m_resultSet;
    bool m_isOuterJoin;
    bool m_hasRow;
    bool m_isOpen;
};

} // namespace SQLEngine
} // namespace Korva

#endif
