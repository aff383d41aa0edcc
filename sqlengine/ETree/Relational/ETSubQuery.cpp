/*
 * Passes reads and moves through to its operand, and decides when that operand is opened, closed
 * and run again. An uncorrelated operand is opened once and rewound by Reset, while a correlated
 * one is closed and opened anew on each Reset. DoMove records in m_hasRow whether a row was found,
 * and RetrieveData uses that to supply NULLs for an outer join.
 */
#include "sqlengine/ETree/Relational/ETSubQuery.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace SQLEngine
{
ETSubQuery::ETSubQuery(Support::AutoPtr<ETRelationalExpr> in_operand, bool in_isCorrelated,
                       bool in_isOuterJoinExpr, bool in_isInFromClause)
    : ETUnaryRelationalExpr(in_operand), m_isCorrelated(in_isCorrelated),
      m_isOuterJoinExpr(in_isOuterJoinExpr), m_isInFromClause(in_isInFromClause), m_hasRow(false)
{
    if (m_isCorrelated)
    {
        // Reset closes and reopens a correlated operand, so the operand is told in advance that a
        // close is not final.
        m_operand->SetCanReopenAfterClose();
    }
}

ETSubQuery::~ETSubQuery() {}

void ETSubQuery::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitSubQuery(this);
}

ETNodeType ETSubQuery::GetNodeType() const
{
    return ET_NT_SUB_QUERY;
}

Support::korva_wstring ETSubQuery::GetLogString() const
{
    return Support::korva_wstring("ETSubQuery");
}

void ETSubQuery::Open(DSI::DSICursorType in_cursorType)
{
    m_hasRow = false;
    if (!m_isCorrelated || m_isInFromClause)
    {
        m_operand->Open(in_cursorType);
    }
}

bool ETSubQuery::IsOpen() const
{
    // True for a correlated subquery even before its operand is opened, so Reset and Close ask the
    // operand itself.
    return m_isCorrelated || m_operand->IsOpen();
}

void ETSubQuery::Reset()
{
    m_hasRow = false;
    if (!m_isCorrelated)
    {
        m_operand->Reset();
        return;
    }
    // The operand is not open on the first Reset after an Open that left it closed, so there is
    // nothing to close then.
    if (m_operand->IsOpen())
    {
        m_operand->Close();
    }
    m_operand->Open(DSI::DSI_FORWARD_ONLY);
}

void ETSubQuery::Close()
{
    m_hasRow = false;
    if (!m_isCorrelated || m_operand->IsOpen())
    {
        m_operand->Close();
    }
}

DSI::IColumn* ETSubQuery::GetColumn(korva_uint16 in_column)
{
    return m_operand->GetColumn(in_column);
}

korva_uint16 ETSubQuery::GetColumnCount() const
{
    return m_operand->GetColumnCount();
}

korva_int32 ETSubQuery::GetRowCount()
{
    return m_operand->GetRowCount();
}

bool ETSubQuery::IsOffsetSupported()
{
    return false;
}

bool ETSubQuery::RetrieveData(korva_uint16 in_column, ETDataRequest& io_request)
{
    if (!m_isOuterJoinExpr || m_hasRow)
    {
        return m_operand->RetrieveData(in_column, io_request);
    }
    // The operand is not asked for a value on this path, so the column number is checked here.
    if (in_column >= m_operand->GetColumnCount())
    {
        PSThrow::InvalidArgument("ETree/Relational/ETSubQuery", __LINE__);
    }
    io_request.GetSqlData()->SetNull(true);
    return false;
}

bool ETSubQuery::DoMove(const ETMoveRequest& in_request)
{
    m_hasRow = m_operand->Move(in_request);
    return m_hasRow;
}

} // namespace SQLEngine
} // namespace Korva
