// Number-to-number converters: every family's range edges for each width and sign, in all three
// directions, the order of writes (converted length before the test, value only after it), the
// null protocol and the application's bind offset.
#include "ConverterTestValues.h"

#include "support/TypedDataWrapper/DoubleToSingleCvt.h"
#include "support/TypedDataWrapper/NumToNumCvt.h"

#include <cmath>
#include <limits>

using namespace Korva::Support;

namespace
{
template <typename T> using V = typename ConverterStorage<T>::type;

// No value size here reaches 99, so a length still at 99 shows that the converter didn't write it.
const korva_uint32 OLD_LENGTH = 99;

// Runs one value through the three directions of Cvt. in_code < 0: clean and in_expected
// written; otherwise the result's code and overflow specifier, and the target's value untouched.
// in_sqlLength: whether a SQL target gets its converted length.
template <typename Cvt, typename From, typename To>
void CheckAllDirections(V<From> in_value, int in_code, int in_overflow, V<To> in_expected,
                        bool in_sqlLength = true)
{
    Cvt converter;
    // Unary plus promotes the char types, so the trace prints -1 as a number and not as a
    // character.
    SCOPED_TRACE(testing::Message() << "value " << +in_value);
    {
        SqlNumber<From> source(in_value);
        AppValue target(SQL_C_BINARY, 8);
        // The target starts as null, so the check below proves that a non-null source clears the
        // flag, even when the value is refused.
        target.Data().SetNull(true);
        Result result(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data()));
        ExpectResult(result, in_code, in_overflow);
        EXPECT_FALSE(target.Data().IsNull());
        // An application target gets its converted length whether or not the value is refused, and
        // whatever in_sqlLength says.
        EXPECT_EQ(ValueSize<To>(), target.Data().GetConvertedLength());
        if (in_code < 0)
        {
            EXPECT_EQ(in_expected, target.Get<To>());
        }
        // Nothing before the offset or beyond the value is written.
        for (size_t i = 0; i < 8; ++i)
        {
            EXPECT_EQ(AppValue::GUARD, target.Raw()[i]);
        }
        // After a clean result the check starts behind the value, for a short at byte 10; after a
        // refused one it starts at 8, so the value's own bytes must be untouched as well.
        for (size_t i = 8 + (in_code < 0 ? ValueSize<To>() : 0); i < 40; ++i)
        {
            EXPECT_EQ(AppValue::GUARD, target.Raw()[i]);
        }
    }
    // 0x5A is 90, which fits even a signed char, so the old value survives the cast for each
    // target type.
    const V<To> old = static_cast<V<To>>(0x5A);
    {
        SqlNumber<From> source(in_value);
        SqlNumber<To> target(old);
        target.Data().SetConvertedLength(OLD_LENGTH);
        Result result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
        ExpectResult(result, in_code, in_overflow);
        EXPECT_EQ(in_code < 0 ? in_expected : old, target.Get());
        // The length is expected even when the value was refused, since it's written before the
        // range test. With in_sqlLength false it must stay at 99, even for a clean conversion.
        EXPECT_EQ(in_sqlLength ? ValueSize<To>() : OLD_LENGTH, target.Data().GetConvertedLength());
    }
    {
        AppValue source(SQL_C_BINARY, 8);
        source.Set<From>(in_value);
        SqlNumber<To> target(old);
        target.Data().SetConvertedLength(OLD_LENGTH);
        Result result(static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
        ExpectResult(result, in_code, in_overflow);
        EXPECT_EQ(in_code < 0 ? in_expected : old, target.Get());
        EXPECT_EQ(in_sqlLength ? ValueSize<To>() : OLD_LENGTH, target.Data().GetConvertedLength());
    }
}

template <typename From, typename To> void Fits(V<From> in_value, V<To> in_expected)
{
    CheckAllDirections<NumToNumCvt<From, To>, From, To>(in_value, -1, 2, in_expected);
}

template <typename From, typename To> void Min(V<From> in_value, bool in_fits)
{
    // For a refused value the cast gives a wrapped number, such as 65535 for -1 as unsigned short,
    // but CheckAllDirections ignores it unless the result is clean.
    CheckAllDirections<NumToNumMinCvt<From, To>, From, To>(in_value, in_fits ? -1 : 5, 1,
                                                           static_cast<V<To>>(in_value));
}

template <typename From, typename To> void Max(V<From> in_value, bool in_fits)
{
    // 0 marks a value above the range. The last argument says that this family leaves a SQL
    // target's converted length alone.
    CheckAllDirections<NumToNumMaxCvt<From, To>, From, To>(in_value, in_fits ? -1 : 5, 0,
                                                           static_cast<V<To>>(in_value), false);
}

// in_overflow: 0 above, 1 below, -1 fits.
template <typename From, typename To> void Range(V<From> in_value, int in_overflow)
{
    // One parameter carries both facts: -1 means clean, while 0 or 1 means code 5 with that
    // specifier.
    CheckAllDirections<NumToNumRangeCvt<From, To>, From, To>(in_value, in_overflow < 0 ? -1 : 5, in_overflow,
                                                             static_cast<V<To>>(in_value));
}

// A null source leaves every other field of the target alone.
template <typename Cvt, typename From, typename To> void CheckNullSource()
{
    Cvt converter;
    // The value 1 sits behind the null flag, so a converter that ignored the flag would overwrite
    // the guard or the 7 below.
    SqlNumber<From> source(1);
    source.Data().SetNull(true);
    AppValue app(SQL_C_BINARY);
    app.Data().SetConvertedLength(4);
    EXPECT_EQ(nullptr, static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), app.Data()));
    EXPECT_TRUE(app.Data().IsNull());
    EXPECT_EQ(4u, app.Data().GetConvertedLength());
    EXPECT_EQ(AppValue::GUARD, app.Raw()[0]);

    SqlNumber<To> target(7);
    target.Data().SetConvertedLength(OLD_LENGTH);
    EXPECT_EQ(nullptr, static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
    EXPECT_TRUE(target.Data().IsNull());
    EXPECT_EQ(OLD_LENGTH, target.Data().GetConvertedLength());
    EXPECT_EQ(7, target.Get());

    AppValue appSource(SQL_C_BINARY);
    appSource.Data().SetNull(true);
    // The previous step left the target null; without this reset the last null check would pass
    // even if the converter did nothing.
    target.Data().SetNull(false);
    EXPECT_EQ(nullptr, static_cast<ICToSqlConverter&>(converter).Convert(appSource.Data(), target.Data()));
    EXPECT_TRUE(target.Data().IsNull());
    EXPECT_EQ(OLD_LENGTH, target.Data().GetConvertedLength());
}
} // namespace

TEST(NumToNumCvt, WidensKeepingTheValue)
{
    // Signed sources must extend the sign: -1 stays -1 and doesn't become 255, while unsigned char
    // 255 stays 255 and doesn't become -1.
    Fits<char, short>(-1, -1);
    Fits<char, long long>(-1, -1);
    Fits<unsigned char, short>(255, 255);
    Fits<unsigned char, unsigned long long>(255, 255);
    Fits<signed char, long long>(-128, -128);
    Fits<short, long>(-32768, -32768);
    Fits<unsigned short, unsigned long>(65535, 65535);
    Fits<int, long long>(std::numeric_limits<int>::min(), std::numeric_limits<int>::min());
    Fits<unsigned int, long long>(4294967295u, 4294967295ll);
    Fits<unsigned int, unsigned long long>(4294967295u, 4294967295ull);
    Fits<long, long long>(-2147483647 - 1, -2147483648ll);
    Fits<unsigned long, unsigned long long>(4294967295u, 4294967295ull);
    Fits<char, double>(-128, -128.0);
    // 0.1f is slightly off 0.1, and widening keeps that exact float value, so the expected double
    // is cast from the float.
    Fits<float, double>(0.1f, static_cast<double>(0.1f));
}

TEST(NumToNumCvt, IntegersBecomeTheNearestFloatingValue)
{
    // 2 to the 64th minus 1 needs 64 bits and a double has 53, so it rounds up to 2 to the 64th.
    // Going through a signed 64-bit value would give -1.
    Fits<unsigned long long, double>(18446744073709551615ull, 18446744073709551616.0);
    Fits<unsigned long long, double>(9223372036854775808ull, 9223372036854775808.0);
    // 16777217 is 2 to the 24th plus 1, halfway between two floats; the tie goes to the even one,
    // 16777216.
    Fits<long long, float>(16777217, 16777216.0f);
    Fits<int, float>(16777217, 16777216.0f);
    Fits<int, float>(2147483647, 2147483648.0f);
    Fits<unsigned int, float>(4294967295u, 4294967296.0f);
    Fits<unsigned int, double>(4294967295u, 4294967295.0);
}

TEST(NumToNumMinCvt, RefusesOnlyNegativeValues)
{
    // The targets are unsigned and no narrower than the source, so only the sign can put a value
    // out of range.
    Min<short, unsigned short>(0, true);
    Min<short, unsigned short>(32767, true);
    Min<short, unsigned short>(-1, false);
    Min<int, unsigned int>(0, true);
    Min<int, unsigned int>(-1, false);
    Min<char, unsigned char>(127, true);
    Min<char, unsigned long long>(-128, false);
    Min<char, unsigned long long>(127, true);
    Min<signed char, unsigned char>(-1, false);
    Min<long, unsigned int>(-2147483647 - 1, false);
    Min<long, unsigned long long>(2147483647, true);
    Min<long long, unsigned long long>(std::numeric_limits<long long>::min(), false);
    Min<long long, unsigned long long>(std::numeric_limits<long long>::max(), true);
}

TEST(NumToNumMaxCvt, RefusesValuesAboveTheTargetMaximum)
{
    // An unsigned source can't be below the range, so only the upper edge is tested: the largest
    // value that fits and the next one.
    Max<unsigned char, signed char>(127, true);
    Max<unsigned char, signed char>(128, false);
    Max<unsigned short, signed char>(127, true);
    Max<unsigned short, signed char>(128, false);
    Max<unsigned short, short>(32767, true);
    Max<unsigned short, short>(32768, false);
    Max<unsigned int, unsigned char>(255, true);
    Max<unsigned int, unsigned char>(256, false);
    Max<unsigned int, unsigned short>(65535, true);
    Max<unsigned int, unsigned short>(65536, false);
    Max<unsigned int, int>(2147483647u, true);
    Max<unsigned int, int>(2147483648u, false);
    Max<unsigned int, long>(2147483648u, false);
    Max<unsigned long, int>(2147483648u, false);
    Max<unsigned long long, unsigned int>(4294967295ull, true);
    Max<unsigned long long, unsigned int>(4294967296ull, false);
    Max<unsigned long long, unsigned long>(4294967295ull, true);
    Max<unsigned long long, unsigned long>(4294967296ull, false);
    // Upper half 1, lower half 5: compared over the full width.
    Max<unsigned long long, long>((1ull << 32) + 5, false);
    Max<unsigned long long, long long>(9223372036854775807ull, true);
    Max<unsigned long long, long long>(9223372036854775808ull, false);
}

TEST(NumToNumRangeCvt, RefusesBothEnds)
{
    // For a signed char 127 and -128 still fit, 128 is refused as above (0) and -129 as below (1).
    Range<short, signed char>(127, -1);
    Range<short, signed char>(-128, -1);
    Range<short, signed char>(128, 0);
    Range<short, signed char>(-129, 1);
    Range<short, unsigned char>(255, -1);
    Range<short, unsigned char>(256, 0);
    Range<short, unsigned char>(-1, 1);
    Range<int, unsigned short>(0, -1);
    Range<int, unsigned short>(65535, -1);
    Range<int, unsigned short>(65536, 0);
    Range<int, unsigned short>(-1, 1);
    Range<int, short>(-32768, -1);
    Range<int, short>(-32769, 1);
    Range<long, unsigned char>(256, 0);
    Range<long, short>(32768, 0);
    Range<long long, unsigned int>(4294967295ll, -1);
    // The low 32 bits of 4294967296 are zero, so a test on the truncated value would accept it.
    Range<long long, unsigned int>(4294967296ll, 0);
    // The comparison must be signed: read as unsigned, -1 would be the largest value and be
    // reported as above instead of below.
    Range<long long, unsigned int>(-1, 1);
    Range<long long, long>(-2147483648ll, -1);
    Range<long long, long>(2147483647ll, -1);
    Range<long long, long>(-2147483649ll, 1);
    Range<long long, long>(2147483648ll, 0);
    Range<long long, unsigned long>(4294967296ll, 0);
    Range<long long, int>(std::numeric_limits<long long>::min(), 1);
}

TEST(NumToNumCvt, NullSourceOnlySetsTheTargetNull)
{
    CheckNullSource<NumToNumCvt<char, short>, char, short>();
    CheckNullSource<NumToNumMinCvt<int, unsigned int>, int, unsigned int>();
    CheckNullSource<NumToNumMaxCvt<unsigned int, int>, unsigned int, int>();
    CheckNullSource<NumToNumRangeCvt<long long, int>, long long, int>();
    CheckNullSource<DoubleToSingleCvt, double, float>();
}

// A converter that counts its own destructions, to be deleted through an interface pointer.
template <typename Converter> class DestructionCounted : public Converter
{
public:
    explicit DestructionCounted(int& io_count) : m_count(io_count) {}
    // The override keyword compiles only if a destructor in the base classes is virtual.
    ~DestructionCounted() override { ++m_count; }

private:
    // Held by reference because the object is gone when the test reads the count; the caller's
    // variable must outlive it.
    int& m_count;
};

TEST(NumToNumCvt, DeletedThroughAnyInterface)
{
    // Deleting through each interface runs the converter's own destructor.
    int destroyed = 0;
    // Each interface is a separate base, so each needs a virtual destructor for a delete through
    // it to be defined. The count rises by one per delete: 1, 2, 3.
    ISqlToCConverter* a = new DestructionCounted<NumToNumMaxCvt<unsigned int, int>>(destroyed);
    delete a;
    EXPECT_EQ(1, destroyed);
    ISqlToSqlConverter* b = new DestructionCounted<NumToNumRangeCvt<int, short>>(destroyed);
    delete b;
    EXPECT_EQ(2, destroyed);
    ICToSqlConverter* c = new DestructionCounted<NumToNumCvt<int, double>>(destroyed);
    delete c;
    EXPECT_EQ(3, destroyed);
}

namespace
{
// Double to float in all three directions: the rounded float is written whatever the test finds.
void Narrow(double in_value, int in_overflow, float in_expected)
{
    SCOPED_TRACE(testing::Message() << "value " << in_value);
    DoubleToSingleCvt converter;
    const int code = (in_overflow < 0) ? -1 : 5;
    auto check = [&](float in_written)
    {
        if (std::isnan(in_expected))
        {
            EXPECT_TRUE(std::isnan(in_written));
        }
        else
        {
            EXPECT_EQ(in_expected, in_written);
            // Equality holds between 0.0f and -0.0f, so the sign bit is compared separately; the
            // -1e-50 case depends on it.
            EXPECT_EQ(std::signbit(in_expected), std::signbit(in_written));
        }
    };
    {
        SqlNumber<double> source(in_value);
        AppValue target(SQL_C_FLOAT, 4);
        Result result(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data()));
        ExpectResult(result, code, in_overflow);
        // Checked without a look at the code: unlike the integer families above, this converter
        // stores the float even when it reports 5.
        check(target.Get<float>());
        EXPECT_EQ(4u, target.Data().GetConvertedLength());
    }
    {
        SqlNumber<double> source(in_value);
        SqlNumber<float> target;
        Result result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
        ExpectResult(result, code, in_overflow);
        check(target.Get());
        EXPECT_EQ(4u, target.Data().GetConvertedLength());
    }
    {
        AppValue source(SQL_C_DOUBLE, 4);
        source.Set<double>(in_value);
        SqlNumber<float> target;
        Result result(static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
        ExpectResult(result, code, in_overflow);
        check(target.Get());
        EXPECT_EQ(4u, target.Data().GetConvertedLength());
    }
}
} // namespace

TEST(DoubleToSingleCvt, RoundsAndTestsTheFloatRange)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float largest = std::numeric_limits<float>::max();
    Narrow(1.5, -1, 1.5f);
    Narrow(0.1, -1, 0.1f);
    // Values too small for a float become zero with the sign kept, and that isn't reported.
    Narrow(1e-50, -1, 0.0f);
    Narrow(-1e-50, -1, -0.0f);
    Narrow(3.4028234663852886e38, -1, largest);
    // This double rounds to the largest float, but lies just above it. The result is still code 5,
    // so the test looks at the double and not at the rounded float.
    Narrow(3.4028235e38, 0, largest);
    Narrow(-3.4028235e38, 1, -largest);
    Narrow(1e39, 0, inf);
    Narrow(-1e39, 1, -inf);
    Narrow(std::numeric_limits<double>::infinity(), 0, inf);
    Narrow(-std::numeric_limits<double>::infinity(), 1, -inf);
    // NaN is neither above nor below the range, so it passes as clean.
    Narrow(std::nan(""), -1, std::nanf(""));
}
