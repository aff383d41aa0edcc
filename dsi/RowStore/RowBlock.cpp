#include "dsi/RowStore/RowBlock.h"

#include "dsi/RowStore/RowBlockProperties.h"
#include "dsi/RowStore/RowStoreErrors.h"
#include "support/TypedDataWrapper/SqlData.h"

#include <cstring>
#include <new>

namespace Korva
{
namespace DSI
{
using namespace Support;

RowBlock::RowBlock(korva_uint64 in_blockIndex, const RowBlockProperties& in_layout)
    : m_blockIndex(in_blockIndex), m_currentRowOffset(0), m_rowCount(0), m_firstRow(0),
      m_buffer(new (std::nothrow) char[in_layout.m_blockSize]), m_layout(in_layout), m_isChanged(true)
{
}

RowBlock::~RowBlock()
{
    delete[] m_buffer;
}

bool RowBlock::AppendRow(korva_uint64 in_row)
{
    if (0 != m_rowCount)
    {
        if ((in_row != m_firstRow + m_rowCount) || (m_rowCount >= m_layout.m_rowsPerBlock))
        {
            return false;
        }
    }
    else
    {
        m_firstRow = in_row;
    }
    const korva_uint64 offset = m_layout.m_offsetTableSize + m_rowCount * m_layout.m_rowSize;
    std::memcpy(m_buffer + m_rowCount * sizeof(korva_uint64), &offset, sizeof(offset));
    std::memset(m_buffer + offset, 0, m_layout.m_rowSize);
    m_currentRowOffset = offset;
    ++m_rowCount;
    m_isChanged = true;
    return true;
}

bool RowBlock::MoveToRow(korva_uint64 in_row)
{
    if ((in_row < m_firstRow) || (in_row >= m_firstRow + m_rowCount))
    {
        return false;
    }
    std::memcpy(&m_currentRowOffset, m_buffer + (in_row - m_firstRow) * sizeof(korva_uint64),
                sizeof(m_currentRowOffset));
    return true;
}

void RowBlock::Reset(korva_uint64 in_blockIndex)
{
    m_blockIndex = in_blockIndex;
    m_currentRowOffset = 0;
    m_rowCount = 0;
    m_firstRow = 0;
    m_isChanged = true;
}

bool RowBlock::Update(korva_uint64 in_blockIndex, korva_int64 in_bytes)
{
    if ((in_bytes <= 0) || (static_cast<korva_uint64>(in_bytes) <= m_layout.m_offsetTableSize))
    {
        return false;
    }
    const korva_uint64 rowBytes = static_cast<korva_uint64>(in_bytes) - m_layout.m_offsetTableSize;
    if ((0 != rowBytes % m_layout.m_rowSize) || (rowBytes / m_layout.m_rowSize > m_layout.m_rowsPerBlock))
    {
        return false;
    }
    m_rowCount = rowBytes / m_layout.m_rowSize;
    m_blockIndex = in_blockIndex;
    m_firstRow = m_blockIndex * m_layout.m_rowsPerBlock;
    m_currentRowOffset = m_layout.m_offsetTableSize;
    m_isChanged = false;
    return true;
}

void RowBlock::CheckCell(korva_uint16 in_column, korva_int64 in_offset) const
{
    if (in_column >= m_layout.m_columns.size())
    {
        ThrowRowStoreError("SwapInvalidColumnNum");
    }
    if ((in_offset < 0) || (in_offset >= static_cast<korva_int64>(m_layout.m_columns[in_column].m_width)))
    {
        ThrowRowStoreError("SwapInvalidOffset");
    }
}

const char* RowBlock::GetCell(korva_uint16 in_column) const
{
    CheckCell(in_column, 0);
    return m_buffer + m_currentRowOffset + m_layout.m_columns[in_column].m_offset;
}

bool RowBlock::WriteData(korva_uint16 in_column, const void* in_data, korva_uint32 in_length,
                         korva_uint32 in_offset)
{
    CheckCell(in_column, in_offset);
    m_isChanged = true;
    const ColumnProperties& slot = m_layout.m_columns[in_column];
    char* cell = m_buffer + m_currentRowOffset + slot.m_offset;
    if (nullptr == in_data)
    {
        cell[0] = 0;
        return false;
    }
    cell[0] = 1;
    if (!slot.m_isVariable)
    {
        const korva_uint32 room = slot.m_width - RowBlockProperties::FIXED_HEADER;
        const korva_uint32 length = (in_length < room) ? in_length : room;
        char* to = cell + RowBlockProperties::FIXED_HEADER;
        // An integer or a double, the most written cells of all, is copied inline, not by a call.
        if (sizeof(korva_uint32) == length)
        {
            std::memcpy(to, in_data, sizeof(korva_uint32));
        }
        else if (sizeof(korva_uint64) == length)
        {
            std::memcpy(to, in_data, sizeof(korva_uint64));
        }
        else
        {
            std::memcpy(to, in_data, length);
        }
        return false;
    }
    const korva_uint32 room = slot.m_width - RowBlockProperties::VARIABLE_HEADER;
    korva_uint32 stored = 0;
    bool isCut = false;
    if (static_cast<korva_uint64>(in_offset) + in_length <= room)
    {
        std::memcpy(cell + RowBlockProperties::VARIABLE_HEADER + in_offset, in_data, in_length);
        stored = in_offset + in_length;
    }
    else
    {
        // An offset inside the header's last bytes copies nothing and keeps the cell full.
        if (in_offset < room)
        {
            std::memcpy(cell + RowBlockProperties::VARIABLE_HEADER + in_offset, in_data, room - in_offset);
        }
        stored = room;
        isCut = true;
    }
    std::memcpy(cell + RowBlockProperties::FIXED_HEADER, &stored, sizeof(stored));
    return isCut;
}

bool RowBlock::WriteData(korva_uint16 in_column, SqlData* in_value, korva_uint32 in_offset)
{
    if (in_value->IsNull())
    {
        return WriteData(in_column, nullptr, 0, in_offset);
    }
    const void* data = in_value->GetBuffer();
    // An empty value is not NULL; give the cell a non-null source for its zero bytes.
    static const char empty = 0;
    return WriteData(in_column, (nullptr == data) ? &empty : data, in_value->GetLength(), in_offset);
}

bool RowBlock::RetrieveData(korva_uint16 in_column, SqlData* io_value, korva_int32 in_offset,
                            korva_int32 in_maxSize)
{
    CheckCell(in_column, in_offset);
    const ColumnProperties& slot = m_layout.m_columns[in_column];
    const char* cell = m_buffer + m_currentRowOffset + slot.m_offset;
    if (0 == cell[0])
    {
        io_value->SetNull(true);
        return false;
    }
    if (!slot.m_isVariable)
    {
        std::memcpy(io_value->GetBuffer(), cell + RowBlockProperties::FIXED_HEADER,
                    slot.m_width - RowBlockProperties::FIXED_HEADER);
        return false;
    }
    korva_uint32 stored = 0;
    std::memcpy(&stored, cell + RowBlockProperties::FIXED_HEADER, sizeof(stored));
    if (stored < static_cast<korva_uint32>(in_offset))
    {
        ThrowRowStoreError("SwapInvalidOffset");
    }
    const korva_uint32 remaining = stored - static_cast<korva_uint32>(in_offset);
    korva_uint32 piece = remaining;
    bool hasMore = false;
    if ((in_maxSize >= 0) && (static_cast<korva_uint32>(in_maxSize) < remaining))
    {
        piece = static_cast<korva_uint32>(in_maxSize);
        hasMore = true;
    }
    io_value->SetLength(piece);
    if (0 != piece)
    {
        std::memcpy(io_value->GetBuffer(), cell + RowBlockProperties::VARIABLE_HEADER + in_offset, piece);
    }
    return hasMore;
}
} // namespace DSI
} // namespace Korva
