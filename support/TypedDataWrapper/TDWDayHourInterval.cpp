#include "support/TypedDataWrapper/TDWDayHourInterval.h"

#include "support/NumberConverter.h"
#include "support/TypedDataWrapper/IntervalUtilities.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

namespace Korva
{
namespace Support
{
namespace
{
const IntervalShape SHAPE = {2, {0, 24, 0, 0}, false, " ", 1, SI_ERR_INVALID_DAY_HOUR_INTERVAL_VALUE};

IntervalMagnitude Magnitude(const TDWDayHourInterval& in_value)
{
    const korva_uint32* const fields[] = {&in_value.Day, &in_value.Hour};
    return IntervalUtilities::GetMagnitude(SHAPE, fields, in_value.IsNegative);
}

TDWDayHourInterval FromMagnitude(const IntervalMagnitude& in_magnitude)
{
    TDWDayHourInterval result;
    korva_uint32* const fields[] = {&result.Day, &result.Hour};
    IntervalUtilities::Store(SHAPE, in_magnitude, fields, result.IsNegative);
    return result;
}

int Compare(const TDWDayHourInterval& in_left, const TDWDayHourInterval& in_right)
{
    const korva_uint32* const left[] = {&in_left.Day, &in_left.Hour};
    const korva_uint32* const right[] = {&in_right.Day, &in_right.Hour};
    return IntervalUtilities::Compare(SHAPE, left, in_left.IsNegative, right, in_right.IsNegative);
}

// A sum or difference; a zero result is positive.
TDWDayHourInterval Sum(const IntervalMagnitude& in_left, const IntervalMagnitude& in_right,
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

TDWDayHourInterval::TDWDayHourInterval() : Day(0), Hour(0), IsNegative(false) {}

TDWDayHourInterval::TDWDayHourInterval(korva_uint32 in_day, korva_uint32 in_hour, bool in_isNegative)
    : Day(in_day), Hour(in_hour), IsNegative(in_isNegative)
{
    if (!IsValid())
    {
        IntervalUtilities::Throw(SHAPE.m_invalidKey, ToString());
    }
    if (0 == Day && 0 == Hour)
    {
        IsNegative = false;
    }
}

TDWDayHourInterval::TDWDayHourInterval(const korva_wstring& in_text, korva_uint32 in_leadingPrecision,
                                       bool in_throwOnError)
    : TDWDayHourInterval()
{
    const std::string text = in_text.GetAsPlatformString();
    Set(text.data(), static_cast<korva_uint32>(text.size()), in_leadingPrecision, in_throwOnError);
}

TDWDayHourInterval::TDWDayHourInterval(const korva_wstring& in_text, bool in_throwOnError)
    : TDWDayHourInterval()
{
    Set(in_text, in_throwOnError);
}

TDWDayHourInterval::TDWDayHourInterval(const std::string& in_text, bool in_throwOnError)
    : TDWDayHourInterval()
{
    Set(in_text, in_throwOnError);
}

TDWDayHourInterval::TDWDayHourInterval(const char* in_text, korva_uint32 in_length, bool in_throwOnError)
    : TDWDayHourInterval()
{
    Set(in_text, in_length, in_throwOnError);
}

TDWDayHourInterval::TDWDayHourInterval(const char* in_text, bool in_throwOnError) : TDWDayHourInterval()
{
    Set(in_text, in_throwOnError);
}

void TDWDayHourInterval::Set(const char* in_text, korva_uint32 in_length, korva_uint32 in_leadingPrecision,
                             bool in_throwOnError)
{
    korva_uint32* const fields[] = {&Day, &Hour};
    IntervalUtilities::Parse(SHAPE, in_text, in_length, true, in_leadingPrecision, 0, in_throwOnError, true,
                             fields, IsNegative);
}

void TDWDayHourInterval::Set(const char* in_text, korva_uint32 in_length, bool in_throwOnError)
{
    Set(in_text, in_length, 9, in_throwOnError);
}

void TDWDayHourInterval::Set(const std::string& in_text, bool in_throwOnError)
{
    Set(in_text.data(), static_cast<korva_uint32>(in_text.size()), in_throwOnError);
}

void TDWDayHourInterval::Set(const char* in_text, bool in_throwOnError)
{
    const std::string text = (nullptr == in_text) ? std::string() : std::string(in_text);
    Set(text, in_throwOnError);
}

void TDWDayHourInterval::Set(const korva_wstring& in_text, bool in_throwOnError)
{
    Set(in_text.GetAsPlatformString(), in_throwOnError);
}

bool TDWDayHourInterval::IsValid() const
{
    const korva_uint64 values[] = {Day, Hour};
    return IntervalUtilities::IsValid(SHAPE, values);
}

bool TDWDayHourInterval::Validate(korva_uint32 in_day, korva_uint32 in_hour)
{
    const korva_uint64 values[] = {in_day, in_hour};
    return IntervalUtilities::IsValid(SHAPE, values);
}

void TDWDayHourInterval::SetToInvalidValue()
{
    korva_uint32* const fields[] = {&Day, &Hour};
    IntervalUtilities::SetToInvalid(SHAPE, fields);
}

std::string TDWDayHourInterval::ToString() const
{
    const korva_uint64 values[] = {Day, Hour};
    return IntervalUtilities::ToString(SHAPE, values, IsNegative, 0);
}

bool TDWDayHourInterval::operator==(const TDWDayHourInterval& in_other) const
{
    return Compare(*this, in_other) == 0;
}

bool TDWDayHourInterval::operator!=(const TDWDayHourInterval& in_other) const
{
    return Compare(*this, in_other) != 0;
}

bool TDWDayHourInterval::operator<(const TDWDayHourInterval& in_other) const
{
    return Compare(*this, in_other) < 0;
}

bool TDWDayHourInterval::operator<=(const TDWDayHourInterval& in_other) const
{
    return Compare(*this, in_other) <= 0;
}

bool TDWDayHourInterval::operator>(const TDWDayHourInterval& in_other) const
{
    return Compare(*this, in_other) > 0;
}

bool TDWDayHourInterval::operator>=(const TDWDayHourInterval& in_other) const
{
    return Compare(*this, in_other) >= 0;
}

TDWDayHourInterval& TDWDayHourInterval::operator-()
{
    IsNegative = !IsNegative;
    return *this;
}

TDWDayHourInterval& TDWDayHourInterval::operator+=(const TDWDayHourInterval& in_other)
{
    IntervalMagnitude sum = IntervalUtilities::Add(Magnitude(*this), Magnitude(in_other), 1);
    IntervalUtilities::CheckRange(SHAPE, sum, "+");
    *this = FromMagnitude(sum);
    return *this;
}

TDWDayHourInterval TDWDayHourInterval::operator+(const TDWDayHourInterval& in_other) const
{
    return Sum(Magnitude(*this), Magnitude(in_other), 1, false);
}

TDWDayHourInterval TDWDayHourInterval::operator-(const TDWDayHourInterval& in_other) const
{
    IntervalMagnitude other = Magnitude(in_other);
    other.m_negative = !other.m_negative;
    return Sum(Magnitude(*this), other, 1, true);
}

TDWDayHourInterval TDWDayHourInterval::operator*(long long in_factor) const
{
    return FromMagnitude(IntervalUtilities::MultiplySigned(SHAPE, Magnitude(*this), in_factor, 0));
}

TDWDayHourInterval TDWDayHourInterval::operator*(unsigned long long in_factor) const
{
    return FromMagnitude(IntervalUtilities::MultiplyUnsigned(SHAPE, Magnitude(*this), in_factor, 0));
}

TDWDayHourInterval TDWDayHourInterval::operator*(double in_factor) const
{
    return FromMagnitude(IntervalUtilities::MultiplyDouble(SHAPE, Magnitude(*this), in_factor, 0, false));
}

TDWDayHourInterval TDWDayHourInterval::operator*(const TDWExactNumericType& in_factor) const
{
    return FromMagnitude(IntervalUtilities::MultiplyExact(SHAPE, Magnitude(*this), in_factor, 0, false));
}

TDWDayHourInterval TDWDayHourInterval::operator/(long long in_divisor) const
{
    return FromMagnitude(IntervalUtilities::DivideSigned(SHAPE, Magnitude(*this), in_divisor, 0));
}

TDWDayHourInterval TDWDayHourInterval::operator/(unsigned long long in_divisor) const
{
    return FromMagnitude(IntervalUtilities::DivideUnsigned(SHAPE, Magnitude(*this), in_divisor, 0));
}

TDWDayHourInterval TDWDayHourInterval::operator/(double in_divisor) const
{
    return FromMagnitude(IntervalUtilities::DivideDouble(SHAPE, Magnitude(*this), in_divisor, 0, false));
}

TDWDayHourInterval TDWDayHourInterval::operator/(const TDWExactNumericType& in_divisor) const
{
    return FromMagnitude(IntervalUtilities::DivideExact(SHAPE, Magnitude(*this), in_divisor, 0, false));
}

} // namespace Support
} // namespace Korva
