#include "support/TypedDataWrapper/TDWDaySecondInterval.h"

#include "support/NumberConverter.h"
#include "support/TypedDataWrapper/IntervalUtilities.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

namespace Korva
{
namespace Support
{
namespace
{
const IntervalShape SHAPE = {4, {0, 24, 60, 60}, true, " ::.", 3, SI_ERR_INVALID_DAY_SECOND_INTERVAL_VALUE};

IntervalMagnitude Magnitude(const TDWDaySecondInterval& in_value)
{
    const korva_uint32* const fields[] = {&in_value.Day, &in_value.Hour, &in_value.Minute, &in_value.Second,
                                          &in_value.Fraction};
    return IntervalUtilities::GetMagnitude(SHAPE, fields, in_value.IsNegative);
}

TDWDaySecondInterval FromMagnitude(const IntervalMagnitude& in_magnitude)
{
    TDWDaySecondInterval result;
    korva_uint32* const fields[] = {&result.Day, &result.Hour, &result.Minute, &result.Second,
                                    &result.Fraction};
    IntervalUtilities::Store(SHAPE, in_magnitude, fields, result.IsNegative);
    return result;
}

int Compare(const TDWDaySecondInterval& in_left, const TDWDaySecondInterval& in_right)
{
    const korva_uint32* const left[] = {&in_left.Day, &in_left.Hour, &in_left.Minute, &in_left.Second,
                                        &in_left.Fraction};
    const korva_uint32* const right[] = {&in_right.Day, &in_right.Hour, &in_right.Minute, &in_right.Second,
                                         &in_right.Fraction};
    return IntervalUtilities::Compare(SHAPE, left, in_left.IsNegative, right, in_right.IsNegative);
}

// A sum or difference; a zero result is positive.
TDWDaySecondInterval Sum(const IntervalMagnitude& in_left, const IntervalMagnitude& in_right,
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

TDWDaySecondInterval::TDWDaySecondInterval()
    : Day(0), Hour(0), Minute(0), Second(0), Fraction(0), IsNegative(false)
{
}

TDWDaySecondInterval::TDWDaySecondInterval(korva_uint32 in_day, korva_uint32 in_hour, korva_uint32 in_minute,
                                           korva_uint32 in_second, korva_uint32 in_fraction,
                                           bool in_isNegative)
    : Day(in_day), Hour(in_hour), Minute(in_minute), Second(in_second), Fraction(in_fraction),
      IsNegative(in_isNegative)
{
    if (!IsValid())
    {
        IntervalUtilities::Throw(SHAPE.m_invalidKey, ToString());
    }
    if (0 == Day && 0 == Hour && 0 == Minute && 0 == Second && 0 == Fraction)
    {
        IsNegative = false;
    }
}

TDWDaySecondInterval::TDWDaySecondInterval(const korva_wstring& in_text, korva_uint32 in_leadingPrecision,
                                           korva_uint32 in_fractionalPrecision, bool in_throwOnError)
    : TDWDaySecondInterval()
{
    const std::string text = in_text.GetAsPlatformString();
    Set(text.data(), static_cast<korva_uint32>(text.size()), in_leadingPrecision, in_fractionalPrecision,
        in_throwOnError);
}

TDWDaySecondInterval::TDWDaySecondInterval(const korva_wstring& in_text, bool in_throwOnError)
    : TDWDaySecondInterval()
{
    Set(in_text, in_throwOnError);
}

TDWDaySecondInterval::TDWDaySecondInterval(const std::string& in_text, bool in_throwOnError)
    : TDWDaySecondInterval()
{
    Set(in_text, in_throwOnError);
}

TDWDaySecondInterval::TDWDaySecondInterval(const char* in_text, korva_uint32 in_length, bool in_throwOnError)
    : TDWDaySecondInterval()
{
    Set(in_text, in_length, in_throwOnError);
}

TDWDaySecondInterval::TDWDaySecondInterval(const char* in_text, bool in_throwOnError) : TDWDaySecondInterval()
{
    Set(in_text, in_throwOnError);
}

void TDWDaySecondInterval::Set(const char* in_text, korva_uint32 in_length, korva_uint32 in_leadingPrecision,
                               korva_uint32 in_fractionalPrecision, bool in_throwOnError)
{
    korva_uint32* const fields[] = {&Day, &Hour, &Minute, &Second, &Fraction};
    IntervalUtilities::Parse(SHAPE, in_text, in_length, true, in_leadingPrecision, in_fractionalPrecision,
                             in_throwOnError, true, fields, IsNegative);
}

void TDWDaySecondInterval::Set(const char* in_text, korva_uint32 in_length, bool in_throwOnError)
{
    korva_uint32* const fields[] = {&Day, &Hour, &Minute, &Second, &Fraction};
    IntervalUtilities::Parse(SHAPE, in_text, in_length, false, 0, 0, in_throwOnError, true, fields,
                             IsNegative);
}

void TDWDaySecondInterval::Set(const std::string& in_text, bool in_throwOnError)
{
    Set(in_text.data(), static_cast<korva_uint32>(in_text.size()), in_throwOnError);
}

void TDWDaySecondInterval::Set(const char* in_text, bool in_throwOnError)
{
    const std::string text = (nullptr == in_text) ? std::string() : std::string(in_text);
    Set(text, in_throwOnError);
}

void TDWDaySecondInterval::Set(const korva_wstring& in_text, bool in_throwOnError)
{
    Set(in_text.GetAsPlatformString(), in_throwOnError);
}

bool TDWDaySecondInterval::IsValid() const
{
    const korva_uint64 values[] = {Day, Hour, Minute, Second};
    return IntervalUtilities::IsValid(SHAPE, values);
}

bool TDWDaySecondInterval::Validate(korva_uint32 in_day, korva_uint32 in_hour, korva_uint32 in_minute,
                                    korva_uint32 in_second, korva_uint32 in_fraction)
{
    const korva_uint64 values[] = {in_day, in_hour, in_minute, in_second};
    return IntervalUtilities::IsValid(SHAPE, values) && in_fraction < 1000000000u;
}

void TDWDaySecondInterval::SetToInvalidValue()
{
    korva_uint32* const fields[] = {&Day, &Hour, &Minute, &Second, &Fraction};
    IntervalUtilities::SetToInvalid(SHAPE, fields);
}

std::string TDWDaySecondInterval::ToString(korva_uint16 in_precision) const
{
    const korva_uint64 values[] = {Day, Hour, Minute, Second, Fraction};
    return IntervalUtilities::ToString(SHAPE, values, IsNegative, in_precision);
}

std::string TDWDaySecondInterval::ToString() const
{
    return ToString(static_cast<korva_uint16>(NumberConverter::GetNumberOfDigits<unsigned int>(Fraction)));
}

bool TDWDaySecondInterval::operator==(const TDWDaySecondInterval& in_other) const
{
    return Compare(*this, in_other) == 0;
}

bool TDWDaySecondInterval::operator!=(const TDWDaySecondInterval& in_other) const
{
    return Compare(*this, in_other) != 0;
}

bool TDWDaySecondInterval::operator<(const TDWDaySecondInterval& in_other) const
{
    return Compare(*this, in_other) < 0;
}

bool TDWDaySecondInterval::operator<=(const TDWDaySecondInterval& in_other) const
{
    return Compare(*this, in_other) <= 0;
}

bool TDWDaySecondInterval::operator>(const TDWDaySecondInterval& in_other) const
{
    return Compare(*this, in_other) > 0;
}

bool TDWDaySecondInterval::operator>=(const TDWDaySecondInterval& in_other) const
{
    return Compare(*this, in_other) >= 0;
}

TDWDaySecondInterval& TDWDaySecondInterval::operator-()
{
    IsNegative = !IsNegative;
    return *this;
}

TDWDaySecondInterval TDWDaySecondInterval::Add(const TDWDaySecondInterval& in_other,
                                               korva_int16 in_precision) const
{
    return Sum(Magnitude(*this), Magnitude(in_other), IntervalUtilities::UnitsPerSecond(in_precision), false);
}

TDWDaySecondInterval TDWDaySecondInterval::Subtract(const TDWDaySecondInterval& in_other,
                                                    korva_int16 in_precision) const
{
    IntervalMagnitude other = Magnitude(in_other);
    other.m_negative = !other.m_negative;
    return Sum(Magnitude(*this), other, IntervalUtilities::UnitsPerSecond(in_precision), true);
}

TDWDaySecondInterval TDWDaySecondInterval::Multiply(char in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<long long>(in_factor), in_precision);
}

TDWDaySecondInterval TDWDaySecondInterval::Multiply(short in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<long long>(in_factor), in_precision);
}

TDWDaySecondInterval TDWDaySecondInterval::Multiply(int in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<long long>(in_factor), in_precision);
}

TDWDaySecondInterval TDWDaySecondInterval::Multiply(long in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<long long>(in_factor), in_precision);
}

TDWDaySecondInterval TDWDaySecondInterval::Multiply(long long in_factor, korva_int16 in_precision) const
{
    return FromMagnitude(IntervalUtilities::MultiplySigned(SHAPE, Magnitude(*this), in_factor, in_precision));
}

TDWDaySecondInterval TDWDaySecondInterval::Multiply(unsigned char in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<unsigned long long>(in_factor), in_precision);
}

TDWDaySecondInterval TDWDaySecondInterval::Multiply(unsigned short in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<unsigned long long>(in_factor), in_precision);
}

TDWDaySecondInterval TDWDaySecondInterval::Multiply(unsigned int in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<unsigned long long>(in_factor), in_precision);
}

TDWDaySecondInterval TDWDaySecondInterval::Multiply(unsigned long in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<unsigned long long>(in_factor), in_precision);
}

TDWDaySecondInterval TDWDaySecondInterval::Multiply(unsigned long long in_factor,
                                                    korva_int16 in_precision) const
{
    return FromMagnitude(
        IntervalUtilities::MultiplyUnsigned(SHAPE, Magnitude(*this), in_factor, in_precision));
}

TDWDaySecondInterval TDWDaySecondInterval::Multiply(float in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<double>(in_factor), in_precision);
}

TDWDaySecondInterval TDWDaySecondInterval::Multiply(double in_factor, korva_int16 in_precision) const
{
    return FromMagnitude(
        IntervalUtilities::MultiplyDouble(SHAPE, Magnitude(*this), in_factor, in_precision, false));
}

TDWDaySecondInterval TDWDaySecondInterval::Multiply(const TDWExactNumericType& in_factor,
                                                    korva_int16 in_precision) const
{
    return FromMagnitude(
        IntervalUtilities::MultiplyExact(SHAPE, Magnitude(*this), in_factor, in_precision, false));
}

TDWDaySecondInterval TDWDaySecondInterval::Divide(char in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<long long>(in_divisor), in_precision);
}

TDWDaySecondInterval TDWDaySecondInterval::Divide(short in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<long long>(in_divisor), in_precision);
}

TDWDaySecondInterval TDWDaySecondInterval::Divide(int in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<long long>(in_divisor), in_precision);
}

TDWDaySecondInterval TDWDaySecondInterval::Divide(long in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<long long>(in_divisor), in_precision);
}

TDWDaySecondInterval TDWDaySecondInterval::Divide(long long in_divisor, korva_int16 in_precision) const
{
    return FromMagnitude(IntervalUtilities::DivideSigned(SHAPE, Magnitude(*this), in_divisor, in_precision));
}

TDWDaySecondInterval TDWDaySecondInterval::Divide(unsigned char in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<unsigned long long>(in_divisor), in_precision);
}

TDWDaySecondInterval TDWDaySecondInterval::Divide(unsigned short in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<unsigned long long>(in_divisor), in_precision);
}

TDWDaySecondInterval TDWDaySecondInterval::Divide(unsigned int in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<unsigned long long>(in_divisor), in_precision);
}

TDWDaySecondInterval TDWDaySecondInterval::Divide(unsigned long in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<unsigned long long>(in_divisor), in_precision);
}

TDWDaySecondInterval TDWDaySecondInterval::Divide(unsigned long long in_divisor,
                                                  korva_int16 in_precision) const
{
    return FromMagnitude(
        IntervalUtilities::DivideUnsigned(SHAPE, Magnitude(*this), in_divisor, in_precision));
}

TDWDaySecondInterval TDWDaySecondInterval::Divide(float in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<double>(in_divisor), in_precision);
}

TDWDaySecondInterval TDWDaySecondInterval::Divide(double in_divisor, korva_int16 in_precision) const
{
    return FromMagnitude(
        IntervalUtilities::DivideDouble(SHAPE, Magnitude(*this), in_divisor, in_precision, false));
}

TDWDaySecondInterval TDWDaySecondInterval::Divide(const TDWExactNumericType& in_divisor,
                                                  korva_int16 in_precision) const
{
    return FromMagnitude(
        IntervalUtilities::DivideExact(SHAPE, Magnitude(*this), in_divisor, in_precision, false));
}

} // namespace Support
} // namespace Korva
