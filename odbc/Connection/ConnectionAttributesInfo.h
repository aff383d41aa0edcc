// Which attribute ids are connection attributes, their value kinds, which the ODBC layer keeps
// itself and which are read-only. Built when the library loads; read-only afterwards.
#ifndef KORVA_ODBC_CONNECTIONATTRIBUTESINFO_H
#define KORVA_ODBC_CONNECTIONATTRIBUTESINFO_H

#include "support/AttributeData.h"
#include "support/KorvaTypes.h"

#include <map>
#include <set>

namespace Korva
{
namespace ODBC
{
class ConnectionAttributesInfo
{
public:
    static ConnectionAttributesInfo s_instance;

    bool IsConnectionAttribute(korva_int32 in_attribute) const;
    bool IsReadOnlyAttribute(korva_int32 in_attribute) const;

    // Kept by the ODBC layer rather than by the data store.
    bool IsNonDSIAttribute(korva_int32 in_attribute) const;

    // "UnknownAttribute" for an id outside the table.
    Support::AttributeType GetAttributeType(korva_int32 in_attribute) const;

private:
    ConnectionAttributesInfo();

    std::map<korva_int32, Support::AttributeType> m_types;
    std::set<korva_int32> m_nonDSIAttributes;
    std::set<korva_int32> m_readOnlyAttributes;
};
} // namespace ODBC
} // namespace Korva

#endif
