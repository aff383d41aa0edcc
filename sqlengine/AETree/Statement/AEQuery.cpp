#include "SQLEngine/AETree/AEQuery.h"

#include "SQLEngine/AETree/AECloneValidator.h"
#include "SQLEngine/AETree/AENodeVisitor.h"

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
    AECloneValidator validator;
    validator.Validate(copy.Get());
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
