/*
 * Runs a query as a cursor over an execution tree. The calls build on each other: Materialize
 * builds the tree and keeps its root operator, SetCursorType opens that root, Move steps it, and
 * RetrieveData reads cells of the row it stands on. m_root points into the tree that m_statement
 * owns, and m_isOpen is true only while there is a root to use, so Move and RetrieveData test that
 * flag alone.
 */
#include "sqlengine/ETree/Result/ETResultSet.h"

#include "SQLEngine/AETree/Statement/AEQuery.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Diagnostics/DSIException.h"
#include "sqlengine/DSIExtExecutorContext.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/Statement/ETQuery.h"

#include <string>

namespace Korva
{
namespace SQLEngine
{
ETResultSet::ETResultSet(AEQuery* in_query, DSIExtExecutorContext* in_context)
    : ETResult(in_context), m_query(in_query), m_root(nullptr), m_isOpen(false)
{
    if (nullptr == m_query)
    {
        PSThrow::InvalidArgument("ETree/ETResultSet", __LINE__);
    }
}

ETResultSet::~ETResultSet()
{
    // Dependants go first: the columns and the tree were made from the query copy, so the copy is
    // released last.
    m_columns.Attach(nullptr);
    m_statement.Attach(nullptr);
    m_copy.Attach(nullptr);
}

void ETResultSet::Materialize()
{
    // A closed tree has let its caches and keys go, so every execution builds a new one; with
    // parameters it is built from a fresh copy of the prepared query.
    AEQuery* query = m_query;
    Support::AutoPtr<AEQuery> copy;
    if (HasParameters())
    {
        copy.Attach(m_query->Clone());
        query = copy.Get();
    }
    // Columns handed out earlier stay the same object, so they are pointed at this execution's
    // query before the previous copy is replaced below.
    if (!m_columns.IsNull())
    {
        query->UpdateResultSetColumns(m_columns.Get());
    }
    Support::AutoPtr<ETStatement> statement(BuildTree(query));
    // The cast runs while the AutoPtr still owns the tree, so a cast that throws does not leak it.
    ETQuery* built = statement->GetAsQuery();
    statement.Detach();
    if (m_isOpen)
    {
        // The tables the new tree reads start again from their first row.
        m_isOpen = false;
        m_root->Close();
    }
    // Cleared before the old tree, which it points into, is replaced.
    m_root = nullptr;
    m_statement.Attach(built);
    // The previous copy is replaced only after the tree built from it has been.
    if (!copy.IsNull())
    {
        m_copy = copy;
    }
    LogETree(built);
    m_root = built->GetOperator();
}

void ETResultSet::CloseCursor()
{
    m_isOpen = false;
    if (nullptr != m_root)
    {
        m_root->Close();
    }
}

bool ETResultSet::RetrieveData(korva_uint16 in_column, Support::SqlData* io_data, korva_int32 in_offset,
                               korva_int32 in_maxSize)
{
    if (!m_isOpen)
    {
        PSThrow::InvalidOperation("RetrieveData", "ETree/ETResultSet", __LINE__);
    }
    ETDataRequest request(io_data, in_offset, in_maxSize);
    return m_root->RetrieveData(in_column, request);
}

void ETResultSet::MarkCell(korva_uint16) {}

DSI::DSIResultType ETResultSet::GetResultType()
{
    return DSI::DSI_RESULT_SET;
}

bool ETResultSet::HasRowCount()
{
    return DSI::DSI_UNKNOWN_ROW_COUNT != GetRowCount();
}

korva_uint32 ETResultSet::GetRowCount()
{
    if (nullptr == m_root)
    {
        return DSI::DSI_UNKNOWN_ROW_COUNT;
    }
    const korva_int32 count = m_root->GetRowCount();
    // A negative count means the tree cannot tell: -1 becomes DSI_UNKNOWN_ROW_COUNT, while 0 and
    // 25 pass through unchanged.
    return (count < 0) ? DSI::DSI_UNKNOWN_ROW_COUNT : static_cast<korva_uint32>(count);
}

DSI::IColumns* ETResultSet::GetSelectColumns()
{
    if (m_columns.IsNull())
    {
        // Before the first Materialize there is no copy, so the prepared query describes the
        // columns.
        AEQuery* query = m_copy.IsNull() ? m_query : m_copy.Get();
        m_columns.Attach(query->CreateResultSetColumns().Detach());
    }
    return m_columns.Get();
}

void ETResultSet::SetCursorType(DSI::DSICursorType in_cursorType)
{
    if (nullptr == m_root)
    {
        PSThrow::InvalidOperation("SetCursorType", "ETree/ETResultSet", __LINE__);
    }
    m_root->Open(in_cursorType);
    // Set only after Open returns, so when Open throws on a closed cursor, Move and RetrieveData
    // go on refusing.
    m_isOpen = true;
}

bool ETResultSet::Move(DSI::DSIDirection in_direction, korva_int32 in_offset)
{
    if (!m_isOpen)
    {
        PSThrow::InvalidOperation("Move", "ETree/ETResultSet", __LINE__);
    }
    if (DSI::DSI_DIR_NEXT != in_direction)
    {
        throw DSI::DSIException(Support::korva_wstring("ResultSetTraverseDirNotSupported"),
                                {Support::korva_wstring(std::to_string(in_direction).c_str())}, -1, -1);
    }
    return m_root->Move(ETMoveRequest(DSI::DSI_DIR_NEXT, in_offset));
}

ETResultSet* ETResultSet::GetAsResultSet()
{
    return this;
}
} // namespace SQLEngine
} // namespace Korva
