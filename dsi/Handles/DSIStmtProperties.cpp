/*
 * Fills the lookup tables of the single DSIStmtProperties instance, which translate ODBC statement
 * attributes to property keys and property keys to the keys of their limits. Both lookups return
 * false for a key without an entry.
 */
#include "dsi/Handles/DSIStmtProperties.h"

#include "dsi/Handles/DSIPropertyMaps.h"

#include <sqlext.h>

#include <cstdint>

namespace Korva
{
namespace DSI
{
// Static initialisers in other source files must not rely on this object, since the order between
// files is not defined.
DSIStmtProperties DSIStmtProperties::s_instance;

DSIStmtProperties::DSIStmtProperties()
    : m_propertyKeys{DSI_STMT_MAX_LENGTH,        DSI_STMT_RETRIEVE_DATA,    DSI_STMT_MAX_ROWS,
                     DSI_STMT_QUERY_TIMEOUT,     DSI_STMT_RESERVED_UINT16,  DSI_STMT_MAX_LENGTH_MAX,
                     DSI_STMT_MAX_LENGTH_MIN,    DSI_STMT_MAX_ROWS_MAX,     DSI_STMT_MAX_ROWS_MIN,
                     DSI_STMT_QUERY_TIMEOUT_MAX, DSI_STMT_QUERY_TIMEOUT_MIN}
{
    m_attrMap[SQL_ATTR_MAX_LENGTH] = DSI_STMT_MAX_LENGTH;
    m_attrMap[SQL_ATTR_MAX_ROWS] = DSI_STMT_MAX_ROWS;
    m_attrMap[SQL_ATTR_QUERY_TIMEOUT] = DSI_STMT_QUERY_TIMEOUT;
    m_attrMap[SQL_ATTR_RETRIEVE_DATA] = DSI_STMT_RETRIEVE_DATA;
    // The upper key comes first; GetLimits reads the pair by position.
    m_limitMap[DSI_STMT_MAX_LENGTH] =
        DSIStmtPropertyLimitKeys(DSI_STMT_MAX_LENGTH_MAX, DSI_STMT_MAX_LENGTH_MIN);
    m_limitMap[DSI_STMT_MAX_ROWS] = DSIStmtPropertyLimitKeys(DSI_STMT_MAX_ROWS_MAX, DSI_STMT_MAX_ROWS_MIN);
    m_limitMap[DSI_STMT_QUERY_TIMEOUT] =
        DSIStmtPropertyLimitKeys(DSI_STMT_QUERY_TIMEOUT_MAX, DSI_STMT_QUERY_TIMEOUT_MIN);
}

bool DSIStmtProperties::MapStmtAttrKeyToDSIStmtPropKey(korva_signed_native in_attribute,
                                                       DSIStmtPropertyKey& out_key) const
{
    // Without this test a 64-bit attribute could be cut down to a valid one: 4294967297 would
    // become 1, which is SQL_ATTR_MAX_ROWS.
    if ((in_attribute < INT32_MIN) || (in_attribute > INT32_MAX))
    {
        return false;
    }
    return FindMapped(m_attrMap, static_cast<korva_int32>(in_attribute), out_key);
}

bool DSIStmtProperties::MapDSIStmtPropKeyToDSIStmtPropLimitations(
    DSIStmtPropertyKey in_key, DSIStmtPropertyLimitKeys& out_limitKeys) const
{
    return FindMapped(m_limitMap, in_key, out_limitKeys);
}
} // namespace DSI
} // namespace Korva
