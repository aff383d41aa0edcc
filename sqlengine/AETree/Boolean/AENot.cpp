/*
 * Tree node that negates one boolean operand: visitors are sent to VisitNot, and Clone goes
 * through the copy constructor, which leaves the handling of the operand to the unary base.
 */
#include "SQLEngine/AETree/Boolean/AENot.h"

#include "SQLEngine/AETree/AENodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
AENot::AENot(Support::AutoPtr<AEBooleanExpr> in_operand) : AEUnaryExprT(in_operand) {}

AENot::AENot(const AENot& in_other) : AEUnaryExprT(in_other) {}

AENot::~AENot() {}

void AENot::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitNot(this);
}

AENot* AENot::Clone() const
{
    return new AENot(*this);
}

Support::korva_wstring AENot::GetLogString() const
{
    return Support::korva_wstring("AENot");
}

} // namespace SQLEngine
} // namespace Korva
