#include "sqlengine/DSIExtCollator.h"

#include <algorithm>
#include <cstring>

namespace Korva
{
namespace SQLEngine
{
namespace
{
korva_int32 Sign(long long in_value)
{
    return (in_value < 0) ? -1 : ((in_value > 0) ? 1 : 0);
}

// A code unit of in_size bytes at in_bytes, read in the given byte order.
korva_uint32 ReadUnit(const unsigned char* in_bytes, korva_uint32 in_size, bool in_isBigEndian)
{
    korva_uint32 unit = 0;
    for (korva_uint32 i = 0; i < in_size; ++i)
    {
        const korva_uint32 byte = in_bytes[in_isBigEndian ? i : (in_size - 1 - i)];
        unit = (unit << 8) | byte;
    }
    return unit;
}

// UTF-16 code units ordered as the code points they encode: a surrogate (D800-DFFF) stands for a
// code point beyond the basic plane, so it sorts after E000-FFFF.
korva_uint32 Utf16Rank(korva_uint32 in_unit)
{
    if (in_unit >= 0xE000)
    {
        return in_unit - 0x800;
    }
    if (in_unit >= 0xD800)
    {
        return in_unit + 0x2000;
    }
    return in_unit;
}

korva_int32 CompareBytes(const void* in_lhs, korva_uint32 in_lhsLength, const void* in_rhs,
                         korva_uint32 in_rhsLength)
{
    const korva_uint32 common = std::min(in_lhsLength, in_rhsLength);
    if (common > 0)
    {
        const int result = std::memcmp(in_lhs, in_rhs, common);
        if (0 != result)
        {
            return Sign(result);
        }
    }
    return Sign(static_cast<long long>(in_lhsLength) - static_cast<long long>(in_rhsLength));
}
} // namespace

DSIExtCollator::DSIExtCollator(Support::EncodingType in_encoding) : m_encoding(in_encoding) {}

korva_int32 DSIExtCollator::Compare(const void* in_lhs, korva_uint32 in_lhsLength, const void* in_rhs,
                                    korva_uint32 in_rhsLength) const
{
    korva_uint32 unitSize = 1;
    switch (m_encoding)
    {
    case Support::ENC_UTF16_LE:
    case Support::ENC_UTF16_BE:
        unitSize = 2;
        break;
    case Support::ENC_UTF32_LE:
    case Support::ENC_UTF32_BE:
        unitSize = 4;
        break;
    default:
        return CompareBytes(in_lhs, in_lhsLength, in_rhs, in_rhsLength);
    }
    const bool isBigEndian = (Support::ENC_UTF16_BE == m_encoding) || (Support::ENC_UTF32_BE == m_encoding);
    const unsigned char* lhs = static_cast<const unsigned char*>(in_lhs);
    const unsigned char* rhs = static_cast<const unsigned char*>(in_rhs);
    const korva_uint32 lhsUnits = in_lhsLength / unitSize;
    const korva_uint32 rhsUnits = in_rhsLength / unitSize;
    const korva_uint32 common = std::min(lhsUnits, rhsUnits);
    for (korva_uint32 i = 0; i < common; ++i)
    {
        korva_uint32 left = ReadUnit(lhs + i * unitSize, unitSize, isBigEndian);
        korva_uint32 right = ReadUnit(rhs + i * unitSize, unitSize, isBigEndian);
        if (left == right)
        {
            continue;
        }
        if (2 == unitSize)
        {
            left = Utf16Rank(left);
            right = Utf16Rank(right);
        }
        return (left < right) ? -1 : 1;
    }
    if (lhsUnits != rhsUnits)
    {
        return (lhsUnits < rhsUnits) ? -1 : 1;
    }
    // A stray byte beyond the last whole unit (malformed text) still tells the values apart.
    return CompareBytes(lhs + common * unitSize, in_lhsLength - common * unitSize, rhs + common * unitSize,
                        in_rhsLength - common * unitSize);
}
} // namespace SQLEngine
} // namespace Korva
