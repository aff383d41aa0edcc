/*
 * Holds a pointer and a length for bytes that stay with the caller: attaching is the one way to
 * give the value a size, and setting a length by itself is refused.
 */
#include "support/TypedDataWrapper/SqlVarLengthAttachedType.h"

namespace Korva
{
namespace Support
{
SqlVarLengthAttachedType::SqlVarLengthAttachedType(SqlTypeMetadata* in_metadata)
    : SqlData(in_metadata), m_buffer(nullptr)
{
}

SqlVarLengthAttachedType::~SqlVarLengthAttachedType() {}

void* SqlVarLengthAttachedType::GetBuffer()
{
    return m_buffer;
}

void SqlVarLengthAttachedType::SetLength(korva_uint32)
{
    ThrowInvalidOperation(L"SetLength", L"TypedDataWrapper/SqlVarLengthAttachedType", __LINE__);
}

void SqlVarLengthAttachedType::AttachBuffer(void* in_buffer, korva_uint32 in_length)
{
    // Pointer and length change together, so a later attach re-points the holder and the earlier
    // bytes are left untouched.
    m_buffer = in_buffer;
    SetDataLength(in_length);
}
} // namespace Support
} // namespace Korva
