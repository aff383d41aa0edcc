/*
 * Turns the library's wide strings into the driver manager's SQLWCHAR text and turns SQLWCHAR and
 * SQLCHAR text back into wide strings. The constructor picks the driver manager's encoding once
 * and derives the unit sizes that the length arithmetic relies on. Encoding and measuring run
 * through the ICU converter owned by the object; it carries state between calls, so m_lock guards
 * it and m_isDirty tells the next user to reset it first. Decoding goes to the platform's
 * converter instead and touches neither the lock nor the flag.
 */
#include "support/ODBCStringConverter.h"

#include "support/EncodingInfo.h"
#include "support/ErrorException.h"
#include "support/IWStringConverter.h"
#include "support/Platform.h"
#include "support/korva_wstring.h"

#include <unicode/unistr.h>

#include <cassert>
#include <climits>
#include <cstring>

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

// The platform and its converter must exist before any decoding call; encoding and measuring do
// not come through here.
IWStringConverter& PlatformStringConverter()
{
    assert(Platform::s_platform && "the ODBC string converter is only used once the platform exists");
    return *Platform::s_platform->GetWStringConverter();
}
} // namespace

ODBCStringConverter::ODBCStringConverter()
    : m_encoding(korva_wstring::s_driverManagerEncoding), m_codeUnitSize(0), m_codeUnitsPerCodePoint(0),
      m_bytesPerCodePoint(0), m_converter(nullptr), m_isDirty(false)
{
    EncodingInfo::CheckEncodingType(static_cast<korva_int16>(m_encoding));
    m_codeUnitSize = static_cast<korva_uint8>(EncodingInfo::GetNumBytesInCodeUnit(m_encoding));
    m_codeUnitsPerCodePoint = static_cast<korva_uint8>(EncodingInfo::GetMaxCodeUnitsInCodePoint(m_encoding));
    // Largest size of one code point in bytes: for UTF-16, 2 bytes times 2 units gives 4.
    m_bytesPerCodePoint = static_cast<korva_uint8>(m_codeUnitSize * m_codeUnitsPerCodePoint);

    UErrorCode status = U_ZERO_ERROR;
    m_converter = ucnv_open(EncodingInfo::GetEncodingName(m_encoding), &status);
    if (U_FAILURE(status) || (nullptr == m_converter))
    {
        // Throwing here skips the destructor, which is fine because a failed ucnv_open leaves no
        // converter to close.
        ThrowConversionError("ICUCreateUConverterErr");
    }
}

ODBCStringConverter::~ODBCStringConverter()
{
    ucnv_close(m_converter);
}

// Writes as many whole code points as fit, then a terminator of one code unit. The result leaves
// out the terminator and is in bytes or code units, as in_isLengthInBytes asks. Without room for
// even the terminator, nothing is written and the text counts as truncated.
korva_int32 ODBCStringConverter::ConvertWStringToSQLWCHARString(const korva_wstring& in_text,
                                                                void* out_buffer, korva_int32 in_bufferLength,
                                                                bool in_isLengthInBytes,
                                                                bool& out_isTruncated)
{
    // An output buffer has no content to measure: SQL_NTS (-3) is as invalid here as any
    // other negative length.
    if (in_bufferLength < 0)
    {
        ThrowConversionError("ICUConvErrNotRecog");
    }
    if (0 == in_bufferLength)
    {
        out_isTruncated = true;
        return 0;
    }
    const korva_int32 unit = m_codeUnitSize;
    // Multiplied in 64 bits because a unit count can pass the int range: 1,500,000,000 units of 2
    // bytes are 3,000,000,000 bytes, which is then capped at INT_MAX.
    const korva_int64 wantedCapacity =
        in_isLengthInBytes ? in_bufferLength : static_cast<korva_int64>(in_bufferLength) * unit;
    const korva_int32 capacity =
        static_cast<korva_int32>(wantedCapacity > INT_MAX ? INT_MAX : wantedCapacity);
    if (capacity < unit)
    {
        out_isTruncated = true;
        return 0;
    }

    char* const start = static_cast<char*>(out_buffer);
    // A null text yields just the terminator and needs no converter, hence no lock.
    if (nullptr == in_text.GetConstBuffer())
    {
        std::memset(start, 0, static_cast<size_t>(unit));
        out_isTruncated = false;
        return 0;
    }

    CriticalSectionGuard guard(m_lock);
    if (m_isDirty)
    {
        ucnv_reset(m_converter);
        m_isDirty = false;
    }
    // A text that ended in a lone lead surrogate leaves it in the converter without making it
    // dirty; never let it reach the next caller's output.
    ucnv_resetFromUnicode(m_converter);

    const UChar* source = reinterpret_cast<const UChar*>(in_text.GetConstBuffer());
    const UChar* const sourceEnd = source + in_text.GetLength();
    char* position = start;
    // One unit stays reserved behind roomEnd, so the terminator fits wherever the encoding stops.
    char* const roomEnd = start + capacity - unit;
    bool isTruncated = false;
    bool isDone = false;

    // Encode in bulk up to one code point before the room's end; only the tail goes unit by unit.
    if (capacity > unit + m_bytesPerCodePoint)
    {
        char* const bulkEnd = start + capacity - m_bytesPerCodePoint - unit;
        UErrorCode status = U_ZERO_ERROR;
        // Flush is false because the text may continue in the tail loop; a lead surrogate at the
        // limit has to wait in the converter for its partner.
        ucnv_fromUnicode(m_converter, &position, bulkEnd, &source, sourceEnd, nullptr, false, &status);
        if (U_SUCCESS(status) && (source == sourceEnd))
        {
            isDone = true;
        }
        else if (U_BUFFER_OVERFLOW_ERROR != status)
        {
            // Overflow is the one expected failure and leads on to the tail; any other leaves the
            // converter in an unknown state.
            m_isDirty = true;
            ThrowConversionError("ICUConvErrNotRecog");
        }
    }

    if (!isDone)
    {
        // Bytes of a code point cut at the bulk limit; they fit in the code point left in room.
        UErrorCode status = U_ZERO_ERROR;
        // An empty source range makes the call consume nothing and only drain the bytes ICU held
        // back at the overflow.
        const UChar* noInput = source;
        ucnv_fromUnicode(m_converter, &position, roomEnd, &noInput, noInput, nullptr, false, &status);
        if (U_FAILURE(status))
        {
            m_isDirty = true;
            ThrowConversionError("ICUConvErr");
        }

        // One code unit per call, so that a code point that does not fit is left out whole.
        for (;;)
        {
            // Tested before the room, so that a text filling the buffer exactly is not reported as
            // truncated.
            if (source == sourceEnd)
            {
                isTruncated = false;
                break;
            }
            if (position == roomEnd)
            {
                isTruncated = true;
                break;
            }
            char* const callStart = position;
            status = U_ZERO_ERROR;
            ucnv_fromUnicode(m_converter, &position, roomEnd, &source, source + 1, nullptr, false, &status);
            if (U_BUFFER_OVERFLOW_ERROR == status)
            {
                // ICU may have stored part of the code point before it ran out of room. If 2 bytes
                // are left for a 4-byte surrogate pair, the lead unit gives no output, the trail
                // unit overflows, and the half written since callStart is wiped. An odd byte
                // capacity is handled the same way.
                std::memset(callStart, 0, static_cast<size_t>(roomEnd - callStart));
                position = callStart;
                isTruncated = true;
                break;
            }
            if (U_FAILURE(status))
            {
                m_isDirty = true;
                ThrowConversionError("ICUConvErrNotRecog");
            }
        }
    }

    std::memset(position, 0, static_cast<size_t>(unit));
    if (isTruncated)
    {
        // The bytes that did not fit may still sit in the converter and would otherwise open the
        // next caller's output.
        m_isDirty = true;
    }
    out_isTruncated = isTruncated;
    const korva_int32 written = static_cast<korva_int32>(position - start);
    return in_isLengthInBytes ? written : written / unit;
}

// Gives the encoded length without a terminator, by a trial extraction that stores nothing. A null
// text has length 0.
korva_int32 ODBCStringConverter::GetLengthAsSQLWCHARString(const korva_wstring& in_text,
                                                           bool in_isLengthInBytes)
{
    if (nullptr == in_text.GetConstBuffer())
    {
        return 0;
    }
    korva_int32 length = 0;
    {
        CriticalSectionGuard guard(m_lock);
        if (m_isDirty)
        {
            ucnv_reset(m_converter);
            m_isDirty = false;
        }
        UErrorCode status = U_ZERO_ERROR;
        // Read-only alias of the caller's characters: nothing is copied, and the view must not
        // outlive in_text.
        icu::UnicodeString view(false, reinterpret_cast<const UChar*>(in_text.GetConstBuffer()),
                                in_text.GetLength());
        length = view.extract(nullptr, 0, m_converter, status);
        // With no destination, overflow is the normal outcome for a non-empty text and the
        // not-terminated warning that for an empty one. Both still mark the converter dirty, so
        // its next use starts from a reset.
        if (U_ZERO_ERROR != status)
        {
            m_isDirty = true;
            if ((U_BUFFER_OVERFLOW_ERROR != status) && (U_STRING_NOT_TERMINATED_WARNING != status))
            {
                ThrowConversionError("ICUConvErrNotRecog");
            }
        }
    }
    // The division below is exact only for whole code units.
    if (0 != (length % m_codeUnitSize))
    {
        ThrowConversionError("StrByteAlignErr");
    }
    return in_isLengthInBytes ? length : length / m_codeUnitSize;
}

void ODBCStringConverter::ConvertSQLWCHARCharsToWString(const void* in_bytes, korva_int32 in_length,
                                                        bool in_isLengthInBytes, korva_wstring& out_text)
{
    if (nullptr == in_bytes)
    {
        out_text.Clear();
        return;
    }
    korva_int32 byteLength = 0;
    // -3 is SQL_NTS: the text is measured up to its terminator, and the result is taken as bytes
    // whatever in_isLengthInBytes says.
    if (-3 == in_length)
    {
        byteLength = GetSQLWCHARStringLength(in_bytes);
    }
    else
    {
        byteLength = in_isLengthInBytes ? in_length : in_length * m_codeUnitSize;
    }
    // Reached by an explicit length of 0 and by a text that starts with its terminator; unlike a
    // null pointer, both give an empty text.
    if (0 == byteLength)
    {
        out_text.SetText(icu::UnicodeString());
        return;
    }
    PlatformStringConverter().ConvertToWString(in_bytes, byteLength, m_encoding, out_text);
}

void ODBCStringConverter::ConvertSQLCHARCharsToWString(const void* in_bytes, korva_int32 in_length,
                                                       bool in_isLengthInBytes, korva_wstring& out_text)
{
    if (nullptr == in_bytes)
    {
        out_text.Clear();
        return;
    }
    if (-3 == in_length)
    {
        in_length = static_cast<korva_int32>(std::strlen(static_cast<const char*>(in_bytes)));
    }
    if (0 == in_length)
    {
        out_text.SetText(icu::UnicodeString());
        return;
    }
    // Narrow text is in the application's encoding, not the driver manager's, and its length is
    // passed on as bytes.
    PlatformStringConverter().ConvertToWString(in_bytes, in_length, korva_wstring::s_appCharEncoding,
                                               out_text);
}

// Gives an upper bound without converting: each input byte, and the terminator if wanted, counts
// as a code point of the largest size. For UTF-16, 10 bytes plus terminator give 11 * 4 = 44 bytes
// or 11 * 2 = 22 units.
korva_int32 ODBCStringConverter::GetSQLCHARToSQLWCHARMaxBufferLength(const void* in_bytes,
                                                                     korva_int32 in_length,
                                                                     bool in_isLengthInBytes,
                                                                     bool in_addTerminator)
{
    if (nullptr == in_bytes)
    {
        ThrowConversionError("InvalidNullParam");
    }
    if (-3 == in_length)
    {
        in_length = static_cast<korva_int32>(std::strlen(static_cast<const char*>(in_bytes)));
    }
    const korva_int32 characters = in_length + (in_addTerminator ? 1 : 0);
    return characters * (in_isLengthInBytes ? m_bytesPerCodePoint : m_codeUnitsPerCodePoint);
}

// Drops leftover state at once instead of at the next encoding or measuring call, which would
// reset a dirty converter itself.
void ODBCStringConverter::FlushConverter()
{
    CriticalSectionGuard guard(m_lock);
    if (m_isDirty)
    {
        ucnv_reset(m_converter);
        m_isDirty = false;
    }
}

korva_int32 ODBCStringConverter::GetSQLWCHARStringLength(const void* in_bytes)
{
    return PlatformStringConverter().GetNulTerminatedStringLength(in_bytes, m_encoding);
}
} // namespace Support
} // namespace Korva
