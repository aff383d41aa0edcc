/*
 * Hands each comparison to a shared collator, whose presence is checked once at construction so
 * that Compare can call it unchecked.
 */
#include "sqlengine/Execution/ETCharCellComparator.h"

#include "sqlengine/Execution/ETRowStoreErrors.h"

namespace Korva
{
namespace SQLEngine
{
// Sharing ownership keeps the collator alive for as long as this comparator.
ETCharCellComparator::ETCharCellComparator(Support::SharedPtr<ICollator> in_collator)
    : m_collator(in_collator)
{
    if (nullptr == m_collator.Get())
    {
        ThrowETInvalidArgument("ETCharCellComparator", __LINE__);
    }
}

korva_int32 ETCharCellComparator::Compare(const void* in_lhs, korva_uint32 in_lhsLength, const void* in_rhs,
                                          korva_uint32 in_rhsLength) const
{
    return m_collator.Get()->Compare(in_lhs, in_lhsLength, in_rhs, in_rhsLength);
}
} // namespace SQLEngine
} // namespace Korva
