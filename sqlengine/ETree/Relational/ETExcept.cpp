/*
 * Delivers the left operand's rows that have no equal on the right, in one forward pass over two
 * inputs sorted alike. DoMove steps the left operand, copies its row with ReadRow, then advances
 * the right operand until CompareRows says it has caught up. At most one right row is held between
 * calls. Flags tell whether the row buffers hold anything, so a reset clears the flags and leaves
 * the buffers. Values are not delivered from the buffers: RetrieveData goes back to the left
 * operand, which still stands on the row.
 */
#include "sqlengine/ETree/Relational/ETExcept.h"

#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/IColumn.h"
#include "dsi/Data/IColumns.h"
#include "dsi/Handles/DSIConnPropertyKey.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/Execution/ETKeySet.h"
#include "sqlengine/ICellComparator.h"
#include "support/AttributeData.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_EXCEPT_SOURCE = "ETree/Relational/ETExcept";
} // namespace

ETExcept::ETExcept(Support::AutoPtr<ETRelationalExpr> in_left, Support::AutoPtr<ETRelationalExpr> in_right,
                   DSI::IColumns* in_columns, bool in_isAll, DSIExtDataEngineContext* in_context)
    : ETBinaryRelationalExpr(in_left, in_right), m_isAll(in_isAll), m_hasPreviousLeftRow(false),
      m_hasRightRow(false), m_isRightDone(false)
{
    // At least one column is required: with no keys CompareRows would find every pair of rows
    // equal.
    if ((nullptr == in_columns) || (0 == in_columns->GetColumnCount()))
    {
        PSThrow::InvalidArgument(ET_EXCEPT_SOURCE, __LINE__);
    }
    // The same comparators and NULL placement as the sorts below, so the merge walks their order.
    korva_uint32 nullCollation = ET_NC_LOW;
    DSIExtCustomBehaviorProvider* provider = nullptr;
    // Without a context NULLs keep the placement ET_NC_LOW and the key set is built with no
    // provider.
    if (nullptr != in_context)
    {
        nullCollation = in_context->GetProperty(DSI::DSI_NULL_COLLATION)->GetUInt32Value();
        provider = in_context->GetCustomBehaviorProvider();
    }
    // This count rules both operands: each must have at least this many columns, in the same
    // order, since ReadRow asks both for the same column numbers.
    const korva_uint16 count = in_columns->GetColumnCount();
    std::vector<ETColumnKeyInfo> keys;
    m_requests.resize(count);
    for (korva_uint16 column = 0; column < count; ++column)
    {
        DSI::IColumn* description = in_columns->GetColumn(column);
        Support::SqlTypeMetadata* metadata = description->GetMetadata();
        keys.push_back(ETColumnKeyInfo(0, metadata, description->GetCollatingSequence(), true));
        m_requests[column].CreateSqlData(metadata, true);
        m_requests[column].SetMaxSize(-1);
        // Character and binary values may arrive in several pieces; for other types ReadRow takes
        // the first answer as the whole value.
        m_isVariableLength.push_back(metadata->IsCharacterType() || metadata->IsWideCharacterType() ||
                                     metadata->IsBinaryType());
    }
    m_keySet.reset(new ETKeySet(keys, provider, nullCollation));
    // ReadRow takes the number of columns from the row's size and CompareRows indexes rows by key,
    // so rows, keys and requests must all keep the same count.
    m_leftRow.resize(count);
    m_previousLeftRow.resize(count);
    m_rightRow.resize(count);
}

ETExcept::~ETExcept() {}

void ETExcept::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitExcept(this);
}

ETNodeType ETExcept::GetNodeType() const
{
    return ET_NT_EXCEPT;
}

Support::korva_wstring ETExcept::GetLogString() const
{
    return Support::korva_wstring(m_isAll ? "ETExcept: ALL" : "ETExcept");
}

void ETExcept::Close()
{
    m_left->Close();
    m_right->Close();
    ResetThisOnly();
}

bool ETExcept::IsOpen() const
{
    return m_left->IsOpen() && m_right->IsOpen();
}

void ETExcept::Reset()
{
    m_left->Reset();
    m_right->Reset();
    ResetThisOnly();
}

void ETExcept::Open(DSI::DSICursorType in_cursorType)
{
    m_left->Open(in_cursorType);
    m_right->Open(in_cursorType);
    ResetThisOnly();
}

korva_uint16 ETExcept::GetColumnCount() const
{
    return m_left->GetColumnCount();
}

bool ETExcept::GetDataNeeded(korva_uint16 in_column)
{
    return m_left->GetDataNeeded(in_column);
}

korva_int32 ETExcept::GetRowCount()
{
    // The number of rows is not known until the merge has run.
    return -1;
}

bool ETExcept::IsOffsetSupported()
{
    return false;
}

bool ETExcept::RetrieveData(korva_uint16 in_column, ETDataRequest& io_request)
{
    // ReadRow has already read these columns for the merge, so the left operand must be able to
    // give a value of its current row a second time.
    return m_left->RetrieveData(in_column, io_request);
}

korva_uint16 ETExcept::GetBookmarkSize()
{
    return 0;
}

void ETExcept::GetBookmark(unsigned char*)
{
    PSThrow::InvalidOperation("GetBookmark", ET_EXCEPT_SOURCE, __LINE__);
}

bool ETExcept::GotoBookmark(const unsigned char*)
{
    PSThrow::InvalidOperation("GotoBookmark", ET_EXCEPT_SOURCE, __LINE__);
}

void ETExcept::ResetThisOnly()
{
    // With no previous row the first left row cannot be taken for a duplicate, and with no right
    // row held the next move reads the right operand again. The old cell contents stay, but are
    // overwritten before they are compared.
    m_hasPreviousLeftRow = false;
    m_hasRightRow = false;
    m_isRightDone = false;
}

void ETExcept::ReadRow(ETRelationalExpr* in_operand, Row& out_row)
{
    for (std::size_t column = 0; column < out_row.size(); ++column)
    {
        // The whole value is kept, so neither order nor equality rests on a cut piece.
        ETDataRequest& request = m_requests[column];
        Support::SqlData* data = request.GetSqlData();
        Cell& cell = out_row[column];
        cell.m_bytes.clear();
        korva_int32 offset = 0;
        bool hasMore = false;
        do
        {
            // The request is shared by both operands and by all rows, so a NULL from an earlier
            // read must not remain set.
            data->SetNull(false);
            request.SetOffset(offset);
            hasMore = in_operand->RetrieveData(column, request);
            cell.m_isNull = data->IsNull();
            if (cell.m_isNull)
            {
                break;
            }
            // Pieces are joined by offset: a value of 10 bytes that comes as 4, 4 and 2 is asked
            // for at offsets 0, 4 and 8.
            cell.m_bytes.append(static_cast<const char*>(data->GetBuffer()), data->GetLength());
            offset += static_cast<korva_int32>(data->GetLength());
        } while (hasMore && m_isVariableLength[column]);
    }
}

korva_int32 ETExcept::CompareRows(const Row& in_lhs, const Row& in_rhs) const
{
    const std::vector<ETColumnKey>& keys = m_keySet->GetKeys();
    // The first column that differs decides, so the keys must stand in the order of the sort. Two
    // NULLs count as equal and leave the decision to the next column.
    for (size_t column = 0; column < keys.size(); ++column)
    {
        const Cell& lhs = in_lhs[column];
        const Cell& rhs = in_rhs[column];
        if (lhs.m_isNull || rhs.m_isNull)
        {
            if (lhs.m_isNull == rhs.m_isNull)
            {
                continue;
            }
            // One side is NULL here. With NULLs first, NULL against 5 gives -1 and 5 against NULL
            // gives 1; with NULLs last both signs turn round.
            const bool isLhsFirst = lhs.m_isNull == keys[column].m_isNullsFirst;
            return isLhsFirst ? -1 : 1;
        }
        const korva_int32 order = keys[column].m_comparator->Compare(
            lhs.m_bytes.data(), static_cast<korva_uint32>(lhs.m_bytes.size()), rhs.m_bytes.data(),
            static_cast<korva_uint32>(rhs.m_bytes.size()));
        if (0 != order)
        {
            return order;
        }
    }
    return 0;
}

bool ETExcept::DoMove(const ETMoveRequest& in_request)
{
    for (;;)
    {
        // The caller's request goes to the left operand only; the right one is always moved to its
        // next row.
        if (!m_left->Move(in_request))
        {
            return false;
        }
        // m_previousLeftRow holds the last left row decided; the new one is read beside it.
        ReadRow(m_left.Get(), m_leftRow);
        // The test holds whether the previous copy was delivered or removed, as the row is
        // remembered before its match is known.
        if (!m_isAll && m_hasPreviousLeftRow && (0 == CompareRows(m_leftRow, m_previousLeftRow)))
        {
            continue;
        }
        // Swapping saves a copy of every cell. The buffer left in m_leftRow is filled afresh by
        // the next ReadRow.
        m_leftRow.swap(m_previousLeftRow);
        m_hasPreviousLeftRow = true;
        const Row& current = m_previousLeftRow;

        // Right rows that order before the current left row can match no later left row.
        bool isMatched = false;
        while (!m_isRightDone)
        {
            if (!m_hasRightRow)
            {
                if (!m_right->Move(ETMoveRequest(DSI::DSI_DIR_NEXT, 0)))
                {
                    // Remembered so that the right operand is not moved again past its end; every
                    // left row from here on is unmatched.
                    m_isRightDone = true;
                    break;
                }
                ReadRow(m_right.Get(), m_rightRow);
                m_hasRightRow = true;
            }
            const korva_int32 order = CompareRows(m_rightRow, current);
            if (order < 0)
            {
                m_hasRightRow = false;
                continue;
            }
            if (0 == order)
            {
                isMatched = true;
                // With ALL each right row cancels one left row; without, it removes every copy.
                m_hasRightRow = !m_isAll;
            }
            // A right row that orders after the current left row stays held, since a later left
            // row may equal it.
            break;
        }
        // Take left 1, 1, 2, 3 and right 1, 3. With ALL the right 1 cancels one 1, the other 1 and
        // 2 are delivered, and 3 is cancelled. Without ALL the second 1 is skipped as a duplicate
        // and only 2 is delivered.
        if (!isMatched)
        {
            return true;
        }
    }
}
} // namespace SQLEngine
} // namespace Korva
