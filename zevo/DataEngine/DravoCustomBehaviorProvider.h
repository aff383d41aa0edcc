// The Zevo layer's hooks into the SQL engine: its own column factory for CREATE TABLE; every other
// hook is the engine's.
#ifndef KORVA_DRAVO_DRAVOCUSTOMBEHAVIORPROVIDER_H
#define KORVA_DRAVO_DRAVOCUSTOMBEHAVIORPROVIDER_H

#include "SQLEngine/DSIExtCustomBehaviorProvider.h"

namespace Korva
{
namespace Dravo
{
class DravoCustomBehaviorProvider : public SQLEngine::DSIExtCustomBehaviorProvider
{
public:
    // Installs a DravoColumnFactory.
    void InitializeColumnFactory(SQLEngine::DSIExtSqlDataEngine* in_dataEngine) override;
};
} // namespace Dravo
} // namespace Korva

#endif
