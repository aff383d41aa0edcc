// Passes on the first n rows of its operand (TOP n), or the first n percent of them (TOP n
// PERCENT). The count is evaluated once, when the node is opened.
#ifndef KORVA_SQLENGINE_ETTOP_H
#define KORVA_SQLENGINE_ETTOP_H

#include "sqlengine/ETree/Relational/ETUnaryRelationalExpr.h"
#include "sqlengine/ETree/Value/ETValueExpr.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace SQLEngine
{
class ETSort;

class ETTop : public ETUnaryRelationalExpr
{
public:
    // The count reads as BIGINT (TOP n) or DOUBLE (PERCENT); a null count raises "InvalidArgument".
    ETTop(Support::AutoPtr<ETRelationalExpr> in_operand, Support::SharedPtr<ETValueExpr> in_count,
          bool in_isPercent);
    ~ETTop() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    // The operand, then the count.
    void Close() override;
    bool IsOpen() const override;

    // Back before the first row; the limit stays.
    void Reset() override;

    // Opens both and fixes the row limit. A count that is NULL, negative or does not read as a
    // number raises "InvalidValueForTopN"; a percentage that is NULL or outside 0 to 100
    // "InvalidValueForTopPercent"; a percentage over an operand that cannot count its rows
    // "TopPercentCantComputeRowCount".
    void Open(DSI::DSICursorType in_cursorType) override;

    korva_uint16 GetColumnCount() const override;

    // The smaller of the operand's count and the limit; -1 when the operand's is unknown.
    korva_int32 GetRowCount() override;
    bool IsOffsetSupported() override;
    bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) override;

    ETValueExpr* GetValueExpr() const { return m_count.Get(); }

    // The sort that is this top's operand (not owned), for TOP n: the count is then read before
    // the operand opens, and the sort told to keep that many rows only.
    void SetBoundedSort(ETSort* in_sort) { m_boundedSort = in_sort; }
    korva_uint64 GetRowLimit() const { return m_rowLimit; }

protected:
    bool DoMove(const ETMoveRequest& in_request) override;

private:
    void ComputeRowLimit();
    void ComputePercentRowLimit();

    Support::SharedPtr<ETValueExpr> m_count;
    korva_uint64 m_position;
    bool m_isPercent;
    korva_uint64 m_rowLimit;
    double m_percentage;
    ETSort* m_boundedSort;
};
} // namespace SQLEngine
} // namespace Korva

#endif
