// FractionalIntervalT: the members shared by the interval classes that end in seconds with a fraction
// (SECOND, MINUTE TO SECOND, HOUR TO SECOND, DAY TO SECOND). The value does not know its fractional
// precision, so every operation that needs it takes it; PrecisionT is the type of ToString's precision.
#ifndef KORVA_SUPPORT_FRACTIONALINTERVALT_H
#define KORVA_SUPPORT_FRACTIONALINTERVALT_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/IntervalValueT.h"

#include <string>
#include <type_traits>

namespace Korva
{
namespace Support
{
class TDWExactNumericType;

// The plain numbers an interval can be multiplied or divided by.
template <typename Number>
concept IntervalFactor = std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool>;

template <typename Derived, typename PrecisionT = korva_uint16>
class FractionalIntervalT : public IntervalValueT<Derived>
{
    typedef IntervalValueT<Derived> Base;

public:
    using Base::Set;
    using Base::ToString;

    // Parses, tests both precisions and scales the fraction to in_fractionalPrecision digits. Rejected
    // text throws when in_throwOnError is set, else leaves the invalid marker.
    void Set(const char* in_text, korva_uint32 in_length, korva_uint32 in_leadingPrecision,
             korva_uint32 in_fractionalPrecision, bool in_throwOnError)
    {
        this->Parse(in_text, in_length, true, in_leadingPrecision, in_fractionalPrecision, in_throwOnError,
                    true);
    }

    // Parses without precision tests; the fraction is the number written after the ".".
    void Set(const char* in_text, korva_uint32 in_length, bool in_throwOnError)
    {
        this->Parse(in_text, in_length, false, 0, 0, in_throwOnError, true);
    }

    // The text form with in_precision fraction digits (a zero fraction prints no "."); a negative
    // precision counts as 0.
    std::string ToString(PrecisionT in_precision) const
    {
        korva_uint32 precision = 0;
        if constexpr (std::is_signed_v<PrecisionT>)
        {
            precision = (in_precision < 0) ? 0 : static_cast<korva_uint32>(in_precision);
        }
        else
        {
            precision = in_precision;
        }
        return this->TextAt(precision);
    }

    // Sums at fractional precision in_precision (0..9); a zero result is positive. Add throws the
    // class's error and Subtract "IntervalArithOverflow" when the result is out of range.
    Derived Add(const Derived& in_other, korva_int16 in_precision) const
    {
        return this->Sum(in_other, IntervalUtilities::UnitsPerSecond(in_precision), false);
    }
    Derived Subtract(const Derived& in_other, korva_int16 in_precision) const
    {
        return this->Sum(in_other, IntervalUtilities::UnitsPerSecond(in_precision), true);
    }

    // Products and quotients at fractional precision in_precision (clamped to 0..9); an out-of-range
    // result throws "IntervalArithOverflow". The divisor must not be zero. Signed integers (and char)
    // widen to long long, unsigned ones to unsigned long long, float to double.
    template <IntervalFactor Number> Derived Multiply(Number in_factor, korva_int16 in_precision) const
    {
        return Base::FromMagnitude(Scale<true>(in_factor, in_precision));
    }
    Derived Multiply(const TDWExactNumericType& in_factor, korva_int16 in_precision) const
    {
        return Base::FromMagnitude(
            IntervalUtilities::MultiplyExact(Base::Shape(), this->Magnitude(), in_factor, in_precision));
    }

    template <IntervalFactor Number> Derived Divide(Number in_divisor, korva_int16 in_precision) const
    {
        return Base::FromMagnitude(Scale<false>(in_divisor, in_precision));
    }
    Derived Divide(const TDWExactNumericType& in_divisor, korva_int16 in_precision) const
    {
        return Base::FromMagnitude(
            IntervalUtilities::DivideExact(Base::Shape(), this->Magnitude(), in_divisor, in_precision));
    }

private:
    template <bool Multiplying, typename Number>
    IntervalMagnitude Scale(Number in_number, korva_int16 in_precision) const
    {
        if constexpr (std::is_floating_point_v<Number>)
        {
            const double number = static_cast<double>(in_number);
            return Multiplying ? IntervalUtilities::MultiplyDouble(Base::Shape(), this->Magnitude(), number,
                                                                   in_precision)
                               : IntervalUtilities::DivideDouble(Base::Shape(), this->Magnitude(), number,
                                                                 in_precision);
        }
        else if constexpr (std::is_signed_v<Number> || std::is_same_v<Number, char>)
        {
            const long long number = static_cast<long long>(in_number);
            return Multiplying ? IntervalUtilities::MultiplySigned(Base::Shape(), this->Magnitude(), number,
                                                                   in_precision)
                               : IntervalUtilities::DivideSigned(Base::Shape(), this->Magnitude(), number,
                                                                 in_precision);
        }
        else
        {
            const unsigned long long number = static_cast<unsigned long long>(in_number);
            return Multiplying ? IntervalUtilities::MultiplyUnsigned(Base::Shape(), this->Magnitude(), number,
                                                                     in_precision)
                               : IntervalUtilities::DivideUnsigned(Base::Shape(), this->Magnitude(), number,
                                                                   in_precision);
        }
    }
};
} // namespace Support
} // namespace Korva

#endif
