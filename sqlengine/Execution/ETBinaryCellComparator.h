// Binary values in unsigned byte order; on an equal prefix the shorter orders first.
#ifndef KORVA_SQLENGINE_ETBINARYCELLCOMPARATOR_H
#define KORVA_SQLENGINE_ETBINARYCELLCOMPARATOR_H

#include "sqlengine/ICellComparator.h"

namespace Korva
{
namespace SQLEngine
{
class ETBinaryCellComparator : public ICellComparator
{
public:
    ETBinaryCellComparator() {}

    korva_int32 Compare(const void* in_lhs, korva_uint32 in_lhsLength, const void* in_rhs,
                        korva_uint32 in_rhsLength) const override;
};
} // namespace SQLEngine
} // namespace Korva

#endif
