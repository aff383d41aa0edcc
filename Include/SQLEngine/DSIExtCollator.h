// Byte-wise order: unsigned bytes, the shorter string first on an equal prefix.
#ifndef KORVA_SQLENGINE_DSIEXTCOLLATOR_H
#define KORVA_SQLENGINE_DSIEXTCOLLATOR_H

#include "SQLEngine/ICollator.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace SQLEngine
{
class DSIExtCollator : public Support::UnsafeSharedObjectT<ICollator>
{
public:
    korva_int32 Compare(const void* in_lhs, korva_uint32 in_lhsLength, const void* in_rhs,
                        korva_uint32 in_rhsLength) const override;
};
} // namespace SQLEngine
} // namespace Korva

#endif
