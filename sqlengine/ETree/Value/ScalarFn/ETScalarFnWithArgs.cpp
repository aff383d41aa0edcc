/*
 * Gives scalar-function nodes their common argument handling. The constructor fixes one request
 * per argument, Open collects the argument nodes from the list, and FetchArguments then runs once
 * per evaluation, filling the requests that GetArgData and ReadText read. Open must come before
 * the first fetch, because the node pointers are null until then and become null again in Close.
 * The requests are reused from row to row, so values read from them hold only until the next
 * fetch.
 */
#include "sqlengine/ETree/Value/ScalarFn/ETScalarFnWithArgs.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/Value/ScalarFn/ETStringUnits.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;
using Support::SqlData;
using Support::SqlTypeMetadata;

ETScalarFnWithArgs::ETScalarFnWithArgs(const std::vector<SqlTypeMetadata*>& in_argTypes,
                                       Support::AutoPtr<ETValueList> in_args, korva_uint32 in_argCount)
    : m_args(in_args)
{
    // The catalogue checked the call's argument count; a mismatch here is a builder fault, and
    // reading past the list would be worse than refusing.
    if (m_args.IsNull() || (in_argCount != m_args->GetChildCount()) || (in_argTypes.size() != in_argCount))
    {
        PSThrow::InvalidArgument("ETree/Value/ETScalarFnWithArgs", __LINE__);
    }
    m_argNodes.assign(in_argCount, nullptr);
    m_argRequests.reserve(in_argCount);
    for (korva_uint32 i = 0; i < in_argCount; ++i)
    {
        // The derived templates keep raw addresses into these cells from construction on, so a
        // request must not be replaced or given a new cell while the node lives.
        std::unique_ptr<ETDataRequest> request(new ETDataRequest());
        request->CreateSqlData(in_argTypes[i], true);
        request->SetMaxSize(-1);
        m_argRequests.push_back(std::move(request));
    }
}

ETScalarFnWithArgs::~ETScalarFnWithArgs()
{
    // Requests from the last to the first, then the list with its shared argument nodes.
    while (!m_argRequests.empty())
    {
        m_argRequests.pop_back();
    }
}

korva_uint32 ETScalarFnWithArgs::GetChildCount() const
{
    return static_cast<korva_uint32>(m_argRequests.size());
}

ETNode* ETScalarFnWithArgs::GetChild(korva_uint32 in_index)
{
    // The constructor made the request count equal to the list's child count, so this bound also
    // holds for the list.
    if (in_index >= m_argRequests.size())
    {
        PSThrow::InvalidArgument("ETree/Value/ETScalarFnWithArgs", __LINE__);
    }
    return m_args->GetChild(in_index);
}

void ETScalarFnWithArgs::Open()
{
    m_args->Open();
    for (korva_uint32 i = 0; i < m_argNodes.size(); ++i)
    {
        m_argNodes[i] = m_args->GetItem(i);
    }
}

void ETScalarFnWithArgs::Close()
{
    // The pointers are cleared before the list closes, so no node is reachable through GetArgNode
    // once its argument is closed.
    for (ETValueExpr*& node : m_argNodes)
    {
        node = nullptr;
    }
    m_args->Close();
}

bool ETScalarFnWithArgs::IsOpen() const
{
    for (korva_uint32 i = 0; i < m_argRequests.size(); ++i)
    {
        if (!m_args->IsOpen(static_cast<korva_int16>(i)))
        {
            return false;
        }
    }
    return true;
}

void ETScalarFnWithArgs::Reset()
{
    m_args->Reset();
}

void ETScalarFnWithArgs::Update()
{
    m_args->Update();
}

bool ETScalarFnWithArgs::FetchArguments(ETDataRequest& io_result)
{
    // The cells still carry the previous row's NULL marks; an argument that only ever sets the
    // mark would otherwise make this row NULL too.
    for (std::unique_ptr<ETDataRequest>& request : m_argRequests)
    {
        request->GetSqlData()->SetNull(false);
    }
    // Every argument is evaluated before any is tested: an argument may have effects of its own.
    for (korva_uint32 i = 0; i < m_argNodes.size(); ++i)
    {
        m_argNodes[i]->RetrieveData(*m_argRequests[i]);
    }
    for (std::unique_ptr<ETDataRequest>& request : m_argRequests)
    {
        if (request->GetSqlData()->IsNull())
        {
            // One NULL argument decides the result, whichever position it has. Callers return this
            // false directly as their own answer, where it means that no data remains.
            io_result.GetSqlData()->SetNull(true);
            return false;
        }
    }
    return true;
}

SqlData* ETScalarFnWithArgs::GetArgData(korva_uint32 in_index) const
{
    return m_argRequests[in_index]->GetSqlData();
}

korva_wstring ETScalarFnWithArgs::ReadText(korva_uint32 in_index) const
{
    return ETStringUnits<korva_wstring>::Read(GetArgData(in_index));
}

bool ETScalarFnWithArgs::WriteText(const korva_wstring& in_text, ETDataRequest& io_result)
{
    return ETStringUnits<korva_wstring>::Write(in_text, io_result);
}

} // namespace SQLEngine
} // namespace Korva
