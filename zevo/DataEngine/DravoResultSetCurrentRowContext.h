// The cursor state of one Zevo result set: the buffer and row it stands on and the columns of
// that row once parsed.
#ifndef KORVA_DRAVO_DRAVORESULTSETCURRENTROWCONTEXT_H
#define KORVA_DRAVO_DRAVORESULTSETCURRENTROWCONTEXT_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/TDWType.h"

#include <vector>

namespace Korva
{
namespace Dravo
{
struct DravoRowSetBuffer;

struct DravoResultSetCurrentRowContext
{
    korva_uint32 m_columnCount = 0;
    std::vector<Support::TDWType> m_columnTypes;

    // Not owned: the fetch thread's (or the environment table's) buffer.
    DravoRowSetBuffer* m_currentBuffer = nullptr;

    korva_int32 m_currentRow = 0;

    // Start and byte length of each column's text in the current row.
    std::vector<const char*> m_columnStarts;
    std::vector<korva_uint32> m_columnLengths;
};
} // namespace Dravo
} // namespace Korva

#endif
