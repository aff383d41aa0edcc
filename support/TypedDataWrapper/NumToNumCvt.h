// Native number to native number, in all three directions. The four families share one shape
// and differ only in the range test their two widths call for, so they are one template with
// the test as a policy:
//   NumToNumCvt      every From value fits To, no test;
//   NumToNumMinCvt   signed into unsigned, only the lower end can be crossed;
//   NumToNumMaxCvt   unsigned into narrower or signed, only the upper end can be crossed;
//   NumToNumRangeCvt signed into narrower, both ends can be crossed.
#ifndef KORVA_SUPPORT_NUMTONUMCVT_H
#define KORVA_SUPPORT_NUMTONUMCVT_H

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"

#include <limits>

namespace Korva
{
namespace Support
{
// Exact comparison of two integers of any width and sign (std::cmp_less refuses char).
template <typename A, typename B> constexpr bool IntegerLess(A in_a, B in_b)
{
    constexpr bool aSigned = std::numeric_limits<A>::is_signed;
    constexpr bool bSigned = std::numeric_limits<B>::is_signed;
    if constexpr (aSigned && bSigned)
    {
        return static_cast<long long>(in_a) < static_cast<long long>(in_b);
    }
    else if constexpr (!aSigned && !bSigned)
    {
        return static_cast<unsigned long long>(in_a) < static_cast<unsigned long long>(in_b);
    }
    else if constexpr (aSigned)
    {
        return (in_a < 0) || (static_cast<unsigned long long>(in_a) < static_cast<unsigned long long>(in_b));
    }
    else
    {
        return (in_b >= 0) && (static_cast<unsigned long long>(in_a) < static_cast<unsigned long long>(in_b));
    }
}

// Range tests: null when the value fits To, else the out-of-range result. Comparisons are
// exact integer comparisons in the source's own signedness, the bounds themselves accepted.
struct NoRangeTest
{
    template <typename To, typename V> static ConversionResult* Check(V) { return nullptr; }
};

struct MinRangeTest
{
    template <typename To, typename V> static ConversionResult* Check(V in_value)
    {
        static_assert(std::numeric_limits<V>::is_signed, "only a signed source can lie below 0");
        return (in_value < 0) ? ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_TOO_SMALL)
                              : nullptr;
    }
};

struct MaxRangeTest
{
    template <typename To, typename V> static ConversionResult* Check(V in_value)
    {
        return IntegerLess(std::numeric_limits<To>::max(), in_value)
                   ? ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_TOO_LARGE)
                   : nullptr;
    }
};

struct BothEndsRangeTest
{
    template <typename To, typename V> static ConversionResult* Check(V in_value)
    {
        if (IntegerLess(in_value, std::numeric_limits<To>::min()))
        {
            return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_TOO_SMALL);
        }
        if (IntegerLess(std::numeric_limits<To>::max(), in_value))
        {
            return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_TOO_LARGE);
        }
        return nullptr;
    }
};

// in_sqlTargetLength: whether a SQL-side target gets its converted length; an application target
// always does. The length is written before the test, so it stands when the test fails.
template <typename From, typename To, typename RangeTest, bool in_sqlTargetLength>
class NumberCvt : public ISqlToCConverter, public ISqlToSqlConverter, public ICToSqlConverter
{
public:
    typedef typename ConverterStorage<From>::type FromValue;
    typedef typename ConverterStorage<To>::type ToValue;

    ~NumberCvt() override {}

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override
    {
        return Run(in_source, io_target, true);
    }

    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override
    {
        return Run(in_source, io_target, in_sqlTargetLength);
    }

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override
    {
        return Run(in_source, io_target, in_sqlTargetLength);
    }

private:
    template <typename Source, typename Target>
    static ConversionResult* Run(Source& in_source, Target& io_target, bool in_setLength)
    {
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        io_target.SetNull(false);
        if (in_setLength)
        {
            io_target.SetConvertedLength(ValueSize<To>());
        }
        const FromValue value = ReadValue<From>(in_source);
        if (ConversionResult* result = RangeTest::template Check<ToValue>(value))
        {
            return result;
        }
        WriteValue<To>(io_target, static_cast<ToValue>(value));
        return nullptr;
    }
};

template <typename From, typename To> using NumToNumCvt = NumberCvt<From, To, NoRangeTest, true>;
template <typename From, typename To> using NumToNumMinCvt = NumberCvt<From, To, MinRangeTest, true>;
// Leaves a SQL target's converted length alone; nothing reads it for a fixed-size SQL value.
template <typename From, typename To> using NumToNumMaxCvt = NumberCvt<From, To, MaxRangeTest, false>;
template <typename From, typename To> using NumToNumRangeCvt = NumberCvt<From, To, BothEndsRangeTest, true>;

// The range converters are built once, in their own source.
extern template class NumberCvt<short, char, BothEndsRangeTest, true>;
extern template class NumberCvt<short, signed char, BothEndsRangeTest, true>;
extern template class NumberCvt<short, unsigned char, BothEndsRangeTest, true>;
extern template class NumberCvt<int, char, BothEndsRangeTest, true>;
extern template class NumberCvt<int, signed char, BothEndsRangeTest, true>;
extern template class NumberCvt<int, unsigned char, BothEndsRangeTest, true>;
extern template class NumberCvt<int, short, BothEndsRangeTest, true>;
extern template class NumberCvt<int, unsigned short, BothEndsRangeTest, true>;
extern template class NumberCvt<long, char, BothEndsRangeTest, true>;
extern template class NumberCvt<long, unsigned char, BothEndsRangeTest, true>;
extern template class NumberCvt<long, short, BothEndsRangeTest, true>;
extern template class NumberCvt<long, unsigned short, BothEndsRangeTest, true>;
extern template class NumberCvt<long long, char, BothEndsRangeTest, true>;
extern template class NumberCvt<long long, signed char, BothEndsRangeTest, true>;
extern template class NumberCvt<long long, unsigned char, BothEndsRangeTest, true>;
extern template class NumberCvt<long long, short, BothEndsRangeTest, true>;
extern template class NumberCvt<long long, unsigned short, BothEndsRangeTest, true>;
extern template class NumberCvt<long long, int, BothEndsRangeTest, true>;
extern template class NumberCvt<long long, unsigned int, BothEndsRangeTest, true>;
extern template class NumberCvt<long long, long, BothEndsRangeTest, true>;
extern template class NumberCvt<long long, unsigned long, BothEndsRangeTest, true>;
} // namespace Support
} // namespace Korva

#endif
