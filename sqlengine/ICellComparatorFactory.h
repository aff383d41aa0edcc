// A data store's own cell comparators for types it stores in its own way.
#ifndef KORVA_SQLENGINE_ICELLCOMPARATORFACTORY_H
#define KORVA_SQLENGINE_ICELLCOMPARATORFACTORY_H

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}
namespace SQLEngine
{
class ICellComparator;

class ICellComparatorFactory
{
public:
    virtual ~ICellComparatorFactory() {}

    // A new comparator for the type, owned by the caller, or null to let the engine choose.
    virtual ICellComparator* MakeNewCellComparator(Support::SqlTypeMetadata* in_metadata) = 0;
};
} // namespace SQLEngine
} // namespace Korva

#endif
