/*
 * Sorts statement attribute ids into fixed tables and answers questions about them. The
 * constructor fills one map from id to value kind and six id lists, sorts the lists, and the query
 * methods then only look things up. Four of the lists say where an attribute is kept and share no
 * id; the read-only and modifiable lists cut across them, so SQL_ATTR_IMP_ROW_DESC is both a
 * descriptor handle and read-only. The map decides whether an id is known at all.
 */
#include "odbc/Statement/StatementAttributesInfo.h"

#include "odbc/Exceptions/ODBCInternalException.h"
#include "support/ErrorException.h"

#include <algorithm>

#include <sqlext.h>

using namespace Korva::Support;

namespace Korva
{
namespace ODBC
{
namespace
{
// Needs a list sorted in ascending order, since a binary search over an unsorted one can miss an
// id that is there. The constructor sorts the six lists before a query can reach them.
bool Holds(const std::vector<korva_int32>& in_sorted, korva_int32 in_attribute)
{
    return std::binary_search(in_sorted.begin(), in_sorted.end(), in_attribute);
}
} // namespace

// A static object, so the order of its construction against statics of other source files is not
// fixed. An initializer elsewhere that queried it could find the tables still unbuilt.
StatementAttributesInfo StatementAttributesInfo::s_instance;

// A new attribute needs two entries: its id in one of the four storage lists and its value kind in
// m_types below. With the list entry alone, IsStatementAttribute would deny the id and
// GetAttributeType would throw for it. The order inside a list is free because of the sort.
StatementAttributesInfo::StatementAttributesInfo()
    : m_odbcOnly{SQL_ATTR_CURSOR_SENSITIVITY,
                 SQL_ATTR_CURSOR_SCROLLABLE,
                 SQL_ATTR_NOSCAN,
                 SQL_ATTR_ASYNC_ENABLE,
                 SQL_ATTR_CURSOR_TYPE,
                 SQL_ATTR_CONCURRENCY,
                 SQL_ATTR_KEYSET_SIZE,
                 SQL_ROWSET_SIZE,
                 SQL_ATTR_SIMULATE_CURSOR,
                 SQL_ATTR_USE_BOOKMARKS,
                 SQL_ATTR_ROW_NUMBER,
                 SQL_ATTR_ENABLE_AUTO_IPD,
                 SQL_ATTR_FETCH_BOOKMARK_PTR,
                 SQL_ATTR_METADATA_ID},
      m_dsiOnly{SQL_ATTR_QUERY_TIMEOUT, SQL_ATTR_MAX_ROWS, SQL_ATTR_MAX_LENGTH, SQL_ATTR_RETRIEVE_DATA},
      m_descHeader{
          SQL_ATTR_ROW_BIND_TYPE,       SQL_ATTR_PARAM_BIND_OFFSET_PTR, SQL_ATTR_PARAM_BIND_TYPE,
          SQL_ATTR_PARAM_OPERATION_PTR, SQL_ATTR_PARAM_STATUS_PTR,      SQL_ATTR_PARAMS_PROCESSED_PTR,
          SQL_ATTR_PARAMSET_SIZE,       SQL_ATTR_ROW_BIND_OFFSET_PTR,   SQL_ATTR_ROW_OPERATION_PTR,
          SQL_ATTR_ROW_STATUS_PTR,      SQL_ATTR_ROWS_FETCHED_PTR,      SQL_ATTR_ROW_ARRAY_SIZE},
      m_descHandle{SQL_ATTR_APP_ROW_DESC, SQL_ATTR_APP_PARAM_DESC, SQL_ATTR_IMP_ROW_DESC,
                   SQL_ATTR_IMP_PARAM_DESC},
      m_readOnly{SQL_ATTR_ROW_NUMBER, SQL_ATTR_IMP_ROW_DESC, SQL_ATTR_IMP_PARAM_DESC},
      m_modifiable{SQL_ATTR_QUERY_TIMEOUT, SQL_ATTR_MAX_ROWS,    SQL_ATTR_MAX_LENGTH,
                   SQL_ATTR_CURSOR_TYPE,   SQL_ATTR_CONCURRENCY, SQL_ATTR_RETRIEVE_DATA,
                   SQL_ATTR_ROW_ARRAY_SIZE}
{
    // The lists are searched by value.
    for (std::vector<korva_int32>* list :
         {&m_odbcOnly, &m_dsiOnly, &m_descHeader, &m_descHandle, &m_readOnly, &m_modifiable})
    {
        std::sort(list->begin(), list->end());
    }
    for (korva_int32 id : {SQL_ATTR_CURSOR_SENSITIVITY,
                           SQL_ATTR_CURSOR_SCROLLABLE,
                           SQL_ATTR_QUERY_TIMEOUT,
                           SQL_ATTR_MAX_ROWS,
                           SQL_ATTR_NOSCAN,
                           SQL_ATTR_MAX_LENGTH,
                           SQL_ATTR_ASYNC_ENABLE,
                           SQL_ATTR_ROW_BIND_TYPE,
                           SQL_ATTR_CURSOR_TYPE,
                           SQL_ATTR_CONCURRENCY,
                           SQL_ATTR_KEYSET_SIZE,
                           SQL_ATTR_SIMULATE_CURSOR,
                           SQL_ATTR_RETRIEVE_DATA,
                           SQL_ATTR_USE_BOOKMARKS,
                           SQL_ATTR_ROW_NUMBER,
                           SQL_ATTR_ENABLE_AUTO_IPD,
                           SQL_ATTR_PARAM_BIND_TYPE,
                           SQL_ATTR_PARAMSET_SIZE,
                           SQL_ATTR_ROW_ARRAY_SIZE,
                           SQL_ROWSET_SIZE,
                           SQL_ATTR_METADATA_ID})
    {
        m_types[id] = ATTR_UINT_NATIVE;
    }
    for (korva_int32 id :
         {SQL_ATTR_FETCH_BOOKMARK_PTR, SQL_ATTR_PARAM_BIND_OFFSET_PTR, SQL_ATTR_PARAM_OPERATION_PTR,
          SQL_ATTR_PARAM_STATUS_PTR, SQL_ATTR_PARAMS_PROCESSED_PTR, SQL_ATTR_ROW_BIND_OFFSET_PTR,
          SQL_ATTR_ROW_OPERATION_PTR, SQL_ATTR_ROW_STATUS_PTR, SQL_ATTR_ROWS_FETCHED_PTR,
          SQL_ATTR_APP_ROW_DESC, SQL_ATTR_APP_PARAM_DESC, SQL_ATTR_IMP_ROW_DESC, SQL_ATTR_IMP_PARAM_DESC})
    {
        // Descriptor handles are pointers too, so they share this kind with the buffer addresses.
        m_types[id] = ATTR_POINTER;
    }
}

// Looks only at the map, so the storage lists have no say in whether an id counts as known.
bool StatementAttributesInfo::IsStatementAttribute(korva_int32 in_attribute) const
{
    return m_types.count(in_attribute) > 0;
}

AttributeType StatementAttributesInfo::GetAttributeType(korva_int32 in_attribute) const
{
    std::map<korva_int32, AttributeType>::const_iterator it = m_types.find(in_attribute);
    // An unknown id is an error here, not a default kind; IsStatementAttribute answers the same
    // question without throwing.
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
