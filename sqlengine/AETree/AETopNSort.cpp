#include "SQLEngine/AETree/AETopNSort.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/AETree/AEOperandPtr.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const SOURCE_PATH = "AETree/AETopNSort";
}

AETopNSort::AETopNSort(Support::AutoPtr<AERelationalExpr> in_operand,
                       Support::SharedPtr<AEValueExpr> in_rowCount, bool in_isPercent,
                       Support::AutoPtr<std::vector<SESortSpec>> in_sortSpecs,
                       korva_uint16 in_visibleColumnCount)
    : AESort(in_operand, in_sortSpecs, in_visibleColumnCount), m_rowCount(in_rowCount),
      m_isPercent(in_isPercent)
{
    if (m_rowCount.IsNull())
    {
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
    m_rowCount->SetParent(this);
}

AETopNSort::AETopNSort(const AETopNSort& in_other)
    : AESort(in_other), m_rowCount(AEOperandPtr::CloneOf(in_other.m_rowCount)),
      m_isPercent(in_other.m_isPercent)
{
    m_rowCount->SetParent(this);
}

AETopNSort::~AETopNSort() {}

void AETopNSort::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitTopNSort(this);
}

AETopNSort* AETopNSort::Clone() const
{
    return new AETopNSort(*this);
}

Support::korva_wstring AETopNSort::GetLogString() const
{
    return Support::korva_wstring("AETopNSort");
}

AENode* AETopNSort::GetChild(korva_uint32 in_index)
{
    return const_cast<AENode*>(static_cast<const AETopNSort*>(this)->AETopNSort::GetChild(in_index));
}

const AENode* AETopNSort::GetChild(korva_uint32 in_index) const
{
    switch (in_index)
    {
    case 0:
        return GetOperand();
    case 1:
        return m_rowCount.Get();
    default:
        PSThrow::InvalidArgument(SOURCE_PATH, __LINE__);
    }
}

} // namespace SQLEngine
} // namespace Korva
