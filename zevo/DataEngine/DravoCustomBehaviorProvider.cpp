/*
 * Gives the SQL engine a DravoColumnFactory, built on the data engine that is passed in.
 */
#include "zevo/DataEngine/DravoCustomBehaviorProvider.h"

#include "zevo/DataEngine/DravoColumnFactory.h"

namespace Korva
{
namespace Dravo
{
void DravoCustomBehaviorProvider::InitializeColumnFactory(SQLEngine::DSIExtSqlDataEngine* in_dataEngine)
{
    SetColumnFactory(new DravoColumnFactory(in_dataEngine));
}
} // namespace Dravo
} // namespace Korva
