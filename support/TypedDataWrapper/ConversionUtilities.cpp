#include "support/TypedDataWrapper/ConversionUtilities.h"

#include "support/ErrorException.h"
#include "support/IWarningListener.h"
#include "support/SupportError.h"
#include "support/SupportException.h"
#include "support/TypedDataWrapper/ConversionResult.h"

#include <cassert>

namespace Korva
{
namespace Support
{
bool ConversionUtilities::s_keepNumstringLeadingZero = false;
bool ConversionUtilities::s_padIntervalLeadingField = false;

namespace
{
void PostWarning(IWarningListener* in_listener, DiagState in_state, const ConversionResult& in_result)
{
    // The warning would be lost and the caller would crash; fail the call instead.
    if (nullptr == in_listener)
    {
        throw SupportException(SupportError(SI_ERR_WARNING_LISTENER_NOT_VALID));
    }
    in_listener->PostWarning(in_state, in_result.GetComponentId(), in_result.GetMessageKey(), -1, -1);
}

[[noreturn]] void ThrowError(DiagState in_state, const ConversionResult& in_result)
{
    throw ErrorException(in_state, in_result.GetComponentId(), in_result.GetMessageKey(), -1, -1);
}
} // namespace

void ConversionUtilities::CheckConversionResultUnsafe(IWarningListener* in_listener,
                                                      const ConversionResult* in_result)
{
    assert(in_result && "only a result that is not clean is checked");
    const ConversionResult& result = *in_result;
    switch (result.GetConversionResult())
    {
    case CONV_ERROR:
        ThrowError(DIAG_HY000, result);
    case CONV_INVALID_DATETIME_FORMAT:
    case CONV_INVALID_DATETIME_VALUE:
        ThrowError(DIAG_22007, result);
    case CONV_DATETIME_FIELD_OVERFLOW:
        ThrowError(DIAG_22008, result);
    case CONV_OTHER_ERROR:
        ThrowError(DIAG_HY000, result);
    case CONV_NUMERIC_OUT_OF_RANGE:
        ThrowError(DIAG_22003, result);
    case CONV_RESTRICTED_DATA_TYPE_ATTR_VIOLATION:
        ThrowError(DIAG_07006, result);
    case CONV_STRING_RIGHT_TRUNCATION_WARNING:
        PostWarning(in_listener, DIAG_01004, result);
        return;
    case CONV_STRING_RIGHT_TRUNCATION_ERROR:
        ThrowError(DIAG_22001, result);
    case CONV_FRACTIONAL_TRUNCATION:
        PostWarning(in_listener, DIAG_01S07, result);
        return;
    case CONV_INTERVAL_FIELD_OVERFLOW:
        ThrowError(DIAG_22015, result);
    case CONV_INVALID_CHAR_VALUE_FOR_CAST:
        ThrowError(DIAG_22018, result);
    case CONV_OUT_OF_MEMORY:
        ThrowError(DIAG_HY013, result);
    case CONV_CUSTOM_SQLSTATE:
        throw ErrorException(result.GetCustomSqlState(), result.GetComponentId(), result.GetMessageKey(), -1,
                             -1);
    }
    // A code no converter should produce.
    throw SupportException(SupportError(SI_ERR_DATA_CONV_ALGORITHM_ERROR));
}
} // namespace Support
} // namespace Korva
