#include "odbc/Statement/StatementAttributesInfo.h"

#include "odbc/Exceptions/ODBCInternalException.h"
#include "support/ErrorException.h"

#include <algorithm>

using namespace Korva::Support;

namespace Korva
{
namespace ODBC
{
namespace
{
bool Holds(const std::vector<korva_int32>& in_sorted, korva_int32 in_attribute)
{
    return std::binary_search(in_sorted.begin(), in_sorted.end(), in_attribute);
}
} // namespace

StatementAttributesInfo StatementAttributesInfo::s_instance;

StatementAttributesInfo::StatementAttributesInfo()
    : m_odbcOnly{-2, -1, 2, 4, 6, 7, 8, 9, 10, 12, 14, 15, 16, 10014}, m_dsiOnly{0, 1, 3, 11},
      m_descHeader{5, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}, m_descHandle{10010, 10011, 10012, 10013},
      m_readOnly{14, 10012, 10013}, m_modifiable{0, 1, 3, 6, 7, 11, 27}
{
    for (korva_int32 id : {-2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 14, 15, 18, 22, 27, 10014})
    {
        m_types[id] = ATTR_UINT_NATIVE;
    }
    m_types[9] = ATTR_UINT32;
    for (korva_int32 id : {16, 17, 19, 20, 21, 23, 24, 25, 26, 10010, 10011, 10012, 10013})
    {
        m_types[id] = ATTR_POINTER;
    }
}

bool StatementAttributesInfo::IsStatementAttribute(korva_int32 in_attribute) const
{
    return m_types.count(in_attribute) > 0;
}

AttributeType StatementAttributesInfo::GetAttributeType(korva_int32 in_attribute) const
{
    std::map<korva_int32, AttributeType>::const_iterator it = m_types.find(in_attribute);
    if (it == m_types.end())
    {
        throw ODBCInternalException(korva_wstring("UnknownAttribute"));
    }
    return it->second;
}

bool StatementAttributesInfo::IsNonDSIAttribute(korva_int32 in_attribute) const
{
    return Holds(m_odbcOnly, in_attribute);
}

bool StatementAttributesInfo::IsDSIOnlyAttribute(korva_int32 in_attribute) const
{
    return Holds(m_dsiOnly, in_attribute);
}

bool StatementAttributesInfo::IsDescHeaderAttribute(korva_int32 in_attribute) const
{
    return Holds(m_descHeader, in_attribute);
}

bool StatementAttributesInfo::IsDescHandleAttribute(korva_int32 in_attribute) const
{
    return Holds(m_descHandle, in_attribute);
}

bool StatementAttributesInfo::IsReadOnlyAttribute(korva_int32 in_attribute) const
{
    return Holds(m_readOnly, in_attribute);
}

bool StatementAttributesInfo::IsModifiableAttribute(korva_int32 in_attribute) const
{
    return Holds(m_modifiable, in_attribute);
}
} // namespace ODBC
} // namespace Korva
