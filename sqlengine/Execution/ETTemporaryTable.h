// An engine temporary table that knows its source operator: it reads the rest of a long value
// from the source by the row's bookmark, or keeps the whole value in a long-data cache table.
#ifndef KORVA_SQLENGINE_ETTEMPORARYTABLE_H
#define KORVA_SQLENGINE_ETTEMPORARYTABLE_H

#include "dsi/RowStore/TemporaryTable.h"

#include <map>

namespace Korva
{
namespace SQLEngine
{
class ETRelationalExpr;

class ETTemporaryTable : public DSI::TemporaryTable
{
public:
    // The source (may be null) is not owned and must outlive the table.
    ETTemporaryTable(Support::AutoPtr<DSI::TemporaryTableInfo> in_info, ETRelationalExpr* in_source,
                     korva_uint8 in_bytesPerWideChar, korva_uint32 in_blockSize,
                     DSI::ISwapAssistant* in_assistant);

    // Also forgets the row whose bookmark was written.
    void CloseCursor() override;

    // Table column in_column reads source column in_sourceColumn; an existing entry stays.
    void SetMappedIndex(korva_uint16 in_column, korva_uint16 in_sourceColumn);

    bool RetrieveDataFromSource(korva_uint16 in_column, Support::SqlData* io_value, korva_int32 in_offset,
                                korva_int32 in_maxSize) override;

    void WriteDataToCacheFromSource(korva_uint16 in_column, korva_uint16 in_sourceColumn,
                                    Support::SqlData* in_value, korva_uint32 in_offset) override;

    // Copies the value into the long-data cache table when there is one.
    bool KeepWholeValue(korva_uint16 in_column, Support::SqlData* in_value) override;

protected:
    // The source column of a table column.
    korva_uint16 MapColumn(korva_uint16 in_column, korva_uint16 in_default) const;

    // Writes the bookmark that ties the row being written to its long values, once per row.
    void WriteBookmark();

    // The row being written.
    korva_uint64 GetWrittenRow() const;

    ETRelationalExpr* m_source;
    std::map<korva_uint16, korva_uint16> m_columnMap;

    // The row whose bookmark is written; none (all ones) at first.
    korva_uint64 m_bookmarkRow;
};
} // namespace SQLEngine
} // namespace Korva

#endif
