// Reading one cell into a column's value: a reader per column type, chosen once for a column and
// called for each of its cells, so that a fetch does not decide the type again per cell. A
// ZevoServer2 cell is a typed value; a ZevoServer1 cell is a field of its row's text, read as a
// text cell where that reads it alike (characters, decimals, timestamps).
#ifndef KORVA_DRAVO_DRAVOCOLUMNREADERS_H
#define KORVA_DRAVO_DRAVOCOLUMNREADERS_H

#include "support/KorvaTypes.h"
#include "zevo/ZevoClient/Rows/DravoResultSetCurrentRowContext.h"
#include "zevo/ZevoClient/Rows/DravoRetrievalCell.h"

namespace Korva
{
namespace Support
{
class IWarningListener;
class SqlData;
} // namespace Support

namespace Dravo
{
// One cell to read into its column's value.
struct DravoCellRead
{
    DravoRetrievalCell& m_cell;
    Support::SqlData& m_data;

    // A character or binary column's piece: the bytes from m_offset, at most m_maxSize of them
    // (all when negative).
    korva_int32 m_offset;
    korva_int32 m_maxSize;

    DravoResultSetCurrentRowContext& m_context;
    korva_int32 m_row;
    korva_int16 m_column;

    // Where the converters post their warnings.
    Support::IWarningListener& m_listener;

    // The scale of a decimal column described without one.
    korva_int16 m_defaultScale;
};

// The reader of a column of the type. A type no ZevoServer2 column has gets a reader that raises
// DravoUnknownType for each cell.
DravoColumnReader ChooseDravoColumnReader(Support::TDWType in_type);

// The reader of a ZevoServer1 column of the type, its cell a text cell holding the field (never the
// null marker, which the client reads as NULL whatever the type). A type the client does not read
// gets a reader that raises DravoUnknownType for each cell.
DravoColumnReader ChooseDravoTextColumnReader(Support::TDWType in_type);

// Chooses the column's reader with in_choose and keeps it in the context (the first read of a
// column, or one after its type changed).
const DravoColumnReader& ChooseHeldDravoColumnReader(DravoResultSetCurrentRowContext& io_context,
                                                     size_t in_column,
                                                     DravoColumnReader (*in_choose)(Support::TDWType));

// The reader the row context holds for the column, chosen by in_choose the first time the column
// is read and again only when the column's type has changed since. Inline: every cell asks.
inline const DravoColumnReader& HeldDravoColumnReader(DravoResultSetCurrentRowContext& io_context,
                                                      size_t in_column,
                                                      DravoColumnReader (*in_choose)(Support::TDWType))
{
    const std::vector<DravoColumnReader>& readers = io_context.m_columnReaders;
    if ((in_column < readers.size()) && (readers[in_column].m_type == io_context.m_columnTypes[in_column]))
    {
        return readers[in_column];
    }
    return ChooseHeldDravoColumnReader(io_context, in_column, in_choose);
}
} // namespace Dravo
} // namespace Korva

#endif
