#include "sqlengine/ETree/Statement/ETSearchedUpdate.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/IColumn.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/ETree/Statement/ETDmlSupport.h"
#include "support/ScopeGuard.h"
#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace SQLEngine
{
ETSearchedUpdate::ETSearchedUpdate(Support::AutoPtr<ETTable> in_table,
                                   Support::AutoPtr<DSI::IColumns> in_columns,
                                   Support::AutoPtr<ETSetClauseList> in_setClauses,
                                   Support::AutoPtr<ETBooleanExpr> in_condition)
    : ETBinaryExprT(in_table, in_setClauses), m_condition(in_condition), m_rowCount(-1)
{
    if (m_condition.IsNull() || in_columns.IsNull())
    {
        PSThrow::InvalidArgument("ETree/ETSearchedUpdate", __LINE__);
    }
    InitDataRequests(in_columns.Get());
}

ETSearchedUpdate::~ETSearchedUpdate() {}

void ETSearchedUpdate::InitDataRequests(DSI::IColumns* in_columns)
{
    m_requests.resize(m_left->GetColumnCount());
    const korva_uint32 count = static_cast<korva_uint32>(m_right->GetItemCount());
    for (korva_uint32 position = 0; position < count; ++position)
    {
        const korva_uint16 column = m_right->GetColumnIndex(position);
        if (column >= m_requests.size())
        {
            PSThrow::InvalidArgument("ETree/ETSearchedUpdate", __LINE__);
        }
        std::unique_ptr<ETDataRequest> request(new ETDataRequest());
        InitETWriteRequest(*request, in_columns->GetColumn(column)->GetMetadata(), true);
        m_requests[column] = std::move(request);
    }
}

void ETSearchedUpdate::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitSearchedUpdate(this);
}

ETNodeType ETSearchedUpdate::GetNodeType() const
{
    return ET_NT_SEARCHED_UPDATE;
}

korva_uint32 ETSearchedUpdate::GetChildCount() const
{
    return 3;
}

ETNode* ETSearchedUpdate::GetChild(korva_uint32 in_index)
{
    if (2 == in_index)
    {
        return m_condition.Get();
    }
    return ETBinaryExprT::GetChild(in_index);
}

Support::korva_wstring ETSearchedUpdate::GetLogString() const
{
    return Support::korva_wstring("ETSearchedUpdate");
}

korva_int32 ETSearchedUpdate::GetRowCount()
{
    return m_rowCount;
}

void ETSearchedUpdate::Execute()
{
    m_left->Open(DSI::DSI_FORWARD_ONLY);
    {
        Support::ScopeGuard undo(
            [this]()
            {
                m_left->Close();
                m_right->Close();
                m_condition->Close();
            });
        m_right->Open();
        m_condition->Open();
        m_rowCount = 0;
        const ETMoveRequest next(DSI::DSI_DIR_NEXT, 1);
        while (m_left->Move(next))
        {
            if (m_condition->Evaluate())
            {
                UpdateCurrentRow();
                ++m_rowCount;
            }
        }
        undo.Dismiss();
    }
    m_left->Close();
    m_right->Close();
    m_condition->Close();
}

void ETSearchedUpdate::UpdateCurrentRow()
{
    m_left->OnStartRowUpdate();
    Support::ScopeGuard undo([this]() { CancelETRowQuietly(*m_left); });
    const korva_uint32 count = static_cast<korva_uint32>(m_right->GetItemCount());
    for (korva_uint32 position = 0; position < count; ++position)
    {
        const korva_uint16 column = m_right->GetColumnIndex(position);
        WriteETColumnValue(
            *m_left, column, *m_requests[column],
            [this, position](ETDataRequest& io_request)
            { return m_right->RetrieveData(position, io_request); },
            -2, static_cast<korva_int32>(position + 1));
    }
    m_left->OnFinishRowUpdate();
    undo.Dismiss();
}
} // namespace SQLEngine
} // namespace Korva
