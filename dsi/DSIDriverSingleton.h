// Holder of the one data-store driver of the process.
#ifndef KORVA_DSI_DSIDRIVERSINGLETON_H
#define KORVA_DSI_DSIDRIVERSINGLETON_H

namespace Korva
{
namespace DSI
{
class IDriver;

// The ODBC layer registers the driver once at start-up; everything else reaches it here.
class DSIDriverSingleton
{
public:
    // The registered driver, or null before registration.
    static IDriver* GetDSIDriver();

    // Registers the driver (not owned); null clears the registration.
    static void SetInstance(IDriver* in_driver);

private:
    static IDriver* s_driver;
};
} // namespace DSI
} // namespace Korva

#endif
