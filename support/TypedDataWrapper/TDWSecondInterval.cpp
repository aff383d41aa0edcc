#include "support/TypedDataWrapper/TDWSecondInterval.h"

#include "support/NumberConverter.h"
#include "support/TypedDataWrapper/IntervalUtilities.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

namespace Korva
{
namespace Support
{
namespace
{
const IntervalShape SHAPE = {1, {0, 0, 0, 0}, true, ".", 0, SI_ERR_INVALID_SECOND_INTERVAL_VALUE};

IntervalMagnitude Magnitude(const TDWSecondInterval& in_value)
{
    const korva_uint32* const fields[] = {&in_value.Second, &in_value.Fraction};
    return IntervalUtilities::GetMagnitude(SHAPE, fields, in_value.IsNegative);
}

TDWSecondInterval FromMagnitude(const IntervalMagnitude& in_magnitude)
{
    TDWSecondInterval result;
    korva_uint32* const fields[] = {&result.Second, &result.Fraction};
    IntervalUtilities::Store(SHAPE, in_magnitude, fields, result.IsNegative);
    return result;
}

int Compare(const TDWSecondInterval& in_left, const TDWSecondInterval& in_right)
{
    const korva_uint32* const left[] = {&in_left.Second, &in_left.Fraction};
    const korva_uint32* const right[] = {&in_right.Second, &in_right.Fraction};
    return IntervalUtilities::Compare(SHAPE, left, in_left.IsNegative, right, in_right.IsNegative);
}

// A sum or difference; a zero result is positive.
TDWSecondInterval Sum(const IntervalMagnitude& in_left, const IntervalMagnitude& in_right,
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
} // namespace

TDWSecondInterval::TDWSecondInterval() : Second(0), Fraction(0), IsNegative(false) {}

TDWSecondInterval::TDWSecondInterval(korva_uint32 in_second, korva_uint32 in_fraction, bool in_isNegative)
    : Second(in_second), Fraction(in_fraction), IsNegative(in_isNegative)
{
    if (!IsValid())
    {
        IntervalUtilities::Throw(SHAPE.m_invalidKey, ToString());
    }
    if (0 == Second && 0 == Fraction)
    {
        IsNegative = false;
    }
}

TDWSecondInterval::TDWSecondInterval(const korva_wstring& in_text, korva_uint32 in_leadingPrecision,
                                     korva_uint32 in_fractionalPrecision, bool in_throwOnError)
    : TDWSecondInterval()
{
    const std::string text = in_text.GetAsPlatformString();
    Set(text.data(), static_cast<korva_uint32>(text.size()), in_leadingPrecision, in_fractionalPrecision,
        in_throwOnError);
}

TDWSecondInterval::TDWSecondInterval(const korva_wstring& in_text, bool in_throwOnError) : TDWSecondInterval()
{
    Set(in_text, in_throwOnError);
}

TDWSecondInterval::TDWSecondInterval(const std::string& in_text, bool in_throwOnError) : TDWSecondInterval()
{
    Set(in_text, in_throwOnError);
}

TDWSecondInterval::TDWSecondInterval(const char* in_text, korva_uint32 in_length, bool in_throwOnError)
    : TDWSecondInterval()
{
    Set(in_text, in_length, in_throwOnError);
}

TDWSecondInterval::TDWSecondInterval(const char* in_text, bool in_throwOnError) : TDWSecondInterval()
{
    Set(in_text, in_throwOnError);
}

void TDWSecondInterval::Set(const char* in_text, korva_uint32 in_length, korva_uint32 in_leadingPrecision,
                            korva_uint32 in_fractionalPrecision, bool in_throwOnError)
{
    korva_uint32* const fields[] = {&Second, &Fraction};
    IntervalUtilities::Parse(SHAPE, in_text, in_length, true, in_leadingPrecision, in_fractionalPrecision,
                             in_throwOnError, true, fields, IsNegative);
}

void TDWSecondInterval::Set(const char* in_text, korva_uint32 in_length, bool in_throwOnError)
{
    korva_uint32* const fields[] = {&Second, &Fraction};
    IntervalUtilities::Parse(SHAPE, in_text, in_length, false, 0, 0, in_throwOnError, true, fields,
                             IsNegative);
}

void TDWSecondInterval::Set(const std::string& in_text, bool in_throwOnError)
{
    Set(in_text.data(), static_cast<korva_uint32>(in_text.size()), in_throwOnError);
}

void TDWSecondInterval::Set(const char* in_text, bool in_throwOnError)
{
    const std::string text = (nullptr == in_text) ? std::string() : std::string(in_text);
    Set(text, in_throwOnError);
}

void TDWSecondInterval::Set(const korva_wstring& in_text, bool in_throwOnError)
{
    Set(in_text.GetAsPlatformString(), in_throwOnError);
}

bool TDWSecondInterval::IsValid() const
{
    const korva_uint64 values[] = {Second};
    return IntervalUtilities::IsValid(SHAPE, values);
}

bool TDWSecondInterval::Validate(korva_uint32 in_second, korva_uint32 in_fraction)
{
    const korva_uint64 values[] = {in_second};
    return IntervalUtilities::IsValid(SHAPE, values) && in_fraction < 1000000000u;
}

void TDWSecondInterval::SetToInvalidValue()
{
    korva_uint32* const fields[] = {&Second, &Fraction};
    IntervalUtilities::SetToInvalid(SHAPE, fields);
}

std::string TDWSecondInterval::ToString(korva_uint16 in_precision) const
{
    const korva_uint64 values[] = {Second, Fraction};
    return IntervalUtilities::ToString(SHAPE, values, IsNegative, in_precision);
}

std::string TDWSecondInterval::ToString() const
{
    return ToString(static_cast<korva_uint16>(NumberConverter::GetNumberOfDigits<unsigned int>(Fraction)));
}

bool TDWSecondInterval::operator==(const TDWSecondInterval& in_other) const
{
    return Compare(*this, in_other) == 0;
}

bool TDWSecondInterval::operator!=(const TDWSecondInterval& in_other) const
{
    return Compare(*this, in_other) != 0;
}

bool TDWSecondInterval::operator<(const TDWSecondInterval& in_other) const
{
    return Compare(*this, in_other) < 0;
}

bool TDWSecondInterval::operator<=(const TDWSecondInterval& in_other) const
{
    return Compare(*this, in_other) <= 0;
}

bool TDWSecondInterval::operator>(const TDWSecondInterval& in_other) const
{
    return Compare(*this, in_other) > 0;
}

bool TDWSecondInterval::operator>=(const TDWSecondInterval& in_other) const
{
    return Compare(*this, in_other) >= 0;
}

TDWSecondInterval& TDWSecondInterval::operator-()
{
    IsNegative = !IsNegative;
    return *this;
}

TDWSecondInterval TDWSecondInterval::Add(const TDWSecondInterval& in_other, korva_int16 in_precision) const
{
    return Sum(Magnitude(*this), Magnitude(in_other), IntervalUtilities::UnitsPerSecond(in_precision), false);
}

TDWSecondInterval TDWSecondInterval::Subtract(const TDWSecondInterval& in_other,
                                              korva_int16 in_precision) const
{
    IntervalMagnitude other = Magnitude(in_other);
    other.m_negative = !other.m_negative;
    return Sum(Magnitude(*this), other, IntervalUtilities::UnitsPerSecond(in_precision), true);
}

TDWSecondInterval TDWSecondInterval::Multiply(char in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<long long>(in_factor), in_precision);
}

TDWSecondInterval TDWSecondInterval::Multiply(short in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<long long>(in_factor), in_precision);
}

TDWSecondInterval TDWSecondInterval::Multiply(int in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<long long>(in_factor), in_precision);
}

TDWSecondInterval TDWSecondInterval::Multiply(long in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<long long>(in_factor), in_precision);
}

TDWSecondInterval TDWSecondInterval::Multiply(long long in_factor, korva_int16 in_precision) const
{
    return FromMagnitude(IntervalUtilities::MultiplySigned(SHAPE, Magnitude(*this), in_factor, in_precision));
}

TDWSecondInterval TDWSecondInterval::Multiply(unsigned char in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<unsigned long long>(in_factor), in_precision);
}

TDWSecondInterval TDWSecondInterval::Multiply(unsigned short in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<unsigned long long>(in_factor), in_precision);
}

TDWSecondInterval TDWSecondInterval::Multiply(unsigned int in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<unsigned long long>(in_factor), in_precision);
}

TDWSecondInterval TDWSecondInterval::Multiply(unsigned long in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<unsigned long long>(in_factor), in_precision);
}

TDWSecondInterval TDWSecondInterval::Multiply(unsigned long long in_factor, korva_int16 in_precision) const
{
    return FromMagnitude(
        IntervalUtilities::MultiplyUnsigned(SHAPE, Magnitude(*this), in_factor, in_precision));
}

TDWSecondInterval TDWSecondInterval::Multiply(float in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<double>(in_factor), in_precision);
}

TDWSecondInterval TDWSecondInterval::Multiply(double in_factor, korva_int16 in_precision) const
{
    return FromMagnitude(
        IntervalUtilities::MultiplyDouble(SHAPE, Magnitude(*this), in_factor, in_precision, false));
}

TDWSecondInterval TDWSecondInterval::Multiply(const TDWExactNumericType& in_factor,
                                              korva_int16 in_precision) const
{
    return FromMagnitude(
        IntervalUtilities::MultiplyExact(SHAPE, Magnitude(*this), in_factor, in_precision, true));
}

TDWSecondInterval TDWSecondInterval::Divide(char in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<long long>(in_divisor), in_precision);
}

TDWSecondInterval TDWSecondInterval::Divide(short in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<long long>(in_divisor), in_precision);
}

TDWSecondInterval TDWSecondInterval::Divide(int in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<long long>(in_divisor), in_precision);
}

TDWSecondInterval TDWSecondInterval::Divide(long in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<long long>(in_divisor), in_precision);
}

TDWSecondInterval TDWSecondInterval::Divide(long long in_divisor, korva_int16 in_precision) const
{
    return FromMagnitude(IntervalUtilities::DivideSigned(SHAPE, Magnitude(*this), in_divisor, in_precision));
}

TDWSecondInterval TDWSecondInterval::Divide(unsigned char in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<unsigned long long>(in_divisor), in_precision);
}

TDWSecondInterval TDWSecondInterval::Divide(unsigned short in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<unsigned long long>(in_divisor), in_precision);
}

TDWSecondInterval TDWSecondInterval::Divide(unsigned int in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<unsigned long long>(in_divisor), in_precision);
}

TDWSecondInterval TDWSecondInterval::Divide(unsigned long in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<unsigned long long>(in_divisor), in_precision);
}

TDWSecondInterval TDWSecondInterval::Divide(unsigned long long in_divisor, korva_int16 in_precision) const
{
    return FromMagnitude(
        IntervalUtilities::DivideUnsigned(SHAPE, Magnitude(*this), in_divisor, in_precision));
}

TDWSecondInterval TDWSecondInterval::Divide(float in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<double>(in_divisor), in_precision);
}

TDWSecondInterval TDWSecondInterval::Divide(double in_divisor, korva_int16 in_precision) const
{
    return FromMagnitude(
        IntervalUtilities::DivideDouble(SHAPE, Magnitude(*this), in_divisor, in_precision, false));
}

TDWSecondInterval TDWSecondInterval::Divide(const TDWExactNumericType& in_divisor,
                                            korva_int16 in_precision) const
{
    return FromMagnitude(
        IntervalUtilities::DivideExact(SHAPE, Magnitude(*this), in_divisor, in_precision, true));
}

} // namespace Support
} // namespace Korva
