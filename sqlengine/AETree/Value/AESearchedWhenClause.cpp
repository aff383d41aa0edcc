/*
 * Pairs the condition of a searched CASE branch, as left operand, with its result, as right
 * operand. The clause takes its type and column metadata from the result, which lets a CASE treat
 * the whole clause as a branch value.
 */
#include "SQLEngine/AETree/Value/AESearchedWhenClause.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const SOURCE_PATH = "AETree/Value/AESearchedWhenClause";
}

AESearchedWhenClause::AESearchedWhenClause(Support::AutoPtr<AEBooleanExpr> in_condition,
                                           Support::SharedPtr<AEValueExpr> in_result)
    : AEBinaryExprT(in_condition, in_result)
{
}

AESearchedWhenClause::AESearchedWhenClause(const AESearchedWhenClause& in_other) : AEBinaryExprT(in_other) {}

AESearchedWhenClause::~AESearchedWhenClause() {}

void AESearchedWhenClause::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitSearchedWhenClause(this);
}

AESearchedWhenClause* AESearchedWhenClause::Clone() const
{
    return new AESearchedWhenClause(*this);
}

Support::korva_wstring AESearchedWhenClause::GetLogString() const
{
    return Support::korva_wstring("AESearchedWhenClause");
}

// The condition has no say in the type. The pointer comes from the result operand's own
// GetMetadata, so nothing is stored here, and an absent result raises InvalidOperation.
Support::SqlTypeMetadata* AESearchedWhenClause::GetMetadata()
{
    if (nullptr == GetRightOperand())
    {
        PSThrow::InvalidOperation("GetMetadata", SOURCE_PATH, __LINE__);
    }
    return GetRightOperand()->GetMetadata();
}

// Follows the same rule as GetMetadata, so type and column metadata describe the same operand.
DSI::DSIColumnMetadata* AESearchedWhenClause::GetColumnMetadata()
{
    if (nullptr == GetRightOperand())
    {
        PSThrow::InvalidOperation("GetColumnMetadata", SOURCE_PATH, __LINE__);
    }
    return GetRightOperand()->GetColumnMetadata();
}

} // namespace SQLEngine
} // namespace Korva
