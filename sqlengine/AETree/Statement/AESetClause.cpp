#include "SQLEngine/AETree/Statement/AESetClause.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/AETree/Value/AELiteral.h"

namespace Korva
{
namespace SQLEngine
{
AESetClause::AESetClause(Support::SharedPtr<AEColumn> in_column, Support::SharedPtr<AEValueExpr> in_value)
    : AEBinaryExprT(in_column, in_value)
{
    AEValueExpr* value = GetRightOperand();
    if (AE_NT_LITERAL == value->GetNodeType())
    {
        value->GetAsLiteral()->FitToTarget(GetLeftOperand()->GetMetadata());
    }
}

AESetClause::AESetClause(const AESetClause& in_other) : AEBinaryExprT(in_other), UnsafeSharedObject() {}

AESetClause::~AESetClause() {}

void AESetClause::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitSetClause(this);
}

AESetClause* AESetClause::Clone() const
{
    return new AESetClause(*this);
}

Support::korva_wstring AESetClause::GetLogString() const
{
    return Support::korva_wstring("AESetClause");
}

} // namespace SQLEngine
} // namespace Korva
