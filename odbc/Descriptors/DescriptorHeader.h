// The seven header fields of a descriptor. Each kind of descriptor sets its own defaults and
// serves only some of them; the pointers belong to the application. Every field may be read
// without the descriptor's lock.
#ifndef KORVA_ODBC_DESCRIPTORHEADER_H
#define KORVA_ODBC_DESCRIPTORHEADER_H

#include "support/KorvaTypes.h"

#include <sql.h>
#include <sqlext.h>

#include <atomic>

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

    korva_int16 GetAllocType() const { return m_allocType.Get(); }
    void SetAllocType(korva_int16 in_allocType) { m_allocType.Set(in_allocType); }

    SQLPOINTER GetArrayStatusPtr() const { return m_arrayStatusPtr.Get(); }
    void SetArrayStatusPtr(SQLPOINTER in_ptr) { m_arrayStatusPtr.Set(in_ptr); }

    korva_uint16 GetCount() const { return m_count.Get(); }
    void SetCount(korva_uint16 in_count) { m_count.Set(in_count); }

    SQLULEN GetArraySize() const { return m_arraySize.Get(); }
    void SetArraySize(SQLULEN in_size) { m_arraySize.Set(in_size); }

    SQLLEN* GetBindOffsetPtr() const { return m_bindOffsetPtr.Get(); }
    void SetBindOffsetPtr(SQLLEN* in_ptr) { m_bindOffsetPtr.Set(in_ptr); }

    korva_uint32 GetBindType() const { return m_bindType.Get(); }
    void SetBindType(korva_uint32 in_bindType) { m_bindType.Set(in_bindType); }

    SQLPOINTER GetRowsProcessedPtr() const { return m_rowsProcessedPtr.Get(); }
    void SetRowsProcessedPtr(SQLPOINTER in_ptr) { m_rowsProcessedPtr.Set(in_ptr); }

private:
    // A field written under the descriptor's lock and read by the fetch without it (a fetch reads
    // a few of them per call); copies copy the value.
    template <typename V> class Field
    {
    public:
        Field() : m_value(V()) {}
        Field(const Field& in_other) : m_value(in_other.Get()) {}
        Field& operator=(const Field& in_other)
        {
            Set(in_other.Get());
            return *this;
        }

        V Get() const { return m_value.load(std::memory_order_relaxed); }
        void Set(V in_value) { m_value.store(in_value, std::memory_order_relaxed); }

    private:
        std::atomic<V> m_value;
    };

    Field<korva_int16> m_allocType;
    Field<SQLPOINTER> m_arrayStatusPtr;
    Field<korva_uint16> m_count;
    Field<SQLULEN> m_arraySize;
    Field<SQLLEN*> m_bindOffsetPtr;
    Field<korva_uint32> m_bindType;
    Field<SQLPOINTER> m_rowsProcessedPtr;
};
} // namespace ODBC
} // namespace Korva

#endif
