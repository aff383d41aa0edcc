// Parsing, printing, comparison and arithmetic shared by the interval value classes. Each class
// describes its fields once (an IntervalShape) and hands its fields to these helpers, so the
// thirteen interval types share one implementation of the text form and of the total arithmetic.
#ifndef KORVA_SUPPORT_INTERVALUTILITIES_H
#define KORVA_SUPPORT_INTERVALUTILITIES_H

#include "support/KorvaTypes.h"
#include "support/NumberConverter.h"
#include "support/SupportErrorType.h"

#include <string>

namespace Korva
{
namespace Support
{
class TDWExactNumericType;

// 10^0 .. 10^9, indexed by a fractional-seconds precision.
extern const korva_uint32 FRACTIONS_PER_SECOND_PREC[10];

// Converts the pieces of an interval text between the separators into N fields. With no separator
// the whole text goes to field 0; fields after the last piece get 0. Number conversion errors pass
// through to the caller.
template <unsigned int N>
void ConvertSlices(const char* in_text, unsigned int in_length, const unsigned int* in_separators,
                   unsigned int in_count, unsigned int* (&out_fields)[N])
{
    static_assert(N > 0, "an interval has at least one field");
    if (0 == in_count)
    {
        *out_fields[0] = NumberConverter::ConvertStringToUInt32(in_text, in_length, true);
        for (unsigned int i = 1; i < N; ++i)
        {
            *out_fields[i] = 0;
        }
        return;
    }
    unsigned int start = 0;
    for (unsigned int i = 0; i <= in_count && i < N; ++i)
    {
        const unsigned int end = (i < in_count) ? in_separators[i] : in_length;
        *out_fields[i] = NumberConverter::ConvertStringToUInt32(in_text + start, end - start, true);
        start = end + 1;
    }
    for (unsigned int i = in_count + 1; i < N; ++i)
    {
        *out_fields[i] = 0;
    }
}

// What distinguishes one interval class from another.
struct IntervalShape
{
    // Whole fields, leading first (1 to 4).
    unsigned int m_wholeCount;
    // m_radices[i] is the number of units of whole field i in one unit of field i - 1 (index 0 unused).
    korva_uint32 m_radices[4];
    // Whether a fraction of a second follows the whole fields.
    bool m_hasFraction;
    // The separators of the text form in order; a fraction's "." is the last one.
    const char* m_separators;
    // Separators that must be present (the "." of a fraction is optional).
    unsigned int m_requiredSeparators;
    // The class's invalid-value error.
    SupportErrorType m_invalidKey;
    // Products and quotients by floating-point numbers flip the sign only when the result itself is
    // negative (a zero magnitude keeps its sign); otherwise any negative operand flips it.
    bool m_signFromResult;
    // The whole part of an exact product or quotient is taken with GetUInt32 instead of GetUInt64.
    bool m_exactWholeAs32Bits;
};

// An interval as its total of last-field units, its fraction and its sign.
struct IntervalMagnitude
{
    korva_uint64 m_total;
    korva_uint64 m_fraction;
    bool m_negative;
};

// The helpers work on an array of field pointers: the whole fields, then the fraction when the
// shape has one.
class IntervalUtilities
{
public:
    IntervalUtilities() = delete;

    // Parses interval text into the fields; in_precise adds the leading and fractional precision
    // tests and scales the fraction to in_fracPrecision digits. A rejected text throws when
    // in_throwOnError is set and otherwise stores the invalid marker. in_checkValid asks for the
    // field range test (with in_throwOnError only). A zero value is made positive.
    static void Parse(const IntervalShape& in_shape, const char* in_text, unsigned int in_length,
                      bool in_precise, korva_uint64 in_leadPrecision, korva_uint64 in_fracPrecision,
                      bool in_throwOnError, bool in_checkValid, korva_uint32* const* io_fields,
                      bool& io_negative);

    // All magnitude fields (the fraction included) set to 4294967295.
    static void SetToInvalid(const IntervalShape& in_shape, korva_uint32* const* io_fields);

    // Leading field <= 999,999,999, later whole fields below their radix; the fraction is ignored.
    static bool IsValid(const IntervalShape& in_shape, const korva_uint64* in_values);

    // The text form: leading field unpadded, later fields with two digits at least, then the first
    // in_precision digits of the zero-padded fraction when it is not 0; "-" in front when negative.
    static std::string ToString(const IntervalShape& in_shape, const korva_uint64* in_values,
                                bool in_negative, korva_uint32 in_precision);

    // -1, 0 or 1; every negative value is below every positive one, negative values compare their
    // magnitudes the other way round.
    static int Compare(const IntervalShape& in_shape, const korva_uint32* const* in_left,
                       bool in_leftNegative, const korva_uint32* const* in_right, bool in_rightNegative);

    // The magnitude of the fields.
    static IntervalMagnitude GetMagnitude(const IntervalShape& in_shape, const korva_uint32* const* in_fields,
                                          bool in_negative);

    // Splits a magnitude into field values (64-bit, so an out-of-range result can still be printed).
    static void Split(const IntervalShape& in_shape, const IntervalMagnitude& in_magnitude,
                      korva_uint64* out_values);

    // Stores a magnitude already known to fit.
    static void Store(const IntervalShape& in_shape, const IntervalMagnitude& in_magnitude,
                      korva_uint32* const* out_fields, bool& out_negative);

    // The largest total whose leading field is at most 999,999,999.
    static korva_uint64 GetMaxTotal(const IntervalShape& in_shape);

    // Sum of two magnitudes with in_unitsPerSecond fraction units per whole unit; the larger
    // magnitude gives the sign, equal magnitudes the right operand's sign.
    static IntervalMagnitude Add(const IntervalMagnitude& in_left, const IntervalMagnitude& in_right,
                                 korva_uint64 in_unitsPerSecond);

    // Throws the shape's invalid-value error with the magnitude's text when its leading field is
    // beyond 999,999,999.
    static void CheckValidResult(const IntervalShape& in_shape, const IntervalMagnitude& in_magnitude);

    // Throws "IntervalArithOverflow" with in_operator when the total is beyond the shape's range.
    static void CheckRange(const IntervalShape& in_shape, const IntervalMagnitude& in_magnitude,
                           const char* in_operator);

    // Products and quotients. in_precision is the fractional-seconds precision (clamped to 0..9;
    // ignored without a fraction). Every result is range-checked: "IntervalArithOverflow" with
    // "*" or "/". The shape says how the floating and exact forms take the sign and the whole part.
    static IntervalMagnitude MultiplySigned(const IntervalShape& in_shape, const IntervalMagnitude& in_value,
                                            korva_int64 in_factor, korva_int16 in_precision);
    static IntervalMagnitude MultiplyUnsigned(const IntervalShape& in_shape,
                                              const IntervalMagnitude& in_value, korva_uint64 in_factor,
                                              korva_int16 in_precision);
    static IntervalMagnitude MultiplyDouble(const IntervalShape& in_shape, const IntervalMagnitude& in_value,
                                            double in_factor, korva_int16 in_precision);
    static IntervalMagnitude MultiplyExact(const IntervalShape& in_shape, const IntervalMagnitude& in_value,
                                           const TDWExactNumericType& in_factor, korva_int16 in_precision);

    static IntervalMagnitude DivideSigned(const IntervalShape& in_shape, const IntervalMagnitude& in_value,
                                          korva_int64 in_divisor, korva_int16 in_precision);
    static IntervalMagnitude DivideUnsigned(const IntervalShape& in_shape, const IntervalMagnitude& in_value,
                                            korva_uint64 in_divisor, korva_int16 in_precision);
    static IntervalMagnitude DivideDouble(const IntervalShape& in_shape, const IntervalMagnitude& in_value,
                                          double in_divisor, korva_int16 in_precision);
    static IntervalMagnitude DivideExact(const IntervalShape& in_shape, const IntervalMagnitude& in_value,
                                         const TDWExactNumericType& in_divisor, korva_int16 in_precision);

    // Throws the SupportException of in_key with one text parameter.
    [[noreturn]] static void Throw(SupportErrorType in_key, const std::string& in_param);

    // 10^p for a precision clamped to 0..9.
    static korva_uint64 UnitsPerSecond(korva_int32 in_precision);
};

} // namespace Support
} // namespace Korva

#endif
