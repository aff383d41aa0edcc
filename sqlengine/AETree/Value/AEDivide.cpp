#include "SQLEngine/AETree/AEDivide.h"

#include "SQLEngine/AETree/AENodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
AEDivide::AEDivide(ICoercionHandler* in_coercionHandler, Support::SharedPtr<AEValueExpr> in_left,
                   Support::SharedPtr<AEValueExpr> in_right)
    : AEBinaryValueExpr(in_coercionHandler, in_left, in_right)
{
    InitializeNewNode(AE_LUT_DIVIDE);
}

AEDivide::AEDivide(const AEDivide& in_other) : AEBinaryValueExpr(in_other) {}

AEDivide::~AEDivide() {}

void AEDivide::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitDivide(this);
}

AEDivide* AEDivide::Clone() const
{
    return new AEDivide(*this);
}

Support::korva_wstring AEDivide::GetLogString() const
{
    return Support::korva_wstring("AEDivide");
}

bool AEDivide::UpdateMetadata(DSIExtDataEngineContext*)
{
    return AEBinaryValueExpr::UpdateMetadata(AE_LUT_DIVIDE);
}

} // namespace SQLEngine
} // namespace Korva
