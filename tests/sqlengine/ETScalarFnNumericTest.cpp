// The numeric scalar functions, driven through the factory on literal arguments: the floating
// functions with their domain checks, ABS, SIGN, CEILING and FLOOR per value type, MOD with its
// zero test and signs, ROUND and TRUNCATE on exact, floating and integer values.
#include "ScalarFnTestSupport.h"

#include "sqlengine/ETree/Value/ScalarFn/ETMathFn.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace ZEVO_UNITY_ID
{
using namespace Korva;
using namespace Korva::SQLEngine;
using namespace Korva::ScalarFnTest;

namespace
{
// Checks numeric results as exact text, so a lost digit, a wrong scale or the sign of a zero shows
// up as a failure. Rows made by Ok and Fails go through one parameterized test, which hands them
// to RunCase and expects an empty string back. The small helpers below fix the SQL type,
// signedness and scale of an argument, so that one function can be tried on several value types.
// Random values have no fixed text; their test compares evaluations with each other and also
// watches the sequence of the C library's rand(). That test reseeds rand(), which is state of the
// whole process.
const ResultType DOUBLE_R{SQL_DOUBLE};
const ResultType REAL_R{SQL_REAL};
const ResultType INT_R{SQL_INTEGER};
// The true flag marks the unsigned form of the type. Without it, an argument such as 4294967295
// would not fit.
const ResultType UINT_R{SQL_INTEGER, true};
const ResultType BIGINT_R{SQL_BIGINT};
const ResultType UBIGINT_R{SQL_BIGINT, true};
const ResultType SMALLINT_R{SQL_SMALLINT};
const ResultType TINYINT_R{SQL_TINYINT};
const ResultType UTINYINT_R{SQL_TINYINT, true};

// Text keeps "-0.0" distinct from "0.0", which the domain and zero-divisor rows need.
Arg D(const char* in_text)
{
    return Arg{SQL_DOUBLE, std::string(in_text)};
}
// Single precision shows in the results: 0.125 rounded to two places prints as
// 0.12999999523162842, the float nearest to 0.13 written with double's digits.
Arg R(const char* in_text)
{
    return Arg{SQL_REAL, std::string(in_text)};
}
Arg I(const char* in_text)
{
    return Arg{SQL_INTEGER, std::string(in_text)};
}
// Reaches values above 2147483647, where a signed reading would turn negative.
Arg UI(const char* in_text)
{
    return Arg{SQL_INTEGER, std::string(in_text), true};
}
Arg BI(const char* in_text)
{
    return Arg{SQL_BIGINT, std::string(in_text)};
}
Arg UBI(const char* in_text)
{
    return Arg{SQL_BIGINT, std::string(in_text), true};
}
Arg SI(const char* in_text)
{
    return Arg{SQL_SMALLINT, std::string(in_text)};
}
Arg TI(const char* in_text)
{
    return Arg{SQL_TINYINT, std::string(in_text)};
}
// For values such as 200, which a signed byte would read as -56.
Arg UTI(const char* in_text)
{
    return Arg{SQL_TINYINT, std::string(in_text), true};
}
// The scale is passed beside the text and must agree with it: "-12.50" goes with 2, "7" with 0.
// The false in between is the unsigned flag.
Arg Dec(const char* in_text, korva_int16 in_scale)
{
    return Arg{SQL_DECIMAL, std::string(in_text), false, in_scale};
}
// This is the declared scale; the value may show fewer digits. ROUND of 123.456 to two places
// gives 123.46 under DecR(3), and CEILING gives "3" under DecR(2).
ResultType DecR(korva_int16 in_scale)
{
    return ResultType{SQL_DECIMAL, false, in_scale};
}

// Carries no state of its own; the rows come from the instantiations below.
class ETScalarFnNumericTest : public ::testing::TestWithParam<FnCase>
{
};

TEST_P(ETScalarFnNumericTest, GivesTheValueOrTheError)
{
    EXPECT_EQ("", RunCase(GetParam()));
}

// Domain limits are tried at the edge: ACOS accepts 1.0 and refuses 1.0000001, and LOG refuses 0
// itself. Negative zero equals zero in comparisons, so COT and ATAN2 refuse it too, while SQRT
// accepts it and keeps its sign. POWER separates two errors: 0 to the power -1 is outside the
// domain, whereas 10 to the power 309 exceeds the largest double, about 1.8e308, and is a range
// error. Doubles are expected with up to 17 significant digits, hence 3.1415926535897931.
INSTANTIATE_TEST_SUITE_P(
    FloatingFunctions, ETScalarFnNumericTest,
    ::testing::Values(Ok(SE_FN_ACOS, DOUBLE_R, {D("1.0")}, "0"),
                      Ok(SE_FN_ACOS, DOUBLE_R, {D("-1.0")}, "3.1415926535897931"),
                      Fails(SE_FN_ACOS, DOUBLE_R, {D("1.0000001")}, "ScalarFnDomainError", "ACOS"),
                      Fails(SE_FN_ASIN, DOUBLE_R, {D("-1.5")}, "ScalarFnDomainError", "ASIN"),
                      Ok(SE_FN_ASIN, DOUBLE_R, {D("1")}, "1.5707963267948966"),
                      Ok(SE_FN_ATAN, DOUBLE_R, {D("0")}, "0"),
                      Fails(SE_FN_ATAN2, DOUBLE_R, {D("0"), D("0")}, "ScalarFnDomainError", "ATAN2"),
                      Fails(SE_FN_ATAN2, DOUBLE_R, {D("-0.0"), D("0.0")}, "ScalarFnDomainError", "ATAN2"),
                      Ok(SE_FN_ATAN2, DOUBLE_R, {D("0"), D("-1")}, "3.1415926535897931"),
                      Ok(SE_FN_COS, DOUBLE_R, {D("0")}, "1"),
                      Fails(SE_FN_COT, DOUBLE_R, {D("0")}, "ScalarFnDomainError", "COT"),
                      Fails(SE_FN_COT, DOUBLE_R, {D("-0.0")}, "ScalarFnDomainError", "COT"),
                      Ok(SE_FN_EXP, DOUBLE_R, {D("0")}, "1"),
                      Fails(SE_FN_LOG, DOUBLE_R, {D("0")}, "ScalarFnDomainError", "LOG"),
                      Fails(SE_FN_LOG, DOUBLE_R, {D("-1")}, "ScalarFnDomainError", "LOG"),
                      Fails(SE_FN_LOG10, DOUBLE_R, {D("0")}, "ScalarFnDomainError", "LOG10"),
                      Ok(SE_FN_LOG10, DOUBLE_R, {D("100")}, "2"), Ok(SE_FN_LOG, DOUBLE_R, {D("1")}, "0"),
                      Ok(SE_FN_SQRT, DOUBLE_R, {D("-0.0")}, "-0"), Ok(SE_FN_SQRT, DOUBLE_R, {D("16")}, "4"),
                      Fails(SE_FN_SQRT, DOUBLE_R, {D("-1")}, "ScalarFnDomainError", "SQRT"),
                      Fails(SE_FN_POWER, DOUBLE_R, {D("0"), I("-1")}, "ScalarFnDomainError", "POWER"),
                      Ok(SE_FN_POWER, DOUBLE_R, {D("0"), I("0")}, "1"),
                      Ok(SE_FN_POWER, DOUBLE_R, {D("2"), I("10")}, "1024"),
                      Fails(SE_FN_POWER, DOUBLE_R, {D("10"), I("309")}, "ScalarFnRangeError", "POWER"),
                      Ok(SE_FN_POWER, DOUBLE_R, {D("-10"), I("309")}, "-inf"),
                      Ok(SE_FN_DEGREES, DOUBLE_R, {D("3.141592653589793")}, "180"),
                      Ok(SE_FN_RADIANS, DOUBLE_R, {D("180")}, "3.1415926535897931"),
                      Ok(SE_FN_SIN, DOUBLE_R, {D("0")}, "0"), Ok(SE_FN_TAN, DOUBLE_R, {D("0")}, "0"),
                      Ok(SE_FN_PI, DOUBLE_R, {}, "3.1415926535897931"),
                      // A NULL argument is NULL and never reaches the domain check.
                      Ok(SE_FN_LOG, DOUBLE_R, {Null(SQL_DOUBLE)}, "<null>"),
                      Ok(SE_FN_SQRT, DOUBLE_R, {Null(SQL_DOUBLE)}, "<null>"),
                      Ok(SE_FN_POWER, DOUBLE_R, {Null(SQL_DOUBLE), I("-1")}, "<null>"),
                      Ok(SE_FN_POWER, DOUBLE_R, {D("0"), Null(SQL_INTEGER)}, "<null>"),
                      Ok(SE_FN_ATAN2, DOUBLE_R, {Null(SQL_DOUBLE), D("0")}, "<null>"),
                      Ok(SE_FN_RAND1, DOUBLE_R, {Null(SQL_INTEGER)}, "<null>")));

// Several rows catch a value read in the wrong width or signedness. The low 32 bits of 4294967296
// are all zero, so narrowing it to 32 bits would make its SIGN 0 instead of 1. Unsigned 3000000000
// and 200 would look negative if read as signed. For ABS, -32767 is the last SMALLINT value with a
// positive partner, while TINYINT -128 would need 128 and the type ends at 127. SIGN treats
// negative zero as plain zero.
INSTANTIATE_TEST_SUITE_P(
    AbsAndSign, ETScalarFnNumericTest,
    ::testing::Values(
        Ok(SE_FN_ABS, INT_R, {I("-7")}, "7"), Ok(SE_FN_ABS, INT_R, {I("7")}, "7"),
        Ok(SE_FN_ABS, INT_R, {Null(SQL_INTEGER)}, "<null>"),
        Ok(SE_FN_ABS, SMALLINT_R, {SI("-32767")}, "32767"), Ok(SE_FN_ABS, TINYINT_R, {TI("-5")}, "5"),
        Ok(SE_FN_ABS, BIGINT_R, {BI("-9223372036854775807")}, "9223372036854775807"),
        Ok(SE_FN_ABS, UINT_R, {UI("4294967295")}, "4294967295"),
        Ok(SE_FN_ABS, DecR(2), {Dec("-12.50", 2)}, "12.50"), Ok(SE_FN_ABS, DOUBLE_R, {D("-0.0")}, "-0"),
        Ok(SE_FN_ABS, DOUBLE_R, {D("-2.5")}, "2.5"), Ok(SE_FN_ABS, REAL_R, {R("-0.25")}, "0.25"),
        // The most negative value has no absolute value in its own type.
        Fails(SE_FN_ABS, INT_R, {I("-2147483648")}, "ScalarFnRangeError", "ABS"),
        Fails(SE_FN_ABS, TINYINT_R, {TI("-128")}, "ScalarFnRangeError", "ABS"),
        Fails(SE_FN_ABS, BIGINT_R, {BI("-9223372036854775808")}, "ScalarFnRangeError", "ABS"),
        Ok(SE_FN_SIGN, DecR(2), {Dec("-12.50", 2)}, "-1"), Ok(SE_FN_SIGN, DecR(2), {Dec("0.00", 2)}, "0"),
        Ok(SE_FN_SIGN, DOUBLE_R, {D("-0.0")}, "0"), Ok(SE_FN_SIGN, DOUBLE_R, {D("1e308")}, "1"),
        Ok(SE_FN_SIGN, BIGINT_R, {BI("5")}, "1"), Ok(SE_FN_SIGN, BIGINT_R, {BI("-1")}, "-1"),
        Ok(SE_FN_SIGN, BIGINT_R, {BI("4294967296")}, "1"), Ok(SE_FN_SIGN, UINT_R, {UI("3000000000")}, "1"),
        Ok(SE_FN_SIGN, UINT_R, {UI("0")}, "0"), Ok(SE_FN_SIGN, UTINYINT_R, {UTI("200")}, "1"),
        Ok(SE_FN_SIGN, REAL_R, {R("-3")}, "-1"), Ok(SE_FN_SIGN, SMALLINT_R, {Null(SQL_SMALLINT)}, "<null>")));

INSTANTIATE_TEST_SUITE_P(
    CeilingAndFloor, ETScalarFnNumericTest,
    ::testing::Values(
        Ok(SE_FN_CEILING, DecR(2), {Dec("2.30", 2)}, "3"), Ok(SE_FN_FLOOR, DecR(2), {Dec("2.30", 2)}, "2"),
        Ok(SE_FN_CEILING, DecR(2), {Dec("-2.30", 2)}, "-2"),
        Ok(SE_FN_FLOOR, DecR(2), {Dec("-2.30", 2)}, "-3"), Ok(SE_FN_CEILING, DecR(2), {Dec("5.00", 2)}, "5"),
        Ok(SE_FN_FLOOR, DecR(2), {Dec("5.00", 2)}, "5"), Ok(SE_FN_FLOOR, DecR(0), {Dec("7", 0)}, "7"),
        Ok(SE_FN_CEILING, DOUBLE_R, {D("-0.5")}, "-0"), Ok(SE_FN_FLOOR, DOUBLE_R, {D("-0.5")}, "-1"),
        Ok(SE_FN_CEILING, REAL_R, {R("1.25")}, "2"),
        Ok(SE_FN_FLOOR, BIGINT_R, {BI("9007199254740993")}, "9007199254740993"),
        Ok(SE_FN_CEILING, UBIGINT_R, {UBI("18446744073709551615")}, "18446744073709551615"),
        Ok(SE_FN_CEILING, INT_R, {I("-2147483648")}, "-2147483648"),
        Ok(SE_FN_FLOOR, INT_R, {Null(SQL_INTEGER)}, "<null>")));

// The sign follows the dividend, as with the C++ % operator: -7 by 3 is -1, 7 by -3 is 1. The
// lowest INTEGER or BIGINT by -1 must give 0; a plain % is undefined there, because the quotient
// does not fit the type. Decimals behave as if brought to one scale: 5.5 by 2 is 55 by 20,
// remainder 15, shown as 1.5. A zero divisor is an error in any spelling, also 0.00 and -0.0, but
// a NULL dividend gives NULL even over zero.
INSTANTIATE_TEST_SUITE_P(
    Mod, ETScalarFnNumericTest,
    ::testing::Values(Ok(SE_FN_MOD, INT_R, {I("7"), I("3")}, "1"),
                      Ok(SE_FN_MOD, INT_R, {I("-7"), I("3")}, "-1"),
                      Ok(SE_FN_MOD, INT_R, {I("7"), I("-3")}, "1"),
                      Ok(SE_FN_MOD, INT_R, {I("-7"), I("-3")}, "-1"),
                      Ok(SE_FN_MOD, SMALLINT_R, {SI("-7"), SI("3")}, "-1"),
                      Ok(SE_FN_MOD, DecR(0), {Dec("-7", 0), Dec("3", 0)}, "-1"),
                      Ok(SE_FN_MOD, UTINYINT_R, {UTI("255"), UTI("7")}, "3"),
                      Ok(SE_FN_MOD, TINYINT_R, {TI("-128"), TI("-1")}, "0"),
                      Ok(SE_FN_MOD, INT_R, {I("-2147483648"), I("-1")}, "0"),
                      Ok(SE_FN_MOD, BIGINT_R, {BI("-9223372036854775808"), BI("-1")}, "0"),
                      Ok(SE_FN_MOD, DecR(1), {Dec("5.5", 1), Dec("2", 0)}, "1.5"),
                      Ok(SE_FN_MOD, DecR(1), {Dec("-5.5", 1), Dec("2", 0)}, "-1.5"),
                      Ok(SE_FN_MOD, DecR(2), {Dec("1.25", 2), Dec("5", 0)}, "1.25"),
                      Ok(SE_FN_MOD, DecR(3), {Dec("1", 0), Dec("0.001", 3)}, "0.000"),
                      Fails(SE_FN_MOD, INT_R, {I("5"), I("0")}, "DivisionByZero", ""),
                      Fails(SE_FN_MOD, DecR(2), {Dec("5", 0), Dec("0.00", 2)}, "DivisionByZero", ""),
                      Fails(SE_FN_MOD, DOUBLE_R, {D("5"), D("-0.0")}, "DivisionByZero", ""),
                      Fails(SE_FN_MOD, REAL_R, {R("5"), R("0")}, "DivisionByZero", ""),
                      Ok(SE_FN_MOD, INT_R, {Null(SQL_INTEGER), I("0")}, "<null>"),
                      Ok(SE_FN_MOD, INT_R, {I("5"), Null(SQL_INTEGER)}, "<null>"),
                      Ok(SE_FN_MOD, DOUBLE_R, {D("7.5"), D("2")}, "1.5"),
                      Ok(SE_FN_MOD, DOUBLE_R, {D("-7.5"), D("2")}, "-1.5"),
                      Ok(SE_FN_MOD, REAL_R, {R("10"), R("2.5")}, "0")));

// The second argument counts decimal places, and a negative one works left of the point: 1250 at
// -2 becomes 1300. More places than the value has leave it unchanged. Rounding may carry into a
// new digit, so 9.99 to one place is 10.0. Extreme counts must not break the power of ten: -40 on
// an integer gives 0, and 400 on a double changes nothing. At -19 the step is 10^19, which fits
// only an unsigned BIGINT. TINYINT 127 at -1 would be 130, above its limit of 127.
INSTANTIATE_TEST_SUITE_P(
    RoundAndTruncate, ETScalarFnNumericTest,
    ::testing::Values(
        Ok(SE_FN_ROUND, DecR(1), {Dec("2.5", 1), I("0")}, "3"),
        Ok(SE_FN_ROUND, DecR(1), {Dec("-2.5", 1), I("0")}, "-3"),
        // Half away from zero on DOUBLE as on DECIMAL.
        Ok(SE_FN_ROUND, DOUBLE_R, {D("2.5"), I("0")}, "3"),
        Ok(SE_FN_ROUND, DOUBLE_R, {D("-2.5"), I("0")}, "-3"),
        Ok(SE_FN_ROUND, DOUBLE_R, {D("-2.6"), I("0")}, "-3"),
        Ok(SE_FN_ROUND, DOUBLE_R, {D("-0.4"), I("0")}, "0"),
        Ok(SE_FN_ROUND, DecR(3), {Dec("123.456", 3), I("2")}, "123.46"),
        Ok(SE_FN_ROUND, DecR(3), {Dec("123.456", 3), I("5")}, "123.456"),
        Ok(SE_FN_TRUNCATE, DecR(3), {Dec("123.456", 3), I("1")}, "123.4"),
        Ok(SE_FN_TRUNCATE, DecR(3), {Dec("-123.456", 3), I("1")}, "-123.4"),
        Ok(SE_FN_TRUNCATE, DecR(3), {Dec("123.456", 3), I("5")}, "123.456"),
        Ok(SE_FN_ROUND, DecR(2), {Dec("9.99", 2), I("1")}, "10.0"),
        Ok(SE_FN_ROUND, DecR(4), {Dec("1234.5678", 4), I("-2")}, "1200"),
        Ok(SE_FN_ROUND, DOUBLE_R, {D("1234.5678"), I("-2")}, "1200"),
        Ok(SE_FN_TRUNCATE, DecR(0), {Dec("1299", 0), I("-2")}, "1200"),
        // Decimal places, not binary ones: 0.29 keeps its two digits.
        Ok(SE_FN_TRUNCATE, DOUBLE_R, {D("0.29"), I("2")}, "0.28999999999999998"),
        Ok(SE_FN_TRUNCATE, DOUBLE_R, {D("0.29"), I("1")}, "0.20000000000000001"),
        Ok(SE_FN_ROUND, DOUBLE_R, {D("0.285"), I("2")}, "0.28999999999999998"),
        Ok(SE_FN_TRUNCATE, DOUBLE_R, {D("-0.4"), I("0")}, "-0"),
        Ok(SE_FN_ROUND, DOUBLE_R, {D("9.99"), I("1")}, "10"),
        Ok(SE_FN_ROUND, DOUBLE_R, {D("1.5"), I("400")}, "1.5"),
        Ok(SE_FN_ROUND, DOUBLE_R, {D("1.5"), I("-400")}, "0"),
        Ok(SE_FN_TRUNCATE, DOUBLE_R, {D("1.5"), I("-400")}, "0"),
        Ok(SE_FN_ROUND, DOUBLE_R, {D("1.7976931348623157e308"), I("-308")}, "inf"),
        Ok(SE_FN_ROUND, REAL_R, {R("0.125"), I("2")}, "0.12999999523162842"),
        Ok(SE_FN_ROUND, INT_R, {I("1250"), I("-2")}, "1300"),
        Ok(SE_FN_ROUND, INT_R, {I("-1250"), I("-2")}, "-1300"),
        Ok(SE_FN_ROUND, INT_R, {I("4"), I("-1")}, "0"), Ok(SE_FN_ROUND, INT_R, {I("5"), I("-1")}, "10"),
        Ok(SE_FN_ROUND, INT_R, {I("-15"), I("-1")}, "-20"),
        Ok(SE_FN_TRUNCATE, INT_R, {I("-1999"), I("-3")}, "-1000"),
        Ok(SE_FN_TRUNCATE, INT_R, {I("1999"), I("-3")}, "1000"),
        Ok(SE_FN_ROUND, BIGINT_R, {BI("9223372036854775807"), I("0")}, "9223372036854775807"),
        Ok(SE_FN_TRUNCATE, UBIGINT_R, {UBI("18446744073709551615"), I("5")}, "18446744073709551615"),
        Ok(SE_FN_TRUNCATE, UBIGINT_R, {UBI("18446744073709551615"), I("-19")}, "10000000000000000000"),
        Ok(SE_FN_ROUND, INT_R, {I("7"), I("-40")}, "0"),
        // A rounded value outside the type is refused rather than wrapped.
        Fails(SE_FN_ROUND, TINYINT_R, {TI("127"), I("-1")}, "ScalarFnRangeError", "ROUND"),
        Fails(SE_FN_ROUND, UTINYINT_R, {UTI("255"), I("-1")}, "ScalarFnRangeError", "ROUND"),
        Ok(SE_FN_ROUND, INT_R, {Null(SQL_INTEGER), I("1")}, "<null>"),
        Ok(SE_FN_TRUNCATE, DOUBLE_R, {D("1.5"), Null(SQL_INTEGER)}, "<null>")));

// RAND(): one value per execution, the same on every row; RAND(seed): the same value for one seed
// on every row and in every execution, and the application's own rand() sequence is left alone.
TEST(ETScalarFnRandTest, SeededValuesRepeatAndLeaveTheCLibraryGeneratorAlone)
{
    // Records the first two values of a known sequence as the reference for the second pass.
    std::srand(12345);
    const int expectedFirst = std::rand();
    const int expectedSecond = std::rand();

    // The same seed restarts the same sequence, as the C standard guarantees.
    std::srand(12345);
    // One value is drawn before the seeded calls and the next after them, so a rand() or srand()
    // call made in between would shift the later value.
    const int first = std::rand();
    Call seeded(SE_FN_RAND1, DOUBLE_R, {I("7")});
    const std::string value = seeded.Evaluate();
    EXPECT_EQ(value, seeded.Evaluate());
    // A second Call object stands for a separate execution with the same seed.
    Call again(SE_FN_RAND1, DOUBLE_R, {I("7")});
    EXPECT_EQ(value, again.Evaluate());
    // A different seed must give a different value, which rules out a function that ignores its
    // argument.
    EXPECT_NE(value, Call(SE_FN_RAND1, DOUBLE_R, {I("8")}).Evaluate());
    EXPECT_EQ(expectedFirst, first);
    // Has to stay after the seeded calls and be the next rand() since the first draw; another draw
    // in between would break the match.
    EXPECT_EQ(expectedSecond, std::rand());

    // Without a seed the value cannot be predicted, so only its repetition within one Call and its
    // range are checked.
    Call unseeded(SE_FN_RAND0, DOUBLE_R, {});
    const std::string row1 = unseeded.Evaluate();
    EXPECT_EQ(row1, unseeded.Evaluate());
    const double drawn = std::atof(row1.c_str());
    // Both ends of the range from 0 to 1 are accepted.
    EXPECT_LE(0.0, drawn);
    EXPECT_GE(1.0, drawn);
}

} // namespace
} // namespace ZEVO_UNITY_ID
