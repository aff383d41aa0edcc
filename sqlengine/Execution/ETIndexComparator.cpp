/*
 * Orders index keys through one cell comparator per key column, built at construction and deleted
 * with the object. Compare walks the segments until one decides, while GetPrefix condenses the
 * first segment into a number that can settle a comparison sooner. In both, a segment with a null
 * pointer is a NULL and orders lowest.
 */
#include "sqlengine/Execution/ETIndexComparator.h"

#include "dsi/Data/DSIColumnMetadata.h"
#include "sqlengine/DSIExtIndexKey.h"
#include "sqlengine/Execution/ETKeySet.h"
#include "sqlengine/Execution/ETRowStoreErrors.h"
#include "sqlengine/ICellComparator.h"
#include "support/ScopeGuard.h"

namespace Korva
{
namespace SQLEngine
{
ETIndexComparator::ETIndexComparator(const std::vector<Support::SqlTypeMetadata*>& in_types,
                                     const std::vector<DSI::DSIColumnMetadata*>& in_columns,
                                     DSIExtCustomBehaviorProvider* in_provider)
{
    // Both lists are read with the same index, so they must be equally long.
    if ((nullptr == in_provider) || (in_types.size() != in_columns.size()))
    {
        ThrowETInvalidArgument("ETIndexComparator", __LINE__);
    }
    // The destructor does not run when a constructor throws, so the guard deletes the comparators
    // already made if a later column fails.
    Support::ScopeGuard undo(
        [this]()
        {
            for (ICellComparator* comparator : m_comparators)
            {
                delete comparator;
            }
        });
    CreateComparators(in_types, in_columns, in_provider);
    undo.Dismiss();
}

ETIndexComparator::~ETIndexComparator()
{
    for (ICellComparator* comparator : m_comparators)
    {
        delete comparator;
    }
}

void ETIndexComparator::CreateComparators(const std::vector<Support::SqlTypeMetadata*>& in_types,
                                          const std::vector<DSI::DSIColumnMetadata*>& in_columns,
                                          DSIExtCustomBehaviorProvider* in_provider)
{
    // With the room reserved, push_back cannot fail on allocation and lose the comparator just
    // made.
    m_comparators.reserve(in_types.size());
    for (size_t i = 0; i < in_types.size(); ++i)
    {
        m_comparators.push_back(
            ETKeySet::MakeCellComparator(in_types[i], in_columns[i]->m_collatingSequence, in_provider, true));
    }
    m_prefixKind = m_comparators.empty() ? ETKeyPrefix::NONE : ETKeyPrefix::KindOf(m_comparators[0]);
}

korva_uint64 ETIndexComparator::GetPrefix(const DSIExtIndexKey* in_key) const
{
    if ((ETKeyPrefix::NONE == m_prefixKind) || (0 == in_key->GetSegmentCount()))
    {
        return 0;
    }
    const DSIExtIndexKey::Segment& segment = in_key->GetSegment(0);
    // NULL shares 0 with the lowest possible digest, so equal digests never prove equal keys.
    return (nullptr == segment.first) ? 0 : ETKeyPrefix::Of(m_prefixKind, segment.first, segment.second);
}

korva_int32 ETIndexComparator::CompareValues(korva_uint32 in_column, const void* in_lhs,
                                             korva_uint32 in_lhsLength, const void* in_rhs,
                                             korva_uint32 in_rhsLength) const
{
    return m_comparators[in_column]->Compare(in_lhs, in_lhsLength, in_rhs, in_rhsLength);
}

korva_int32 ETIndexComparator::Compare(const DSIExtIndexKey* in_lhs, const DSIExtIndexKey* in_rhs) const
{
    // The left key sets the count, and the right one needs at least as many segments. A shorter
    // left key matches on its leading columns: (5) against (5, 7) gives 0.
    const korva_uint32 count = in_lhs->GetSegmentCount();
    for (korva_uint32 i = 0; i < count; ++i)
    {
        const DSIExtIndexKey::Segment& lhs = in_lhs->GetSegment(i);
        const DSIExtIndexKey::Segment& rhs = in_rhs->GetSegment(i);
        if (nullptr == lhs.first)
        {
            if (nullptr != rhs.first)
            {
                return -1;
            }
            // Two NULLs tie and the next column decides: (NULL, 3) orders before (NULL, 5) in an
            // ascending integer column.
            continue;
        }
        if (nullptr == rhs.first)
        {
            return 1;
        }
        const korva_int32 rc = m_comparators[i]->Compare(lhs.first, lhs.second, rhs.first, rhs.second);
        if (0 != rc)
        {
            return rc;
        }
    }
    return 0;
}
} // namespace SQLEngine
} // namespace Korva
