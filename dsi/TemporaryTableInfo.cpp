/*
 * Starts a table description without a bookmark and, at the end, frees the three objects it owns.
 */
#include "dsi/TemporaryTableInfo.h"

#include "dsi/IColumn.h"
#include "dsi/LongDataCacheTable.h"
#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace DSI
{
TemporaryTableInfo::TemporaryTableInfo(IColumns* in_columns)
    : m_bookmarkSize(0), m_bookmarkColumnNumber(-1), m_bookmarkValue(nullptr), m_bookmarkColumn(nullptr),
      m_columns(in_columns), m_longDataCacheTable(nullptr)
{
}

TemporaryTableInfo::~TemporaryTableInfo()
{
    // Deleting null does nothing, so members that were never filled need no check.
    delete m_longDataCacheTable;
    delete m_bookmarkValue;
    delete m_bookmarkColumn;
}
} // namespace DSI
} // namespace Korva
