// A key buffer that owns a growing byte array; it allocates only when a longer value arrives.
#ifndef KORVA_SQLENGINE_DSIEXTVARLENGTHKEYBUFFER_H
#define KORVA_SQLENGINE_DSIEXTVARLENGTHKEYBUFFER_H

#include "sqlengine/DSIExtKeyBuffer.h"

#include <memory>

namespace Korva
{
namespace SQLEngine
{
class DSIExtVarLengthKeyBuffer : public DSIExtKeyBuffer
{
public:
    DSIExtVarLengthKeyBuffer();

    // Copies the bytes; a null pointer gives an empty buffer.
    DSIExtVarLengthKeyBuffer(const void* in_bytes, korva_uint32 in_length);

    Support::AutoPtr<DSIExtKeyBuffer> Clone() const override;

    // A segment without value empties the buffer but keeps the array.
    void SetValue(const DSIExtKeySegment& in_segment) override;

private:
    std::unique_ptr<unsigned char[]> m_bytes;
    korva_uint32 m_capacity;
};
} // namespace SQLEngine
} // namespace Korva

#endif
