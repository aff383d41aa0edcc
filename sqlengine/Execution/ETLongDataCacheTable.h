// The long-data cache table whose values are pulled from the source operator.
#ifndef KORVA_SQLENGINE_ETLONGDATACACHETABLE_H
#define KORVA_SQLENGINE_ETLONGDATACACHETABLE_H

#include "dsi/RowStore/LongDataCacheTable.h"

namespace Korva
{
namespace SQLEngine
{
class ETRelationalExpr;

class ETLongDataCacheTable : public DSI::LongDataCacheTable
{
public:
    // The source (may be null: the values written are whole) is not owned and must outlive the table.
    ETLongDataCacheTable(Support::AutoPtr<DSI::LongDataCacheInfo> in_cacheInfo,
                         Support::AutoPtr<DSI::TemporaryTableInfo> in_info, ETRelationalExpr* in_source,
                         korva_uint8 in_bytesPerWideChar, korva_uint32 in_blockSize,
                         DSI::ISwapAssistant* in_assistant);

    // The next piece of the source's current value, at most the retrieve size; the offset and size
    // given are not used.
    bool RetrieveSourceDataToCache(korva_uint16 in_sourceColumn, Support::SqlData* io_value,
                                   korva_int32 in_offset, korva_int32 in_maxSize) override;

private:
    ETRelationalExpr* m_source;
};
} // namespace SQLEngine
} // namespace Korva

#endif
