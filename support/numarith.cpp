// Exact-decimal register arithmetic. All arithmetic is on 16-bit words with 32-bit
// intermediates; decimal scaling works four digits at a time (10000 is the largest power of ten
// below 65536). Nothing here allocates, throws or logs.
#include "support/numarith.h"

#include "support/NumRegisterWords.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

using Korva::Support::TDWExactNumericType;
using namespace Korva::Support::NumRegisterWords;

namespace
{
// NumRoundRegister divides by the entry for the digits of its last step, 1 to 4, and uses the
// entry before it to isolate the first dropped digit.
const korva_uint16 ROUND_DIVISORS[] = {1, 10, 100, 1000, 10000};
} // namespace

namespace Korva
{
namespace Support
{
void AdjustRegisterOperandScale(TDWExactNumericType* io_a, TDWExactNumericType* io_b);
void AdjustRegisterOperands(int in_difference, TDWExactNumericType* io_a, TDWExactNumericType* io_b);

// Expects a non-negative register, because the top word is taken to be a zero sign word and is
// overwritten when the carry leaves the magnitude. Adding 1 to the words 0xFFFF, 0 clears the low
// word, stores the carry over the old sign word and appends a new one: 0, 1, 0, which is 65536.
void AddRegisterAndScalar(TDWExactNumericType* io_reg, korva_uint16 in_value)
{
    korva_uint32 carry = in_value;
    for (int i = 0; (i < io_reg->wordCount - 1) && (0 != carry); ++i)
    {
        const korva_uint32 sum = io_reg->words[i] + carry;
        io_reg->words[i] = static_cast<korva_uint16>(sum);
        carry = sum >> 16;
    }
    if (0 != carry)
    {
        io_reg->words[io_reg->wordCount - 1] = static_cast<korva_uint16>(carry);
        AppendSignWord(io_reg, 0);
    }
    Normalize(io_reg);
}

// Aligns registers whose exponents lie too far apart for widening alone. io_a has the higher
// exponent, and in_difference is its exponent minus that of io_b. io_a is widened as far as 15
// words permit and io_b gives up low digits for the rest. With exponents 20 and 0 and 13 words in
// io_a, io_a expands by 8 and io_b contracts by 12, so both end at exponent 12.
void AdjustRegisterOperands(int in_difference, TDWExactNumericType* io_a, TDWExactNumericType* io_b)
{
    if (IsZero(io_a))
    {
        if (!IsZero(io_b))
        {
            SetZero(io_a, io_b->exponent);
        }
        else
        {
            SetZero(io_a, 0);
            SetZero(io_b, 0);
        }
        return;
    }
    // Fifteen magnitude words hold less than 2^240, about 1.8 x 10^72. From a distance of 80
    // digits io_b is therefore smaller than one unit of the non-zero io_a, and a zero at the same
    // exponent can stand for it.
    if (IsZero(io_b) || (in_difference >= 80))
    {
        SetZero(io_b, io_a->exponent);
        return;
    }
    // Four digits need at most 14 bits, so a free word is good for four digits. A register that
    // already has 16 words gives -4 and is contracted instead, which makes io_b contract by four
    // digits more.
    const int expandA = 4 * (15 - io_a->wordCount);
    if (expandA >= 0)
    {
        ExpandRegisterScale(io_a, static_cast<korva_uint16>(expandA));
    }
    else
    {
        ContractRegisterScale(io_a, static_cast<korva_uint16>(-expandA));
    }
    const int contractB = in_difference - expandA;
    if (contractB >= 0)
    {
        ContractRegisterScale(io_b, static_cast<korva_uint16>(contractB));
    }
    else
    {
        ExpandRegisterScale(io_b, static_cast<korva_uint16>(-contractB));
    }
}

// Prefers to widen the register with the higher exponent, since that loses no digits: 5 x 10^0 and
// 25 x 10^-2 become 500 and 25 at exponent -2. Either register may be rewritten, so a caller that
// must keep an operand passes a copy.
void AdjustRegisterOperandScale(TDWExactNumericType* io_a, TDWExactNumericType* io_b)
{
    // In 32 bits: parsed exponents span -32767..32767, so the difference can exceed 16 bits.
    const int difference = io_a->exponent - io_b->exponent;
    const int words = (difference + 3) / 4;
    if (difference >= 0)
    {
        // For a difference of 0 or more, words is the digit count rounded up to groups of four,
        // with one word allowed for a group: 5 digits count as 2 words.
        if (io_a->wordCount + words <= 15)
        {
            ExpandRegisterScale(io_a, static_cast<korva_uint16>(difference));
        }
        else
        {
            AdjustRegisterOperands(difference, io_a, io_b);
        }
    }
    else
    {
        if (io_b->wordCount - words <= 15)
        {
            ExpandRegisterScale(io_b, static_cast<korva_uint16>(-difference));
        }
        else
        {
            AdjustRegisterOperands(-difference, io_b, io_a);
        }
    }
}

} // namespace Support
} // namespace Korva

using namespace Korva::Support;

namespace
{
// Subtraction is addition of the inverted words of B plus 1, so both operations share one loop.
// Working on a copy of B lets the alignment rescale it without touching the caller's register, and
// lets io_a and in_b be the same register.
void AddOrSubtract(TDWExactNumericType* io_a, const TDWExactNumericType* in_b, bool in_subtract)
{
    TDWExactNumericType b;
    CopyRegister(&b, in_b);
    if (io_a->exponent != b.exponent)
    {
        AdjustRegisterOperandScale(io_a, &b);
    }
    // The aligned copy carries B's flag and any overflow of its own alignment.
    io_a->invalid |= b.invalid;

    const int count = (io_a->wordCount > b.wordCount) ? io_a->wordCount : b.wordCount;
    const korva_uint16 signA = SignWord(io_a);
    const korva_uint16 signB = SignWord(&b);
    // The initial carry of 1 completes the two's complement of B. For 5 - 7 the low words give 5 +
    // 0xFFF8 + 1 = 0xFFFE and the sign words 0 + 0xFFFF = 0xFFFF, which reads as -2.
    korva_uint32 carry = in_subtract ? 1 : 0;
    for (int i = 0; i < count; ++i)
    {
        // Past its own length an operand is continued with its sign word, which keeps a negative
        // value unchanged. The sign words are read before the loop because the loop overwrites
        // io_a.
        const korva_uint32 wordA = (i < io_a->wordCount) ? io_a->words[i] : signA;
        korva_uint32 wordB = (i < b.wordCount) ? b.words[i] : signB;
        if (in_subtract)
        {
            wordB = static_cast<korva_uint16>(~wordB);
        }
        const korva_uint32 sum = wordA + wordB + carry;
        io_a->words[i] = static_cast<korva_uint16>(sum);
        carry = sum >> 16;
    }
    io_a->wordCount = static_cast<korva_uint16>(count);
    const korva_uint16 top = SignWord(io_a);
    // If the result fits its length, the top word is 0x0000 or 0xFFFF. 0x0001 shows that a
    // positive sum grew into the sign position, 0xFFFE that a negative one did; that word then
    // becomes magnitude and a fresh sign word goes above it. 0xFFFF + 1 yields 0, 1 and the
    // appended 0.
    if ((0x0000 != top) && (0xFFFF != top))
    {
        AppendSignWord(io_a, (0x0001 == top) ? 0x0000 : 0xFFFF);
    }
    Normalize(io_a);
}

// Compares two registers with equal exponents.
int CompareAligned(const TDWExactNumericType* in_a, const TDWExactNumericType* in_b)
{
    const bool negativeA = IsNegative(in_a);
    if (negativeA != IsNegative(in_b))
    {
        return negativeA ? 1 : 3;
    }
    // Depends on normalized registers: without surplus sign words the longer one has the greater
    // magnitude. Between two negatives it is therefore the smaller value, which is why the sign
    // flips the result.
    if (in_a->wordCount != in_b->wordCount)
    {
        const bool longerA = in_a->wordCount > in_b->wordCount;
        return (longerA != negativeA) ? 3 : 1;
    }
    // The sign words agree here, so the scan starts below them. Unsigned word order also holds for
    // negatives in two's complement: -1 has the low word 0xFFFF and -2 has 0xFFFE, so -1 compares
    // greater.
    for (int i = in_a->wordCount - 2; i >= 0; --i)
    {
        if (in_a->words[i] != in_b->words[i])
        {
            return (in_a->words[i] < in_b->words[i]) ? 1 : 3;
        }
    }
    return 2;
}

// Binary long division of magnitudes: io_a = io_a / in_b (in_b has at least two magnitude words).
void LongDivide(TDWExactNumericType* io_a, const TDWExactNumericType* in_b)
{
    const int bitsA = BitLength(io_a);
    const int bitsB = BitLength(in_b);
    korva_uint16 quotient[MAX_WORDS] = {};
    if (bitsA >= bitsB)
    {
        // The divisor is lined up with the top bit of the dividend and moves down one bit per
        // round, producing one quotient bit. In small numbers, 13 / 3 starts with shift 2 and
        // divisor 12, which fits and leaves 1; 6 and 3 then do not fit, so the quotient is binary
        // 100, or 4.
        const int shift = bitsA - bitsB;
        korva_uint16 remainder[MAX_WORDS + 1] = {};
        korva_uint16 divisor[MAX_WORDS + 1] = {};
        for (int i = 0; i < io_a->wordCount - 1; ++i)
        {
            remainder[i] = io_a->words[i];
        }
        // divisor = B << shift
        const int wordShift = shift / 16;
        const int bitShift = shift % 16;
        for (int i = in_b->wordCount - 2; i >= 0; --i)
        {
            const korva_uint32 value = static_cast<korva_uint32>(in_b->words[i]) << bitShift;
            if (i + wordShift + 1 <= MAX_WORDS)
            {
                divisor[i + wordShift + 1] |= static_cast<korva_uint16>(value >> 16);
            }
            divisor[i + wordShift] |= static_cast<korva_uint16>(value);
        }
        for (int bit = shift; bit >= 0; --bit)
        {
            int compare = 0;
            for (int i = MAX_WORDS; i >= 0; --i)
            {
                if (remainder[i] != divisor[i])
                {
                    compare = (remainder[i] > divisor[i]) ? 1 : -1;
                    break;
                }
            }
            // Equality counts as fitting. Otherwise 12 / 3 would skip its one subtraction and come
            // out too small.
            if (compare >= 0)
            {
                quotient[bit / 16] |= static_cast<korva_uint16>(1u << (bit % 16));
                korva_uint32 borrow = 0;
                for (int i = 0; i <= MAX_WORDS; ++i)
                {
                    // The unsigned subtraction wraps when it goes below zero, which sets bit 16,
                    // and that bit is the borrow for the next word.
                    const korva_uint32 difference =
                        static_cast<korva_uint32>(remainder[i]) - divisor[i] - borrow;
                    remainder[i] = static_cast<korva_uint16>(difference);
                    borrow = (difference >> 16) & 1;
                }
            }
            for (int i = 0; i <= MAX_WORDS; ++i)
            {
                const korva_uint16 high = (i < MAX_WORDS) ? divisor[i + 1] : 0;
                divisor[i] = static_cast<korva_uint16>((divisor[i] >> 1) | (high << 15));
            }
        }
    }
    // The quotient is at most the dividend, so it fits 15 magnitude words.
    for (int i = 0; i < MAX_WORDS - 1; ++i)
    {
        io_a->words[i] = quotient[i];
    }
    io_a->words[MAX_WORDS - 1] = 0;
    io_a->wordCount = MAX_WORDS;
    Normalize(io_a);
}
} // namespace

extern "C"
{

    void NumAddRegisters(NumRegister* io_a, const NumRegister* in_b)
    {
        AddOrSubtract(io_a, in_b, false);
    }

    void NumSubtractRegisters(NumRegister* io_a, const NumRegister* in_b)
    {
        AddOrSubtract(io_a, in_b, true);
    }

    void NumMultiplyRegisters(NumRegister* io_a, const NumRegister* in_b)
    {
        // B may be A itself: work on a copy of it.
        TDWExactNumericType b;
        CopyRegister(&b, in_b);

        if (io_a->wordCount + b.wordCount > MAX_WORDS)
        {
            // Drop low decimal digits so that the product fits; five digits free at least one word.
            if (io_a->wordCount > 8)
            {
                // With a short B, io_a drops the whole excess; with two long operands io_a aims
                // for 8 words and leaves the rest to B. Counts of 12 and 6 drop 10 digits here,
                // counts of 12 and 10 drop 20.
                const int digits = (b.wordCount < 8) ? 5 * (io_a->wordCount + b.wordCount - MAX_WORDS)
                                                     : 5 * (io_a->wordCount - 8);
                ContractRegisterScale(io_a, static_cast<korva_uint16>(digits));
            }
            if (b.wordCount > 8)
            {
                const int digits = (io_a->wordCount < 8) ? 5 * (io_a->wordCount + b.wordCount - MAX_WORDS)
                                                         : 5 * (b.wordCount - 8);
                // Contracting io_a can free more than planned. From 9 and 9 words io_a may fall to
                // 7, and 5 * (7 + 9 - 16) is 0, so B keeps its digits.
                if (digits > 0)
                {
                    ContractRegisterScale(&b, static_cast<korva_uint16>(digits));
                }
            }
        }

        const bool negativeA = TakeMagnitude(io_a);
        const bool negativeB = TakeMagnitude(&b);
        const bool negative = negativeA != negativeB;

        const int exponent = io_a->exponent + b.exponent;
        if ((exponent < MIN_EXPONENT) || (exponent > MAX_EXPONENT))
        {
            SetInvalidRegister(io_a);
            return;
        }

        if (2 == b.wordCount)
        {
            io_a->invalid |= b.invalid;
            io_a->exponent = static_cast<korva_int16>(exponent);
            const korva_uint16 scalar = b.words[0];
            if (0 == scalar)
            {
                SetZero(io_a, 0);
            }
            else if (1 != scalar)
            {
                MultiplyByScalar(io_a, scalar);
            }
        }
        else
        {
            const int countA = io_a->wordCount - 1;
            const int countB = b.wordCount - 1;
            // The product needs its own buffer because outer or inner points into io_a->words,
            // which is still being read while the rows are summed.
            korva_uint16 product[2 * MAX_WORDS] = {};
            const korva_uint16* outer = (countA <= countB) ? io_a->words : b.words;
            const korva_uint16* inner = (countA <= countB) ? b.words : io_a->words;
            const int outerCount = (countA <= countB) ? countA : countB;
            const int innerCount = (countA <= countB) ? countB : countA;
            for (int i = 0; i < outerCount; ++i)
            {
                korva_uint32 carry = 0;
                for (int j = 0; j < innerCount; ++j)
                {
                    // The sum cannot overflow 32 bits: 65535 * 65535 + 65535 + 65535 is exactly
                    // 4294967295.
                    const korva_uint32 sum =
                        static_cast<korva_uint32>(outer[i]) * inner[j] + product[i + j] + carry;
                    product[i + j] = static_cast<korva_uint16>(sum);
                    carry = sum >> 16;
                }
                product[i + innerCount] = static_cast<korva_uint16>(carry);
            }
            const int productWords = countA + countB;
            const korva_uint16 invalid = io_a->invalid | b.invalid;
            for (int i = 0; (i < productWords) && (i < MAX_WORDS); ++i)
            {
                io_a->words[i] = product[i];
            }
            io_a->invalid = invalid;
            io_a->exponent = static_cast<korva_int16>(exponent);
            if (productWords > MAX_WORDS)
            {
                SetInvalidRegister(io_a);
            }
            else
            {
                io_a->wordCount = static_cast<korva_uint16>(productWords);
                // A zero top word already serves as the sign word: 65536 squared gives 0, 0, 1, 0.
                // A non-zero one is magnitude and needs a sign word above it.
                if (0 != product[productWords - 1])
                {
                    AppendSignWord(io_a, 0);
                }
                Normalize(io_a);
            }
        }

        if (negative)
        {
            NumNegateRegister(io_a);
        }
    }

    // The quotient's exponent is that of A minus that of B, so A is widened first until the
    // difference reaches the target: 1 / 3 with target -4 becomes 10000 / 3 = 3333 x 10^-4. If the
    // difference is already at or below the target, no operand is rescaled and the quotient keeps
    // that lower exponent.
    int NumDivideRegisters(NumRegister* io_a, const NumRegister* in_b, korva_int16 in_targetExponent)
    {
        // B may be A itself: work on a copy of it.
        TDWExactNumericType b;
        CopyRegister(&b, in_b);
        // An invalid operand never yields a valid quotient.
        const korva_uint16 operandsInvalid = io_a->invalid | b.invalid;

        const int difference = io_a->exponent - b.exponent;
        if (difference > in_targetExponent)
        {
            const int widen = difference - in_targetExponent;
            if (io_a->wordCount + (widen + 3) / 4 <= 15)
            {
                ExpandRegisterScale(io_a, static_cast<korva_uint16>(widen));
            }
            else
            {
                // A cannot take the full widening, so it is filled up at four digits per free word
                // and a long divisor is shortened. Contracting B raises its exponent, which lowers
                // the quotient's, though the result may still stay above the target.
                const int digits = 4 * (MAX_WORDS - io_a->wordCount);
                if (digits > 0)
                {
                    ExpandRegisterScale(io_a, static_cast<korva_uint16>(digits));
                }
                if (b.wordCount > 8)
                {
                    ContractRegisterScale(&b, static_cast<korva_uint16>(4 * (b.wordCount - 8)));
                }
            }
        }

        const bool negativeA = TakeMagnitude(io_a);
        const bool negativeB = TakeMagnitude(&b);
        const bool negative = negativeA != negativeB;

        // Computed again because either operand may have been rescaled. An exponent out of range
        // still returns 1, so the caller learns of it from the invalid flag; 0 is kept for a zero
        // divisor.
        const int exponent = io_a->exponent - b.exponent;
        if ((exponent < MIN_EXPONENT) || (exponent > MAX_EXPONENT))
        {
            SetInvalidRegister(io_a);
            return 1;
        }

        if (2 == b.wordCount)
        {
            io_a->invalid |= b.invalid;
            io_a->exponent = static_cast<korva_int16>(exponent);
            const korva_uint16 scalar = b.words[0];
            if (0 == scalar)
            {
                SetInvalidRegister(io_a);
                return 0;
            }
            if (1 != scalar)
            {
                korva_uint16 remainder = 0;
                DivideRegisterByScalar(io_a, scalar, &remainder);
            }
        }
        else
        {
            const korva_uint16 invalid = io_a->invalid | b.invalid;
            LongDivide(io_a, &b);
            io_a->exponent = static_cast<korva_int16>(exponent);
            io_a->invalid = invalid;
        }
        io_a->invalid |= operandsInvalid;

        if (negative)
        {
            NumNegateRegister(io_a);
        }
        return 1;
    }

    int NumCompareRegisters(const NumRegister* in_a, const NumRegister* in_b)
    {
        const bool negativeA = IsNegative(in_a);
        if (negativeA != IsNegative(in_b))
        {
            return negativeA ? 1 : 3;
        }
        if (in_a->exponent != in_b->exponent)
        {
            TDWExactNumericType a;
            TDWExactNumericType b;
            CopyRegister(&a, in_a);
            CopyRegister(&b, in_b);
            AdjustRegisterOperandScale(&a, &b);
            // The sign is tested again in there because alignment can turn a negative operand into
            // zero. For -1 x 10^80 against -5 the second becomes 0, and the result is still 1.
            return CompareAligned(&a, &b);
        }
        return CompareAligned(in_a, in_b);
    }

    int NumCompareRegisterToZero(const NumRegister* in_a)
    {
        if (IsNegative(in_a))
        {
            return 1;
        }
        return IsZero(in_a) ? 2 : 3;
    }

    // Negates in place without a carry: zero words at the bottom stay, the lowest non-zero word is
    // subtracted from 0x10000 and the words above are inverted. The words 5, 0 become 0xFFFB,
    // 0xFFFF. Zero is left as it is, so callers may negate a zero result.
    void NumNegateRegister(NumRegister* io_a)
    {
        const int count = io_a->wordCount;
        int lowest = 0;
        while ((lowest < count) && (0 == io_a->words[lowest]))
        {
            ++lowest;
        }
        if (lowest == count)
        {
            return;
        }
        // Here the sign word is the lowest non-zero word, as in 0, 0xFFFF for -65536, whose
        // negation is 0, 1, 0.
        if (lowest == count - 1)
        {
            // The most negative value of its length needs one more word.
            io_a->words[lowest] = 1;
            AppendSignWord(io_a, 0);
            return;
        }
        io_a->words[lowest] = static_cast<korva_uint16>(0x10000 - io_a->words[lowest]);
        for (int i = lowest + 1; i < count; ++i)
        {
            io_a->words[i] = static_cast<korva_uint16>(~io_a->words[i]);
        }
        Normalize(io_a);
    }

    void NumRoundRegister(NumRegister* io_a, korva_int16 in_targetExponent)
    {
        int drop = in_targetExponent - io_a->exponent;
        if (drop <= 0)
        {
            return;
        }
        const bool negative = TakeMagnitude(io_a);
        io_a->exponent = in_targetExponent;
        korva_uint16 remainder = 0;
        // The loop leaves one to four digits for the last division, so that its remainder begins
        // with the highest dropped digit. Dropping six digits divides by 10000 and then by 100.
        while (drop > 4)
        {
            DivideRegisterByScalar(io_a, 10000, &remainder);
            drop -= 4;
        }
        DivideRegisterByScalar(io_a, ROUND_DIVISORS[drop], &remainder);
        // The first dropped digit alone decides the rounding. Dropping two digits of 12350 gives
        // 123 remainder 50, and 50 / 10 = 5 rounds up to 124; 12349 gives 4 and stays at 123. The
        // work is done on the magnitude, so -12350 becomes -124.
        if (remainder / ROUND_DIVISORS[drop - 1] >= 5)
        {
            AddRegisterAndScalar(io_a, 1);
        }
        if (negative)
        {
            NumNegateRegister(io_a);
        }
    }

    void NumTruncateRegister(NumRegister* io_a, korva_uint16 in_limit, korva_int16 in_targetExponent)
    {
        static const korva_uint32 MaximumValue[10] = {1,      10,      100,      1000,      10000,
                                                      100000, 1000000, 10000000, 100000000, 1000000000};
        if (io_a->exponent != in_targetExponent)
        {
            if ((in_targetExponent < MIN_EXPONENT) || (in_targetExponent > MAX_EXPONENT))
            {
                SetInvalidRegister(io_a);
                return;
            }
            if (io_a->exponent < in_targetExponent)
            {
                ContractRegisterScale(io_a, static_cast<korva_uint16>(in_targetExponent - io_a->exponent));
            }
            else
            {
                ExpandRegisterScale(io_a, static_cast<korva_uint16>(io_a->exponent - in_targetExponent));
            }
        }
        // A 16-bit word adds at most five decimal digits, so a register this short cannot exceed
        // the limit. With a limit of 10, two magnitude words pass, as 4294967295 has ten digits.
        if (io_a->wordCount <= in_limit / 5 + 1)
        {
            return;
        }
        const bool negative = TakeMagnitude(io_a);
        if (io_a->wordCount <= 3)
        {
            korva_uint32 value = io_a->words[0];
            if (3 == io_a->wordCount)
            {
                value |= static_cast<korva_uint32>(io_a->words[1]) << 16;
            }
            if ((in_limit <= 9) && (value >= MaximumValue[in_limit]))
            {
                const korva_int16 exponent = io_a->exponent;
                NumConvertBIT32ToRegister(io_a, exponent, value % MaximumValue[in_limit]);
                // Must come after the conversion, which clears the flag. With a limit of 4, 123456
                // ends as 3456 marked invalid.
                io_a->invalid = 1;
            }
        }
        else
        {
            // Split the low digits off in groups of four, then the rest of them.
            korva_uint16 groups[MAX_WORDS * 5 + 2] = {};
            const int fullGroups = in_limit / 4;
            const int restDigits = in_limit % 4;
            int groupCount = 0;
            TDWExactNumericType quotient;
            CopyRegister(&quotient, io_a);
            korva_uint16 remainder = 0;
            for (int i = 0; i < fullGroups && !IsZero(&quotient); ++i)
            {
                DivideRegisterByScalar(&quotient, 10000, &remainder);
                groups[groupCount++] = remainder;
            }
            if ((restDigits > 0) && !IsZero(&quotient))
            {
                DivideRegisterByScalar(&quotient, SCALE_FACTORS[restDigits], &remainder);
                groups[groupCount++] = remainder;
            }
            // A quotient left over after in_limit digits proves that high digits are being
            // dropped. Otherwise io_a, which the divisions on the copy did not touch, already
            // holds the result.
            if (!IsZero(&quotient))
            {
                const korva_int16 exponent = io_a->exponent;
                int top = groupCount - 1;
                while ((top > 0) && (0 == groups[top]))
                {
                    --top;
                }
                NumConvertBIT32ToRegister(io_a, exponent, groups[top]);
                // Rebuilds the kept digits from the highest group down. For 281474976710656 and a
                // limit of 10 the groups are 656, 7671 and 49, giving 49, then 497671, then
                // 4976710656.
                for (int i = top - 1; i >= 0; --i)
                {
                    MultiplyByScalar(io_a, 10000);
                    AddRegisterAndScalar(io_a, groups[i]);
                }
                io_a->invalid = 1;
            }
        }
        if (negative)
        {
            NumNegateRegister(io_a);
        }
    }

    void ExpandRegisterScale(NumRegister* io_a, korva_uint16 in_digits)
    {
        const int exponent = io_a->exponent - static_cast<int>(in_digits);
        if (exponent <= -8192)
        {
            SetInvalidRegister(io_a);
            return;
        }
        // Set before the multiplications, so that one which turns the register invalid is not
        // followed by a new exponent. The zero test in the loop also ends the work for such a
        // register, whose value is 0.
        io_a->exponent = static_cast<korva_int16>(exponent);
        int digits = in_digits;
        while (digits > 3)
        {
            MultiplyByScalar(io_a, 10000);
            digits -= 4;
            if (IsZero(io_a))
            {
                return;
            }
        }
        if (digits > 0)
        {
            MultiplyByScalar(io_a, SCALE_FACTORS[digits]);
        }
    }

    void ContractRegisterScale(NumRegister* io_a, korva_uint16 in_digits)
    {
        const int exponent = io_a->exponent + static_cast<int>(in_digits);
        if (exponent > MAX_EXPONENT)
        {
            SetInvalidRegister(io_a);
            return;
        }
        io_a->exponent = static_cast<korva_int16>(exponent);
        // Dividing the magnitude makes the cut go toward zero for both signs: -15 contracted by
        // one digit becomes -1.
        const bool negative = TakeMagnitude(io_a);
        int digits = in_digits;
        korva_uint16 remainder = 0;
        while ((digits > 3) && !IsZero(io_a))
        {
            DivideRegisterByScalar(io_a, 10000, &remainder);
            digits -= 4;
        }
        // The loop can also stop early on zero with many digits left, so the upper bound keeps the
        // table index in range.
        if ((digits > 0) && (digits < 4))
        {
            DivideRegisterByScalar(io_a, SCALE_FACTORS[digits], &remainder);
        }
        if (negative)
        {
            NumNegateRegister(io_a);
        }
    }

    void DivideRegisterByScalar(NumRegister* io_a, korva_uint16 in_divisor, korva_uint16* out_remainder)
    {
        korva_uint32 remainder = 0;
        for (int i = io_a->wordCount - 2; i >= 0; --i)
        {
            // Long division from the top word down, skipping the zero sign word. The remainder is
            // below the divisor, so the quotient of this step fits 16 bits. For 65537 / 10 the
            // upper word gives 0 remainder 1 and the lower one 65537 / 10 = 6553 remainder 7.
            const korva_uint32 current = (remainder << 16) | io_a->words[i];
            io_a->words[i] = static_cast<korva_uint16>(current / in_divisor);
            remainder = current % in_divisor;
        }
        *out_remainder = static_cast<korva_uint16>(remainder);
        Normalize(io_a);
    }
}
