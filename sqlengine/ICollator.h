// The order of two encoded strings; shared through a non-atomic reference count.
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
    // Negative, 0 or positive; lengths are in bytes.
    virtual korva_int32 Compare(const void* in_lhs, korva_uint32 in_lhsLength, const void* in_rhs,
                                korva_uint32 in_rhsLength) const = 0;

    virtual void Retain() const = 0;

    // Deletes the collator when the last holder lets go.
    virtual void Release() const = 0;

protected:
    virtual ~ICollator() {}
};
} // namespace SQLEngine
} // namespace Korva

#endif
