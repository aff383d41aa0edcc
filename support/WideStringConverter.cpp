/*
 * Converts whole strings between byte encodings and the UTF-16 wide string, using ICU converters
 * kept in one pool per encoding. Each ICU conversion takes a converter from its pool, or opens
 * one, and returns it before looking at the status, so a failed conversion does not lose it. The
 * pools are the only shared state and each has its own lock, which is not held while converting.
 * The two ASCII helpers and the terminator scan work on raw bytes and use no converter.
 */
#include "support/WideStringConverter.h"

#include "support/EncodingInfo.h"
#include "support/ErrorException.h"
#include "support/korva_wstring.h"

#include <unicode/unistr.h>

#include <cstring>
#include <utility>

namespace Korva
{
namespace Support
{
namespace
{
// The key is built from invariant characters, not decoded through a converter: the failure being
// reported may be the converter's own.
[[noreturn]] void ThrowConversionError(const char* in_key)
{
    korva_wstring key;
    key.SetText(icu::UnicodeString(in_key, -1, US_INV));
    throw ErrorException(DIAG_HY000, SUPPORT_COMPONENT_ID, key, -1, -1);
}

// Low-order byte of a code unit: the last byte in the big-endian encodings, else the first.
korva_int32 LowByteIndex(EncodingType in_encoding, korva_int32 in_unitSize)
{
    // The letter A (0x41) is 00 41 in big-endian UTF-16, giving index 1, and 41 00 in
    // little-endian, giving index 0; in big-endian UTF-32 the index is 3.
    return (ENC_UTF16_BE == in_encoding || ENC_UTF32_BE == in_encoding) ? in_unitSize - 1 : 0;
}

// Counts whole units of in_unitSize bytes before the first all-zero unit. A zero unit is all
// zero bytes in either byte order, so this serves both the little- and big-endian forms.
korva_int32 CountUnitsToZero(const unsigned char* in_bytes, korva_int32 in_unitSize)
{
    korva_int32 units = 0;
    // The scan has no upper bound, so the caller must guarantee a zero unit. Stepping by whole
    // units keeps zero bytes of neighbouring units apart: 41 00 00 01 00 00 with 2-byte units
    // gives 2, although bytes 1 and 2 are both zero.
    for (const unsigned char* unit = in_bytes;; unit += in_unitSize, ++units)
    {
        bool isZero = true;
        for (korva_int32 i = 0; i < in_unitSize; ++i)
        {
            isZero = isZero && (0 == unit[i]);
        }
        if (isZero)
        {
            return units;
        }
    }
}

bool IsAscii(const unsigned char* in_bytes, korva_int32 in_length)
{
    for (korva_int32 i = 0; i < in_length; ++i)
    {
        if (0 != (in_bytes[i] & 0x80))
        {
            return false;
        }
    }
    return true;
}

// Read-only view of the text's UTF-16 units; no copy.
icu::UnicodeString View(const korva_wstring& in_text)
{
    // The false argument tells ICU not to count on a terminator after the text. The result aliases
    // the buffer of in_text, which must stay alive and unchanged while the view is in use.
    return icu::UnicodeString(false, reinterpret_cast<const UChar*>(in_text.GetConstBuffer()),
                              in_text.GetLength());
}
} // namespace

WideStringConverter::WideStringConverter() {}

WideStringConverter::~WideStringConverter()
{
    // Closes idle converters only; one that is still acquired is not in a pool, so conversions
    // must have ended before destruction.
    for (ConverterPool& pool : m_pools)
    {
        for (UConverter* converter : pool.m_idle)
        {
            ucnv_close(converter);
        }
    }
}

UConverter* WideStringConverter::AcquireConverter(EncodingType in_encoding)
{
    // Must come first, because the encoding is used as an index into m_pools.
    EncodingInfo::CheckEncodingType(static_cast<korva_int16>(in_encoding));
    ConverterPool& pool = m_pools[in_encoding];
    {
        CriticalSectionGuard guard(pool.m_lock);
        if (!pool.m_idle.empty())
        {
            UConverter* converter = pool.m_idle.back();
            pool.m_idle.pop_back();
            return converter;
        }
    }
    // Opening happens after the guard's block has ended, so other threads can use the pool
    // meanwhile. The pool thus grows to the number of converters in use at the same time.
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(EncodingInfo::GetEncodingName(in_encoding), &status);
    if (U_FAILURE(status) || (nullptr == converter))
    {
        ThrowConversionError("ICUCreateUConverterErr");
    }
    return converter;
}

void WideStringConverter::ReleaseConverter(EncodingType in_encoding, UConverter* in_converter,
                                           bool in_needsReset)
{
    // The reset comes before the push: once in the pool, the converter can be taken by another
    // thread, which must not inherit leftover state.
    if (in_needsReset)
    {
        ucnv_reset(in_converter);
    }
    ConverterPool& pool = m_pools[in_encoding];
    CriticalSectionGuard guard(pool.m_lock);
    pool.m_idle.push_back(in_converter);
}

// A null pointer clears the output, while a length of zero sets an empty string. A length of -3
// means that the input ends with a zero code unit and is measured here; other lengths count bytes.
void WideStringConverter::ConvertToWString(const void* in_bytes, korva_int32 in_length,
                                           EncodingType in_encoding, korva_wstring& out_text)
{
    if (nullptr == in_bytes)
    {
        out_text.Clear();
        return;
    }
    if (-3 == in_length)
    {
        in_length = GetNulTerminatedStringLength(in_bytes, in_encoding);
    }
    if (0 == in_length)
    {
        out_text.SetText(icu::UnicodeString());
        return;
    }
    // In UTF-8 a byte below 0x80 is a complete character, so such input needs no real decoding.
    if ((ENC_UTF8 == in_encoding) && IsAscii(static_cast<const unsigned char*>(in_bytes), in_length))
    {
        // The wide string widens ASCII itself, without a converter or the pool's lock.
        out_text = korva_wstring(static_cast<const unsigned char*>(in_bytes), in_length, ENC_UTF8);
        return;
    }

    UConverter* converter = AcquireConverter(in_encoding);
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString decoded(static_cast<const char*>(in_bytes), in_length, converter, status);
    // Released before the status check, since the throw below would otherwise skip the return to
    // the pool. Warnings also cause a reset, not just failures.
    ReleaseConverter(in_encoding, converter, U_ZERO_ERROR != status);
    if (U_FAILURE(status))
    {
        ThrowConversionError("ICUConvErr");
    }
    out_text.SetText(std::move(decoded));
}

korva_int32 WideStringConverter::GetLengthAsEncoding(const korva_wstring& in_text, EncodingType in_encoding)
{
    if (nullptr == in_text.GetConstBuffer())
    {
        return 0;
    }
    UConverter* converter = AcquireConverter(in_encoding);
    UErrorCode status = U_ZERO_ERROR;
    // With no buffer and capacity 0, ICU only counts the bytes needed, without a terminator. Any
    // non-empty text therefore ends in the overflow status, which is the expected result here and
    // not an error: U+00E9 in UTF-8 gives length 2 with overflow.
    korva_int32 length = View(in_text).extract(nullptr, 0, converter, status);
    ReleaseConverter(in_encoding, converter, U_ZERO_ERROR != status);
    if (U_FAILURE(status) && (U_BUFFER_OVERFLOW_ERROR != status))
    {
        ThrowConversionError("ICUConvErrNotRecog");
    }
    return length;
}

void WideStringConverter::ConvertFromWString(const korva_wstring& in_text, void* out_buffer,
                                             korva_int32 in_capacity, EncodingType in_encoding,
                                             bool& out_isTruncated)
{
    out_isTruncated = false;
    // For null text the buffer is left untouched, without even a terminator, and the result does
    // not count as truncated.
    if (nullptr == in_text.GetConstBuffer())
    {
        return;
    }
    UConverter* converter = AcquireConverter(in_encoding);
    UErrorCode status = U_ZERO_ERROR;
    View(in_text).extract(static_cast<char*>(out_buffer), in_capacity, converter, status);
    ReleaseConverter(in_encoding, converter, U_ZERO_ERROR != status);
    // U+00E9 takes 2 bytes in UTF-8: capacity 1 is truncated, capacity 2 holds the text without a
    // terminator and is accepted, and capacity 3 also has room for the terminator.
    if (U_BUFFER_OVERFLOW_ERROR == status)
    {
        out_isTruncated = true;
    }
    else if ((U_ZERO_ERROR != status) && (U_STRING_NOT_TERMINATED_WARNING != status))
    {
        ThrowConversionError("ICUConvErrNotRecog");
    }
}

korva_int32 WideStringConverter::GetNulTerminatedStringLength(const void* in_bytes, EncodingType in_encoding)
{
    const unsigned char* bytes = static_cast<const unsigned char*>(in_bytes);
    switch (in_encoding)
    {
    case ENC_UTF16_LE:
    case ENC_UTF16_BE:
        // The result is in bytes and excludes the terminator, hence the multiplication by the unit
        // size.
        return CountUnitsToZero(bytes, 2) * 2;
    case ENC_UTF32_LE:
    case ENC_UTF32_BE:
        return CountUnitsToZero(bytes, 4) * 4;
    default:
        return static_cast<korva_int32>(std::strlen(static_cast<const char*>(in_bytes)));
    }
}

// Returns false, with the buffer untouched, when text and terminator do not fit. A negative length
// returns true and writes nothing.
bool WideStringConverter::ConvertFromASCIIString(const char* in_text, korva_int32 in_length, void* out_buffer,
                                                 korva_int32 in_capacity, EncodingType in_encoding)
{
    if (in_length < 0)
    {
        return true;
    }
    const korva_int32 unitSize = EncodingInfo::GetNumBytesInCodeUnit(in_encoding);
    // Computed in 64 bits so that a large length cannot overflow. Three characters in UTF-16 need
    // 2 * (3 + 1) = 8 bytes.
    const korva_int64 needed = static_cast<korva_int64>(unitSize) * (static_cast<korva_int64>(in_length) + 1);
    if (in_capacity < needed)
    {
        return false;
    }
    unsigned char* target = static_cast<unsigned char*>(out_buffer);
    // Zeroing everything first supplies both the upper bytes of each unit and the terminator, so
    // the loop only has to set low bytes: "AB" in big-endian UTF-16 becomes 00 41 00 42 00 00.
    std::memset(target, 0, static_cast<size_t>(needed));
    const korva_int32 lowByte = LowByteIndex(in_encoding, unitSize);
    for (korva_int32 i = 0; i < in_length; ++i)
    {
        target[i * unitSize + lowByte] = static_cast<unsigned char>(in_text[i]);
    }
    return true;
}

// False has two meanings: the buffer was too small and nothing was written, or the text was
// written and terminated but some unit had a nonzero byte besides its low one.
bool WideStringConverter::ConvertToASCIIString(const void* in_source, korva_int32 in_sourceLength,
                                               EncodingType in_encoding, char* out_buffer,
                                               korva_int32 in_capacity)
{
    if (in_sourceLength < 0)
    {
        return true;
    }
    const korva_int32 unitSize = EncodingInfo::GetNumBytesInCodeUnit(in_encoding);
    // The division drops an incomplete last unit: 5 bytes of UTF-16 give 2 characters, which need
    // a capacity of 3.
    const korva_int32 characters = in_sourceLength / unitSize;
    if (in_capacity < static_cast<korva_int64>(characters) + 1)
    {
        return false;
    }
    const unsigned char* source = static_cast<const unsigned char*>(in_source);
    if (1 == unitSize)
    {
        std::memcpy(out_buffer, source, static_cast<size_t>(characters));
        out_buffer[characters] = '\0';
        return true;
    }
    const korva_int32 lowByte = LowByteIndex(in_encoding, unitSize);
    bool isPlainAscii = true;
    for (korva_int32 i = 0; i < characters; ++i)
    {
        const unsigned char* unit = source + i * unitSize;
        out_buffer[i] = static_cast<char>(unit[lowByte]);
        for (korva_int32 b = 0; b < unitSize; ++b)
        {
            // The loop goes on after a mismatch, so the output is still complete. U+20AC in
            // little-endian UTF-16 is AC 20: the byte AC is stored, and the nonzero 20 makes the
            // result false.
            isPlainAscii = isPlainAscii && ((b == lowByte) || (0 == unit[b]));
        }
    }
    out_buffer[characters] = '\0';
    return isPlainAscii;
}
} // namespace Support
} // namespace Korva
