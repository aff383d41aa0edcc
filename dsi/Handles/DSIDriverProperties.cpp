#include "dsi/Handles/DSIDriverProperties.h"

#include "dsi/Handles/DSIPropertyMaps.h"

#include <sqlext.h>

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
    m_infoMap[SQL_ACTIVE_ENVIRONMENTS] = DSI_ACTIVE_ENVIRONMENTS;
    m_infoMap[SQL_ASYNC_MODE] = DSI_ASYNC_MODE;
    m_infoMap[SQL_DRIVER_NAME] = DSI_DRIVER_NAME;
    m_infoMap[SQL_DRIVER_ODBC_VER] = DSI_DRIVER_ODBC_VER;
    m_infoMap[SQL_DRIVER_VER] = DSI_DRIVER_VER;
    m_infoMap[SQL_FILE_USAGE] = DSI_FILE_USAGE;
    m_infoMap[SQL_ODBC_INTERFACE_CONFORMANCE] = DSI_ODBC_INTERFACE_CONFORMANCE;
    m_infoMap[SQL_STANDARD_CLI_CONFORMANCE] = DSI_STANDARD_CLI_CONFORMANCE;
    m_infoMap[SQL_XOPEN_CLI_YEAR] = DSI_XOPEN_CLI_YEAR;
}

bool DSIDriverProperties::MapDriverInfoKeyToDSIDriverPropKey(korva_uint32 in_infoType,
                                                             DSIDriverPropertyKey& out_key) const
{
    return FindMapped(m_infoMap, in_infoType, out_key);
}
} // namespace DSI
} // namespace Korva
