#include "SQLEngine/DSIExtCustomBehaviorProvider.h"

#include "SQLEngine/DSIExtColumnFactory.h"
#include "sqlengine/DSIExtCellComparatorFactory.h"
#include "sqlengine/DSIExtCoercionHandler.h"
#include "sqlengine/DSIExtCollatorFactory.h"
#include "sqlengine/DSIExtFunctorFactory.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
template <typename T> void ReplaceProviderHook(T*& io_member, T* in_object)
{
    if (io_member != in_object)
    {
        delete io_member;
        io_member = in_object;
    }
}
} // namespace

DSIExtCustomBehaviorProvider::DSIExtCustomBehaviorProvider()
    : m_coercionHandler(nullptr), m_cellComparatorFactory(nullptr), m_functorFactory(nullptr),
      m_collatorFactory(nullptr), m_columnFactory(nullptr)
{
}

DSIExtCustomBehaviorProvider::~DSIExtCustomBehaviorProvider()
{
    delete m_columnFactory;
    delete m_collatorFactory;
    delete m_functorFactory;
    delete m_cellComparatorFactory;
    delete m_coercionHandler;
}

void DSIExtCustomBehaviorProvider::InitializeCellComparatorFactory()
{
    SetCellComparatorFactory(new DSIExtCellComparatorFactory());
}

void DSIExtCustomBehaviorProvider::InitializeCoercionHandler()
{
    SetCoercionHandler(new DSIExtCoercionHandler());
}

void DSIExtCustomBehaviorProvider::InitializeCollatorFactory()
{
    SetCollatorFactory(new DSIExtCollatorFactory());
}

void DSIExtCustomBehaviorProvider::InitializeColumnFactory(DSIExtSqlDataEngine* in_dataEngine)
{
    SetColumnFactory(new DSIExtColumnFactory(in_dataEngine));
}

void DSIExtCustomBehaviorProvider::InitializeFunctorFactory()
{
    SetFunctorFactory(new DSIExtFunctorFactory());
}

void DSIExtCustomBehaviorProvider::SetCoercionHandler(ICoercionHandler* in_handler)
{
    ReplaceProviderHook(m_coercionHandler, in_handler);
}

void DSIExtCustomBehaviorProvider::SetCellComparatorFactory(ICellComparatorFactory* in_factory)
{
    ReplaceProviderHook(m_cellComparatorFactory, in_factory);
}

void DSIExtCustomBehaviorProvider::SetFunctorFactory(IFunctorFactory* in_factory)
{
    ReplaceProviderHook(m_functorFactory, in_factory);
}

void DSIExtCustomBehaviorProvider::SetCollatorFactory(ICollatorFactory* in_factory)
{
    ReplaceProviderHook(m_collatorFactory, in_factory);
}

void DSIExtCustomBehaviorProvider::SetColumnFactory(IColumnFactory* in_factory)
{
    ReplaceProviderHook(m_columnFactory, in_factory);
}
} // namespace SQLEngine
} // namespace Korva
