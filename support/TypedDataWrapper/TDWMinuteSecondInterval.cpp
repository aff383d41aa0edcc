#include "support/TypedDataWrapper/TDWMinuteSecondInterval.h"

#include "support/NumberConverter.h"
#include "support/TypedDataWrapper/IntervalUtilities.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

namespace Korva
{
namespace Support
{
namespace
{
const IntervalShape SHAPE = {2, {0, 60, 0, 0}, true, ":.", 1, SI_ERR_INVALID_MINUTE_SECOND_INTERVAL_VALUE};

IntervalMagnitude Magnitude(const TDWMinuteSecondInterval& in_value)
{
    const korva_uint32* const fields[] = {&in_value.Minute, &in_value.Second, &in_value.Fraction};
    return IntervalUtilities::GetMagnitude(SHAPE, fields, in_value.IsNegative);
}

TDWMinuteSecondInterval FromMagnitude(const IntervalMagnitude& in_magnitude)
{
    TDWMinuteSecondInterval result;
    korva_uint32* const fields[] = {&result.Minute, &result.Second, &result.Fraction};
    IntervalUtilities::Store(SHAPE, in_magnitude, fields, result.IsNegative);
    return result;
}

int Compare(const TDWMinuteSecondInterval& in_left, const TDWMinuteSecondInterval& in_right)
{
    const korva_uint32* const left[] = {&in_left.Minute, &in_left.Second, &in_left.Fraction};
    const korva_uint32* const right[] = {&in_right.Minute, &in_right.Second, &in_right.Fraction};
    return IntervalUtilities::Compare(SHAPE, left, in_left.IsNegative, right, in_right.IsNegative);
}

// A sum or difference; a zero result is positive.
TDWMinuteSecondInterval Sum(const IntervalMagnitude& in_left, const IntervalMagnitude& in_right,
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

TDWMinuteSecondInterval::TDWMinuteSecondInterval() : Minute(0), Second(0), Fraction(0), IsNegative(false) {}

TDWMinuteSecondInterval::TDWMinuteSecondInterval(korva_uint32 in_minute, korva_uint32 in_second,
                                                 korva_uint32 in_fraction, bool in_isNegative)
    : Minute(in_minute), Second(in_second), Fraction(in_fraction), IsNegative(in_isNegative)
{
    if (!IsValid())
    {
        IntervalUtilities::Throw(SHAPE.m_invalidKey, ToString());
    }
    if (0 == Minute && 0 == Second && 0 == Fraction)
    {
        IsNegative = false;
    }
}

TDWMinuteSecondInterval::TDWMinuteSecondInterval(const korva_wstring& in_text,
                                                 korva_uint32 in_leadingPrecision,
                                                 korva_uint32 in_fractionalPrecision, bool in_throwOnError)
    : TDWMinuteSecondInterval()
{
    const std::string text = in_text.GetAsPlatformString();
    Set(text.data(), static_cast<korva_uint32>(text.size()), in_leadingPrecision, in_fractionalPrecision,
        in_throwOnError);
}

TDWMinuteSecondInterval::TDWMinuteSecondInterval(const korva_wstring& in_text, bool in_throwOnError)
    : TDWMinuteSecondInterval()
{
    Set(in_text, in_throwOnError);
}

TDWMinuteSecondInterval::TDWMinuteSecondInterval(const std::string& in_text, bool in_throwOnError)
    : TDWMinuteSecondInterval()
{
    Set(in_text, in_throwOnError);
}

TDWMinuteSecondInterval::TDWMinuteSecondInterval(const char* in_text, korva_uint32 in_length,
                                                 bool in_throwOnError)
    : TDWMinuteSecondInterval()
{
    Set(in_text, in_length, in_throwOnError);
}

TDWMinuteSecondInterval::TDWMinuteSecondInterval(const char* in_text, bool in_throwOnError)
    : TDWMinuteSecondInterval()
{
    Set(in_text, in_throwOnError);
}

void TDWMinuteSecondInterval::Set(const char* in_text, korva_uint32 in_length,
                                  korva_uint32 in_leadingPrecision, korva_uint32 in_fractionalPrecision,
                                  bool in_throwOnError)
{
    korva_uint32* const fields[] = {&Minute, &Second, &Fraction};
    IntervalUtilities::Parse(SHAPE, in_text, in_length, true, in_leadingPrecision, in_fractionalPrecision,
                             in_throwOnError, true, fields, IsNegative);
}

void TDWMinuteSecondInterval::Set(const char* in_text, korva_uint32 in_length, bool in_throwOnError)
{
    korva_uint32* const fields[] = {&Minute, &Second, &Fraction};
    IntervalUtilities::Parse(SHAPE, in_text, in_length, false, 0, 0, in_throwOnError, true, fields,
                             IsNegative);
}

void TDWMinuteSecondInterval::Set(const std::string& in_text, bool in_throwOnError)
{
    Set(in_text.data(), static_cast<korva_uint32>(in_text.size()), in_throwOnError);
}

void TDWMinuteSecondInterval::Set(const char* in_text, bool in_throwOnError)
{
    const std::string text = (nullptr == in_text) ? std::string() : std::string(in_text);
    Set(text, in_throwOnError);
}

void TDWMinuteSecondInterval::Set(const korva_wstring& in_text, bool in_throwOnError)
{
    Set(in_text.GetAsPlatformString(), in_throwOnError);
}

bool TDWMinuteSecondInterval::IsValid() const
{
    const korva_uint64 values[] = {Minute, Second};
    return IntervalUtilities::IsValid(SHAPE, values);
}

bool TDWMinuteSecondInterval::Validate(korva_uint32 in_minute, korva_uint32 in_second,
                                       korva_uint32 in_fraction)
{
    const korva_uint64 values[] = {in_minute, in_second};
    return IntervalUtilities::IsValid(SHAPE, values) && in_fraction < 1000000000u;
}

void TDWMinuteSecondInterval::SetToInvalidValue()
{
    korva_uint32* const fields[] = {&Minute, &Second, &Fraction};
    IntervalUtilities::SetToInvalid(SHAPE, fields);
}

std::string TDWMinuteSecondInterval::ToString(unsigned short in_precision) const
{
    const korva_uint64 values[] = {Minute, Second, Fraction};
    return IntervalUtilities::ToString(SHAPE, values, IsNegative, in_precision);
}

std::string TDWMinuteSecondInterval::ToString() const
{
    return ToString(static_cast<unsigned short>(NumberConverter::GetNumberOfDigits<unsigned int>(Fraction)));
}

bool TDWMinuteSecondInterval::operator==(const TDWMinuteSecondInterval& in_other) const
{
    return Compare(*this, in_other) == 0;
}

bool TDWMinuteSecondInterval::operator!=(const TDWMinuteSecondInterval& in_other) const
{
    return Compare(*this, in_other) != 0;
}

bool TDWMinuteSecondInterval::operator<(const TDWMinuteSecondInterval& in_other) const
{
    return Compare(*this, in_other) < 0;
}

bool TDWMinuteSecondInterval::operator<=(const TDWMinuteSecondInterval& in_other) const
{
    return Compare(*this, in_other) <= 0;
}

bool TDWMinuteSecondInterval::operator>(const TDWMinuteSecondInterval& in_other) const
{
    return Compare(*this, in_other) > 0;
}

bool TDWMinuteSecondInterval::operator>=(const TDWMinuteSecondInterval& in_other) const
{
    return Compare(*this, in_other) >= 0;
}

TDWMinuteSecondInterval& TDWMinuteSecondInterval::operator-()
{
    IsNegative = !IsNegative;
    return *this;
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Add(const TDWMinuteSecondInterval& in_other,
                                                     korva_int16 in_precision) const
{
    return Sum(Magnitude(*this), Magnitude(in_other), IntervalUtilities::UnitsPerSecond(in_precision), false);
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Subtract(const TDWMinuteSecondInterval& in_other,
                                                          korva_int16 in_precision) const
{
    IntervalMagnitude other = Magnitude(in_other);
    other.m_negative = !other.m_negative;
    return Sum(Magnitude(*this), other, IntervalUtilities::UnitsPerSecond(in_precision), true);
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Multiply(char in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<long long>(in_factor), in_precision);
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Multiply(short in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<long long>(in_factor), in_precision);
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Multiply(int in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<long long>(in_factor), in_precision);
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Multiply(long in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<long long>(in_factor), in_precision);
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Multiply(long long in_factor, korva_int16 in_precision) const
{
    return FromMagnitude(IntervalUtilities::MultiplySigned(SHAPE, Magnitude(*this), in_factor, in_precision));
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Multiply(unsigned char in_factor,
                                                          korva_int16 in_precision) const
{
    return Multiply(static_cast<unsigned long long>(in_factor), in_precision);
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Multiply(unsigned short in_factor,
                                                          korva_int16 in_precision) const
{
    return Multiply(static_cast<unsigned long long>(in_factor), in_precision);
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Multiply(unsigned int in_factor,
                                                          korva_int16 in_precision) const
{
    return Multiply(static_cast<unsigned long long>(in_factor), in_precision);
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Multiply(unsigned long in_factor,
                                                          korva_int16 in_precision) const
{
    return Multiply(static_cast<unsigned long long>(in_factor), in_precision);
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Multiply(unsigned long long in_factor,
                                                          korva_int16 in_precision) const
{
    return FromMagnitude(
        IntervalUtilities::MultiplyUnsigned(SHAPE, Magnitude(*this), in_factor, in_precision));
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Multiply(float in_factor, korva_int16 in_precision) const
{
    return Multiply(static_cast<double>(in_factor), in_precision);
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Multiply(double in_factor, korva_int16 in_precision) const
{
    return FromMagnitude(
        IntervalUtilities::MultiplyDouble(SHAPE, Magnitude(*this), in_factor, in_precision, false));
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Multiply(const TDWExactNumericType& in_factor,
                                                          korva_int16 in_precision) const
{
    return FromMagnitude(
        IntervalUtilities::MultiplyExact(SHAPE, Magnitude(*this), in_factor, in_precision, false));
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Divide(char in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<long long>(in_divisor), in_precision);
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Divide(short in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<long long>(in_divisor), in_precision);
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Divide(int in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<long long>(in_divisor), in_precision);
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Divide(long in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<long long>(in_divisor), in_precision);
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Divide(long long in_divisor, korva_int16 in_precision) const
{
    return FromMagnitude(IntervalUtilities::DivideSigned(SHAPE, Magnitude(*this), in_divisor, in_precision));
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Divide(unsigned char in_divisor,
                                                        korva_int16 in_precision) const
{
    return Divide(static_cast<unsigned long long>(in_divisor), in_precision);
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Divide(unsigned short in_divisor,
                                                        korva_int16 in_precision) const
{
    return Divide(static_cast<unsigned long long>(in_divisor), in_precision);
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Divide(unsigned int in_divisor,
                                                        korva_int16 in_precision) const
{
    return Divide(static_cast<unsigned long long>(in_divisor), in_precision);
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Divide(unsigned long in_divisor,
                                                        korva_int16 in_precision) const
{
    return Divide(static_cast<unsigned long long>(in_divisor), in_precision);
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Divide(unsigned long long in_divisor,
                                                        korva_int16 in_precision) const
{
    return FromMagnitude(
        IntervalUtilities::DivideUnsigned(SHAPE, Magnitude(*this), in_divisor, in_precision));
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Divide(float in_divisor, korva_int16 in_precision) const
{
    return Divide(static_cast<double>(in_divisor), in_precision);
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Divide(double in_divisor, korva_int16 in_precision) const
{
    return FromMagnitude(
        IntervalUtilities::DivideDouble(SHAPE, Magnitude(*this), in_divisor, in_precision, false));
}

TDWMinuteSecondInterval TDWMinuteSecondInterval::Divide(const TDWExactNumericType& in_divisor,
                                                        korva_int16 in_precision) const
{
    return FromMagnitude(
        IntervalUtilities::DivideExact(SHAPE, Magnitude(*this), in_divisor, in_precision, false));
}

} // namespace Support
} // namespace Korva
