// A subquery that is read more than once in a way a stored copy cannot serve: a correlated one,
// which its predicate's reset runs afresh against the current outer row, and a derived table of a
// FROM clause. As the inner operand of an outer join it reads NULLs while it has no current row.
#ifndef KORVA_SQLENGINE_ETSUBQUERY_H
#define KORVA_SQLENGINE_ETSUBQUERY_H

#include "sqlengine/ETree/Relational/ETUnaryRelationalExpr.h"

namespace Korva
{
namespace SQLEngine
{
class ETSubQuery : public ETUnaryRelationalExpr
{
public:
    ETSubQuery(Support::AutoPtr<ETRelationalExpr> in_operand, bool in_isCorrelated, bool in_isOuterJoinExpr,
               bool in_isInFromClause);
    ~ETSubQuery() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    // A correlated subquery outside a FROM clause is first opened by its first Reset.
    void Open(DSI::DSICursorType in_cursorType) override;

    // Always true for a correlated subquery.
    bool IsOpen() const override;

    // Correlated: closes and reopens the operand forward only, so it reads the outer row anew.
    void Reset() override;
    void Close() override;

    DSI::IColumn* GetColumn(korva_uint16 in_column) override;
    korva_uint16 GetColumnCount() const override;
    korva_int32 GetRowCount() override;

    // False.
    bool IsOffsetSupported() override;

    // NULL for an outer-join operand without a current row.
    bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) override;

protected:
    bool DoMove(const ETMoveRequest& in_request) override;

private:
    bool m_isCorrelated;
    bool m_isOuterJoinExpr;
    bool m_isInFromClause;
    bool m_hasRow;
};

} // namespace SQLEngine
} // namespace Korva

#endif
