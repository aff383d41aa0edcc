// A key buffer holding one value of a fixed-size type inline; it never allocates.
#ifndef KORVA_SQLENGINE_DSIEXTFIXEDLENGTHKEYBUFFER_H
#define KORVA_SQLENGINE_DSIEXTFIXEDLENGTHKEYBUFFER_H

#include "sqlengine/DSIExtKeyBuffer.h"

#include <cstring>

namespace Korva
{
namespace SQLEngine
{
template <typename T> class DSIExtFixedLengthKeyBuffer : public DSIExtKeyBuffer
{
public:
    DSIExtFixedLengthKeyBuffer() : DSIExtKeyBuffer(true) {}

    explicit DSIExtFixedLengthKeyBuffer(const T& in_value) : DSIExtKeyBuffer(true), m_value(in_value)
    {
        PointAtValue();
    }

    Support::AutoPtr<DSIExtKeyBuffer> Clone() const override
    {
        if (m_segment.m_value == nullptr)
        {
            return Support::AutoPtr<DSIExtKeyBuffer>(new DSIExtFixedLengthKeyBuffer<T>());
        }
        return Support::AutoPtr<DSIExtKeyBuffer>(new DSIExtFixedLengthKeyBuffer<T>(m_value));
    }

    // Copies sizeof(T) bytes from a segment with a value.
    void SetValue(const DSIExtKeySegment& in_segment) override
    {
        if (in_segment.m_value == nullptr)
        {
            m_segment = DSIExtKeySegment();
            return;
        }
        std::memcpy(static_cast<void*>(&m_value), in_segment.m_value, sizeof(T));
        PointAtValue();
    }

private:
    void PointAtValue()
    {
        m_segment.m_value = &m_value;
        m_segment.m_length = static_cast<korva_uint32>(sizeof(T));
    }

    T m_value{};
};
} // namespace SQLEngine
} // namespace Korva

#endif
