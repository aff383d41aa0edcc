/*
 * Boolean node joining two boolean operands: the binary base stores and copies them, while this
 * class supplies what tells it apart, namely the VisitOr dispatch, the log name and the concrete
 * Clone type.
 */
#include "SQLEngine/AETree/Boolean/AEOr.h"

#include "SQLEngine/AETree/AENodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
AEOr::AEOr(Support::AutoPtr<AEBooleanExpr> in_left, Support::AutoPtr<AEBooleanExpr> in_right)
    : AEBinaryBooleanExpr(in_left, in_right)
{
}

AEOr::AEOr(const AEOr& in_other) : AEBinaryBooleanExpr(in_other) {}

AEOr::~AEOr() {}

void AEOr::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitOr(this);
}

AEOr* AEOr::Clone() const
{
    return new AEOr(*this);
}

Support::korva_wstring AEOr::GetLogString() const
{
    return Support::korva_wstring("AEOr");
}

} // namespace SQLEngine
} // namespace Korva
