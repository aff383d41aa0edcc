// The Zevo data store's driver: its log, its driver properties and its message package.
#ifndef KORVA_DRAVO_DRAVODRIVER_H
#define KORVA_DRAVO_DRAVODRIVER_H

#include "dsi/Handles/DSIDriver.h"
#include "support/korva_wstring.h"
#include "zevo/Utils/DravoConstants.h"

namespace Korva
{
namespace DSI
{
class DSILog;
}

namespace Dravo
{
// Package of the Zevo layer's message texts (its component id is DRAVO_COMPONENT_ID).
extern const char* const DRAVO_MESSAGES_FILE_NAME;
extern const char* const DRAVO_LOG_FILE_NAME_POSTFIX;

class DravoDriver : public DSI::DSIDriver
{
public:
    DravoDriver(const Support::korva_wstring& in_vendorName, const Support::korva_wstring& in_driverName);

    ~DravoDriver() override;

    // A new DravoEnvironment, owned by the caller.
    DSI::IEnvironment* CreateEnvironment() override;

    // The driver log, kept by the driver.
    Support::ILogger* GetDriverLog() override;

    // Driver name and version, database CHAR and WCHAR encodings.
    void SetDriverPropertyValues(const Support::korva_wstring& in_driverName);

private:
    DSI::DSILog* m_driverLog;
};
} // namespace Dravo
} // namespace Korva

#endif
