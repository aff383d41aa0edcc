// Fixed-size values compared in the engine's value order, read where they are stored.
#ifndef KORVA_SQLENGINE_ETCELLCOMPARATORT_H
#define KORVA_SQLENGINE_ETCELLCOMPARATORT_H

#include "sqlengine/ETValueOrder.h"
#include "sqlengine/ICellComparator.h"

#include <cstring>

namespace Korva
{
namespace SQLEngine
{
template <typename T> class ETCellComparatorT : public ICellComparator
{
public:
    // The lengths play no part; NaN has its one place after every number.
    korva_int32 Compare(const void* in_lhs, korva_uint32, const void* in_rhs, korva_uint32) const override
    {
        // Cells are only 4-byte aligned: copy rather than read through a cast pointer.
        T lhs;
        T rhs;
        std::memcpy(static_cast<void*>(&lhs), in_lhs, sizeof(T));
        std::memcpy(static_cast<void*>(&rhs), in_rhs, sizeof(T));
        return ETCompareValues(lhs, rhs);
    }
};
} // namespace SQLEngine
} // namespace Korva

#endif
