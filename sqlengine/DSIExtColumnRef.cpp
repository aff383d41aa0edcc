#include "sqlengine/DSIExtColumnRef.h"

#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "dsi/Data/IColumns.h"

namespace Korva
{
namespace SQLEngine
{
bool GetTableColRef(const AEValueExpr* in_expr, DSIExtColumnRef& out_ref)
{
    if ((nullptr == in_expr) || (AE_NT_COLUMN != in_expr->GetNodeType()))
    {
        return false;
    }
    const AEColumn* column = in_expr->GetAsColumn();
    AENamedRelationalExpr* relation = column->GetNamedRelationalExpr();
    if ((nullptr == relation) || (AE_NT_TABLE != relation->GetNodeType()))
    {
        return false;
    }
    out_ref.m_table = relation->GetAsTable()->GetTable();
    out_ref.m_column = column->GetColumnNum();
    return true;
}

DSI::IColumn* GetColumn(const DSIExtColumnRef& in_ref)
{
    return in_ref.m_table->GetSelectColumns()->GetColumn(in_ref.m_column);
}

} // namespace SQLEngine
} // namespace Korva
