#include "odbc/Descriptors/DescriptorHeader.h"

#include "odbc/Descriptors/DescriptorHelper.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/ODBCMessageKeys.h"
#include "support/ErrorException.h"

namespace Korva
{
namespace ODBC
{
DescriptorHeader::DescriptorHeader() {}

void DescriptorHeader::GetField(SQLSMALLINT in_field, SQLPOINTER out_value, SQLINTEGER* out_length) const
{
    switch (in_field)
    {
    case SQL_DESC_ALLOC_TYPE:
        DescriptorHelper::PutValue(static_cast<SQLSMALLINT>(m_allocType.Get()), out_value, out_length);
        return;
    case SQL_DESC_COUNT:
        DescriptorHelper::PutValue(static_cast<SQLSMALLINT>(m_count.Get()), out_value, out_length);
        return;
    case SQL_DESC_ARRAY_STATUS_PTR:
        DescriptorHelper::PutValue(m_arrayStatusPtr.Get(), out_value, out_length);
        return;
    case SQL_DESC_ARRAY_SIZE:
        DescriptorHelper::PutValue(m_arraySize.Get(), out_value, out_length);
        return;
    case SQL_DESC_BIND_OFFSET_PTR:
        DescriptorHelper::PutValue(m_bindOffsetPtr.Get(), out_value, out_length);
        return;
    case SQL_DESC_BIND_TYPE:
        DescriptorHelper::PutValue(static_cast<SQLUINTEGER>(m_bindType.Get()), out_value, out_length);
        return;
    case SQL_DESC_ROWS_PROCESSED_PTR:
        DescriptorHelper::PutValue(m_rowsProcessedPtr.Get(), out_value, out_length);
        return;
    default:
        throw ODBCInternalException("InvalidDescFieldIdent");
    }
}

void DescriptorHeader::SetField(SQLSMALLINT in_field, SQLPOINTER in_value)
{
    switch (in_field)
    {
    case SQL_DESC_ARRAY_SIZE:
        if (0 == *static_cast<SQLULEN*>(in_value))
        {
            // An array of no rows or parameter sets: a fetch would fill nothing and an execution
            // would send no values.
            throw Support::ErrorException(Support::DIAG_HY024, ODBC_COMPONENT_ID,
                                          Support::korva_wstring("ZeroArraySize"), -1, -1);
        }
        m_arraySize.Set(*static_cast<SQLULEN*>(in_value));
        return;
    case SQL_DESC_BIND_TYPE:
        m_bindType.Set(*static_cast<SQLUINTEGER*>(in_value));
        return;
    case SQL_DESC_ARRAY_STATUS_PTR:
        m_arrayStatusPtr.Set(in_value);
        return;
    case SQL_DESC_BIND_OFFSET_PTR:
        m_bindOffsetPtr.Set(static_cast<SQLLEN*>(in_value));
        return;
    case SQL_DESC_ROWS_PROCESSED_PTR:
        m_rowsProcessedPtr.Set(in_value);
        return;
    case SQL_DESC_COUNT:
        m_count.Set(static_cast<korva_uint16>(*static_cast<SQLSMALLINT*>(in_value)));
        return;
    case SQL_DESC_ALLOC_TYPE:
        throw ODBCInternalException("CannotSetDescAllocType");
    default:
        throw ODBCInternalException("InvalidDescFieldIdent");
    }
}
} // namespace ODBC
} // namespace Korva
