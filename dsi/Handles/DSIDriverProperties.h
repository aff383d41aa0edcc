// Which SQLGetInfo info types the driver's properties answer.
#ifndef KORVA_DSI_DSIDRIVERPROPERTIES_H
#define KORVA_DSI_DSIDRIVERPROPERTIES_H

#include "dsi/Driver/DSIDriverPropertyKey.h"

#include <map>

namespace Korva
{
namespace DSI
{
// Built while the library loads and never changed afterwards.
class DSIDriverProperties
{
public:
    static DSIDriverProperties& GetInstance() { return s_instance; }

    // True and out_key set when the info type is answered by a driver property.
    bool MapDriverInfoKeyToDSIDriverPropKey(korva_uint32 in_infoType, DSIDriverPropertyKey& out_key) const;

private:
    DSIDriverProperties();

    void InitializeMap();

    std::map<korva_uint32, DSIDriverPropertyKey> m_infoMap;

    static DSIDriverProperties s_instance;
};
} // namespace DSI
} // namespace Korva

#endif
