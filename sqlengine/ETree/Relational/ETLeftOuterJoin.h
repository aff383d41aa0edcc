// The inner join's pairs plus every outer row that found no partner, padded with NULLs. The outer
// side is the first child and the inner side the second; for a LEFT OUTER JOIN these are the left
// and the right operand.
#ifndef KORVA_SQLENGINE_ETLEFTOUTERJOIN_H
#define KORVA_SQLENGINE_ETLEFTOUTERJOIN_H

#include "sqlengine/ETree/Boolean/ETBooleanExpr.h"
#include "sqlengine/ETree/Relational/ETJoin.h"

namespace Korva
{
namespace SQLEngine
{
class ETLeftOuterJoin : public ETJoin
{
public:
    // A null operand or condition raises "InvalidArgument"; the inner operand may be reset.
    ETLeftOuterJoin(Support::AutoPtr<ETRelationalExpr> in_outer, Support::AutoPtr<ETRelationalExpr> in_inner,
                    Support::AutoPtr<ETBooleanExpr> in_condition);
    ~ETLeftOuterJoin() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    // The condition, then the outer and the inner operand.
    void Open(DSI::DSICursorType in_cursorType) override;
    void Close() override;
    bool IsOpen() const override;

    // The outer operand and the condition; the inner one starts again at the next move.
    void Reset() override;

    DSI::IColumn* GetColumn(korva_uint16 in_column) override;
    korva_uint16 GetColumnCount() const override;

    // -1: the join cannot tell before reading.
    korva_int32 GetRowCount() override;

    // A column of the inner side of a padded row is NULL.
    bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) override;

    ETBooleanExpr* GetJoinCond() const { return m_condition.Get(); }

protected:
    bool DoMove(const ETMoveRequest& in_request) override;

    // The join's own state becomes that of a new join.
    void ResetThisOnly();

    // Reads a column of the inner side: NULL unless the current outer row has a partner.
    bool RetrieveInner(korva_uint16 in_innerColumn, ETDataRequest& io_request);

    // The right outer joins' view: the inner side's (the statement's left operand's) columns first,
    // then the outer side's.
    DSI::IColumn* GetMirroredColumn(korva_uint16 in_column);
    bool GetMirroredDataNeeded(korva_uint16 in_column);
    bool RetrieveMirrored(korva_uint16 in_column, ETDataRequest& io_request);

    Support::AutoPtr<ETBooleanExpr> m_condition;
    korva_uint16 m_leftColumnCount;
    bool m_moveLeft;
    bool m_matched;
};

} // namespace SQLEngine
} // namespace Korva

#endif
