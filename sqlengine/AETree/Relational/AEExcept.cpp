/*
 * Set operation node for EXCEPT: the shared base holds both operands and the ALL flag, and the
 * result takes its columns from the left operand.
 */
#include "SQLEngine/AETree/Relational/AEExcept.h"

#include "SQLEngine/AETree/AENodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const EXCEPT_SOURCE_PATH = "AETree/Relational/AEExcept";
}

AEExcept::AEExcept(Support::AutoPtr<AERelationalExpr> in_left, Support::AutoPtr<AERelationalExpr> in_right,
                   bool in_isAllOptPresent)
    : AESetOperation(in_left, in_right, in_isAllOptPresent)
{
}

AEExcept::AEExcept(const AEExcept& in_other) : AESetOperation(in_other) {}

AEExcept::~AEExcept() {}

void AEExcept::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitExcept(this);
}

AEExcept* AEExcept::Clone() const
{
    return new AEExcept(*this);
}

Support::korva_wstring AEExcept::GetLogString() const
{
    return Support::korva_wstring("AEExcept");
}

// Goes together with GetColumn: both must ask the same side, or an index below this count might
// not exist in the operand that answers.
korva_uint16 AEExcept::GetColumnCount()
{
    return GetLeftColumnCount(EXCEPT_SOURCE_PATH);
}

DSI::IColumn* AEExcept::GetColumn(korva_uint16 in_column)
{
    return GetLeftColumn(in_column, EXCEPT_SOURCE_PATH);
}

} // namespace SQLEngine
} // namespace Korva
