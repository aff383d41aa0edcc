// Holds one key segment's bytes for a seek or range condition; reused for every seek.
#ifndef KORVA_SQLENGINE_DSIEXTKEYBUFFER_H
#define KORVA_SQLENGINE_DSIEXTKEYBUFFER_H

#include "sqlengine/DSIExtKeySegment.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}

namespace SQLEngine
{
class DSIExtKeyBuffer
{
public:
    virtual ~DSIExtKeyBuffer() {}

    // A new buffer with the same current value, owned by the caller.
    virtual Support::AutoPtr<DSIExtKeyBuffer> Clone() const = 0;

    virtual void SetValue(const DSIExtKeySegment& in_segment) = 0;

    // The current value; length 0 whenever there is none.
    const DSIExtKeySegment& GetSegment() const { return m_segment; }

    // Whether the bytes belong to the buffer.
    bool IsOwning() const { return m_isOwning; }

    // The buffer for one index column of the type: variable-length (or attached, when not owning)
    // for character, binary and store-defined types, the fixed-length member for the others.
    // Any other type raises "SQLTypeNotSupported".
    static Support::AutoPtr<DSIExtKeyBuffer> CreateBuffer(const Support::SqlTypeMetadata& in_type,
                                                          bool in_isOwning);

protected:
    explicit DSIExtKeyBuffer(bool in_isOwning) : m_isOwning(in_isOwning) {}

    DSIExtKeySegment m_segment;

private:
    const bool m_isOwning;
};
} // namespace SQLEngine
} // namespace Korva

#endif
