// Floating point into integers: exact range edges for each width and sign from float and double,
// truncation toward zero with its warning when fetching or casting and silently for an input
// value, infinities, negative zero and NaN.
#include "ConverterTestValues.h"

#include "support/TypedDataWrapper/ApproxNumToNumCvt.h"

#include <cmath>
#include <limits>

using namespace Korva::Support;

namespace
{
// The type in which a target value is held, looked up from To. The cases below hold long and
// unsigned long to the 32-bit range whatever the platform's own width.
template <typename T> using V = typename ConverterStorage<T>::type;

// in_overflow: 0 above, 1 below, -1 in range. in_fraction: the fraction specifier of the fetch
// and cast directions, -1 for none. The input direction never reports a fraction.
template <typename From, typename To>
void Check(From in_value, int in_overflow, V<To> in_expected = 0, int in_fraction = CLEAN)
{
    SCOPED_TRACE(testing::Message() << "value " << in_value);
    ApproxNumToNumCvt<From, To> converter;
    // A value that fits every target type, down to the 8-bit ones, so an untouched target can be
    // recognised.
    const V<To> old = 0x5A;
    // Out of range wins over a lost fraction. For 126.9 into char the expected code is 9 with
    // overflow 2 and fraction 1; for 127.5 it is 5 with overflow 0 and fraction 2. The 2 means
    // that no side is reported.
    const int code = (in_overflow >= 0) ? 5 : ((in_fraction >= 0) ? 9 : CLEAN);
    const int overflow = (in_overflow >= 0) ? in_overflow : 2;
    const int fraction = (in_overflow < 0 && in_fraction >= 0) ? in_fraction : 2;
    {
        SqlNumber<From> source(in_value);
        AppValue target(SQL_C_BINARY, 8);
        Result result(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data()));
        ExpectResult(result, code, overflow, fraction);
        // The length is set even when the value is out of range and nothing is written.
        EXPECT_EQ(ValueSize<To>(), target.Data().GetConvertedLength());
        EXPECT_FALSE(target.Data().IsNull());
        if (in_overflow < 0)
        {
            EXPECT_EQ(in_expected, target.Get<To>());
        }
        else
        {
            EXPECT_EQ(AppValue::GUARD, target.Raw()[8]);
        }
    }
    {
        SqlNumber<From> source(in_value);
        SqlNumber<To> target(old);
        Result result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
        ExpectResult(result, code, overflow, fraction);
        // An out-of-range value leaves the old target value in place.
        EXPECT_EQ(in_overflow < 0 ? in_expected : old, target.Get());
        EXPECT_EQ(ValueSize<To>(), target.Data().GetConvertedLength());
    }
    {
        AppValue source(SQL_C_BINARY, 8);
        source.Set<From>(in_value);
        SqlNumber<To> target(old);
        // Unlike the two directions above, this one must leave the converted length alone, so 99
        // has to survive both success and failure.
        target.Data().SetConvertedLength(99);
        Result result(static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
        // No fraction is passed on here: 126.9 gives 126 and a clean result.
        ExpectResult(result, (in_overflow >= 0) ? 5 : CLEAN, overflow);
        EXPECT_EQ(in_overflow < 0 ? in_expected : old, target.Get());
        EXPECT_EQ(99u, target.Data().GetConvertedLength());
    }
}

// ABOVE and BELOW name the side of the range that was missed. UP and DOWN name the way the value
// moved when its fraction was dropped: 126.9 to 126 is DOWN, -127.5 to -127 is UP. The numbers
// coincide, but they go into different parameters of Check.
const int ABOVE = 0;
const int BELOW = 1;
const int UP = 0;
const int DOWN = 1;
} // namespace

TEST(ApproxNumToNumCvt, EightBitEdges)
{
    Check<double, char>(127.0, CLEAN, 127);
    // The value itself is compared with the range, not its truncated form: 127.5 would truncate to
    // 127 and is still refused.
    Check<double, char>(127.5, ABOVE);
    Check<double, char>(127.9, ABOVE);
    Check<double, char>(-128.0, CLEAN, -128);
    Check<double, char>(-128.1, BELOW);
    Check<double, char>(126.9, CLEAN, 126, DOWN);
    Check<double, char>(-127.5, CLEAN, -127, UP);
    Check<double, char>(-0.5, CLEAN, 0, UP);
    Check<float, signed char>(127.0f, CLEAN, 127);
    Check<float, signed char>(-128.5f, BELOW);
    Check<double, unsigned char>(255.0, CLEAN, 255);
    Check<double, unsigned char>(255.5, ABOVE);
    // Truncation would give 0, but any value below zero is out of range for an unsigned target.
    // Negative zero, on the next line, equals zero and passes.
    Check<double, unsigned char>(-0.5, BELOW);
    Check<double, unsigned char>(-0.0, CLEAN, 0);
    Check<double, unsigned char>(0.999, CLEAN, 0, DOWN);
}

TEST(ApproxNumToNumCvt, SixteenBitEdges)
{
    Check<double, short>(32767.0, CLEAN, 32767);
    Check<double, short>(32767.5, ABOVE);
    Check<double, short>(-32768.0, CLEAN, -32768);
    Check<double, short>(-32768.5, BELOW);
    Check<float, unsigned short>(65535.0f, CLEAN, 65535);
    Check<float, unsigned short>(65535.5f, ABOVE);
    Check<float, unsigned short>(-1.0f, BELOW);
}

TEST(ApproxNumToNumCvt, ThirtyTwoBitEdges)
{
    Check<double, int>(2147483647.0, CLEAN, 2147483647);
    Check<double, int>(2147483647.5, ABOVE);
    // Written as a subtraction because 2147483648 does not fit an int literal.
    Check<double, int>(-2147483648.0, CLEAN, -2147483647 - 1);
    Check<double, int>(-2147483648.5, BELOW);
    Check<double, int>(2.5, CLEAN, 2, DOWN);
    Check<double, int>(-2.5, CLEAN, -2, UP);
    Check<double, long>(2.75, CLEAN, 2, DOWN);
    Check<double, long>(-2.75, CLEAN, -2, UP);
    // The largest int has no exact float and rounds up to this value, so a limit converted to
    // float and compared with "greater than" would let it through. The largest float that fits is
    // 2147483520, which is 128 lower.
    Check<float, int>(2147483648.0f, ABOVE);
    Check<float, int>(2147483520.0f, CLEAN, 2147483520);
    Check<float, long>(-2147483648.0f, CLEAN, -2147483647 - 1);
    Check<double, unsigned int>(4294967295.0, CLEAN, 4294967295u);
    Check<double, unsigned int>(4294967295.5, ABOVE);
    Check<double, unsigned long>(-0.5, BELOW);
    // This would fit a 64-bit unsigned long, but the type is treated as 32 bits wide.
    Check<float, unsigned long>(4294967296.0f, ABOVE);
    Check<float, unsigned int>(4294967040.0f, CLEAN, 4294967040u);
}

TEST(ApproxNumToNumCvt, SixtyFourBitEdges)
{
    // The largest long long likewise rounds up to 2^63 as a double, so 2^63 itself must be
    // refused. The double just below it is 1024 lower and fits.
    Check<double, long long>(9223372036854775808.0, ABOVE);
    Check<double, long long>(std::nextafter(9223372036854775808.0, 0.0), CLEAN, 9223372036854774784ll);
    Check<double, long long>(-9223372036854775808.0, CLEAN, std::numeric_limits<long long>::min());
    Check<double, long long>(std::nextafter(-9223372036854775808.0, -1e300), BELOW);
    Check<float, long long>(9223372036854775808.0f, ABOVE);
    Check<double, unsigned long long>(9223372036854775808.0, CLEAN, 9223372036854775808ull);
    // The last double below 2^64 is 2048 lower and must convert exactly.
    Check<double, unsigned long long>(std::nextafter(18446744073709551616.0, 0.0), CLEAN,
                                      18446744073709549568ull);
    Check<double, unsigned long long>(18446744073709551616.0, ABOVE);
    Check<float, unsigned long long>(-0.5f, BELOW);
}

TEST(ApproxNumToNumCvt, Infinities)
{
    // Infinities report a side, which NaN cannot.
    Check<double, int>(std::numeric_limits<double>::infinity(), ABOVE);
    Check<double, int>(-std::numeric_limits<double>::infinity(), BELOW);
    Check<float, unsigned long long>(std::numeric_limits<float>::infinity(), ABOVE);
    Check<float, char>(-std::numeric_limits<float>::infinity(), BELOW);
}

// NaN has no integer: out of range without a side in every direction, and nothing is written.
TEST(ApproxNumToNumCvt, NaNIsOutOfRange)
{
    ApproxNumToNumCvt<double, int> converter;
    SqlNumber<double> source(std::nan(""));
    SqlNumber<int> target(7);
    Result toSql(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
    ExpectResult(toSql, 5, 2, 2, "NumericValOutOfRange");
    EXPECT_EQ(7, target.Get());
    AppValue app(SQL_C_SLONG);
    Result toC(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), app.Data()));
    ExpectResult(toC, 5, 2, 2);
    AppValue input(SQL_C_DOUBLE);
    input.Set<double>(std::nan(""));
    Result fromC(static_cast<ICToSqlConverter&>(converter).Convert(input.Data(), target.Data()));
    ExpectResult(fromC, 5, 2, 2);
    EXPECT_EQ(7, target.Get());
}

TEST(ApproxNumToNumCvt, NullSourceLeavesTheTarget)
{
    ApproxNumToNumCvt<float, short> converter;
    // Converting 1.5 to an integer would report a lost fraction, so the null result below also
    // shows that the value was never converted.
    SqlNumber<float> source(1.5f);
    source.Data().SetNull(true);
    AppValue target(SQL_C_SSHORT);
    target.Data().SetConvertedLength(4);
    EXPECT_EQ(nullptr, static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data()));
    EXPECT_TRUE(target.Data().IsNull());
    EXPECT_EQ(4u, target.Data().GetConvertedLength());
    EXPECT_EQ(AppValue::GUARD, target.Raw()[0]);
}
