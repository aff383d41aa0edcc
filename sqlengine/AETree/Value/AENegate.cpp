#include "SQLEngine/AETree/AENegate.h"

#include "SQLEngine/AETree/AENodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
AENegate::AENegate(Support::SharedPtr<AEValueExpr> in_operand) : AEUnaryValueExpr(in_operand) {}

AENegate::AENegate(const AENegate& in_other) : AEUnaryValueExpr(in_other) {}

AENegate::~AENegate() {}

void AENegate::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitNegate(this);
}

AENegate* AENegate::Clone() const
{
    return new AENegate(*this);
}

Support::korva_wstring AENegate::GetLogString() const
{
    return Support::korva_wstring("AENegate");
}

} // namespace SQLEngine
} // namespace Korva
