// The five hooks through which a data store changes engine behaviour: result types (coercion
// handler), cell comparisons of sorts and indexes, the evaluation of comparisons and arithmetic
// (functors), collators, and the columns of CREATE TABLE. One provider per prepare context; every
// default declines, so the engine applies its own behaviour. A data store overrides an Initialize
// operation to install its own object.
#ifndef KORVA_SQLENGINE_DSIEXTCUSTOMBEHAVIORPROVIDER_H
#define KORVA_SQLENGINE_DSIEXTCUSTOMBEHAVIORPROVIDER_H

namespace Korva
{
namespace SQLEngine
{
class DSIExtSqlDataEngine;
class ICellComparatorFactory;
class ICoercionHandler;
class ICollatorFactory;
class IColumnFactory;
class IFunctorFactory;

class DSIExtCustomBehaviorProvider
{
public:
    // Every hook empty until its Initialize operation runs.
    DSIExtCustomBehaviorProvider();

    // Deletes the hooks that are set.
    virtual ~DSIExtCustomBehaviorProvider();

    // Each installs the engine's default object, deleting the one it replaces.
    virtual void InitializeCellComparatorFactory();
    virtual void InitializeCoercionHandler();
    virtual void InitializeCollatorFactory();
    virtual void InitializeColumnFactory(DSIExtSqlDataEngine* in_dataEngine);
    virtual void InitializeFunctorFactory();

    // The installed objects, still owned here; null before their Initialize operation.
    ICoercionHandler* GetCoercionHandler() const { return m_coercionHandler; }
    ICellComparatorFactory* GetCellComparatorFactory() const { return m_cellComparatorFactory; }
    IFunctorFactory* GetFunctorFactory() const { return m_functorFactory; }
    ICollatorFactory* GetCollatorFactory() const { return m_collatorFactory; }
    IColumnFactory* GetColumnFactory() const { return m_columnFactory; }

protected:
    // Take the object over and delete the one held before (unless it is the same object).
    void SetCoercionHandler(ICoercionHandler* in_handler);
    void SetCellComparatorFactory(ICellComparatorFactory* in_factory);
    void SetFunctorFactory(IFunctorFactory* in_factory);
    void SetCollatorFactory(ICollatorFactory* in_factory);
    void SetColumnFactory(IColumnFactory* in_factory);

private:
    DSIExtCustomBehaviorProvider(const DSIExtCustomBehaviorProvider&) = delete;
    DSIExtCustomBehaviorProvider& operator=(const DSIExtCustomBehaviorProvider&) = delete;

    ICoercionHandler* m_coercionHandler;
    ICellComparatorFactory* m_cellComparatorFactory;
    IFunctorFactory* m_functorFactory;
    ICollatorFactory* m_collatorFactory;
    IColumnFactory* m_columnFactory;
};
} // namespace SQLEngine
} // namespace Korva

#endif
