#include "dsi/DSIDriverProperties.h"

#include "dsi/DSIPropertyMaps.h"

namespace Korva
{
namespace DSI
{
DSIDriverProperties DSIDriverProperties::s_instance;

DSIDriverProperties::DSIDriverProperties()
{
    InitializeMap();
}

void DSIDriverProperties::InitializeMap()
{
    m_infoMap[116] = DSI_ACTIVE_ENVIRONMENTS;
    m_infoMap[10021] = DSI_ASYNC_MODE;
    m_infoMap[6] = DSI_DRIVER_NAME;
    m_infoMap[77] = DSI_DRIVER_ODBC_VER;
    m_infoMap[7] = DSI_DRIVER_VER;
    m_infoMap[84] = DSI_FILE_USAGE;
    m_infoMap[152] = DSI_ODBC_INTERFACE_CONFORMANCE;
    m_infoMap[166] = DSI_STANDARD_CLI_CONFORMANCE;
    m_infoMap[10000] = DSI_XOPEN_CLI_YEAR;
}

bool DSIDriverProperties::MapDriverInfoKeyToDSIDriverPropKey(korva_uint32 in_infoType,
                                                             DSIDriverPropertyKey& out_key) const
{
    return FindMapped(m_infoMap, in_infoType, out_key);
}
} // namespace DSI
} // namespace Korva
