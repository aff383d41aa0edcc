/*
 * Implements an interval that is one count plus a sign, mostly by handing work to the base
 * template and adding checks around it. The multiplications defined here first reject an invalid
 * operand and then call the base operator; addition calls the base first and settles the sign
 * afterwards. The text constructors zero the fields and go through Set, whose precision form adds
 * a last range check.
 */
#include "support/TypedDataWrapper/TDWSingleFieldInterval.h"

#include "support/TypedDataWrapper/TDWExactNumericType.h"

namespace Korva
{
namespace Support
{
// One whole field without a fraction. No limit from a larger unit applies, so 90 is valid whether
// the caller counts minutes or days.
const IntervalShape TDWSingleFieldInterval::SHAPE = {
    1, {0, 0, 0, 0}, false, "", 0, SI_ERR_INVALID_SINGLE_FIELD_INTERVAL_VALUE, true, true};

namespace
{
// A product of an invalid value is an overflow even when the factor is zero.
void CheckFactorOperand(const TDWSingleFieldInterval& in_value)
{
    if (!in_value.IsValid())
    {
        IntervalUtilities::Throw(SI_ERR_INTERVAL_ARITH_OVERFLOW, "*");
    }
}
} // namespace

TDWSingleFieldInterval::TDWSingleFieldInterval() : Value(0), IsNegative(false) {}

TDWSingleFieldInterval::TDWSingleFieldInterval(korva_uint32 in_value, bool in_isNegative)
    : Value(in_value), IsNegative(in_isNegative)
{
    // Reads the fields just stored, so it cannot move ahead of the initializers; a count of 0
    // passed as negative ends up positive.
    CheckFields();
}

TDWSingleFieldInterval::TDWSingleFieldInterval(const korva_wstring& in_text, korva_uint32 in_leadingPrecision,
                                               bool in_throwOnError)
    : TDWSingleFieldInterval()
{
    const std::string text = in_text.GetAsPlatformString();
    Set(text.data(), static_cast<korva_uint32>(text.size()), in_leadingPrecision, in_throwOnError);
}

TDWSingleFieldInterval::TDWSingleFieldInterval(const korva_wstring& in_text, bool in_throwOnError)
    : TDWSingleFieldInterval()
{
    Set(in_text, in_throwOnError);
}

TDWSingleFieldInterval::TDWSingleFieldInterval(const std::string& in_text, bool in_throwOnError)
    : TDWSingleFieldInterval()
{
    Set(in_text, in_throwOnError);
}

TDWSingleFieldInterval::TDWSingleFieldInterval(const char* in_text, korva_uint32 in_length,
                                               bool in_throwOnError)
    : TDWSingleFieldInterval()
{
    Set(in_text, in_length, in_throwOnError);
}

TDWSingleFieldInterval::TDWSingleFieldInterval(const char* in_text, bool in_throwOnError)
    : TDWSingleFieldInterval()
{
    Set(in_text, in_throwOnError);
}

void TDWSingleFieldInterval::Set(const char* in_text, korva_uint32 in_length,
                                 korva_uint32 in_leadingPrecision, bool in_throwOnError)
{
    Parse(in_text, in_length, true, in_leadingPrecision, 0, in_throwOnError, false);
    // Reachable only with a leading precision above 9; the parameter is the value, not the text.
    if (in_throwOnError && !IsValid())
    {
        // Without the flag nothing is thrown here, and the caller has to ask IsValid.
        IntervalUtilities::Throw(SHAPE.m_invalidKey, ToString());
    }
}

bool TDWSingleFieldInterval::Validate(korva_uint32 in_value)
{
    const korva_uint64 values[] = {in_value};
    return IntervalUtilities::IsValid(SHAPE, values);
}

TDWSingleFieldInterval& TDWSingleFieldInterval::operator+=(const TDWSingleFieldInterval& in_other)
{
    WholeIntervalT::operator+=(in_other);
    // 5 plus -5 gives 0, and whatever sign the base left is cleared so that no negative zero
    // remains. If the base throws, this step is not reached.
    if (0 == Value)
    {
        IsNegative = false;
    }
    return *this;
}

TDWSingleFieldInterval TDWSingleFieldInterval::operator*(long long in_factor) const
{
    // The operand is tested before the base call because a factor of 0 could turn an out-of-range
    // count into a valid product of 0.
    CheckFactorOperand(*this);
    return WholeIntervalT::operator*(in_factor);
}

TDWSingleFieldInterval TDWSingleFieldInterval::operator*(unsigned long long in_factor) const
{
    CheckFactorOperand(*this);
    return WholeIntervalT::operator*(in_factor);
}

TDWSingleFieldInterval TDWSingleFieldInterval::operator*(double in_factor) const
{
    CheckFactorOperand(*this);
    return WholeIntervalT::operator*(in_factor);
}

TDWSingleFieldInterval TDWSingleFieldInterval::operator*(const TDWExactNumericType& in_factor) const
{
    CheckFactorOperand(*this);
    return WholeIntervalT::operator*(in_factor);
}

} // namespace Support
} // namespace Korva
