#include "SQLEngine/AETree/Statement/AESearchedUpdate.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/AETree/Value/AEDefault.h"

namespace Korva
{
namespace SQLEngine
{
AESearchedUpdate::AESearchedUpdate(Support::AutoPtr<AETable> in_table,
                                   Support::AutoPtr<AESetClauseList> in_setClauses,
                                   Support::AutoPtr<AEBooleanExpr> in_condition)
    : AETernaryExprT(in_table, in_setClauses, in_condition)
{
    UpdateDefaultMetadata();
}

AESearchedUpdate::AESearchedUpdate(const AESearchedUpdate& in_other) : AETernaryExprT(in_other)
{
    UpdateDefaultMetadata();
}

AESearchedUpdate::~AESearchedUpdate() {}

void AESearchedUpdate::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitSearchedUpdate(this);
}

AESearchedUpdate* AESearchedUpdate::Clone() const
{
    return new AESearchedUpdate(*this);
}

Support::korva_wstring AESearchedUpdate::GetLogString() const
{
    return Support::korva_wstring("AESearchedUpdate");
}

void AESearchedUpdate::UpdateDefaultMetadata()
{
    AESetClauseList* clauses = GetSecondOperand();
    for (korva_uint32 i = 0; i < clauses->GetChildCount(); ++i)
    {
        AESetClause* clause = clauses->GetClause(i);
        if (AE_NT_DEFAULT == clause->GetValue()->GetNodeType())
        {
            clause->GetValue()->GetAsDefault()->SetMetadata(clause->GetColumn()->GetMetadata());
        }
    }
}

} // namespace SQLEngine
} // namespace Korva
