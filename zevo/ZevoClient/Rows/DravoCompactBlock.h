// One fetched block of ZevoServer2 rows in a compact form: a small fixed-size cell per value and one
// arena holding the text of every string value. Kept from block to block, so that after the first
// few blocks fetching allocates nothing.
#ifndef KORVA_DRAVO_DRAVOCOMPACTBLOCK_H
#define KORVA_DRAVO_DRAVOCOMPACTBLOCK_H

#include "support/KorvaTypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Korva
{
namespace Dravo
{
// The member of a value union that a server set (a union that sets several keeps the first). BOOLEAN,
// since the ODBC headers define BOOL as a macro.
enum class DravoCellKind : korva_uint8
{
    NONE,
    BOOLEAN,
    BYTE,
    I16,
    I32,
    I64,
    DOUBLE,
    STRING
};

// One value: its member, whether that member carries a value (without one it is SQL NULL), and
// the value itself, or for a string where its text lies in the block's arena.
struct DravoCompactCell
{
    union
    {
        korva_int64 m_integer;
        double m_double;
        korva_uint64 m_textOffset;
    };
    korva_uint32 m_textLength;
    DravoCellKind m_kind;
    bool m_hasValue;
};

class DravoCompactBlock
{
public:
    DravoCompactBlock();
    ~DravoCompactBlock();

    DravoCompactBlock(const DravoCompactBlock&) = delete;
    DravoCompactBlock& operator=(const DravoCompactBlock&) = delete;

    // Empties the block and keeps its memory for the next one.
    void Clear();

    // Makes room for in_rows rows of in_cells cells in all, so that filling the block never
    // copies it while it grows (a copy holds the old and the new storage at once).
    void Reserve(std::size_t in_rows, std::size_t in_cells)
    {
        m_rowStarts.reserve(in_rows);
        m_cells.reserve(in_cells);
    }

    // Starts the next row; its cells are the ones added until the next row starts.
    void BeginRow() { m_rowStarts.push_back(static_cast<korva_uint32>(m_cells.size())); }

    // A new cell of the current row, with no member set.
    DravoCompactCell& AddCell()
    {
        m_cells.emplace_back();
        DravoCompactCell& cell = m_cells.back();
        cell.m_integer = 0;
        cell.m_textLength = 0;
        cell.m_kind = DravoCellKind::NONE;
        cell.m_hasValue = false;
        return cell;
    }

    // Room for in_length more bytes of text at the end of the arena; the offset of the room is
    // TextEnd() before the call. The room is counted as used.
    char* AppendText(korva_uint32 in_length);

    // Gives back the last in_length bytes of the arena (a string whose reading failed).
    void DropText(korva_uint32 in_length) { m_textSize -= in_length; }

    korva_uint64 TextEnd() const { return m_textSize; }

    std::size_t GetRowCount() const { return m_rowStarts.size(); }

    // The cells of a row and their number; in_row must be below GetRowCount().
    const DravoCompactCell* GetRow(std::size_t in_row, std::size_t& out_count) const
    {
        const std::size_t start = m_rowStarts[in_row];
        const std::size_t end = (in_row + 1 < m_rowStarts.size()) ? m_rowStarts[in_row + 1] : m_cells.size();
        out_count = end - start;
        return m_cells.data() + start;
    }

    const char* GetText(const DravoCompactCell& in_cell) const { return m_text.get() + in_cell.m_textOffset; }

private:
    std::vector<DravoCompactCell> m_cells;
    std::vector<korva_uint32> m_rowStarts;
    // Left uninitialised: every byte is written by the reader before it is read.
    std::unique_ptr<char[]> m_text;
    korva_uint64 m_textSize;
    korva_uint64 m_textCapacity;
};
} // namespace Dravo
} // namespace Korva

#endif
