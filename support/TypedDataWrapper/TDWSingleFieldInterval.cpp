#include "support/TypedDataWrapper/TDWSingleFieldInterval.h"

#include "support/NumberConverter.h"
#include "support/TypedDataWrapper/IntervalUtilities.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

namespace Korva
{
namespace Support
{
namespace
{
const IntervalShape SHAPE = {1, {0, 0, 0, 0}, false, "", 0, SI_ERR_INVALID_SINGLE_FIELD_INTERVAL_VALUE};

IntervalMagnitude Magnitude(const TDWSingleFieldInterval& in_value)
{
    const korva_uint32* const fields[] = {&in_value.Value};
    return IntervalUtilities::GetMagnitude(SHAPE, fields, in_value.IsNegative);
}

TDWSingleFieldInterval FromMagnitude(const IntervalMagnitude& in_magnitude)
{
    TDWSingleFieldInterval result;
    korva_uint32* const fields[] = {&result.Value};
    IntervalUtilities::Store(SHAPE, in_magnitude, fields, result.IsNegative);
    return result;
}

int Compare(const TDWSingleFieldInterval& in_left, const TDWSingleFieldInterval& in_right)
{
    const korva_uint32* const left[] = {&in_left.Value};
    const korva_uint32* const right[] = {&in_right.Value};
    return IntervalUtilities::Compare(SHAPE, left, in_left.IsNegative, right, in_right.IsNegative);
}

// A sum or difference; a zero result is positive.
TDWSingleFieldInterval Sum(const IntervalMagnitude& in_left, const IntervalMagnitude& in_right,
                           korva_uint64 in_units, bool in_isDifference)
{
    IntervalMagnitude sum = IntervalUtilities::Add(in_left, in_right, in_units);
    if (in_isDifference)
    {
        IntervalUtilities::CheckRange(SHAPE, sum, "-");
    }
    else
    {
        IntervalUtilities::CheckValidResult(SHAPE, sum);
    }
    if (0 == sum.m_total && 0 == sum.m_fraction)
    {
        sum.m_negative = false;
    }
    return FromMagnitude(sum);
}

// A product of an invalid value is an overflow even when the factor is zero.
void CheckFactorOperand(const TDWSingleFieldInterval& in_value)
{
    if (!in_value.IsValid())
    {
        IntervalUtilities::Throw(SI_ERR_INTERVAL_ARITH_OVERFLOW, "*");
    }
}
} // namespace

TDWSingleFieldInterval::TDWSingleFieldInterval() : Value(0), IsNegative(false) {}

TDWSingleFieldInterval::TDWSingleFieldInterval(korva_uint32 in_value, bool in_isNegative)
    : Value(in_value), IsNegative(in_isNegative)
{
    if (!IsValid())
    {
        IntervalUtilities::Throw(SHAPE.m_invalidKey, ToString());
    }
    if (0 == Value)
    {
        IsNegative = false;
    }
}

TDWSingleFieldInterval::TDWSingleFieldInterval(const korva_wstring& in_text, korva_uint32 in_leadingPrecision,
                                               bool in_throwOnError)
    : TDWSingleFieldInterval()
{
    const std::string text = in_text.GetAsPlatformString();
    Set(text.data(), static_cast<korva_uint32>(text.size()), in_leadingPrecision, in_throwOnError);
}

TDWSingleFieldInterval::TDWSingleFieldInterval(const korva_wstring& in_text, bool in_throwOnError)
    : TDWSingleFieldInterval()
{
    Set(in_text, in_throwOnError);
}

TDWSingleFieldInterval::TDWSingleFieldInterval(const std::string& in_text, bool in_throwOnError)
    : TDWSingleFieldInterval()
{
    Set(in_text, in_throwOnError);
}

TDWSingleFieldInterval::TDWSingleFieldInterval(const char* in_text, korva_uint32 in_length,
                                               bool in_throwOnError)
    : TDWSingleFieldInterval()
{
    Set(in_text, in_length, in_throwOnError);
}

TDWSingleFieldInterval::TDWSingleFieldInterval(const char* in_text, bool in_throwOnError)
    : TDWSingleFieldInterval()
{
    Set(in_text, in_throwOnError);
}

void TDWSingleFieldInterval::Set(const char* in_text, korva_uint32 in_length,
                                 korva_uint32 in_leadingPrecision, bool in_throwOnError)
{
    korva_uint32* const fields[] = {&Value};
    IntervalUtilities::Parse(SHAPE, in_text, in_length, true, in_leadingPrecision, 0, in_throwOnError, false,
                             fields, IsNegative);
    // Reachable only with a leading precision above 9; the parameter is the value, not the text.
    if (in_throwOnError && !IsValid())
    {
        IntervalUtilities::Throw(SHAPE.m_invalidKey, ToString());
    }
}

void TDWSingleFieldInterval::Set(const char* in_text, korva_uint32 in_length, bool in_throwOnError)
{
    Set(in_text, in_length, 9, in_throwOnError);
}

void TDWSingleFieldInterval::Set(const std::string& in_text, bool in_throwOnError)
{
    Set(in_text.data(), static_cast<korva_uint32>(in_text.size()), in_throwOnError);
}

void TDWSingleFieldInterval::Set(const char* in_text, bool in_throwOnError)
{
    const std::string text = (nullptr == in_text) ? std::string() : std::string(in_text);
    Set(text, in_throwOnError);
}

void TDWSingleFieldInterval::Set(const korva_wstring& in_text, bool in_throwOnError)
{
    Set(in_text.GetAsPlatformString(), in_throwOnError);
}

bool TDWSingleFieldInterval::IsValid() const
{
    const korva_uint64 values[] = {Value};
    return IntervalUtilities::IsValid(SHAPE, values);
}

bool TDWSingleFieldInterval::Validate(korva_uint32 in_value)
{
    const korva_uint64 values[] = {in_value};
    return IntervalUtilities::IsValid(SHAPE, values);
}

void TDWSingleFieldInterval::SetToInvalidValue()
{
    korva_uint32* const fields[] = {&Value};
    IntervalUtilities::SetToInvalid(SHAPE, fields);
}

std::string TDWSingleFieldInterval::ToString() const
{
    const korva_uint64 values[] = {Value};
    return IntervalUtilities::ToString(SHAPE, values, IsNegative, 0);
}

bool TDWSingleFieldInterval::operator==(const TDWSingleFieldInterval& in_other) const
{
    return Compare(*this, in_other) == 0;
}

bool TDWSingleFieldInterval::operator!=(const TDWSingleFieldInterval& in_other) const
{
    return Compare(*this, in_other) != 0;
}

bool TDWSingleFieldInterval::operator<(const TDWSingleFieldInterval& in_other) const
{
    return Compare(*this, in_other) < 0;
}

bool TDWSingleFieldInterval::operator<=(const TDWSingleFieldInterval& in_other) const
{
    return Compare(*this, in_other) <= 0;
}

bool TDWSingleFieldInterval::operator>(const TDWSingleFieldInterval& in_other) const
{
    return Compare(*this, in_other) > 0;
}

bool TDWSingleFieldInterval::operator>=(const TDWSingleFieldInterval& in_other) const
{
    return Compare(*this, in_other) >= 0;
}

TDWSingleFieldInterval& TDWSingleFieldInterval::operator-()
{
    IsNegative = !IsNegative;
    return *this;
}

TDWSingleFieldInterval& TDWSingleFieldInterval::operator+=(const TDWSingleFieldInterval& in_other)
{
    IntervalMagnitude sum = IntervalUtilities::Add(Magnitude(*this), Magnitude(in_other), 1);
    IntervalUtilities::CheckRange(SHAPE, sum, "+");
    if (0 == sum.m_total)
    {
        sum.m_negative = false;
    }
    *this = FromMagnitude(sum);
    return *this;
}

TDWSingleFieldInterval TDWSingleFieldInterval::operator+(const TDWSingleFieldInterval& in_other) const
{
    return Sum(Magnitude(*this), Magnitude(in_other), 1, false);
}

TDWSingleFieldInterval TDWSingleFieldInterval::operator-(const TDWSingleFieldInterval& in_other) const
{
    IntervalMagnitude other = Magnitude(in_other);
    other.m_negative = !other.m_negative;
    return Sum(Magnitude(*this), other, 1, true);
}

TDWSingleFieldInterval TDWSingleFieldInterval::operator*(long long in_factor) const
{
    CheckFactorOperand(*this);
    return FromMagnitude(IntervalUtilities::MultiplySigned(SHAPE, Magnitude(*this), in_factor, 0));
}

TDWSingleFieldInterval TDWSingleFieldInterval::operator*(unsigned long long in_factor) const
{
    CheckFactorOperand(*this);
    return FromMagnitude(IntervalUtilities::MultiplyUnsigned(SHAPE, Magnitude(*this), in_factor, 0));
}

TDWSingleFieldInterval TDWSingleFieldInterval::operator*(double in_factor) const
{
    CheckFactorOperand(*this);
    return FromMagnitude(IntervalUtilities::MultiplyDouble(SHAPE, Magnitude(*this), in_factor, 0, true));
}

TDWSingleFieldInterval TDWSingleFieldInterval::operator*(const TDWExactNumericType& in_factor) const
{
    CheckFactorOperand(*this);
    return FromMagnitude(IntervalUtilities::MultiplyExact(SHAPE, Magnitude(*this), in_factor, 0, true));
}

TDWSingleFieldInterval TDWSingleFieldInterval::operator/(long long in_divisor) const
{
    return FromMagnitude(IntervalUtilities::DivideSigned(SHAPE, Magnitude(*this), in_divisor, 0));
}

TDWSingleFieldInterval TDWSingleFieldInterval::operator/(unsigned long long in_divisor) const
{
    return FromMagnitude(IntervalUtilities::DivideUnsigned(SHAPE, Magnitude(*this), in_divisor, 0));
}

TDWSingleFieldInterval TDWSingleFieldInterval::operator/(double in_divisor) const
{
    return FromMagnitude(IntervalUtilities::DivideDouble(SHAPE, Magnitude(*this), in_divisor, 0, true));
}

TDWSingleFieldInterval TDWSingleFieldInterval::operator/(const TDWExactNumericType& in_divisor) const
{
    return FromMagnitude(IntervalUtilities::DivideExact(SHAPE, Magnitude(*this), in_divisor, 0, true));
}

} // namespace Support
} // namespace Korva
