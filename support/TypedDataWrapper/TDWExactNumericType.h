// SQL NUMERIC and DECIMAL value: a decimal register of up to sixteen 16-bit words with a
// power-of-ten exponent.
#ifndef KORVA_SUPPORT_TDWEXACTNUMERICTYPE_H
#define KORVA_SUPPORT_TDWEXACTNUMERICTYPE_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
class TDWExactNumericType
{
public:
    // Zero, valid, exponent 0.
    TDWExactNumericType() : invalid(0), exponent(0), wordCount(2), words{0, 0} {}

    // The register itself: the exact-decimal functions read and write these fields directly,
    // and its bytes are the value's binary form.
    korva_uint16 invalid;
    korva_int16 exponent;
    korva_uint16 wordCount;
    korva_uint16 words[16];
};

static_assert(sizeof(TDWExactNumericType) == 38, "the binary form of an exact decimal is 38 bytes");

} // namespace Support
} // namespace Korva

#endif
