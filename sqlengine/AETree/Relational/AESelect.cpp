#include "SQLEngine/AETree/Relational/AESelect.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/AETree/AEOperandPtr.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEInvalidAetException.h"
#include "sqlengine/AETree/AEReplaceableChild.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;

namespace
{
const char* const SELECT_SOURCE_PATH = "AETree/Relational/AESelect";
}

AESelect::AESelect(AutoPtr<AERelationalExpr> in_operand, AutoPtr<AEBooleanExpr> in_condition)
    : AEUnaryRelationalExpr(in_operand)
{
    AEReplaceableChild::Set(this, m_condition, in_condition, "SetSelectCond", SELECT_SOURCE_PATH, __LINE__);
}

AESelect::AESelect(const AESelect& in_other)
    : AEUnaryRelationalExpr(in_other), m_condition(AEOperandPtr::CloneOf(in_other.m_condition))
{
    if (!m_condition.IsNull())
    {
        m_condition->SetParent(this);
    }
}

AESelect::~AESelect() {}

void AESelect::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitSelect(this);
}

AESelect* AESelect::Clone() const
{
    return new AESelect(*this);
}

Support::korva_wstring AESelect::GetLogString() const
{
    return Support::korva_wstring("AESelect");
}

AENode* AESelect::GetChild(korva_uint32 in_index)
{
    return const_cast<AENode*>(static_cast<const AESelect*>(this)->AESelect::GetChild(in_index));
}

const AENode* AESelect::GetChild(korva_uint32 in_index) const
{
    switch (in_index)
    {
    case 0:
        return GetOperand();
    case 1:
        return m_condition.Get();
    default:
        PSThrow::InvalidArgument(SELECT_SOURCE_PATH, __LINE__);
    }
}

korva_uint16 AESelect::GetColumnCount()
{
    if (nullptr == GetOperand())
    {
        AEInvalidAetException::Raise(SELECT_SOURCE_PATH, __LINE__);
    }
    return GetOperand()->GetColumnCount();
}

DSI::IColumn* AESelect::GetColumn(korva_uint16 in_column)
{
    if (nullptr == GetOperand())
    {
        AEInvalidAetException::Raise(SELECT_SOURCE_PATH, __LINE__);
    }
    return GetOperand()->GetColumn(in_column);
}

const std::vector<DSIExtIndexMetadata*>& AESelect::GetIndexes() const
{
    if (nullptr == GetOperand())
    {
        AEInvalidAetException::Raise(SELECT_SOURCE_PATH, __LINE__);
    }
    return GetOperand()->GetIndexes();
}

void AESelect::SetSelectCond(AutoPtr<AEBooleanExpr> in_condition)
{
    AEReplaceableChild::Set(this, m_condition, in_condition, "SetSelectCond", SELECT_SOURCE_PATH, __LINE__);
}

AutoPtr<AEBooleanExpr> AESelect::TakeSelectCond()
{
    return AEReplaceableChild::Take(m_condition, "TakeSelectCond", SELECT_SOURCE_PATH, __LINE__);
}

} // namespace SQLEngine
} // namespace Korva
