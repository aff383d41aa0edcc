#include "dsi/DSIEnvProperties.h"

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
    m_attrMap[10001] = DSI_ENV_OUTPUT_NTS;
    m_attrMap[200] = DSI_ENV_ODBC_VERSION;
}

void DSIEnvProperties::InitializeInfoMap()
{
    m_infoMap[0] = DSI_ENV_MAX_DRIVER_CONNECTIONS;
}

bool DSIEnvProperties::MapEnvAttrKeyToDSIEnvPropKey(korva_int32 in_attribute,
                                                    DSIEnvPropertyKey& out_key) const
{
    auto it = m_attrMap.find(in_attribute);
    if (m_attrMap.end() == it)
    {
        return false;
    }
    out_key = it->second;
    return true;
}

bool DSIEnvProperties::MapEnvInfoKeyToDSIEnvPropKey(korva_uint32 in_infoType,
                                                    DSIEnvPropertyKey& out_key) const
{
    auto it = m_infoMap.find(in_infoType);
    if (m_infoMap.end() == it)
    {
        return false;
    }
    out_key = it->second;
    return true;
}
} // namespace DSI
} // namespace Korva
