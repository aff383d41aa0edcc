/*
 * Links the driver to its connections: the environment is built on the driver, writes to the log
 * its base class supplies, and passes itself to each connection it creates.
 */
#include "zevo/Core/DravoEnvironment.h"

#include "support/ILogger.h"
#include "zevo/Core/DravoConnection.h"

namespace Korva
{
namespace Dravo
{
DravoEnvironment::DravoEnvironment(DSI::IDriver* in_driver) : DSI::DSIEnvironment(in_driver)
{
    GetLog()->LogFunctionEntrance("Korva::Dravo", "DravoEnvironment", "DravoEnvironment");
}

DravoEnvironment::~DravoEnvironment() = default;

DSI::IConnection* DravoEnvironment::CreateConnection()
{
    GetLog()->LogFunctionEntrance("Korva::Dravo", "DravoEnvironment", "CreateConnection");
    return new DravoConnection(this);
}
} // namespace Dravo
} // namespace Korva
