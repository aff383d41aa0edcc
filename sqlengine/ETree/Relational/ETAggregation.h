// Computes an aggregation list: one row for the whole input without GROUP BY (also over an empty
// input), one row per group with it. Grouped, the operand is the duplicate remover of the groups,
// which folds each row of a group into the aggregates through the node's row listener.
#ifndef KORVA_SQLENGINE_ETAGGREGATION_H
#define KORVA_SQLENGINE_ETAGGREGATION_H

#include "sqlengine/ETree/ETBinaryLeftRelationalExpr.h"
#include "sqlengine/ETree/Value/ETValueList.h"

#include <atomic>

namespace Korva
{
namespace SQLEngine
{
class AEValueList;

class ETAggregation : public ETBinaryLeftRelationalExpr<ETValueList>
{
public:
    // The algebraic list (not owned) describes the columns; null raises "InvalidArgument".
    ETAggregation(Support::AutoPtr<ETRelationalExpr> in_operand,
                  Support::AutoPtr<ETValueList> in_aggregationList, AEValueList* in_aeAggregationList,
                  const std::atomic<bool>& in_isCanceled, bool in_isGrouped);
    ~ETAggregation() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    // The operand, then every expression of the list.
    void Close() override;
    bool IsOpen() const override;

    // Every expression, then the operand; the ungrouped row can be produced again.
    void Reset() override;

    // The operand opens forward-only whatever the cursor type, then the list.
    void Open(DSI::DSICursorType in_cursorType) override;

    // Beyond the last column "InvalidArgument".
    DSI::IColumn* GetColumn(korva_uint16 in_column) override;
    korva_uint16 GetColumnCount() const override;
    bool GetDataNeeded(korva_uint16 in_column) override;
    korva_int32 GetRowCount() override;
    bool IsOffsetSupported() override;
    bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) override;

    // The listener that the grouping duplicate remover tells of every row of a group.
    ETRowListener* GetRowListener() { return &m_rowListener; }
    ETValueList* GetProjectList() const { return m_right.Get(); }

protected:
    // A set cancel flag raises "OperationCanceled", also between the rows of the ungrouped scan.
    bool DoMove(const ETMoveRequest& in_request) override;

private:
    AEValueList* m_aeAggregationList;
    ETDuplicatedRowListener m_rowListener;
    bool m_isGrouped;
    const std::atomic<bool>& m_isCanceled;
    bool m_isDone;
};
} // namespace SQLEngine
} // namespace Korva

#endif
