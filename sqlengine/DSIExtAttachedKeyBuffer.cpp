/*
 * Keeps a key as a pointer and length without copying the bytes. Clone is the way to retain a key
 * after the underlying bytes go away.
 */
#include "sqlengine/DSIExtAttachedKeyBuffer.h"

#include "sqlengine/DSIExtVarLengthKeyBuffer.h"

namespace Korva
{
namespace SQLEngine
{
Support::AutoPtr<DSIExtKeyBuffer> DSIExtAttachedKeyBuffer::Clone() const
{
    return Support::AutoPtr<DSIExtKeyBuffer>(
        new DSIExtVarLengthKeyBuffer(m_segment.m_value, m_segment.m_length));
}

void DSIExtAttachedKeyBuffer::SetValue(const DSIExtKeySegment& in_segment)
{
    m_segment.m_value = in_segment.m_value;
    // A null value always gets length zero, so no later reader is told to expect bytes behind a
    // null pointer.
    m_segment.m_length = (in_segment.m_value == nullptr) ? 0 : in_segment.m_length;
}
} // namespace SQLEngine
} // namespace Korva
