// What a data store customises in the engine; the row store reads its comparator factories.
#ifndef KORVA_SQLENGINE_DSIEXTCUSTOMBEHAVIORPROVIDER_H
#define KORVA_SQLENGINE_DSIEXTCUSTOMBEHAVIORPROVIDER_H

namespace Korva
{
namespace SQLEngine
{
class ICellComparatorFactory;
class ICollatorFactory;

class DSIExtCustomBehaviorProvider
{
public:
    virtual ~DSIExtCustomBehaviorProvider() {}

    // The data engine's cell-comparator factory (not owned by the caller), or null.
    virtual ICellComparatorFactory* GetCellComparatorFactory() = 0;

    // The data engine's collator factory (not owned by the caller).
    virtual ICollatorFactory* GetCollatorFactory() = 0;
};
} // namespace SQLEngine
} // namespace Korva

#endif
