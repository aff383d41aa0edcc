#include "dsi/Handles/DSIEnvProperties.h"

#include "dsi/Handles/DSIPropertyMaps.h"

#include <sqlext.h>

namespace Korva
{
namespace DSI
{
DSIEnvProperties DSIEnvProperties::s_instance;

DSIEnvProperties::DSIEnvProperties()
{
    InitializeAttrMap();
    InitializeInfoMap();
}

void DSIEnvProperties::InitializeAttrMap()
{
    m_attrMap[SQL_ATTR_OUTPUT_NTS] = DSI_ENV_OUTPUT_NTS;
    m_attrMap[SQL_ATTR_ODBC_VERSION] = DSI_ENV_ODBC_VERSION;
}

void DSIEnvProperties::InitializeInfoMap()
{
    m_infoMap[SQL_MAX_DRIVER_CONNECTIONS] = DSI_ENV_MAX_DRIVER_CONNECTIONS;
}

bool DSIEnvProperties::MapEnvAttrKeyToDSIEnvPropKey(korva_int32 in_attribute,
                                                    DSIEnvPropertyKey& out_key) const
{
    return FindMapped(m_attrMap, in_attribute, out_key);
}

bool DSIEnvProperties::MapEnvInfoKeyToDSIEnvPropKey(korva_uint32 in_infoType,
                                                    DSIEnvPropertyKey& out_key) const
{
    return FindMapped(m_infoMap, in_infoType, out_key);
}
} // namespace DSI
} // namespace Korva
