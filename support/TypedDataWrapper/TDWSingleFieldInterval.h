// TDWSingleFieldInterval: a value of one of the single-field interval types YEAR, MONTH, DAY, HOUR and
// MINUTE: a count of the one unit (which unit is the type's business, not the value's) and a sign. A plain
// value whose memory image is its SQL_C_BINARY form. The fields are unsigned magnitudes with a separate sign
// flag; the value does not know its precisions, which callers pass where needed. Parsing, printing,
// comparison and arithmetic come from WholeIntervalT.
#ifndef KORVA_SUPPORT_TDWSINGLEFIELDINTERVAL_H
#define KORVA_SUPPORT_TDWSINGLEFIELDINTERVAL_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/WholeIntervalT.h"
#include "support/korva_wstring.h"

#include <cstddef>
#include <string>

namespace Korva
{
namespace Support
{
class TDWExactNumericType;

class TDWSingleFieldInterval : public WholeIntervalT<TDWSingleFieldInterval>
{
public:
    using WholeIntervalT<TDWSingleFieldInterval>::Set;
    using WholeIntervalT<TDWSingleFieldInterval>::operator*;

    // Zero, not negative.
    TDWSingleFieldInterval();

    // Stores the fields; an invalid value throws the class's error with the value's text. Zero is
    // made positive.
    TDWSingleFieldInterval(korva_uint32 in_value, bool in_isNegative);

    // Parses with the leading precision (the form interval literals use).
    TDWSingleFieldInterval(const korva_wstring& in_text, korva_uint32 in_leadingPrecision,
                           bool in_throwOnError);

    // Parse without precisions.
    TDWSingleFieldInterval(const korva_wstring& in_text, bool in_throwOnError);
    TDWSingleFieldInterval(const std::string& in_text, bool in_throwOnError);
    TDWSingleFieldInterval(const char* in_text, korva_uint32 in_length, bool in_throwOnError);
    TDWSingleFieldInterval(const char* in_text, bool in_throwOnError);

    // Parses and tests the leading precision. Rejected text throws when in_throwOnError is set, else
    // leaves the invalid marker; with the flag, a value beyond 999,999,999 (reachable only with a
    // leading precision above 9) throws with the value's text.
    void Set(const char* in_text, korva_uint32 in_length, korva_uint32 in_leadingPrecision,
             bool in_throwOnError);

    // The field limits (for fields that arrive separately).
    static bool Validate(korva_uint32 in_value);

    // Sum in place; the sign follows the larger magnitude and a zero result is positive. An
    // out-of-range sum throws "IntervalArithOverflow" and leaves the value unchanged.
    TDWSingleFieldInterval& operator+=(const TDWSingleFieldInterval& in_other);

    // Products; an invalid operand or an out-of-range result throws "IntervalArithOverflow", even
    // when the factor is zero.
    TDWSingleFieldInterval operator*(long long in_factor) const;
    TDWSingleFieldInterval operator*(unsigned long long in_factor) const;
    TDWSingleFieldInterval operator*(double in_factor) const;
    TDWSingleFieldInterval operator*(const TDWExactNumericType& in_factor) const;

    // The count of units, valid up to 999,999,999.
    korva_uint32 Value;
    bool IsNegative;

private:
    friend class IntervalValueT<TDWSingleFieldInterval>;
    static const IntervalShape SHAPE;
    static constexpr korva_uint32 TDWSingleFieldInterval::*FIELDS[] = {&TDWSingleFieldInterval::Value};
};

static_assert(sizeof(TDWSingleFieldInterval) == 8, "the binary form of TDWSingleFieldInterval is 8 bytes");
static_assert(offsetof(TDWSingleFieldInterval, IsNegative) == 4, "the sign follows the fields");

} // namespace Support
} // namespace Korva

#endif
