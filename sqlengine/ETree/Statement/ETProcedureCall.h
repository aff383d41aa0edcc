// The statement node of a procedure call: it holds the procedure operator, which the procedure-call
// result opens to run the procedure and then reads.
#ifndef KORVA_SQLENGINE_ETPROCEDURECALL_H
#define KORVA_SQLENGINE_ETPROCEDURECALL_H

#include "sqlengine/ETree/Relational/ETProcedure.h"
#include "sqlengine/ETree/Statement/ETStatement.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class ETProcedureCall : public ETStatement
{
public:
    // Takes the operator over; a null one, or one that is no procedure, raises "InvalidArgument".
    explicit ETProcedureCall(Support::AutoPtr<ETRelationalExpr> in_procedure);
    ~ETProcedureCall() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;

    // The operator for 0; any other index raises "InvalidArgument".
    ETNode* GetChild(korva_uint32 in_index) override;

    Support::korva_wstring GetLogString() const override;
    ETProcedureCall* GetAsProcedureCall() override;

    ETProcedure* GetProcedure() const { return static_cast<ETProcedure*>(m_procedure.Get()); }

private:
    Support::AutoPtr<ETRelationalExpr> m_procedure;
};
} // namespace SQLEngine
} // namespace Korva

#endif
