// The order of two encoded strings; shared and reference counted.
#ifndef KORVA_SQLENGINE_ICOLLATOR_H
#define KORVA_SQLENGINE_ICOLLATOR_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
class ICollator
{
public:
    // Negative, 0 or positive as for a cell comparator.
    virtual korva_int32 Compare(const void* in_lhs, korva_uint32 in_lhsLength, const void* in_rhs,
                                korva_uint32 in_rhsLength) = 0;

    virtual void Retain() = 0;

    // Deletes the collator when the last holder lets go.
    virtual void Release() = 0;

protected:
    virtual ~ICollator() {}
};
} // namespace SQLEngine
} // namespace Korva

#endif
