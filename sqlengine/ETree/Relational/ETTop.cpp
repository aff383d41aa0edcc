/*
 * Cuts the operand's rows off at a limit that Open derives from the count expression, while cells,
 * columns and offset support come straight from the operand. Until Open has run the limit is 0,
 * and FIRST and NEXT find no row. DoMove tests the limit before it moves the operand, so a move
 * refused for the limit leaves the operand and m_position where they were. m_position is the
 * 1-based number of the current row, 0 before the first, and changes only after the operand has
 * reported success, which keeps the two in step.
 */
#include "sqlengine/ETree/Relational/ETTop.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/ETree/Relational/ETSort.h"
#include "sqlengine/Execution/ETRowStoreErrors.h"
#include "sqlengine/SESqlError.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/ErrorException.h"
#include "support/TypedDataWrapper/SqlData.h"

#include <cstring>
#include <sqlext.h>

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_TOP_SOURCE = "ETree/Relational/ETTop";
} // namespace

ETTop::ETTop(Support::AutoPtr<ETRelationalExpr> in_operand, Support::SharedPtr<ETValueExpr> in_count,
             bool in_isPercent)
    : ETUnaryRelationalExpr(in_operand), m_count(in_count), m_position(0), m_isPercent(in_isPercent),
      m_rowLimit(0), m_percentage(0), m_boundedSort(nullptr)
{
    if (m_count.IsNull())
    {
        PSThrow::InvalidArgument(ET_TOP_SOURCE, __LINE__);
    }
}

ETTop::~ETTop() {}

void ETTop::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitTop(this);
}

ETNodeType ETTop::GetNodeType() const
{
    return ET_NT_TOP;
}

Support::korva_wstring ETTop::GetLogString() const
{
    return Support::korva_wstring("ETTop");
}

void ETTop::Close()
{
    m_operand->Close();
    m_count->Close();
}

bool ETTop::IsOpen() const
{
    return m_operand->IsOpen() && m_count->IsOpen();
}

void ETTop::Reset()
{
    m_operand->Reset();
    m_count->Reset();
    m_position = 0;
}

void ETTop::Open(DSI::DSICursorType in_cursorType)
{
    m_position = 0;
    m_count->Open();
    // The sort has to know its limit before it opens, so here the count is evaluated first. A
    // percentage cannot take this path, because its limit depends on the row count of the opened
    // operand.
    if (!m_isPercent && (nullptr != m_boundedSort))
    {
        ComputeRowLimit();
        m_boundedSort->SetRowLimit(m_rowLimit);
        m_operand->Open(in_cursorType);
        return;
    }
    m_operand->Open(in_cursorType);
    if (m_isPercent)
    {
        // Has to follow the operand's Open, since it asks the operand for its row count.
        ComputePercentRowLimit();
    }
    else
    {
        ComputeRowLimit();
    }
}

void ETTop::ComputeRowLimit()
{
    // Read signed, so that a negative count is refused rather than taken as a huge limit.
    ETDataRequest request(SQL_BIGINT, false);
    request.SetMaxSize(-1);
    bool isValid = false;
    korva_int64 count = 0;
    try
    {
        request.GetSqlData()->SetNull(false);
        m_count->RetrieveData(request);
        if (!request.GetSqlData()->IsNull())
        {
            // The request was made as SQL_BIGINT, so the buffer holds eight bytes that match
            // count. Zero is accepted and yields no rows.
            std::memcpy(&count, request.GetSqlData()->GetBuffer(), sizeof(count));
            isValid = (0 <= count);
        }
    }
    catch (const Support::ErrorException&)
    {
        // A failure while the count is read is reported as an invalid TOP value, in place of the
        // error that the expression raised.
        isValid = false;
    }
    if (!isValid)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_VALUE_FOR_TOP_N));
    }
    // The count is known not to be negative here, so the cast keeps its value and the limit is at
    // most the largest signed 64-bit number. DoMove relies on that upper bound.
    m_rowLimit = static_cast<korva_uint64>(count);
}

void ETTop::ComputePercentRowLimit()
{
    ETDataRequest request(SQL_DOUBLE, false);
    request.SetMaxSize(-1);
    bool isValid = false;
    try
    {
        request.GetSqlData()->SetNull(false);
        m_count->RetrieveData(request);
        if (!request.GetSqlData()->IsNull())
        {
            std::memcpy(&m_percentage, request.GetSqlData()->GetBuffer(), sizeof(m_percentage));
            // NaN fails both tests.
            isValid = (0.0 <= m_percentage) && (m_percentage <= 100.0);
        }
    }
    catch (const Support::ErrorException&)
    {
        isValid = false;
    }
    if (!isValid)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_VALUE_FOR_TOP_PERCENT));
    }
    // A negative count means that the operand does not know how many rows it has, and a percentage
    // of an unknown number has no value.
    const korva_int32 rowCount = m_operand->GetRowCount();
    if (rowCount < 0)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_TOP_PERCENT_CANT_COMPUTE_ROW_COUNT));
    }
    // The fraction is dropped: 25 percent of 10 rows gives 2.5 and a limit of 2, and 5 percent of
    // 10 rows gives 0.5 and a limit of 0.
    const long double limit = static_cast<long double>(rowCount) * m_percentage / 100.0L;
    m_rowLimit = static_cast<korva_uint64>(limit);
}

korva_uint16 ETTop::GetColumnCount() const
{
    return m_operand->GetColumnCount();
}

korva_int32 ETTop::GetRowCount()
{
    const korva_int32 count = m_operand->GetRowCount();
    if (count < 0)
    {
        return -1;
    }
    // With a limit of 5, an operand of 3 rows gives 3 and one of 10 rows gives 5. The narrowing
    // cast keeps the value, because the limit is taken only when it is not above count, which is
    // itself a korva_int32.
    return (static_cast<korva_uint64>(count) < m_rowLimit) ? count : static_cast<korva_int32>(m_rowLimit);
}

bool ETTop::IsOffsetSupported()
{
    return m_operand->IsOffsetSupported();
}

bool ETTop::RetrieveData(korva_uint16 in_column, ETDataRequest& io_request)
{
    return m_operand->RetrieveData(in_column, io_request);
}

bool ETTop::DoMove(const ETMoveRequest& in_request)
{
    switch (in_request.m_moveType)
    {
    case DSI::DSI_DIR_FIRST:
        // With a limit of 0 the operand is not moved at all.
        if ((0 != m_rowLimit) && m_operand->Move(in_request))
        {
            m_position = 1;
            return true;
        }
        return false;
    case DSI::DSI_DIR_NEXT:
        // Position 5 with a limit of 5 means that the last permitted row has been served, so the
        // operand is not asked for a sixth.
        if (m_position >= m_rowLimit)
        {
            return false;
        }
        if (m_operand->Move(in_request))
        {
            ++m_position;
            return true;
        }
        return false;
    case DSI::DSI_DIR_PRIOR:
        if (m_operand->Move(in_request))
        {
            --m_position;
            return true;
        }
        return false;
    case DSI::DSI_DIR_ABSOLUTE:
    {
        const korva_int64 target = in_request.m_offset;
        // A negative target turns into a value of at least 2 to the power 63 when cast, which is
        // above any limit, so this one test refuses both ends.
        if (static_cast<korva_uint64>(target) > m_rowLimit)
        {
            return false;
        }
        if (m_operand->Move(in_request))
        {
            m_position = static_cast<korva_uint64>(target);
            return true;
        }
        return false;
    }
    case DSI::DSI_DIR_RELATIVE:
    {
        // The offset is widened with its sign and added modulo 2 to the power 64. From position 5
        // an offset of -2 gives 3; from position 2 an offset of -3 wraps to a huge number, which
        // the test below refuses like a target past the limit.
        const korva_uint64 target =
            m_position + static_cast<korva_uint64>(static_cast<korva_int64>(in_request.m_offset));
        if (target > m_rowLimit)
        {
            return false;
        }
        if (m_operand->Move(in_request))
        {
            m_position = target;
            return true;
        }
        return false;
    }
    default:
        PSThrow::InvalidArgument(ET_TOP_SOURCE, __LINE__);
    }
}
} // namespace SQLEngine
} // namespace Korva
