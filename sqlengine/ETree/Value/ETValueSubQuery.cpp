/*
 * Produces a scalar value from a relational subquery in one of two ways, chosen by m_isCorrelated.
 * Uncorrelated, Open runs the subquery and stores column 0 in m_value, and RetrieveData copies
 * from that buffer. Correlated, Open does nothing, and each RetrieveData reruns the subquery and
 * reads straight into the caller's request. Both ways call OpenOnFirstRow before the read and
 * ValidateSQResult after it.
 */
#include "sqlengine/ETree/Value/ETValueSubQuery.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/TypedDataWrapper/SqlData.h"

#include <algorithm>
#include <cstring>

namespace Korva
{
namespace SQLEngine
{
ETValueSubQuery::ETValueSubQuery(Support::AutoPtr<ETRelationalExpr> in_subQuery,
                                 Support::SqlTypeMetadata* in_resultType, bool in_isCorrelated)
    : m_subQuery(in_subQuery), m_value(in_resultType, true), m_isCorrelated(in_isCorrelated), m_isRead(false)
{
    if (m_subQuery.IsNull())
    {
        PSThrow::InvalidArgument("ETree/Value/ETValueSubQuery", __LINE__);
    }
    m_value.SetMaxSize(-1);
    if (m_isCorrelated)
    {
        // RetrieveData closes and reopens a correlated subquery each time, so the subquery is told
        // before its first Open.
        m_subQuery->SetCanReopenAfterClose();
    }
}

ETValueSubQuery::~ETValueSubQuery() {}

void ETValueSubQuery::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitValueSubQuery(this);
}

ETNodeType ETValueSubQuery::GetNodeType() const
{
    return ET_NT_VALUE_SUB_QUERY;
}

korva_uint32 ETValueSubQuery::GetChildCount() const
{
    return 0;
}

ETNode* ETValueSubQuery::GetChild(korva_uint32)
{
    PSThrow::InvalidOperation("GetChild", "ETree/Value/ETValueSubQuery", __LINE__);
}

Support::korva_wstring ETValueSubQuery::GetLogString() const
{
    return Support::korva_wstring("ETValueSubQuery");
}

bool ETValueSubQuery::OpenOnFirstRow()
{
    m_subQuery->Open(DSI::DSI_FORWARD_ONLY);
    return m_subQuery->Move(ETMoveRequest(DSI::DSI_DIR_NEXT));
}

void ETValueSubQuery::ValidateSQResult()
{
    // This moves off the current row, so the column has to be read beforehand. With rows 7 and 8,
    // the 7 has already been written when the second row raises the error.
    if (m_subQuery->Move(ETMoveRequest(DSI::DSI_DIR_NEXT)))
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_VALUE_SUB_QUERY));
    }
}

void ETValueSubQuery::Open()
{
    // Once m_isRead is set, a further Open keeps the stored value and does not run the subquery
    // again.
    if (m_isCorrelated || m_isRead)
    {
        return;
    }
    m_isRead = true;
    Support::SqlData* value = m_value.GetSqlData();
    if (!OpenOnFirstRow())
    {
        value->SetNull(true);
        return;
    }
    // m_value is used again after a Close or Reset, so the NULL flag, length and offset of an
    // earlier run are put back before the read.
    value->SetNull(false);
    value->SetLength(0);
    m_value.SetOffset(0);
    m_value.SetMaxSize(-1);
    m_subQuery->RetrieveData(0, m_value);
    ValidateSQResult();
}

void ETValueSubQuery::Close()
{
    m_isRead = false;
    m_subQuery->Close();
}

bool ETValueSubQuery::IsOpen() const
{
    // A correlated node counts as open at all times, because RetrieveData opens the subquery
    // itself.
    return m_isCorrelated || m_subQuery->IsOpen();
}

void ETValueSubQuery::Reset()
{
    // Clears only the mark: m_value keeps the former value until the next Open computes it again.
    // A correlated node needs nothing here, as each retrieval starts afresh.
    if (!m_isCorrelated)
    {
        m_isRead = false;
        m_subQuery->Reset();
    }
}

bool ETValueSubQuery::RetrieveData(ETDataRequest& io_request)
{
    Support::SqlData* target = io_request.GetSqlData();
    if (m_isCorrelated)
    {
        // Ends the run of the previous retrieval. At the first retrieval no Open has gone before,
        // so the subquery's Close has to accept that.
        m_subQuery->Close();
        if (!OpenOnFirstRow())
        {
            target->SetNull(true);
            return false;
        }
        // A NULL of the previous outer row must not stay when a store writes only values.
        target->SetNull(false);
        const bool hasMore = m_subQuery->RetrieveData(0, io_request);
        ValidateSQResult();
        return hasMore;
    }

    Support::SqlData* value = m_value.GetSqlData();
    if (value->IsNull())
    {
        target->SetNull(true);
        return false;
    }
    // The stored bytes serve repeated retrievals, such as a long value fetched in pieces, without
    // running the subquery again.
    return io_request.WritePiece(value->GetBuffer(), value->GetLength());
}

} // namespace SQLEngine
} // namespace Korva
