// Exact-decimal registers to and from integers, digit strings and IEEE values, on the words the
// arithmetic uses (NumRegisterWords.h). Nothing here allocates, throws or logs.
#include "support/numarith.h"

#include "support/NumRegisterWords.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include <cmath>
#include <cstring>

using Korva::Support::TDWExactNumericType;
using namespace Korva::Support::NumRegisterWords;

namespace
{
// Shifts a non-negative register right by in_bits; the bits shifted out are lost.
void ShiftRight(TDWExactNumericType* io_reg, int in_bits)
{
    const int magnitudeWords = io_reg->wordCount - 1;
    const int wordShift = in_bits / 16;
    const int bitShift = in_bits % 16;
    if (wordShift >= magnitudeWords)
    {
        SetZero(io_reg, io_reg->exponent);
        return;
    }
    const int remaining = magnitudeWords - wordShift;
    for (int i = 0; i < remaining; ++i)
    {
        korva_uint32 low = io_reg->words[i + wordShift];
        korva_uint32 high = (i + wordShift + 1 < magnitudeWords) ? io_reg->words[i + wordShift + 1] : 0;
        // Joins two neighbouring words so that the low bits of the upper one move into the word
        // below. A shift by 20 skips one word and moves 4 bits: 0x2345 with 0x0001 above it
        // becomes 0x1234.
        io_reg->words[i] = static_cast<korva_uint16>(((high << 16) | low) >> bitShift);
    }
    io_reg->words[remaining] = 0;
    io_reg->wordCount = static_cast<korva_uint16>(remaining + 1);
    if (io_reg->wordCount < 2)
    {
        io_reg->words[1] = 0;
        io_reg->wordCount = 2;
    }
    Normalize(io_reg);
}

const char DIGIT_CHARACTERS[] = "0123456789";

// Character value table of the digit input: the low four bits, capped at 9.
struct DigitValueTable
{
    korva_uint8 values[256];
    // Any byte maps to 0 through 9, so a group of four characters stays at or below 9999 and fits
    // 16 bits whatever the input holds. The characters '0' to '9' map to their own values.
    constexpr DigitValueTable() : values()
    {
        for (int i = 0; i < 256; ++i)
        {
            values[i] = static_cast<korva_uint8>((i & 0x0F) > 9 ? 9 : (i & 0x0F));
        }
    }
};
constexpr DigitValueTable DIGIT_VALUES;

// Magnitude of a register as up to 16 words, least significant first (no sign word).
int GetMagnitude(const TDWExactNumericType* in_reg, korva_uint16 out_words[MAX_WORDS])
{
    const int count = in_reg->wordCount;
    // The words above the magnitude must be zero, because NumConvertRegisterToIEEEDBL looks for
    // the top word from the end of the array.
    std::memset(out_words, 0, sizeof(korva_uint16) * MAX_WORDS);
    if (!IsNegative(in_reg))
    {
        for (int i = 0; i < count - 1; ++i)
        {
            out_words[i] = in_reg->words[i];
        }
        return count - 1;
    }
    // Two's complement negation over the full width; -2^(16(n-1)) needs all n words.
    korva_uint32 carry = 1;
    for (int i = 0; i < count; ++i)
    {
        // Inverts and adds 1 with a running carry. For -65536, held as 0, 0xFFFF, the low word
        // wraps to 0 and its carry makes the upper word 1.
        const korva_uint32 sum =
            static_cast<korva_uint32>(static_cast<korva_uint16>(~in_reg->words[i])) + carry;
        out_words[i] = static_cast<korva_uint16>(sum);
        carry = sum >> 16;
    }
    return count;
}
} // namespace

namespace Korva
{
namespace Support
{
void StoreDigitsFromRegister(TDWExactNumericType* io_reg, const char* in_digits, korva_uint16 in_count,
                             char* out_last, korva_uint16* out_leadingZeros);
void AddDigitsToRegister(TDWExactNumericType* io_reg, const korva_uint8* in_values, korva_uint16 in_count,
                         const char* in_digits, void (*in_add)(TDWExactNumericType*, korva_uint16));
void ConvertIEEERescaleRegister(TDWExactNumericType* io_reg, korva_int16 in_binaryExponent);

// Writes in_count digits backwards from out_last and uses up the register, which must be
// non-negative. Places above the value are filled with zeros: 42 in five places gives 00042 with 3
// leading zeros.
void StoreDigitsFromRegister(TDWExactNumericType* io_reg, const char* in_digits, korva_uint16 in_count,
                             char* out_last, korva_uint16* out_leadingZeros)
{
    if (0 == in_count)
    {
        *out_leadingZeros = 0;
        return;
    }
    char* position = out_last;
    int remaining = in_count;
    korva_uint16 remainder = 0;
    // Register division is needed just while the value exceeds 32 bits. Taking four digits per
    // division keeps the number of passes over the words low.
    while ((remaining > 3) && (io_reg->wordCount > 3))
    {
        DivideRegisterByScalar(io_reg, 10000, &remainder);
        for (int i = 0; i < 4; ++i)
        {
            *position-- = in_digits[remainder % 10];
            remainder /= 10;
        }
        remaining -= 4;
    }
    if (io_reg->wordCount > 3)
    {
        // The positions ran out before the value did: keep only its low digits.
        DivideRegisterByScalar(io_reg, SCALE_FACTORS[remaining], &remainder);
        for (int i = 0; i < remaining; ++i)
        {
            *position-- = in_digits[remainder % 10];
            remainder /= 10;
        }
    }
    else
    {
        // With at most two magnitude words left, ordinary 32-bit arithmetic finishes the job. Once
        // rest reaches 0, the loop goes on writing '0' into the places that remain.
        korva_uint32 rest = io_reg->words[0];
        if (3 == io_reg->wordCount)
        {
            rest |= static_cast<korva_uint32>(io_reg->words[1]) << 16;
        }
        for (int i = 0; i < remaining; ++i)
        {
            *position-- = in_digits[rest % 10];
            rest /= 10;
        }
    }
    // The leading zeros are those left of the first significant digit; zero keeps one digit.
    const char* first = out_last - in_count + 1;
    korva_uint16 zeros = 0;
    // Stopping one short of in_count means a value of zero in three places reports 2 leading
    // zeros, leaving one digit to print.
    while ((zeros + 1 < in_count) && (in_digits[0] == first[zeros]))
    {
        ++zeros;
    }
    *out_leadingZeros = zeros;
}

// Appends decimal digits below the current value by multiplying and adding in groups of four. A
// register of 12 and the digits 34567 give 12 * 10000 + 3456 = 123456, then 123456 * 10 + 7 =
// 1234567. The digits must follow directly on those already in the register.
void AddDigitsToRegister(TDWExactNumericType* io_reg, const korva_uint8* in_values, korva_uint16 in_count,
                         const char* in_digits, void (*in_add)(TDWExactNumericType*, korva_uint16))
{
    int remaining = in_count;
    const unsigned char* digit = reinterpret_cast<const unsigned char*>(in_digits);
    while (remaining > 3)
    {
        MultiplyByScalar(io_reg, 10000);
        const korva_uint16 group =
            static_cast<korva_uint16>(in_values[digit[0]] * 1000 + in_values[digit[1]] * 100 +
                                      in_values[digit[2]] * 10 + in_values[digit[3]]);
        in_add(io_reg, group);
        digit += 4;
        remaining -= 4;
    }
    if (remaining > 0)
    {
        MultiplyByScalar(io_reg, SCALE_FACTORS[remaining]);
        korva_uint16 group = 0;
        for (int i = 0; i < remaining; ++i)
        {
            group = static_cast<korva_uint16>(group * 10 + in_values[digit[i]]);
        }
        in_add(io_reg, group);
    }
}

// Turns register x 2^binary into a decimal register; the register must be non-negative. For the
// double 1.0 the fraction is 2^52 with exponent -52. Dropping three zero words leaves 16 and -4,
// expanding by four digits gives 160000 x 10^-4, and shifting right by 4 bits gives 10000 x 10^-4.
void ConvertIEEERescaleRegister(TDWExactNumericType* io_reg, korva_int16 in_binaryExponent)
{
    static const korva_uint16 PowersOfTwo[16] = {1,   2,   4,    8,    16,   32,   64,    128,
                                                 256, 512, 1024, 2048, 4096, 8192, 16384, 32768};
    static const int Log10PowersOf2[16] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4};

    int binary = in_binaryExponent;

    // Whole zero words at the bottom are exact powers of 2^16.
    while ((binary < 0) && (0 == io_reg->words[0]) && !IsZero(io_reg))
    {
        for (int i = 0; i < io_reg->wordCount - 1; ++i)
        {
            io_reg->words[i] = io_reg->words[i + 1];
        }
        --io_reg->wordCount;
        if (io_reg->wordCount < 2)
        {
            io_reg->words[1] = 0;
            io_reg->wordCount = 2;
        }
        // This can carry the exponent past zero, from -1 to 15 for example, so the positive case
        // is tested after this loop.
        binary += 16;
    }

    if (binary > 0)
    {
        int insert = binary / 16;
        if (insert > MAX_WORDS - io_reg->wordCount)
        {
            insert = MAX_WORDS - io_reg->wordCount;
        }
        if (insert > 0)
        {
            // Inserting a zero word at the bottom multiplies by 65536 without arithmetic. The move
            // runs from the top down because source and destination overlap.
            for (int i = io_reg->wordCount - 1; i >= 0; --i)
            {
                io_reg->words[i + insert] = io_reg->words[i];
            }
            for (int i = 0; i < insert; ++i)
            {
                io_reg->words[i] = 0;
            }
            io_reg->wordCount = static_cast<korva_uint16>(io_reg->wordCount + insert);
            binary -= 16 * insert;
        }
        while ((binary > 0) && (0 == io_reg->invalid))
        {
            TDWExactNumericType multiplier;
            int zeroWords = 0;
            // Builds a power of two as zero words with one non-zero word above them. Stopping at
            // 14 zero words leaves room for that word and the sign word; the outer loop handles
            // what is left of the exponent.
            while ((binary > 15) && (zeroWords < 14))
            {
                multiplier.words[zeroWords++] = 0;
                binary -= 16;
            }
            int power = 0;
            if (binary <= 14)
            {
                power = binary;
                binary = 0;
            }
            else
            {
                power = 15;
                binary -= 15;
            }
            multiplier.words[zeroWords] = PowersOfTwo[power];
            multiplier.words[zeroWords + 1] = 0;
            multiplier.wordCount = static_cast<korva_uint16>(zeroWords + 2);
            // When the product does not fit, the multiplication drops low decimal digits and
            // raises the exponent. That is how doubles up to about 1.8 x 10^308 are held in 16
            // words.
            NumMultiplyRegisters(io_reg, &multiplier);
        }
        if (0 != io_reg->invalid)
        {
            SetInvalidRegister(io_reg);
        }
        return;
    }

    int remaining = -binary;
    while (remaining > 0)
    {
        const int bits = BitLength(io_reg);
        if (bits <= 238)
        {
            // The number of decimal digits that fit in the free bits: four for 16 bits, plus the
            // table's whole digits for the rest. With 53 bits used, 186 are free, which is 11
            // words and 10 bits, so 44 + 3 = 47 digits.
            const int room = 4 * ((239 - bits) / 16) + Log10PowersOf2[(239 - bits) % 16];
            // One decimal digit per bit is enough, since 10^n contains the factor 2^n and a shift
            // by n bits then loses nothing.
            int digits = remaining;
            if (io_reg->exponent + 8192 < digits)
            {
                digits = io_reg->exponent + 8192;
            }
            if (room < digits)
            {
                digits = room;
            }
            if (digits > 0)
            {
                ExpandRegisterScale(io_reg, static_cast<korva_uint16>(digits));
                if (0 != io_reg->invalid)
                {
                    // The exponent budget ran out: the value underflows to zero.
                    io_reg->invalid = 0;
                    SetZero(io_reg, 0);
                    return;
                }
            }
        }
        const int expandedBits = BitLength(io_reg);
        int shift = (expandedBits < remaining) ? expandedBits : remaining;
        // Keeps at least 120 significant bits after the shift. With 200 bits and 500 still to go,
        // this round shifts by 80 and the next one adds digits again before shifting further.
        if ((expandedBits > 120) && (expandedBits - 120 < shift))
        {
            shift = expandedBits - 120;
        }
        // Shifts less than it could when the rest can wait for a later round, which first refills
        // the register with decimal digits. With 200 bits and 60 to go, it shifts by 200 + 60 -
        // 236 = 24 and leaves 36, so fewer bits are lost now.
        if ((expandedBits <= 235) && (236 - expandedBits < remaining) &&
            (expandedBits + remaining - 236 < shift))
        {
            shift = expandedBits + remaining - 236;
        }
        // Shifting out the full length would leave nothing, so the value is taken as an underflow
        // to zero. This also ends the loop for a register without bits.
        if (shift == expandedBits)
        {
            io_reg->invalid = 0;
            SetZero(io_reg, 0);
            return;
        }
        ShiftRight(io_reg, shift);
        remaining -= shift;
    }
}
} // namespace Support
} // namespace Korva

using namespace Korva::Support;

namespace
{
// Builds the register of an IEEE value from its fraction words, binary exponent and sign.
int FinishIEEEConversion(TDWExactNumericType* io_reg, int in_binaryExponent, bool in_negative)
{
    // The callers store a fixed word count, which is too long for a small fraction, and the
    // rescaling works from the word count and bit length.
    Normalize(io_reg);
    if (0 != in_binaryExponent)
    {
        ConvertIEEERescaleRegister(io_reg, static_cast<korva_int16>(in_binaryExponent));
    }
    if (0 != io_reg->invalid)
    {
        return 0;
    }
    // The sign is applied last because the rescaling and its right shift work on a magnitude.
    if (in_negative && !IsZero(io_reg))
    {
        NumNegateRegister(io_reg);
    }
    return 1;
}

// A private copy rescaled to exponent 0; false when it ends invalid.
bool RescaleToInteger(const TDWExactNumericType* in_reg, TDWExactNumericType* out_copy)
{
    CopyRegister(out_copy, in_reg);
    if (out_copy->exponent < 0)
    {
        // Digits after the decimal point are cut toward zero, so 1999 x 10^-3 becomes 1 and -1999
        // x 10^-3 becomes -1.
        ContractRegisterScale(out_copy, static_cast<korva_uint16>(-out_copy->exponent));
    }
    else if (out_copy->exponent > 0)
    {
        ExpandRegisterScale(out_copy, static_cast<korva_uint16>(out_copy->exponent));
    }
    return 0 == out_copy->invalid;
}
} // namespace

extern "C"
{
    void NumConvertBIT32ToRegister(NumRegister* out_reg, korva_int16 in_exponent, korva_uint32 in_value)
    {
        out_reg->invalid = 0;
        out_reg->exponent = in_exponent;
        out_reg->words[0] = static_cast<korva_uint16>(in_value);
        out_reg->words[1] = static_cast<korva_uint16>(in_value >> 16);
        // An empty upper half doubles as the zero sign word. Otherwise a third word carries the
        // sign: 70000 is stored as 0x1170, 1, 0.
        if (0 == out_reg->words[1])
        {
            out_reg->wordCount = 2;
        }
        else
        {
            out_reg->words[2] = 0;
            out_reg->wordCount = 3;
        }
    }

    void NumConvertSBIT32ToRegister(NumRegister* out_reg, korva_int16 in_exponent, korva_int32 in_value)
    {
        const korva_uint32 bits = static_cast<korva_uint32>(in_value);
        const korva_uint16 sign = (in_value < 0) ? 0xFFFF : 0x0000;
        out_reg->invalid = 0;
        out_reg->exponent = in_exponent;
        out_reg->words[0] = static_cast<korva_uint16>(bits);
        out_reg->words[1] = static_cast<korva_uint16>(bits >> 16);
        // The upper half can serve as the sign word just when it equals it. -5 is stored as
        // 0xFFFB, 0xFFFF, while -70000 needs 0xEE90, 0xFFFE and a separate 0xFFFF.
        if (sign == out_reg->words[1])
        {
            out_reg->wordCount = 2;
        }
        else
        {
            out_reg->words[2] = sign;
            out_reg->wordCount = 3;
        }
    }

    void NumConvertDigitStringToRegister(NumRegister* out_reg, korva_uint16 in_length,
                                         korva_int16 in_exponent, const char* in_digits)
    {
        int start = 0;
        while ((start < in_length) && ('0' == in_digits[start]))
        {
            ++start;
        }
        // Taken for an empty string as well as for one of zeros; the exponent is kept in both
        // cases.
        if (start == in_length)
        {
            out_reg->invalid = 0;
            SetZero(out_reg, in_exponent);
            return;
        }
        // Nine digits fit 32 bits whatever they are, while ten could exceed 4294967295.
        const int first = ((in_length - start) < 9) ? (in_length - start) : 9;
        korva_uint32 number = 0;
        for (int i = 0; i < first; ++i)
        {
            number = number * 10 + DIGIT_VALUES.values[static_cast<unsigned char>(in_digits[start + i])];
        }
        NumConvertBIT32ToRegister(out_reg, in_exponent, number);
        start += first;
        int unread = in_length - start;
        if (0 == unread)
        {
            return;
        }
        // The first 9 digits and 63 more make 72, and a number of 72 digits is below 2^240, so it
        // fits 15 magnitude words. For 1 followed by 79 zeros, 71 digits are unread; 8 of them
        // become part of the exponent and 63 are processed. One non-zero digit among the surplus
        // makes the whole string go through the arithmetic.
        if (unread > 63)
        {
            // Trailing zeros beyond the 63rd remaining digit cost no arithmetic.
            bool zeros = true;
            for (int i = start + 63; i < in_length; ++i)
            {
                if ('0' != in_digits[i])
                {
                    zeros = false;
                    break;
                }
            }
            if (zeros)
            {
                out_reg->exponent = static_cast<korva_int16>(out_reg->exponent + (unread - 63));
                unread = 63;
            }
        }
        AddDigitsToRegister(out_reg, DIGIT_VALUES.values, static_cast<korva_uint16>(unread),
                            in_digits + start, &AddRegisterAndScalar);
        if (0 != out_reg->invalid)
        {
            // Groups added after the overflow carry no meaning: leave exactly the invalid register.
            SetInvalidRegister(out_reg);
        }
    }

    int NumConvertIEEEDBLToRegister(NumRegister* out_reg, const void* in_double)
    {
        korva_uint64 bits = 0;
        std::memcpy(&bits, in_double, sizeof(bits));
        const int biased = static_cast<int>((bits >> 52) & 0x7FF);
        const bool negative = 0 != (bits >> 63);
        korva_uint64 fraction = bits & ((static_cast<korva_uint64>(1) << 52) - 1);
        if (2047 == biased)
        {
            SetInvalidRegister(out_reg);
            return 0;
        }
        out_reg->invalid = 0;
        out_reg->exponent = 0;
        int binary = 0;
        if (0 != biased)
        {
            // Normal numbers have an implied leading 1 bit. Subtracting 1075, the bias 1023 plus
            // 52 fraction bits, lets the fraction be read as an integer: 1.0 has the biased
            // exponent 1023 and becomes 2^52 x 2^-52.
            fraction |= static_cast<korva_uint64>(1) << 52;
            binary = biased - 1075;
        }
        else
        {
            // The sign is not consulted here, so negative zero becomes plain zero.
            if (0 == fraction)
            {
                SetZero(out_reg, 0);
                return 1;
            }
            // Subnormal numbers have no implied bit and share the scale of the smallest normal
            // ones, 1 - 1075.
            binary = -1074;
        }
        for (int i = 0; i < 4; ++i)
        {
            out_reg->words[i] = static_cast<korva_uint16>(fraction >> (16 * i));
        }
        out_reg->words[4] = 0;
        out_reg->wordCount = 5;
        return FinishIEEEConversion(out_reg, binary, negative);
    }

    int NumConvertIEEESGLToRegister(NumRegister* out_reg, const void* in_single)
    {
        korva_uint32 bits = 0;
        std::memcpy(&bits, in_single, sizeof(bits));
        const int biased = static_cast<int>((bits >> 23) & 0xFF);
        const bool negative = 0 != (bits >> 31);
        korva_uint32 fraction = bits & ((1u << 23) - 1);
        if (255 == biased)
        {
            SetInvalidRegister(out_reg);
            return 0;
        }
        out_reg->invalid = 0;
        out_reg->exponent = 0;
        int binary = 0;
        if (0 != biased)
        {
            fraction |= 1u << 23;
            // The bias 127 plus 23 fraction bits, so that the fraction is an integer. For 1.0f
            // this gives 2^23 with the exponent 127 - 150 = -23.
            binary = biased - 150;
        }
        else
        {
            if (0 == fraction)
            {
                SetZero(out_reg, 0);
                return 1;
            }
            binary = -149;
        }
        out_reg->words[0] = static_cast<korva_uint16>(fraction);
        out_reg->words[1] = static_cast<korva_uint16>(fraction >> 16);
        out_reg->words[2] = 0;
        out_reg->wordCount = 3;
        return FinishIEEEConversion(out_reg, binary, negative);
    }

    int NumConvertRegisterToDigitString(const NumRegister* in_reg, korva_uint16 in_count, char* out_buffer,
                                        korva_uint16* out_leadingZeros)
    {
        TDWExactNumericType copy;
        CopyRegister(&copy, in_reg);
        int positions = in_count;
        // A positive exponent is written as zeros at the right end, and the digits go into the
        // places left of them: 5 x 10^2 in five places gives 00500. A negative exponent does not
        // affect the output, so 125 x 10^-2 gives the digits 125 and placing the point is up to
        // the caller.
        if (copy.exponent > 0)
        {
            const int zeros = (copy.exponent < positions) ? copy.exponent : positions;
            for (int i = 0; i < zeros; ++i)
            {
                out_buffer[in_count - 1 - i] = '0';
            }
            positions -= zeros;
        }
        TakeMagnitude(&copy);
        if (positions > 0)
        {
            StoreDigitsFromRegister(&copy, DIGIT_CHARACTERS, static_cast<korva_uint16>(positions),
                                    out_buffer + positions - 1, out_leadingZeros);
        }
        else
        {
            *out_leadingZeros = 0;
        }
        return (0 == copy.invalid) ? 1 : 0;
    }

    int NumConvertRegisterToSBIT32(const NumRegister* in_reg, korva_int32* out_value)
    {
        TDWExactNumericType copy;
        if (!RescaleToInteger(in_reg, &copy))
        {
            return 0;
        }
        // With three words, the top bit of the 32-bit value must agree with the sign word.
        // 3000000000 is stored as 0x5E00, 0xB2D0, 0 and is refused, while -2147483648, stored as
        // 0, 0x8000, 0xFFFF, passes.
        if ((3 < copy.wordCount) ||
            ((3 == copy.wordCount) && ((copy.words[1] & 0x8000) != (copy.words[2] & 0x8000))))
        {
            return 0;
        }
        *out_value =
            static_cast<korva_int32>((static_cast<korva_uint32>(copy.words[1]) << 16) | copy.words[0]);
        return 1;
    }

    int NumConvertRegisterToBIT32(const NumRegister* in_reg, korva_uint32* out_value)
    {
        // The sign is tested before truncation, so -5 x 10^-1 is refused although its integer part
        // is 0.
        if (IsNegative(in_reg))
        {
            return 0;
        }
        TDWExactNumericType copy;
        if (!RescaleToInteger(in_reg, &copy) || (3 < copy.wordCount))
        {
            return 0;
        }
        korva_uint32 value = copy.words[0];
        if (3 == copy.wordCount)
        {
            value |= static_cast<korva_uint32>(copy.words[1]) << 16;
        }
        *out_value = value;
        return 1;
    }

    int NumConvertRegisterToSBIT64(const NumRegister* in_reg, korva_int64* out_value)
    {
        TDWExactNumericType copy;
        if (!RescaleToInteger(in_reg, &copy) || (5 < copy.wordCount))
        {
            return 0;
        }
        const korva_uint16 sign = SignWord(&copy);
        if ((5 == copy.wordCount) && ((copy.words[3] & 0x8000) != (sign & 0x8000)))
        {
            return 0;
        }
        korva_uint64 value = 0;
        for (int i = 0; i < 4; ++i)
        {
            // Registers shorter than four words are continued with the sign word, so a small
            // negative value becomes a correct 64-bit two's complement number.
            const korva_uint16 word = (i < copy.wordCount) ? copy.words[i] : sign;
            value |= static_cast<korva_uint64>(word) << (16 * i);
        }
        *out_value = static_cast<korva_int64>(value);
        return 1;
    }

    int NumConvertRegisterToBIT64(const NumRegister* in_reg, korva_uint64* out_value)
    {
        TDWExactNumericType copy;
        // The sign is tested after truncation, so -5 x 10^-1 yields 0 and succeeds. Five words are
        // the limit because the fifth is the zero sign word.
        if (!RescaleToInteger(in_reg, &copy) || (5 < copy.wordCount) || IsNegative(&copy))
        {
            return 0;
        }
        korva_uint64 value = 0;
        for (int i = 0; i < copy.wordCount - 1; ++i)
        {
            value |= static_cast<korva_uint64>(copy.words[i]) << (16 * i);
        }
        *out_value = value;
        return 1;
    }

    int NumConvertRegisterToIEEEDBL(const NumRegister* in_reg, double* out_value)
    {
        static const long double PlusPowersOfTen[18] = {1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                                        1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L,
                                                        1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L};
        static const long double OneE18 = 1e18L;

        korva_uint16 magnitude[MAX_WORDS];
        GetMagnitude(in_reg, magnitude);
        int top = MAX_WORDS - 1;
        while ((top >= 0) && (0 == magnitude[top]))
        {
            --top;
        }
        if (top < 0)
        {
            *out_value = 0.0;
            return 1;
        }
        // The 64 leading bits exactly, every lower bit only as a sticky bit.
        int bits = 16 * top;
        for (korva_uint16 word = magnitude[top]; 0 != word; word >>= 1)
        {
            ++bits;
        }
        korva_uint64 leading = 0;
        bool sticky = false;
        for (int bit = bits - 1; bit >= 0; --bit)
        {
            const bool set = 0 != ((magnitude[bit / 16] >> (bit % 16)) & 1);
            // Values of up to 64 bits are collected completely. Longer ones keep their top 64
            // bits, and one set bit further down is enough to end the scan.
            if (bits - 1 - bit < 64)
            {
                leading = (leading << 1) | (set ? 1 : 0);
            }
            else if (set)
            {
                sticky = true;
                break;
            }
        }
        // A double keeps 53 of the 64 bits. Setting the lowest bit records that something non-zero
        // followed, so that a value just above the midpoint between two doubles is not rounded as
        // an exact tie.
        if (sticky)
        {
            leading |= 1;
        }
        const int dropped = (bits > 64) ? (bits - 64) : 0;
        const double integer = std::ldexp(static_cast<double>(leading), dropped);

        long double result = integer;
        const int exponent = in_reg->exponent;
        if (0 != exponent)
        {
            int power = (exponent < 0) ? -exponent : exponent;
            long double scale = 1.0L;
            if (power <= 18)
            {
                scale = PlusPowersOfTen[power - 1];
            }
            else
            {
                // Larger powers are built from factors of 10^18. For 40 the scale goes from 10^18
                // to 10^36 with 4 left over, and the table supplies the final 10^4.
                scale = OneE18;
                power -= 18;
                while (power >= 18)
                {
                    scale *= OneE18;
                    power -= 18;
                }
                if (power > 0)
                {
                    scale *= PlusPowersOfTen[power - 1];
                }
            }
            // A negative exponent divides by the positive power. Powers of ten up to 10^18 are
            // exact in binary floating point, whereas fractions such as 0.1 are not.
            result = (exponent > 0) ? (result * scale) : (result / scale);
        }
        double value = static_cast<double>(result);
        *out_value = IsNegative(in_reg) ? -value : value;
        return 1;
    }

    int NumConvertRegisterToIEEESGL(const NumRegister* in_reg, float* out_value)
    {
        double value = 0.0;
        NumConvertRegisterToIEEEDBL(in_reg, &value);
        *out_value = static_cast<float>(value);
        return 1;
    }
}
