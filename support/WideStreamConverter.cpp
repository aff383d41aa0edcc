#include "support/WideStreamConverter.h"

#include "support/EncodingInfo.h"
#include "support/ErrorException.h"
#include "support/ScopeGuard.h"
#include "support/korva_wstring.h"

#include <unicode/unistr.h>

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

UConverter* OpenConverter(EncodingType in_encoding)
{
    EncodingInfo::CheckEncodingType(static_cast<korva_int16>(in_encoding));
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(EncodingInfo::GetEncodingName(in_encoding), &status);
    if (U_FAILURE(status) || (nullptr == converter))
    {
        ThrowConversionError("ICUCreateUConverterErr");
    }
    return converter;
}
} // namespace

WideStreamConverter::WideStreamConverter(EncodingType in_sourceEncoding, EncodingType in_targetEncoding,
                                         bool in_isTerminated)
    : AbstractWideStreamConverter(in_sourceEncoding, in_targetEncoding, in_isTerminated),
      m_sourceConverter(nullptr), m_targetConverter(nullptr), m_intermediate(new UChar[INTERMEDIATE_UNITS]),
      m_intermediatePosition(nullptr), m_intermediateEnd(nullptr), m_partial(), m_partialCount(0)
{
    m_intermediatePosition = m_intermediate.get();
    m_intermediateEnd = m_intermediate.get();
    m_sourceConverter = OpenConverter(in_sourceEncoding);
    ScopeGuard undo([this]() { ucnv_close(m_sourceConverter); });
    m_targetConverter = OpenConverter(in_targetEncoding);
    undo.Dismiss();
}

WideStreamConverter::~WideStreamConverter()
{
    ucnv_close(m_sourceConverter);
    ucnv_close(m_targetConverter);
}

void WideStreamConverter::SetSource(const void* in_bytes, korva_int32 in_length)
{
    AbstractWideStreamConverter::SetSource(in_bytes, in_length);
    Refill();
}

void WideStreamConverter::ReInitialize()
{
    AbstractWideStreamConverter::ReInitialize();
    m_partialCount = 0;
    // Both converters are reset whatever the flags say: an incomplete character held at the end
    // of the last text must not become the start of the next one.
    ucnv_resetToUnicode(m_sourceConverter);
    ucnv_resetFromUnicode(m_targetConverter);
    m_intermediatePosition = m_intermediate.get();
    m_intermediateEnd = m_intermediate.get();
}

void WideStreamConverter::Refill()
{
    UChar* target = m_intermediate.get();
    const char* source = reinterpret_cast<const char*>(m_sourcePosition);
    const char* const sourceEnd = reinterpret_cast<const char*>(m_sourceStart) + m_sourceLength;
    UErrorCode status = U_ZERO_ERROR;
    ucnv_toUnicode(m_sourceConverter, &target, m_intermediate.get() + INTERMEDIATE_UNITS - 1, &source,
                   sourceEnd, nullptr, false, &status);
    m_sourcePosition = reinterpret_cast<const unsigned char*>(source);
    m_intermediatePosition = m_intermediate.get();
    m_intermediateEnd = target;
    m_isDataPending = true;
    if (U_SUCCESS(status))
    {
        m_isSourceConsumed = true;
    }
    else if (U_BUFFER_OVERFLOW_ERROR != status)
    {
        ThrowConversionError("ICUConvErrNotRecog");
    }
}

bool WideStreamConverter::BulkEncode(unsigned char* in_limit)
{
    for (;;)
    {
        char* target = reinterpret_cast<char*>(m_targetPosition);
        UErrorCode status = U_ZERO_ERROR;
        ucnv_fromUnicode(m_targetConverter, &target, reinterpret_cast<char*>(in_limit),
                         &m_intermediatePosition, m_intermediateEnd, nullptr, false, &status);
        m_bytesWritten +=
            static_cast<korva_int32>(reinterpret_cast<unsigned char*>(target) - m_targetPosition);
        m_targetPosition = reinterpret_cast<unsigned char*>(target);
        if (U_BUFFER_OVERFLOW_ERROR == status)
        {
            return false;
        }
        if (U_FAILURE(status))
        {
            ThrowConversionError("ICUConvErrNotRecog");
        }
        if (m_intermediatePosition < m_intermediateEnd)
        {
            return false;
        }
        if (m_isSourceConsumed)
        {
            return true;
        }
        Refill();
    }
}

void WideStreamConverter::CarryToPartial(unsigned char* in_from)
{
    const korva_int32 count = static_cast<korva_int32>(m_targetPosition - in_from);
    if ((count > m_targetBytesPerCodePoint) || (count > PARTIAL_CAPACITY))
    {
        ThrowConversionError("InvalidNumCodePtInBuffer");
    }
    std::memcpy(m_partial, in_from, static_cast<size_t>(count));
    std::memset(in_from, 0, static_cast<size_t>(count));
    m_partialCount = static_cast<korva_uint8>(count);
    m_targetPosition = in_from;
    m_bytesWritten -= count;
}

unsigned char* WideStreamConverter::WholeUnitsEnd(unsigned char* in_codePointStart) const
{
    // The code point is split after its whole code units that fit (a UTF-16 surrogate pair, a
    // UTF-8 sequence): a cut part fills its buffer to the terminator, as ODBC has it and as
    // applications that count a cut part's bytes by the buffer's length rely on, and every part
    // brings at least one unit.
    const korva_int32 unit = m_targetCodeUnitSize;
    return in_codePointStart + ((m_targetPosition - in_codePointStart) / unit) * unit;
}

void WideStreamConverter::DoConvert()
{
    if (BulkEncode(m_targetStart + m_targetLength))
    {
        m_isDataPending = false;
        m_isTargetFull = (m_targetPosition == m_targetStart + m_targetLength);
    }
    else
    {
        m_isDataPending = true;
        m_isTargetFull = true;
    }
}

void WideStreamConverter::DoConvertWithNul()
{
    const korva_int32 unit = m_targetCodeUnitSize;
    if (m_targetLength < unit)
    {
        m_isTargetFull = true;
        m_isDataPending = true;
        return;
    }
    unsigned char* const roomEnd = m_targetStart + m_targetLength - unit;
    const UChar* noInput = nullptr;

    // Finish a code point whose first bytes did not fit into the previous target.
    if (m_partialCount > 0)
    {
        if (m_partialCount > roomEnd - m_targetPosition)
        {
            // Not even the carried bytes fit: as many of their whole code units as there is room
            // for go now, so that a target that holds one unit always gets one; the target still
            // gets its terminator.
            const korva_int32 fit = static_cast<korva_int32>((roomEnd - m_targetPosition) / unit) * unit;
            if (fit > 0)
            {
                std::memcpy(m_targetPosition, m_partial, static_cast<size_t>(fit));
                std::memmove(m_partial, m_partial + fit, static_cast<size_t>(m_partialCount - fit));
                m_partialCount = static_cast<korva_uint8>(m_partialCount - fit);
                m_targetPosition += fit;
                m_bytesWritten += fit;
            }
            m_isTargetFull = true;
            m_isDataPending = true;
            std::memset(m_targetPosition, 0, static_cast<size_t>(unit));
            return;
        }
        unsigned char* const stepStart = m_targetPosition;
        std::memcpy(m_targetPosition, m_partial, m_partialCount);
        m_targetPosition += m_partialCount;
        m_bytesWritten += m_partialCount;
        m_partialCount = 0;

        char* target = reinterpret_cast<char*>(m_targetPosition);
        noInput = m_intermediatePosition;
        UErrorCode status = U_ZERO_ERROR;
        ucnv_fromUnicode(m_targetConverter, &target, reinterpret_cast<char*>(roomEnd), &noInput, noInput,
                         nullptr, false, &status);
        m_bytesWritten +=
            static_cast<korva_int32>(reinterpret_cast<unsigned char*>(target) - m_targetPosition);
        m_targetPosition = reinterpret_cast<unsigned char*>(target);
        if (U_BUFFER_OVERFLOW_ERROR == status)
        {
            CarryToPartial(WholeUnitsEnd(stepStart));
            m_isTargetFull = true;
            m_isDataPending = true;
            std::memset(m_targetPosition, 0, static_cast<size_t>(unit));
            return;
        }
        if (U_FAILURE(status))
        {
            ThrowConversionError("ICUConvErrNotRecog");
        }
    }

    // Bulk up to one code point before the room's end; only the tail goes unit by unit.
    const korva_int32 bulkLimit = m_targetLength - m_targetBytesPerCodePoint - unit;
    bool isDone = false;
    if (bulkLimit > m_targetPosition - m_targetStart)
    {
        isDone = BulkEncode(m_targetStart + bulkLimit);
        if (isDone)
        {
            m_isDataPending = false;
            m_isTargetFull = false;
        }
    }

    if (!isDone)
    {
        // First whatever the converter still holds, then one UTF-16 unit per call, so that a
        // code point that does not fit is carried whole into the next target.
        bool isFirstCall = true;
        for (;;)
        {
            const UChar* inputEnd = m_intermediatePosition;
            if (!isFirstCall)
            {
                if (m_intermediatePosition == m_intermediateEnd)
                {
                    if (m_isSourceConsumed)
                    {
                        m_isDataPending = false;
                        m_isTargetFull = (m_targetPosition == roomEnd);
                        break;
                    }
                    Refill();
                    continue;
                }
                inputEnd = m_intermediatePosition + 1;
            }
            isFirstCall = false;

            unsigned char* const callStart = m_targetPosition;
            char* target = reinterpret_cast<char*>(m_targetPosition);
            UErrorCode status = U_ZERO_ERROR;
            ucnv_fromUnicode(m_targetConverter, &target, reinterpret_cast<char*>(roomEnd),
                             &m_intermediatePosition, inputEnd, nullptr, false, &status);
            m_bytesWritten +=
                static_cast<korva_int32>(reinterpret_cast<unsigned char*>(target) - m_targetPosition);
            m_targetPosition = reinterpret_cast<unsigned char*>(target);
            if (U_BUFFER_OVERFLOW_ERROR == status)
            {
                CarryToPartial(WholeUnitsEnd(callStart));
                m_isTargetFull = true;
                m_isDataPending = true;
                break;
            }
            if (U_FAILURE(status))
            {
                ThrowConversionError("ICUConvErrNotRecog");
            }
        }
    }

    std::memset(m_targetPosition, 0, static_cast<size_t>(unit));
}
} // namespace Support
} // namespace Korva
