// Fast decimal formatting of integers and doubles into caller buffers, without allocation.
#ifndef KORVA_SUPPORT_MODP_NUMTOA_H
#define KORVA_SUPPORT_MODP_NUMTOA_H

#include "support/KorvaTypes.h"

// Writes in_value with at most in_precision significant digits (capped at 15) and a
// terminating NUL; returns the character count without the NUL. The buffer needs 23 bytes.
// Plain notation from 10^-precision to 2147483647, exponent notation beyond.
int modp_dtoa3(double in_value, char* out_str, korva_uint16 in_precision);

// Write the decimal digits of the value, "-" first when negative, and a NUL (up to 21 bytes).
void modp_itoa10(korva_int32 in_value, char* out_str);
void modp_uitoa10(korva_uint32 in_value, char* out_str);
void modp_litoa10(korva_int64 in_value, char* out_str);
void modp_ulitoa10(korva_uint64 in_value, char* out_str);

#endif
