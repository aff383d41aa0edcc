#include "SQLEngine/AETree/Boolean/AEBooleanTrue.h"

#include "SQLEngine/AETree/AENodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
AEBooleanTrue::AEBooleanTrue() {}

AEBooleanTrue::AEBooleanTrue(const AEBooleanTrue& in_other) : AETerminalExprT(in_other) {}

AEBooleanTrue::~AEBooleanTrue() {}

void AEBooleanTrue::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitBooleanTrue(this);
}

AEBooleanTrue* AEBooleanTrue::Clone() const
{
    return new AEBooleanTrue(*this);
}

Support::korva_wstring AEBooleanTrue::GetLogString() const
{
    return Support::korva_wstring("AEBooleanTrue");
}

} // namespace SQLEngine
} // namespace Korva
