// Fixed-size values compared by their type's less-than, read where they are stored.
#ifndef KORVA_SQLENGINE_ETCELLCOMPARATORT_H
#define KORVA_SQLENGINE_ETCELLCOMPARATORT_H

#include "SQLEngine/ICellComparator.h"

#include <cstring>

namespace Korva
{
namespace SQLEngine
{
template <typename T> class ETCellComparatorT : public ICellComparator
{
public:
    // The lengths play no part; unordered values (NaN) compare equal to everything.
    korva_int32 Compare(const void* in_lhs, korva_uint32, const void* in_rhs, korva_uint32) const override
    {
        // Cells are only 4-byte aligned: copy rather than read through a cast pointer.
        T lhs;
        T rhs;
        std::memcpy(static_cast<void*>(&lhs), in_lhs, sizeof(T));
        std::memcpy(static_cast<void*>(&rhs), in_rhs, sizeof(T));
        if (lhs < rhs)
        {
            return -1;
        }
        if (rhs < lhs)
        {
            return 1;
        }
        return 0;
    }
};
} // namespace SQLEngine
} // namespace Korva

#endif
