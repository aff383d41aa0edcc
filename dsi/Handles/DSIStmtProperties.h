// Which statement attributes the statement's properties keep, and which keys hold their limits.
#ifndef KORVA_DSI_DSISTMTPROPERTIES_H
#define KORVA_DSI_DSISTMTPROPERTIES_H

#include "dsi/Handles/DSIStmtPropertyKey.h"

#include <map>
#include <vector>

namespace Korva
{
namespace DSI
{
// Built while the library loads and never changed afterwards.
class DSIStmtProperties
{
public:
    static DSIStmtProperties& GetInstance() { return s_instance; }

    const std::vector<DSIStmtPropertyKey>& GetPropertyList() const { return m_propertyKeys; }

    // True and out_key set when the statement attribute is kept by the data-store statement.
    bool MapStmtAttrKeyToDSIStmtPropKey(korva_signed_native in_attribute, DSIStmtPropertyKey& out_key) const;

    // True and out_limitKeys set when the key has limits.
    bool MapDSIStmtPropKeyToDSIStmtPropLimitations(DSIStmtPropertyKey in_key,
                                                   DSIStmtPropertyLimitKeys& out_limitKeys) const;

private:
    DSIStmtProperties();

    std::map<korva_int32, DSIStmtPropertyKey> m_attrMap;
    std::map<DSIStmtPropertyKey, DSIStmtPropertyLimitKeys> m_limitMap;
    std::vector<DSIStmtPropertyKey> m_propertyKeys;

    static DSIStmtProperties s_instance;
};
} // namespace DSI
} // namespace Korva

#endif
