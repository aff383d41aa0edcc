// Exact decimals into native numbers: range edges with their side, dropped fractions with their
// direction, scale and exponent, floating targets and the float range.
#include "ConverterTestValues.h"

#include "support/TypedDataWrapper/SENExactNumToNumCvt.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include <cmath>
#include <limits>
#include <string>

using namespace Korva::Support;

namespace
{
// Feeds decimal texts through the converter twice, once into an application buffer and once into a
// SQL value, and expects the same result code, converted length and number from both. The first
// two tests are tables of Check calls, one for each edge. The last test does without Check,
// because a null source must leave the target's length as it was.
template <typename T> using V = typename ConverterStorage<T>::type;

// in_code: -1 clean, 5 out of range (in_specifier its side), 9 fraction (in_specifier its direction).
template <typename T>
void Check(const std::string& in_text, int in_code, V<T> in_expected = 0, int in_specifier = 2)
{
    SCOPED_TRACE("value " + in_text);
    SENExactNumToNumCvt<T> converter;
    AutoPtr<SqlTypeMetadata> metadata = MakeSqlMetadata(SQL_NUMERIC);
    SqlFixedLengthType<TDWExactNumericType> source(metadata.Get());
    *static_cast<TDWExactNumericType*>(source.GetBuffer()) = TDWExactNumericType(in_text, true);
    // Only the detail that belongs to the expected code is passed on and the other stays 2:
    // "127.9" with code 9 and specifier 1 gives an overflow of 2 and a fraction of 1.
    const int overflow = (5 == in_code) ? in_specifier : 2;
    const int fraction = (9 == in_code) ? in_specifier : 2;

    AppValue app(SQL_C_BINARY, 8);
    Result toC(static_cast<ISqlToCConverter&>(converter).Convert(source, app.Data()));
    ExpectResult(toC, in_code, overflow, fraction);
    EXPECT_EQ(ValueSize<T>(), app.Data().GetConvertedLength());
    SqlNumber<T> target;
    Result toSql(static_cast<ISqlToSqlConverter&>(converter).Convert(source, target.Data()));
    ExpectResult(toSql, in_code, overflow, fraction);
    EXPECT_EQ(ValueSize<T>(), target.Data().GetConvertedLength());
    // The number is not compared after an out-of-range source; the length above is still expected
    // to be the full size of the type.
    if (5 != in_code)
    {
        EXPECT_EQ(in_expected, app.Get<T>());
        EXPECT_EQ(in_expected, target.Get());
    }
}
} // namespace

TEST(SENExactNumToNumCvt, IntegerTargets)
{
    // Fractions are cut toward zero: 127.9 becomes 127, below the source (1), while -128.5 becomes
    // -128, above it (0).
    Check<char>("127.9", 9, 127, 1);
    Check<char>("-128.5", 9, -128, 0);
    Check<char>("128", 5, 0, 0);
    Check<char>("-129", 5, 0, 1);
    Check<unsigned char>("255", CLEAN, 255);
    Check<unsigned char>("-1", 5, 0, 1);
    Check<short>("-32768", CLEAN, -32768);
    Check<unsigned short>("65536", 5, 0, 0);
    Check<unsigned int>("-0.5", 5, 0, 1);
    Check<unsigned int>("0.5", 9, 0, 1);
    Check<int>("1.00", CLEAN, 1);
    Check<int>("12e2", CLEAN, 1200);
    Check<int>("-2147483648", CLEAN, -2147483647 - 1);
    Check<int>("2147483648", 5, 0, 0);
    Check<long long>("-9223372036854775808", CLEAN, std::numeric_limits<long long>::min());
    Check<long long>("18446744073709551615", 5, 0, 0);
    Check<unsigned long long>("18446744073709551615", CLEAN, std::numeric_limits<unsigned long long>::max());
    // The same text counts as below the range for unsigned int above, but here it is cut to 0 with
    // a fraction reported.
    Check<unsigned long long>("-0.5", 9, 0, 0);
}

TEST(SENExactNumToNumCvt, FloatingTargets)
{
    Check<double>("0.1", CLEAN, 0.1);
    Check<double>("-2.5", CLEAN, -2.5);
    Check<float>("0.1", CLEAN, 0.1f);
    Check<float>("4e38", 5, 0, 0);
    Check<float>("-4e38", 5, 0, 1);
}

TEST(SENExactNumToNumCvt, NullSourceLeavesTheTarget)
{
    SENExactNumToNumCvt<int> converter;
    AutoPtr<SqlTypeMetadata> metadata = MakeSqlMetadata(SQL_DECIMAL);
    SqlFixedLengthType<TDWExactNumericType> source(metadata.Get());
    source.SetNull(true);
    AppValue app(SQL_C_SLONG);
    // 2 is not the size of an int, so a length written by the converter would show.
    app.Data().SetConvertedLength(2);
    EXPECT_EQ(nullptr, static_cast<ISqlToCConverter&>(converter).Convert(source, app.Data()));
    EXPECT_TRUE(app.Data().IsNull());
    EXPECT_EQ(2u, app.Data().GetConvertedLength());
}
