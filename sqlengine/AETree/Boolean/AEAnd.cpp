#include "SQLEngine/AETree/Boolean/AEAnd.h"

#include "SQLEngine/AETree/AENodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
AEAnd::AEAnd(Support::AutoPtr<AEBooleanExpr> in_left, Support::AutoPtr<AEBooleanExpr> in_right)
    : AEBinaryBooleanExpr(in_left, in_right)
{
}

AEAnd::AEAnd(const AEAnd& in_other) : AEBinaryBooleanExpr(in_other) {}

AEAnd::~AEAnd() {}

void AEAnd::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitAnd(this);
}

AEAnd* AEAnd::Clone() const
{
    return new AEAnd(*this);
}

Support::korva_wstring AEAnd::GetLogString() const
{
    return Support::korva_wstring("AEAnd");
}

} // namespace SQLEngine
} // namespace Korva
