// Computes an aggregation list: one row for the whole input without GROUP BY (also over an empty
// input), one row per group with it. Grouped, the operand is the duplicate remover of the groups,
// which folds each row of a group into the aggregates through the node's row listener; where every
// aggregate can keep its state apart, the sort under it folds the rows as it reads them, into one
// state per group, and the listener brings a group's state back.
#ifndef KORVA_SQLENGINE_ETAGGREGATION_H
#define KORVA_SQLENGINE_ETAGGREGATION_H

#include "sqlengine/ETree/ETBinaryLeftRelationalExpr.h"
#include "sqlengine/ETree/Relational/ETSort.h"
#include "sqlengine/ETree/Value/ETValueList.h"

#include <atomic>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
class AEValueList;
class ETAggregateFn;
class ETCountStarAggrFn;
class ETDistinctMove;

class ETAggregation : public ETBinaryLeftRelationalExpr<ETValueList>, public ETGroupFolder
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

    // Grouped: in_groups (the operand) reads the groups of in_sort (neither owned), which is asked
    // to fold the rows into the aggregates' group states as it reads them, where they can be.
    void SetGroupInput(ETDistinctMove* in_groups, ETSort* in_sort);

    // Every aggregate can keep its state apart (no DISTINCT form, no subquery in the list).
    bool CanFold() override;
    korva_uint32 GetFoldStateSize() override;
    void FoldRow(char* io_state, bool in_isFirst) override;
    ETValueList* GetProjectList() const { return m_right.Get(); }

protected:
    // A set cancel flag raises "OperationCanceled", also between the rows of the ungrouped scan.
    bool DoMove(const ETMoveRequest& in_request) override;

private:
    // A row of a group: a folded row brings its group's state, any other is folded in.
    class GroupRowListener : public ETRowListener
    {
    public:
        explicit GroupRowListener(ETAggregation* in_owner) : m_owner(in_owner) {}
        void OnNewRow() override { m_owner->OnGroupRow(); }

    private:
        ETAggregation* m_owner;
    };

    // An aggregate whose state a folded group keeps, at m_offset of the state bytes.
    struct FoldEntry
    {
        ETAggregateFn* m_function;
        ETCountStarAggrFn* m_countStar;
        korva_uint32 m_offset;
    };

    void OnGroupRow();

    // Adds the aggregates of a value tree; false when one cannot keep its state apart.
    bool CollectFoldEntries(ETNode* in_node);

    void LoadFold(const char* in_state);
    void SaveFold(char* io_state) const;

    AEValueList* m_aeAggregationList;
    GroupRowListener m_rowListener;
    ETDistinctMove* m_groups;
    ETSort* m_sort;
    std::vector<FoldEntry> m_foldEntries;
    korva_uint32 m_foldStateSize;
    // Whether the list was looked at for folding, and what it said.
    bool m_isFoldChecked;
    bool m_canFold;
    bool m_isGrouped;
    const std::atomic<bool>& m_isCanceled;
    bool m_isDone;
};
} // namespace SQLEngine
} // namespace Korva

#endif
