/*
 * Predicate node over one value list that reports, as its own metadata, the type of the list's
 * first value rather than a boolean type.
 */
#include "SQLEngine/AETree/Boolean/AENullPredicate.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "sqlengine/AETree/AEInvalidAetException.h"

namespace Korva
{
namespace SQLEngine
{
AENullPredicate::AENullPredicate(Support::AutoPtr<AEValueList> in_operand) : AEUnaryExprT(in_operand) {}

AENullPredicate::AENullPredicate(const AENullPredicate& in_other) : AEUnaryExprT(in_other) {}

AENullPredicate::~AENullPredicate() {}

void AENullPredicate::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitNullPredicate(this);
}

AENullPredicate* AENullPredicate::Clone() const
{
    return new AENullPredicate(*this);
}

Support::korva_wstring AENullPredicate::GetLogString() const
{
    return Support::korva_wstring("AENullPredicate");
}

Support::SqlTypeMetadata* AENullPredicate::GetMetadata()
{
    // Checked before the chain below dereferences the operand. The list itself must hold at least
    // one value expression, because child 0 is read whatever the list's length.
    if (nullptr == GetOperand())
    {
        AEInvalidAetException::Raise("AETree/Boolean/AENullPredicate", __LINE__);
    }
    return GetOperand()->GetChild(0)->GetAsValueExpr()->GetMetadata();
}

} // namespace SQLEngine
} // namespace Korva
