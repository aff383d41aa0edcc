/*
 * Negates its operand's answer while passing an unknown through unchanged.
 */
#include "sqlengine/ETree/Boolean/ETNot.h"

#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
ETNot::ETNot(Support::AutoPtr<ETBooleanExpr> in_operand) : ETUnaryBooleanExpr(in_operand) {}

ETNot::~ETNot() {}

void ETNot::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitNot(this);
}

ETNodeType ETNot::GetNodeType() const
{
    return ET_NT_NOT;
}

Support::korva_wstring ETNot::GetLogString() const
{
    return Support::korva_wstring("ETNot");
}

bool ETNot::Evaluate()
{
    const bool operand = m_operand->Evaluate();
    // The operand is evaluated first because the unknown state belongs to its latest evaluation;
    // its bool result means nothing as a truth value when that state is set.
    if (m_operand->IsUnknown())
    {
        return Unknown();
    }
    return Known(!operand);
}

} // namespace SQLEngine
} // namespace Korva
