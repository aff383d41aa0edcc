/*
 * Combines two predicates by evaluating the left one first and the right one only if needed, then
 * reporting through Known or Unknown so that an enclosing connective sees the right flag.
 */
#include "sqlengine/ETree/Boolean/ETAnd.h"

#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
ETAnd::ETAnd(Support::AutoPtr<ETBooleanExpr> in_left, Support::AutoPtr<ETBooleanExpr> in_right)
    : ETBinaryBooleanExpr(in_left, in_right)
{
}

ETAnd::~ETAnd() {}

void ETAnd::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitAnd(this);
}

ETNodeType ETAnd::GetNodeType() const
{
    return ET_NT_AND;
}

Support::korva_wstring ETAnd::GetLogString() const
{
    return Support::korva_wstring("ETAnd");
}

bool ETAnd::Evaluate()
{
    // A definite false on the left decides; true or unknown needs the right side.
    const bool left = m_left->Evaluate();
    if (!left && !m_left->IsUnknown())
    {
        return Known(false);
    }
    const bool right = m_right->Evaluate();
    if (!right && !m_right->IsUnknown())
    {
        return Known(false);
    }
    // Neither side is a definite false here, and both flags belong to this evaluation. Unknown AND
    // true ends here as unknown; unknown AND false has already returned false.
    if (m_left->IsUnknown() || m_right->IsUnknown())
    {
        return Unknown();
    }
    return Known(true);
}

} // namespace SQLEngine
} // namespace Korva
