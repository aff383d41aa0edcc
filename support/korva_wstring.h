// The driver's string type: Unicode text held as UTF-16 in an ICU UnicodeString, converted from
// and to bytes in any EncodingType. A string is either null (absent text) or holds text, possibly
// empty; the two both have length 0 but compare unequal. The ICU string lives inside this object
// and keeps short text in itself, so a null, empty or short string takes nothing from the heap.
#ifndef KORVA_SUPPORT_KORVA_WSTRING_H
#define KORVA_SUPPORT_KORVA_WSTRING_H

#include "support/EncodingType.h"
#include "support/KorvaTypes.h"
#include "support/NarrowText.h"

#include <unicode/utypes.h>

#include <cstddef>
#include <string>

U_NAMESPACE_BEGIN
class UnicodeString;
U_NAMESPACE_END

namespace Korva
{
namespace Support
{
class korva_wstring
{
public:
    // Less-than without regard to case; the key order of every settings map.
    struct CaseInsensitiveComparator
    {
        bool operator()(const korva_wstring& in_left, const korva_wstring& in_right) const;
    };

    // The null string.
    korva_wstring() : m_hasText(false) {}

    korva_wstring(const korva_wstring& in_other);

    // Takes the other's text and leaves it null.
    korva_wstring(korva_wstring&& in_other) noexcept;

    // Bytes in the given encoding; a length of -3 means zero-terminated.
    korva_wstring(const unsigned char* in_bytes, korva_int32 in_byteLength, EncodingType in_encoding);

    // Bytes in the database WCHAR encoding.
    korva_wstring(const unsigned char* in_bytes, korva_int32 in_byteLength);

    // Zero-terminated narrow text in the application ANSI encoding.
    korva_wstring(const char* in_text);

    // Narrow text of a byte length (-3: zero-terminated) in the application ANSI encoding.
    korva_wstring(const char* in_text, korva_int32 in_byteLength);

    // The bytes of the string in the application ANSI encoding; never the null string.
    korva_wstring(const std::string& in_text);

    // Zero-terminated UTF-32 text.
    korva_wstring(const wchar_t* in_text);

    // in_count UTF-32 units.
    korva_wstring(const wchar_t* in_text, korva_int32 in_count);

    // The string's UTF-32 units; never the null string.
    korva_wstring(const std::wstring& in_text);

    // in_count copies of an ASCII character.
    korva_wstring(char in_char, korva_int32 in_count);

    ~korva_wstring();

    korva_wstring& operator=(const korva_wstring& in_other);
    korva_wstring& operator=(korva_wstring&& in_other) noexcept;
    korva_wstring& operator=(const char* in_text);
    korva_wstring& operator=(const std::string& in_text);
    korva_wstring& operator=(const wchar_t* in_text);
    korva_wstring& operator=(const std::wstring& in_text);

    // The text in UTF-8; empty for the null string.
    std::string GetAsUTF8() const;

    // The text in the application ANSI encoding.
    std::string GetAsPlatformString() const;

    // The text as UTF-32 code points, one per wchar_t.
    std::wstring GetAsPlatformWString() const;

    // Length in UTF-16 code units; 0 for the null string.
    korva_int32 GetLength() const;

    // 2 x the length.
    korva_int32 GetLengthInBytes() const;

    // 2 x the capacity of the held buffer.
    korva_int32 GetBufferLength() const;

    // The UTF-16 units (not zero-terminated); null for the null string.
    const UChar* GetConstBuffer() const;

    // Opens the held buffer for writing at its current capacity; null for the null string.
    UChar* GetWritableBuffer();

    // Opens the buffer for writing with room for at least in_capacityInBytes / 2 units, making an
    // empty string first when the string is null. Close it with ReleaseWritableBuffer.
    UChar* GetWritableBuffer(korva_int32 in_capacityInBytes);

    // Closes an opened buffer: the new length is in_lengthInBytes / 2 units, or up to the first zero
    // unit for -3.
    void ReleaseWritableBuffer(korva_int32 in_lengthInBytes);

    // Takes ownership of in_impl (null makes the null string).
    void SetImpl(icu::UnicodeString* in_impl);

    // Takes the text of in_text (which is left empty); the string is no longer null.
    void SetText(icu::UnicodeString&& in_text) noexcept;

    // Makes the string null.
    void Clear();

    void Swap(korva_wstring& io_other) noexcept;

    // The code point at a position; 0xFFFF outside the string.
    UChar32 CharAt(korva_int32 in_index) const;

    bool IsAlpha(korva_int32 in_index) const;
    bool IsDigit(korva_int32 in_index) const;
    bool IsAlphaNumeric(korva_int32 in_index) const;

    // First position of in_text at or after in_start, else -1.
    korva_int32 Find(const korva_wstring& in_text, korva_int32 in_start = 0) const;

    // Last position of in_text lying wholly between in_start and the end, else -1.
    korva_int32 FindLast(const korva_wstring& in_text, korva_int32 in_start = 0) const;

    // First position whose unit occurs nowhere in in_set, else -1.
    korva_int32 FindFirstNotOf(const korva_wstring& in_set) const;

    // The units from in_start (clamped), in_length of them or up to the end.
    korva_wstring Substr(korva_int32 in_start, korva_int32 in_length) const;
    korva_wstring Substr(korva_int32 in_start) const;

    // Replaces every occurrence of in_from by in_to, never searching inserted text again.
    korva_wstring& Replace(const korva_wstring& in_from, const korva_wstring& in_to);

    // The next token from io_position; io_position becomes -1 after the last one.
    korva_wstring Tokenize(korva_int32& io_position, const korva_wstring& in_delimiter) const;

    // Removes blanks and Unicode white space at both ends.
    korva_wstring& Trim();

    // Removes leading spaces and tabs.
    korva_wstring& LTrim();

    // Removes trailing spaces and tabs.
    korva_wstring& RTrim();

    // Appends in_char until the length is reached; true when it appended anything.
    bool PadTrailing(korva_int32 in_length, wchar_t in_char);

    // Full case mapping in the default locale.
    korva_wstring& ToUpper();
    korva_wstring& ToLower();

    korva_wstring& operator+=(const korva_wstring& in_other);
    korva_wstring operator+(const korva_wstring& in_other) const;

    // -1, 0 or 1 in code-unit order; the null string sorts first.
    korva_int32 Compare(const korva_wstring& in_other) const;

    // The first in_count units of this string against all of in_other.
    korva_int32 Compare(const korva_wstring& in_other, korva_int32 in_count) const;

    // As above when case-sensitive; otherwise both cut to in_count units and compared case-folded.
    korva_int32 Compare(const korva_wstring& in_other, korva_int32 in_count, bool in_caseSensitive) const;

    bool IsEqual(const korva_wstring& in_other, bool in_caseSensitive) const;

    // IsEqual against zero-terminated ASCII text (a keyword, a name of the code), without making a
    // wide string of it; false for the null string.
    bool IsEqualAscii(const char* in_ascii, bool in_caseSensitive) const;

    bool operator==(const korva_wstring& in_other) const;
    bool operator!=(const korva_wstring& in_other) const { return !(*this == in_other); }
    bool operator<(const korva_wstring& in_other) const { return Compare(in_other) < 0; }

    // Sets the application ANSI encoding; -1 takes ICU's default code page.
    static void InitializeAppCharEncoding(EncodingType in_encoding);

    static void SetDriverManagerEncoding(EncodingType in_encoding);
    static void SetDatabaseCharEncoding(EncodingType in_encoding);
    static void SetDatabaseWCharEncoding(EncodingType in_encoding);

    // Process-wide encodings; all UTF-8 until start-up sets them.
    static EncodingType s_appCharEncoding;
    static EncodingType s_driverManagerEncoding;
    static EncodingType s_databaseCharEncoding;
    static EncodingType s_databaseWCharEncoding;

private:
    // Replaces the held text by the decoded bytes (-3: zero-terminated); a null pointer makes
    // the null string. Leaves the text unchanged when decoding throws.
    void Decode(const void* in_bytes, korva_int32 in_byteLength, EncodingType in_encoding);

    // The text encoded into bytes; empty for the null and the empty string.
    std::string Encode(EncodingType in_encoding) const;

    // in_count limited to the length (the whole string when shorter, none when negative).
    korva_int32 ClampCount(korva_int32 in_count) const;

    // The held ICU string, null for the null string.
    icu::UnicodeString* Impl();
    const icu::UnicodeString* Impl() const;

    // Makes the string empty (not null) when it is null.
    icu::UnicodeString& MakeText();

    // Room for the ICU string, built in place while m_hasText (checked against ICU's size where
    // it is built).
    static constexpr std::size_t IMPL_SIZE = 64;
    alignas(8) unsigned char m_storage[IMPL_SIZE];
    bool m_hasText;
};

void swap(korva_wstring& io_left, korva_wstring& io_right) noexcept;

korva_wstring operator+(const wchar_t* in_left, const korva_wstring& in_right);
korva_wstring operator+(const char* in_left, const korva_wstring& in_right);
korva_wstring operator+(const std::string& in_left, const korva_wstring& in_right);

} // namespace Support
} // namespace Korva

#endif
