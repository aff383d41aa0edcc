/*
 * Does the arithmetic behind the ETNumericOps templates for exact numerics, floating-point values
 * and wide integers. Floating values are rounded and truncated on their decimal digits as text,
 * and their remainder is taken through TDWExactNumericType. Integers are scaled in 128 bits, and
 * the ScaleInteger template in the header then checks that the result fits the caller's type. All
 * functions are static and keep no state between calls.
 */
#include "sqlengine/ETree/Value/ScalarFn/ETNumericOps.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace Korva
{
namespace SQLEngine
{
using Support::TDWExactNumericType;

namespace
{
bool IsNegativeExact(const TDWExactNumericType& in_value)
{
    return in_value < 0;
}

// Rounds or truncates the shortest decimal form of a finite magnitude (digits d0 d1 ... with d0
// at 10^exponent) to in_places places; the result's digits come back as text for strtod/strtof.
template <typename F> F ScaleDecimalText(F in_value, int in_places, bool in_round)
{
    // Infinity and NaN have no digits or exponent to parse below, and zero, including -0.0, is
    // already its own result.
    if (!std::isfinite(in_value) || (0 == in_value))
    {
        return in_value;
    }
    const bool negative = std::signbit(in_value);
    char text[64];
    // The sign is taken off first so that the text holds only digits, a point and an exponent. For
    // example 0.29 becomes "2.9e-01", which gives digits "29" and exponent -1.
    std::to_chars_result written = std::to_chars(text, text + sizeof(text), negative ? -in_value : in_value,
                                                 std::chars_format::scientific);
    std::string form(text, written.ptr);
    const std::string::size_type ePos = form.find('e');
    std::string digits;
    for (std::string::size_type i = 0; i < ePos; ++i)
    {
        if ('.' != form[i])
        {
            digits += form[i];
        }
    }
    const long long exponent = std::atoll(form.c_str() + ePos + 1);
    // Digits to keep: those whose place is at least 10^-places.
    const long long keep = exponent + static_cast<long long>(in_places) + 1;
    // No digit would be dropped, so the input itself is returned without a trip through text: 0.29
    // at 2 places has keep = -1 + 2 + 1 = 2, the number of its digits.
    if (keep >= static_cast<long long>(digits.size()))
    {
        return in_value;
    }
    // The first dropped digit decides. With keep at 0 that is the leading digit, so 0.5 at 0
    // places rounds up; with keep below 0 the value is under a tenth of the unit and cannot round
    // up, as with 0.04 at 0 places.
    bool roundUp = in_round && (0 <= keep) && ('5' <= digits[static_cast<std::size_t>(keep)]);
    std::string kept = (0 < keep) ? digits.substr(0, static_cast<std::size_t>(keep)) : std::string();
    if (roundUp)
    {
        std::string::size_type i = kept.size();
        // Carries through trailing nines: 9.96 at 1 place keeps "99", which turns to "00" and then
        // "100", read back as 100e-1 = 10.
        while ((0 < i) && ('9' == kept[i - 1]))
        {
            kept[--i] = '0';
        }
        // Also reached when no digit was kept: 0.5 at 0 places becomes "1". The new digit goes in
        // front, so the last one still stands at 10^-places.
        if (0 == i)
        {
            kept.insert(kept.begin(), '1');
        }
        else
        {
            ++kept[i - 1];
        }
    }
    if (kept.empty())
    {
        // Nothing left: truncation keeps the sign (-0.4 gives -0.0), rounding gives +0.0.
        return (negative && !in_round) ? -static_cast<F>(0) : static_cast<F>(0);
    }
    // The last kept digit stands at 10^-places.
    std::string result = kept + "e" + std::to_string(-static_cast<long long>(in_places));
    F magnitude;
    // A float is parsed directly, as going through double could round twice. The text has no
    // decimal point, so the locale's point character does not affect the parse.
    if constexpr (std::is_same_v<F, float>)
    {
        magnitude = std::strtof(result.c_str(), nullptr);
    }
    else
    {
        magnitude = std::strtod(result.c_str(), nullptr);
    }
    return negative ? -magnitude : magnitude;
}
} // namespace

TDWExactNumericType ETNumericOps::Abs(const TDWExactNumericType& in_value)
{
    return IsNegativeExact(in_value) ? (in_value * -1) : in_value;
}

TDWExactNumericType ETNumericOps::Sign(const TDWExactNumericType& in_value)
{
    if (in_value > 0)
    {
        return TDWExactNumericType(1);
    }
    return (in_value == 0) ? TDWExactNumericType(0) : TDWExactNumericType(-1);
}

TDWExactNumericType ETNumericOps::Ceiling(const TDWExactNumericType& in_value)
{
    if (0 == in_value.exponent)
    {
        return in_value;
    }
    TDWExactNumericType result(in_value);
    // Truncation goes toward zero, so only a positive fraction needs the extra 1: 2.3 becomes 3.3
    // and then 3, while -2.3 truncates to -2. Without the fraction test 2.00 would become 3.
    if (in_value.HasFraction() && !IsNegativeExact(in_value))
    {
        result = in_value + 1;
    }
    result.Truncate(0);
    return result;
}

TDWExactNumericType ETNumericOps::Floor(const TDWExactNumericType& in_value)
{
    if (0 == in_value.exponent)
    {
        return in_value;
    }
    TDWExactNumericType result(in_value);
    // The mirror of Ceiling: -2.3 becomes -3.3 and then -3, while 2.3 truncates to 2.
    if (in_value.HasFraction() && IsNegativeExact(in_value))
    {
        result = in_value - TDWExactNumericType(1);
    }
    result.Truncate(0);
    return result;
}

TDWExactNumericType ETNumericOps::Mod(const TDWExactNumericType& in_dividend,
                                      const TDWExactNumericType& in_divisor)
{
    ETScalarFnChecks::ValidateModArgs(in_divisor);
    return in_dividend % in_divisor;
}

TDWExactNumericType ETNumericOps::Round(const TDWExactNumericType& in_value, int in_places)
{
    // Scales stay within +-8191; beyond that the value is either kept whole or rounded to zero.
    TDWExactNumericType result(in_value);
    if (in_places >= 8191)
    {
        return result;
    }
    // The clamp comes before the narrowing cast; otherwise a count such as -40000 would wrap to a
    // positive one.
    result.Round(static_cast<korva_int16>((in_places < -8191) ? -8191 : in_places));
    return result;
}

TDWExactNumericType ETNumericOps::Truncate(const TDWExactNumericType& in_value, int in_places,
                                           korva_int16 in_declaredScale)
{
    TDWExactNumericType result(in_value);
    // This return also bounds in_places from above by a korva_int16, so the cast below needs a
    // clamp only at the low end.
    if (in_places > in_declaredScale)
    {
        return result;
    }
    result.Truncate(static_cast<korva_int16>((in_places < -8191) ? -8191 : in_places));
    return result;
}

// Reached through the Mod template, which has already refused a zero divisor.
double ETNumericOps::ModViaExact(double in_dividend, double in_divisor)
{
    TDWExactNumericType divisor(in_divisor);
    TDWExactNumericType dividend(in_dividend);
    return (dividend % divisor).GetDouble();
}

float ETNumericOps::ModViaExact(float in_dividend, float in_divisor)
{
    TDWExactNumericType divisor(in_divisor);
    TDWExactNumericType dividend(in_dividend);
    return (dividend % divisor).GetSingle();
}

double ETNumericOps::ScaleFloating(double in_value, int in_places, bool in_round)
{
    return ScaleDecimalText(in_value, in_places, in_round);
}

float ETNumericOps::ScaleFloating(float in_value, int in_places, bool in_round)
{
    return ScaleDecimalText(in_value, in_places, in_round);
}

// Expects negative places, as ScaleInteger returns earlier for the others. With 1250 at -2 the
// unit is 100 and kept is 1200; the remainder 50 doubled reaches 100, so rounding gives 1300 and
// truncation 1200.
__int128 ETNumericOps::ScaleWide(__int128 in_value, int in_places, bool in_round)
{
    // 10^39 exceeds twice any 64-bit magnitude: every value then rounds and truncates to 0.
    const int digits = -in_places;
    // The limit also protects the loop below: 10^38 is the largest power of ten that a signed
    // 128-bit integer holds.
    if (39 <= digits)
    {
        return 0;
    }
    __int128 unit = 1;
    for (int i = 0; i < digits; ++i)
    {
        unit *= 10;
    }
    const bool negative = in_value < 0;
    // Negating in 128 bits is what lets the most negative 64-bit value have a magnitude.
    __int128 magnitude = negative ? -in_value : in_value;
    __int128 kept = (magnitude / unit) * unit;
    if (in_round && ((magnitude - kept) * 2 >= unit))
    {
        kept += unit;
    }
    return negative ? -kept : kept;
}

} // namespace SQLEngine
} // namespace Korva
