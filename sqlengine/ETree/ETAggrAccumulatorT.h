// The running sum of SUM and AVG over one argument value type U, and its delivery. Integers add in a
// checked 64-bit integer (exact; "NumericValOutOfRange" on overflow); their sum is delivered as the
// signed BIGINT the tree types it with (an unsigned total beyond its range is out of range too), their
// average as double; floating values add as double; exact decimals add exactly; intervals add as a signed
// 128-bit total of their smallest unit (fractions of a second included: nine digits of them on 999,999,999
// days need more than 64 bits), so a sum never wraps and an average of values that fit always fits: a sum
// beyond the interval's range raises "IntervalFieldOverflow" (22015) and a leading field with more digits
// than the result type's leading precision "LeadingPrecisionExceeded" (22015).
#ifndef KORVA_SQLENGINE_ETAGGRACCUMULATORT_H
#define KORVA_SQLENGINE_ETAGGRACCUMULATORT_H

#include "sqlengine/ETree/Value/ETAggregateFn.h"
#include "sqlengine/ETree/Value/ETArithmeticErrors.h"
#include "support/TypedDataWrapper/IntervalUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include <cstdint>
#include <type_traits>
#include <utility>

namespace Korva
{
namespace SQLEngine
{
// "IntervalFieldOverflow" (22015): an interval sum beyond what its type can hold.
[[noreturn]] void ThrowETAggrIntervalOverflow();

// The number of decimal digits of a leading field.
korva_uint32 GetETAggrDigitCount(korva_uint32 in_value);

// An interval class as a magnitude (the total of its smallest unit, the fraction and the sign)
// and back, and its range: the largest total its leading field can hold.
template <typename X> class ETAggrIntervalAccess : public X
{
public:
    static korva_uint64 GetMaxTotal() { return Support::IntervalUtilities::GetMaxTotal(X::Shape()); }

    static Support::IntervalMagnitude ToMagnitude(const X& in_value)
    {
        ETAggrIntervalAccess access;
        static_cast<X&>(access) = in_value;
        return access.Magnitude();
    }

    static X FromMagnitude(const Support::IntervalMagnitude& in_magnitude)
    {
        return X::FromMagnitude(in_magnitude);
    }
};

template <typename U> class ETAggrAccumulatorT
{
public:
    static constexpr bool IS_INTEGER = std::is_integral_v<U>;
    static constexpr bool IS_FLOATING = std::is_floating_point_v<U>;
    static constexpr bool IS_EXACT = std::is_same_v<U, Support::TDWExactNumericType>;
    static constexpr bool IS_INTERVAL = !IS_INTEGER && !IS_FLOATING && !IS_EXACT;

    typedef std::conditional_t<
        IS_INTEGER, std::conditional_t<std::is_same_v<U, unsigned long long>, unsigned long long, long long>,
        std::conditional_t<IS_FLOATING, double,
                           std::conditional_t<IS_EXACT, Support::TDWExactNumericType, __int128>>>
        Sum;

    // The fractional-seconds precision of an interval argument (0 for whole intervals).
    explicit ETAggrAccumulatorT(korva_int16 in_fracPrecision = 0)
        : m_sum(), m_unitsPerSecond(Support::IntervalUtilities::UnitsPerSecond(in_fracPrecision))
    {
    }

    void Reset() { m_sum = Sum(); }

    void Add(const U& in_value)
    {
        if constexpr (IS_INTEGER)
        {
            if (__builtin_add_overflow(m_sum, static_cast<Sum>(in_value), &m_sum))
            {
                ETArithmeticErrors::NumericOutOfRange();
            }
        }
        else if constexpr (IS_FLOATING)
        {
            m_sum += static_cast<double>(in_value);
        }
        else if constexpr (IS_EXACT)
        {
            m_sum += in_value;
        }
        else
        {
            if (__builtin_add_overflow(m_sum, ToUnits(in_value), &m_sum))
            {
                ThrowETAggrIntervalOverflow();
            }
        }
    }

    // Writes the sum into a value of the result type (for intervals with the leading-precision test).
    template <typename T> void WriteSum(void* out_buffer, Support::SqlTypeMetadata* in_resultType) const
    {
        if constexpr (IS_INTEGER && std::is_integral_v<T>)
        {
            if (!std::in_range<T>(m_sum))
            {
                ETArithmeticErrors::NumericOutOfRange();
            }
            *static_cast<T*>(out_buffer) = static_cast<T>(m_sum);
        }
        else if constexpr (IS_INTEGER || IS_FLOATING)
        {
            *static_cast<T*>(out_buffer) = static_cast<double>(m_sum);
        }
        else if constexpr (IS_EXACT)
        {
            *static_cast<T*>(out_buffer) = m_sum;
        }
        else
        {
            const U sum = FromUnits(m_sum);
            *static_cast<T*>(out_buffer) = sum;
            CheckLeadingPrecision(sum, in_resultType);
        }
    }

    // Writes the average over in_count (at least 1) values into a value of the result type.
    template <typename T>
    void WriteAverage(void* out_buffer, korva_uint64 in_count, korva_int16 in_resultScale) const
    {
        if constexpr (IS_INTEGER || IS_FLOATING)
        {
            *static_cast<T*>(out_buffer) = static_cast<double>(m_sum) / static_cast<double>(in_count);
        }
        else if constexpr (IS_EXACT)
        {
            T* result = static_cast<T*>(out_buffer);
            *result = m_sum / static_cast<unsigned long long>(in_count);
            result->Round(in_resultScale);
        }
        else
        {
            // Truncated toward zero; a zero average is not negative.
            *static_cast<T*>(out_buffer) = FromUnits(m_sum / static_cast<__int128>(in_count));
        }
    }

    // The value a sum over distinct values was formed from, for the distinct forms.
    const Sum& GetSum() const { return m_sum; }

private:
    // A total below 2^64 times at most 10^9 units per second stays far inside 128 bits.
    __int128 ToUnits(const U& in_value) const
    {
        const Support::IntervalMagnitude magnitude = ETAggrIntervalAccess<U>::ToMagnitude(in_value);
        const __int128 units =
            static_cast<__int128>(magnitude.m_total) * m_unitsPerSecond + magnitude.m_fraction;
        return magnitude.m_negative ? -units : units;
    }

    U FromUnits(__int128 in_units) const
    {
        const unsigned __int128 units = (in_units < 0) ? (0 - static_cast<unsigned __int128>(in_units))
                                                       : static_cast<unsigned __int128>(in_units);
        const unsigned __int128 total = units / m_unitsPerSecond;
        if (total > ETAggrIntervalAccess<U>::GetMaxTotal())
        {
            ThrowETAggrIntervalOverflow();
        }
        Support::IntervalMagnitude magnitude;
        magnitude.m_total = static_cast<korva_uint64>(total);
        magnitude.m_fraction = static_cast<korva_uint64>(units % m_unitsPerSecond);
        magnitude.m_negative = (in_units < 0);
        return ETAggrIntervalAccess<U>::FromMagnitude(magnitude);
    }

    static void CheckLeadingPrecision(const U& in_sum, Support::SqlTypeMetadata* in_resultType)
    {
        if ((nullptr != in_resultType) &&
            (GetETAggrDigitCount(in_sum.GetLeadingField()) > in_resultType->GetLengthOrIntervalPrecision()))
        {
            ETArithmeticErrors::LeadingPrecisionExceeded(in_sum.GetLeadingField());
        }
    }

    Sum m_sum;
    korva_uint64 m_unitsPerSecond;
};

// A running sum is its bytes when its total is.
template <typename U>
struct ETFoldsAsBytes<ETAggrAccumulatorT<U>> : ETFoldsAsBytes<typename ETAggrAccumulatorT<U>::Sum>
{
};
} // namespace SQLEngine
} // namespace Korva

#endif
