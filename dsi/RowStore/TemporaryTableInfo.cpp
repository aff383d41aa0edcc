/*
 * Sorts column types into the long-data flags and frees the long-data helpers that a temporary
 * table's info owns.
 */
#include "dsi/RowStore/TemporaryTableInfo.h"

#include "dsi/Data/IColumn.h"
#include "dsi/RowStore/LongDataCacheTable.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

namespace Korva
{
namespace DSI
{
TemporaryTableInfo::TemporaryTableInfo(IColumns* in_columns)
    : m_bookmarkSize(0), m_bookmarkColumnNumber(-1), m_bookmarkValue(nullptr), m_bookmarkColumn(nullptr),
      m_columns(in_columns), m_longDataCacheTable(nullptr)
{
}

korva_uint8 TemporaryTableInfo::GetLongDataFlag(const Support::SqlTypeMetadata& in_type)
{
    // Long data is tested first, so a type that also passes the character or binary tests still
    // gets LONG_DATA_IN_SOURCE.
    if (in_type.IsLOBType())
    {
        return LONG_DATA_IN_SOURCE;
    }
    if (in_type.IsCharacterType() || in_type.IsWideCharacterType() || in_type.IsBinaryType())
    {
        return LONG_DATA_BEYOND_CELL;
    }
    return LONG_DATA_NONE;
}

TemporaryTableInfo::~TemporaryTableInfo()
{
    // A helper that was never set is null, and deleting null does nothing.
    delete m_longDataCacheTable;
    delete m_bookmarkValue;
    delete m_bookmarkColumn;
}
} // namespace DSI
} // namespace Korva
