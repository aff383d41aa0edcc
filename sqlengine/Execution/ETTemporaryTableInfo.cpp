/*
 * Decides how a temporary table keeps values too long for its rows. Both constructors flag the
 * columns from their metadata; the first then picks between the source's bookmarks and a cache
 * table of copied values, while the second takes a cache ready made. Both finish in
 * AddBookmarkColumn, which needs the final bookmark size, unless the first finds nothing it can
 * keep and returns early. The results stay in members inherited from TemporaryTableInfo.
 */
#include "sqlengine/Execution/ETTemporaryTableInfo.h"

#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/IColumn.h"
#include "dsi/Data/IColumns.h"
#include "dsi/RowStore/MemoryManager.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "sqlengine/Execution/ETLongDataCacheTable.h"
#include "sqlengine/Execution/ETMSSwapAssistant.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <sqlext.h>

namespace Korva
{
namespace SQLEngine
{
using namespace DSI;
using namespace Support;

namespace
{
constexpr korva_uint32 CACHE_BLOCK_SIZE = 16384;
constexpr korva_uint8 BYTES_PER_WIDE_CHAR = 2;
} // namespace

ETTemporaryTableInfo::ETTemporaryTableInfo(IColumns* in_columns, ETRelationalExpr* in_source,
                                           bool in_useLongDataCache)
    : TemporaryTableInfo(in_columns)
{
    const korva_uint16 count = in_columns->GetColumnCount();
    m_longDataFlags.assign(count, LONG_DATA_NONE);
    bool hasLongData = false;
    bool hasBeyondCell = false;
    for (korva_uint16 column = 0; column < count; ++column)
    {
        m_longDataFlags[column] = GetLongDataFlag(*in_columns->GetColumn(column)->GetMetadata());
        hasLongData = hasLongData || (LONG_DATA_IN_SOURCE == m_longDataFlags[column]);
        hasBeyondCell = hasBeyondCell || (LONG_DATA_BEYOND_CELL == m_longDataFlags[column]);
    }
    if (!(hasLongData || hasBeyondCell))
    {
        // No bookmark column is made, so rows hold the table's own columns alone.
        return;
    }
    // Without a source a long value keeps the row's bytes alone (nothing can read it again); text
    // and binary longer than their cells are kept whole in a cache of the table's own.
    if ((nullptr == in_source) && hasLongData)
    {
        // One LONG_DATA_IN_SOURCE column without a source is enough to end here, even if other
        // columns are flagged LONG_DATA_BEYOND_CELL.
        return;
    }
    // With an 8-byte source bookmark, no LONG_DATA_BEYOND_CELL column and in_useLongDataCache
    // false, the block below is skipped and the bookmark column is 8 bytes wide. Size 0, also used
    // for a null source, forces the cache, whose own size then replaces this one.
    m_bookmarkSize = (nullptr == in_source) ? 0 : in_source->GetBookmarkSize();
    // A value longer than its cell can only be kept in the cache: the source's bookmark would read
    // it again, but the comparators read whole values from the cache alone.
    if (in_useLongDataCache || hasBeyondCell || (0 == m_bookmarkSize))
    {
        AutoPtr<LongDataCacheInfo> cacheInfo(LongDataCacheTable::Prepare(in_columns));
        // This info points at the columns inside cacheInfo, so cacheInfo has to be made first.
        AutoPtr<TemporaryTableInfo> cacheTableInfo(new TemporaryTableInfo(&cacheInfo->m_columns));
        ISwapAssistant* assistant =
            new ETMSSwapAssistant(MemoryManager::GetInstance()->ChooseRowBlockCount(4));
        ETLongDataCacheTable* cache = new ETLongDataCacheTable(
            cacheInfo, cacheTableInfo, in_source, BYTES_PER_WIDE_CHAR, CACHE_BLOCK_SIZE, assistant);
        delete m_longDataCacheTable;
        m_longDataCacheTable = cache;
        m_bookmarkSize = cache->GetBookmarkSize();
    }
    AddBookmarkColumn(m_bookmarkSize);
}

// in_cache must not be null, because its bookmark size is read without a test. The bookmark column
// is added even when no column turns out to be flagged.
ETTemporaryTableInfo::ETTemporaryTableInfo(IColumns* in_columns, LongDataCacheTable* in_cache)
    : TemporaryTableInfo(in_columns)
{
    m_longDataCacheTable = in_cache;
    const korva_uint16 count = in_columns->GetColumnCount();
    m_longDataFlags.assign(count, LONG_DATA_NONE);
    for (korva_uint16 column = 0; column < count; ++column)
    {
        m_longDataFlags[column] = GetLongDataFlag(*in_columns->GetColumn(column)->GetMetadata());
    }
    m_bookmarkSize = in_cache->GetBookmarkSize();
    AddBookmarkColumn(m_bookmarkSize);
}

void ETTemporaryTableInfo::AddBookmarkColumn(korva_uint16 in_size)
{
    AutoPtr<SqlTypeMetadata> type(
        SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(SQL_BINARY, false,
                                                                                        TDW_BUFFER_OWNED));
    type->SetLengthOrIntervalPrecision(in_size);
    AutoPtr<DSIColumnMetadata> description(new DSIColumnMetadata());
    description->m_columnLength = in_size;
    SqlTypeMetadata* typePtr = type.Detach();
    DSIResultSetColumn* bookmarkColumn = new DSIResultSetColumn(typePtr, description.Detach());
    m_bookmarkColumn = bookmarkColumn;
    AutoPtr<SqlData> value = SingletonWrapperT<SqlDataFactory>::s_instance->CreateNewSqlData(typePtr);
    value->SetLength(in_size);
    m_bookmarkValue = value.Detach();
    // Columns count from 0, so in a table of 3 columns the bookmark gets number 3, one past the
    // last.
    m_bookmarkColumnNumber = static_cast<korva_int16>(m_columns->GetColumnCount());
}
} // namespace SQLEngine
} // namespace Korva
