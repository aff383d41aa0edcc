#include "SQLEngine/DSIExtCollator.h"

#include <algorithm>
#include <cstring>

namespace Korva
{
namespace SQLEngine
{
korva_int32 DSIExtCollator::Compare(const void* in_lhs, korva_uint32 in_lhsLength, const void* in_rhs,
                                    korva_uint32 in_rhsLength) const
{
    const korva_uint32 common = std::min(in_lhsLength, in_rhsLength);
    if (common > 0)
    {
        const int result = std::memcmp(in_lhs, in_rhs, common);
        if (0 != result)
        {
            return (result < 0) ? -1 : 1;
        }
    }
    if (in_lhsLength == in_rhsLength)
    {
        return 0;
    }
    return (in_lhsLength < in_rhsLength) ? -1 : 1;
}
} // namespace SQLEngine
} // namespace Korva
