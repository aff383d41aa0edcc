// IntervalValueT: what every interval value class does the same way, written once. The class names
// its fields (FIELDS, leading field first, the fraction last when it has one) and its IntervalShape
// (SHAPE); this base reads them through those two and keeps no data of its own, so the value's memory
// image stays its SQL_C_BINARY form.
#ifndef KORVA_SUPPORT_INTERVALVALUET_H
#define KORVA_SUPPORT_INTERVALVALUET_H

#include "support/KorvaTypes.h"
#include "support/NumberConverter.h"
#include "support/TypedDataWrapper/IntervalUtilities.h"
#include "support/korva_wstring.h"

#include <array>
#include <iterator>
#include <string>

namespace Korva
{
namespace Support
{
template <typename Derived> class IntervalValueT
{
public:
    // Parse as the class's Set (text, length, flag) does.
    void Set(const std::string& in_text, bool in_throwOnError)
    {
        Self().Set(in_text.data(), static_cast<korva_uint32>(in_text.size()), in_throwOnError);
    }
    // NUL-terminated text.
    void Set(const char* in_text, bool in_throwOnError)
    {
        Set((nullptr == in_text) ? std::string() : std::string(in_text), in_throwOnError);
    }
    // The text in the application ANSI encoding.
    void Set(const korva_wstring& in_text, bool in_throwOnError)
    {
        Set(in_text.GetAsPlatformString(), in_throwOnError);
    }

    // Leading field <= 999,999,999 and the later whole fields in range; the fraction is not tested.
    bool IsValid() const { return IntervalUtilities::IsValid(Shape(), Values().data()); }

    // Every magnitude field 4294967295; the sign is kept.
    void SetToInvalidValue() { IntervalUtilities::SetToInvalid(Shape(), Fields().data()); }

    // The text form; a fraction prints its own digits.
    std::string ToString() const
    {
        // The fraction is the last field.
        const korva_uint32 precision =
            Shape().m_hasFraction
                ? NumberConverter::GetNumberOfDigits<unsigned int>(static_cast<unsigned int>(Values().back()))
                : 0;
        return TextAt(precision);
    }

    // Negative values are below positive ones (a negative zero below zero); fields compare as stored.
    bool operator==(const IntervalValueT& in_other) const { return Compare(in_other) == 0; }
    bool operator!=(const IntervalValueT& in_other) const { return Compare(in_other) != 0; }
    bool operator<(const IntervalValueT& in_other) const { return Compare(in_other) < 0; }
    bool operator<=(const IntervalValueT& in_other) const { return Compare(in_other) <= 0; }
    bool operator>(const IntervalValueT& in_other) const { return Compare(in_other) > 0; }
    bool operator>=(const IntervalValueT& in_other) const { return Compare(in_other) >= 0; }

    // The magnitude of the leading field.
    korva_uint32 GetLeadingField() const { return static_cast<korva_uint32>(Values().front()); }

    // Flips the sign in place (also of a zero).
    Derived& operator-()
    {
        Self().IsNegative = !Self().IsNegative;
        return Self();
    }

protected:
    static const IntervalShape& Shape() { return Derived::SHAPE; }

    Derived& Self() { return static_cast<Derived&>(*this); }
    const Derived& Self() const { return static_cast<const Derived&>(*this); }

    // For the fields constructor: an invalid value throws the class's error with the value's text; a
    // zero is made positive.
    void CheckFields()
    {
        if (!IsValid())
        {
            IntervalUtilities::Throw(Shape().m_invalidKey, ToString());
        }
        bool zero = true;
        for (const korva_uint64 value : Values())
        {
            zero = zero && (0 == value);
        }
        if (zero)
        {
            Self().IsNegative = false;
        }
    }

    // The text form with in_precision fraction digits.
    std::string TextAt(korva_uint32 in_precision) const
    {
        return IntervalUtilities::ToString(Shape(), Values().data(), Self().IsNegative, in_precision);
    }

    // See IntervalUtilities::Parse.
    void Parse(const char* in_text, korva_uint32 in_length, bool in_precise, korva_uint64 in_leadPrecision,
               korva_uint64 in_fracPrecision, bool in_throwOnError, bool in_checkValid)
    {
        IntervalUtilities::Parse(Shape(), in_text, in_length, in_precise, in_leadPrecision, in_fracPrecision,
                                 in_throwOnError, in_checkValid, Fields().data(), Self().IsNegative);
    }

    IntervalMagnitude Magnitude() const
    {
        return IntervalUtilities::GetMagnitude(Shape(), ConstFields().data(), Self().IsNegative);
    }

    static Derived FromMagnitude(const IntervalMagnitude& in_magnitude)
    {
        Derived result;
        IntervalUtilities::Store(Shape(), in_magnitude, result.Fields().data(), result.IsNegative);
        return result;
    }

    // A sum, or with in_isDifference the difference with in_other; a zero result is positive. The sum
    // throws the class's error and the difference "IntervalArithOverflow" when out of range.
    Derived Sum(const Derived& in_other, korva_uint64 in_unitsPerSecond, bool in_isDifference) const
    {
        IntervalMagnitude other = in_other.Magnitude();
        if (in_isDifference)
        {
            other.m_negative = !other.m_negative;
        }
        IntervalMagnitude sum = IntervalUtilities::Add(Magnitude(), other, in_unitsPerSecond);
        if (in_isDifference)
        {
            IntervalUtilities::CheckRange(Shape(), sum, "-");
        }
        else
        {
            IntervalUtilities::CheckValidResult(Shape(), sum);
        }
        if (0 == sum.m_total && 0 == sum.m_fraction)
        {
            sum.m_negative = false;
        }
        return FromMagnitude(sum);
    }

private:
    static constexpr std::size_t FIELD_COUNT() { return std::size(Derived::FIELDS); }

    auto Fields()
    {
        std::array<korva_uint32*, FIELD_COUNT()> fields{};
        for (std::size_t i = 0; i < fields.size(); ++i)
        {
            fields[i] = &(Self().*Derived::FIELDS[i]);
        }
        return fields;
    }

    auto ConstFields() const
    {
        std::array<const korva_uint32*, FIELD_COUNT()> fields{};
        for (std::size_t i = 0; i < fields.size(); ++i)
        {
            fields[i] = &(Self().*Derived::FIELDS[i]);
        }
        return fields;
    }

    auto Values() const
    {
        std::array<korva_uint64, FIELD_COUNT()> values{};
        for (std::size_t i = 0; i < values.size(); ++i)
        {
            values[i] = Self().*Derived::FIELDS[i];
        }
        return values;
    }

    int Compare(const IntervalValueT& in_other) const
    {
        return IntervalUtilities::Compare(Shape(), ConstFields().data(), Self().IsNegative,
                                          in_other.ConstFields().data(), in_other.Self().IsNegative);
    }
};
} // namespace Support
} // namespace Korva

#endif
