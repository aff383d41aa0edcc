// In which direction a value moved when its fraction was cut.
#ifndef KORVA_SUPPORT_TYPECONVERSIONFRACTIONALTRUNCATIONSPECIFIER_H
#define KORVA_SUPPORT_TYPECONVERSIONFRACTIONALTRUNCATIONSPECIFIER_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
enum TypeConversionFractionalTruncationSpecifier : korva_int32
{
    // The stored value is greater than the source (a negative source cut toward zero).
    CONV_FRAC_TRUNC_ROUNDED_UP = 0,
    // The stored value is smaller than the source.
    CONV_FRAC_TRUNC_ROUNDED_DOWN = 1,
    CONV_FRAC_TRUNC_UNSPECIFIED = 2
};
} // namespace Support
} // namespace Korva

#endif
