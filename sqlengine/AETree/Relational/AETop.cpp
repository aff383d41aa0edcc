/*
 * Limits a relational operand by a row count expression, which may be marked as a percentage. The
 * node changes no columns: count and lookup are forwarded to the operand. The row count is held
 * beside the operand, and both constructors make this node its parent.
 */
#include "SQLEngine/AETree/Relational/AETop.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/AETree/AEOperandPtr.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEInvalidAetException.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const TOP_SOURCE_PATH = "AETree/Relational/AETop";
}

AETop::AETop(Support::AutoPtr<AERelationalExpr> in_operand, Support::SharedPtr<AEValueExpr> in_rowCount,
             bool in_isPercent)
    : AEUnaryRelationalExpr(in_operand), m_rowCount(in_rowCount), m_isPercent(in_isPercent)
{
    // A TOP without its count would crash every reader of it; refuse it here.
    if (m_rowCount.IsNull())
    {
        PSThrow::InvalidArgument(TOP_SOURCE_PATH, __LINE__);
    }
    m_rowCount->SetParent(this);
}

// The count is cloned rather than shared, because SetParent below would otherwise make the source
// node's count point to the copy as its parent.
AETop::AETop(const AETop& in_other)
    : AEUnaryRelationalExpr(in_other), m_rowCount(AEOperandPtr::CloneOf(in_other.m_rowCount)),
      m_isPercent(in_other.m_isPercent)
{
    m_rowCount->SetParent(this);
}

AETop::~AETop() {}

void AETop::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitTop(this);
}

AETop* AETop::Clone() const
{
    return new AETop(*this);
}

Support::korva_wstring AETop::GetLogString() const
{
    return Support::korva_wstring("AETop");
}

korva_uint16 AETop::GetColumnCount()
{
    // The operand is checked on each call, not in the constructor, so a node without one fails
    // when its columns are first asked for.
    if (nullptr == GetOperand())
    {
        AEInvalidAetException::Raise(TOP_SOURCE_PATH, __LINE__);
    }
    return GetOperand()->GetColumnCount();
}

DSI::IColumn* AETop::GetColumn(korva_uint16 in_column)
{
    if (nullptr == GetOperand())
    {
        AEInvalidAetException::Raise(TOP_SOURCE_PATH, __LINE__);
    }
    return GetOperand()->GetColumn(in_column);
}

} // namespace SQLEngine
} // namespace Korva
