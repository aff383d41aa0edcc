// The leaf through which a value expression reads one column of the current row of a relational
// operator (a table, a join, a projection or an enclosing query's operator). It keeps no state:
// each retrieval asks the operator with the caller's request.
#ifndef KORVA_SQLENGINE_ETCOLUMNREF_H
#define KORVA_SQLENGINE_ETCOLUMNREF_H

#include "sqlengine/ETree/Value/ETValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class ETRelationalExpr;

class ETColumnRef : public ETValueExpr
{
public:
    // The operand is not owned; a null one raises "InvalidArgument".
    ETColumnRef(ETRelationalExpr* in_operand, korva_uint16 in_column, bool in_isOuterRef);
    ~ETColumnRef() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    korva_uint32 GetChildCount() const override;

    // Raises "InvalidOperation": a column reference has no children.
    ETNode* GetChild(korva_uint32 in_index) override;

    // "ETColumnRef: " and the column's qualified name, or for an unnamed column the operand's log
    // text and " - column #" with the number.
    Support::korva_wstring GetLogString() const override;

    void Open() override;
    void Close() override;
    bool IsOpen() const override;
    bool RetrieveData(ETDataRequest& io_request) override;

    ETColumnRef* GetAsColumnRef() override;
    const ETColumnRef* GetAsColumnRef() const override;

    ETRelationalExpr* GetOperand() const { return m_operand; }
    korva_uint16 GetColumnNumber() const { return m_column; }
    bool IsOuterRef() const { return m_isOuterRef; }

    // Re-pointed when the materializer builds a projection over the operand.
    void SetOperand(ETRelationalExpr* in_operand);
    void SetColumnNumber(korva_uint16 in_column) { m_column = in_column; }

private:
    ETRelationalExpr* m_operand;
    korva_uint16 m_column;
    bool m_isOuterRef;
};

} // namespace SQLEngine
} // namespace Korva

#endif
