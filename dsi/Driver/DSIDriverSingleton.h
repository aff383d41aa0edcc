// Holder of the one data-store driver of the process.
#ifndef KORVA_DSI_DSIDRIVERSINGLETON_H
#define KORVA_DSI_DSIDRIVERSINGLETON_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace DSI
{
class IDriver;

// The ODBC layer registers the driver once at start-up, before any environment exists;
// everything else reaches it here.
class DSIDriverSingleton
{
public:
    // The registered driver, or null before registration.
    static IDriver* GetDSIDriver();

    // Registers the driver (not owned). A driver gets the instance id, and the three data
    // chunk sizes are copied from its properties; null only clears the registration.
    static void SetInstance(IDriver* in_driver, korva_uint32 in_instanceId = 0);

    // Largest piece of a long value fetched at once.
    static korva_int32 m_maxRetrieveDataChunkSize;

    // Largest piece of pushed parameter data.
    static korva_int32 m_maxPushParamDataChunkSize;

    // Largest extra piece the output streams read.
    static korva_int32 m_maxExtraRetrieveDataChunkSize;

private:
    static IDriver* s_dsiDriver;
};
} // namespace DSI
} // namespace Korva

#endif
