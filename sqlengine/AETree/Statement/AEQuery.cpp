#include "SQLEngine/AETree/Statement/AEQuery.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/AETree/AETreeWalker.h"
#include "SQLEngine/AETree/Relational/AENamedRelationalExpr.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "sqlengine/AETree/Statement/AECloneValidator.h"
#include "support/ScopeGuard.h"

namespace Korva
{
namespace SQLEngine
{
AEQuery::AEQuery(Support::AutoPtr<AEQueryOperation> in_operand) : AEUnaryExprT(in_operand) {}

AEQuery::AEQuery(const AEQuery& in_other) : AEUnaryExprT(in_other) {}

AEQuery::~AEQuery() {}

void AEQuery::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitQuery(this);
}

AEQuery* AEQuery::Clone() const
{
    Support::AutoPtr<AEQuery> copy(new AEQuery(*this));
    // Copied columns not yet re-linked are still registered with this query's relations; if the
    // copy fails they go with it rather than stay behind under a deleted parent.
    Support::ScopeGuard undo(
        [&copy]()
        {
            AETreeWalker walker(copy.Get());
            while (walker.HasMore())
            {
                AENode* node = walker.GetNext();
                if (AE_NT_COLUMN != node->GetNodeType())
                {
                    continue;
                }
                AEColumn* column = node->GetAsValueExpr()->GetAsColumn();
                if (nullptr != column->GetNamedRelationalExpr())
                {
                    column->GetNamedRelationalExpr()->RemoveReferencedColumn(column);
                }
            }
        });
    {
        AECloneValidator validator;
        validator.Validate(copy.Get());
    }
    undo.Dismiss();
    return copy.Detach();
}

Support::korva_wstring AEQuery::GetLogString() const
{
    return Support::korva_wstring("AEQuery");
}

void AEQuery::Validate()
{
    GetOperand()->Validate();
}

Support::AutoPtr<DSI::DSIResultSetColumns> AEQuery::CreateResultSetColumns()
{
    return Support::AutoPtr<DSI::DSIResultSetColumns>(GetOperand()->CreateResultSetColumns());
}

void AEQuery::UpdateResultSetColumns(DSI::IColumns* in_columns)
{
    GetOperand()->UpdateResultSetColumns(in_columns);
}

} // namespace SQLEngine
} // namespace Korva
