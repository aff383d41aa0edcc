// The integer-to-integer family of a pair of value types, from their two ranges: a copy for the
// same width and sign, no test when the target range holds the source range, else a test at the
// end (or ends) where the source can leave it. Every converter table picks its integer cells so.
#ifndef KORVA_SUPPORT_INTEGERCVTCHOICE_H
#define KORVA_SUPPORT_INTEGERCVTCHOICE_H

#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/IdentFixedLenCvt.h"
#include "support/TypedDataWrapper/NumToNumCvt.h"

#include <limits>
#include <type_traits>

namespace Korva
{
namespace Support
{
template <typename S, typename T> struct IntegerCvtChoice
{
private:
    typedef std::numeric_limits<typename ConverterStorage<S>::type> Source;
    typedef std::numeric_limits<typename ConverterStorage<T>::type> Target;

    static constexpr bool SAME =
        (Source::digits == Target::digits) && (Source::is_signed == Target::is_signed);
    static constexpr bool BELOW = IntegerLess(Source::min(), Target::min());
    static constexpr bool ABOVE = IntegerLess(Target::max(), Source::max());

public:
    typedef std::conditional_t<
        SAME, IdentFixedLenCvt<S>,
        std::conditional_t<BELOW, std::conditional_t<ABOVE, NumToNumRangeCvt<S, T>, NumToNumMinCvt<S, T>>,
                           std::conditional_t<ABOVE, NumToNumMaxCvt<S, T>, NumToNumCvt<S, T>>>>
        type;
};
} // namespace Support
} // namespace Korva

#endif
