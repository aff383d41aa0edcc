// One result of an execution: a row count or a result set read through a cursor.
#ifndef KORVA_DSI_IRESULT_H
#define KORVA_DSI_IRESULT_H

#include "dsi/Data/DSITypes.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
class SqlData;
}

namespace DSI
{
class IColumns;

// The row count that means "unknown".
constexpr korva_uint32 DSI_UNKNOWN_ROW_COUNT = 0xFFFFFFFFu;

class IResult
{
public:
    virtual ~IResult() {}

    virtual void CloseCursor() = 0;

    // Whether the application will read the column of the current rows.
    virtual void SetDataNeeded(korva_uint16 in_column, bool in_isDataNeeded) = 0;

    virtual bool GetDataNeeded(korva_uint16 in_column) = 0;

    // Writes the part of the cell that starts at in_offset bytes, at most in_maxSize bytes (-1 for
    // no limit); true while more of the value remains.
    virtual bool RetrieveData(korva_uint16 in_column, Support::SqlData* io_data, korva_int32 in_offset,
                              korva_int32 in_maxSize) = 0;

    // Writes the current row's value of the column straight into an application buffer of
    // in_bufferLength bytes in in_form, when the result holds it so that writing it takes no
    // conversion that could warn, cut or fail; out_length receives the bytes written (without a
    // text's NUL). Otherwise DSI_DIRECT_NOT_SERVED, nothing written, and RetrieveData serves it.
    // in_fractionDigits is what a timestamp form keeps of the fraction (the C type's precision for
    // the structure, the column's for text): a value with more takes the converting road, which
    // warns of the cut.
    virtual DSIDirectResult RetrieveDirect(korva_uint16 in_column, DSIDirectForm in_form,
                                           korva_int16 in_fractionDigits, void* out_buffer,
                                           korva_int64 in_bufferLength, korva_int64& out_length)
    {
        static_cast<void>(in_column);
        static_cast<void>(in_form);
        static_cast<void>(in_fractionDigits);
        static_cast<void>(out_buffer);
        static_cast<void>(in_bufferLength);
        static_cast<void>(out_length);
        return DSI_DIRECT_NOT_SERVED;
    }

    // Whether RetrieveDirect may serve a value at all; a result that never does is not asked
    // for the bound columns of every row.
    virtual bool HasDirectRetrieval() const { return false; }

    virtual void MarkCell(korva_uint16 in_column) = 0;

    virtual DSIResultType GetResultType() = 0;

    virtual bool HasRowCount() = 0;

    // DSI_UNKNOWN_ROW_COUNT when unknown.
    virtual korva_uint32 GetRowCount() = 0;

    // The columns, owned by the result; null for a row count.
    virtual IColumns* GetSelectColumns() = 0;

    // Whether a prepared statement's columns are asked for only when the application reads them
    // (learning them costs the store a request), rather than at prepare.
    virtual bool IsDescribedOnDemand() { return false; }

    virtual void SetCursorType(DSICursorType in_cursorType) = 0;

    virtual void SetFetchRowsetSize(korva_uint32 in_rowsetSize) = 0;

    // True when the cursor now stands on a row.
    virtual bool Move(DSIDirection in_direction, korva_int32 in_offset) = 0;

    // After a move onto a row: raises the error that makes the row unreadable as a whole (its
    // values cannot be told apart), so that a block of rows marks that row alone and reads the
    // others. A result whose rows are always whole raises nothing.
    virtual void CheckCurrentRow() {}
};
} // namespace DSI
} // namespace Korva

#endif
