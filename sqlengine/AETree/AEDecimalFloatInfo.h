// The parts of a decimal or floating-point number's text, as AENumParser reads them.
#ifndef KORVA_SQLENGINE_AEDECIMALFLOATINFO_H
#define KORVA_SQLENGINE_AEDECIMALFLOATINFO_H

#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace SQLEngine
{
// A plain record; counts and the exponent are not checked for overflow.
struct AEDecimalFloatInfo
{
    AEDecimalFloatInfo()
        : m_integerDigits(L""), m_integerDigitCount(0), m_fractionDigits(L""), m_fractionDigitCount(0),
          m_exponent(0), m_isNegative(false), m_precision(0)
    {
    }

    // The digits before the decimal point, without leading zeros.
    Support::korva_wstring m_integerDigits;
    korva_uint16 m_integerDigitCount;

    // The digits after the decimal point as written; trailing zeros stay in the text.
    Support::korva_wstring m_fractionDigits;

    // The fraction digits without the trailing zeros: the scale.
    korva_uint16 m_fractionDigitCount;

    // The value after E or e, with its sign.
    korva_int16 m_exponent;

    bool m_isNegative;

    // Integer digit count + fraction digit count.
    korva_uint16 m_precision;
};
} // namespace SQLEngine
} // namespace Korva

#endif
