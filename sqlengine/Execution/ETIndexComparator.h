// The order of two index keys: segment by segment, ascending, NULLs first.
#ifndef KORVA_SQLENGINE_ETINDEXCOMPARATOR_H
#define KORVA_SQLENGINE_ETINDEXCOMPARATOR_H

#include "sqlengine/Execution/ETKeyPrefix.h"
#include "support/KorvaTypes.h"

#include <vector>

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}
namespace DSI
{
class DSIColumnMetadata;
}
namespace SQLEngine
{
class DSIExtCustomBehaviorProvider;
class DSIExtIndexKey;
class ICellComparator;

class ETIndexComparator
{
public:
    // One comparator per key type, the collation from the matching column description. A missing
    // provider raises "InvalidArgument"; a type without a comparator "InvalidSqlDataType".
    ETIndexComparator(const std::vector<Support::SqlTypeMetadata*>& in_types,
                      const std::vector<DSI::DSIColumnMetadata*>& in_columns,
                      DSIExtCustomBehaviorProvider* in_provider);

    ~ETIndexComparator();

    // Negative, 0 or positive.
    korva_int32 Compare(const DSIExtIndexKey* in_lhs, const DSIExtIndexKey* in_rhs) const;

    korva_uint32 GetCellComparatorCount() const { return static_cast<korva_uint32>(m_comparators.size()); }

    // A digest of the key's first segment (ETKeyPrefix), NULL lowest: where two keys' digests
    // differ they order as the digests do; else Compare decides. 0 for every key when the first
    // column has no digest.
    korva_uint64 GetPrefix(const DSIExtIndexKey* in_key) const;

    // The digest kind of the first key column.
    ETKeyPrefix::Kind GetPrefixKind() const { return m_prefixKind; }

    // The order of two present values of key column in_column.
    korva_int32 CompareValues(korva_uint32 in_column, const void* in_lhs, korva_uint32 in_lhsLength,
                              const void* in_rhs, korva_uint32 in_rhsLength) const;

private:
    ETIndexComparator(const ETIndexComparator&) = delete;
    ETIndexComparator& operator=(const ETIndexComparator&) = delete;

    void CreateComparators(const std::vector<Support::SqlTypeMetadata*>& in_types,
                           const std::vector<DSI::DSIColumnMetadata*>& in_columns,
                           DSIExtCustomBehaviorProvider* in_provider);

    std::vector<ICellComparator*> m_comparators;
    ETKeyPrefix::Kind m_prefixKind = ETKeyPrefix::NONE;
};
} // namespace SQLEngine
} // namespace Korva

#endif
