/*
 * Feeds a long-data cache from a relational operator. A request for more of a column's value is
 * wrapped together with the caller's value object and passed on, so the operator writes its next
 * piece straight into that object.
 */
#include "sqlengine/Execution/ETLongDataCacheTable.h"

#include "dsi/RowStore/TemporaryTableInfo.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"

namespace Korva
{
namespace SQLEngine
{
ETLongDataCacheTable::ETLongDataCacheTable(Support::AutoPtr<DSI::LongDataCacheInfo> in_cacheInfo,
                                           Support::AutoPtr<DSI::TemporaryTableInfo> in_info,
                                           ETRelationalExpr* in_source, korva_uint8 in_bytesPerWideChar,
                                           korva_uint32 in_blockSize, DSI::ISwapAssistant* in_assistant)
    : LongDataCacheTable(in_cacheInfo, in_info, in_bytesPerWideChar, in_blockSize, in_assistant),
      m_source(in_source)
{
}

bool ETLongDataCacheTable::RetrieveSourceDataToCache(korva_uint16 in_sourceColumn, Support::SqlData* io_value,
                                                     korva_int32, korva_int32)
{
    // Without a source the value given is the whole value.
    if (nullptr == m_source)
    {
        return false;
    }
    // The two unnamed arguments play no part: the source hands out its pieces in sequence, and the
    // piece size is the cache's own retrieve size.
    ETDataRequest request(io_value, 0, GetCacheRetrieveSize());
    // True means that more of the value remains, so the caller has to ask again.
    return m_source->RetrieveData(in_sourceColumn, request);
}
} // namespace SQLEngine
} // namespace Korva
