// Where text may be cut without splitting a character, for the converters that give an application
// or a SQL value only the part of a text that fits, and how many characters a text holds.
#ifndef KORVA_SUPPORT_CHARACTERBOUNDARIES_H
#define KORVA_SUPPORT_CHARACTERBOUNDARIES_H

#include "support/EncodingType.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
class CharacterBoundaries
{
public:
    // The length of the longest start of in_bytes[0, in_length) that ends on a character boundary:
    // whole code units, no UTF-8 sequence or UTF-16 surrogate pair cut inside. Other encodings are
    // taken as they are: their single-byte characters cannot be cut.
    static korva_uint32 WholeCharacterLength(EncodingType in_encoding, const void* in_bytes,
                                             korva_uint32 in_length);

    // The characters of in_bytes[0, in_length): UTF-8 sequences and UTF-16 surrogate pairs count
    // once, UTF-32 units once each; other encodings are taken as one byte a character.
    static korva_uint32 CountCharacters(EncodingType in_encoding, const void* in_bytes,
                                        korva_uint32 in_length);

private:
    CharacterBoundaries() = delete;
};
} // namespace Support
} // namespace Korva

#endif
