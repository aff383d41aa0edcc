/*
 * Converts numbers to and from narrow and wide text. Integer parsing ends in ParseInteger, which
 * handles terminated and counted text and reports failures through ThrowParseFailure; integer
 * formatting ends in IntegerToBuffer, which fills a buffer from its end. Floating-point text goes
 * through ParseDouble and FormatFloating, with float values parsed as double and then narrowed.
 * The public methods are mostly thin wrappers, many made by macros, that choose a text form and a
 * core type. Explicit instantiations at the end fix which types the templates serve.
 */
#include "support/NumberConverter.h"

#include "support/NumberConversionInvalidDataException.h"
#include "support/NumberConversionOutOfRangeException.h"
#include "support/korva_strtod.h"
#include "support/modp_numtoa.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

namespace Korva::Support
{

namespace
{
// The converter's own copies, usable before the constants below are built at load.
constexpr const char* NAN_TEXT = "NaN";
// ParseDouble accepts the same words that FormatFloating writes, so a formatted infinity or NaN
// can be read back.
constexpr const char* POS_INF_TEXT = "INFINITY";
constexpr const char* NEG_INF_TEXT = "-INFINITY";
} // namespace

// These objects are built at load, and a static constructor in another source file may run before
// that. The code below reads the constexpr pointers instead.
const std::string NAN_STR(NAN_TEXT);
const std::string POS_INF_STR(POS_INF_TEXT);
const std::string NEG_INF_STR(NEG_INF_TEXT);
const korva_wstring NAN_WSTR(NAN_TEXT);
const korva_wstring POS_INF_WSTR(POS_INF_TEXT);
const korva_wstring NEG_INF_WSTR(NEG_INF_TEXT);
const korva_wstring EMPTY_WSTR("");

// Compares with powers of ten instead of dividing; a negative value compares with the negated
// powers so that the minimum is never negated.
template <typename T> unsigned char NumberConverter::GetNumberOfDigits(T in_value)
{
    // digits10 counts the digits that the type can hold without restriction, so its longest value
    // has one more: 2 + 1 = 3 for an 8-bit type, whose 255 or -128 needs three. A minus sign is
    // not counted.
    constexpr int maxDigits = std::numeric_limits<T>::digits10 + 1;
    T power = 10;
    for (int digits = 1; digits < maxDigits; ++digits)
    {
        if constexpr (std::numeric_limits<T>::is_signed)
        {
            // For -128 the tests are -128 > -10 and -128 > -100. Both fail, so the loop runs out
            // and the answer is 3.
            if (in_value < 0 ? in_value > static_cast<T>(-power) : in_value < power)
            {
                return static_cast<unsigned char>(digits);
            }
        }
        else
        {
            if (in_value < power)
            {
                return static_cast<unsigned char>(digits);
            }
        }
        // The last power is not multiplied again, because the product would not fit: an 8-bit type
        // stops at 100 and does not try 1000.
        if (digits + 1 < maxDigits)
        {
            power = static_cast<T>(power * 10);
        }
    }
    // A value that passed all the comparisons has the full length of its type, so no comparison
    // with a larger power is needed.
    return static_cast<unsigned char>(maxDigits);
}

namespace
{

// Keeps the parser apart from the exception types and message keys. InvalidData becomes an
// invalid-data exception, the other three become out-of-range exceptions with different keys.
enum class ParseFailure
{
    InvalidData,
    Overflow,
    Underflow,
    Unsigned
};

[[noreturn]] void ThrowParseFailure(ParseFailure in_failure, const korva_wstring& in_wholeText)
{
    // The message gets the complete input as its single parameter, not just the part that failed.
    std::vector<korva_wstring> params(1, in_wholeText);
    switch (in_failure)
    {
    case ParseFailure::InvalidData:
        throw NumberConversionInvalidDataException(korva_wstring("StrToNumConvFailed"), params);
    case ParseFailure::Overflow:
        throw NumberConversionOutOfRangeException(korva_wstring("StrToNumConvFailedOverflow"), params);
    case ParseFailure::Underflow:
        throw NumberConversionOutOfRangeException(korva_wstring("StrToNumConvFailedUnderflow"), params);
    case ParseFailure::Unsigned:
        throw NumberConversionOutOfRangeException(korva_wstring("StrToNumConvFailedUnsigned"), params);
    }
    // Reached only with a value outside the enumeration. The function is declared noreturn, so it
    // must throw here as well.
    throw NumberConversionInvalidDataException(korva_wstring("StrToNumConvFailed"), params);
}

// One parser for both text forms: a terminated text ends at its NUL, a counted text after its last
// byte (a NUL among its bytes is then an ordinary non-digit).
template <typename T, bool Counted> T ParseInteger(const char* in_text, const char* in_end, bool in_strict)
{
    // With strict set, text after the digits is an error. Without it parsing stops at the first
    // non-digit, so "12abc" gives 12 and "abc" gives 0. Blanks are not skipped, and a range
    // failure throws in both modes.
    constexpr bool isSigned = std::numeric_limits<T>::is_signed;
    constexpr T maxValue = std::numeric_limits<T>::max();
    constexpr T minValue = std::numeric_limits<T>::min();

    // The counted form compares positions and does not read the byte, because the one at in_end
    // may lie outside the caller's text. It must be asked before each read of *pos.
    auto atEnd = [in_end](const char* in_pos)
    {
        if constexpr (Counted)
        {
            return in_pos == in_end;
        }
        else
        {
            (void)in_end;
            return '\0' == *in_pos;
        }
    };
    // The whole text is built only when a failure is reported.
    auto fail = [in_text, in_end](ParseFailure in_failure)
    {
        if constexpr (Counted)
        {
            ThrowParseFailure(in_failure, korva_wstring(in_text, static_cast<int>(in_end - in_text)));
        }
        else
        {
            (void)in_end;
            ThrowParseFailure(in_failure, korva_wstring(in_text));
        }
    };

    const char* pos = in_text;
    if constexpr (Counted)
    {
        // Empty counted text fails even without strict, whereas empty terminated text goes on and
        // gives 0 when strict is off.
        if (atEnd(pos))
        {
            fail(ParseFailure::InvalidData);
        }
    }

    bool negative = false;
    if (!atEnd(pos) && '-' == *pos)
    {
        // Terminated text for an unsigned type fails at the minus sign, before anything else is
        // read. Counted text remembers the sign and scans on, so a strict "-5x" is reported as
        // invalid data there but as unsigned here.
        if constexpr (!isSigned && !Counted)
        {
            fail(ParseFailure::Unsigned);
        }
        negative = true;
        ++pos;
    }
    else if (!atEnd(pos) && '+' == *pos)
    {
        ++pos;
    }

    if (atEnd(pos))
    {
        // Empty text or a sign alone.
        if (in_strict)
        {
            fail(ParseFailure::InvalidData);
        }
        // Only counted text can get here with a minus sign on an unsigned type, since terminated
        // text has already thrown. A lone "-" is thus rejected even without strict.
        if (!isSigned && negative)
        {
            fail(ParseFailure::Unsigned);
        }
        return 0;
    }

    // After a mark the scan runs on to find junk, but the value is no longer accumulated.
    bool overflow = false;
    // With strict, junk wins over a range error: "99999x" read as a 16-bit signed number is
    // invalid data, not overflow. That is why the loop may not stop at the first digit that does
    // not fit.
    bool underflow = false;
    T value = 0;
    for (; !atEnd(pos); ++pos)
    {
        // The subtraction is unsigned, so characters below '0' wrap to huge values and the single
        // test against 9 rejects characters on both sides of the digits.
        const unsigned int digit = static_cast<unsigned char>(*pos) - static_cast<unsigned int>('0');
        if (digit > 9)
        {
            break;
        }
        if (!isSigned && negative)
        {
            // Rejected below whatever its value; only junk is looked for.
            continue;
        }
        const T d = static_cast<T>(digit);
        if (!negative)
        {
            if (overflow)
            {
                continue;
            }
            // The first test makes sure that value * 10 fits before the second one uses it. For an
            // unsigned 8-bit type with value 25, digit 5 passes because 250 > 250 is false and
            // gives 255; digit 6 overflows because 250 > 249.
            if (value > maxValue / 10 || static_cast<T>(value * 10) > static_cast<T>(maxValue - d))
            {
                overflow = true;
                continue;
            }
            value = static_cast<T>(value * 10 + d);
        }
        else
        {
            // Built as a negative value so that the minimum converts exactly.
            if (underflow)
            {
                continue;
            }
            // Mirrors the test above at the lower end. For a signed 8-bit type with value -12,
            // digit 8 passes because -120 < -120 is false and gives -128; digit 9 is marked
            // because -120 < -119.
            if (value < minValue / 10 || static_cast<T>(value * 10) < static_cast<T>(minValue + d))
            {
                underflow = true;
                continue;
            }
            value = static_cast<T>(value * 10 - d);
        }
    }

    // This check stands before the range checks, and so decides which exception a text with both
    // faults gets. Without strict the loop has simply ended at the junk, and the digits before it
    // count.
    if (!atEnd(pos) && in_strict)
    {
        fail(ParseFailure::InvalidData);
    }
    if (!isSigned && negative)
    {
        // Applies to "-0" as well, because the digits after the minus sign were never evaluated.
        fail(ParseFailure::Unsigned);
    }
    if (overflow)
    {
        fail(ParseFailure::Overflow);
    }
    if (underflow)
    {
        fail(ParseFailure::Underflow);
    }
    return value;
}

template <typename T> T TerminatedFromString(const std::string& in_text, bool in_strict)
{
    // An empty string gives 0 when strict is off, because the terminated form sees only a NUL.
    return StringToInteger<T>(in_text.c_str(), in_strict);
}

template <typename T> T CountedFromString(const std::string& in_text, bool in_strict)
{
    // The size is passed on, so an empty string throws even when strict is off, and a NUL inside
    // the text counts as junk.
    return StringToInteger<T>(in_text.data(), static_cast<unsigned int>(in_text.size()), in_strict);
}

template <typename T> T TerminatedFromWString(const korva_wstring& in_text, bool in_strict)
{
    // The converted text needs a name of its own because the parser works on a pointer into it,
    // which must stay valid until the call returns.
    const std::string text = in_text.GetAsPlatformString();
    return StringToInteger<T>(text.c_str(), in_strict);
}

template <typename T> T CountedFromWString(const korva_wstring& in_text, bool in_strict)
{
    const std::string text = in_text.GetAsPlatformString();
    return StringToInteger<T>(text.data(), static_cast<unsigned int>(text.size()), in_strict);
}

// Longest text of any integer type: 20 characters and the NUL.
constexpr unsigned short INTEGER_TEXT_BUFFER = 21;

// Writes the text against the end of the buffer and returns its first character, which is usually
// not out_buffer. With a length of 21, -128 starts at index 16 and its NUL is at index 20.
template <typename T> char* IntegerToBuffer(T in_value, unsigned short in_length, char* out_buffer)
{
    // Divide in the native word of the type's width: 64-bit division only for 64-bit types.
    using Work = std::conditional_t<
        (sizeof(T) > sizeof(int)),
        std::conditional_t<std::numeric_limits<T>::is_signed, long long, unsigned long long>,
        std::conditional_t<std::numeric_limits<T>::is_signed, int, unsigned int>>;
    // Char types are widened to int here, so they are treated as numbers: 'A' comes out as 65.
    Work value = static_cast<Work>(in_value);
    const unsigned int textLength = NumberConverter::GetNumberOfDigits<T>(in_value) + ((value < 0) ? 1u : 0u);
    // The NUL needs a byte too, so equality already fails: "-128" has 4 characters and needs a
    // length of 5. A length of 0 also throws, and nothing has been written by then.
    if (textLength >= in_length)
    {
        throw NumberConversionInvalidDataException(korva_wstring("NumToStrConvFailed"));
    }

    // The remainders arrive lowest digit first, so filling from the end puts the digits in reading
    // order without a reversal or a second move.
    char* pos = out_buffer + in_length - 1;
    *pos = '\0';
    if (value < 0)
    {
        // Negated remainders, so that the minimum never has to be negated.
        do
        {
            *--pos = static_cast<char>('0' - static_cast<int>(value % 10));
            // Division truncates toward zero and the remainder takes the sign of the dividend:
            // -128 gives remainder -8, written as '8', and leaves -12.
            value /= 10;
        } while (0 != value);
        *--pos = '-';
    }
    else
    {
        // The body runs before the test, so that zero is written as "0" and not as empty text.
        do
        {
            *--pos = static_cast<char>('0' + static_cast<int>(value % 10));
            value /= 10;
        } while (0 != value);
    }
    return pos;
}

template <typename T> std::string IntegerToString(T in_value)
{
    char buffer[INTEGER_TEXT_BUFFER];
    const char* text = IntegerToBuffer<T>(in_value, INTEGER_TEXT_BUFFER, buffer);
    // The text is right-aligned, so its length is the distance from its start to the NUL in the
    // last byte.
    return std::string(text, static_cast<std::size_t>(buffer + INTEGER_TEXT_BUFFER - 1 - text));
}

// Digits are ASCII in every application encoding we accept, but building from UTF-32 avoids
// depending on that encoding at all.
korva_wstring AsciiToWString(const char* in_text, std::size_t in_length)
{
    // Holds the longest text passed in here: the integer buffer has 21 bytes and the
    // floating-point one 23, both with the NUL. The length is not checked, so a larger source
    // buffer needs a larger array.
    wchar_t wide[32];
    for (std::size_t i = 0; i < in_length; ++i)
    {
        wide[i] = static_cast<wchar_t>(static_cast<unsigned char>(in_text[i]));
    }
    return korva_wstring(wide, static_cast<int>(in_length));
}

template <typename T> korva_wstring IntegerToWString(T in_value)
{
    char buffer[INTEGER_TEXT_BUFFER];
    const char* text = IntegerToBuffer<T>(in_value, INTEGER_TEXT_BUFFER, buffer);
    return AsciiToWString(text, static_cast<std::size_t>(buffer + INTEGER_TEXT_BUFFER - 1 - text));
}

// --- Floating point

// Longest text of a double, such as -1.23456789012345e-308, with its NUL.
constexpr int DOUBLE_TEXT_BUFFER = 23;
// Significant digits asked of the formatter. Decimal numbers of up to 15 digits survive a trip
// through a double.
constexpr korva_uint16 DOUBLE_DIGITS = 15;
// A text such as -1.234567e-038, with 7 digits and a three-digit exponent, has 14 characters and
// fills the 15 bytes of a float text with its NUL.
constexpr korva_uint16 FLOAT_DIGITS = 7;

// Writes the text of a double or a widened float; returns its length.
int FormatFloating(double in_value, bool in_isNan, double in_largest, korva_uint16 in_digits,
                   char* out_buffer)
{
    // The special values are sorted out before the number formatter is called. The caller supplies
    // the NaN result and the largest finite value of its own type, so one function serves both
    // widths.
    const char* special = nullptr;
    if (in_isNan)
    {
        special = NAN_TEXT;
    }
    else if (in_value > in_largest)
    {
        special = POS_INF_TEXT;
    }
    else if (in_value < -in_largest)
    {
        special = NEG_INF_TEXT;
    }
    if (nullptr != special)
    {
        const std::size_t length = std::strlen(special);
        // One byte more than the length, so that the NUL is copied as well.
        std::memcpy(out_buffer, special, length + 1);
        return static_cast<int>(length);
    }

    int length = modp_dtoa3(in_value, out_buffer, in_digits);
    // Exponents have at least three digits: e+15 becomes e+015.
    if (length > 4 && 'e' == out_buffer[length - 4])
    {
        // An 'e' four places from the end means a sign and two digits. The move shifts both digits
        // and the NUL right by one: "1.5e+15" becomes "1.5e+115" for a moment, and the next line
        // puts the zero in.
        std::memmove(out_buffer + length - 1, out_buffer + length - 2, 3);
        out_buffer[length - 2] = '0';
        ++length;
    }
    // A decimal point with no digits behind it is dropped, so "5." becomes "5".
    if ('.' == out_buffer[length - 1])
    {
        out_buffer[--length] = '\0';
    }
    else if (length > 5 && 'e' == out_buffer[length - 5] && '.' == out_buffer[length - 6])
    {
        // Closes the gap left by a bare point before the exponent: "1.e+015" becomes "1e+015". The
        // six bytes moved are the exponent and the NUL. This relies on the exponent having been
        // widened to three digits first.
        std::memmove(out_buffer + length - 6, out_buffer + length - 5, 6);
        --length;
    }
    return length;
}

bool EqualsIgnoringAsciiCase(const char* in_text, const char* in_word)
{
    // Not strcasecmp: letter case must not follow the process locale.
    std::size_t i = 0;
    for (; '\0' != in_text[i]; ++i)
    {
        // The text goes on after the word has ended, so a longer text such as "NaNs" is no match.
        if ('\0' == in_word[i])
        {
            return false;
        }
        char c = in_text[i];
        char w = in_word[i];
        if ('a' <= c && c <= 'z')
        {
            c = static_cast<char>(c - 'a' + 'A');
        }
        if ('a' <= w && w <= 'z')
        {
            w = static_cast<char>(w - 'a' + 'A');
        }
        if (c != w)
        {
            return false;
        }
    }
    // The text has ended; it matches only if the word has ended too, which keeps a mere beginning
    // such as "INF" from counting as INFINITY.
    return '\0' == in_word[i];
}

double ParseDouble(const char* in_text, bool in_strict)
{
    // The special words are matched as whole texts in either mode, before the number parser sees
    // them.
    if (EqualsIgnoringAsciiCase(in_text, NAN_TEXT))
    {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (EqualsIgnoringAsciiCase(in_text, POS_INF_TEXT))
    {
        return std::numeric_limits<double>::infinity();
    }
    if (EqualsIgnoringAsciiCase(in_text, NEG_INF_TEXT))
    {
        return -std::numeric_limits<double>::infinity();
    }
    if (!in_strict)
    {
        // Without strict the parser's result is returned as it is. Trailing text is ignored, and
        // nothing here throws.
        return korva_strtod(in_text, nullptr);
    }
    char* end = nullptr;
    const double value = korva_strtod(in_text, &end);
    // No number at all (empty or blank text) fails like the integer parse does.
    if (end == in_text || '\0' != *end)
    {
        ThrowParseFailure(ParseFailure::InvalidData, korva_wstring(in_text));
    }
    return value;
}

// Rounds to the nearest float; magnitudes that round beyond the float range become infinities.
float NarrowToFloat(double in_value)
{
    // Halfway between the largest float and the next power of two: from there on the nearest
    // float is infinity. Converting such a double directly is undefined behaviour.
    constexpr double floatOverflow = 0x1.ffffffp127;
    if (in_value >= floatOverflow)
    {
        return std::numeric_limits<float>::infinity();
    }
    if (in_value <= -floatOverflow)
    {
        return -std::numeric_limits<float>::infinity();
    }
    // NaN fails both comparisons above and arrives here, where the conversion keeps it a NaN.
    return static_cast<float>(in_value);
}

} // namespace

// --- Core parsers

template <typename T> T StringToInteger(const char* in_text, bool in_strict)
{
    // The terminated form finds its end by the NUL, so no end pointer is needed.
    return ParseInteger<T, false>(in_text, nullptr, in_strict);
}

template <typename T> T StringToInteger(const char* in_text, unsigned int in_length, bool in_strict)
{
    return ParseInteger<T, true>(in_text, in_text + in_length, in_strict);
}

// --- Text to integer

// 8-, 16-, 32-bit and native types read a std::string or a wide text up to its first NUL; the
// 64-bit types read all of it.
#define KORVA_DEFINE_PARSE_OPERATIONS(NAME, RESULT, CORE, STRING_FORM)                                       \
    RESULT NumberConverter::ConvertStringTo##NAME(const char* in_text, bool in_strict)                       \
    {                                                                                                        \
        return static_cast<RESULT>(StringToInteger<CORE>(in_text, in_strict));                               \
    }                                                                                                        \
    RESULT NumberConverter::ConvertStringTo##NAME(const char* in_text, unsigned int in_length,               \
                                                  bool in_strict)                                            \
    {                                                                                                        \
        return static_cast<RESULT>(StringToInteger<CORE>(in_text, in_length, in_strict));                    \
    }                                                                                                        \
    RESULT NumberConverter::ConvertStringTo##NAME(const std::string& in_text, bool in_strict)                \
    {                                                                                                        \
        return static_cast<RESULT>(STRING_FORM##FromString<CORE>(in_text, in_strict));                       \
    }                                                                                                        \
    RESULT NumberConverter::ConvertWStringTo##NAME(const korva_wstring& in_text, bool in_strict)             \
    {                                                                                                        \
        return static_cast<RESULT>(STRING_FORM##FromWString<CORE>(in_text, in_strict));                      \
    }

// The last argument is pasted into the helper names and affects only the string and wide-string
// forms. Hence an empty std::string without strict gives 0 for Int32 but throws for Int64.
// Changing it changes how empty text and embedded NULs are treated.
KORVA_DEFINE_PARSE_OPERATIONS(UInt8, korva_uint8, unsigned char, Terminated)
KORVA_DEFINE_PARSE_OPERATIONS(Int8, char, char, Terminated)
KORVA_DEFINE_PARSE_OPERATIONS(UInt16, korva_uint16, unsigned short, Terminated)
KORVA_DEFINE_PARSE_OPERATIONS(Int16, korva_int16, short, Terminated)
KORVA_DEFINE_PARSE_OPERATIONS(UInt32, korva_uint32, unsigned int, Terminated)
KORVA_DEFINE_PARSE_OPERATIONS(Int32, korva_int32, int, Terminated)
KORVA_DEFINE_PARSE_OPERATIONS(UIntNative, korva_unsigned_native, korva_unsigned_native, Terminated)
KORVA_DEFINE_PARSE_OPERATIONS(IntNative, korva_signed_native, korva_signed_native, Terminated)
KORVA_DEFINE_PARSE_OPERATIONS(UInt64, unsigned long long, unsigned long long, Counted)
KORVA_DEFINE_PARSE_OPERATIONS(Int64, long long, long long, Counted)
#undef KORVA_DEFINE_PARSE_OPERATIONS

template <typename T> T NumberConverter::ConvertWStringToType(const korva_wstring& in_text, bool in_strict)
{
    // Integers use the counted form here whatever their width. An empty wide text therefore throws
    // even without strict, while ConvertWStringToInt32 would give 0. Floating-point types read up
    // to the first NUL.
    const std::string text = in_text.GetAsUTF8();
    if constexpr (std::is_floating_point_v<T>)
    {
        return ConvertStringToType<T>(text.c_str(), in_strict);
    }
    else
    {
        return StringToInteger<T>(text.data(), static_cast<unsigned int>(text.size()), in_strict);
    }
}

// --- Integer to text

#define KORVA_DEFINE_FORMAT_OPERATIONS(NAME, T)                                                              \
    std::string NumberConverter::Convert##NAME##ToString(T in_value)                                         \
    {                                                                                                        \
        return IntegerToString<T>(in_value);                                                                 \
    }                                                                                                        \
    korva_wstring NumberConverter::Convert##NAME##ToWString(T in_value)                                      \
    {                                                                                                        \
        return IntegerToWString<T>(in_value);                                                                \
    }                                                                                                        \
    char* NumberConverter::Convert##NAME##ToString(T in_value, unsigned short in_length, char* out_buffer)   \
    {                                                                                                        \
        return IntegerToBuffer<T>(in_value, in_length, out_buffer);                                          \
    }

// Each line defines a string, a wide-string and a buffer form. The buffer form returns a pointer
// into the caller's buffer, so its result is valid only as long as that buffer.
KORVA_DEFINE_FORMAT_OPERATIONS(Int8, char)
KORVA_DEFINE_FORMAT_OPERATIONS(UInt8, unsigned char)
KORVA_DEFINE_FORMAT_OPERATIONS(Int16, short)
KORVA_DEFINE_FORMAT_OPERATIONS(UInt16, unsigned short)
KORVA_DEFINE_FORMAT_OPERATIONS(Int32, int)
KORVA_DEFINE_FORMAT_OPERATIONS(UInt32, unsigned int)
KORVA_DEFINE_FORMAT_OPERATIONS(Int64, long long)
KORVA_DEFINE_FORMAT_OPERATIONS(UInt64, unsigned long long)
#undef KORVA_DEFINE_FORMAT_OPERATIONS

template <typename T> std::string NumberConverter::ConvertToString(T in_value)
{
    // The choice is made at compile time, so the integer code, which uses the % operator, is not
    // instantiated for float or double.
    if constexpr (std::is_same_v<T, double>)
    {
        return ConvertDouble64ToString(in_value);
    }
    else if constexpr (std::is_same_v<T, float>)
    {
        return ConvertDouble32ToString(in_value);
    }
    else
    {
        return IntegerToString<T>(in_value);
    }
}

template <typename T> korva_wstring NumberConverter::ConvertToWString(T in_value)
{
    if constexpr (std::is_same_v<T, double>)
    {
        return ConvertDouble64ToWString(in_value);
    }
    else if constexpr (std::is_same_v<T, float>)
    {
        return ConvertDouble32ToWString(in_value);
    }
    else
    {
        return IntegerToWString<T>(in_value);
    }
}

template <typename T>
char* NumberConverter::ConvertToString(T in_value, unsigned short in_length, char* out_buffer)
{
    // Integer types only. The result is right-aligned in out_buffer, so callers must use the
    // returned pointer and not the start of the buffer.
    return IntegerToBuffer<T>(in_value, in_length, out_buffer);
}

std::string NumberConverter::ConvertIntNativeToString(korva_signed_native in_value)
{
    return IntegerToString<korva_signed_native>(in_value);
}

korva_wstring NumberConverter::ConvertIntNativeToWString(korva_signed_native in_value)
{
    return IntegerToWString<korva_signed_native>(in_value);
}

std::string NumberConverter::ConvertUIntNativeToString(korva_unsigned_native in_value)
{
    return IntegerToString<korva_unsigned_native>(in_value);
}

korva_wstring NumberConverter::ConvertUIntNativeToWString(korva_unsigned_native in_value)
{
    return IntegerToWString<korva_unsigned_native>(in_value);
}

// --- Floating point

std::string NumberConverter::ConvertDouble64ToString(double in_value)
{
    char buffer[DOUBLE_TEXT_BUFFER];
    // The length comes back from the formatter, so the string is built without searching for the
    // NUL.
    const int length = ConvertDouble64ToCharArray(in_value, buffer);
    return std::string(buffer, static_cast<std::size_t>(length));
}

korva_wstring NumberConverter::ConvertDouble64ToWString(double in_value)
{
    char buffer[DOUBLE_TEXT_BUFFER];
    const int length = ConvertDouble64ToCharArray(in_value, buffer);
    return AsciiToWString(buffer, static_cast<std::size_t>(length));
}

int NumberConverter::ConvertDouble64ToCharArray(double in_value, char* out_buffer)
{
    // DBL_MAX is the largest finite double, so anything beyond it in either direction is an
    // infinity.
    return FormatFloating(in_value, IsNan(in_value), DBL_MAX, DOUBLE_DIGITS, out_buffer);
}

std::string NumberConverter::ConvertDouble32ToString(float in_value)
{
    char buffer[DOUBLE_TEXT_BUFFER];
    const int length = ConvertDouble32ToCharArray(in_value, buffer);
    return std::string(buffer, static_cast<std::size_t>(length));
}

korva_wstring NumberConverter::ConvertDouble32ToWString(float in_value)
{
    char buffer[DOUBLE_TEXT_BUFFER];
    const int length = ConvertDouble32ToCharArray(in_value, buffer);
    return AsciiToWString(buffer, static_cast<std::size_t>(length));
}

int NumberConverter::ConvertDouble32ToCharArray(float in_value, char* out_buffer)
{
    // The formatter may write more than a float text needs; the caller's buffer holds 15 bytes.
    char buffer[DOUBLE_TEXT_BUFFER];
    // Widening to double is exact, so comparing with FLT_MAX still finds the float infinities. NaN
    // is tested on the float's own bits.
    const int length = FormatFloating(static_cast<double>(in_value), IsNan(in_value),
                                      static_cast<double>(FLT_MAX), FLOAT_DIGITS, buffer);
    // Copies the finished text with its NUL, so the caller's buffer sees only the final form and
    // not the formatter's intermediate steps.
    std::memcpy(out_buffer, buffer, static_cast<std::size_t>(length) + 1);
    return length;
}

bool NumberConverter::IsNan(const double& in_value)
{
    korva_uint64 bits;
    std::memcpy(&bits, &in_value, sizeof(bits));
    // In IEEE 754 an exponent of all ones means infinity or NaN, and a nonzero fraction makes it
    // NaN. Infinity, 0x7FF0000000000000, passes the first test and fails the second. The sign bit
    // is masked out, so it does not matter.
    return (bits & 0x7FF0000000000000ull) == 0x7FF0000000000000ull && 0 != (bits & 0x000FFFFFFFFFFFFFull);
}

bool NumberConverter::IsNan(const float& in_value)
{
    korva_uint32 bits;
    // Copying the bytes is the defined way to read a float's bits; a pointer cast would break the
    // aliasing rules.
    std::memcpy(&bits, &in_value, sizeof(bits));
    return (bits & 0x7F800000u) == 0x7F800000u && 0 != (bits & 0x007FFFFFu);
}

double NumberConverter::ConvertStringToDouble(const char* in_text, bool in_strict)
{
    return ParseDouble(in_text, in_strict);
}

double NumberConverter::ConvertStringToDouble(const char* in_text, unsigned int in_length, bool in_strict)
{
    // The copy ends at the first NUL among the bytes.
    const std::string text(in_text, in_length);
    // The number parser needs a terminator, which counted text need not have. The copy supplies
    // it, and bytes behind an embedded NUL are ignored even in strict mode.
    return ParseDouble(text.c_str(), in_strict);
}

double NumberConverter::ConvertStringToDouble(const std::string& in_text, bool in_strict)
{
    return ParseDouble(in_text.c_str(), in_strict);
}

double NumberConverter::ConvertWStringToDouble(const korva_wstring& in_text, bool in_strict)
{
    const std::string text = in_text.GetAsUTF8();
    return ParseDouble(text.c_str(), in_strict);
}

float NumberConverter::ConvertStringToSingle(const char* in_text, bool in_strict)
{
    // The text is parsed as a double first, so a number too large for float, such as 1e39, becomes
    // infinity and does not throw.
    return NarrowToFloat(ConvertStringToDouble(in_text, in_strict));
}

float NumberConverter::ConvertStringToSingle(const char* in_text, unsigned int in_length, bool in_strict)
{
    return NarrowToFloat(ConvertStringToDouble(in_text, in_length, in_strict));
}

float NumberConverter::ConvertStringToSingle(const std::string& in_text, bool in_strict)
{
    return NarrowToFloat(ConvertStringToDouble(in_text, in_strict));
}

float NumberConverter::ConvertWStringToSingle(const korva_wstring& in_text, bool in_strict)
{
    return NarrowToFloat(ConvertWStringToDouble(in_text, in_strict));
}

template <typename T> T NumberConverter::ConvertStringToType(const char* in_text, bool in_strict)
{
    // Stops integer types at compile time; they are parsed by StringToInteger, and without this
    // check they would fall into the double branch and lose precision.
    static_assert(std::is_floating_point_v<T>);
    if constexpr (std::is_same_v<T, float>)
    {
        return ConvertStringToSingle(in_text, in_strict);
    }
    else
    {
        return ConvertStringToDouble(in_text, in_strict);
    }
}

template <typename T>
T NumberConverter::ConvertStringToType(const char* in_text, unsigned int in_length, bool in_strict)
{
    static_assert(std::is_floating_point_v<T>);
    if constexpr (std::is_same_v<T, float>)
    {
        return ConvertStringToSingle(in_text, in_length, in_strict);
    }
    else
    {
        return ConvertStringToDouble(in_text, in_length, in_strict);
    }
}

// The eight integer types of the interface, and the host's long, which is what korva_int64 and the
// native words are.
#define KORVA_INSTANTIATE_INTEGER_OPERATIONS(T)                                                              \
    template T StringToInteger<T>(const char*, bool);                                                        \
    template T StringToInteger<T>(const char*, unsigned int, bool);                                          \
    template T NumberConverter::ConvertWStringToType<T>(const korva_wstring&, bool);                         \
    template std::string NumberConverter::ConvertToString<T>(T);                                             \
    template korva_wstring NumberConverter::ConvertToWString<T>(T);                                          \
    template char* NumberConverter::ConvertToString<T>(T, unsigned short, char*);                            \
    template unsigned char NumberConverter::GetNumberOfDigits<T>(T);

// The templates are defined in this source file, so code elsewhere can link only to the types
// listed here. A new integer type needs its own line. char is listed as the 8-bit signed partner
// of unsigned char, matching the Int8 methods.
KORVA_INSTANTIATE_INTEGER_OPERATIONS(unsigned char)
KORVA_INSTANTIATE_INTEGER_OPERATIONS(char)
KORVA_INSTANTIATE_INTEGER_OPERATIONS(unsigned short)
KORVA_INSTANTIATE_INTEGER_OPERATIONS(short)
KORVA_INSTANTIATE_INTEGER_OPERATIONS(unsigned int)
KORVA_INSTANTIATE_INTEGER_OPERATIONS(int)
KORVA_INSTANTIATE_INTEGER_OPERATIONS(unsigned long)
KORVA_INSTANTIATE_INTEGER_OPERATIONS(long)
KORVA_INSTANTIATE_INTEGER_OPERATIONS(unsigned long long)
KORVA_INSTANTIATE_INTEGER_OPERATIONS(long long)
#undef KORVA_INSTANTIATE_INTEGER_OPERATIONS

#define KORVA_INSTANTIATE_FLOATING_OPERATIONS(T)                                                             \
    template T NumberConverter::ConvertStringToType<T>(const char*, bool);                                   \
    template T NumberConverter::ConvertStringToType<T>(const char*, unsigned int, bool);                     \
    template T NumberConverter::ConvertWStringToType<T>(const korva_wstring&, bool);                         \
    template std::string NumberConverter::ConvertToString<T>(T);                                             \
    template korva_wstring NumberConverter::ConvertToWString<T>(T);

KORVA_INSTANTIATE_FLOATING_OPERATIONS(float)
KORVA_INSTANTIATE_FLOATING_OPERATIONS(double)
#undef KORVA_INSTANTIATE_FLOATING_OPERATIONS

} // namespace Korva::Support
