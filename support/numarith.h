// Exact-decimal arithmetic on registers (TDWExactNumericType): plain C functions that never
// allocate, throw or log. A failure turns the register into the invalid register (invalid 1,
// exponent 0, value 0) or is reported by the result code.
#ifndef KORVA_SUPPORT_NUMARITH_H
#define KORVA_SUPPORT_NUMARITH_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
class TDWExactNumericType;
} // namespace Support
} // namespace Korva

extern "C"
{
    typedef Korva::Support::TDWExactNumericType NumRegister;

    // A = value x 10^exponent, valid.
    void NumConvertBIT32ToRegister(NumRegister* out_reg, korva_int16 in_exponent, korva_uint32 in_value);
    void NumConvertSBIT32ToRegister(NumRegister* out_reg, korva_int16 in_exponent, korva_int32 in_value);

    // A = the unsigned decimal integer in in_digits ('0'..'9' only) x 10^exponent.
    void NumConvertDigitStringToRegister(NumRegister* out_reg, korva_uint16 in_length,
                                         korva_int16 in_exponent, const char* in_digits);

    // 1 and the exact value (as much as fits); 0 and the invalid register for NaN or infinity.
    int NumConvertIEEEDBLToRegister(NumRegister* out_reg, const void* in_double);
    int NumConvertIEEESGLToRegister(NumRegister* out_reg, const void* in_single);

    // Writes exactly in_count digits of the magnitude, right-aligned (no sign, no point), and
    // the number of leading zeros; 1 when the source is valid.
    int NumConvertRegisterToDigitString(const NumRegister* in_reg, korva_uint16 in_count, char* out_buffer,
                                        korva_uint16* out_leadingZeros);

    // 1 and the integer part (truncated toward zero); 0 when out of range or invalid.
    int NumConvertRegisterToSBIT32(const NumRegister* in_reg, korva_int32* out_value);
    int NumConvertRegisterToBIT32(const NumRegister* in_reg, korva_uint32* out_value);
    int NumConvertRegisterToSBIT64(const NumRegister* in_reg, korva_int64* out_value);
    int NumConvertRegisterToBIT64(const NumRegister* in_reg, korva_uint64* out_value);

    // Always 1: the nearest double or float; the invalid flag is not looked at.
    int NumConvertRegisterToIEEEDBL(const NumRegister* in_reg, double* out_value);
    int NumConvertRegisterToIEEESGL(const NumRegister* in_reg, float* out_value);

    void NumAddRegisters(NumRegister* io_a, const NumRegister* in_b);
    void NumSubtractRegisters(NumRegister* io_a, const NumRegister* in_b);
    void NumMultiplyRegisters(NumRegister* io_a, const NumRegister* in_b);

    // A = A / B truncated toward zero, widened toward in_targetExponent; 0 for division by zero.
    int NumDivideRegisters(NumRegister* io_a, const NumRegister* in_b, korva_int16 in_targetExponent);

    // 1 if A < B, 2 if equal, 3 if A > B.
    int NumCompareRegisters(const NumRegister* in_a, const NumRegister* in_b);
    // 1 if negative, 2 if zero, 3 if positive.
    int NumCompareRegisterToZero(const NumRegister* in_a);

    void NumNegateRegister(NumRegister* io_a);

    // Rounds half away from zero to the target exponent; never widens.
    void NumRoundRegister(NumRegister* io_a, korva_int16 in_targetExponent);

    // Rescales toward zero to the target exponent, then keeps at most the low in_limit digits
    // (setting the invalid flag when high digits are dropped).
    void NumTruncateRegister(NumRegister* io_a, korva_uint16 in_limit, korva_int16 in_targetExponent);

    // Multiplies the words by 10^d and lowers the exponent by d (the value is unchanged).
    void ExpandRegisterScale(NumRegister* io_a, korva_uint16 in_digits);
    // Divides the words by 10^d toward zero and raises the exponent by d.
    void ContractRegisterScale(NumRegister* io_a, korva_uint16 in_digits);
    // A (>= 0) words divided by a non-zero divisor; the exponent is unchanged.
    void DivideRegisterByScalar(NumRegister* io_a, korva_uint16 in_divisor, korva_uint16* out_remainder);
}

#endif
