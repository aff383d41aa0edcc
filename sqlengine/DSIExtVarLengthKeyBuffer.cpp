/*
 * Keeps its own copy of a variable-length key value and points the inherited segment at that copy.
 * Both the constructor that takes bytes and Clone go through SetValue, so it alone decides when to
 * allocate.
 */
#include "sqlengine/DSIExtVarLengthKeyBuffer.h"

#include <cstring>

namespace Korva
{
namespace SQLEngine
{
DSIExtVarLengthKeyBuffer::DSIExtVarLengthKeyBuffer() : DSIExtKeyBuffer(true), m_capacity(0) {}

DSIExtVarLengthKeyBuffer::DSIExtVarLengthKeyBuffer(const void* in_bytes, korva_uint32 in_length)
    : DSIExtKeyBuffer(true), m_capacity(0)
{
    if (in_bytes != nullptr)
    {
        DSIExtKeySegment segment;
        segment.m_value = in_bytes;
        segment.m_length = in_length;
        SetValue(segment);
    }
}

// The copy gets an array of the current length, not of the capacity reached so far; an empty
// buffer clones to an empty one.
Support::AutoPtr<DSIExtKeyBuffer> DSIExtVarLengthKeyBuffer::Clone() const
{
    return Support::AutoPtr<DSIExtKeyBuffer>(
        new DSIExtVarLengthKeyBuffer(m_segment.m_value, m_segment.m_length));
}

void DSIExtVarLengthKeyBuffer::SetValue(const DSIExtKeySegment& in_segment)
{
    if (in_segment.m_value == nullptr)
    {
        m_segment = DSIExtKeySegment();
        return;
    }
    // After a 10-byte value, a 4-byte one reuses the array, while a 12-byte one replaces it.
    if (m_bytes == nullptr || m_capacity < in_segment.m_length)
    {
        // At least one byte, so that an empty value still has an address.
        m_bytes.reset(new unsigned char[in_segment.m_length > 0 ? in_segment.m_length : 1]);
        m_capacity = in_segment.m_length;
    }
    if (in_segment.m_length > 0)
    {
        std::memcpy(m_bytes.get(), in_segment.m_value, in_segment.m_length);
    }
    m_segment.m_value = m_bytes.get();
    m_segment.m_length = in_segment.m_length;
}
} // namespace SQLEngine
} // namespace Korva
