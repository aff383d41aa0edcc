// WholeIntervalT: the members shared by the interval classes without a fraction of a second (the
// single-field types, YEAR TO MONTH, DAY TO HOUR, DAY TO MINUTE, HOUR TO MINUTE): parsing with a
// leading precision, and sums, products and quotients as operators.
#ifndef KORVA_SUPPORT_WHOLEINTERVALT_H
#define KORVA_SUPPORT_WHOLEINTERVALT_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/IntervalScalingT.h"
#include "support/TypedDataWrapper/IntervalValueT.h"

namespace Korva
{
namespace Support
{
class TDWExactNumericType;

template <typename Derived>
class WholeIntervalT : public IntervalValueT<Derived>, public IntervalScalingT<Derived>
{
    typedef IntervalValueT<Derived> Base;

public:
    using Base::Set;
    using Base::operator-;
    using IntervalScalingT<Derived>::operator*;
    using IntervalScalingT<Derived>::operator/;

    // Parses and tests the leading precision. Rejected text throws when in_throwOnError is set, else
    // leaves the invalid marker.
    void Set(const char* in_text, korva_uint32 in_length, korva_uint32 in_leadingPrecision,
             bool in_throwOnError)
    {
        this->Parse(in_text, in_length, true, in_leadingPrecision, 0, in_throwOnError, true);
    }

    // Parses with leading precision 9.
    void Set(const char* in_text, korva_uint32 in_length, bool in_throwOnError)
    {
        Base::Self().Set(in_text, in_length, 9, in_throwOnError);
    }

    // Sum in place; the sign follows the larger magnitude (the other's on a tie). An out-of-range
    // sum throws "IntervalArithOverflow" and leaves the value unchanged.
    Derived& operator+=(const Derived& in_other)
    {
        const IntervalMagnitude sum = IntervalUtilities::Add(this->Magnitude(), in_other.Magnitude(), 1);
        IntervalUtilities::CheckRange(Base::Shape(), sum, "+");
        Base::Self() = Base::FromMagnitude(sum);
        return Base::Self();
    }

    // Sum and difference; a zero result is positive. The sum throws the class's error and the
    // difference "IntervalArithOverflow" when the result is out of range.
    Derived operator+(const Derived& in_other) const { return this->Sum(in_other, 1, false); }
    Derived operator-(const Derived& in_other) const { return this->Sum(in_other, 1, true); }

    // Products and quotients; an out-of-range result throws "IntervalArithOverflow". The divisor
    // must not be zero.
    Derived operator*(long long in_factor) const
    {
        return Base::FromMagnitude(
            IntervalUtilities::MultiplySigned(Base::Shape(), this->Magnitude(), in_factor, 0));
    }
    Derived operator*(unsigned long long in_factor) const
    {
        return Base::FromMagnitude(
            IntervalUtilities::MultiplyUnsigned(Base::Shape(), this->Magnitude(), in_factor, 0));
    }
    Derived operator*(double in_factor) const
    {
        return Base::FromMagnitude(
            IntervalUtilities::MultiplyDouble(Base::Shape(), this->Magnitude(), in_factor, 0));
    }
    Derived operator*(const TDWExactNumericType& in_factor) const
    {
        return Base::FromMagnitude(
            IntervalUtilities::MultiplyExact(Base::Shape(), this->Magnitude(), in_factor, 0));
    }
    Derived operator/(long long in_divisor) const
    {
        return Base::FromMagnitude(
            IntervalUtilities::DivideSigned(Base::Shape(), this->Magnitude(), in_divisor, 0));
    }
    Derived operator/(unsigned long long in_divisor) const
    {
        return Base::FromMagnitude(
            IntervalUtilities::DivideUnsigned(Base::Shape(), this->Magnitude(), in_divisor, 0));
    }
    Derived operator/(double in_divisor) const
    {
        return Base::FromMagnitude(
            IntervalUtilities::DivideDouble(Base::Shape(), this->Magnitude(), in_divisor, 0));
    }
    Derived operator/(const TDWExactNumericType& in_divisor) const
    {
        return Base::FromMagnitude(
            IntervalUtilities::DivideExact(Base::Shape(), this->Magnitude(), in_divisor, 0));
    }
};
} // namespace Support
} // namespace Korva

#endif
