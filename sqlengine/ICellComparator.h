// The order of two stored values given as bytes and lengths, compared where they are stored.
#ifndef KORVA_SQLENGINE_ICELLCOMPARATOR_H
#define KORVA_SQLENGINE_ICELLCOMPARATOR_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
class ICellComparator
{
public:
    virtual ~ICellComparator() {}

    // Negative when lhs orders first, 0 when equal, positive when rhs orders first.
    virtual korva_int32 Compare(const void* in_lhs, korva_uint32 in_lhsLength, const void* in_rhs,
                                korva_uint32 in_rhsLength) const = 0;
};
} // namespace SQLEngine
} // namespace Korva

#endif
