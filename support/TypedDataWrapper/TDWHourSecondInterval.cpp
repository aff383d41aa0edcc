#include "support/TypedDataWrapper/TDWHourSecondInterval.h"

#include "support/NumberConverter.h"
#include "support/TypedDataWrapper/IntervalUtilities.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

namespace Korva
{
namespace Support
{
namespace
{
const IntervalShape SHAPE = {3, {0, 60, 60, 0}, true, "::.", 2, SI_ERR_INVALID_HOUR_SECOND_INTERVAL_VALUE};

IntervalMagnitude Magnitude(const TDWHourSecondInterval& in_value)
{
    const korva_uint32* const fields[] = {&in_value.Hour, &in_value.Minute, &in_value.Second,
                                          &in_value.Fraction};
    return IntervalUtilities::GetMagnitude(SHAPE, fields, in_value.IsNegative);
}

TDWHourSecondInterval FromMagnitude(const IntervalMagnitude& in_magnitude)
{
    TDWHourSecondInterval result;
    korva_uint32* const fields[] = {&result.Hour, &result.Minute, &result.Second, &result.Fraction};
    IntervalUtilities::Store(SHAPE, in_magnitude, fields, result.IsNegative);
    return result;
}

int Compare(const TDWHourSecondInterval& in_left, const TDWHourSecondInterval& in_right)
{
    const korva_uint32* const left[] = {&in_left.Hour, &in_left.Minute, &in_left.Second, &in_left.Fraction};
    const korva_uint32* const right[] = {&in_right.Hour, &in_right.Minute, &in_right.Second,
                                         &in_right.Fraction};
    return IntervalUtilities::Compare(SHAPE, left, in_left.IsNegative, right, in_right.IsNegative);
}

// A sum or difference; a zero result is positive.
TDWHourSecondInterval Sum(const IntervalMagnitude& in_left, const IntervalMagnitude& in_right,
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

TDWHourSecondInterval::TDWHourSecondInterval() : Hour(0), Minute(0), Second(0), Fraction(0), IsNegative(false)
{
}

TDWHourSecondInterval::TDWHourSecondInterval(korva_uint32 in_hour, korva_uint32 in_minute,
                                             korva_uint32 in_second, korva_uint32 in_fraction,
                                             bool in_isNegative)
    : Hour(in_hour), Minute(in_minute), Second(in_second), Fraction(in_fraction), IsNegative(in_isNegative)
{
    if (!IsValid())
    {
        IntervalUtilities::Throw(SHAPE.m_invalidKey, ToString());
    }
    if (0 == Hour && 0 == Minute && 0 == Second && 0 == Fraction)
    {
        IsNegative = false;
    }
}

TDWHourSecondInterval::TDWHourSecondInterval(const korva_wstring& in_text, korva_uint32 in_leadingPrecision,
                                             korva_uint32 in_fractionalPrecision, bool in_throwOnError)
    : TDWHourSecondInterval()
{
    const std::string text = in_text.GetAsPlatformString();
    Set(text.data(), static_cast<korva_uint32>(text.size()), in_leadingPrecision, in_fractionalPrecision,
        in_throwOnError);
}

TDWHourSecondInterval::TDWHourSecondInterval(const korva_wstring& in_text, bool in_throwOnError)
    : TDWHourSecondInterval()
{
    Set(in_text, in_throwOnError);
}

TDWHourSecondInterval::TDWHourSecondInterval(const std::string& in_text, bool in_throwOnError)
    : TDWHourSecondInterval()
{
    Set(in_text, in_throwOnError);
}

TDWHourSecondInterval::TDWHourSecondInterval(const char* in_text, korva_uint32 in_length,
                                             bool in_throwOnError)
    : TDWHourSecondInterval()
{
    Set(in_text, in_length, in_throwOnError);
}

TDWHourSecondInterval::TDWHourSecondInterval(const char* in_text, bool in_throwOnError)
    : TDWHourSecondInterval()
{
    Set(in_text, in_throwOnError);
}

void TDWHourSecondInterval::Set(const char* in_text, korva_uint32 in_length, korva_uint32 in_leadingPrecision,
                                korva_uint32 in_fractionalPrecision, bool in_throwOnError)
{
    korva_uint32* const fields[] = {&Hour, &Minute, &Second, &Fraction};
    IntervalUtilities::Parse(SHAPE, in_text, in_length, true, in_leadingPrecision, in_fractionalPrecision,
                             in_throwOnError, true, fields, IsNegative);
}

void TDWHourSecondInterval::Set(const char* in_text, korva_uint32 in_length, bool in_throwOnError)
{
    korva_uint32* const fields[] = {&Hour, &Minute, &Second, &Fraction};
    IntervalUtilities::Parse(SHAPE, in_text, in_length, false, 0, 0, in_throwOnError, true, fields,
                             IsNegative);
}

void TDWHourSecondInterval::Set(const std::string& in_text, bool in_throwOnError)
{
    Set(in_text.data(), static_cast<korva_uint32>(in_text.size()), in_throwOnError);
}

void TDWHourSecondInterval::Set(const char* in_text, bool in_throwOnError)
{
    const std::string text = (nullptr == in_text) ? std::string() : std::string(in_text);
    Set(text, in_throwOnError);
}

void TDWHourSecondInterval::Set(const korva_wstring& in_text, bool in_throwOnError)
{
    Set(in_text.GetAsPlatformString(), in_throwOnError);
}

bool TDWHourSecondInterval::IsValid() const
{
    const korva_uint64 values[] = {Hour, Minute, Second};
    return IntervalUtilities::IsValid(SHAPE, values);
}

bool TDWHourSecondInterval::Validate(korva_uint32 in_hour, korva_uint32 in_minute, korva_uint32 in_second,
                                     korva_uint32 in_fraction)
{
    const korva_uint64 values[] = {in_hour, in_minute, in_second};
    return IntervalUtilities::IsValid(SHAPE, values) && in_fraction < 1000000000u;
}

void TDWHourSecondInterval::SetToInvalidValue()
{
    korva_uint32* const fields[] = {&Hour, &Minute, &Second, &Fraction};
    IntervalUtilities::SetToInvalid(SHAPE, fields);
}

std::string TDWHourSecondInterval::ToString(short in_precision) const
{
    const korva_uint64 values[] = {Hour, Minute, Second, Fraction};
    const korva_uint32 precision = (in_precision < 0) ? 0 : static_cast<korva_uint32>(in_precision);
    return IntervalUtilities::ToString(SHAPE, values, IsNegative, precision);
}

std::string TDWHourSecondInterval::ToString() const
{
    return ToString(static_cast<short>(NumberConverter::GetNumberOfDigits<unsigned int>(Fraction)));
}

bool TDWHourSecondInterval::operator==(const TDWHourSecondInterval& in_other) const
{
    return Compare(*this, in_other) == 0;
}

bool TDWHourSecondInterval::operator!=(const TDWHourSecondInterval& in_other) const
{
    return Compare(*this, in_other) != 0;
}

bool TDWHourSecondInterval::operator<(const TDWHourSecondInterval& in_other) const
{
    return Compare(*this, in_other) < 0;
}

bool TDWHourSecondInterval::operator<=(const TDWHourSecondInterval& in_other) const
{
    return Compare(*this, in_other) <= 0;
}

bool TDWHourSecondInterval::operator>(const TDWHourSecondInterval& in_other) const
{
    return Compare(*this, in_other) > 0;
}

bool TDWHourSecondInterval::operator>=(const TDWHourSecondInterval& in_other) const
{
    return Compare(*this, in_other) >= 0;
}

TDWHourSecondInterval& TDWHourSecondInterval::operator-()
{
    IsNegative = !IsNegative;
    return *this;
}

TDWHourSecondInterval TDWHourSecondInterval::Add(const TDWHourSecondInterval& in_other,
                                                 korva_int16 in_precision) const
{
    return Sum(Magnitude(*this), Magnitude(in_other), IntervalUtilities::UnitsPerSecond(in_precision), false);
}

TDWHourSecondInterval TDWHourSecondInterval::Subtract(const TDWHourSecondInterval& in_other,
                                                      korva_int16 in_precision) const
{
    IntervalMagnitude other = Magnitude(in_other);
    other.m_negative = !other.m_negative;
    return Sum(Magnitude(*this), other, IntervalUtilities::UnitsPerSecond(in_precision), true);
}

TDWHourSecondInterval TDWHourSecondInterval::Multiply(char in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<long long>(in_factor), in_precision);
}

TDWHourSecondInterval TDWHourSecondInterval::Multiply(short in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<long long>(in_factor), in_precision);
}

TDWHourSecondInterval TDWHourSecondInterval::Multiply(int in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<long long>(in_factor), in_precision);
}

TDWHourSecondInterval TDWHourSecondInterval::Multiply(long in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<long long>(in_factor), in_precision);
}

TDWHourSecondInterval TDWHourSecondInterval::Multiply(long long in_factor, korva_int16 in_precision) const
{
    return FromMagnitude(IntervalUtilities::MultiplySigned(SHAPE, Magnitude(*this), in_factor, in_precision));
}

TDWHourSecondInterval TDWHourSecondInterval::Multiply(unsigned char in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<unsigned long long>(in_factor), in_precision);
}

TDWHourSecondInterval TDWHourSecondInterval::Multiply(unsigned short in_factor,
                                                      korva_int16 in_precision) const
{
    return Multiply(static_cast<unsigned long long>(in_factor), in_precision);
}

TDWHourSecondInterval TDWHourSecondInterval::Multiply(unsigned int in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<unsigned long long>(in_factor), in_precision);
}

TDWHourSecondInterval TDWHourSecondInterval::Multiply(unsigned long in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<unsigned long long>(in_factor), in_precision);
}

TDWHourSecondInterval TDWHourSecondInterval::Multiply(unsigned long long in_factor,
                                                      korva_int16 in_precision) const
{
    return FromMagnitude(
        IntervalUtilities::MultiplyUnsigned(SHAPE, Magnitude(*this), in_factor, in_precision));
}

TDWHourSecondInterval TDWHourSecondInterval::Multiply(float in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<double>(in_factor), in_precision);
}

TDWHourSecondInterval TDWHourSecondInterval::Multiply(double in_factor, korva_int16 in_precision) const
{
    return FromMagnitude(
        IntervalUtilities::MultiplyDouble(SHAPE, Magnitude(*this), in_factor, in_precision, false));
}

TDWHourSecondInterval TDWHourSecondInterval::Multiply(const TDWExactNumericType& in_factor,
                                                      korva_int16 in_precision) const
{
    return FromMagnitude(
        IntervalUtilities::MultiplyExact(SHAPE, Magnitude(*this), in_factor, in_precision, false));
}

TDWHourSecondInterval TDWHourSecondInterval::Divide(char in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<long long>(in_divisor), in_precision);
}

TDWHourSecondInterval TDWHourSecondInterval::Divide(short in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<long long>(in_divisor), in_precision);
}

TDWHourSecondInterval TDWHourSecondInterval::Divide(int in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<long long>(in_divisor), in_precision);
}

TDWHourSecondInterval TDWHourSecondInterval::Divide(long in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<long long>(in_divisor), in_precision);
}

TDWHourSecondInterval TDWHourSecondInterval::Divide(long long in_divisor, korva_int16 in_precision) const
{
    return FromMagnitude(IntervalUtilities::DivideSigned(SHAPE, Magnitude(*this), in_divisor, in_precision));
}

TDWHourSecondInterval TDWHourSecondInterval::Divide(unsigned char in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<unsigned long long>(in_divisor), in_precision);
}

TDWHourSecondInterval TDWHourSecondInterval::Divide(unsigned short in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<unsigned long long>(in_divisor), in_precision);
}

TDWHourSecondInterval TDWHourSecondInterval::Divide(unsigned int in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<unsigned long long>(in_divisor), in_precision);
}

TDWHourSecondInterval TDWHourSecondInterval::Divide(unsigned long in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<unsigned long long>(in_divisor), in_precision);
}

TDWHourSecondInterval TDWHourSecondInterval::Divide(unsigned long long in_divisor,
                                                    korva_int16 in_precision) const
{
    return FromMagnitude(
        IntervalUtilities::DivideUnsigned(SHAPE, Magnitude(*this), in_divisor, in_precision));
}

TDWHourSecondInterval TDWHourSecondInterval::Divide(float in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<double>(in_divisor), in_precision);
}

TDWHourSecondInterval TDWHourSecondInterval::Divide(double in_divisor, korva_int16 in_precision) const
{
    return FromMagnitude(
        IntervalUtilities::DivideDouble(SHAPE, Magnitude(*this), in_divisor, in_precision, false));
}

TDWHourSecondInterval TDWHourSecondInterval::Divide(const TDWExactNumericType& in_divisor,
                                                    korva_int16 in_precision) const
{
    return FromMagnitude(
        IntervalUtilities::DivideExact(SHAPE, Magnitude(*this), in_divisor, in_precision, false));
}

} // namespace Support
} // namespace Korva
