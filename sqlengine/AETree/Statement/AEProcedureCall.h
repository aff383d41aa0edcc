// The statement of a procedure call ({call p(...)} or {? = call p(...)}): it owns the procedure
// node, through which readers reach the procedure, its arguments and the return-value flag.
#ifndef KORVA_SQLENGINE_AEPROCEDURECALL_H
#define KORVA_SQLENGINE_AEPROCEDURECALL_H

#include "SQLEngine/AETree/AEUnaryExprT.h"
#include "SQLEngine/AETree/Relational/AEProcedure.h"
#include "SQLEngine/AETree/Statement/AEStatement.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AEProcedureCall : public AEUnaryExprT<AEStatement, AEProcedure, Support::AutoPtr<AEProcedure>>
{
public:
    // An empty call, whose procedure is set later with SetOperand.
    AEProcedureCall();

    // Takes the procedure over; a null one raises "InvalidArgument".
    explicit AEProcedureCall(Support::AutoPtr<AEProcedure> in_procedure);

    // The copy holds a deep copy of the procedure node.
    AEProcedureCall(const AEProcedureCall& in_other);

    ~AEProcedureCall() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEProcedureCall* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_PROCEDURE_CALL; }
    Support::korva_wstring GetLogString() const override;

    AEProcedureCall* GetAsProcedureCall() { return this; }
    const AEProcedureCall* GetAsProcedureCall() const { return this; }
};

} // namespace SQLEngine
} // namespace Korva

#endif
