#include "support/TypedDataWrapper/TDWHourMinuteInterval.h"

#include "support/NumberConverter.h"
#include "support/TypedDataWrapper/IntervalUtilities.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

namespace Korva
{
namespace Support
{
namespace
{
const IntervalShape SHAPE = {2, {0, 60, 0, 0}, false, ":", 1, SI_ERR_INVALID_HOUR_MINUTE_INTERVAL_VALUE};

IntervalMagnitude Magnitude(const TDWHourMinuteInterval& in_value)
{
    const korva_uint32* const fields[] = {&in_value.Hour, &in_value.Minute};
    return IntervalUtilities::GetMagnitude(SHAPE, fields, in_value.IsNegative);
}

TDWHourMinuteInterval FromMagnitude(const IntervalMagnitude& in_magnitude)
{
    TDWHourMinuteInterval result;
    korva_uint32* const fields[] = {&result.Hour, &result.Minute};
    IntervalUtilities::Store(SHAPE, in_magnitude, fields, result.IsNegative);
    return result;
}

int Compare(const TDWHourMinuteInterval& in_left, const TDWHourMinuteInterval& in_right)
{
    const korva_uint32* const left[] = {&in_left.Hour, &in_left.Minute};
    const korva_uint32* const right[] = {&in_right.Hour, &in_right.Minute};
    return IntervalUtilities::Compare(SHAPE, left, in_left.IsNegative, right, in_right.IsNegative);
}

// A sum or difference; a zero result is positive.
TDWHourMinuteInterval Sum(const IntervalMagnitude& in_left, const IntervalMagnitude& in_right,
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

TDWHourMinuteInterval::TDWHourMinuteInterval() : Hour(0), Minute(0), IsNegative(false) {}

TDWHourMinuteInterval::TDWHourMinuteInterval(korva_uint32 in_hour, korva_uint32 in_minute, bool in_isNegative)
    : Hour(in_hour), Minute(in_minute), IsNegative(in_isNegative)
{
    if (!IsValid())
    {
        IntervalUtilities::Throw(SHAPE.m_invalidKey, ToString());
    }
    if (0 == Hour && 0 == Minute)
    {
        IsNegative = false;
    }
}

TDWHourMinuteInterval::TDWHourMinuteInterval(const korva_wstring& in_text, korva_uint32 in_leadingPrecision,
                                             bool in_throwOnError)
    : TDWHourMinuteInterval()
{
    const std::string text = in_text.GetAsPlatformString();
    Set(text.data(), static_cast<korva_uint32>(text.size()), in_leadingPrecision, in_throwOnError);
}

TDWHourMinuteInterval::TDWHourMinuteInterval(const korva_wstring& in_text, bool in_throwOnError)
    : TDWHourMinuteInterval()
{
    Set(in_text, in_throwOnError);
}

TDWHourMinuteInterval::TDWHourMinuteInterval(const std::string& in_text, bool in_throwOnError)
    : TDWHourMinuteInterval()
{
    Set(in_text, in_throwOnError);
}

TDWHourMinuteInterval::TDWHourMinuteInterval(const char* in_text, korva_uint32 in_length,
                                             bool in_throwOnError)
    : TDWHourMinuteInterval()
{
    Set(in_text, in_length, in_throwOnError);
}

TDWHourMinuteInterval::TDWHourMinuteInterval(const char* in_text, bool in_throwOnError)
    : TDWHourMinuteInterval()
{
    Set(in_text, in_throwOnError);
}

void TDWHourMinuteInterval::Set(const char* in_text, korva_uint32 in_length, korva_uint32 in_leadingPrecision,
                                bool in_throwOnError)
{
    korva_uint32* const fields[] = {&Hour, &Minute};
    IntervalUtilities::Parse(SHAPE, in_text, in_length, true, in_leadingPrecision, 0, in_throwOnError, true,
                             fields, IsNegative);
}

void TDWHourMinuteInterval::Set(const char* in_text, korva_uint32 in_length, bool in_throwOnError)
{
    Set(in_text, in_length, 9, in_throwOnError);
}

void TDWHourMinuteInterval::Set(const std::string& in_text, bool in_throwOnError)
{
    Set(in_text.data(), static_cast<korva_uint32>(in_text.size()), in_throwOnError);
}

void TDWHourMinuteInterval::Set(const char* in_text, bool in_throwOnError)
{
    const std::string text = (nullptr == in_text) ? std::string() : std::string(in_text);
    Set(text, in_throwOnError);
}

void TDWHourMinuteInterval::Set(const korva_wstring& in_text, bool in_throwOnError)
{
    Set(in_text.GetAsPlatformString(), in_throwOnError);
}

bool TDWHourMinuteInterval::IsValid() const
{
    const korva_uint64 values[] = {Hour, Minute};
    return IntervalUtilities::IsValid(SHAPE, values);
}

bool TDWHourMinuteInterval::Validate(korva_uint32 in_hour, korva_uint32 in_minute)
{
    const korva_uint64 values[] = {in_hour, in_minute};
    return IntervalUtilities::IsValid(SHAPE, values);
}

void TDWHourMinuteInterval::SetToInvalidValue()
{
    korva_uint32* const fields[] = {&Hour, &Minute};
    IntervalUtilities::SetToInvalid(SHAPE, fields);
}

std::string TDWHourMinuteInterval::ToString() const
{
    const korva_uint64 values[] = {Hour, Minute};
    return IntervalUtilities::ToString(SHAPE, values, IsNegative, 0);
}

bool TDWHourMinuteInterval::operator==(const TDWHourMinuteInterval& in_other) const
{
    return Compare(*this, in_other) == 0;
}

bool TDWHourMinuteInterval::operator!=(const TDWHourMinuteInterval& in_other) const
{
    return Compare(*this, in_other) != 0;
}

bool TDWHourMinuteInterval::operator<(const TDWHourMinuteInterval& in_other) const
{
    return Compare(*this, in_other) < 0;
}

bool TDWHourMinuteInterval::operator<=(const TDWHourMinuteInterval& in_other) const
{
    return Compare(*this, in_other) <= 0;
}

bool TDWHourMinuteInterval::operator>(const TDWHourMinuteInterval& in_other) const
{
    return Compare(*this, in_other) > 0;
}

bool TDWHourMinuteInterval::operator>=(const TDWHourMinuteInterval& in_other) const
{
    return Compare(*this, in_other) >= 0;
}

TDWHourMinuteInterval& TDWHourMinuteInterval::operator-()
{
    IsNegative = !IsNegative;
    return *this;
}

TDWHourMinuteInterval& TDWHourMinuteInterval::operator+=(const TDWHourMinuteInterval& in_other)
{
    IntervalMagnitude sum = IntervalUtilities::Add(Magnitude(*this), Magnitude(in_other), 1);
    IntervalUtilities::CheckRange(SHAPE, sum, "+");
    *this = FromMagnitude(sum);
    return *this;
}

TDWHourMinuteInterval TDWHourMinuteInterval::operator+(const TDWHourMinuteInterval& in_other) const
{
    return Sum(Magnitude(*this), Magnitude(in_other), 1, false);
}

TDWHourMinuteInterval TDWHourMinuteInterval::operator-(const TDWHourMinuteInterval& in_other) const
{
    IntervalMagnitude other = Magnitude(in_other);
    other.m_negative = !other.m_negative;
    return Sum(Magnitude(*this), other, 1, true);
}

TDWHourMinuteInterval TDWHourMinuteInterval::operator*(long long in_factor) const
{
    return FromMagnitude(IntervalUtilities::MultiplySigned(SHAPE, Magnitude(*this), in_factor, 0));
}

TDWHourMinuteInterval TDWHourMinuteInterval::operator*(unsigned long long in_factor) const
{
    return FromMagnitude(IntervalUtilities::MultiplyUnsigned(SHAPE, Magnitude(*this), in_factor, 0));
}

TDWHourMinuteInterval TDWHourMinuteInterval::operator*(double in_factor) const
{
    return FromMagnitude(IntervalUtilities::MultiplyDouble(SHAPE, Magnitude(*this), in_factor, 0, false));
}

TDWHourMinuteInterval TDWHourMinuteInterval::operator*(const TDWExactNumericType& in_factor) const
{
    return FromMagnitude(IntervalUtilities::MultiplyExact(SHAPE, Magnitude(*this), in_factor, 0, false));
}

TDWHourMinuteInterval TDWHourMinuteInterval::operator/(long long in_divisor) const
{
    return FromMagnitude(IntervalUtilities::DivideSigned(SHAPE, Magnitude(*this), in_divisor, 0));
}

TDWHourMinuteInterval TDWHourMinuteInterval::operator/(unsigned long long in_divisor) const
{
    return FromMagnitude(IntervalUtilities::DivideUnsigned(SHAPE, Magnitude(*this), in_divisor, 0));
}

TDWHourMinuteInterval TDWHourMinuteInterval::operator/(double in_divisor) const
{
    return FromMagnitude(IntervalUtilities::DivideDouble(SHAPE, Magnitude(*this), in_divisor, 0, false));
}

TDWHourMinuteInterval TDWHourMinuteInterval::operator/(const TDWExactNumericType& in_divisor) const
{
    return FromMagnitude(IntervalUtilities::DivideExact(SHAPE, Magnitude(*this), in_divisor, 0, false));
}

} // namespace Support
} // namespace Korva
