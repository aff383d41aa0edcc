#include "support/TypedDataWrapper/TDWDayMinuteInterval.h"

#include "support/NumberConverter.h"
#include "support/TypedDataWrapper/IntervalUtilities.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

namespace Korva
{
namespace Support
{
namespace
{
const IntervalShape SHAPE = {3, {0, 24, 60, 0}, false, " :", 2, SI_ERR_INVALID_DAY_MINUTE_INTERVAL_VALUE};

IntervalMagnitude Magnitude(const TDWDayMinuteInterval& in_value)
{
    const korva_uint32* const fields[] = {&in_value.Day, &in_value.Hour, &in_value.Minute};
    return IntervalUtilities::GetMagnitude(SHAPE, fields, in_value.IsNegative);
}

TDWDayMinuteInterval FromMagnitude(const IntervalMagnitude& in_magnitude)
{
    TDWDayMinuteInterval result;
    korva_uint32* const fields[] = {&result.Day, &result.Hour, &result.Minute};
    IntervalUtilities::Store(SHAPE, in_magnitude, fields, result.IsNegative);
    return result;
}

int Compare(const TDWDayMinuteInterval& in_left, const TDWDayMinuteInterval& in_right)
{
    const korva_uint32* const left[] = {&in_left.Day, &in_left.Hour, &in_left.Minute};
    const korva_uint32* const right[] = {&in_right.Day, &in_right.Hour, &in_right.Minute};
    return IntervalUtilities::Compare(SHAPE, left, in_left.IsNegative, right, in_right.IsNegative);
}

// A sum or difference; a zero result is positive.
TDWDayMinuteInterval Sum(const IntervalMagnitude& in_left, const IntervalMagnitude& in_right,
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

TDWDayMinuteInterval::TDWDayMinuteInterval() : Day(0), Hour(0), Minute(0), IsNegative(false) {}

TDWDayMinuteInterval::TDWDayMinuteInterval(korva_uint32 in_day, korva_uint32 in_hour, korva_uint32 in_minute,
                                           bool in_isNegative)
    : Day(in_day), Hour(in_hour), Minute(in_minute), IsNegative(in_isNegative)
{
    if (!IsValid())
    {
        IntervalUtilities::Throw(SHAPE.m_invalidKey, ToString());
    }
    if (0 == Day && 0 == Hour && 0 == Minute)
    {
        IsNegative = false;
    }
}

TDWDayMinuteInterval::TDWDayMinuteInterval(const korva_wstring& in_text, korva_uint32 in_leadingPrecision,
                                           bool in_throwOnError)
    : TDWDayMinuteInterval()
{
    const std::string text = in_text.GetAsPlatformString();
    Set(text.data(), static_cast<korva_uint32>(text.size()), in_leadingPrecision, in_throwOnError);
}

TDWDayMinuteInterval::TDWDayMinuteInterval(const korva_wstring& in_text, bool in_throwOnError)
    : TDWDayMinuteInterval()
{
    Set(in_text, in_throwOnError);
}

TDWDayMinuteInterval::TDWDayMinuteInterval(const std::string& in_text, bool in_throwOnError)
    : TDWDayMinuteInterval()
{
    Set(in_text, in_throwOnError);
}

TDWDayMinuteInterval::TDWDayMinuteInterval(const char* in_text, korva_uint32 in_length, bool in_throwOnError)
    : TDWDayMinuteInterval()
{
    Set(in_text, in_length, in_throwOnError);
}

TDWDayMinuteInterval::TDWDayMinuteInterval(const char* in_text, bool in_throwOnError) : TDWDayMinuteInterval()
{
    Set(in_text, in_throwOnError);
}

void TDWDayMinuteInterval::Set(const char* in_text, korva_uint32 in_length, korva_uint32 in_leadingPrecision,
                               bool in_throwOnError)
{
    korva_uint32* const fields[] = {&Day, &Hour, &Minute};
    IntervalUtilities::Parse(SHAPE, in_text, in_length, true, in_leadingPrecision, 0, in_throwOnError, true,
                             fields, IsNegative);
}

void TDWDayMinuteInterval::Set(const char* in_text, korva_uint32 in_length, bool in_throwOnError)
{
    Set(in_text, in_length, 9, in_throwOnError);
}

void TDWDayMinuteInterval::Set(const std::string& in_text, bool in_throwOnError)
{
    Set(in_text.data(), static_cast<korva_uint32>(in_text.size()), in_throwOnError);
}

void TDWDayMinuteInterval::Set(const char* in_text, bool in_throwOnError)
{
    const std::string text = (nullptr == in_text) ? std::string() : std::string(in_text);
    Set(text, in_throwOnError);
}

void TDWDayMinuteInterval::Set(const korva_wstring& in_text, bool in_throwOnError)
{
    Set(in_text.GetAsPlatformString(), in_throwOnError);
}

bool TDWDayMinuteInterval::IsValid() const
{
    const korva_uint64 values[] = {Day, Hour, Minute};
    return IntervalUtilities::IsValid(SHAPE, values);
}

bool TDWDayMinuteInterval::Validate(korva_uint32 in_day, korva_uint32 in_hour, korva_uint32 in_minute)
{
    const korva_uint64 values[] = {in_day, in_hour, in_minute};
    return IntervalUtilities::IsValid(SHAPE, values);
}

void TDWDayMinuteInterval::SetToInvalidValue()
{
    korva_uint32* const fields[] = {&Day, &Hour, &Minute};
    IntervalUtilities::SetToInvalid(SHAPE, fields);
}

std::string TDWDayMinuteInterval::ToString() const
{
    const korva_uint64 values[] = {Day, Hour, Minute};
    return IntervalUtilities::ToString(SHAPE, values, IsNegative, 0);
}

bool TDWDayMinuteInterval::operator==(const TDWDayMinuteInterval& in_other) const
{
    return Compare(*this, in_other) == 0;
}

bool TDWDayMinuteInterval::operator!=(const TDWDayMinuteInterval& in_other) const
{
    return Compare(*this, in_other) != 0;
}

bool TDWDayMinuteInterval::operator<(const TDWDayMinuteInterval& in_other) const
{
    return Compare(*this, in_other) < 0;
}

bool TDWDayMinuteInterval::operator<=(const TDWDayMinuteInterval& in_other) const
{
    return Compare(*this, in_other) <= 0;
}

bool TDWDayMinuteInterval::operator>(const TDWDayMinuteInterval& in_other) const
{
    return Compare(*this, in_other) > 0;
}

bool TDWDayMinuteInterval::operator>=(const TDWDayMinuteInterval& in_other) const
{
    return Compare(*this, in_other) >= 0;
}

TDWDayMinuteInterval& TDWDayMinuteInterval::operator-()
{
    IsNegative = !IsNegative;
    return *this;
}

TDWDayMinuteInterval& TDWDayMinuteInterval::operator+=(const TDWDayMinuteInterval& in_other)
{
    IntervalMagnitude sum = IntervalUtilities::Add(Magnitude(*this), Magnitude(in_other), 1);
    IntervalUtilities::CheckRange(SHAPE, sum, "+");
    *this = FromMagnitude(sum);
    return *this;
}

TDWDayMinuteInterval TDWDayMinuteInterval::operator+(const TDWDayMinuteInterval& in_other) const
{
    return Sum(Magnitude(*this), Magnitude(in_other), 1, false);
}

TDWDayMinuteInterval TDWDayMinuteInterval::operator-(const TDWDayMinuteInterval& in_other) const
{
    IntervalMagnitude other = Magnitude(in_other);
    other.m_negative = !other.m_negative;
    return Sum(Magnitude(*this), other, 1, true);
}

TDWDayMinuteInterval TDWDayMinuteInterval::operator*(long long in_factor) const
{
    return FromMagnitude(IntervalUtilities::MultiplySigned(SHAPE, Magnitude(*this), in_factor, 0));
}

TDWDayMinuteInterval TDWDayMinuteInterval::operator*(unsigned long long in_factor) const
{
    return FromMagnitude(IntervalUtilities::MultiplyUnsigned(SHAPE, Magnitude(*this), in_factor, 0));
}

TDWDayMinuteInterval TDWDayMinuteInterval::operator*(double in_factor) const
{
    return FromMagnitude(IntervalUtilities::MultiplyDouble(SHAPE, Magnitude(*this), in_factor, 0, false));
}

TDWDayMinuteInterval TDWDayMinuteInterval::operator*(const TDWExactNumericType& in_factor) const
{
    return FromMagnitude(IntervalUtilities::MultiplyExact(SHAPE, Magnitude(*this), in_factor, 0, false));
}

TDWDayMinuteInterval TDWDayMinuteInterval::operator/(long long in_divisor) const
{
    return FromMagnitude(IntervalUtilities::DivideSigned(SHAPE, Magnitude(*this), in_divisor, 0));
}

TDWDayMinuteInterval TDWDayMinuteInterval::operator/(unsigned long long in_divisor) const
{
    return FromMagnitude(IntervalUtilities::DivideUnsigned(SHAPE, Magnitude(*this), in_divisor, 0));
}

TDWDayMinuteInterval TDWDayMinuteInterval::operator/(double in_divisor) const
{
    return FromMagnitude(IntervalUtilities::DivideDouble(SHAPE, Magnitude(*this), in_divisor, 0, false));
}

TDWDayMinuteInterval TDWDayMinuteInterval::operator/(const TDWExactNumericType& in_divisor) const
{
    return FromMagnitude(IntervalUtilities::DivideExact(SHAPE, Magnitude(*this), in_divisor, 0, false));
}

} // namespace Support
} // namespace Korva
