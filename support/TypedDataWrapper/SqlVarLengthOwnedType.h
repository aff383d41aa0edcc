// A character or binary SQL value in a buffer it allocates and grows. The buffer holds only
// the value's bytes, with no room kept for a terminating zero.
#ifndef KORVA_SUPPORT_SQLVARLENGTHOWNEDTYPE_H
#define KORVA_SUPPORT_SQLVARLENGTHOWNEDTYPE_H

#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace Support
{
class SqlVarLengthOwnedType : public SqlData
{
public:
    // The first buffer has the declared length of the type, but at most 256 bytes.
    explicit SqlVarLengthOwnedType(SqlTypeMetadata* in_metadata);

    ~SqlVarLengthOwnedType() override;

    // Null while the capacity is 0.
    void* GetBuffer() override;

    // Grows the buffer when in_length does not fit; growth drops the old bytes, since the
    // caller writes the whole value afterwards. The capacity never shrinks.
    void SetLength(korva_uint32 in_length) override;

    // Always throws: the holder keeps its own bytes.
    void AttachBuffer(void* in_buffer, korva_uint32 in_length) override;

    // The bytes the buffer can hold.
    korva_uint32 GetCapacity() const { return m_capacity; }

private:
    korva_uint32 m_capacity;
    korva_uint8* m_buffer;
};
} // namespace Support
} // namespace Korva

#endif
