/*
 * Evaluates the left predicate, then the right only if needed, and asks each for IsUnknown after
 * its Evaluate, because a false return alone does not tell false from unknown.
 */
#include "sqlengine/ETree/Boolean/ETOr.h"

#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
ETOr::ETOr(Support::AutoPtr<ETBooleanExpr> in_left, Support::AutoPtr<ETBooleanExpr> in_right)
    : ETBinaryBooleanExpr(in_left, in_right)
{
}

ETOr::~ETOr() {}

void ETOr::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitOr(this);
}

ETNodeType ETOr::GetNodeType() const
{
    return ET_NT_OR;
}

Support::korva_wstring ETOr::GetLogString() const
{
    return Support::korva_wstring("ETOr");
}

bool ETOr::Evaluate()
{
    if (m_left->Evaluate())
    {
        return Known(true);
    }
    const bool leftUnknown = m_left->IsUnknown();
    if (m_right->Evaluate())
    {
        return Known(true);
    }
    // Neither side is true here: unknown OR false gives unknown, false OR false gives false.
    if (leftUnknown || m_right->IsUnknown())
    {
        return Unknown();
    }
    return Known(false);
}

} // namespace SQLEngine
} // namespace Korva
