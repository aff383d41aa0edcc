// What a conversion reports when it is not clean; the code alone decides whether the
// caller posts a warning or fails the call.
#ifndef KORVA_SUPPORT_TYPECONVERSIONRESULT_H
#define KORVA_SUPPORT_TYPECONVERSIONRESULT_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
enum TypeConversionResult : korva_int32
{
    CONV_ERROR = 0,
    CONV_INVALID_DATETIME_FORMAT = 1,
    CONV_INVALID_DATETIME_VALUE = 2,
    CONV_DATETIME_FIELD_OVERFLOW = 3,
    CONV_OTHER_ERROR = 4,
    CONV_NUMERIC_OUT_OF_RANGE = 5,
    CONV_RESTRICTED_DATA_TYPE_ATTR_VIOLATION = 6,
    // The target keeps the leading part: a warning.
    CONV_STRING_RIGHT_TRUNCATION_WARNING = 7,
    CONV_STRING_RIGHT_TRUNCATION_ERROR = 8,
    // A warning: the value stands with its fraction cut.
    CONV_FRACTIONAL_TRUNCATION = 9,
    CONV_INTERVAL_FIELD_OVERFLOW = 10,
    CONV_INVALID_CHAR_VALUE_FOR_CAST = 11,
    CONV_OUT_OF_MEMORY = 12,
    // Reported under the result's own SQLSTATE.
    CONV_CUSTOM_SQLSTATE = 13
};
} // namespace Support
} // namespace Korva

#endif
