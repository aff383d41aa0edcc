/*
 * Answers the result interface for results that hold only a count. Cursor and data calls go
 * through one throwing helper, cell marking throws its own error key, and the type and column
 * queries return normally. The count itself is left to a derived class such as
 * DSISimpleRowCountResult.
 */
#include "dsi/Data/DSIRowCountResult.h"

#include "dsi/Diagnostics/DSIException.h"

namespace Korva
{
namespace DSI
{
using Support::korva_wstring;

DSIRowCountResult::DSIRowCountResult() {}

DSIRowCountResult::~DSIRowCountResult() {}

void DSIRowCountResult::ThrowNotOnRowCount()
{
    throw DSIException(korva_wstring("CannotPerformCursorOrDataRetrievalOperationOnRowCountResult"), -1, -1);
}

void DSIRowCountResult::CloseCursor()
{
    ThrowNotOnRowCount();
}

void DSIRowCountResult::SetDataNeeded(korva_uint16 in_column, bool in_isDataNeeded)
{
    ThrowNotOnRowCount();
}

bool DSIRowCountResult::GetDataNeeded(korva_uint16 in_column)
{
    // The helper is declared noreturn, so this and the other bool methods need no return
    // statement.
    ThrowNotOnRowCount();
}

bool DSIRowCountResult::RetrieveData(korva_uint16 in_column, Support::SqlData* io_data, korva_int32 in_offset,
                                     korva_int32 in_maxSize)
{
    ThrowNotOnRowCount();
}

void DSIRowCountResult::MarkCell(korva_uint16 in_column)
{
    throw DSIException(korva_wstring("CellmarkingNotSupported"), -1, -1);
}

DSIResultType DSIRowCountResult::GetResultType()
{
    return DSI_ROW_COUNT;
}

IColumns* DSIRowCountResult::GetSelectColumns()
{
    // There are no columns to describe, so a caller has to test for null before using the pointer.
    return nullptr;
}

void DSIRowCountResult::SetCursorType(DSICursorType in_cursorType)
{
    ThrowNotOnRowCount();
}

void DSIRowCountResult::SetFetchRowsetSize(korva_uint32 in_rowsetSize)
{
    ThrowNotOnRowCount();
}

bool DSIRowCountResult::Move(DSIDirection in_direction, korva_int32 in_offset)
{
    ThrowNotOnRowCount();
}
} // namespace DSI
} // namespace Korva
