// The word-level helpers that the register arithmetic (numarith.cpp) and the register
// conversions (numconvert.cpp) share. A register holds up to 16 16-bit words, least significant
// first, in two's complement: the top word is the sign word.
#ifndef KORVA_SUPPORT_NUMREGISTERWORDS_H
#define KORVA_SUPPORT_NUMREGISTERWORDS_H

#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/numarith.h"

#include <cstring>

namespace Korva
{
namespace Support
{
namespace NumRegisterWords
{
inline constexpr korva_uint16 MAX_WORDS = 16;
inline constexpr int MAX_EXPONENT = 8191;
inline constexpr int MIN_EXPONENT = -8191;

inline korva_uint16 SignWord(const TDWExactNumericType* in_reg)
{
    return in_reg->words[in_reg->wordCount - 1];
}

inline bool IsNegative(const TDWExactNumericType* in_reg)
{
    return 0 != SignWord(in_reg);
}

inline bool IsZero(const TDWExactNumericType* in_reg)
{
    for (korva_uint16 i = 0; i < in_reg->wordCount; ++i)
    {
        if (0 != in_reg->words[i])
        {
            return false;
        }
    }
    return true;
}

inline void SetInvalidRegister(TDWExactNumericType* io_reg)
{
    io_reg->invalid = 1;
    io_reg->exponent = 0;
    io_reg->wordCount = 2;
    io_reg->words[0] = 0;
    io_reg->words[1] = 0;
}

// Zero with the given exponent; the invalid flag is left alone.
inline void SetZero(TDWExactNumericType* io_reg, korva_int16 in_exponent)
{
    io_reg->exponent = in_exponent;
    io_reg->wordCount = 2;
    io_reg->words[0] = 0;
    io_reg->words[1] = 0;
}

inline void CopyRegister(TDWExactNumericType* out_reg, const TDWExactNumericType* in_reg)
{
    out_reg->invalid = in_reg->invalid;
    out_reg->exponent = in_reg->exponent;
    out_reg->wordCount = in_reg->wordCount;
    std::memcpy(out_reg->words, in_reg->words, sizeof(out_reg->words));
}

// Strips top words that repeat the sign word.
inline void Normalize(TDWExactNumericType* io_reg)
{
    while ((io_reg->wordCount > 2) &&
           (io_reg->words[io_reg->wordCount - 2] == io_reg->words[io_reg->wordCount - 1]))
    {
        --io_reg->wordCount;
    }
}

// Appends a sign word; at 16 words the register becomes the invalid register.
inline bool AppendSignWord(TDWExactNumericType* io_reg, korva_uint16 in_sign)
{
    if (io_reg->wordCount >= MAX_WORDS)
    {
        SetInvalidRegister(io_reg);
        return false;
    }
    io_reg->words[io_reg->wordCount++] = in_sign;
    return true;
}

// Multiplies all words (sign word included) by a scalar below 65536; the old sign word is
// appended when the top word changed.
inline void MultiplyByScalar(TDWExactNumericType* io_reg, korva_uint32 in_scalar)
{
    const korva_uint16 oldTop = SignWord(io_reg);
    korva_uint32 carry = 0;
    for (korva_uint16 i = 0; i < io_reg->wordCount; ++i)
    {
        const korva_uint32 product = static_cast<korva_uint32>(io_reg->words[i]) * in_scalar + carry;
        io_reg->words[i] = static_cast<korva_uint16>(product);
        carry = product >> 16;
    }
    if (SignWord(io_reg) != oldTop)
    {
        AppendSignWord(io_reg, oldTop);
    }
}

// Replaces the register by its magnitude; true when it was negative.
inline bool TakeMagnitude(TDWExactNumericType* io_reg)
{
    if (!IsNegative(io_reg))
    {
        return false;
    }
    NumNegateRegister(io_reg);
    return true;
}

// Bit length of a non-negative register (0 for zero).
inline int BitLength(const TDWExactNumericType* in_reg)
{
    for (int i = in_reg->wordCount - 1; i >= 0; --i)
    {
        korva_uint16 word = in_reg->words[i];
        if (0 != word)
        {
            int bits = 0;
            while (0 != word)
            {
                ++bits;
                word >>= 1;
            }
            return 16 * i + bits;
        }
    }
    return 0;
}

inline constexpr korva_uint16 SCALE_FACTORS[] = {1, 10, 100, 1000};
} // namespace NumRegisterWords

void AddRegisterAndScalar(TDWExactNumericType* io_reg, korva_uint16 in_value);
} // namespace Support
} // namespace Korva

#endif
