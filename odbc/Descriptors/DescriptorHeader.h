// The seven header fields of a descriptor. Each kind of descriptor sets its own defaults and
// serves only some of them; the pointers belong to the application.
#ifndef KORVA_ODBC_DESCRIPTORHEADER_H
#define KORVA_ODBC_DESCRIPTORHEADER_H

#include "support/KorvaTypes.h"

#include <sql.h>
#include <sqlext.h>

namespace Korva
{
namespace ODBC
{
class DescriptorHeader
{
public:
    // Every field zero; the kind's constructor sets the defaults.
    DescriptorHeader();

    // Writes one header field through out_value (when given) and its size through out_length
    // (when given); another identifier is an internal fault.
    void GetField(SQLSMALLINT in_field, SQLPOINTER out_value, SQLINTEGER* out_length) const;

    // Stores one header field: integers are read through in_value, pointers are in_value itself.
    // SQL_DESC_ALLOC_TYPE and other identifiers are internal faults.
    void SetField(SQLSMALLINT in_field, SQLPOINTER in_value);

    korva_int16 GetAllocType() const { return m_allocType; }
    void SetAllocType(korva_int16 in_allocType) { m_allocType = in_allocType; }

    SQLPOINTER GetArrayStatusPtr() const { return m_arrayStatusPtr; }
    void SetArrayStatusPtr(SQLPOINTER in_ptr) { m_arrayStatusPtr = in_ptr; }

    korva_uint16 GetCount() const { return m_count; }
    void SetCount(korva_uint16 in_count) { m_count = in_count; }

    SQLULEN GetArraySize() const { return m_arraySize; }
    void SetArraySize(SQLULEN in_size) { m_arraySize = in_size; }

    SQLLEN* GetBindOffsetPtr() const { return m_bindOffsetPtr; }
    void SetBindOffsetPtr(SQLLEN* in_ptr) { m_bindOffsetPtr = in_ptr; }

    korva_uint32 GetBindType() const { return m_bindType; }
    void SetBindType(korva_uint32 in_bindType) { m_bindType = in_bindType; }

    SQLPOINTER GetRowsProcessedPtr() const { return m_rowsProcessedPtr; }
    void SetRowsProcessedPtr(SQLPOINTER in_ptr) { m_rowsProcessedPtr = in_ptr; }

private:
    korva_int16 m_allocType;
    SQLPOINTER m_arrayStatusPtr;
    korva_uint16 m_count;
    SQLULEN m_arraySize;
    SQLLEN* m_bindOffsetPtr;
    korva_uint32 m_bindType;
    SQLPOINTER m_rowsProcessedPtr;
};
} // namespace ODBC
} // namespace Korva

#endif
