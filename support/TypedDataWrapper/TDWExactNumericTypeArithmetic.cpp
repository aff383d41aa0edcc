// Comparisons, arithmetic, negation, rounding and rescaling of TDWExactNumericType over the register
// functions; a flagged failure becomes a SupportException where the operation is a checked one.
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include "support/SupportError.h"
#include "support/SupportException.h"
#include "support/korva_wstring.h"
#include "support/numarith.h"

#include <vector>

namespace Korva
{
namespace Support
{
// NumCompareRegisters answers 1 for less, 2 for equal and 3 for greater. The operators ==, < and >
// look for one code, while !=, <= and >= exclude one, so a change of the codes has to reach all
// six and operator%=.
bool TDWExactNumericType::operator==(const TDWExactNumericType& in_other) const
{
    return 2 == NumCompareRegisters(this, &in_other);
}

bool TDWExactNumericType::operator!=(const TDWExactNumericType& in_other) const
{
    return 2 != NumCompareRegisters(this, &in_other);
}

bool TDWExactNumericType::operator<(const TDWExactNumericType& in_other) const
{
    return 1 == NumCompareRegisters(this, &in_other);
}

bool TDWExactNumericType::operator<=(const TDWExactNumericType& in_other) const
{
    return 3 != NumCompareRegisters(this, &in_other);
}

bool TDWExactNumericType::operator>(const TDWExactNumericType& in_other) const
{
    return 3 == NumCompareRegisters(this, &in_other);
}

bool TDWExactNumericType::operator>=(const TDWExactNumericType& in_other) const
{
    return 1 != NumCompareRegisters(this, &in_other);
}

bool TDWExactNumericType::operator==(int in_other) const
{
    return *this == TDWExactNumericType(in_other);
}

bool TDWExactNumericType::operator<(int in_other) const
{
    return *this < TDWExactNumericType(in_other);
}

bool TDWExactNumericType::operator<=(int in_other) const
{
    return *this <= TDWExactNumericType(in_other);
}

bool TDWExactNumericType::operator>(int in_other) const
{
    return *this > TDWExactNumericType(in_other);
}

bool TDWExactNumericType::operator>=(int in_other) const
{
    return *this >= TDWExactNumericType(in_other);
}

// The binary forms change only a copy. The compound operator does the check, so a failure leaves
// as an exception and no result is returned.
TDWExactNumericType TDWExactNumericType::operator+(const TDWExactNumericType& in_other) const
{
    TDWExactNumericType result(*this);
    result += in_other;
    return result;
}

TDWExactNumericType TDWExactNumericType::operator-(const TDWExactNumericType& in_other) const
{
    TDWExactNumericType result(*this);
    result -= in_other;
    return result;
}

TDWExactNumericType TDWExactNumericType::operator*(const TDWExactNumericType& in_other) const
{
    TDWExactNumericType result(*this);
    result *= in_other;
    return result;
}

TDWExactNumericType TDWExactNumericType::operator/(const TDWExactNumericType& in_other) const
{
    TDWExactNumericType result(*this);
    result /= in_other;
    return result;
}

TDWExactNumericType TDWExactNumericType::operator%(const TDWExactNumericType& in_other) const
{
    TDWExactNumericType result(*this);
    result %= in_other;
    return result;
}

// The sum is the same in either order, so the copy may start from the int; division has to start
// from this value.
TDWExactNumericType TDWExactNumericType::operator+(int in_other) const
{
    TDWExactNumericType result(in_other);
    result += *this;
    return result;
}

TDWExactNumericType TDWExactNumericType::operator*(int in_other) const
{
    TDWExactNumericType result(in_other);
    result *= *this;
    return result;
}

TDWExactNumericType TDWExactNumericType::operator/(const unsigned long long& in_other) const
{
    TDWExactNumericType result(*this);
    result /= TDWExactNumericType(in_other);
    return result;
}

// Tests this object's own flag, so it has to follow the register call and run on the object that
// call wrote to. Nothing here restores the value held before.
void TDWExactNumericType::CheckArithmetic(const char* in_operator) const
{
    if (0 != invalid)
    {
        throw SupportException(SupportError(SI_ERR_TDW_NUMERIC_ARITHMETIC_ERROR),
                               std::vector<korva_wstring>{korva_wstring(in_operator)});
    }
}

TDWExactNumericType& TDWExactNumericType::operator+=(const TDWExactNumericType& in_other)
{
    NumAddRegisters(this, &in_other);
    CheckArithmetic("+");
    return *this;
}

TDWExactNumericType& TDWExactNumericType::operator-=(const TDWExactNumericType& in_other)
{
    NumSubtractRegisters(this, &in_other);
    CheckArithmetic("-");
    return *this;
}

TDWExactNumericType& TDWExactNumericType::operator*=(const TDWExactNumericType& in_other)
{
    NumMultiplyRegisters(this, &in_other);
    CheckArithmetic("*");
    return *this;
}

TDWExactNumericType& TDWExactNumericType::operator/=(const TDWExactNumericType& in_other)
{
    NumDivideRegisters(this, &in_other, -18);
    CheckArithmetic("/");
    return *this;
}

// The quotient is cut toward zero, so the result takes the sign of the dividend: 17 % 5 gives 17 -
// 3 * 5 = 2, and -17 % 5 gives -17 + 3 * 5 = -2.
TDWExactNumericType& TDWExactNumericType::operator%=(const TDWExactNumericType& in_other)
{
    TDWExactNumericType magnitude;
    magnitude = *this;
    TDWExactNumericType divisorMagnitude;
    divisorMagnitude = in_other;
    if (1 == NumCompareRegisterToZero(&magnitude))
    {
        NumNegateRegister(&magnitude);
    }
    if (1 == NumCompareRegisterToZero(&divisorMagnitude))
    {
        NumNegateRegister(&divisorMagnitude);
    }
    // A dividend smaller in magnitude than the divisor is its own remainder, as in -3 % 5 = -3. A
    // flagged operand or a zero divisor does not leave here and goes on to the division.
    if ((0 == invalid) && (0 == in_other.invalid) &&
        (1 == NumCompareRegisters(&magnitude, &divisorMagnitude)))
    {
        return *this;
    }

    // x - trunc(x / y) * y, the quotient truncated to an integer.
    TDWExactNumericType quotient;
    quotient = *this;
    if (0 == NumDivideRegisters(&quotient, &in_other, 0))
    {
        // The failed division worked on quotient, but CheckArithmetic looks at this object, so the
        // flag is set by hand and the next call throws.
        invalid = 1;
        CheckArithmetic("%");
    }
    if (quotient.exponent < 0)
    {
        ContractRegisterScale(&quotient, static_cast<korva_uint16>(-quotient.exponent));
    }
    else if (quotient.exponent > 0)
    {
        ExpandRegisterScale(&quotient, static_cast<korva_uint16>(quotient.exponent));
    }
    // This object still holds the dividend and is written only by the subtraction, so x %= x
    // multiplies by the right divisor.
    NumMultiplyRegisters(&quotient, &in_other);
    NumSubtractRegisters(this, &quotient);
    CheckArithmetic("%");
    return *this;
}

TDWExactNumericType& TDWExactNumericType::operator+=(int in_other)
{
    return *this += TDWExactNumericType(in_other);
}

TDWExactNumericType& TDWExactNumericType::operator*=(int in_other)
{
    return *this *= TDWExactNumericType(in_other);
}

void TDWExactNumericType::Negate()
{
    NumNegateRegister(this);
    CheckArithmetic("Negate");
}

// Negates the object itself and returns a reference to it, so after y = -x both hold the negated
// value. Unlike Negate, it does not check the flag.
TDWExactNumericType& TDWExactNumericType::operator-()
{
    NumNegateRegister(this);
    return *this;
}

void TDWExactNumericType::Round(korva_int16 in_scale)
{
    NumRoundRegister(this, static_cast<korva_int16>(-in_scale));
}

void TDWExactNumericType::Truncate(korva_int16 in_scale)
{
    // A value with exponent 0 has no decimals to cut and is left alone instead of being padded up
    // to the scale.
    if ((0 == exponent) && (in_scale >= 0))
    {
        return;
    }
    // Held in 32 bits because negating -32768 does not fit in 16. For 12.345 (exponent -3) and
    // scale 1 the target is -1, so two digits go and 12.3 is left.
    const korva_int32 target = -static_cast<korva_int32>(in_scale);
    if (exponent < target)
    {
        ContractRegisterScale(this, static_cast<korva_uint16>(target - exponent));
    }
    else if (exponent > target)
    {
        ExpandRegisterScale(this, static_cast<korva_uint16>(exponent - target));
    }
}

// Divides by 10^in_digits and discards the remainders. The exponent is left alone: the caller
// passes a non-negative value and sets the exponent and the sign afterwards.
void TDWExactNumericType::DivideMagnitude(korva_uint32 in_digits)
{
    korva_uint16 remainder = 0;
    // The scalar divisor is 16 bits wide, with room for 10^4 but not 10^5, so 9 digits go as 4, 4
    // and 1. If the value reaches zero while more than four digits remain, the last step is
    // skipped too.
    while ((in_digits > 4) && (2 != NumCompareRegisterToZero(this)))
    {
        DivideRegisterByScalar(this, 10000, &remainder);
        in_digits -= 4;
    }
    if ((in_digits > 0) && (in_digits <= 4))
    {
        DivideRegisterByScalar(this, static_cast<korva_uint16>(korva_pow10(in_digits)), &remainder);
    }
}

void TDWExactNumericType::SetScale(korva_int16 in_scale)
{
    const korva_int32 scale = -static_cast<korva_int32>(exponent);
    if (in_scale < scale)
    {
        // Scale -32768 would need exponent 32768, one more than 16 bits hold. This case only sets
        // the flag, which Adjust tests after the call.
        if (-static_cast<korva_int32>(in_scale) > 32767)
        {
            invalid = 1;
            return;
        }
        // The sign comes off first so that digits are cut toward zero: -12.345 at scale 1 becomes
        // 12345 / 100 = 123 with exponent -1, then -12.3.
        const bool negative = (1 == NumCompareRegisterToZero(this));
        if (negative)
        {
            NumNegateRegister(this);
        }
        DivideMagnitude(static_cast<korva_uint32>(scale - in_scale));
        exponent = static_cast<korva_int16>(-in_scale);
        if (negative)
        {
            Negate();
        }
    }
    else if (in_scale > scale)
    {
        ExpandRegisterScale(this, static_cast<korva_uint16>(in_scale - scale));
    }
}

void TDWExactNumericType::Adjust(korva_uint16 in_precision, korva_int16 in_scale)
{
    // The scale goes first because it changes the number of digits compared with the precision
    // below.
    SetScale(in_scale);
    if (0 != invalid)
    {
        return;
    }
    const korva_uint16 precision = GetPrecision();
    if (precision <= in_precision)
    {
        return;
    }
    const bool negative = (1 == NumCompareRegisterToZero(this));
    if (negative)
    {
        NumNegateRegister(this);
    }
    // Excess digits are dropped from the low end and the exponent rises by the same count.
    // 12345.67 for precision 5 and scale 2 has 7 digits, so 1234567 / 100 leaves 12345 with
    // exponent 0, a smaller scale than requested.
    const korva_uint32 drop = precision - in_precision;
    DivideMagnitude(drop);
    exponent = static_cast<korva_int16>(exponent + drop);
    if (negative)
    {
        Negate();
    }
}
} // namespace Support
} // namespace Korva
