#include "dsi/RowStore/RowBlockProperties.h"

#include "dsi/Data/IColumn.h"
#include "dsi/Data/IColumns.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <sqlext.h>

namespace Korva
{
namespace DSI
{
using namespace Support;

namespace
{
constexpr korva_uint64 OFFSET_ENTRY_SIZE = 8;

// Bytes of the stored interval value, by its SQL type code.
korva_uint32 GetIntervalWidth(korva_int16 in_sqlType)
{
    switch (in_sqlType)
    {
    case SQL_INTERVAL_YEAR:
    case SQL_INTERVAL_MONTH:
    case SQL_INTERVAL_DAY:
    case SQL_INTERVAL_HOUR:
    case SQL_INTERVAL_MINUTE:
        return 8;
    case SQL_INTERVAL_SECOND:
    case SQL_INTERVAL_YEAR_TO_MONTH:
    case SQL_INTERVAL_DAY_TO_HOUR:
    case SQL_INTERVAL_HOUR_TO_MINUTE:
        return 12;
    case SQL_INTERVAL_DAY_TO_MINUTE:
    case SQL_INTERVAL_MINUTE_TO_SECOND:
        return 16;
    case SQL_INTERVAL_HOUR_TO_SECOND:
        return 20;
    case SQL_INTERVAL_DAY_TO_SECOND:
        return 24;
    default:
        return 0;
    }
}

korva_uint64 RoundUpTo4(korva_uint64 in_value)
{
    return (in_value + 3) & ~static_cast<korva_uint64>(3);
}
} // namespace

void RowBlockProperties::GetSlotWidth(const SqlTypeMetadata& in_metadata, korva_uint32 in_inlineLongDataSize,
                                      korva_uint8 in_bytesPerWideChar, korva_uint32& out_dataWidth,
                                      bool& out_isVariable)
{
    const bool isBinary = in_metadata.IsBinaryType();
    const bool isChar = in_metadata.IsCharacterType();
    const bool isWide = in_metadata.IsWideCharacterType();
    out_isVariable = isBinary || isChar || isWide;
    if (out_isVariable)
    {
        const korva_uint32 columnSize = in_metadata.GetColumnSize(in_metadata.GetLengthOrIntervalPrecision());
        if (in_metadata.IsLOBType())
        {
            out_dataWidth = in_inlineLongDataSize;
        }
        else if (isWide)
        {
            out_dataWidth = columnSize * in_bytesPerWideChar;
        }
        else
        {
            out_dataWidth = columnSize;
        }
        return;
    }
    const korva_int16 sqlType = in_metadata.GetSqlType();
    if (in_metadata.IsIntervalType())
    {
        out_dataWidth = GetIntervalWidth(sqlType);
    }
    else if (SQL_BIGINT == sqlType)
    {
        out_dataWidth = 8;
    }
    else if (in_metadata.IsExactNumericType())
    {
        out_dataWidth = 38;
    }
    else if (SQL_GUID == sqlType)
    {
        out_dataWidth = 20;
    }
    else if ((SQL_TIME == sqlType) || (SQL_TYPE_TIME == sqlType))
    {
        out_dataWidth = 12;
    }
    else
    {
        out_dataWidth = in_metadata.GetOctetLength();
    }
}

RowBlockProperties::RowBlockProperties(IColumns* in_columns, IColumn* in_extraColumn,
                                       korva_uint32 in_inlineLongDataSize, korva_uint8 in_bytesPerWideChar,
                                       korva_uint64 in_requestedBlockSize)
    : m_blockSize(0), m_rowSize(0), m_rowsPerBlock(0), m_offsetTableSize(0)
{
    const korva_uint16 count = (nullptr == in_columns) ? 0 : in_columns->GetColumnCount();
    for (korva_uint16 i = 0; i < count; ++i)
    {
        AddColumn(in_columns->GetColumn(i), in_inlineLongDataSize, in_bytesPerWideChar);
    }
    if (nullptr != in_extraColumn)
    {
        AddColumn(in_extraColumn, in_inlineLongDataSize, in_bytesPerWideChar);
    }
    m_rowSize = RoundUpTo4(m_rowSize);

    // Each row also costs its entry in the block's offset table.
    const korva_uint64 rowCost = m_rowSize + OFFSET_ENTRY_SIZE;
    m_rowsPerBlock = in_requestedBlockSize / rowCost;
    if (0 == m_rowsPerBlock)
    {
        m_rowsPerBlock = 1;
    }
    m_blockSize = m_rowsPerBlock * rowCost;
    m_offsetTableSize = m_rowsPerBlock * OFFSET_ENTRY_SIZE;
}

void RowBlockProperties::AddColumn(IColumn* in_column, korva_uint32 in_inlineLongDataSize,
                                   korva_uint8 in_bytesPerWideChar)
{
    korva_uint32 dataWidth = 0;
    bool isVariable = false;
    GetSlotWidth(*in_column->GetMetadata(), in_inlineLongDataSize, in_bytesPerWideChar, dataWidth,
                 isVariable);
    ColumnProperties slot;
    slot.m_offset = m_rowSize;
    slot.m_width = dataWidth + (isVariable ? VARIABLE_HEADER : FIXED_HEADER);
    slot.m_isVariable = isVariable;
    m_columns.push_back(slot);
    m_rowSize += RoundUpTo4(slot.m_width);
}
} // namespace DSI
} // namespace Korva
