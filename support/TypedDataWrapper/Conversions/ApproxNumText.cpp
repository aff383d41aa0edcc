#include "support/TypedDataWrapper/Conversions/ApproxNumText.h"

#include "support/NumberConverter.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/Conversions/ExactNumScaling.h"

#include <cfloat>
#include <cstring>

namespace Korva
{
namespace Support
{
ApproxNumText::ApproxNumText(double in_value)
    : m_special(NumberConverter::IsNan(in_value) || (in_value > DBL_MAX) || (in_value < -DBL_MAX)),
      m_negative(in_value < 0)
{
    m_length = static_cast<korva_uint32>(NumberConverter::ConvertDouble64ToCharArray(in_value, m_text));
    Classify();
}

ApproxNumText::ApproxNumText(float in_value)
    : m_special(NumberConverter::IsNan(in_value) || (in_value > FLT_MAX) || (in_value < -FLT_MAX)),
      m_negative(in_value < 0)
{
    m_length = static_cast<korva_uint32>(NumberConverter::ConvertDouble32ToCharArray(in_value, m_text));
    Classify();
}

void ApproxNumText::Classify()
{
    m_exponent = !m_special && (nullptr != std::memchr(m_text, 'e', m_length));
    m_point = m_length;
    if (m_special || m_exponent)
    {
        return;
    }
    const char* point = static_cast<const char*>(std::memchr(m_text, '.', m_length));
    if (nullptr != point)
    {
        m_point = static_cast<korva_uint32>(point - m_text);
    }
}

ConversionResult* ApproxNumText::OutOfRange()
{
    return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
}

ConversionResult* ApproxNumText::AsTextTruncation(ConversionResult* in_result)
{
    if ((nullptr == in_result) || (CONV_FRACTIONAL_TRUNCATION != in_result->GetConversionResult()))
    {
        return in_result;
    }
    delete in_result;
    return ExactNumScaling::TextTruncated();
}

ConversionResult* ApproxNumText::Truncated() const
{
    return ConversionResult::FRACTIONAL_TRUNCATION_CONV_RESULT(m_negative ? CONV_FRAC_TRUNC_ROUNDED_UP
                                                                          : CONV_FRAC_TRUNC_ROUNDED_DOWN);
}
} // namespace Support
} // namespace Korva
