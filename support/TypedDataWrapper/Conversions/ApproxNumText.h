// The text of a float or double as the floating-point-to-text converters write it, with what
// they need to cut it: where the integer part ends and whether it is an exponent form or one of
// the fixed texts "NaN", "INFINITY" and "-INFINITY". Independent of the process locale.
#ifndef KORVA_SUPPORT_APPROXNUMTEXT_H
#define KORVA_SUPPORT_APPROXNUMTEXT_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
class ConversionResult;

class ApproxNumText
{
public:
    // 15 significant digits for a double, 7 for a float.
    explicit ApproxNumText(double in_value);
    explicit ApproxNumText(float in_value);

    // NUL-terminated.
    const char* Text() const { return m_text; }
    korva_uint32 Length() const { return m_length; }

    // Characters before the decimal point (sign included); the length when there is none.
    korva_uint32 PointPosition() const { return m_point; }

    // An exponent form is never cut: it fits whole or not at all.
    bool IsExponentForm() const { return m_exponent; }

    // "NaN", "INFINITY" or "-INFINITY".
    bool IsSpecial() const { return m_special; }

    // The results of a text that does not fit and of a cut text.
    static ConversionResult* OutOfRange();
    ConversionResult* Truncated() const;

    // in_result with a fractional truncation read as a text truncation (01004, the indicator
    // giving the whole text's length): digits cut from a number's text in an application's
    // buffer are cut characters.
    static ConversionResult* AsTextTruncation(ConversionResult* in_result);

private:
    void Classify();

    char m_text[25];
    korva_uint32 m_length;
    korva_uint32 m_point;
    bool m_exponent;
    bool m_special;
    // Below zero; negative zero is not.
    bool m_negative;
};
} // namespace Support
} // namespace Korva

#endif
