// Which connection attributes and SQLGetInfo info types the connection's properties answer.
#ifndef KORVA_DSI_DSICONNPROPERTIES_H
#define KORVA_DSI_DSICONNPROPERTIES_H

#include "dsi/Handles/DSIConnPropertyKey.h"

#include <map>
#include <vector>

namespace Korva
{
namespace DSI
{
// Built while the library loads and never changed afterwards.
class DSIConnProperties
{
public:
    static DSIConnProperties& GetInstance() { return s_instance; }

    // True and out_key set when the connection attribute is a connection property.
    bool MapConnAttrKeyToDSIConnPropKey(korva_int32 in_attribute, DSIConnPropertyKey& out_key) const;

    // True and out_key set when the info type is answered by a connection property.
    bool MapConnInfoKeyToDSIConnPropKey(korva_uint32 in_infoType, DSIConnPropertyKey& out_key) const;

    // Keys 1 to 164 in order, without the connection-dead and connection-timeout keys.
    const std::vector<DSIConnPropertyKey>& GetPropertyList() const { return m_propertyKeys; }

private:
    DSIConnProperties();

    void InitializeAttrMap();
    void InitializeInfoMap();
    void InitializePropertyKeyList();

    std::map<korva_int32, DSIConnPropertyKey> m_attrMap;
    std::map<korva_uint32, DSIConnPropertyKey> m_infoMap;
    std::vector<DSIConnPropertyKey> m_propertyKeys;

    static DSIConnProperties s_instance;
};
} // namespace DSI
} // namespace Korva

#endif
