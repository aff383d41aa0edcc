#include "SQLEngine/AETree/AESort.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEInvalidAetException.h"
#include "sqlengine/AETree/AESemantics.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const SOURCE_PATH = "AETree/AESort";
}

AESort::AESort(Support::AutoPtr<AERelationalExpr> in_operand,
               Support::AutoPtr<std::vector<SESortSpec>> in_sortSpecs, korva_uint16 in_visibleColumnCount)
    : AEUnaryRelationalExpr(in_operand), m_visibleColumnCount(in_visibleColumnCount)
{
    if (in_sortSpecs.IsNull())
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    m_sortSpecs.swap(*in_sortSpecs);
    AESemantics::ValidateSortNode(this);
}

AESort::AESort(const AESort& in_other)
    : AEUnaryRelationalExpr(in_other), m_sortSpecs(in_other.m_sortSpecs),
      m_visibleColumnCount(in_other.m_visibleColumnCount)
{
}

AESort::~AESort() {}

void AESort::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitSort(this);
}

AESort* AESort::Clone() const
{
    return new AESort(*this);
}

Support::korva_wstring AESort::GetLogString() const
{
    return Support::korva_wstring("AESort");
}

korva_uint16 AESort::GetColumnCount()
{
    if (0 != m_visibleColumnCount)
    {
        return m_visibleColumnCount;
    }
    if (nullptr == GetOperand())
    {
        AEInvalidAetException::Raise(SOURCE_PATH, __LINE__);
    }
    return GetOperand()->GetColumnCount();
}

DSI::IColumn* AESort::GetColumn(korva_uint16 in_column)
{
    // The node's own count keeps hidden sort keys out of reach.
    if (in_column >= GetColumnCount())
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    if (nullptr == GetOperand())
    {
        AEInvalidAetException::Raise(SOURCE_PATH, __LINE__);
    }
    return GetOperand()->GetColumn(in_column);
}

} // namespace SQLEngine
} // namespace Korva
