// The default cell-comparator factory: it never supplies a comparator.
#ifndef KORVA_SQLENGINE_DSIEXTCELLCOMPARATORFACTORY_H
#define KORVA_SQLENGINE_DSIEXTCELLCOMPARATORFACTORY_H

#include "sqlengine/ICellComparatorFactory.h"

namespace Korva
{
namespace SQLEngine
{
class DSIExtCellComparatorFactory : public ICellComparatorFactory
{
public:
    // Null.
    ICellComparator* MakeNewCellComparator(Support::SqlTypeMetadata* in_metadata) override { return nullptr; }
};
} // namespace SQLEngine
} // namespace Korva

#endif
