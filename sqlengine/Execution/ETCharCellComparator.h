// Character values in the order of a shared collator.
#ifndef KORVA_SQLENGINE_ETCHARCELLCOMPARATOR_H
#define KORVA_SQLENGINE_ETCHARCELLCOMPARATOR_H

#include "SQLEngine/ICellComparator.h"
#include "SQLEngine/ICollator.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace SQLEngine
{
class ETCharCellComparator : public ICellComparator
{
public:
    // A null collator raises "InvalidArgument".
    explicit ETCharCellComparator(Support::SharedPtr<ICollator> in_collator);

    korva_int32 Compare(const void* in_lhs, korva_uint32 in_lhsLength, const void* in_rhs,
                        korva_uint32 in_rhsLength) const override;

    // The collator that decides the order (and so which values are equal).
    const ICollator* GetCollator() const { return m_collator.Get(); }

private:
    Support::SharedPtr<ICollator> m_collator;
};
} // namespace SQLEngine
} // namespace Korva

#endif
