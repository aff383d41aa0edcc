// One assignment "column = value" of an UPDATE's SET list. A numeric literal value takes the
// column's type when the clause is made. Clauses are shared by reference count, like value
// expressions: one thread at a time.
#ifndef KORVA_SQLENGINE_AESETCLAUSE_H
#define KORVA_SQLENGINE_AESETCLAUSE_H

#include "SQLEngine/AETree/AEBinaryExprT.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AESetClause : public AEBinaryExprT<AENode, AEColumn, AEValueExpr, Support::SharedPtr<AEColumn>,
                                         Support::SharedPtr<AEValueExpr>>,
                    public Support::UnsafeSharedObject
{
public:
    // Shares both; a null one raises "InvalidArgument". A literal value is fitted to the column.
    AESetClause(Support::SharedPtr<AEColumn> in_column, Support::SharedPtr<AEValueExpr> in_value);

    // Copies both children; the copy starts unshared.
    AESetClause(const AESetClause& in_other);

    ~AESetClause() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AESetClause* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_SET_CLAUSE; }
    Support::korva_wstring GetLogString() const override;

    AEColumn* GetColumn() { return GetLeftOperand(); }
    AEValueExpr* GetValue() { return GetRightOperand(); }
};

} // namespace SQLEngine
} // namespace Korva

#endif
