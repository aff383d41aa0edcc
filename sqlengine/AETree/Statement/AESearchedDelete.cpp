#include "SQLEngine/AETree/Statement/AESearchedDelete.h"

#include "SQLEngine/AETree/AENodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
AESearchedDelete::AESearchedDelete(Support::AutoPtr<AETable> in_table,
                                   Support::AutoPtr<AEBooleanExpr> in_condition)
    : AEBinaryExprT(in_table, in_condition)
{
}

AESearchedDelete::AESearchedDelete(const AESearchedDelete& in_other) : AEBinaryExprT(in_other) {}

AESearchedDelete::~AESearchedDelete() {}

void AESearchedDelete::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitSearchedDelete(this);
}

AESearchedDelete* AESearchedDelete::Clone() const
{
    return new AESearchedDelete(*this);
}

Support::korva_wstring AESearchedDelete::GetLogString() const
{
    return Support::korva_wstring("AESearchedDelete");
}

} // namespace SQLEngine
} // namespace Korva
