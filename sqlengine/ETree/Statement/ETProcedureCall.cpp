#include "sqlengine/ETree/Statement/ETProcedureCall.h"

#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/Execution/ETRowStoreErrors.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_PROCEDURE_CALL_SOURCE = "ETree/Statement/ETProcedureCall";
}

ETProcedureCall::ETProcedureCall(Support::AutoPtr<ETRelationalExpr> in_procedure) : m_procedure(in_procedure)
{
    if (m_procedure.IsNull() || (ET_NT_PROCEDURE != m_procedure->GetNodeType()))
    {
        ThrowETInvalidArgument(ET_PROCEDURE_CALL_SOURCE, __LINE__);
    }
}

ETProcedureCall::~ETProcedureCall() {}

void ETProcedureCall::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitProcedureCall(this);
}

ETNodeType ETProcedureCall::GetNodeType() const
{
    return ET_NT_PROCEDURE_CALL;
}

ETNode* ETProcedureCall::GetChild(korva_uint32 in_index)
{
    if (0 != in_index)
    {
        ThrowETInvalidArgument(ET_PROCEDURE_CALL_SOURCE, __LINE__);
    }
    return m_procedure.Get();
}

Support::korva_wstring ETProcedureCall::GetLogString() const
{
    return Support::korva_wstring("ETProcedureCall");
}

ETProcedureCall* ETProcedureCall::GetAsProcedureCall()
{
    return this;
}
} // namespace SQLEngine
} // namespace Korva
