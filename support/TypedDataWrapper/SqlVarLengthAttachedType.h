// A character or binary SQL value that points into bytes owned by someone else; the bytes
// must outlive their use through the holder, which never frees them.
#ifndef KORVA_SUPPORT_SQLVARLENGTHATTACHEDTYPE_H
#define KORVA_SUPPORT_SQLVARLENGTHATTACHEDTYPE_H

#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace Support
{
class SqlVarLengthAttachedType : public SqlData
{
public:
    // No buffer until one is attached.
    explicit SqlVarLengthAttachedType(SqlTypeMetadata* in_metadata);

    ~SqlVarLengthAttachedType() override;

    // Null until a buffer is attached.
    void* GetBuffer() override;

    // Always throws: the length comes with the attached bytes.
    void SetLength(korva_uint32 in_length) override;

    // Points at the caller's bytes and takes their length.
    void AttachBuffer(void* in_buffer, korva_uint32 in_length) override;

private:
    void* m_buffer;
};
} // namespace Support
} // namespace Korva

#endif
