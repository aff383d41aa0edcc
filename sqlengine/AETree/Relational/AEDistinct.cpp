/*
 * Relational node that removes duplicate rows and so leaves the column layout alone: column count
 * and columns are passed straight through from its single operand.
 */
#include "SQLEngine/AETree/Relational/AEDistinct.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "sqlengine/AETree/AEInvalidAetException.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const DISTINCT_SOURCE_PATH = "AETree/Relational/AEDistinct";
}

AEDistinct::AEDistinct(Support::AutoPtr<AERelationalExpr> in_operand) : AEUnaryRelationalExpr(in_operand) {}

AEDistinct::AEDistinct(const AEDistinct& in_other) : AEUnaryRelationalExpr(in_other) {}

AEDistinct::~AEDistinct() {}

void AEDistinct::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitDistinct(this);
}

AEDistinct* AEDistinct::Clone() const
{
    return new AEDistinct(*this);
}

Support::korva_wstring AEDistinct::GetLogString() const
{
    return Support::korva_wstring("AEDistinct");
}

korva_uint16 AEDistinct::GetColumnCount()
{
    // The operand is tested on every call, here and in GetColumn, so that a tree lacking it raises
    // an invalid-tree error instead of dereferencing null.
    if (nullptr == GetOperand())
    {
        AEInvalidAetException::Raise(DISTINCT_SOURCE_PATH, __LINE__);
    }
    return GetOperand()->GetColumnCount();
}

DSI::IColumn* AEDistinct::GetColumn(korva_uint16 in_column)
{
    if (nullptr == GetOperand())
    {
        AEInvalidAetException::Raise(DISTINCT_SOURCE_PATH, __LINE__);
    }
    // The index is passed on as given; range checking is left to the operand.
    return GetOperand()->GetColumn(in_column);
}

} // namespace SQLEngine
} // namespace Korva
