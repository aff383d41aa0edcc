/*
 * Sets up process-wide product information and configuration branding, then creates the driver
 * object.
 */
#include "dsi/Handles/DSIDriverFactory.h"

#include "support/KorvaSettingReader.h"
#include "support/Product/DSProductHelper.h"
#include "zevo/Core/DravoDriver.h"
#include "zevo/Utils/DravoUtils.h"

#include <unistd.h>

namespace Korva
{
namespace DSI
{
IDriver* DSIDriverFactory(korva_uint32& out_instanceId)
{
    // The process id, so repeated calls in one process give the same value.
    out_instanceId = static_cast<korva_uint32>(getpid());
    Dravo::DravoUtils::SetProductInfo();
    Support::KorvaSettingReader::SetConfigurationBranding(Dravo::DravoUtils::GetConfigBranding());
    // Each call allocates a new driver; nothing here keeps or frees it.
    return new Dravo::DravoDriver(DriverSupport::DSProductHelper::GetVendorName(),
                                  DriverSupport::DSProductHelper::GetDriverName());
}
} // namespace DSI
} // namespace Korva
