#include "SQLEngine/DSIExtSimpleResultSet.h"

#include "dsi/Diagnostics/DSIException.h"

#include <string>

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

DSIExtSimpleResultSet::DSIExtSimpleResultSet() : m_currentRow(-1) {}

DSIExtSimpleResultSet::~DSIExtSimpleResultSet() {}

bool DSIExtSimpleResultSet::Move(DSI::DSIDirection in_direction, korva_int32)
{
    if (in_direction != DSI::DSI_DIR_NEXT)
    {
        throw DSI::DSIException(korva_wstring("ResultSetTraverseDirNotSupported"),
                                {korva_wstring(std::to_string(in_direction).c_str())}, -1, -1);
    }
    ++m_currentRow;
    return MoveToNextRow();
}

void DSIExtSimpleResultSet::SetCursorType(DSI::DSICursorType in_cursorType)
{
    if (in_cursorType != DSI::DSI_FORWARD_ONLY)
    {
        throw DSI::DSIException(korva_wstring("CursorTypeNotSupported"),
                                {korva_wstring(std::to_string(in_cursorType).c_str())}, -1, -1);
    }
}

void DSIExtSimpleResultSet::CloseCursor()
{
    m_currentRow = -1;
    DoCloseCursor();
}

void DSIExtSimpleResultSet::Reset()
{
    MoveToBeforeFirstRow();
    m_currentRow = -1;
}

void DSIExtSimpleResultSet::SetDataNeeded(korva_uint16 in_column, bool in_isDataNeeded)
{
    if (in_column >= m_dataNeeded.size())
    {
        m_dataNeeded.resize(static_cast<size_t>(in_column) + 1, 0);
    }
    m_dataNeeded[in_column] = in_isDataNeeded ? 1 : 0;
}

bool DSIExtSimpleResultSet::GetDataNeeded(korva_uint16 in_column)
{
    return in_column < m_dataNeeded.size() && m_dataNeeded[in_column] != 0;
}
} // namespace SQLEngine
} // namespace Korva
