// The fixed row layout of one table: a slot per column and the sizes of its row blocks.
#ifndef KORVA_DSI_ROWBLOCKPROPERTIES_H
#define KORVA_DSI_ROWBLOCKPROPERTIES_H

#include "dsi/Data/ColumnProperties.h"
#include "support/KorvaTypes.h"

#include <vector>

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}
namespace DSI
{
class IColumn;
class IColumns;

// Copied by value, never shared between tables; its fields are read directly by the row block,
// the swap manager and the swap devices.
class RowBlockProperties
{
public:
    // Slots for every column of in_columns, then for in_extraColumn when not null. Long-data
    // columns keep in_inlineLongDataSize bytes, wide characters take in_bytesPerWideChar bytes.
    RowBlockProperties(IColumns* in_columns, IColumn* in_extraColumn, korva_uint32 in_inlineLongDataSize,
                       korva_uint8 in_bytesPerWideChar, korva_uint64 in_requestedBlockSize);

    // Data width and header size of a column's slot.
    static void GetSlotWidth(const Support::SqlTypeMetadata& in_metadata, korva_uint32 in_inlineLongDataSize,
                             korva_uint8 in_bytesPerWideChar, korva_uint32& out_dataWidth,
                             bool& out_isVariable);

    // Bytes ahead of a slot's value: a fixed slot's null flag; a variable slot's null flag and length.
    static constexpr korva_uint32 FIXED_HEADER = 4;
    static constexpr korva_uint32 VARIABLE_HEADER = 8;

    korva_uint64 m_blockSize;
    korva_uint64 m_rowSize;
    korva_uint64 m_rowsPerBlock;
    korva_uint64 m_offsetTableSize;
    std::vector<ColumnProperties> m_columns;

private:
    void AddColumn(IColumn* in_column, korva_uint32 in_inlineLongDataSize, korva_uint8 in_bytesPerWideChar);
};
} // namespace DSI
} // namespace Korva

#endif
