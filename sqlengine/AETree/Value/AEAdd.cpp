#include "SQLEngine/AETree/Value/AEAdd.h"

#include "SQLEngine/AETree/AENodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
AEAdd::AEAdd(ICoercionHandler* in_coercionHandler, Support::SharedPtr<AEValueExpr> in_left,
             Support::SharedPtr<AEValueExpr> in_right)
    : AEBinaryValueExpr(in_coercionHandler, in_left, in_right)
{
    InitializeNewNode(AE_LUT_PLUS);
}

AEAdd::AEAdd(const AEAdd& in_other) : AEBinaryValueExpr(in_other) {}

AEAdd::~AEAdd() {}

void AEAdd::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitAdd(this);
}

AEAdd* AEAdd::Clone() const
{
    return new AEAdd(*this);
}

Support::korva_wstring AEAdd::GetLogString() const
{
    return Support::korva_wstring("AEAdd");
}

bool AEAdd::IsEquivalent(const AENode* in_other) const
{
    return IsEquivalentInEitherOrder(in_other);
}

bool AEAdd::UpdateMetadata(DSIExtDataEngineContext*)
{
    return AEBinaryValueExpr::UpdateMetadata(AE_LUT_PLUS);
}

} // namespace SQLEngine
} // namespace Korva
