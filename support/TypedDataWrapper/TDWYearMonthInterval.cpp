#include "support/TypedDataWrapper/TDWYearMonthInterval.h"

#include "support/NumberConverter.h"
#include "support/TypedDataWrapper/IntervalUtilities.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

namespace Korva
{
namespace Support
{
namespace
{
const IntervalShape SHAPE = {2, {0, 12, 0, 0}, false, "-", 1, SI_ERR_INVALID_YEAR_MONTH_INTERVAL_VALUE};

IntervalMagnitude Magnitude(const TDWYearMonthInterval& in_value)
{
    const korva_uint32* const fields[] = {&in_value.Year, &in_value.Month};
    return IntervalUtilities::GetMagnitude(SHAPE, fields, in_value.IsNegative);
}

TDWYearMonthInterval FromMagnitude(const IntervalMagnitude& in_magnitude)
{
    TDWYearMonthInterval result;
    korva_uint32* const fields[] = {&result.Year, &result.Month};
    IntervalUtilities::Store(SHAPE, in_magnitude, fields, result.IsNegative);
    return result;
}

int Compare(const TDWYearMonthInterval& in_left, const TDWYearMonthInterval& in_right)
{
    const korva_uint32* const left[] = {&in_left.Year, &in_left.Month};
    const korva_uint32* const right[] = {&in_right.Year, &in_right.Month};
    return IntervalUtilities::Compare(SHAPE, left, in_left.IsNegative, right, in_right.IsNegative);
}

// A sum or difference; a zero result is positive.
TDWYearMonthInterval Sum(const IntervalMagnitude& in_left, const IntervalMagnitude& in_right,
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

TDWYearMonthInterval::TDWYearMonthInterval() : Year(0), Month(0), IsNegative(false) {}

TDWYearMonthInterval::TDWYearMonthInterval(korva_uint32 in_year, korva_uint32 in_month, bool in_isNegative)
    : Year(in_year), Month(in_month), IsNegative(in_isNegative)
{
    if (!IsValid())
    {
        IntervalUtilities::Throw(SHAPE.m_invalidKey, ToString());
    }
    if (0 == Year && 0 == Month)
    {
        IsNegative = false;
    }
}

TDWYearMonthInterval::TDWYearMonthInterval(const korva_wstring& in_text, korva_uint32 in_leadingPrecision,
                                           bool in_throwOnError)
    : TDWYearMonthInterval()
{
    const std::string text = in_text.GetAsPlatformString();
    Set(text.data(), static_cast<korva_uint32>(text.size()), in_leadingPrecision, in_throwOnError);
}

TDWYearMonthInterval::TDWYearMonthInterval(const korva_wstring& in_text, bool in_throwOnError)
    : TDWYearMonthInterval()
{
    Set(in_text, in_throwOnError);
}

TDWYearMonthInterval::TDWYearMonthInterval(const std::string& in_text, bool in_throwOnError)
    : TDWYearMonthInterval()
{
    Set(in_text, in_throwOnError);
}

TDWYearMonthInterval::TDWYearMonthInterval(const char* in_text, korva_uint32 in_length, bool in_throwOnError)
    : TDWYearMonthInterval()
{
    Set(in_text, in_length, in_throwOnError);
}

TDWYearMonthInterval::TDWYearMonthInterval(const char* in_text, bool in_throwOnError) : TDWYearMonthInterval()
{
    Set(in_text, in_throwOnError);
}

void TDWYearMonthInterval::Set(const char* in_text, korva_uint32 in_length, korva_uint32 in_leadingPrecision,
                               bool in_throwOnError)
{
    korva_uint32* const fields[] = {&Year, &Month};
    IntervalUtilities::Parse(SHAPE, in_text, in_length, true, in_leadingPrecision, 0, in_throwOnError, true,
                             fields, IsNegative);
}

void TDWYearMonthInterval::Set(const char* in_text, korva_uint32 in_length, bool in_throwOnError)
{
    Set(in_text, in_length, 9, in_throwOnError);
}

void TDWYearMonthInterval::Set(const std::string& in_text, bool in_throwOnError)
{
    Set(in_text.data(), static_cast<korva_uint32>(in_text.size()), in_throwOnError);
}

void TDWYearMonthInterval::Set(const char* in_text, bool in_throwOnError)
{
    const std::string text = (nullptr == in_text) ? std::string() : std::string(in_text);
    Set(text, in_throwOnError);
}

void TDWYearMonthInterval::Set(const korva_wstring& in_text, bool in_throwOnError)
{
    Set(in_text.GetAsPlatformString(), in_throwOnError);
}

bool TDWYearMonthInterval::IsValid() const
{
    const korva_uint64 values[] = {Year, Month};
    return IntervalUtilities::IsValid(SHAPE, values);
}

bool TDWYearMonthInterval::Validate(korva_uint32 in_year, korva_uint32 in_month)
{
    const korva_uint64 values[] = {in_year, in_month};
    return IntervalUtilities::IsValid(SHAPE, values);
}

void TDWYearMonthInterval::SetToInvalidValue()
{
    korva_uint32* const fields[] = {&Year, &Month};
    IntervalUtilities::SetToInvalid(SHAPE, fields);
}

std::string TDWYearMonthInterval::ToString() const
{
    const korva_uint64 values[] = {Year, Month};
    return IntervalUtilities::ToString(SHAPE, values, IsNegative, 0);
}

bool TDWYearMonthInterval::operator==(const TDWYearMonthInterval& in_other) const
{
    return Compare(*this, in_other) == 0;
}

bool TDWYearMonthInterval::operator!=(const TDWYearMonthInterval& in_other) const
{
    return Compare(*this, in_other) != 0;
}

bool TDWYearMonthInterval::operator<(const TDWYearMonthInterval& in_other) const
{
    return Compare(*this, in_other) < 0;
}

bool TDWYearMonthInterval::operator<=(const TDWYearMonthInterval& in_other) const
{
    return Compare(*this, in_other) <= 0;
}

bool TDWYearMonthInterval::operator>(const TDWYearMonthInterval& in_other) const
{
    return Compare(*this, in_other) > 0;
}

bool TDWYearMonthInterval::operator>=(const TDWYearMonthInterval& in_other) const
{
    return Compare(*this, in_other) >= 0;
}

TDWYearMonthInterval& TDWYearMonthInterval::operator-()
{
    IsNegative = !IsNegative;
    return *this;
}

TDWYearMonthInterval& TDWYearMonthInterval::operator+=(const TDWYearMonthInterval& in_other)
{
    IntervalMagnitude sum = IntervalUtilities::Add(Magnitude(*this), Magnitude(in_other), 1);
    IntervalUtilities::CheckRange(SHAPE, sum, "+");
    *this = FromMagnitude(sum);
    return *this;
}

TDWYearMonthInterval TDWYearMonthInterval::operator+(const TDWYearMonthInterval& in_other) const
{
    return Sum(Magnitude(*this), Magnitude(in_other), 1, false);
}

TDWYearMonthInterval TDWYearMonthInterval::operator-(const TDWYearMonthInterval& in_other) const
{
    IntervalMagnitude other = Magnitude(in_other);
    other.m_negative = !other.m_negative;
    return Sum(Magnitude(*this), other, 1, true);
}

TDWYearMonthInterval TDWYearMonthInterval::operator*(long long in_factor) const
{
    return FromMagnitude(IntervalUtilities::MultiplySigned(SHAPE, Magnitude(*this), in_factor, 0));
}

TDWYearMonthInterval TDWYearMonthInterval::operator*(unsigned long long in_factor) const
{
    return FromMagnitude(IntervalUtilities::MultiplyUnsigned(SHAPE, Magnitude(*this), in_factor, 0));
}

TDWYearMonthInterval TDWYearMonthInterval::operator*(double in_factor) const
{
    return FromMagnitude(IntervalUtilities::MultiplyDouble(SHAPE, Magnitude(*this), in_factor, 0, false));
}

TDWYearMonthInterval TDWYearMonthInterval::operator*(const TDWExactNumericType& in_factor) const
{
    return FromMagnitude(IntervalUtilities::MultiplyExact(SHAPE, Magnitude(*this), in_factor, 0, false));
}

TDWYearMonthInterval TDWYearMonthInterval::operator/(long long in_divisor) const
{
    return FromMagnitude(IntervalUtilities::DivideSigned(SHAPE, Magnitude(*this), in_divisor, 0));
}

TDWYearMonthInterval TDWYearMonthInterval::operator/(unsigned long long in_divisor) const
{
    return FromMagnitude(IntervalUtilities::DivideUnsigned(SHAPE, Magnitude(*this), in_divisor, 0));
}

TDWYearMonthInterval TDWYearMonthInterval::operator/(double in_divisor) const
{
    return FromMagnitude(IntervalUtilities::DivideDouble(SHAPE, Magnitude(*this), in_divisor, 0, false));
}

TDWYearMonthInterval TDWYearMonthInterval::operator/(const TDWExactNumericType& in_divisor) const
{
    return FromMagnitude(IntervalUtilities::DivideExact(SHAPE, Magnitude(*this), in_divisor, 0, false));
}

} // namespace Support
} // namespace Korva
