#include "SQLEngine/AETree/Value/AEMultiply.h"

#include "SQLEngine/AETree/AENodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
AEMultiply::AEMultiply(ICoercionHandler* in_coercionHandler, Support::SharedPtr<AEValueExpr> in_left,
                       Support::SharedPtr<AEValueExpr> in_right)
    : AEBinaryValueExpr(in_coercionHandler, in_left, in_right)
{
    InitializeNewNode(AE_LUT_MULTIPLY);
}

AEMultiply::AEMultiply(const AEMultiply& in_other) : AEBinaryValueExpr(in_other) {}

AEMultiply::~AEMultiply() {}

void AEMultiply::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitMultiply(this);
}

AEMultiply* AEMultiply::Clone() const
{
    return new AEMultiply(*this);
}

Support::korva_wstring AEMultiply::GetLogString() const
{
    return Support::korva_wstring("AEMultiply");
}

bool AEMultiply::IsEquivalent(const AENode* in_other) const
{
    return IsEquivalentInEitherOrder(in_other);
}

bool AEMultiply::UpdateMetadata(DSIExtDataEngineContext*)
{
    return AEBinaryValueExpr::UpdateMetadata(AE_LUT_MULTIPLY);
}

} // namespace SQLEngine
} // namespace Korva
