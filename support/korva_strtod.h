// Correctly rounded decimal text to double, independent of the C library and the locale.
#ifndef KORVA_SUPPORT_KORVA_STRTOD_H
#define KORVA_SUPPORT_KORVA_STRTOD_H

// Converts the number at the start of in_str (after blanks, optional sign, digits with an
// optional "." and exponent) to the nearest double, ties to even. out_end, when given,
// receives the position after the number, or in_str when there is none (the result is
// then +0.0). Overflow gives a signed infinity and underflow a signed zero; errno is
// never touched. Safe to call from several threads at once.
double korva_strtod(const char* in_str, char** out_end);

#endif
