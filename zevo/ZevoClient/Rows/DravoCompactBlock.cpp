/*
 * Manages the block's storage: clearing keeps the capacity, and growing moves the text arena, so a
 * pointer into it lasts only until an AppendText that needs more room.
 */
#include "zevo/ZevoClient/Rows/DravoCompactBlock.h"

#include <algorithm>
#include <cstring>

namespace Korva
{
namespace Dravo
{
DravoCompactBlock::DravoCompactBlock() : m_textSize(0), m_textCapacity(0) {}

DravoCompactBlock::~DravoCompactBlock() = default;

void DravoCompactBlock::Clear()
{
    m_cells.clear();
    m_rowStarts.clear();
    m_textSize = 0;
}

char* DravoCompactBlock::AppendText(korva_uint32 in_length)
{
    const korva_uint64 needed = m_textSize + in_length;
    if (needed > m_textCapacity)
    {
        // A full 4096-byte arena asked for 10 more bytes doubles to 8192; asked for 10000, it gets
        // exactly 14096.
        const korva_uint64 capacity =
            std::max<korva_uint64>(needed, std::max<korva_uint64>(4096, m_textCapacity * 2));
        std::unique_ptr<char[]> grown(new char[capacity]);
        if (m_textSize > 0)
        {
            std::memcpy(grown.get(), m_text.get(), m_textSize);
        }
        m_text = std::move(grown);
        m_textCapacity = capacity;
    }
    char* room = m_text.get() + m_textSize;
    m_textSize = needed;
    return room;
}
} // namespace Dravo
} // namespace Korva
