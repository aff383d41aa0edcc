#include "sqlengine/ETree/Relational/ETProject.h"

#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
ETProject::ETProject(Support::AutoPtr<ETRelationalExpr> in_operand,
                     Support::AutoPtr<ETValueList> in_projectList, AEValueList* in_aeProjectList)
    : ETBinaryLeftRelationalExpr(in_operand, in_projectList), m_aeProjectList(in_aeProjectList)
{
    if (nullptr == m_aeProjectList)
    {
        PSThrow::InvalidArgument("ETree/Relational/ETProject", __LINE__);
    }
}

ETProject::~ETProject() {}

void ETProject::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitProject(this);
}

ETNodeType ETProject::GetNodeType() const
{
    return ET_NT_PROJECT;
}

Support::korva_wstring ETProject::GetLogString() const
{
    return Support::korva_wstring("ETProject");
}

void ETProject::Close()
{
    m_left->Close();
    m_right->Close();
}

bool ETProject::IsOpen() const
{
    return m_left->IsOpen();
}

void ETProject::Reset()
{
    m_right->Reset();
    m_left->Reset();
}

void ETProject::Open(DSI::DSICursorType in_cursorType)
{
    m_right->Open();
    m_left->Open(in_cursorType);
}

DSI::IColumn* ETProject::GetColumn(korva_uint16 in_column)
{
    return m_aeProjectList->GetChild(in_column)->GetAsValueExpr();
}

korva_uint16 ETProject::GetColumnCount() const
{
    return static_cast<korva_uint16>(m_right->GetChildCount());
}

bool ETProject::GetDataNeeded(korva_uint16)
{
    return true;
}

korva_int32 ETProject::GetRowCount()
{
    return m_left->GetRowCount();
}

bool ETProject::IsOffsetSupported()
{
    return m_left->IsOffsetSupported();
}

bool ETProject::RetrieveData(korva_uint16 in_column, ETDataRequest& io_request)
{
    return m_right->RetrieveData(in_column, io_request);
}

bool ETProject::DoMove(const ETMoveRequest& in_request)
{
    return m_left->Move(in_request);
}

} // namespace SQLEngine
} // namespace Korva
