/*
 * Finds where text cut at a byte limit last ends on a whole character, and counts the characters
 * in a run of bytes. Both functions work from bit patterns in the encoded bytes and do not
 * validate the text.
 */
#include "support/TypedDataWrapper/CharacterBoundaries.h"

#include "support/EncodingInfo.h"

namespace Korva
{
namespace Support
{
namespace
{
// Bytes of the UTF-8 sequence that in_lead starts; 0 for a byte that starts none.
korva_uint32 Utf8SequenceLength(korva_uint8 in_lead)
{
    if (in_lead < 0x80)
    {
        return 1;
    }
    if ((in_lead & 0xE0) == 0xC0)
    {
        return 2;
    }
    if ((in_lead & 0xF0) == 0xE0)
    {
        return 3;
    }
    if ((in_lead & 0xF8) == 0xF0)
    {
        return 4;
    }
    return 0;
}
} // namespace

korva_uint32 CharacterBoundaries::WholeCharacterLength(EncodingType in_encoding, const void* in_bytes,
                                                       korva_uint32 in_length)
{
    const korva_uint8* bytes = static_cast<const korva_uint8*>(in_bytes);
    if ((ENC_DEFAULT == in_encoding) || (0 == in_length))
    {
        return in_length;
    }
    const korva_uint32 unit = static_cast<korva_uint32>(EncodingInfo::GetNumBytesInCodeUnit(in_encoding));
    // Drops a partial code unit first: 7 bytes of UTF-16 become 6. UTF-8 has one-byte units and
    // loses nothing here.
    korva_uint32 length = in_length - (in_length % unit);
    if (ENC_UTF8 == in_encoding)
    {
        // Back over at most three continuation bytes to the sequence's first byte.
        korva_uint32 lead = length;
        // For the bytes 61 E2 82 the walk stops at E2, which needs 3 bytes where only 2 remain, so
        // the result is 1. With AC added the sequence is complete and all 4 bytes stay. If no
        // first byte turns up within four bytes, the length is kept.
        while ((lead > 0) && (length - lead < 4))
        {
            --lead;
            if ((bytes[lead] & 0xC0) != 0x80)
            {
                const korva_uint32 needed = Utf8SequenceLength(bytes[lead]);
                return ((0 != needed) && (lead + needed > length)) ? lead : length;
            }
        }
        return length;
    }
    if (((ENC_UTF16_LE == in_encoding) || (ENC_UTF16_BE == in_encoding)) && (length >= 2))
    {
        const korva_uint8 high = (ENC_UTF16_LE == in_encoding) ? bytes[length - 1] : bytes[length - 2];
        // A high surrogate last: its low half was cut off.
        if ((high & 0xFC) == 0xD8)
        {
            length -= 2;
        }
    }
    return length;
}

korva_uint32 CharacterBoundaries::CountCharacters(EncodingType in_encoding, const void* in_bytes,
                                                  korva_uint32 in_length)
{
    const korva_uint8* bytes = static_cast<const korva_uint8*>(in_bytes);
    korva_uint32 count = 0;
    switch (in_encoding)
    {
    case ENC_UTF8:
        for (korva_uint32 i = 0; i < in_length; ++i)
        {
            // Each character has exactly one byte that is not a continuation byte, so 61 E2 82 AC
            // counts as 2.
            count += ((bytes[i] & 0xC0) != 0x80) ? 1 : 0;
        }
        return count;
    case ENC_UTF16_LE:
    case ENC_UTF16_BE:
        // The bound i + 1 leaves out an odd last byte. The pair D83D DE00 counts once, for its
        // high half.
        for (korva_uint32 i = 0; i + 1 < in_length; i += 2)
        {
            const korva_uint8 high = (ENC_UTF16_LE == in_encoding) ? bytes[i + 1] : bytes[i];
            // A low surrogate ends a pair already counted.
            count += ((high & 0xFC) != 0xDC) ? 1 : 0;
        }
        return count;
    case ENC_UTF32_LE:
    case ENC_UTF32_BE:
        return in_length / 4;
    // Any other encoding, ENC_DEFAULT among them, counts one character per byte.
    default:
        return in_length;
    }
}
} // namespace Support
} // namespace Korva
