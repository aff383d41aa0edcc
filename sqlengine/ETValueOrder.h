// The order in which the engine sorts, groups and picks extremes of fixed-size values. Floating
// point takes a total order there: NaN equals NaN and follows every number (+inf included), and -0
// equals 0. Conditions keep IEEE comparisons (NaN equal to nothing); only ordering and grouping
// need every value to have one place.
#ifndef KORVA_SQLENGINE_ETVALUEORDER_H
#define KORVA_SQLENGINE_ETVALUEORDER_H

#include "support/KorvaTypes.h"

#include <cmath>
#include <type_traits>

namespace Korva
{
namespace SQLEngine
{
// Negative, 0 or positive as in_lhs sorts before, with or after in_rhs.
template <typename T> inline korva_int32 ETCompareValues(const T& in_lhs, const T& in_rhs)
{
    if constexpr (std::is_floating_point_v<T>)
    {
        const bool lhsIsNan = std::isnan(in_lhs);
        const bool rhsIsNan = std::isnan(in_rhs);
        if (lhsIsNan || rhsIsNan)
        {
            return static_cast<korva_int32>(lhsIsNan) - static_cast<korva_int32>(rhsIsNan);
        }
    }
    if (in_lhs < in_rhs)
    {
        return -1;
    }
    if (in_rhs < in_lhs)
    {
        return 1;
    }
    return 0;
}
} // namespace SQLEngine
} // namespace Korva

#endif
