// The process-wide data-store driver as the rest of the system sees it.
#ifndef KORVA_DSI_IDRIVER_H
#define KORVA_DSI_IDRIVER_H

namespace Korva
{
namespace Support
{
class ILogger;
class IMessageSource;
} // namespace Support

namespace DSI
{
class IDriver
{
public:
    virtual ~IDriver() {}

    // The driver log, owned by the driver.
    virtual Support::ILogger* GetDriverLog() = 0;

    // The driver's message source, owned by the driver.
    virtual Support::IMessageSource* GetMessageSource() = 0;
};
} // namespace DSI
} // namespace Korva

#endif
