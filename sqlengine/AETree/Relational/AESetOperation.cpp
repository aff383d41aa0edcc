#include "SQLEngine/AETree/Relational/AESetOperation.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEInvalidAetException.h"

namespace Korva
{
namespace SQLEngine
{
AESetOperation::AESetOperation(Support::AutoPtr<AERelationalExpr> in_left,
                               Support::AutoPtr<AERelationalExpr> in_right, bool in_isAllOptPresent)
    : AEBinaryRelationalExpr(in_left, in_right), m_isAllOptPresent(in_isAllOptPresent)
{
}

AESetOperation::AESetOperation(const AESetOperation& in_other)
    : AEBinaryRelationalExpr(in_other), m_isAllOptPresent(in_other.m_isAllOptPresent)
{
}

AESetOperation::~AESetOperation() {}

void AESetOperation::SetDataNeeded(korva_uint16 in_column, bool in_isNeeded)
{
    if ((nullptr == GetLeftOperand()) || (nullptr == GetRightOperand()))
    {
        AEInvalidAetException::Raise("AETree/Relational/AESetOperation", __LINE__);
    }
    GetLeftOperand()->SetDataNeeded(in_column, in_isNeeded);
    GetRightOperand()->SetDataNeeded(in_column, in_isNeeded);
}

korva_uint16 AESetOperation::GetLeftColumnCount(const char* in_path)
{
    if (nullptr == GetLeftOperand())
    {
        AEInvalidAetException::Raise(in_path, __LINE__);
    }
    return GetLeftOperand()->GetColumnCount();
}

DSI::IColumn* AESetOperation::GetLeftColumn(korva_uint16 in_column, const char* in_path)
{
    if (in_column >= GetLeftColumnCount(in_path))
    {
        PSThrow::InvalidArgument(in_path, __LINE__);
    }
    return GetLeftOperand()->GetColumn(in_column);
}

} // namespace SQLEngine
} // namespace Korva
