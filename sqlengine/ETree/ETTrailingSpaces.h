// Trailing spaces of character bytes, which comparisons and MAX/MIN leave out: one byte 0x20 for
// narrow text, one code unit of the encoding for wide text.
#ifndef KORVA_SQLENGINE_ETTRAILINGSPACES_H
#define KORVA_SQLENGINE_ETTRAILINGSPACES_H

#include "support/EncodingInfo.h"
#include "support/KorvaTypes.h"

#include <algorithm>

namespace Korva
{
namespace SQLEngine
{
class ETTrailingSpaces
{
public:
    // Narrow text until told the encoding of wide text.
    void SetWideEncoding(Support::EncodingType in_encoding)
    {
        m_unitSize =
            static_cast<korva_uint32>(std::max(1, Support::EncodingInfo::GetNumBytesInCodeUnit(in_encoding)));
        const bool bigEndian =
            (Support::ENC_UTF16_BE == in_encoding) || (Support::ENC_UTF32_BE == in_encoding);
        m_spaceAt = bigEndian ? (m_unitSize - 1) : 0;
    }

    // The length without the trailing space code units.
    korva_uint32 TrimmedLength(const void* in_bytes, korva_uint32 in_length) const
    {
        const unsigned char* bytes = static_cast<const unsigned char*>(in_bytes);
        while (in_length >= m_unitSize)
        {
            const unsigned char* unit = bytes + in_length - m_unitSize;
            for (korva_uint32 i = 0; i < m_unitSize; ++i)
            {
                if (unit[i] != ((i == m_spaceAt) ? 0x20 : 0x00))
                {
                    return in_length;
                }
            }
            in_length -= m_unitSize;
        }
        return in_length;
    }

private:
    korva_uint32 m_unitSize = 1;
    korva_uint32 m_spaceAt = 0;
};
} // namespace SQLEngine
} // namespace Korva

#endif
