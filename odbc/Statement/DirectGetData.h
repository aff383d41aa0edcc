// SQLGetData's direct road: the one place that decides whether a call's value goes straight from
// the result into the application's buffer, or the call steps aside to the full road (the state's
// SQLGetData: the refusals, the column's converter, the pieces), and why.
#ifndef KORVA_ODBC_DIRECTGETDATA_H
#define KORVA_ODBC_DIRECTGETDATA_H

#include "dsi/Data/DSITypes.h"
#include "dsi/Data/IResult.h"
#include "odbc/Descriptors/AppLength.h"
#include "odbc/Statement/ForwardOnlyCursor.h"
#include "odbc/Statement/QueryManager.h"
#include "odbc/Statement/Statement.h"
#include "odbc/Statement/StatementState.h"

namespace Korva
{
namespace ODBC
{
// What the direct road did with an SQLGetData call: SERVED, or the reason it stepped aside, in the
// order they are asked. It serves a call only where its answer is the full road's to the letter;
// each reason is a case where the full road answers otherwise (a refusal, a warning, a piece, a
// conversion) or has work of its own. Before the statement is reached, the lean frame itself
// (CInterface::RunLean) leaves every call of its kind to the full frame while the driver has not
// started or a data store event hook is set (the full frame sends the events), and for a handle
// the thread's cached look-up does not hold.
enum class DirectGetDataStep : korva_uint8
{
    SERVED = 0,
    // In the lean frame only: the log takes entry lines, or an earlier call left records, which
    // the full frame writes or clears first.
    FRAME_WORK,
    // No current row in this state (not S6 or S7): the state refuses the call (HY010, 24000).
    NO_CURRENT_ROW,
    // SQL_ARD_TYPE or SQL_C_DEFAULT: the type is the ARD record's or the column's, resolved there.
    TYPE_TO_RESOLVE,
    // A rowset of more than one row: HY109.
    ROWSET,
    // The bookmark column, a column beyond the result, or one SQLGetData may not read (bound, or
    // before the highest bound column, under the restricted extensions): 07009.
    COLUMN,
    // Not on a rowset (before the first fetch, after the last): 24000.
    POSITION,
    // Under the restricted extensions, a column before the one read last: 07009.
    ORDER,
    // The column read again on this row: its next piece, or SQL_NO_DATA.
    SAME_COLUMN,
    // A negative buffer length (HY090) or no buffer (HY009).
    BUFFER,
    // The column's type in this C type takes a converter, or the result never serves directly
    // (the choice is the cursor's, made once per column and C type).
    CONVERSION,
    // The result does not hold this value whole in that form: another kind, a cut, a value that
    // would warn, a row not read as compact cells (the result's RetrieveDirect names its cases).
    VALUE,
    // A NULL without an indicator: 22002.
    NULL_WITHOUT_INDICATOR
};

class DirectGetData
{
public:
    // The value of the statement's current row in the C type, written whole into out_value with
    // its length or NULL in out_lengthOrIndicator and read as SQLGetData reads it; or nothing
    // written and nothing counted as read (the cursor may keep the column's form for the C type),
    // and why. IS_LEAN: asked by the lean frame, before the full frame's work.
    template <bool IS_LEAN>
    [[gnu::always_inline]] static inline DirectGetDataStep
    Try(Statement& io_statement, SQLUSMALLINT in_column, SQLSMALLINT in_cType, SQLPOINTER out_value,
        SQLLEN in_bufferLength, SQLLEN* out_lengthOrIndicator);
};

template <bool IS_LEAN>
inline DirectGetDataStep DirectGetData::Try(Statement& io_statement, SQLUSMALLINT in_column,
                                            SQLSMALLINT in_cType, SQLPOINTER out_value,
                                            SQLLEN in_bufferLength, SQLLEN* out_lengthOrIndicator)
{
    if constexpr (IS_LEAN)
    {
        if (io_statement.HasFrameWork())
        {
            return DirectGetDataStep::FRAME_WORK;
        }
    }
    QueryManager* queryManager = io_statement.m_queryManager;
    ForwardOnlyCursor* cursor = (nullptr != queryManager) ? queryManager->GetCursor() : nullptr;
    if (!io_statement.m_state->HasCurrentRow() || (nullptr == cursor))
    {
        return DirectGetDataStep::NO_CURRENT_ROW;
    }
    if ((SQL_ARD_TYPE == in_cType) || (SQL_C_DEFAULT == in_cType))
    {
        return DirectGetDataStep::TYPE_TO_RESOLVE;
    }
    if (cursor->m_lastRowsetSize > 1)
    {
        return DirectGetDataStep::ROWSET;
    }
    if ((0 == in_column) || (in_column > cursor->m_columnCount) ||
        (in_column >= cursor->m_retrievableColumns.size()) || (0 == cursor->m_retrievableColumns[in_column]))
    {
        return DirectGetDataStep::COLUMN;
    }
    if (Cursor::ON_ROWSET != cursor->m_position)
    {
        return DirectGetDataStep::POSITION;
    }
    if (cursor->m_isRestrictedGetData && (in_column < cursor->m_lastGetDataColumn))
    {
        return DirectGetDataStep::ORDER;
    }
    if (cursor->m_isGetDataActive && (in_column == cursor->m_lastGetDataColumn))
    {
        return DirectGetDataStep::SAME_COLUMN;
    }
    if ((in_bufferLength < 0) || (nullptr == out_value))
    {
        return DirectGetDataStep::BUFFER;
    }
    ForwardOnlyCursor::DirectTarget& target = cursor->m_directTargets[in_column];
    if (target.m_cType != in_cType)
    {
        cursor->ChooseDirectTarget(target, in_column, in_cType);
    }
    if (DSI::DSI_DIRECT_NONE == target.m_form)
    {
        return DirectGetDataStep::CONVERSION;
    }
    korva_int64 length = 0;
    switch (cursor->m_result->RetrieveDirect(static_cast<korva_uint16>(in_column - 1), target.m_form,
                                             target.m_fractionDigits, out_value, in_bufferLength, length))
    {
    case DSI::DSI_DIRECT_NOT_SERVED:
        return DirectGetDataStep::VALUE;
    case DSI::DSI_DIRECT_NULL:
        if (nullptr == out_lengthOrIndicator)
        {
            return DirectGetDataStep::NULL_WITHOUT_INDICATOR;
        }
        WriteAppLength(out_lengthOrIndicator, SQL_NULL_DATA);
        break;
    case DSI::DSI_DIRECT_WRITTEN:
        if (nullptr != out_lengthOrIndicator)
        {
            WriteAppLength(out_lengthOrIndicator, static_cast<SQLLEN>(length));
        }
        break;
    }
    // A zero buffer length reads a fixed-width value as the full road's probe does: whole, and
    // without counting as read.
    if (0 != in_bufferLength)
    {
        cursor->m_isLastGetDataSucceeded = true;
        cursor->m_lastGetDataColumn = in_column;
        cursor->m_isGetDataActive = true;
        cursor->m_isLastGetDataDirect = true;
    }
    return DirectGetDataStep::SERVED;
}
} // namespace ODBC
} // namespace Korva

#endif
