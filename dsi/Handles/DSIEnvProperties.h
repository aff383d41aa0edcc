// Which environment attributes and SQLGetInfo info types the environment's properties answer.
#ifndef KORVA_DSI_DSIENVPROPERTIES_H
#define KORVA_DSI_DSIENVPROPERTIES_H

#include "dsi/Handles/DSIEnvPropertyKey.h"

#include <map>

namespace Korva
{
namespace DSI
{
// Built while the library loads and never changed afterwards.
class DSIEnvProperties
{
public:
    static DSIEnvProperties& GetInstance() { return s_instance; }

    // True and out_key set when the environment attribute is kept by the data store.
    bool MapEnvAttrKeyToDSIEnvPropKey(korva_int32 in_attribute, DSIEnvPropertyKey& out_key) const;

    // True and out_key set when the info type is answered by an environment property.
    bool MapEnvInfoKeyToDSIEnvPropKey(korva_uint32 in_infoType, DSIEnvPropertyKey& out_key) const;

private:
    DSIEnvProperties();

    void InitializeAttrMap();
    void InitializeInfoMap();

    std::map<korva_int32, DSIEnvPropertyKey> m_attrMap;
    std::map<korva_uint32, DSIEnvPropertyKey> m_infoMap;

    static DSIEnvProperties s_instance;
};
} // namespace DSI
} // namespace Korva

#endif
