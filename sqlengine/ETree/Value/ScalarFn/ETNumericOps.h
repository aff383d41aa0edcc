// The per-type arithmetic of the numeric scalar functions that keep their argument's type (ABS,
// SIGN, CEILING, FLOOR, MOD, ROUND, TRUNCATE), one overload per value type. A result that does not
// fit the type raises "ScalarFnRangeError" rather than wrapping.
#ifndef KORVA_SQLENGINE_ETNUMERICOPS_H
#define KORVA_SQLENGINE_ETNUMERICOPS_H

#include "sqlengine/ETree/Value/ScalarFn/ETScalarFnChecks.h"
#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace Korva
{
namespace SQLEngine
{
class ETNumericOps
{
public:
    ETNumericOps() = delete;

    template <typename T> static T Abs(T in_value)
    {
        if constexpr (std::is_floating_point_v<T>)
        {
            // Copied unless below zero: -0.0 and NaN pass unchanged.
            return (in_value < 0) ? -in_value : in_value;
        }
        else if constexpr (std::is_signed_v<T>)
        {
            if (std::numeric_limits<T>::min() == in_value)
            {
                ETScalarFnChecks::ThrowRangeError("ABS");
            }
            return (in_value < 0) ? static_cast<T>(-in_value) : in_value;
        }
        else
        {
            return in_value;
        }
    }

    template <typename T> static T Sign(T in_value)
    {
        if (in_value > 0)
        {
            return static_cast<T>(1);
        }
        if (in_value == 0)
        {
            return static_cast<T>(0);
        }
        // NaN lands here, as neither greater than nor equal to zero.
        if constexpr (std::is_signed_v<T> || std::is_floating_point_v<T>)
        {
            return static_cast<T>(-1);
        }
        return static_cast<T>(0);
    }

    template <typename T> static T Ceiling(T in_value)
    {
        if constexpr (std::is_same_v<T, float>)
        {
            return std::ceil(in_value);
        }
        else if constexpr (std::is_same_v<T, double>)
        {
            return std::ceil(in_value);
        }
        return in_value;
    }

    template <typename T> static T Floor(T in_value)
    {
        if constexpr (std::is_floating_point_v<T>)
        {
            return std::floor(in_value);
        }
        return in_value;
    }

    // MOD: the sign of the dividend; a zero divisor raises "DivisionByZero".
    template <typename T> static T Mod(T in_dividend, T in_divisor)
    {
        if constexpr (std::is_floating_point_v<T>)
        {
            ETScalarFnChecks::ValidateModArgs(static_cast<double>(in_divisor));
            return static_cast<T>(ModViaExact(in_dividend, in_divisor));
        }
        else
        {
            ETScalarFnChecks::ValidateModArgs(static_cast<double>(in_divisor));
            if constexpr (std::is_signed_v<T>)
            {
                // The most negative value divided by -1 overflows the quotient; its remainder is 0.
                if (static_cast<T>(-1) == in_divisor)
                {
                    return 0;
                }
            }
            return static_cast<T>(in_dividend % in_divisor);
        }
    }

    // ROUND to in_places decimal places (negative: left of the point), half away from zero.
    template <typename T> static T Round(T in_value, int in_places)
    {
        if constexpr (std::is_floating_point_v<T>)
        {
            return ScaleFloating(in_value, in_places, true);
        }
        else
        {
            return ScaleInteger(in_value, in_places, true);
        }
    }

    // TRUNCATE to in_places decimal places, toward zero.
    template <typename T> static T Truncate(T in_value, int in_places)
    {
        if constexpr (std::is_floating_point_v<T>)
        {
            return ScaleFloating(in_value, in_places, false);
        }
        else
        {
            return ScaleInteger(in_value, in_places, false);
        }
    }

    // Exact forms.
    static Support::TDWExactNumericType Abs(const Support::TDWExactNumericType& in_value);
    static Support::TDWExactNumericType Sign(const Support::TDWExactNumericType& in_value);
    static Support::TDWExactNumericType Ceiling(const Support::TDWExactNumericType& in_value);
    static Support::TDWExactNumericType Floor(const Support::TDWExactNumericType& in_value);
    static Support::TDWExactNumericType Mod(const Support::TDWExactNumericType& in_dividend,
                                            const Support::TDWExactNumericType& in_divisor);
    static Support::TDWExactNumericType Round(const Support::TDWExactNumericType& in_value, int in_places);
    // Places above in_declaredScale leave the value as it is.
    static Support::TDWExactNumericType Truncate(const Support::TDWExactNumericType& in_value, int in_places,
                                                 korva_int16 in_declaredScale);

private:
    // The remainder of two floating values through their exact decimal forms, divisor first.
    static double ModViaExact(double in_dividend, double in_divisor);
    static float ModViaExact(float in_dividend, float in_divisor);

    // Rounding or truncation on the shortest decimal form of the value, so that 0.29 keeps its
    // digits rather than those of its binary neighbour.
    static double ScaleFloating(double in_value, int in_places, bool in_round);
    static float ScaleFloating(float in_value, int in_places, bool in_round);

    // Rounding or truncation on the integer itself, every digit kept; "ScalarFnRangeError" when
    // the result leaves the type.
    static __int128 ScaleWide(__int128 in_value, int in_places, bool in_round);

    template <typename T> static T ScaleInteger(T in_value, int in_places, bool in_round)
    {
        if (0 <= in_places)
        {
            return in_value;
        }
        __int128 result = ScaleWide(static_cast<__int128>(in_value), in_places, in_round);
        if ((result < static_cast<__int128>(std::numeric_limits<T>::min())) ||
            (result > static_cast<__int128>(std::numeric_limits<T>::max())))
        {
            ETScalarFnChecks::ThrowRangeError(in_round ? "ROUND" : "TRUNCATE");
        }
        return static_cast<T>(result);
    }
};

} // namespace SQLEngine
} // namespace Korva

#endif
