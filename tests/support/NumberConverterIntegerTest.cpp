// Integer text: parsing in both modes and both text forms, formatting and digit counts.
#include "support/NumberConversionInvalidDataException.h"
#include "support/NumberConversionOutOfRangeException.h"
#include "support/NumberConverter.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <limits>
#include <string>

using namespace Korva::Support;

namespace
{

// What a parse gives, as one comparable text: the value in decimal, or the key and its parameter.
std::string Describe(const NumberConversionException& in_exception)
{
    std::string text = in_exception.GetMessageKeyOrText().GetAsUTF8();
    const auto& params = in_exception.GetMessageParams();
    if (!params.empty())
    {
        text += "(" + params[0].GetAsUTF8() + ")";
    }
    return text;
}

template <typename T> std::string ValueText(T in_value)
{
    if constexpr (std::numeric_limits<T>::is_signed)
    {
        return std::to_string(static_cast<long long>(in_value));
    }
    else
    {
        return std::to_string(static_cast<unsigned long long>(in_value));
    }
}

template <typename Parse> std::string Outcome(Parse in_parse)
{
    try
    {
        return ValueText(in_parse());
    }
    catch (const NumberConversionException& e)
    {
        return Describe(e);
    }
}

enum class Type
{
    UInt8,
    Int8,
    UInt16,
    Int16,
    UInt32,
    Int32,
    UInt64,
    Int64
};

template <typename T> std::string ParseAs(const std::string& in_text, bool in_counted, bool in_strict)
{
    return Outcome(
        [&]
        {
            return in_counted ? StringToInteger<T>(in_text.data(), static_cast<unsigned int>(in_text.size()),
                                                   in_strict)
                              : StringToInteger<T>(in_text.c_str(), in_strict);
        });
}

std::string Parse(Type in_type, const std::string& in_text, bool in_counted, bool in_strict)
{
    switch (in_type)
    {
    case Type::UInt8:
        return ParseAs<unsigned char>(in_text, in_counted, in_strict);
    case Type::Int8:
        return ParseAs<char>(in_text, in_counted, in_strict);
    case Type::UInt16:
        return ParseAs<unsigned short>(in_text, in_counted, in_strict);
    case Type::Int16:
        return ParseAs<short>(in_text, in_counted, in_strict);
    case Type::UInt32:
        return ParseAs<unsigned int>(in_text, in_counted, in_strict);
    case Type::Int32:
        return ParseAs<int>(in_text, in_counted, in_strict);
    case Type::UInt64:
        return ParseAs<unsigned long long>(in_text, in_counted, in_strict);
    case Type::Int64:
        return ParseAs<long long>(in_text, in_counted, in_strict);
    }
    return "?";
}

const char* const FAILED = "StrToNumConvFailed";
const char* const OVERFLOW_KEY = "StrToNumConvFailedOverflow";
const char* const UNDERFLOW_KEY = "StrToNumConvFailedUnderflow";
const char* const UNSIGNED_KEY = "StrToNumConvFailedUnsigned";

std::string Failure(const char* in_key, const std::string& in_text)
{
    return std::string(in_key) + "(" + in_text + ")";
}

// One case for the four combinations of form and mode; "" in a column means "same as terminated".
struct ParseCase
{
    Type type;
    std::string text;
    std::string terminatedStrict;
    std::string terminatedLax;
    std::string countedStrict = {};
    std::string countedLax = {};
};

std::ostream& operator<<(std::ostream& io_stream, const ParseCase& in_case)
{
    return io_stream << "type " << static_cast<int>(in_case.type) << " text \"" << in_case.text << "\"";
}

class IntegerParseTest : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(IntegerParseTest, GivesValueOrKey)
{
    const ParseCase& c = GetParam();
    EXPECT_EQ(c.terminatedStrict, Parse(c.type, c.text, false, true)) << "terminated, strict";
    EXPECT_EQ(c.terminatedLax, Parse(c.type, c.text, false, false)) << "terminated, lax";
    EXPECT_EQ(c.countedStrict.empty() ? c.terminatedStrict : c.countedStrict,
              Parse(c.type, c.text, true, true))
        << "counted, strict";
    EXPECT_EQ(c.countedLax.empty() ? c.terminatedLax : c.countedLax, Parse(c.type, c.text, true, false))
        << "counted, lax";
}

std::string F(const char* in_key, const std::string& in_text)
{
    return Failure(in_key, in_text);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, IntegerParseTest,
    ::testing::Values(
        ParseCase{Type::Int32, "2147483647", "2147483647", "2147483647"},
        ParseCase{Type::Int32, "-2147483648", "-2147483648", "-2147483648"},
        ParseCase{Type::Int32, "2147483648", F(OVERFLOW_KEY, "2147483648"), F(OVERFLOW_KEY, "2147483648")},
        ParseCase{Type::Int32, "-2147483649", F(UNDERFLOW_KEY, "-2147483649"),
                  F(UNDERFLOW_KEY, "-2147483649")},
        ParseCase{Type::Int8, "127", "127", "127"}, ParseCase{Type::Int8, "-128", "-128", "-128"},
        ParseCase{Type::Int8, "128", F(OVERFLOW_KEY, "128"), F(OVERFLOW_KEY, "128")},
        ParseCase{Type::Int8, "-129", F(UNDERFLOW_KEY, "-129"), F(UNDERFLOW_KEY, "-129")},
        ParseCase{Type::UInt8, "255", "255", "255"},
        ParseCase{Type::UInt8, "256", F(OVERFLOW_KEY, "256"), F(OVERFLOW_KEY, "256")},
        ParseCase{Type::Int16, "-32768", "-32768", "-32768"},
        ParseCase{Type::Int16, "32768", F(OVERFLOW_KEY, "32768"), F(OVERFLOW_KEY, "32768")},
        ParseCase{Type::UInt16, "65535", "65535", "65535"},
        ParseCase{Type::UInt16, "65536", F(OVERFLOW_KEY, "65536"), F(OVERFLOW_KEY, "65536")},
        ParseCase{Type::UInt32, "4294967295", "4294967295", "4294967295"},
        ParseCase{Type::UInt32, "4294967296", F(OVERFLOW_KEY, "4294967296"), F(OVERFLOW_KEY, "4294967296")},
        ParseCase{Type::Int64, "-9223372036854775808", "-9223372036854775808", "-9223372036854775808"},
        ParseCase{Type::Int64, "9223372036854775807", "9223372036854775807", "9223372036854775807"},
        ParseCase{Type::Int64, "9223372036854775808", F(OVERFLOW_KEY, "9223372036854775808"),
                  F(OVERFLOW_KEY, "9223372036854775808")},
        ParseCase{Type::Int64, "-9223372036854775809", F(UNDERFLOW_KEY, "-9223372036854775809"),
                  F(UNDERFLOW_KEY, "-9223372036854775809")},
        ParseCase{Type::UInt64, "18446744073709551615", "18446744073709551615", "18446744073709551615"},
        ParseCase{Type::UInt64, "18446744073709551616", F(OVERFLOW_KEY, "18446744073709551616"),
                  F(OVERFLOW_KEY, "18446744073709551616")},
        // Far beyond the range: the scan runs on without accumulating (no signed wrap).
        ParseCase{Type::Int64, "99999999999999999999999999999999999999",
                  F(OVERFLOW_KEY, "99999999999999999999999999999999999999"),
                  F(OVERFLOW_KEY, "99999999999999999999999999999999999999")},
        ParseCase{Type::Int8, "-99999999999999999999999999999999999999",
                  F(UNDERFLOW_KEY, "-99999999999999999999999999999999999999"),
                  F(UNDERFLOW_KEY, "-99999999999999999999999999999999999999")}));

INSTANTIATE_TEST_SUITE_P(
    SignsAndJunk, IntegerParseTest,
    ::testing::Values(
        ParseCase{Type::Int32, "007", "7", "7"}, ParseCase{Type::Int32, "+5", "5", "5"},
        ParseCase{Type::Int32, "-0", "0", "0"},
        ParseCase{Type::UInt32, "-0", F(UNSIGNED_KEY, "-0"), F(UNSIGNED_KEY, "-0")},
        ParseCase{Type::UInt8, "-0", F(UNSIGNED_KEY, "-0"), F(UNSIGNED_KEY, "-0")},
        ParseCase{Type::UInt32, "+7", "7", "7"}, ParseCase{Type::Int32, " 5", F(FAILED, " 5"), "0"},
        ParseCase{Type::Int32, "5 ", F(FAILED, "5 "), "5"},
        ParseCase{Type::Int32, "12abc", F(FAILED, "12abc"), "12"},
        ParseCase{Type::Int32, "abc", F(FAILED, "abc"), "0"},
        ParseCase{Type::Int32, "--5", F(FAILED, "--5"), "0"},
        ParseCase{Type::Int32, "0x10", F(FAILED, "0x10"), "0"},
        ParseCase{Type::Int32, "1e3", F(FAILED, "1e3"), "1"},
        // The non-digit wins in strict mode; lax still reports the range.
        ParseCase{Type::Int32, "99999999999x", F(FAILED, "99999999999x"), F(OVERFLOW_KEY, "99999999999x")},
        ParseCase{Type::Int32, "-99999999999x", F(FAILED, "-99999999999x"),
                  F(UNDERFLOW_KEY, "-99999999999x")},
        // Empty text: the terminated form is lenient when lax, the counted form never is.
        ParseCase{Type::Int32, "", F(FAILED, ""), "0", F(FAILED, ""), F(FAILED, "")},
        ParseCase{Type::UInt64, "", F(FAILED, ""), "0", F(FAILED, ""), F(FAILED, "")},
        // A sign alone.
        ParseCase{Type::Int32, "-", F(FAILED, "-"), "0"}, ParseCase{Type::Int32, "+", F(FAILED, "+"), "0"},
        ParseCase{Type::UInt32, "+", F(FAILED, "+"), "0"},
        ParseCase{Type::UInt32, "-", F(UNSIGNED_KEY, "-"), F(UNSIGNED_KEY, "-"), F(FAILED, "-"),
                  F(UNSIGNED_KEY, "-")},
        // A minus on an unsigned type: at once in the terminated form, after junk in the counted one.
        ParseCase{Type::UInt32, "-abc", F(UNSIGNED_KEY, "-abc"), F(UNSIGNED_KEY, "-abc"), F(FAILED, "-abc"),
                  F(UNSIGNED_KEY, "-abc")},
        ParseCase{Type::UInt32, "-5", F(UNSIGNED_KEY, "-5"), F(UNSIGNED_KEY, "-5")},
        ParseCase{Type::UInt64, "-99999999999999999999999", F(UNSIGNED_KEY, "-99999999999999999999999"),
                  F(UNSIGNED_KEY, "-99999999999999999999999")}));

TEST(IntegerParse, CountedFormReadsPastNulAsJunk)
{
    const char bytes[] = {'1', '2', '\0'};
    EXPECT_THROW(StringToInteger<int>(bytes, 3, true), NumberConversionInvalidDataException);
    EXPECT_EQ(12, StringToInteger<int>(bytes, 3, false));
    // The terminated form stops at the NUL.
    EXPECT_EQ(12, StringToInteger<int>(bytes, true));
    // A counted text is read no further than its length.
    EXPECT_EQ(12, StringToInteger<int>("123", 2, true));
}

TEST(IntegerParse, ExceptionCarriesStateComponentAndKind)
{
    try
    {
        NumberConverter::ConvertStringToInt32("2147483648", true);
        FAIL() << "no exception";
    }
    catch (const NumberConversionOutOfRangeException& e)
    {
        EXPECT_EQ(63, static_cast<int>(e.GetStateKey()));
        EXPECT_EQ(3, e.GetComponentId());
        EXPECT_EQ(-1, e.GetRowNumber());
        EXPECT_EQ(-1, e.GetColumnNumber());
    }
    EXPECT_THROW(NumberConverter::ConvertStringToInt32("x", true), NumberConversionInvalidDataException);
    EXPECT_THROW(NumberConverter::ConvertStringToUInt32("-1", false), NumberConversionOutOfRangeException);
}

TEST(IntegerParse, StringFormsPickTerminatedOrCountedByWidth)
{
    const std::string withNul("12\0", 3);
    // 8- to 32-bit and native types read a std::string up to its first NUL ...
    EXPECT_EQ(12, NumberConverter::ConvertStringToInt32(withNul, true));
    EXPECT_EQ(12u, NumberConverter::ConvertStringToUInt8(withNul, true));
    EXPECT_EQ(12, NumberConverter::ConvertStringToIntNative(withNul, true));
    // ... the 64-bit types read all of it.
    EXPECT_THROW(NumberConverter::ConvertStringToInt64(withNul, true), NumberConversionInvalidDataException);
    EXPECT_EQ(12, NumberConverter::ConvertStringToInt64(withNul, false));
    EXPECT_THROW(NumberConverter::ConvertStringToUInt64(std::string(), false),
                 NumberConversionInvalidDataException);
    EXPECT_EQ(0, NumberConverter::ConvertStringToInt32(std::string(), false));
}

TEST(IntegerParse, NamedOperationsCoverEveryType)
{
    EXPECT_EQ(200u, NumberConverter::ConvertStringToUInt8("200", true));
    EXPECT_EQ(-100, NumberConverter::ConvertStringToInt8("-100", true));
    EXPECT_EQ(60000u, NumberConverter::ConvertStringToUInt16("60000", 5, true));
    EXPECT_EQ(-30000, NumberConverter::ConvertStringToInt16(std::string("-30000"), true));
    EXPECT_EQ(4000000000u, NumberConverter::ConvertStringToUInt32("4000000000", true));
    EXPECT_EQ(
        std::numeric_limits<korva_unsigned_native>::max(),
        NumberConverter::ConvertStringToUIntNative(
            NumberConverter::ConvertUIntNativeToString(std::numeric_limits<korva_unsigned_native>::max()),
            true));
    EXPECT_EQ(std::numeric_limits<korva_signed_native>::min(),
              NumberConverter::ConvertStringToIntNative(
                  NumberConverter::ConvertIntNativeToString(std::numeric_limits<korva_signed_native>::min()),
                  true));
    EXPECT_EQ(-5, NumberConverter::ConvertStringToIntNative("-5x", 3, false));
    EXPECT_EQ(18446744073709551615ull, NumberConverter::ConvertStringToUInt64("18446744073709551615", true));
    EXPECT_EQ(LLONG_MIN, NumberConverter::ConvertStringToInt64("-9223372036854775808", true));
}

TEST(IntegerParse, WideForms)
{
    EXPECT_EQ(42, NumberConverter::ConvertWStringToInt32(korva_wstring("42"), true));
    EXPECT_EQ(7u, NumberConverter::ConvertWStringToUInt8(korva_wstring("+7"), true));
    EXPECT_EQ(-3, NumberConverter::ConvertWStringToInt8(korva_wstring("-3"), true));
    EXPECT_EQ(9u, NumberConverter::ConvertWStringToUInt16(korva_wstring("9"), true));
    EXPECT_EQ(-9, NumberConverter::ConvertWStringToInt16(korva_wstring("-9"), true));
    EXPECT_EQ(10u, NumberConverter::ConvertWStringToUInt32(korva_wstring("10"), true));
    EXPECT_EQ(11u, NumberConverter::ConvertWStringToUIntNative(korva_wstring("11"), true));
    EXPECT_EQ(-11, NumberConverter::ConvertWStringToIntNative(korva_wstring("-11"), true));
    EXPECT_EQ(12u, NumberConverter::ConvertWStringToUInt64(korva_wstring("12"), true));
    EXPECT_EQ(-12, NumberConverter::ConvertWStringToInt64(korva_wstring("-12"), true));
    EXPECT_EQ(5, NumberConverter::ConvertWStringToType<int>(korva_wstring("5"), true));
    EXPECT_EQ(-5, NumberConverter::ConvertWStringToType<long long>(korva_wstring("-5"), true));
    EXPECT_EQ(255, NumberConverter::ConvertWStringToType<unsigned char>(korva_wstring("255"), true));
    // The null string is empty text: lax gives 0 for the terminated form; the template is counted.
    EXPECT_EQ(0, NumberConverter::ConvertWStringToInt32(korva_wstring(), false));
    EXPECT_THROW(NumberConverter::ConvertWStringToType<int>(korva_wstring(), false),
                 NumberConversionInvalidDataException);
    try
    {
        NumberConverter::ConvertWStringToInt16(korva_wstring("40000"), false);
        FAIL() << "no exception";
    }
    catch (const NumberConversionOutOfRangeException& e)
    {
        EXPECT_EQ("StrToNumConvFailedOverflow(40000)", Describe(e));
    }
}

// --- Formatting

TEST(IntegerFormat, TextOfEveryType)
{
    EXPECT_EQ("0", NumberConverter::ConvertInt32ToString(0));
    EXPECT_EQ("-128", NumberConverter::ConvertInt8ToString(static_cast<char>(-128)));
    EXPECT_EQ("127", NumberConverter::ConvertToString<char>(127));
    EXPECT_EQ("255", NumberConverter::ConvertUInt8ToString(255));
    EXPECT_EQ("-32768", NumberConverter::ConvertInt16ToString(SHRT_MIN));
    EXPECT_EQ("65535", NumberConverter::ConvertToString<unsigned short>(65535));
    EXPECT_EQ("-2147483648", NumberConverter::ConvertInt32ToString(INT_MIN));
    EXPECT_EQ("4294967295", NumberConverter::ConvertUInt32ToString(UINT_MAX));
    EXPECT_EQ("-9223372036854775808", NumberConverter::ConvertInt64ToString(LLONG_MIN));
    EXPECT_EQ("18446744073709551615", NumberConverter::ConvertUInt64ToString(ULLONG_MAX));
    EXPECT_EQ("18446744073709551615", NumberConverter::ConvertToString<unsigned long long>(ULLONG_MAX));
    EXPECT_EQ("-42", NumberConverter::ConvertIntNativeToString(-42));
    EXPECT_EQ("42", NumberConverter::ConvertUIntNativeToString(42));
    EXPECT_EQ(std::to_string(std::numeric_limits<korva_signed_native>::min()),
              NumberConverter::ConvertIntNativeToString(std::numeric_limits<korva_signed_native>::min()));
}

TEST(IntegerFormat, WideTextMatchesNarrow)
{
    EXPECT_EQ(korva_wstring("-128"), NumberConverter::ConvertInt8ToWString(static_cast<char>(-128)));
    EXPECT_EQ(korva_wstring("255"), NumberConverter::ConvertUInt8ToWString(255));
    EXPECT_EQ(korva_wstring("-5"), NumberConverter::ConvertInt16ToWString(-5));
    EXPECT_EQ(korva_wstring("65535"), NumberConverter::ConvertUInt16ToWString(65535));
    EXPECT_EQ(korva_wstring("-2147483648"), NumberConverter::ConvertInt32ToWString(INT_MIN));
    EXPECT_EQ(korva_wstring("0"), NumberConverter::ConvertUInt32ToWString(0));
    EXPECT_EQ(korva_wstring("-9223372036854775808"), NumberConverter::ConvertInt64ToWString(LLONG_MIN));
    EXPECT_EQ(korva_wstring("18446744073709551615"), NumberConverter::ConvertUInt64ToWString(ULLONG_MAX));
    EXPECT_EQ(korva_wstring("-7"), NumberConverter::ConvertIntNativeToWString(-7));
    EXPECT_EQ(korva_wstring("7"), NumberConverter::ConvertUIntNativeToWString(7));
    EXPECT_EQ(korva_wstring("123"), NumberConverter::ConvertToWString<int>(123));
}

// Buffer form: the digits sit right-aligned against the NUL and the bytes in front are kept.
TEST(IntegerFormat, CallerBufferRightAlignsOrRefuses)
{
    char buffer[32];
    auto run = [&](auto in_value, unsigned short in_length) -> std::string
    {
        std::memset(buffer, '#', sizeof(buffer));
        try
        {
            char* text = NumberConverter::ConvertToString(in_value, in_length, buffer);
            EXPECT_EQ('\0', buffer[in_length - 1]);
            EXPECT_EQ(buffer + in_length - 1, text + std::strlen(text));
            return std::string(buffer, text) + "|" + text;
        }
        catch (const NumberConversionInvalidDataException& e)
        {
            EXPECT_TRUE(e.GetMessageParams().empty());
            return e.GetMessageKeyOrText().GetAsUTF8();
        }
    };
    EXPECT_EQ("|12345", run(12345u, 6));
    EXPECT_EQ("NumToStrConvFailed", run(12345u, 5));
    EXPECT_EQ("|-5", run(static_cast<short>(-5), 3));
    EXPECT_EQ("NumToStrConvFailed", run(static_cast<short>(-5), 2));
    EXPECT_EQ("|0", run(0, 2));
    EXPECT_EQ("NumToStrConvFailed", run(0, 1));
    EXPECT_EQ("NumToStrConvFailed", run(0, 0));
    EXPECT_EQ("####|-9223372036854775808", run(LLONG_MIN, 25));
    EXPECT_EQ("|18446744073709551615", run(ULLONG_MAX, 21));
    EXPECT_EQ("NumToStrConvFailed", run(ULLONG_MAX, 20));
    EXPECT_EQ("#|-128", run(static_cast<char>(-128), 6));
}

TEST(IntegerFormat, CallerBufferBuildsZeroPaddedFields)
{
    char buffer[6] = {'0', '0', '0', '0', 'x', 'y'};
    const char* text = NumberConverter::ConvertUInt16ToString(7, 5, buffer);
    EXPECT_STREQ("0007", buffer);
    EXPECT_EQ(buffer + 3, text);
    EXPECT_EQ('y', buffer[5]);

    // A date assembled field by field, each NUL overwritten by the separator.
    char date[11];
    std::memset(date, '0', sizeof(date));
    NumberConverter::ConvertInt16ToString(static_cast<short>(5), 5, date);
    date[4] = '-';
    NumberConverter::ConvertUInt16ToString(3, 3, date + 5);
    date[7] = '-';
    NumberConverter::ConvertUInt16ToString(9, 3, date + 8);
    EXPECT_STREQ("0005-03-09", date);
}

TEST(IntegerFormat, DigitCounts)
{
    EXPECT_EQ(1, NumberConverter::GetNumberOfDigits<int>(0));
    EXPECT_EQ(1, NumberConverter::GetNumberOfDigits<int>(9));
    EXPECT_EQ(2, NumberConverter::GetNumberOfDigits<int>(10));
    EXPECT_EQ(2, NumberConverter::GetNumberOfDigits<int>(-10));
    EXPECT_EQ(1, NumberConverter::GetNumberOfDigits<int>(-9));
    EXPECT_EQ(3, NumberConverter::GetNumberOfDigits<char>(static_cast<char>(-128)));
    EXPECT_EQ(3, NumberConverter::GetNumberOfDigits<unsigned char>(255));
    EXPECT_EQ(2, NumberConverter::GetNumberOfDigits<unsigned char>(99));
    EXPECT_EQ(5, NumberConverter::GetNumberOfDigits<short>(SHRT_MIN));
    EXPECT_EQ(5, NumberConverter::GetNumberOfDigits<unsigned short>(10000));
    EXPECT_EQ(4, NumberConverter::GetNumberOfDigits<unsigned short>(9999));
    EXPECT_EQ(10, NumberConverter::GetNumberOfDigits<int>(INT_MIN));
    EXPECT_EQ(10, NumberConverter::GetNumberOfDigits<unsigned int>(UINT_MAX));
    EXPECT_EQ(20, NumberConverter::GetNumberOfDigits<unsigned long long>(ULLONG_MAX));
    EXPECT_EQ(19, NumberConverter::GetNumberOfDigits<unsigned long long>(9999999999999999999ull));
    EXPECT_EQ(19, NumberConverter::GetNumberOfDigits<long long>(LLONG_MIN));
    EXPECT_EQ(19, NumberConverter::GetNumberOfDigits<long long>(LLONG_MAX));
    EXPECT_EQ(18, NumberConverter::GetNumberOfDigits<long long>(-999999999999999999ll));
}

// Every value of the 16-bit types formats and parses back to itself.
TEST(IntegerFormat, SixteenBitRoundTrip)
{
    for (int v = SHRT_MIN; v <= SHRT_MAX; ++v)
    {
        const std::string text = NumberConverter::ConvertInt16ToString(static_cast<short>(v));
        ASSERT_EQ(std::to_string(v), text);
        ASSERT_EQ(v, NumberConverter::ConvertStringToInt16(text, true));
        ASSERT_EQ(text.size() - (v < 0 ? 1 : 0),
                  NumberConverter::GetNumberOfDigits<short>(static_cast<short>(v)));
    }
    for (unsigned int v = 0; v <= USHRT_MAX; ++v)
    {
        const std::string text = NumberConverter::ConvertUInt16ToString(static_cast<unsigned short>(v));
        ASSERT_EQ(std::to_string(v), text);
        ASSERT_EQ(v, NumberConverter::ConvertStringToUInt16(text.c_str(),
                                                            static_cast<unsigned int>(text.size()), true));
    }
}

} // namespace
