/*
 * Represents subtraction of two values as a binary node whose result type is worked out by
 * AEBinaryValueExpr. The constructor and UpdateMetadata both pass AE_LUT_MINUS, and the two must
 * stay the same, or a later update would type the node by another operator's rules.
 */
#include "SQLEngine/AETree/Value/AESubtract.h"

#include "SQLEngine/AETree/AENodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
AESubtract::AESubtract(ICoercionHandler* in_coercionHandler, Support::SharedPtr<AEValueExpr> in_left,
                       Support::SharedPtr<AEValueExpr> in_right)
    : AEBinaryValueExpr(in_coercionHandler, in_left, in_right)
{
    // Needs the operands and coercion handler in place, which the base constructor has stored by
    // now.
    InitializeNewNode(AE_LUT_MINUS);
}

AESubtract::AESubtract(const AESubtract& in_other) : AEBinaryValueExpr(in_other) {}

AESubtract::~AESubtract() {}

void AESubtract::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitSubtract(this);
}

AESubtract* AESubtract::Clone() const
{
    return new AESubtract(*this);
}

Support::korva_wstring AESubtract::GetLogString() const
{
    return Support::korva_wstring("AESubtract");
}

bool AESubtract::UpdateMetadata(DSIExtDataEngineContext*)
{
    return AEBinaryValueExpr::UpdateMetadata(AE_LUT_MINUS);
}

} // namespace SQLEngine
} // namespace Korva
