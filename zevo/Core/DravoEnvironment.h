// The Zevo data store's environment: it creates connections.
#ifndef KORVA_DRAVO_DRAVOENVIRONMENT_H
#define KORVA_DRAVO_DRAVOENVIRONMENT_H

#include "dsi/Handles/DSIEnvironment.h"

namespace Korva
{
namespace Dravo
{
class DravoEnvironment : public DSI::DSIEnvironment
{
public:
    // in_driver is not owned.
    explicit DravoEnvironment(DSI::IDriver* in_driver);

    ~DravoEnvironment() override;

    // A new DravoConnection, owned by the caller.
    DSI::IConnection* CreateConnection() override;

    using DSI::DSIEnvironment::CreateConnection;
};
} // namespace Dravo
} // namespace Korva

#endif
