// The cursor state of one Zevo result set: the buffer and row it stands on and the columns of
// that row once parsed.
#ifndef KORVA_DRAVO_DRAVORESULTSETCURRENTROWCONTEXT_H
#define KORVA_DRAVO_DRAVORESULTSETCURRENTROWCONTEXT_H

#include "TCLIService_types.h"
#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/TDWType.h"

#include <string>
#include <vector>

namespace Korva
{
namespace Dravo
{
struct DravoRowSetBuffer;
struct DravoCellRead;

// How a client reads the cells of a column of m_type; true when a piece of the value is left.
struct DravoColumnReader
{
    Support::TDWType m_type;
    bool (*m_read)(DravoCellRead& io_read);
};

struct DravoResultSetCurrentRowContext
{
    korva_uint32 m_columnCount = 0;

    // The values a row carries past its columns (the sort keys the translated road appends to its
    // select list): a text row is read by its first values, and one of any other count is
    // refused.
    korva_uint32 m_trailingValues = 0;
    std::vector<Support::TDWType> m_columnTypes;

    // Each column's reader, chosen by the client when it first reads the column (again when the
    // column's type is not the one it was chosen for).
    std::vector<DravoColumnReader> m_columnReaders;

    // Each column's described precision and scale (a decimal's value is fitted to them).
    std::vector<korva_int16> m_columnPrecisions;
    std::vector<korva_int16> m_columnScales;

    // The precision and scale of a column, in_precision and in_scale for one not described here.
    void GetDecimalShape(korva_int16 in_column, korva_int16& io_precision, korva_int16& io_scale) const
    {
        const size_t column = static_cast<size_t>(in_column);
        if ((column < m_columnPrecisions.size()) && (column < m_columnScales.size()) &&
            (0 < m_columnPrecisions[column]))
        {
            io_precision = m_columnPrecisions[column];
            io_scale = m_columnScales[column];
        }
    }

    // Not owned: the fetch thread's (or the environment table's) buffer.
    DravoRowSetBuffer* m_currentBuffer = nullptr;

    korva_int32 m_currentRow = 0;

    // Start and byte length of each column's text in the current row.
    std::vector<const char*> m_columnStarts;
    std::vector<korva_uint32> m_columnLengths;

    // Text of a character column derived from a number, kept while the column is read in pieces.
    std::vector<std::string> m_derivedTexts;

    // A key-value row of a compact block, taken out of the block to be split: the row
    // m_keyValueRowNumber of m_keyValueBuffer.
    std::vector<CLI::TColumnValue> m_keyValueRow;
    DravoRowSetBuffer* m_keyValueBuffer = nullptr;
    korva_int32 m_keyValueRowNumber = -1;
};
} // namespace Dravo
} // namespace Korva

#endif
