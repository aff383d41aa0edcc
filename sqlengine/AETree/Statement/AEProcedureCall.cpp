#include "sqlengine/AETree/Statement/AEProcedureCall.h"

#include "SQLEngine/AETree/AENodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
AEProcedureCall::AEProcedureCall() : AEUnaryExprT() {}

AEProcedureCall::AEProcedureCall(Support::AutoPtr<AEProcedure> in_procedure) : AEUnaryExprT(in_procedure) {}

AEProcedureCall::AEProcedureCall(const AEProcedureCall& in_other) : AEUnaryExprT(in_other) {}

AEProcedureCall::~AEProcedureCall() {}

void AEProcedureCall::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitProcedureCall(this);
}

AEProcedureCall* AEProcedureCall::Clone() const
{
    return new AEProcedureCall(*this);
}

Support::korva_wstring AEProcedureCall::GetLogString() const
{
    return Support::korva_wstring("AEProcedureCall");
}

} // namespace SQLEngine
} // namespace Korva
