/*
 * Set operation node for INTERSECT, built on the same base as the other set operations, which
 * keeps the two operands and the ALL flag and answers column questions from the left one.
 */
#include "SQLEngine/AETree/Relational/AEIntersect.h"

#include "SQLEngine/AETree/AENodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const INTERSECT_SOURCE_PATH = "AETree/Relational/AEIntersect";
}

AEIntersect::AEIntersect(Support::AutoPtr<AERelationalExpr> in_left,
                         Support::AutoPtr<AERelationalExpr> in_right, bool in_isAllOptPresent)
    : AESetOperation(in_left, in_right, in_isAllOptPresent)
{
}

AEIntersect::AEIntersect(const AEIntersect& in_other) : AESetOperation(in_other) {}

AEIntersect::~AEIntersect() {}

void AEIntersect::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitIntersect(this);
}

AEIntersect* AEIntersect::Clone() const
{
    return new AEIntersect(*this);
}

Support::korva_wstring AEIntersect::GetLogString() const
{
    return Support::korva_wstring("AEIntersect");
}

// The right operand has no say in the count, so callers that loop up to it and call GetColumn stay
// within the left operand's columns.
korva_uint16 AEIntersect::GetColumnCount()
{
    return GetLeftColumnCount(INTERSECT_SOURCE_PATH);
}

DSI::IColumn* AEIntersect::GetColumn(korva_uint16 in_column)
{
    return GetLeftColumn(in_column, INTERSECT_SOURCE_PATH);
}

} // namespace SQLEngine
} // namespace Korva
