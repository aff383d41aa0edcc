#include "SQLEngine/AETree/Relational/AEProject.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/AETree/AEOperandPtr.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEInvalidAetException.h"
#include "sqlengine/AETree/AEReplaceableChild.h"
#include "sqlengine/AETree/AEValueListColumns.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;

namespace
{
const char* const PROJECT_SOURCE_PATH = "AETree/Relational/AEProject";
}

AEProject::AEProject(AutoPtr<AERelationalExpr> in_operand, AutoPtr<AEValueList> in_projectionList)
    : AEUnaryRelationalExpr(in_operand)
{
    AEReplaceableChild::Set(this, m_projectionList, in_projectionList, "SetProjectionList",
                            PROJECT_SOURCE_PATH, __LINE__);
}

AEProject::AEProject(const AEProject& in_other)
    : AEUnaryRelationalExpr(in_other), m_projectionList(AEOperandPtr::CloneOf(in_other.m_projectionList))
{
    if (!m_projectionList.IsNull())
    {
        m_projectionList->SetParent(this);
    }
}

AEProject::~AEProject() {}

void AEProject::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitProject(this);
}

AEProject* AEProject::Clone() const
{
    return new AEProject(*this);
}

Support::korva_wstring AEProject::GetLogString() const
{
    return Support::korva_wstring("AEProject");
}

AENode* AEProject::GetChild(korva_uint32 in_index)
{
    return const_cast<AENode*>(static_cast<const AEProject*>(this)->AEProject::GetChild(in_index));
}

const AENode* AEProject::GetChild(korva_uint32 in_index) const
{
    switch (in_index)
    {
    case 0:
        return GetOperand();
    case 1:
        return m_projectionList.Get();
    default:
        PSThrow::InvalidArgument(PROJECT_SOURCE_PATH, __LINE__);
    }
}

korva_uint16 AEProject::GetColumnCount()
{
    return AEValueListColumns::GetColumnCount(m_projectionList.Get(), PROJECT_SOURCE_PATH);
}

DSI::IColumn* AEProject::GetColumn(korva_uint16 in_column)
{
    return AEValueListColumns::GetColumn(m_projectionList.Get(), in_column, PROJECT_SOURCE_PATH);
}

const std::vector<DSIExtIndexMetadata*>& AEProject::GetIndexes() const
{
    if (nullptr == GetOperand())
    {
        AEInvalidAetException::Raise(PROJECT_SOURCE_PATH, __LINE__);
    }
    return GetOperand()->GetIndexes();
}

void AEProject::SetProjectionList(AutoPtr<AEValueList> in_projectionList)
{
    AEReplaceableChild::Set(this, m_projectionList, in_projectionList, "SetProjectionList",
                            PROJECT_SOURCE_PATH, __LINE__);
}

AutoPtr<AEValueList> AEProject::TakeProjectionList()
{
    return AEReplaceableChild::Take(m_projectionList, "TakeProjectionList", PROJECT_SOURCE_PATH, __LINE__);
}

} // namespace SQLEngine
} // namespace Korva
