/*
 * Models one WHEN/THEN branch of a simple CASE as a binary node, with the compared value as left
 * operand and the result as right operand. The branch has no type of its own here: both metadata
 * getters forward to the result operand, so the compared value never influences the type reported.
 */
#include "SQLEngine/AETree/Value/AESimpleWhenClause.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const SOURCE_PATH = "AETree/Value/AESimpleWhenClause";
}

AESimpleWhenClause::AESimpleWhenClause(Support::SharedPtr<AEValueExpr> in_whenValue,
                                       Support::SharedPtr<AEValueExpr> in_result)
    : AEBinaryExprT(in_whenValue, in_result), m_comparisonMetadata(nullptr)
{
}

// Clone comes through here. The comparison metadata is not carried over, so a copy starts with
// null like a newly built clause.
AESimpleWhenClause::AESimpleWhenClause(const AESimpleWhenClause& in_other)
    : AEBinaryExprT(in_other), m_comparisonMetadata(nullptr)
{
}

AESimpleWhenClause::~AESimpleWhenClause() {}

void AESimpleWhenClause::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitSimpleWhenClause(this);
}

AESimpleWhenClause* AESimpleWhenClause::Clone() const
{
    return new AESimpleWhenClause(*this);
}

Support::korva_wstring AESimpleWhenClause::GetLogString() const
{
    return Support::korva_wstring("AESimpleWhenClause");
}

Support::SqlTypeMetadata* AESimpleWhenClause::GetMetadata()
{
    // Tested on each call, so a clause without a result raises an error rather than dereferencing
    // null.
    if (nullptr == GetRightOperand())
    {
        PSThrow::InvalidOperation("GetMetadata", SOURCE_PATH, __LINE__);
    }
    return GetRightOperand()->GetMetadata();
}

DSI::DSIColumnMetadata* AESimpleWhenClause::GetColumnMetadata()
{
    if (nullptr == GetRightOperand())
    {
        PSThrow::InvalidOperation("GetColumnMetadata", SOURCE_PATH, __LINE__);
    }
    return GetRightOperand()->GetColumnMetadata();
}

} // namespace SQLEngine
} // namespace Korva
