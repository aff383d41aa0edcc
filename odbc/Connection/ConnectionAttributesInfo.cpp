/*
 * Answers questions about a connection attribute id from one map and two sets that the constructor
 * fills. The map decides whether an id is known and which kind of value it takes; the sets only
 * mark some of the map's ids as read-only or as kept by the ODBC layer. Lookups only read the
 * containers.
 */
#include "odbc/Connection/ConnectionAttributesInfo.h"

#include "odbc/Exceptions/ODBCInternalException.h"
#include "support/ErrorException.h"

#include <sqlext.h>

using namespace Korva::Support;

namespace Korva
{
namespace ODBC
{
// Built during static initialisation, so the static initialiser of another source file must not
// rely on it: the order between files is not fixed.
ConnectionAttributesInfo ConnectionAttributesInfo::s_instance;

// Each id in the two sets also has an entry in m_types. Keep it so when adding one: an id present
// only in a set would be marked here, yet IsConnectionAttribute would deny it and GetAttributeType
// would throw.
ConnectionAttributesInfo::ConnectionAttributesInfo()
    : m_types{{SQL_ATTR_ASYNC_ENABLE, ATTR_UINT_NATIVE},  {SQL_ATTR_ACCESS_MODE, ATTR_UINT32},
              {SQL_ATTR_AUTOCOMMIT, ATTR_UINT32},         {SQL_ATTR_LOGIN_TIMEOUT, ATTR_UINT32},
              {SQL_ATTR_TXN_ISOLATION, ATTR_UINT32},      {SQL_ATTR_CURRENT_CATALOG, ATTR_WSTRING},
              {SQL_ATTR_QUIET_MODE, ATTR_UINT_NATIVE},    {SQL_ATTR_PACKET_SIZE, ATTR_UINT32},
              {SQL_ATTR_CONNECTION_TIMEOUT, ATTR_UINT32}, {SQL_ATTR_ANSI_APP, ATTR_INT32},
              {SQL_ATTR_CONNECTION_DEAD, ATTR_UINT32},    {SQL_ATTR_AUTO_IPD, ATTR_UINT32},
              {SQL_ATTR_METADATA_ID, ATTR_UINT32}},
      m_nonDSIAttributes{SQL_ATTR_ASYNC_ENABLE, SQL_ATTR_METADATA_ID}, m_readOnlyAttributes{
                                                                           SQL_ATTR_CONNECTION_DEAD,
                                                                           SQL_ATTR_AUTO_IPD}
{
}

bool ConnectionAttributesInfo::IsConnectionAttribute(korva_int32 in_attribute) const
{
    return m_types.count(in_attribute) > 0;
}

bool ConnectionAttributesInfo::IsReadOnlyAttribute(korva_int32 in_attribute) const
{
    return m_readOnlyAttributes.count(in_attribute) > 0;
}

bool ConnectionAttributesInfo::IsNonDSIAttribute(korva_int32 in_attribute) const
{
    return m_nonDSIAttributes.count(in_attribute) > 0;
}

// SQL_ATTR_CURRENT_CATALOG gives ATTR_WSTRING, for example, while SQL_ATTR_TRACE has no entry and
// throws. A caller with an unchecked id asks IsConnectionAttribute first.
AttributeType ConnectionAttributesInfo::GetAttributeType(korva_int32 in_attribute) const
{
    std::map<korva_int32, AttributeType>::const_iterator it = m_types.find(in_attribute);
    if (it == m_types.end())
    {
        throw ODBCInternalException(korva_wstring("UnknownAttribute"));
    }
    return it->second;
}
} // namespace ODBC
} // namespace Korva
