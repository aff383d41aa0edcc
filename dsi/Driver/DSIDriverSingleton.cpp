/*
 * Keeps one process-wide driver pointer and, when a driver is registered, copies its three chunk
 * sizes into static fields, so later readers need no property lookup.
 */
#include "dsi/Driver/DSIDriverSingleton.h"

#include "dsi/Driver/IDriver.h"
#include "support/AttributeData.h"

namespace Korva
{
namespace DSI
{
IDriver* DSIDriverSingleton::s_dsiDriver = nullptr;
korva_int32 DSIDriverSingleton::m_maxRetrieveDataChunkSize = 0;
korva_int32 DSIDriverSingleton::m_maxPushParamDataChunkSize = 0;
korva_int32 DSIDriverSingleton::m_maxExtraRetrieveDataChunkSize = 0;

IDriver* DSIDriverSingleton::GetDSIDriver()
{
    return s_dsiDriver;
}

void DSIDriverSingleton::SetInstance(IDriver* in_driver, korva_uint32 in_instanceId)
{
    s_dsiDriver = in_driver;
    if (nullptr == in_driver)
    {
        return;
    }
    in_driver->SetInstanceID(in_instanceId);
    // These are copies taken once: a later change to the driver's property does not reach them,
    // and clearing the registration leaves the last values standing.
    m_maxRetrieveDataChunkSize = in_driver->GetProperty(DSI_MAX_RETRIEVE_DATA_CHUNK_SIZE)->GetInt32Value();
    m_maxPushParamDataChunkSize = in_driver->GetProperty(DSI_MAX_PUSH_PARAM_DATA_CHUNK_SIZE)->GetInt32Value();
    m_maxExtraRetrieveDataChunkSize =
        in_driver->GetProperty(DSI_MAX_EXTRA_RETRIEVE_DATA_CHUNK_SIZE)->GetInt32Value();
}
} // namespace DSI
} // namespace Korva
