#include "SQLEngine/AETree/Boolean/AEExistsPredicate.h"

#include "SQLEngine/AETree/AENodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
AEExistsPredicate::AEExistsPredicate(Support::AutoPtr<AERelationalExpr> in_operand) : AEUnaryExprT(in_operand)
{
}

AEExistsPredicate::AEExistsPredicate(const AEExistsPredicate& in_other) : AEUnaryExprT(in_other) {}

AEExistsPredicate::~AEExistsPredicate() {}

void AEExistsPredicate::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitExistsPredicate(this);
}

AEExistsPredicate* AEExistsPredicate::Clone() const
{
    return new AEExistsPredicate(*this);
}

Support::korva_wstring AEExistsPredicate::GetLogString() const
{
    return Support::korva_wstring("AEExistsPredicate");
}

} // namespace SQLEngine
} // namespace Korva
