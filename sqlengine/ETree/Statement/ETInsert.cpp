#include "sqlengine/ETree/Statement/ETInsert.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/IColumn.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/ETree/Statement/ETDmlSupport.h"
#include "sqlengine/ETree/Value/ETColumnRef.h"
#include "sqlengine/Execution/ETRowStoreErrors.h"
#include "support/ScopeGuard.h"
#include "support/TypedDataWrapper/SqlData.h"

#include <algorithm>

namespace Korva
{
namespace SQLEngine
{
namespace
{
// Closes what an INSERT opened while an error passes; the error that ends the statement is the
// first one.
void CloseETInsertQuietly(ETValueList* io_list, ETTable* io_table, ETRelationalExpr* io_source)
{
    try
    {
        if (nullptr != io_list)
        {
            io_list->Close();
        }
        io_table->Close();
        io_source->Close();
    }
    catch (...)
    {
    }
}
} // namespace

ETInsert::ETInsert(Support::AutoPtr<ETTable> in_table, Support::AutoPtr<DSI::IColumns> in_targetColumns,
                   Support::AutoPtr<ETValueList> in_insertColumns,
                   Support::AutoPtr<ETRelationalExpr> in_source, const std::atomic<bool>& in_isCanceled)
    : ETBinaryExprT(in_table, in_source), m_insertColumns(in_insertColumns),
      m_targetColumns(in_targetColumns), m_rowCount(-1), m_isCanceled(in_isCanceled)
{
    if (m_targetColumns.IsNull())
    {
        PSThrow::InvalidArgument("ETree/ETInsert", __LINE__);
    }
}

ETInsert::~ETInsert() {}

void ETInsert::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitInsert(this);
}

ETNodeType ETInsert::GetNodeType() const
{
    return ET_NT_INSERT;
}

korva_uint32 ETInsert::GetChildCount() const
{
    return m_insertColumns.IsNull() ? 2 : 3;
}

ETNode* ETInsert::GetChild(korva_uint32 in_index)
{
    if ((2 == in_index) && !m_insertColumns.IsNull())
    {
        return m_insertColumns.Get();
    }
    return ETBinaryExprT::GetChild(in_index);
}

Support::korva_wstring ETInsert::GetLogString() const
{
    return Support::korva_wstring("ETInsert");
}

korva_int32 ETInsert::GetRowCount()
{
    return m_rowCount;
}

void ETInsert::Execute()
{
    if (!m_insertColumns.IsNull())
    {
        m_insertColumns->Open();
    }
    {
        Support::ScopeGuard undo(
            [this]() { CloseETInsertQuietly(m_insertColumns.Get(), m_left.Get(), m_right.Get()); });
        m_left->Open(DSI::DSI_FORWARD_ONLY);
        m_right->Open(DSI::DSI_FORWARD_ONLY);
        std::vector<korva_uint16> targets;
        const korva_uint32 named = m_insertColumns.IsNull() ? 0 : m_insertColumns->GetChildCount();
        if (0 < named)
        {
            for (korva_uint32 i = 0; i < named; ++i)
            {
                targets.push_back(m_insertColumns->GetItem(i)->GetAsColumnRef()->GetColumnNumber());
            }
        }
        else
        {
            const korva_uint16 count = m_left->GetColumnCount();
            for (korva_uint16 column = 0; column < count; ++column)
            {
                targets.push_back(column);
            }
        }
        Insert(targets);
        undo.Dismiss();
    }
    if (!m_insertColumns.IsNull())
    {
        m_insertColumns->Close();
    }
    m_left->Close();
    m_right->Close();
}

void ETInsert::InitDataRequests(std::vector<ETDataRequest>& io_requests,
                                const std::vector<korva_uint16>& in_targets)
{
    io_requests.resize(in_targets.size());
    for (size_t i = 0; i < in_targets.size(); ++i)
    {
        InitETWriteRequest(io_requests[i], m_targetColumns->GetColumn(in_targets[i])->GetMetadata(), false);
    }
}

void ETInsert::GetDefaultColumns(const std::vector<korva_uint16>& in_targets,
                                 std::vector<korva_uint16>& out_defaults)
{
    out_defaults.clear();
    const korva_uint16 count = m_left->GetColumnCount();
    if (in_targets.size() == count)
    {
        return;
    }
    std::vector<korva_uint16> named(in_targets);
    std::sort(named.begin(), named.end());
    for (korva_uint16 column = 0; column < count; ++column)
    {
        if (!std::binary_search(named.begin(), named.end(), column))
        {
            out_defaults.push_back(column);
        }
    }
}

void ETInsert::Insert(const std::vector<korva_uint16>& in_targets)
{
    m_rowCount = 0;
    std::vector<ETDataRequest> requests;
    InitDataRequests(requests, in_targets);
    std::vector<korva_uint16> defaults;
    GetDefaultColumns(in_targets, defaults);
    while (true)
    {
        if (m_isCanceled.load(std::memory_order_relaxed))
        {
            ThrowETOperationCanceled();
        }
        if (!InsertRow(in_targets, requests, defaults))
        {
            return;
        }
        ++m_rowCount;
    }
}

bool ETInsert::InsertRow(const std::vector<korva_uint16>& in_targets, std::vector<ETDataRequest>& io_requests,
                         const std::vector<korva_uint16>& in_defaults)
{
    if (!m_right->Move(ETMoveRequest(DSI::DSI_DIR_NEXT, 1)))
    {
        return false;
    }
    m_left->AppendRow();
    Support::ScopeGuard undo([this]() { CancelETRowQuietly(*m_left); });
    for (size_t i = 0; i < in_targets.size(); ++i)
    {
        const korva_uint16 source = static_cast<korva_uint16>(i);
        WriteETColumnValue(
            *m_left, in_targets[i], io_requests[i],
            [this, source](ETDataRequest& io_request) { return m_right->RetrieveData(source, io_request); },
            -1, static_cast<korva_int32>(i + 1));
    }
    for (korva_uint16 column : in_defaults)
    {
        m_left->WriteData(column, nullptr, 0, true);
    }
    m_left->OnFinishRowUpdate();
    undo.Dismiss();
    return true;
}
} // namespace SQLEngine
} // namespace Korva
