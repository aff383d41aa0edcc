/*
 * Keeps the source, target and progress flags of a conversion and drives it one step at a time.
 * After SetSource and SetTarget, Convert runs the derived class's DoConvert or DoConvertWithNul,
 * which reports back through the protected flags. A full target calls for a new SetTarget, and a
 * result of -1 for more source or a finishing call.
 */
#include "support/AbstractWideStreamConverter.h"

#include "support/EncodingInfo.h"
#include "support/ErrorException.h"
#include "support/IWStringConverter.h"
#include "support/Platform.h"
#include "support/korva_wstring.h"

#include <cassert>

namespace Korva
{
namespace Support
{
namespace
{
korva_int32 MeasureTerminated(const void* in_bytes, EncodingType in_encoding)
{
    assert(Platform::s_platform && "stream converters are only used once the platform exists");
    return Platform::s_platform->GetWStringConverter()->GetNulTerminatedStringLength(in_bytes, in_encoding);
}
} // namespace

// Source consumed and nothing pending means that Convert runs no step before the first SetSource.
// The bytes per code point are the largest a target character can need: 2-byte units with at most
// 2 to a code point give 4.
AbstractWideStreamConverter::AbstractWideStreamConverter(EncodingType in_sourceEncoding,
                                                         EncodingType in_targetEncoding, bool in_isTerminated)
    : m_sourceEncoding(in_sourceEncoding), m_targetEncoding(in_targetEncoding),
      m_isTerminated(in_isTerminated), m_isSourceConsumed(true), m_isTargetFull(false),
      m_isDataPending(false), m_sourceStart(nullptr), m_sourcePosition(nullptr), m_sourceLength(0),
      m_targetStart(nullptr), m_targetPosition(nullptr), m_targetLength(0), m_bytesWritten(0),
      m_targetCodeUnitSize(static_cast<korva_uint8>(EncodingInfo::GetNumBytesInCodeUnit(in_targetEncoding))),
      m_targetBytesPerCodePoint(
          static_cast<korva_uint8>(EncodingInfo::GetNumBytesInCodeUnit(in_targetEncoding) *
                                   EncodingInfo::GetMaxCodeUnitsInCodePoint(in_targetEncoding)))
{
}

AbstractWideStreamConverter::~AbstractWideStreamConverter() {}

void AbstractWideStreamConverter::SetSource(const void* in_bytes, korva_int32 in_length)
{
    // SQL_NTS: the length is measured up to the terminator in the source encoding. Other lengths
    // are stored as given.
    if (-3 == in_length)
    {
        in_length = MeasureTerminated(in_bytes, m_sourceEncoding);
    }
    m_sourceStart = static_cast<const unsigned char*>(in_bytes);
    m_sourcePosition = m_sourceStart;
    m_sourceLength = in_length;
    // Cleared even for length 0, so the derived step has to set it again. m_isDataPending is left
    // alone and carries over from the previous source.
    m_isSourceConsumed = false;
}

void AbstractWideStreamConverter::SetTarget(void* in_buffer, korva_int32 in_length)
{
    // A target's capacity is never read from what the buffer happens to hold: SQL_NTS (-3) and
    // every other negative length are refused.
    if (in_length < 0)
    {
        throw ErrorException(DIAG_HY000, SUPPORT_COMPONENT_ID, korva_wstring("ICUConvErrNotRecog"), -1, -1);
    }
    m_targetStart = static_cast<unsigned char*>(in_buffer);
    m_targetPosition = m_targetStart;
    m_targetLength = in_length;
    m_bytesWritten = 0;
    m_isTargetFull = false;
}

bool AbstractWideStreamConverter::CanConvert(EncodingType in_sourceEncoding, EncodingType in_targetEncoding)
{
    return (in_sourceEncoding == m_sourceEncoding) && (in_targetEncoding == m_targetEncoding);
}

korva_int32 AbstractWideStreamConverter::Convert(bool in_finish)
{
    // Stays so until SetTarget clears the flag; repeated calls return the same count and run no
    // step.
    if (m_isTargetFull)
    {
        return m_bytesWritten;
    }
    // Pending data needs a step even when the source is used up.
    if (!m_isSourceConsumed || m_isDataPending)
    {
        if (m_isTerminated)
        {
            DoConvertWithNul();
        }
        else
        {
            DoConvert();
        }
        if (m_isTargetFull)
        {
            return m_bytesWritten;
        }
    }
    return in_finish ? m_bytesWritten : -1;
}

bool AbstractWideStreamConverter::HasTargetDataLeft()
{
    return !m_isSourceConsumed || m_isDataPending;
}

void AbstractWideStreamConverter::ReInitialize()
{
    m_isDataPending = false;
}
} // namespace Support
} // namespace Korva
