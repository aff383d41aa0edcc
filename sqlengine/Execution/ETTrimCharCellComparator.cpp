/*
 * Compares two character values by leaving trailing spaces out of each length and passing the
 * bytes with the remaining lengths to a shared collator. The constructor fixes the byte pattern of
 * one space for the encoding; the comparison only reads it, so no value is copied or changed.
 */
#include "sqlengine/Execution/ETTrimCharCellComparator.h"

#include "sqlengine/Execution/ETRowStoreErrors.h"

#include <cstring>

namespace Korva
{
namespace SQLEngine
{
using namespace Support;

ETTrimCharCellComparator::ETTrimCharCellComparator(SharedPtr<ICollator> in_collator, EncodingType in_encoding)
    : m_collator(in_collator), m_space{0, 0, 0, 0}, m_spaceLength(0)
{
    if (nullptr == m_collator.Get())
    {
        ThrowETInvalidArgument("ETTrimCharCellComparator", __LINE__);
    }
    SetSpaceCharacter(in_encoding);
}

// Sets only the nonzero byte of the pattern; the others rely on the constructor having zeroed
// m_space.
void ETTrimCharCellComparator::SetSpaceCharacter(EncodingType in_encoding)
{
    switch (in_encoding)
    {
    case ENC_UTF8:
    case ENC_LATIN1:
    case ENC_CP1252:
        m_space[0] = 0x20;
        m_spaceLength = 1;
        return;
    case ENC_UTF16_LE:
        m_space[0] = 0x20;
        m_spaceLength = 2;
        return;
    case ENC_UTF16_BE:
        m_space[1] = 0x20;
        m_spaceLength = 2;
        return;
    case ENC_UTF32_LE:
        m_space[0] = 0x20;
        m_spaceLength = 4;
        return;
    case ENC_UTF32_BE:
        m_space[3] = 0x20;
        m_spaceLength = 4;
        return;
    default:
        // No pattern: values are compared untrimmed rather than trimmed by an empty pattern.
        m_spaceLength = 0;
        return;
    }
}

korva_uint32 ETTrimCharCellComparator::GetTrimmedLength(const void* in_bytes, korva_uint32 in_length) const
{
    // Without this return the loop below would never end: comparing zero bytes gives equal, and
    // subtracting 0 leaves the length unchanged.
    if (0 == m_spaceLength)
    {
        return in_length;
    }
    const unsigned char* bytes = static_cast<const unsigned char*>(in_bytes);
    korva_uint32 length = in_length;
    // In UTF-16 LE the letter a and two spaces take 6 bytes, cut to 4 and then to 2. The length
    // test keeps the read inside the value, so a value of spaces alone ends at 0.
    while ((length >= m_spaceLength) &&
           (0 == std::memcmp(bytes + length - m_spaceLength, m_space, m_spaceLength)))
    {
        length -= m_spaceLength;
    }
    return length;
}

korva_int32 ETTrimCharCellComparator::Compare(const void* in_lhs, korva_uint32 in_lhsLength,
                                              const void* in_rhs, korva_uint32 in_rhsLength) const
{
    return m_collator.Get()->Compare(in_lhs, GetTrimmedLength(in_lhs, in_lhsLength), in_rhs,
                                     GetTrimmedLength(in_rhs, in_rhsLength));
}
} // namespace SQLEngine
} // namespace Korva
