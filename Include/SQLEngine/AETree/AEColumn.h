// A column reference: a value leaf that reads one column of a relation, and that the execution
// tree binds to the execution node it reads from.
#ifndef KORVA_SQLENGINE_AECOLUMN_H
#define KORVA_SQLENGINE_AECOLUMN_H

#include "SQLEngine/AETree/AETerminalExprT.h"
#include "SQLEngine/AETree/AEValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class ETRelationalExpr;

class AEColumn : public AETerminalExprT<AEValueExpr>
{
public:
    ~AEColumn() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEColumn* Clone() const override = 0;
    AENodeType GetNodeType() const override { return AE_NT_COLUMN; }

    // The execution node the column reads from, not owned; null until materialization.
    void SetMaterializedRelationalExpr(ETRelationalExpr* in_materializedExpr)
    {
        m_materializedExpr = in_materializedExpr;
    }
    ETRelationalExpr* GetMaterializedRelationalExpr() const { return m_materializedExpr; }

protected:
    AEColumn();

    // The copy is not materialized.
    AEColumn(const AEColumn& in_other);

private:
    ETRelationalExpr* m_materializedExpr;
};

} // namespace SQLEngine
} // namespace Korva

#endif
