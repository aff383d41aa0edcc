#include "support/TypedDataWrapper/ConversionResult.h"

#include "support/ErrorException.h"

namespace Korva
{
namespace Support
{
ConversionResult::ConversionResult(const korva_wstring& in_msgKey, TypeConversionResult in_code)
    : m_msgKey(in_msgKey), m_flag(false), m_componentId(SUPPORT_COMPONENT_ID), m_code(in_code),
      m_overflowSpecifier(CONV_OVERFLOW_UNSPECIFIED), m_fracTruncSpecifier(CONV_FRAC_TRUNC_UNSPECIFIED)
{
}

ConversionResult::~ConversionResult() {}

ConversionResult*
ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(TypeConversionOverflowSpecifier in_specifier)
{
    ConversionResult* result =
        new ConversionResult(korva_wstring(L"NumericValOutOfRange"), CONV_NUMERIC_OUT_OF_RANGE);
    result->m_overflowSpecifier = in_specifier;
    return result;
}

ConversionResult*
ConversionResult::FRACTIONAL_TRUNCATION_CONV_RESULT(TypeConversionFractionalTruncationSpecifier in_specifier)
{
    ConversionResult* result =
        new ConversionResult(korva_wstring(L"FractionalTrunc"), CONV_FRACTIONAL_TRUNCATION);
    result->m_fracTruncSpecifier = in_specifier;
    return result;
}

ConversionResult*
ConversionResult::INTERVAL_FIELD_OVERFLOW_CONV_RESULT(TypeConversionOverflowSpecifier in_specifier)
{
    ConversionResult* result =
        new ConversionResult(korva_wstring(L"IntervalFieldOverflow"), CONV_INTERVAL_FIELD_OVERFLOW);
    result->m_overflowSpecifier = in_specifier;
    return result;
}

ConversionResult* ConversionResult::INVALID_CHAR_VAL_FOR_CAST()
{
    return new ConversionResult(korva_wstring(L"InvalidCharValForCast"), CONV_INVALID_CHAR_VALUE_FOR_CAST);
}
} // namespace Support
} // namespace Korva
