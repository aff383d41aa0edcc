/*
 * Parses, prints, compares and calculates interval values for all interval classes, steered by an
 * IntervalShape that gives the number of whole fields, their radices, their separators and whether
 * a fraction follows. Callers pass their fields as an array of pointers, leading field first and
 * fraction last. For arithmetic, GetMagnitude folds the whole fields into one count of the
 * smallest whole unit, with fraction and sign kept apart, and Store unfolds a result again.
 * Products and quotients test their own range, whereas Add leaves that to CheckValidResult or
 * CheckRange, which must run before Store. Errors leave through Throw, except that Parse can mark
 * the fields invalid instead.
 */
#include "support/TypedDataWrapper/IntervalUtilities.h"

#include "support/ErrorException.h"
#include "support/SupportError.h"
#include "support/SupportException.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace Korva
{
namespace Support
{
// Indexed by fractional precision: entry 3 is 1000, the number of fraction units in one second at
// three digits. UnitsPerSecond keeps the index within 0 to 9.
const korva_uint32 FRACTIONS_PER_SECOND_PREC[10] = {1u,      10u,      100u,      1000u,      10000u,
                                                    100000u, 1000000u, 10000000u, 100000000u, 1000000000u};

namespace
{
constexpr korva_uint32 MAX_LEADING = 999999999u;
// Lies above MAX_LEADING, so IsValid turns down a leading field that holds this marker.
constexpr korva_uint32 INVALID_FIELD = 4294967295u;
// Whole fields plus the fraction.
constexpr unsigned int MAX_FIELDS = 5;

// Wide enough for the product of two 64-bit numbers, so a result can be computed in full and
// tested against the range before it is narrowed.
typedef unsigned __int128 uint128;

// The fraction, when the shape has one, sits at index m_wholeCount, directly after the whole
// fields.
unsigned int FieldCount(const IntervalShape& in_shape)
{
    return in_shape.m_wholeCount + (in_shape.m_hasFraction ? 1 : 0);
}

// Entry i of the radices says how many units of field i make one unit of the field before it;
// entry 0 is not read. Radices of 24, 60 and 60 after the leading field give 86400, and a single
// whole field gives 1.
korva_uint64 UnitsPerLeading(const IntervalShape& in_shape)
{
    korva_uint64 units = 1;
    for (unsigned int i = 1; i < in_shape.m_wholeCount; ++i)
    {
        units *= in_shape.m_radices[i];
    }
    return units;
}

// The fixed-size conversion for the shape's field count.
void ConvertPieces(const char* in_text, unsigned int in_length, const unsigned int* in_separators,
                   unsigned int in_count, unsigned int in_fieldCount, korva_uint32* const* io_fields)
{
    // ConvertSlices takes the field count as a template argument, so the run-time count has to be
    // mapped to one instantiation per case. The default case reads five pointers and therefore
    // needs a shape with five fields.
    switch (in_fieldCount)
    {
    case 1:
    {
        unsigned int* fields[1] = {io_fields[0]};
        ConvertSlices<1u>(in_text, in_length, in_separators, in_count, fields);
        return;
    }
    case 2:
    {
        unsigned int* fields[2] = {io_fields[0], io_fields[1]};
        ConvertSlices<2u>(in_text, in_length, in_separators, in_count, fields);
        return;
    }
    case 3:
    {
        unsigned int* fields[3] = {io_fields[0], io_fields[1], io_fields[2]};
        ConvertSlices<3u>(in_text, in_length, in_separators, in_count, fields);
        return;
    }
    case 4:
    {
        unsigned int* fields[4] = {io_fields[0], io_fields[1], io_fields[2], io_fields[3]};
        ConvertSlices<4u>(in_text, in_length, in_separators, in_count, fields);
        return;
    }
    default:
    {
        unsigned int* fields[5] = {io_fields[0], io_fields[1], io_fields[2], io_fields[3], io_fields[4]};
        ConvertSlices<5u>(in_text, in_length, in_separators, in_count, fields);
        return;
    }
    }
}

// The text after the sign, up to the length or the first NUL.
std::string TextParam(const char* in_text, unsigned int in_length)
{
    unsigned int n = 0;
    while (n < in_length && '\0' != in_text[n])
    {
        ++n;
    }
    return std::string(in_text, n);
}

[[noreturn]] void ThrowOverflow(const char* in_operator)
{
    IntervalUtilities::Throw(SI_ERR_INTERVAL_ARITH_OVERFLOW, in_operator);
}

// A non-negative floating value truncated toward zero, or an overflow when it is not below the
// limit (NaN included): no out-of-range floating value reaches an integer conversion.
uint128 TruncateChecked(long double in_value, long double in_limit, const char* in_operator)
{
    // The comparisons are negated because a NaN compares false with everything: written the plain
    // way, it would slip past both tests into the cast.
    if (!(in_value >= 0.0L) || !(in_value < in_limit))
    {
        ThrowOverflow(in_operator);
    }
    return static_cast<uint128>(in_value);
}

// Moves whole seconds out of a fraction of in_units or more.
void CarryFraction(uint128& io_total, uint128& io_fraction, korva_uint64 in_units)
{
    // With 100 units to the second, a total of 5 and a fraction of 250 become 7 and 50.
    if (io_fraction >= in_units)
    {
        io_total += io_fraction / in_units;
        io_fraction %= in_units;
    }
}

IntervalMagnitude Checked(const IntervalShape& in_shape, uint128 in_total, uint128 in_fraction,
                          bool in_negative, const char* in_operator)
{
    // The test is made on the 128-bit total, before the cast below could drop high bits and make a
    // huge result look small. It has to follow the carry, since whole seconds moved out of the
    // fraction can push the total over the limit.
    if (in_total > IntervalUtilities::GetMaxTotal(in_shape))
    {
        ThrowOverflow(in_operator);
    }
    // A fraction is always below its units after the carry, so it fits.
    return IntervalMagnitude{static_cast<korva_uint64>(in_total), static_cast<korva_uint64>(in_fraction),
                             in_negative};
}

bool IsZero(const IntervalMagnitude& in_value)
{
    return 0 == in_value.m_total && 0 == in_value.m_fraction;
}
} // namespace

// in_param becomes the sole message parameter. Depending on the error it is the rejected text, the
// precision that was exceeded or the operator.
void IntervalUtilities::Throw(SupportErrorType in_key, const std::string& in_param)
{
    std::vector<korva_wstring> params;
    params.push_back(korva_wstring(in_param));
    throw SupportException(SupportError(in_key), params);
}

// Gives 10 to the power of the precision, clamped at both ends to stay inside the table: -1 gives
// 1, 3 gives 1000, and 12 gives the same 1000000000 as 9.
korva_uint64 IntervalUtilities::UnitsPerSecond(korva_int32 in_precision)
{
    if (in_precision < 0)
    {
        return 1;
    }
    return FRACTIONS_PER_SECOND_PREC[(in_precision > 9) ? 9 : in_precision];
}

void IntervalUtilities::SetToInvalid(const IntervalShape& in_shape, korva_uint32* const* io_fields)
{
    for (unsigned int i = 0; i < FieldCount(in_shape); ++i)
    {
        *io_fields[i] = INVALID_FIELD;
    }
}

// Works in a fixed order: sign, separators, numbers, precisions, field ranges, zero. With
// separators ":" and "." and a fractional precision of 3, "-12:30.5" sets the negative flag, finds
// separators at 2 and 5 of "12:30.5", stores 12, 30 and 5, and then scales the 5 to 500.
void IntervalUtilities::Parse(const IntervalShape& in_shape, const char* in_text, unsigned int in_length,
                              bool in_precise, korva_uint64 in_leadPrecision, korva_uint64 in_fracPrecision,
                              bool in_throwOnError, bool in_checkValid, korva_uint32* const* io_fields,
                              bool& io_negative)
{
    io_negative = false;
    // Null text is replaced by an empty string, so the pointer arithmetic below stays valid and
    // the test for empty text rejects it like any other empty input.
    if (nullptr == in_text)
    {
        in_length = 0;
        in_text = "";
    }
    unsigned int start = 0;
    if (in_length > 0 && ('-' == in_text[0] || '+' == in_text[0]))
    {
        io_negative = ('-' == in_text[0]);
        start = 1;
    }
    const char* body = in_text + start;
    const unsigned int length = in_length - start;

    // Returns normally when in_throwOnError is false, so a return has to follow at each place of
    // use; otherwise parsing would go on and overwrite the invalid markers.
    auto reject = [&](SupportErrorType in_key, const std::string& in_param)
    {
        if (in_throwOnError)
        {
            Throw(in_key, in_param);
        }
        SetToInvalid(in_shape, io_fields);
    };
    auto rejectText = [&]() { reject(in_shape.m_invalidKey, TextParam(body, length)); };

    // Tested after the sign is taken off, so a lone "-" or "+" is rejected as well.
    if (0 == length || '\0' == body[0])
    {
        rejectText();
        return;
    }

    // Each character that equals the next expected separator ends a piece; others belong to a number.
    const unsigned int separatorCount = static_cast<unsigned int>(std::strlen(in_shape.m_separators));
    // Holds offsets into body, not into in_text, so a sign does not shift them. The separators
    // must come in the shape's order: while ":" is expected, a "." is passed over and stays part
    // of its piece.
    unsigned int positions[MAX_FIELDS] = {0};
    unsigned int found = 0;
    for (unsigned int i = 0; i < length && '\0' != body[i] && found < separatorCount; ++i)
    {
        if (body[i] == in_shape.m_separators[found])
        {
            positions[found++] = i;
        }
    }
    // The shape may require fewer separators than it lists, which lets text end early, for example
    // without a fraction.
    if (found < in_shape.m_requiredSeparators)
    {
        rejectText();
        return;
    }

    // Turns a failed number conversion into this parser's own rejection, so a caller that asked
    // for no throw gets the invalid marker in all fields instead of the converter's
    // ErrorException.
    try
    {
        ConvertPieces(body, length, positions, found, FieldCount(in_shape), io_fields);
    }
    catch (const ErrorException&)
    {
        rejectText();
        return;
    }

    // True when the last separator was found too. This makes positions[found - 1] below the place
    // of the separator in front of the fraction.
    const bool hasFraction = in_shape.m_hasFraction && found == separatorCount;
    if (in_precise)
    {
        // Compares the value, not the number of digits written: a precision of 2 admits 99 and
        // refuses 100, and leading zeros do not count against it.
        if (static_cast<korva_uint64>(*io_fields[0]) >= korva_pow10(in_leadPrecision))
        {
            reject(SI_ERR_LEADING_PRECISION_EXCEEDED,
                   NumberConverter::ConvertToString<korva_uint64>(in_leadPrecision));
            return;
        }
        if (hasFraction)
        {
            // The digits are counted in the text because the stored number has lost its leading
            // zeros: ".5" and ".05" both arrive as 5.
            const korva_uint64 digits = length - (positions[found - 1] + 1);
            if (digits > in_fracPrecision)
            {
                reject(SI_ERR_FRACTIONAL_PRECISION_EXCEEDED,
                       NumberConverter::ConvertToString<korva_uint64>(in_fracPrecision));
                return;
            }
            // Precisions above 9 never arrive from type metadata; the scaled fraction stays 32-bit.
            const korva_uint64 scale = (in_fracPrecision > 9 ? 9 : in_fracPrecision);
            // Brings the fraction to the full precision. For ".05" at precision 3, two digits were
            // written, so 5 is multiplied by 10 and stored as 50, where ".5" would become 500. The
            // product is formed in 64 bits before it is narrowed.
            const korva_uint64 scaled =
                static_cast<korva_uint64>(*io_fields[in_shape.m_wholeCount]) * korva_pow10(scale - digits);
            *io_fields[in_shape.m_wholeCount] = static_cast<korva_uint32>(scaled);
        }
    }

    // Field ranges are tested only when errors are thrown. Without throwing, a field keeps the
    // number that was written, such as 75 where the radix is 60.
    if (in_checkValid && in_throwOnError)
    {
        korva_uint64 values[MAX_FIELDS] = {0};
        for (unsigned int i = 0; i < in_shape.m_wholeCount; ++i)
        {
            values[i] = *io_fields[i];
        }
        if (!IsValid(in_shape, values))
        {
            rejectText();
            return;
        }
    }

    // "-0" must end up positive, because Compare looks at the signs first and would otherwise
    // place it below "0".
    bool zero = true;
    for (unsigned int i = 0; i < FieldCount(in_shape); ++i)
    {
        zero = zero && (0 == *io_fields[i]);
    }
    if (zero)
    {
        io_negative = false;
    }
}

// The leading field may hold up to 999999999 and each later whole field must stay below its radix,
// so 59 passes and 60 fails for a radix of 60. The fraction is not examined.
bool IntervalUtilities::IsValid(const IntervalShape& in_shape, const korva_uint64* in_values)
{
    if (in_values[0] > MAX_LEADING)
    {
        return false;
    }
    for (unsigned int i = 1; i < in_shape.m_wholeCount; ++i)
    {
        if (in_values[i] >= in_shape.m_radices[i])
        {
            return false;
        }
    }
    return true;
}

// The fraction must already be scaled to in_precision, as it is printed as a count of those units.
// Values 12, 5 and 50 with the negative flag and precision 3 give "-12:05.050": later whole fields
// are padded to two digits and the fraction to three.
std::string IntervalUtilities::ToString(const IntervalShape& in_shape, const korva_uint64* in_values,
                                        bool in_negative, korva_uint32 in_precision)
{
    std::string text;
    if (in_negative)
    {
        text += '-';
    }
    text += NumberConverter::ConvertToString<korva_uint64>(in_values[0]);
    for (unsigned int i = 1; i < in_shape.m_wholeCount; ++i)
    {
        text += in_shape.m_separators[i - 1];
        if (in_values[i] <= 9)
        {
            text += '0';
        }
        text += NumberConverter::ConvertToString<korva_uint64>(in_values[i]);
    }
    if (in_shape.m_hasFraction && 0 != in_values[in_shape.m_wholeCount])
    {
        std::string digits = NumberConverter::ConvertToString<korva_uint64>(in_values[in_shape.m_wholeCount]);
        if (digits.size() < in_precision)
        {
            digits.insert(0, in_precision - digits.size(), '0');
        }
        text += '.';
        // Digits beyond the precision are cut, not rounded: 1234 at precision 3 prints as ".123".
        text.append(digits, 0, in_precision);
    }
    return text;
}

// Comparing field by field from the leading one gives the right order as long as the later fields
// stay below their radices and both fractions have the same precision.
int IntervalUtilities::Compare(const IntervalShape& in_shape, const korva_uint32* const* in_left,
                               bool in_leftNegative, const korva_uint32* const* in_right,
                               bool in_rightNegative)
{
    if (in_leftNegative != in_rightNegative)
    {
        return in_leftNegative ? -1 : 1;
    }
    // Between two negative values the larger magnitude is the smaller value, so the outcome is
    // reversed: for -5 and -3 the fields say 5 is greater and the result is -1.
    const int direction = in_leftNegative ? -1 : 1;
    for (unsigned int i = 0; i < FieldCount(in_shape); ++i)
    {
        if (*in_left[i] != *in_right[i])
        {
            return (*in_left[i] < *in_right[i]) ? -direction : direction;
        }
    }
    return 0;
}

IntervalMagnitude IntervalUtilities::GetMagnitude(const IntervalShape& in_shape,
                                                  const korva_uint32* const* in_fields, bool in_negative)
{
    korva_uint64 total = *in_fields[0];
    for (unsigned int i = 1; i < in_shape.m_wholeCount; ++i)
    {
        // Each step turns the total so far into the next smaller unit. For 2 days 3:04:05 it runs
        // 2, 51, 3064 and 183845 seconds.
        total = total * in_shape.m_radices[i] + *in_fields[i];
    }
    const korva_uint64 fraction = in_shape.m_hasFraction ? *in_fields[in_shape.m_wholeCount] : 0;
    return IntervalMagnitude{total, fraction, in_negative};
}

// Undoes GetMagnitude by peeling off the smallest unit first: 183845 seconds give 5, 4 and 3, and
// the remaining 2 goes to the leading field. That field takes whatever is left, however large,
// which is why the output is 64-bit. The shape must have at least one whole field, or the unsigned
// loop index would wrap.
void IntervalUtilities::Split(const IntervalShape& in_shape, const IntervalMagnitude& in_magnitude,
                              korva_uint64* out_values)
{
    korva_uint64 rest = in_magnitude.m_total;
    for (unsigned int i = in_shape.m_wholeCount - 1; i > 0; --i)
    {
        out_values[i] = rest % in_shape.m_radices[i];
        rest /= in_shape.m_radices[i];
    }
    out_values[0] = rest;
    if (in_shape.m_hasFraction)
    {
        out_values[in_shape.m_wholeCount] = in_magnitude.m_fraction;
    }
}

// Narrows each field to 32 bits, so the magnitude must have passed a range check first. The sign
// is copied as it stands, also for a zero magnitude.
void IntervalUtilities::Store(const IntervalShape& in_shape, const IntervalMagnitude& in_magnitude,
                              korva_uint32* const* out_fields, bool& out_negative)
{
    korva_uint64 values[MAX_FIELDS] = {0};
    Split(in_shape, in_magnitude, values);
    for (unsigned int i = 0; i < FieldCount(in_shape); ++i)
    {
        *out_fields[i] = static_cast<korva_uint32>(values[i]);
    }
    out_negative = in_magnitude.m_negative;
}

// The total with all whole fields at their highest. For days to seconds that is 1000000000 * 86400
// - 1 = 86399999999999, which fits easily in 64 bits; the fraction is not part of it.
korva_uint64 IntervalUtilities::GetMaxTotal(const IntervalShape& in_shape)
{
    return (static_cast<korva_uint64>(MAX_LEADING) + 1) * UnitsPerLeading(in_shape) - 1;
}

// Both operands must use the same units per second, with fractions below that number. The range of
// the result is left to the caller, and subtraction can be had by flipping the right operand's
// sign.
IntervalMagnitude IntervalUtilities::Add(const IntervalMagnitude& in_left, const IntervalMagnitude& in_right,
                                         korva_uint64 in_unitsPerSecond)
{
    if (in_left.m_negative == in_right.m_negative)
    {
        korva_uint64 total = in_left.m_total + in_right.m_total;
        korva_uint64 fraction = in_left.m_fraction + in_right.m_fraction;
        // Two fractions below one second add up to less than two, so one carry is enough: 5 s 700
        // plus 3 s 600 at 1000 units gives 9 s 300.
        if (fraction >= in_unitsPerSecond)
        {
            total += 1;
            fraction -= in_unitsPerSecond;
        }
        return IntervalMagnitude{total, fraction, in_left.m_negative};
    }
    // With unlike signs the smaller magnitude is taken from the larger, so the unsigned total
    // cannot go below zero, and the larger one lends its sign. Equal magnitudes count the right
    // operand as large, and the zero result carries that operand's sign.
    const bool leftLarger = (in_left.m_total > in_right.m_total) ||
                            (in_left.m_total == in_right.m_total && in_left.m_fraction > in_right.m_fraction);
    const IntervalMagnitude& large = leftLarger ? in_left : in_right;
    const IntervalMagnitude& small = leftLarger ? in_right : in_left;
    korva_uint64 total = large.m_total - small.m_total;
    korva_uint64 fraction = 0;
    if (large.m_fraction >= small.m_fraction)
    {
        fraction = large.m_fraction - small.m_fraction;
    }
    else
    {
        // Borrow one whole unit; the larger magnitude has a larger total here.
        total -= 1;
        // For 5 s 200 less 3 s 700 at 1000 units, the total drops from 2 to 1 and the fraction
        // becomes 200 + 1000 - 700 = 500.
        fraction = large.m_fraction + in_unitsPerSecond - small.m_fraction;
    }
    return IntervalMagnitude{total, fraction, large.m_negative};
}

// Reports the shape's own invalid-value error with the printed result, where CheckRange raises the
// overflow error with the operator. The fraction's own digit count serves as the precision, so
// ToString neither pads nor cuts it.
void IntervalUtilities::CheckValidResult(const IntervalShape& in_shape, const IntervalMagnitude& in_magnitude)
{
    if (in_magnitude.m_total > GetMaxTotal(in_shape))
    {
        korva_uint64 values[MAX_FIELDS] = {0};
        Split(in_shape, in_magnitude, values);
        const korva_uint32 precision =
            NumberConverter::GetNumberOfDigits<korva_uint64>(in_magnitude.m_fraction);
        Throw(in_shape.m_invalidKey, ToString(in_shape, values, in_magnitude.m_negative, precision));
    }
}

void IntervalUtilities::CheckRange(const IntervalShape& in_shape, const IntervalMagnitude& in_magnitude,
                                   const char* in_operator)
{
    if (in_magnitude.m_total > GetMaxTotal(in_shape))
    {
        ThrowOverflow(in_operator);
    }
}

IntervalMagnitude IntervalUtilities::MultiplySigned(const IntervalShape& in_shape,
                                                    const IntervalMagnitude& in_value, korva_int64 in_factor,
                                                    korva_int16 in_precision)
{
    // Negated as an unsigned number because the lowest 64-bit value has no positive signed
    // counterpart; here it correctly becomes 2 to the power of 63.
    const korva_uint64 magnitude =
        (in_factor < 0) ? (0 - static_cast<korva_uint64>(in_factor)) : static_cast<korva_uint64>(in_factor);
    IntervalMagnitude result = MultiplyUnsigned(in_shape, in_value, magnitude, in_precision);
    if (in_factor < 0)
    {
        result.m_negative = !result.m_negative;
    }
    return result;
}

// Multiplies total and fraction separately and then carries: 2 s 500 times 3 at 1000 units gives 6
// and 1500, which becomes 7 s 500.
IntervalMagnitude IntervalUtilities::MultiplyUnsigned(const IntervalShape& in_shape,
                                                      const IntervalMagnitude& in_value,
                                                      korva_uint64 in_factor, korva_int16 in_precision)
{
    const korva_uint64 units = in_shape.m_hasFraction ? UnitsPerSecond(in_precision) : 1;
    uint128 total = static_cast<uint128>(in_value.m_total) * in_factor;
    uint128 fraction = static_cast<uint128>(in_value.m_fraction) * in_factor;
    CarryFraction(total, fraction, units);
    return Checked(in_shape, total, fraction, in_value.m_negative, "*");
}

IntervalMagnitude IntervalUtilities::MultiplyDouble(const IntervalShape& in_shape,
                                                    const IntervalMagnitude& in_value, double in_factor,
                                                    korva_int16 in_precision)
{
    const korva_uint64 units = in_shape.m_hasFraction ? UnitsPerSecond(in_precision) : 1;
    bool negative = in_value.m_negative;
    // A negative factor flips the sign, except that a zero interval keeps its sign when the shape
    // has m_signFromResult set.
    if (in_factor < 0 && !(in_shape.m_signFromResult && IsZero(in_value)))
    {
        negative = !negative;
    }
    const long double factor = std::fabs(static_cast<long double>(in_factor));
    // One more than the highest total, since TruncateChecked requires values strictly below its
    // limit.
    const long double limit = static_cast<long double>(GetMaxTotal(in_shape) + 1);

    const long double product = factor * static_cast<long double>(in_value.m_total);
    uint128 total = TruncateChecked(product, limit, "*");
    uint128 fraction = 0;
    if (in_shape.m_hasFraction)
    {
        // The fraction the product of the whole units carries, plus the product of the fraction.
        const long double carried = std::trunc((product - static_cast<long double>(total)) * units);
        // For 5 s 200 times 0.5 at 1000 units, the whole product 2.5 leaves 500 units to carry,
        // and the fraction adds 100, giving 2 s 600.
        const long double scaled = static_cast<long double>(in_value.m_fraction) * factor + carried;
        // A large factor can make the fraction worth many seconds, so its limit is the whole range
        // expressed in fraction units. The carry and Checked then test the combined total.
        fraction = TruncateChecked(scaled, limit * units, "*");
    }
    CarryFraction(total, fraction, units);
    return Checked(in_shape, total, fraction, negative, "*");
}

IntervalMagnitude IntervalUtilities::MultiplyExact(const IntervalShape& in_shape,
                                                   const IntervalMagnitude& in_value,
                                                   const TDWExactNumericType& in_factor,
                                                   korva_int16 in_precision)
{
    const korva_uint64 units = in_shape.m_hasFraction ? UnitsPerSecond(in_precision) : 1;
    TDWExactNumericType product(static_cast<unsigned long long>(in_value.m_total));
    if (in_shape.m_hasFraction)
    {
        // Joins total and fraction into one decimal number, so 2 s 500 at 1000 units is multiplied
        // as 2.5.
        product += TDWExactNumericType(static_cast<unsigned long long>(in_value.m_fraction)) /
                   static_cast<unsigned long long>(units);
    }
    product *= in_factor;
    bool negative = in_value.m_negative;
    // The sign is taken from the product, so a zero product leaves the interval's sign unchanged.
    if (product < 0)
    {
        negative = !negative;
        product.Negate();
    }
    const korva_uint64 whole = in_shape.m_exactWholeAs32Bits ? product.GetUInt32() : product.GetUInt64();
    korva_uint64 fraction = 0;
    if (in_shape.m_hasFraction)
    {
        const TDWExactNumericType rest =
            product - TDWExactNumericType(static_cast<unsigned long long>(whole));
        // What the whole part leaves over becomes the fraction: a product of 3.75 at 1000 units
        // gives 3 and 0.75 * 1000 = 750.
        fraction = (rest * TDWExactNumericType(static_cast<unsigned long long>(units))).GetUInt32();
    }
    return Checked(in_shape, whole, fraction, negative, "*");
}

IntervalMagnitude IntervalUtilities::DivideSigned(const IntervalShape& in_shape,
                                                  const IntervalMagnitude& in_value, korva_int64 in_divisor,
                                                  korva_int16 in_precision)
{
    // The same unsigned negation as in MultiplySigned. A zero divisor passes through unchanged and
    // is answered with the overflow error in DivideUnsigned.
    const korva_uint64 magnitude = (in_divisor < 0) ? (0 - static_cast<korva_uint64>(in_divisor))
                                                    : static_cast<korva_uint64>(in_divisor);
    IntervalMagnitude result = DivideUnsigned(in_shape, in_value, magnitude, in_precision);
    if (in_divisor < 0)
    {
        result.m_negative = !result.m_negative;
    }
    return result;
}

IntervalMagnitude IntervalUtilities::DivideUnsigned(const IntervalShape& in_shape,
                                                    const IntervalMagnitude& in_value,
                                                    korva_uint64 in_divisor, korva_int16 in_precision)
{
    if (0 == in_divisor)
    {
        // Callers reject a zero divisor first; never divide by zero here.
        ThrowOverflow("/");
    }
    const korva_uint64 units = in_shape.m_hasFraction ? UnitsPerSecond(in_precision) : 1;
    uint128 total = in_value.m_total / in_divisor;
    uint128 fraction = 0;
    if (in_shape.m_hasFraction)
    {
        // Kept in 128 bits because the remainder times the units can exceed 64 bits at high
        // precisions. For 7 s 500 divided by 2 at 1000 units, the remainder 1 gives (1000 + 500) /
        // 2 = 750, hence 3 s 750. A shape without a fraction drops the remainder.
        const uint128 remainder = in_value.m_total % in_divisor;
        fraction = (remainder * units + in_value.m_fraction) / in_divisor;
    }
    CarryFraction(total, fraction, units);
    return Checked(in_shape, total, fraction, in_value.m_negative, "/");
}

IntervalMagnitude IntervalUtilities::DivideDouble(const IntervalShape& in_shape,
                                                  const IntervalMagnitude& in_value, double in_divisor,
                                                  korva_int16 in_precision)
{
    const korva_uint64 units = in_shape.m_hasFraction ? UnitsPerSecond(in_precision) : 1;
    bool negative = in_value.m_negative;
    if (in_divisor < 0 && !(in_shape.m_signFromResult && IsZero(in_value)))
    {
        negative = !negative;
    }
    const long double divisor = std::fabs(static_cast<long double>(in_divisor));
    const long double whole = static_cast<long double>(in_value.m_total);
    const long double limit = static_cast<long double>(GetMaxTotal(in_shape) + 1);

    // Dividing by a floating zero yields infinity, or NaN for a zero total, and TruncateChecked
    // turns both into the overflow error.
    uint128 total = TruncateChecked(whole / divisor, limit, "/");
    uint128 fraction = 0;
    if (in_shape.m_hasFraction)
    {
        const long double scaled =
            (static_cast<long double>(in_value.m_fraction) + std::fmod(whole, divisor) * units) / divisor;
        fraction = TruncateChecked(scaled, limit * units, "/");
    }
    // Needed for divisors below 1: 1 s 300 divided by 0.25 at 1000 units gives a total of 4 and a
    // fraction of 1200, which becomes 5 s 200.
    CarryFraction(total, fraction, units);
    return Checked(in_shape, total, fraction, negative, "/");
}

// Precondition: in_divisor is not zero. Shapes with and without a fraction take separate paths,
// which also settle the sign differently.
IntervalMagnitude IntervalUtilities::DivideExact(const IntervalShape& in_shape,
                                                 const IntervalMagnitude& in_value,
                                                 const TDWExactNumericType& in_divisor,
                                                 korva_int16 in_precision)
{
    const TDWExactNumericType total(static_cast<unsigned long long>(in_value.m_total));
    bool negative = in_value.m_negative;
    if (!in_shape.m_hasFraction)
    {
        // The quotient's own sign decides: a zero quotient keeps the interval's sign.
        TDWExactNumericType quotient = total / in_divisor;
        if (quotient < 0)
        {
            negative = !negative;
            quotient.Negate();
        }
        const korva_uint64 whole =
            in_shape.m_exactWholeAs32Bits ? quotient.GetUInt32() : quotient.GetUInt64();
        return Checked(in_shape, whole, 0, negative, "/");
    }

    const korva_uint64 units = UnitsPerSecond(in_precision);
    TDWExactNumericType divisor(in_divisor);
    // Here the divisor's sign decides, so a zero interval changes its sign too. The divisor is
    // made positive before the remainder is taken, which keeps all later terms non-negative for
    // the unsigned reads.
    if (divisor < 0)
    {
        negative = !negative;
        divisor.Negate();
    }
    const TDWExactNumericType scaledRest =
        (total % divisor) * TDWExactNumericType(static_cast<unsigned long long>(units)) +
        TDWExactNumericType(static_cast<unsigned long long>(in_value.m_fraction));
    uint128 fraction = (scaledRest / divisor).GetUInt32();
    const TDWExactNumericType quotient = total / divisor;
    uint128 whole = in_shape.m_exactWholeAs32Bits ? quotient.GetUInt32() : quotient.GetUInt64();
    // A fractional divisor can fill up a whole second: 4 s 500 divided by 1.5 at 1000 units gives
    // a whole part of 2 and a fraction of (1 * 1000 + 500) / 1.5 = 1000, which carries to 3 s.
    CarryFraction(whole, fraction, units);
    return Checked(in_shape, whole, fraction, negative, "/");
}

} // namespace Support
} // namespace Korva
