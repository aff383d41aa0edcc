// One key column as the row comparator uses it.
#ifndef KORVA_SQLENGINE_ETCOLUMNKEY_H
#define KORVA_SQLENGINE_ETCOLUMNKEY_H

#include "sqlengine/Execution/ETKeyPrefix.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
class ICellComparator;

class ETColumnKey
{
public:
    // A null comparator raises "InvalidArgument".
    ETColumnKey(korva_uint32 in_offset, const ICellComparator* in_comparator, bool in_ownsComparator,
                bool in_hasLengthPrefix, bool in_isAscending, bool in_isNullsFirst);

    // Cell offset in the row.
    korva_uint32 m_offset;
    const ICellComparator* m_comparator;

    // The cell is variable-size: length at byte 4, bytes from byte 8.
    bool m_hasLengthPrefix;
    bool m_ownsComparator;
    bool m_isAscending;

    // A NULL orders before every value in this key.
    bool m_isNullsFirst;

    // Narrow text in byte order, trailing spaces left out, as the comparator orders it: the row
    // comparator compares such cells in place instead of calling the comparator and its collator.
    bool m_isTrimmedBytes = false;

    // How a digest of the cell follows the comparator's order (NONE: no digest).
    ETKeyPrefix::Kind m_prefixKind = ETKeyPrefix::NONE;
};
} // namespace SQLEngine
} // namespace Korva

#endif
