/*
 * Runs a forward-only cursor on two hooks that a derived class implements, MoveToNextRow and
 * DoCloseCursor. Move checks the direction, updates the started flag and the row counter, and then
 * lets the hook fetch the row. CloseCursor resets both before calling its hook, so the next Move
 * counts as the first again. The data-needed flags are independent of the cursor and survive a
 * close.
 */
#include "dsi/Data/DSISimpleResultSet.h"

#include "dsi/Data/IColumns.h"
#include "dsi/Diagnostics/DSIException.h"
#include "support/NumberConverter.h"

#include <vector>

namespace Korva
{
namespace DSI
{
using Support::korva_wstring;

DSISimpleResultSet::DSISimpleResultSet() : m_isStarted(false), m_rowCounter(0) {}

DSISimpleResultSet::~DSISimpleResultSet() {}

void DSISimpleResultSet::CloseCursor()
{
    m_isStarted = false;
    m_rowCounter = 0;
    DoCloseCursor();
}

void DSISimpleResultSet::SetDataNeeded(korva_uint16 in_column, bool in_isDataNeeded)
{
    if (in_column >= m_dataNeeded.size())
    {
        IColumns* columns = GetSelectColumns();
        size_t count = (nullptr == columns) ? 0 : columns->GetColumnCount();
        // A column beyond the description still gets its flag rather than a write past the end.
        if (in_column >= count)
        {
            count = static_cast<size_t>(in_column) + 1;
        }
        // With 3 columns described, column 1 gives 3 flags and column 5 gives 6; new flags start
        // at 0 and existing ones keep their value.
        m_dataNeeded.resize(count, 0);
    }
    m_dataNeeded[in_column] = in_isDataNeeded ? 1 : 0;
}

bool DSISimpleResultSet::GetDataNeeded(korva_uint16 in_column)
{
    // A column without a flag counts as not needed, and asking does not grow the vector.
    return (in_column < m_dataNeeded.size()) && (0 != m_dataNeeded[in_column]);
}

void DSISimpleResultSet::MarkCell(korva_uint16 in_column)
{
    throw DSIException(korva_wstring("CellmarkingNotSupported"), -1, -1);
}

DSIResultType DSISimpleResultSet::GetResultType()
{
    return DSI_RESULT_SET;
}

void DSISimpleResultSet::SetCursorType(DSICursorType in_cursorType)
{
    if (DSI_FORWARD_ONLY != in_cursorType)
    {
        std::vector<korva_wstring> params;
        params.push_back(Support::NumberConverter::ConvertInt32ToWString(in_cursorType));
        throw DSIException(korva_wstring("CursorTypeNotSupported"), params, -1, -1);
    }
}

void DSISimpleResultSet::SetFetchRowsetSize(korva_uint32 in_rowsetSize) {}

bool DSISimpleResultSet::Move(DSIDirection in_direction, korva_int32 in_offset)
{
    if (DSI_DIR_NEXT != in_direction)
    {
        std::vector<korva_wstring> params;
        params.push_back(Support::NumberConverter::ConvertInt32ToWString(in_direction));
        throw DSIException(korva_wstring("ResultSetTraverseDirNotSupported"), params, -1, -1);
    }
    // The first move leaves the counter at 0 and the next two make it 1 and 2. It changes before
    // the hook runs, so a later move that finds no row is counted too.
    if (!m_isStarted)
    {
        m_isStarted = true;
        m_rowCounter = 0;
    }
    else
    {
        ++m_rowCounter;
    }
    return MoveToNextRow();
}
} // namespace DSI
} // namespace Korva
