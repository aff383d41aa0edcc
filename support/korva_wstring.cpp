/*
 * Holds a nullable UTF-16 text in storage inside the object itself, with m_hasText telling a null
 * text from an empty one. Text given as bytes or wide characters comes in through Decode and
 * leaves through Encode. Both try a plain ASCII shortcut first, then the platform's converter, and
 * open an ICU converter by name when no platform exists yet. The process-wide encodings apply
 * where a caller names none, so they have to be set before text that depends on them is converted.
 * Searches, trims and comparisons work on the stored ICU string and must first deal with the null
 * state.
 */
#include "support/korva_wstring.h"

#include "support/EncodingInfo.h"
#include "support/ErrorException.h"
#include "support/ICUUtils.h"
#include "support/IWStringConverter.h"
#include "support/Platform.h"
#include "support/ScopeGuard.h"

#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cwctype>
#include <new>
#include <string_view>
#include <utility>

using icu::UnicodeString;

namespace Korva
{
namespace Support
{
// Defaults for the whole process, UTF-8 until the setters at the end replace them. A change
// affects later conversions only, because text already held is UTF-16 and no longer depends on
// them.
EncodingType korva_wstring::s_appCharEncoding = ENC_UTF8;
EncodingType korva_wstring::s_driverManagerEncoding = ENC_UTF8;
EncodingType korva_wstring::s_databaseCharEncoding = ENC_UTF8;
EncodingType korva_wstring::s_databaseWCharEncoding = ENC_UTF8;

// wchar_t text is taken as UTF-32, one unit per code point.
static_assert(4 == sizeof(wchar_t), "wchar_t must be 32 bits");

namespace
{
// Length marker for zero-terminated input: Decode measures the text itself when it sees this
// value, and ReleaseWritableBuffer passes the search for the end on to ICU. Decode treats other
// negative lengths as empty text.
const korva_int32 NTS = -3;

// The keys of this file's own errors are built from invariant characters: going through the
// application encoding could fail again for the very reason being reported.
korva_wstring MakeKey(const char* in_key)
{
    korva_wstring key;
    key.SetText(UnicodeString(in_key, -1, US_INV));
    return key;
}

// Owns an ICU converter opened by name for one conversion.
class ScopedConverter
{
public:
    explicit ScopedConverter(EncodingType in_encoding)
    {
        UErrorCode status = U_ZERO_ERROR;
        m_converter = ucnv_open(EncodingInfo::GetEncodingName(in_encoding), &status);
        if (U_FAILURE(status) || (nullptr == m_converter))
        {
            // The destructor does not run for an object whose constructor throws, so a converter
            // that came with a failure status has to be closed here.
            if (nullptr != m_converter)
            {
                ucnv_close(m_converter);
            }
            throw ErrorException(DIAG_HY000, SUPPORT_COMPONENT_ID, MakeKey("ICUCreateUConverterErr"), -1, -1);
        }
    }

    ~ScopedConverter() { ucnv_close(m_converter); }

    // A copy would close the same converter a second time.
    ScopedConverter(const ScopedConverter&) = delete;
    ScopedConverter& operator=(const ScopedConverter&) = delete;

    UConverter* Get() const { return m_converter; }

private:
    UConverter* m_converter;
};

// Byte length of zero-terminated text, measured in the encoding's code units. Bytes from the
// application may be unaligned, so wide units are compared byte by byte.
korva_int32 MeasureTerminated(const void* in_bytes, EncodingType in_encoding)
{
    const korva_int32 unitSize = EncodingInfo::GetNumBytesInCodeUnit(in_encoding);
    if (1 == unitSize)
    {
        return static_cast<korva_int32>(std::strlen(static_cast<const char*>(in_bytes)));
    }
    const unsigned char* bytes = static_cast<const unsigned char*>(in_bytes);
    korva_int32 length = 0;
    // Text ends only at a unit whose bytes are all zero. With two-byte units, 41 00 42 00 00 00
    // measures 4: the zero halves of the first two units do not stop the loop, and the terminator
    // is not counted.
    while (std::any_of(bytes + length, bytes + length + unitSize, [](unsigned char b) { return 0 != b; }))
    {
        length += unitSize;
    }
    return length;
}

bool IsTrimmedByLRTrim(UChar in_unit)
{
    return (0x20 == in_unit) || (0x09 == in_unit);
}

bool IsTrimmedByTrim(UChar32 in_char)
{
    // Unlike LTrim and RTrim, which stop at anything but space and tab, this also takes line
    // breaks and other Unicode white space. ICU leaves no-break spaces such as U+00A0 out of that
    // class, so they stay in the text.
    return (0x20 == in_char) || u_isWhitespace(in_char);
}

// Most text the driver handles (SQL, names, keys, messages) is ASCII, which is its own UTF-8 and
// widens unit for unit: such text skips the converter, its pool and its lock.
bool IsAscii(const char* in_bytes, korva_int32 in_length)
{
    for (korva_int32 i = 0; i < in_length; ++i)
    {
        if (0 != (static_cast<unsigned char>(in_bytes[i]) & 0x80))
        {
            return false;
        }
    }
    return true;
}

// Replaces the text of io_text by the ASCII bytes, unit for unit.
void WidenAscii(const char* in_bytes, korva_int32 in_length, UnicodeString& io_text)
{
    // ICU hands the buffer out for writing, and the string is not usable again until releaseBuffer
    // sets its length. Nothing between the two calls may throw or return early.
    UChar* units = io_text.getBuffer(in_length);
    if (nullptr == units)
    {
        // Only a failed allocation leaves no buffer.
        throw std::bad_alloc();
    }
    for (korva_int32 i = 0; i < in_length; ++i)
    {
        units[i] = static_cast<UChar>(static_cast<unsigned char>(in_bytes[i]));
    }
    io_text.releaseBuffer(in_length);
}

// The text as UTF-8 when all of it is ASCII; false (out_text unspecified) otherwise.
bool NarrowAscii(const UnicodeString& in_text, std::string& out_text)
{
    const korva_int32 length = in_text.length();
    const UChar* units = in_text.getBuffer();
    if (nullptr == units)
    {
        // ICU gives no buffer for a string in its error state or one still open for writing; the
        // caller then goes on to the general conversion.
        return false;
    }
    out_text.resize(static_cast<size_t>(length));
    for (korva_int32 i = 0; i < length; ++i)
    {
        if (units[i] >= 0x80)
        {
            return false;
        }
        out_text[static_cast<size_t>(i)] = static_cast<char>(units[i]);
    }
    return true;
}

korva_int32 Sign(korva_int32 in_value)
{
    return (in_value < 0) ? -1 : ((in_value > 0) ? 1 : 0);
}

// Lies outside -1, 0 and 1, so it cannot be mistaken for a real order.
const korva_int32 ASCII_UNDECIDED = 2;

UChar FoldAscii(UChar in_unit)
{
    return ((in_unit >= 'A') && (in_unit <= 'Z')) ? static_cast<UChar>(in_unit + ('a' - 'A')) : in_unit;
}

// Case-insensitive order of two texts as far as ASCII decides it: ASCII folds unit for unit (A-Z
// to a-z), so the first differing ASCII pair, or the end of one text before an ASCII unit of the
// other, settles the order of the fully folded texts. Anything else is ICU's to fold:
// ASCII_UNDECIDED. Names and keywords, nearly all ASCII, skip the folding machinery.
korva_int32 CompareAsciiFolded(const UChar* in_left, korva_int32 in_leftLength, const UChar* in_right,
                               korva_int32 in_rightLength)
{
    if ((nullptr == in_left) || (nullptr == in_right))
    {
        return ASCII_UNDECIDED;
    }
    const korva_int32 common = std::min(in_leftLength, in_rightLength);
    for (korva_int32 i = 0; i < common; ++i)
    {
        // The value of a non-ASCII unit says nothing about its folded form: the Kelvin sign U+212A
        // folds to a plain "k" and so equals an ASCII letter.
        if ((in_left[i] >= 0x80) || (in_right[i] >= 0x80))
        {
            return ASCII_UNDECIDED;
        }
        const UChar left = FoldAscii(in_left[i]);
        const UChar right = FoldAscii(in_right[i]);
        if (left != right)
        {
            // The folded values decide, not the raw ones: "_" (0x5F) sorts before "B" because B
            // folds to 0x62, although B itself is 0x42.
            return (left < right) ? -1 : 1;
        }
    }
    if (in_leftLength == in_rightLength)
    {
        return 0;
    }
    const UChar next = (in_leftLength > common) ? in_left[common] : in_right[common];
    if (next >= 0x80)
    {
        return ASCII_UNDECIDED;
    }
    // The common part is equal, so the longer text sorts last: "ab" against "ABC" ties on two
    // units and gives -1.
    return (in_leftLength > common) ? 1 : -1;
}
} // namespace

// Gives null for a null text, which is how the other methods test for that state. The pointer
// leads into this object's own storage, so it must not be deleted and is dead after Clear. The
// launder call is needed because the string was built by placement new in raw bytes.
UnicodeString* korva_wstring::Impl()
{
    return m_hasText ? std::launder(reinterpret_cast<UnicodeString*>(m_storage)) : nullptr;
}

const UnicodeString* korva_wstring::Impl() const
{
    return m_hasText ? std::launder(reinterpret_cast<const UnicodeString*>(m_storage)) : nullptr;
}

// Turns a null text into an empty one and leaves existing text alone, so callers that need a
// string to write into can use the result unconditionally.
UnicodeString& korva_wstring::MakeText()
{
    static_assert((sizeof(UnicodeString) <= IMPL_SIZE) && (alignof(UnicodeString) <= 8),
                  "the ICU string must fit the room kept for it");
    if (!m_hasText)
    {
        new (m_storage) UnicodeString();
        m_hasText = true;
    }
    return *Impl();
}

// Assigns when a string already lives in the storage and constructs one when not; assigning to raw
// bytes would be undefined. Being noexcept, it lets the move operations and Swap make the same
// promise.
void korva_wstring::SetText(UnicodeString&& in_text) noexcept
{
    if (m_hasText)
    {
        *Impl() = std::move(in_text);
    }
    else
    {
        new (m_storage) UnicodeString(std::move(in_text));
        m_hasText = true;
    }
}

korva_wstring::korva_wstring(const korva_wstring& in_other) : m_hasText(false)
{
    if (in_other.m_hasText)
    {
        new (m_storage) UnicodeString(*in_other.Impl());
        m_hasText = true;
    }
}

korva_wstring::korva_wstring(korva_wstring&& in_other) noexcept : m_hasText(false)
{
    if (in_other.m_hasText)
    {
        SetText(std::move(*in_other.Impl()));
        // ICU leaves a moved-from string valid but with no promised content; clearing it makes the
        // source plainly null.
        in_other.Clear();
    }
}

korva_wstring::korva_wstring(const unsigned char* in_bytes, korva_int32 in_byteLength,
                             EncodingType in_encoding)
    : m_hasText(false)
{
    Decode(in_bytes, in_byteLength, in_encoding);
}

// Bytes given without an encoding are read in the database's wide encoding here, while the char
// overloads below use the application's encoding.
korva_wstring::korva_wstring(const unsigned char* in_bytes, korva_int32 in_byteLength) : m_hasText(false)
{
    Decode(in_bytes, in_byteLength, s_databaseWCharEncoding);
}

korva_wstring::korva_wstring(const char* in_text) : m_hasText(false)
{
    // The shortcut holds only for one-byte units. In a wider encoding a first byte of zero may be
    // just half of a character, so Decode has to measure the text.
    if ((nullptr != in_text) && ('\0' == in_text[0]) &&
        (1 == EncodingInfo::GetNumBytesInCodeUnit(s_appCharEncoding)))
    {
        // Empty names and texts are made often (every column description starts with four).
        MakeText();
        return;
    }
    Decode(in_text, NTS, s_appCharEncoding);
}

korva_wstring::korva_wstring(const char* in_text, korva_int32 in_byteLength) : m_hasText(false)
{
    Decode(in_text, in_byteLength, s_appCharEncoding);
}

korva_wstring::korva_wstring(const std::string& in_text) : m_hasText(false)
{
    // The size is passed on, so zero characters inside the string are kept, and an empty
    // std::string gives an empty text, not a null one.
    Decode(in_text.data(), static_cast<korva_int32>(in_text.size()), s_appCharEncoding);
}

korva_wstring::korva_wstring(const wchar_t* in_text) : m_hasText(false)
{
    Decode(in_text, NTS, ENC_UTF32_LE);
}

korva_wstring::korva_wstring(const wchar_t* in_text, korva_int32 in_count) : m_hasText(false)
{
    // in_count is in characters and Decode wants bytes: 3 characters are 12 bytes.
    Decode(in_text, in_count * 4, ENC_UTF32_LE);
}

korva_wstring::korva_wstring(const std::wstring& in_text) : m_hasText(false)
{
    Decode(in_text.data(), static_cast<korva_int32>(in_text.size() * 4), ENC_UTF32_LE);
}

korva_wstring::korva_wstring(char in_char, korva_int32 in_count) : m_hasText(false)
{
    // A negative count gives an empty text, not a null one.
    const korva_int32 count = std::max<korva_int32>(in_count, 0);
    new (m_storage) UnicodeString(count, static_cast<UChar32>(in_char), count);
    m_hasText = true;
}

korva_wstring::~korva_wstring()
{
    Clear();
}

korva_wstring& korva_wstring::operator=(const korva_wstring& in_other)
{
    if (this != &in_other)
    {
        if (!in_other.m_hasText)
        {
            Clear();
        }
        else
        {
            // Assigns into the existing string, or into a new empty one if this text was null.
            MakeText() = *in_other.Impl();
        }
    }
    return *this;
}

korva_wstring& korva_wstring::operator=(korva_wstring&& in_other) noexcept
{
    // Without this test a self-move would reach the Clear below and lose the text.
    if (this != &in_other)
    {
        if (!in_other.m_hasText)
        {
            Clear();
        }
        else
        {
            SetText(std::move(*in_other.Impl()));
            in_other.Clear();
        }
    }
    return *this;
}

korva_wstring& korva_wstring::operator=(const char* in_text)
{
    Decode(in_text, NTS, s_appCharEncoding);
    return *this;
}

korva_wstring& korva_wstring::operator=(const std::string& in_text)
{
    Decode(in_text.data(), static_cast<korva_int32>(in_text.size()), s_appCharEncoding);
    return *this;
}

korva_wstring& korva_wstring::operator=(const wchar_t* in_text)
{
    Decode(in_text, NTS, ENC_UTF32_LE);
    return *this;
}

korva_wstring& korva_wstring::operator=(const std::wstring& in_text)
{
    Decode(in_text.data(), static_cast<korva_int32>(in_text.size() * 4), ENC_UTF32_LE);
    return *this;
}

// The one way in for encoded text, replacing whatever was held. A null pointer gives a null text,
// while a length of zero gives an empty one. The order of the branches matters: the length has to
// be measured before it is tested, and the ASCII test needs a positive length.
void korva_wstring::Decode(const void* in_bytes, korva_int32 in_byteLength, EncodingType in_encoding)
{
    if (nullptr == in_bytes)
    {
        Clear();
        return;
    }
    if (NTS == in_byteLength)
    {
        in_byteLength = MeasureTerminated(in_bytes, in_encoding);
    }

    // Decoded into a fresh string first so that a failure leaves the old text in place.
    if (in_byteLength <= 0)
    {
        MakeText().remove();
    }
    else if ((ENC_UTF8 == in_encoding) && IsAscii(static_cast<const char*>(in_bytes), in_byteLength))
    {
        if (m_hasText)
        {
            // Widening straight into the current string would overwrite the old text before the
            // allocation is known to have worked.
            UnicodeString widened;
            WidenAscii(static_cast<const char*>(in_bytes), in_byteLength, widened);
            SetText(std::move(widened));
        }
        else
        {
            // A new string widens in place; a failure leaves it null as it was.
            ScopeGuard undo([this]() { Clear(); });
            WidenAscii(static_cast<const char*>(in_bytes), in_byteLength, MakeText());
            undo.Dismiss();
        }
    }
    else if (nullptr != Platform::s_platform)
    {
        // The platform's pooled converters; a converter is opened by name only while the library
        // loads, before the platform exists.
        korva_wstring text;
        Platform::s_platform->GetWStringConverter()->ConvertToWString(in_bytes, in_byteLength, in_encoding,
                                                                      text);
        // The old text moves into the local and is destroyed with it. If the conversion throws,
        // this line is not reached and the old text stays.
        Swap(text);
    }
    else
    {
        ScopedConverter converter(in_encoding);
        UErrorCode status = U_ZERO_ERROR;
        UnicodeString decoded(static_cast<const char*>(in_bytes), in_byteLength, converter.Get(), status);
        if (U_FAILURE(status))
        {
            throw ErrorException(DIAG_HY000, SUPPORT_COMPONENT_ID, MakeKey("ICUConvErr"), -1, -1);
        }
        SetText(std::move(decoded));
    }
}

// The one way out to encoded bytes. Null and empty texts both give an empty string, so a caller
// that must tell them apart has to ask before encoding.
std::string korva_wstring::Encode(EncodingType in_encoding) const
{
    if ((nullptr == Impl()) || Impl()->isEmpty())
    {
        return std::string();
    }
    if (ENC_UTF8 == in_encoding)
    {
        std::string narrow;
        if (NarrowAscii(*Impl(), narrow))
        {
            return narrow;
        }
    }

    if (nullptr != Platform::s_platform)
    {
        IWStringConverter* platformConverter = Platform::s_platform->GetWStringConverter();
        // Two passes: the first asks how many bytes the text takes in this encoding, the second
        // writes into a buffer of exactly that size.
        std::string bytes(
            static_cast<std::size_t>(platformConverter->GetLengthAsEncoding(*this, in_encoding)), '\0');
        bool isTruncated = false;
        platformConverter->ConvertFromWString(*this, bytes.data(), static_cast<korva_int32>(bytes.size()),
                                              in_encoding, isTruncated);
        return bytes;
    }

    ScopedConverter converter(in_encoding);
    UErrorCode status = U_ZERO_ERROR;
    // With no room given, ICU only counts the bytes and reports a buffer overflow. That status is
    // the expected outcome here, so the test below lets it through and treats other failures as
    // errors.
    korva_int32 length = Impl()->extract(nullptr, 0, converter.Get(), status);
    if (U_FAILURE(status) && (U_BUFFER_OVERFLOW_ERROR != status))
    {
        throw ErrorException(DIAG_HY000, SUPPORT_COMPONENT_ID, MakeKey("ICUConvErrNotRecog"), -1, -1);
    }

    std::string result(static_cast<std::size_t>(length), '\0');
    // The overflow status from the counting pass must be cleared, since ICU functions do nothing
    // when they are handed a failed status.
    status = U_ZERO_ERROR;
    // The buffer has no room for a terminator. ICU answers that with a warning, which U_FAILURE
    // does not count as an error.
    Impl()->extract(result.data(), length, converter.Get(), status);
    if (U_FAILURE(status))
    {
        throw ErrorException(DIAG_HY000, SUPPORT_COMPONENT_ID, MakeKey("ICUConvErrNotRecog"), -1, -1);
    }
    return result;
}

std::string korva_wstring::GetAsUTF8() const
{
    return Encode(ENC_UTF8);
}

std::string korva_wstring::GetAsPlatformString() const
{
    return Encode(s_appCharEncoding);
}

std::wstring korva_wstring::GetAsPlatformWString() const
{
    std::string bytes = Encode(ENC_UTF32_LE);
    // Four bytes make one wchar_t, so 12 bytes become 3 characters. They are copied as bytes
    // because a char buffer is not a wchar_t array.
    std::wstring result(bytes.size() / sizeof(wchar_t), L'\0');
    std::memcpy(result.data(), bytes.data(), result.size() * sizeof(wchar_t));
    return result;
}

// Counts UTF-16 units, not characters: one character above U+FFFF counts as 2. Indexes and counts
// throughout the class are in the same units.
korva_int32 korva_wstring::GetLength() const
{
    return (nullptr == Impl()) ? 0 : Impl()->length();
}

korva_int32 korva_wstring::GetLengthInBytes() const
{
    return 2 * GetLength();
}

korva_int32 korva_wstring::GetBufferLength() const
{
    return (nullptr == Impl()) ? 0 : 2 * Impl()->getCapacity();
}

// The units are not guaranteed to end in a zero, so read them together with GetLength. The pointer
// holds only until the text is next changed.
const UChar* korva_wstring::GetConstBuffer() const
{
    return (nullptr == Impl()) ? nullptr : Impl()->getBuffer();
}

// Opens the string for writing at its present capacity. ReleaseWritableBuffer must follow before
// the text is used in any other way.
UChar* korva_wstring::GetWritableBuffer()
{
    return (nullptr == Impl()) ? nullptr : Impl()->getBuffer(-1);
}

UChar* korva_wstring::GetWritableBuffer(korva_int32 in_capacityInBytes)
{
    // Bytes become units, an odd one being dropped: 7 bytes ask for 3 units. Negative sizes are
    // raised to 0 because ICU reads -1 as a request for the current capacity and refuses anything
    // lower.
    return MakeText().getBuffer(std::max<korva_int32>(in_capacityInBytes / 2, 0));
}

void korva_wstring::ReleaseWritableBuffer(korva_int32 in_lengthInBytes)
{
    if (nullptr != Impl())
    {
        // The marker becomes -1, on which ICU looks for the terminating zero itself; other lengths
        // are in bytes and are halved to units.
        Impl()->releaseBuffer((NTS == in_lengthInBytes) ? -1 : in_lengthInBytes / 2);
    }
}

// Takes ownership of in_impl, which must come from new: its content is moved out and the object
// deleted. A pointer to this text's own string is left alone, because that one lives in m_storage
// and was not allocated separately.
void korva_wstring::SetImpl(UnicodeString* in_impl)
{
    if (nullptr == in_impl)
    {
        Clear();
    }
    else if (in_impl != Impl())
    {
        SetText(std::move(*in_impl));
        delete in_impl;
    }
}

void korva_wstring::Clear()
{
    if (m_hasText)
    {
        // Placement new has no matching delete, so the destructor is called by hand. Dropping the
        // flag keeps it from running twice and makes repeated calls harmless.
        Impl()->~UnicodeString();
        m_hasText = false;
    }
}

void korva_wstring::Swap(korva_wstring& io_other) noexcept
{
    if (m_hasText && io_other.m_hasText)
    {
        Impl()->swap(*io_other.Impl());
    }
    else if (m_hasText)
    {
        // Only one side has text, so it moves across and the side it left becomes null.
        io_other.SetText(std::move(*Impl()));
        Clear();
    }
    else if (io_other.m_hasText)
    {
        SetText(std::move(*io_other.Impl()));
        io_other.Clear();
    }
}

void swap(korva_wstring& io_left, korva_wstring& io_right) noexcept
{
    io_left.Swap(io_right);
}

UChar32 korva_wstring::CharAt(korva_int32 in_index) const
{
    korva_int32 length = GetLength();
    // As unsigned, a negative index becomes a huge number, so one comparison catches both ends.
    // The result 0xFFFF is not a character, and the Is... tests below answer false for it.
    if (static_cast<korva_uint32>(in_index) >= static_cast<korva_uint32>(length))
    {
        return 0xFFFF;
    }
    UChar unit = Impl()->charAt(in_index);
    if (U16_IS_LEAD(unit) && (in_index + 1 < length) && U16_IS_TRAIL(Impl()->charAt(in_index + 1)))
    {
        return U16_GET_SUPPLEMENTARY(unit, Impl()->charAt(in_index + 1));
    }
    // Either half of a surrogate pair gives the whole character: U+1F600, stored as D83D DE00, is
    // returned for both of its indexes. A loop over all indexes therefore sees it twice. A half
    // without its partner is returned as it is.
    if (U16_IS_TRAIL(unit) && (in_index > 0) && U16_IS_LEAD(Impl()->charAt(in_index - 1)))
    {
        return U16_GET_SUPPLEMENTARY(Impl()->charAt(in_index - 1), unit);
    }
    return unit;
}

bool korva_wstring::IsAlpha(korva_int32 in_index) const
{
    return (nullptr != Impl()) && u_isalpha(CharAt(in_index));
}

bool korva_wstring::IsDigit(korva_int32 in_index) const
{
    // True for decimal digits of any script, not just 0 to 9, so a true result does not mean the
    // character can be turned into a number by subtracting '0'.
    return (nullptr != Impl()) && u_isdigit(CharAt(in_index));
}

bool korva_wstring::IsAlphaNumeric(korva_int32 in_index) const
{
    return (nullptr != Impl()) && u_isalnum(CharAt(in_index));
}

korva_int32 korva_wstring::Find(const korva_wstring& in_text, korva_int32 in_start) const
{
    // An empty search text counts as not found. Tokenize relies on this: with an empty delimiter
    // it returns the whole rest as one token.
    if ((nullptr == Impl()) || (nullptr == in_text.Impl()) || in_text.Impl()->isEmpty())
    {
        return -1;
    }
    korva_int32 start = std::clamp(in_start, 0, Impl()->length());
    return Impl()->indexOf(*in_text.Impl(), start);
}

korva_int32 korva_wstring::FindLast(const korva_wstring& in_text, korva_int32 in_start) const
{
    if ((nullptr == Impl()) || (nullptr == in_text.Impl()) || in_text.Impl()->isEmpty())
    {
        return -1;
    }
    korva_int32 start = std::clamp(in_start, 0, Impl()->length());
    // in_start is the lower bound of the search, not the place to search back from. In "a.b.c" the
    // last "." from 2 on is at 3, and from 4 on there is none.
    return Impl()->lastIndexOf(*in_text.Impl(), start, Impl()->length() - start);
}

korva_int32 korva_wstring::FindFirstNotOf(const korva_wstring& in_set) const
{
    if ((nullptr == Impl()) || (nullptr == in_set.Impl()))
    {
        return -1;
    }
    for (korva_int32 i = 0; i < Impl()->length(); ++i)
    {
        if (in_set.Impl()->indexOf(Impl()->charAt(i)) < 0)
        {
            return i;
        }
    }
    return -1;
}

korva_wstring korva_wstring::Substr(korva_int32 in_start, korva_int32 in_length) const
{
    korva_wstring result;
    if (nullptr != Impl())
    {
        korva_int32 start = std::clamp(in_start, 0, Impl()->length());
        // The length is limited to what remains after start, so start and length are never added
        // and cannot overflow. On "abcdef", start 4 and length 10 give "ef"; a start past the end
        // gives an empty text.
        korva_int32 length = std::clamp(in_length, 0, Impl()->length() - start);
        result.SetText(UnicodeString(*Impl(), start, length));
    }
    return result;
}

korva_wstring korva_wstring::Substr(korva_int32 in_start) const
{
    return Substr(in_start, GetLength());
}

korva_wstring& korva_wstring::Replace(const korva_wstring& in_from, const korva_wstring& in_to)
{
    // A null in_to changes nothing; to delete the matches, pass an empty text.
    if ((nullptr != Impl()) && (nullptr != in_from.Impl()) && (nullptr != in_to.Impl()) &&
        !in_from.Impl()->isEmpty())
    {
        // ICU resumes the search after each inserted text.
        Impl()->findAndReplace(*in_from.Impl(), *in_to.Impl());
    }
    return *this;
}

// Returns the token at io_position and moves the position past the delimiter, or to -1 once the
// last token is out. Start at 0 and repeat until it is -1. When the text ends in a delimiter, the
// position stops at the length, and the next call returns a null text and sets -1.
korva_wstring korva_wstring::Tokenize(korva_int32& io_position, const korva_wstring& in_delimiter) const
{
    if ((nullptr == Impl()) || (-1 == io_position) || (io_position >= Impl()->length()))
    {
        io_position = -1;
        return korva_wstring();
    }

    korva_int32 start = std::max<korva_int32>(io_position, 0);
    korva_int32 match = Find(in_delimiter, start);
    if (-1 == match)
    {
        io_position = -1;
        return Substr(start);
    }

    // Set before the escape check because the recursive call below continues from here. With ";"
    // as delimiter, a\;b;c matches at 2 right after the backslash at 1, goes on from 3, and
    // returns "a;b" with the position at 5.
    io_position = match + in_delimiter.GetLength();
    korva_int32 backslash = Impl()->indexOf(static_cast<UChar>('\\'), start);
    if ((-1 != backslash) && (backslash == match - 1))
    {
        // An escaped delimiter is kept (without its backslash) and the token runs on.
        korva_wstring token = Substr(start, backslash - start);
        token += in_delimiter;
        korva_wstring rest = Tokenize(io_position, in_delimiter);
        token += rest;
        return token;
    }
    return Substr(start, match - start);
}

korva_wstring& korva_wstring::Trim()
{
    if (nullptr == Impl())
    {
        return *this;
    }
    // The end goes first, so text made up only of white space is already empty and the second loop
    // does not run. Steps are whole code points, so a surrogate pair is never cut in half.
    korva_int32 end = Impl()->length();
    while (end > 0)
    {
        korva_int32 previous = Impl()->moveIndex32(end, -1);
        if (!IsTrimmedByTrim(Impl()->char32At(previous)))
        {
            break;
        }
        end = previous;
    }
    Impl()->truncate(end);

    korva_int32 start = 0;
    while ((start < end) && IsTrimmedByTrim(Impl()->char32At(start)))
    {
        start = Impl()->moveIndex32(start, 1);
    }
    Impl()->remove(0, start);
    return *this;
}

korva_wstring& korva_wstring::LTrim()
{
    if (nullptr != Impl())
    {
        korva_int32 start = 0;
        while ((start < Impl()->length()) && IsTrimmedByLRTrim(Impl()->charAt(start)))
        {
            ++start;
        }
        Impl()->remove(0, start);
    }
    return *this;
}

korva_wstring& korva_wstring::RTrim()
{
    if (nullptr != Impl())
    {
        korva_int32 end = Impl()->length();
        while ((end > 0) && IsTrimmedByLRTrim(Impl()->charAt(end - 1)))
        {
            --end;
        }
        Impl()->truncate(end);
    }
    return *this;
}

// in_length is the wanted total, not the number added: "ab" padded to 5 gains 3 characters. A null
// text becomes empty even when the result is false.
bool korva_wstring::PadTrailing(korva_int32 in_length, wchar_t in_char)
{
    UnicodeString& text = MakeText();
    if (text.length() >= in_length)
    {
        return false;
    }
    text.padTrailing(in_length, static_cast<UChar>(in_char));
    return true;
}

korva_wstring& korva_wstring::ToUpper()
{
    if (nullptr != Impl())
    {
        // Uses ICU's full case mapping in the default locale, so the length can change: "ß"
        // becomes "SS". Lengths and indexes taken before the call may no longer fit.
        Impl()->toUpper();
    }
    return *this;
}

korva_wstring& korva_wstring::ToLower()
{
    if (nullptr != Impl())
    {
        Impl()->toLower();
    }
    return *this;
}

korva_wstring& korva_wstring::operator+=(const korva_wstring& in_other)
{
    // Null adds nothing and leaves a null text null, whereas adding an empty text to a null one
    // makes it empty.
    if (nullptr == in_other.Impl())
    {
        return *this;
    }
    if (nullptr == Impl())
    {
        new (m_storage) UnicodeString(*in_other.Impl());
        m_hasText = true;
    }
    else
    {
        Impl()->append(*in_other.Impl());
    }
    return *this;
}

korva_wstring korva_wstring::operator+(const korva_wstring& in_other) const
{
    korva_wstring result(*this);
    result += in_other;
    return result;
}

korva_wstring operator+(const wchar_t* in_left, const korva_wstring& in_right)
{
    return korva_wstring(in_left) + in_right;
}

korva_wstring operator+(const char* in_left, const korva_wstring& in_right)
{
    return korva_wstring(in_left) + in_right;
}

korva_wstring operator+(const std::string& in_left, const korva_wstring& in_right)
{
    return korva_wstring(in_left) + in_right;
}

korva_int32 korva_wstring::ClampCount(korva_int32 in_count) const
{
    return std::clamp(in_count, 0, GetLength());
}

korva_int32 korva_wstring::Compare(const korva_wstring& in_other) const
{
    if ((nullptr == Impl()) || (nullptr == in_other.Impl()))
    {
        // Null sorts before any text, even an empty one, and two nulls are equal.
        return (nullptr == Impl()) ? ((nullptr == in_other.Impl()) ? 0 : -1) : 1;
    }
    return Sign(Impl()->compare(*in_other.Impl()));
}

korva_int32 korva_wstring::Compare(const korva_wstring& in_other, korva_int32 in_count) const
{
    if ((nullptr == Impl()) || (nullptr == in_other.Impl()))
    {
        return Compare(in_other);
    }
    // in_count shortens this text only, and in_other takes part whole: with count 3, "abcd"
    // against "abc" gives 0, while "abc" against "abcd" gives -1.
    return Sign(Impl()->compare(0, ClampCount(in_count), *in_other.Impl()));
}

korva_int32 korva_wstring::Compare(const korva_wstring& in_other, korva_int32 in_count,
                                   bool in_caseSensitive) const
{
    if (in_caseSensitive || (nullptr == Impl()) || (nullptr == in_other.Impl()))
    {
        return Compare(in_other, in_count);
    }
    // Here both sides are cut to in_count, each to no more than its own length.
    const korva_int32 count = ClampCount(in_count);
    const korva_int32 otherCount = in_other.ClampCount(in_count);
    const korva_int32 ascii =
        CompareAsciiFolded(Impl()->getBuffer(), count, in_other.Impl()->getBuffer(), otherCount);
    if (ASCII_UNDECIDED != ascii)
    {
        return ascii;
    }
    return Sign(Impl()->caseCompare(0, count, *in_other.Impl(), 0, otherCount, U_FOLD_CASE_DEFAULT));
}

bool korva_wstring::IsEqual(const korva_wstring& in_other, bool in_caseSensitive) const
{
    if (in_caseSensitive || (nullptr == Impl()) || (nullptr == in_other.Impl()))
    {
        // Also settles the null cases: a null text equals only another null.
        return *this == in_other;
    }
    const korva_int32 ascii = CompareAsciiFolded(Impl()->getBuffer(), Impl()->length(),
                                                 in_other.Impl()->getBuffer(), in_other.Impl()->length());
    if (ASCII_UNDECIDED != ascii)
    {
        return 0 == ascii;
    }
    return 0 == Impl()->caseCompare(*in_other.Impl(), U_FOLD_CASE_DEFAULT);
}

// Compares against a literal without building a korva_wstring, unless a non-ASCII unit turns up
// that the loop cannot judge.
bool korva_wstring::IsEqualAscii(const char* in_ascii, bool in_caseSensitive) const
{
    const UnicodeString* text = Impl();
    if ((nullptr == text) || (nullptr == in_ascii))
    {
        return (nullptr != text) == (nullptr != in_ascii);
    }
    const UChar* units = text->getBuffer();
    const korva_int32 length = text->length();
    korva_int32 i = 0;
    for (; (i < length) && (0 != in_ascii[i]); ++i)
    {
        const UChar unit = units[i];
        const UChar other = static_cast<UChar>(static_cast<unsigned char>(in_ascii[i]));
        if ((unit >= 0x80) || (other >= 0x80))
        {
            // Full case folding may match other text; the general comparison decides.
            return IsEqual(korva_wstring(in_ascii), in_caseSensitive);
        }
        if ((unit != other) && (in_caseSensitive || (FoldAscii(unit) != FoldAscii(other))))
        {
            return false;
        }
    }
    // The literal has ended but the text goes on with a non-ASCII unit, which is left to full case
    // folding. A case-sensitive comparison needs no such help, since the lengths already differ.
    if ((i < length) && (units[i] >= 0x80) && !in_caseSensitive)
    {
        return IsEqual(korva_wstring(in_ascii), in_caseSensitive);
    }
    // Equal only if both ended together: "abc" against "ab" leaves the loop at 2 with a length of
    // 3.
    return (i == length) && (0 == in_ascii[i]);
}

bool korva_wstring::operator==(const korva_wstring& in_other) const
{
    if ((nullptr == Impl()) || (nullptr == in_other.Impl()))
    {
        return m_hasText == in_other.m_hasText;
    }
    return *Impl() == *in_other.Impl();
}

bool korva_wstring::CaseInsensitiveComparator::operator()(const korva_wstring& in_left,
                                                          const korva_wstring& in_right) const
{
    // Cutting the left side to the right side's length keeps the order strict: "ab" is less than
    // "ABC", but "ABC" cut to two units ties with "ab" and is not less. Keys that differ only in
    // case count as the same key in an ordered container.
    return in_left.Compare(in_right, in_right.GetLength(), false) < 0;
}

void korva_wstring::InitializeAppCharEncoding(EncodingType in_encoding)
{
    Platform::LogToStdErr("korva_wstring::InitializeAnsiEncoding()");
    // ENC_DEFAULT is resolved here once, so the conversions find a concrete encoding in the
    // static.
    s_appCharEncoding = (ENC_DEFAULT == in_encoding) ? ICUUtils::GetDefaultAnsiEncoding() : in_encoding;
}

void korva_wstring::SetDriverManagerEncoding(EncodingType in_encoding)
{
    Platform::LogToStdErr("korva_wstring::SetDriverManagerEncoding()");
    s_driverManagerEncoding = in_encoding;
}

void korva_wstring::SetDatabaseCharEncoding(EncodingType in_encoding)
{
    s_databaseCharEncoding = in_encoding;
}

void korva_wstring::SetDatabaseWCharEncoding(EncodingType in_encoding)
{
    s_databaseWCharEncoding = in_encoding;
}

} // namespace Support
} // namespace Korva
