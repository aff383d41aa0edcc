/*
 * Records where one key cell lies and how it is ordered, refusing a key without a comparator.
 */
#include "sqlengine/Execution/ETColumnKey.h"

#include "sqlengine/Execution/ETRowStoreErrors.h"

namespace Korva
{
namespace SQLEngine
{
// Ownership is only recorded: the class deletes nothing, so copies of a key can share one
// comparator.
ETColumnKey::ETColumnKey(korva_uint32 in_offset, const ICellComparator* in_comparator, bool in_ownsComparator,
                         bool in_hasLengthPrefix, bool in_isAscending, bool in_isNullsFirst)
    : m_offset(in_offset), m_comparator(in_comparator), m_hasLengthPrefix(in_hasLengthPrefix),
      m_ownsComparator(in_ownsComparator), m_isAscending(in_isAscending), m_isNullsFirst(in_isNullsFirst)
{
    if (nullptr == in_comparator)
    {
        ThrowETInvalidArgument("ETColumnKey", __LINE__);
    }
}
} // namespace SQLEngine
} // namespace Korva
