// On which side of the target's range an out-of-range value lies.
#ifndef KORVA_SUPPORT_TYPECONVERSIONOVERFLOWSPECIFIER_H
#define KORVA_SUPPORT_TYPECONVERSIONOVERFLOWSPECIFIER_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
enum TypeConversionOverflowSpecifier : korva_int32
{
    CONV_OVERFLOW_TOO_LARGE = 0,
    CONV_OVERFLOW_TOO_SMALL = 1,
    CONV_OVERFLOW_UNSPECIFIED = 2
};
} // namespace Support
} // namespace Korva

#endif
