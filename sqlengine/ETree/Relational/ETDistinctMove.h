// Turns each run of consecutive operand rows that are equal on the key columns into one row. Its
// operand is a sort on the same keys, so equal rows arrive together; a row listener, when set, is
// told of every row of a run while the operand stands on it (how GROUP BY folds its groups).
#ifndef KORVA_SQLENGINE_ETDISTINCTMOVE_H
#define KORVA_SQLENGINE_ETDISTINCTMOVE_H

#include "dsi/Data/IColumns.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/Relational/ETUnaryRelationalExpr.h"
#include "support/AutoPtr.h"

#include <memory>
#include <string>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
class DSIExtDataEngineContext;
class ICellComparator;

class ETDistinctMove : public ETUnaryRelationalExpr
{
public:
    // One key description per key column number (the k-th describes in_keyColumns[k]); absent or
    // empty descriptions, or a count that differs from the numbers, raise "InvalidArgument". A
    // key type without a comparator raises "InvalidSqlDataType".
    ETDistinctMove(Support::AutoPtr<ETRelationalExpr> in_operand, Support::AutoPtr<DSI::IColumns> in_keys,
                   const std::vector<korva_uint16>& in_keyColumns, DSIExtDataEngineContext* in_context);
    ~ETDistinctMove() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    void Close() override;
    bool IsOpen() const override;
    void Reset() override;
    void Open(DSI::DSICursorType in_cursorType) override;

    // Every operand column passes through, keys or not.
    DSI::IColumn* GetColumn(korva_uint16 in_column) override;
    DSI::IColumns* GetColumns() override;
    korva_uint16 GetColumnCount() const override;
    korva_int32 GetRowCount() override;
    bool IsOffsetSupported() override;

    // A key column reads the run's last value, kept whole; any other column reads the operand,
    // which stands on the run's last row only while a listener is told or after a run that a
    // differing row ended.
    bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) override;

    // While set, every column reads the operand, keys too (a folding sort reads its operand then,
    // and its folder reads the row being folded through this node).
    void SetPassThrough(bool in_isPassingThrough) { m_isPassingThrough = in_isPassingThrough; }

    // Replaces the listener (not owned; null for none).
    void SetRowListener(ETRowListener* in_listener) { m_listener = in_listener; }

    // Forgets the current run and the cached rows; the next move starts a new run.
    void ResetThisOnly();

    // Rows taken into the run by the last move.
    korva_uint32 GetRunLength() const { return m_runLength; }

protected:
    // Reads one run: true when the run has a row.
    bool DoMove(const ETMoveRequest& in_request) override;

private:
    // One cached key value.
    struct Cell
    {
        bool m_isNull = true;
        std::string m_bytes;
    };

    // Moves the operand into the other slot; false at the operand's end.
    bool MoveAndFetchData(const ETMoveRequest& in_request);

    // True when the slots hold equal keys, or the run is empty.
    bool IsDuplicateRow() const;

    std::vector<Cell>& GetCurrentCache() { return m_slots[m_isSlotSwitched ? 0 : 1]; }
    void FlipCache() { m_isSlotSwitched = !m_isSlotSwitched; }

    ETRowListener* m_listener;
    korva_uint32 m_runLength;
    Support::AutoPtr<DSI::IColumns> m_keys;
    std::vector<ETDataRequest> m_keyRequests;
    std::vector<Cell> m_slots[2];
    std::vector<korva_uint16> m_keyColumns;
    std::vector<std::unique_ptr<ICellComparator>> m_comparators;
    std::vector<bool> m_isVariableLength;
    bool m_isSlotSwitched;
    bool m_hasMoreRows;
    bool m_isPassingThrough;
};
} // namespace SQLEngine
} // namespace Korva

#endif
