/*
 * Answers EXISTS from the subquery's first move alone: no column is read, so a row made up of
 * NULLs counts like any other. The subquery has to be open before Evaluate, which can then be
 * called for row after row because each call starts with its own reset.
 */
#include "sqlengine/ETree/Boolean/ETExistsPredicate.h"

#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
ETExistsPredicate::ETExistsPredicate(Support::AutoPtr<ETRelationalExpr> in_subquery)
    : ETUnaryExprT(in_subquery)
{
}

ETExistsPredicate::~ETExistsPredicate() {}

void ETExistsPredicate::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitExistsPredicate(this);
}

ETNodeType ETExistsPredicate::GetNodeType() const
{
    return ET_NT_EXISTS_PREDICATE;
}

Support::korva_wstring ETExistsPredicate::GetLogString() const
{
    return Support::korva_wstring("ETExistsPredicate");
}

void ETExistsPredicate::Open()
{
    m_operand->Open(DSI::DSI_FORWARD_ONLY);
}

void ETExistsPredicate::Close()
{
    m_operand->Close();
}

void ETExistsPredicate::Reset()
{
    m_operand->Reset();
}

bool ETExistsPredicate::IsOpen() const
{
    return m_operand->IsOpen();
}

bool ETExistsPredicate::Evaluate()
{
    m_operand->Reset();
    // The result of a single step forward is the answer, so an empty subquery gives false and
    // later rows are not fetched.
    return Known(m_operand->Move(ETMoveRequest(DSI::DSI_DIR_NEXT, 1)));
}

} // namespace SQLEngine
} // namespace Korva
