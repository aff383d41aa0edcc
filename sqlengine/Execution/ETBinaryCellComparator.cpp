/*
 * Orders two byte strings by memcmp over their common length, then by length, so the result is
 * exactly -1, 0 or 1.
 */
#include "sqlengine/Execution/ETBinaryCellComparator.h"

#include <algorithm>
#include <cstring>

namespace Korva
{
namespace SQLEngine
{
korva_int32 ETBinaryCellComparator::Compare(const void* in_lhs, korva_uint32 in_lhsLength, const void* in_rhs,
                                            korva_uint32 in_rhsLength) const
{
    const korva_uint32 common = std::min(in_lhsLength, in_rhsLength);
    // An empty value may come with a null pointer, which memcmp must not be given.
    if (0 != common)
    {
        const int rc = std::memcmp(in_lhs, in_rhs, common);
        if (0 != rc)
        {
            return (rc < 0) ? -1 : 1;
        }
    }
    return (in_lhsLength < in_rhsLength) ? -1 : ((in_lhsLength > in_rhsLength) ? 1 : 0);
}
} // namespace SQLEngine
} // namespace Korva
