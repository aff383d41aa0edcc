#include "support/TypedDataWrapper/SqlVarLengthOwnedType.h"

#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <algorithm>

namespace Korva
{
namespace Support
{
namespace
{
// Declared lengths can be huge; the first buffer is kept small.
const korva_uint32 MAX_INITIAL_CAPACITY = 256;

// Up to this length the buffer grows by doubling, above it to the exact length.
const korva_uint32 MAX_DOUBLING_LENGTH = 65535;
} // namespace

SqlVarLengthOwnedType::SqlVarLengthOwnedType(SqlTypeMetadata* in_metadata)
    : SqlData(in_metadata),
      m_capacity(std::min(in_metadata->GetLengthOrIntervalPrecision(), MAX_INITIAL_CAPACITY)),
      m_buffer(nullptr)
{
    if (0 < m_capacity)
    {
        m_buffer = new korva_uint8[m_capacity];
    }
}

SqlVarLengthOwnedType::~SqlVarLengthOwnedType()
{
    delete[] m_buffer;
}

void* SqlVarLengthOwnedType::GetBuffer()
{
    return m_buffer;
}

void SqlVarLengthOwnedType::SetLength(korva_uint32 in_length)
{
    if (m_capacity < in_length)
    {
        korva_uint32 capacity = in_length;
        if (in_length <= MAX_DOUBLING_LENGTH)
        {
            capacity = (0 == m_capacity) ? 1 : m_capacity;
            while (capacity < in_length)
            {
                capacity *= 2;
            }
        }
        // Allocate first: a failure leaves the old buffer, capacity and length in place.
        korva_uint8* buffer = new korva_uint8[capacity];
        delete[] m_buffer;
        m_buffer = buffer;
        m_capacity = capacity;
    }
    SetDataLength(in_length);
}

void SqlVarLengthOwnedType::AttachBuffer(void*, korva_uint32)
{
    ThrowInvalidOperation(L"AttachBuffer", L"TypedDataWrapper/SqlVarLengthOwnedType", __LINE__);
}
} // namespace Support
} // namespace Korva
