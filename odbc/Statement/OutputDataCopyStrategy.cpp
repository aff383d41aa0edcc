/*
 * Hands out text in parts by plain memory copy, which is right only when CanCopy has found source
 * and target encodings equal. Each Convert call copies what fits from m_offset, adds a terminator,
 * moves the offset on and returns true if the value was not delivered in full. The length it
 * reports covers the value from the start of the part, or is SQL_NO_TOTAL when totals are not
 * wanted.
 */
#include "odbc/Statement/OutputDataCopyStrategy.h"

#include "odbc/Descriptors/AppLength.h"
#include "odbc/Statement/OutputDataMultipartConverter.h"
#include "support/EncodingInfo.h"
#include "support/TypedDataWrapper/SqlCData.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/korva_wstring.h"

#include <algorithm>
#include <cstring>

namespace Korva
{
namespace ODBC
{
using Support::korva_wstring;

// The terminator is one code unit wide, so its size also serves Convert as the unit that parts are
// rounded to.
OutputDataCopyStrategy::OutputDataCopyStrategy(OutputDataMultipartConverter* in_converter,
                                               korva_int16 in_cType, bool in_computeTotals)
    : OutputDataMultipartStrategy(in_converter, in_cType, false, in_computeTotals),
      m_terminatorSize((SQL_C_WCHAR == in_cType)
                           ? static_cast<korva_uint8>(Support::EncodingInfo::GetNumBytesInCodeUnit(
                                 korva_wstring::s_driverManagerEncoding))
                           : 1)
{
}

OutputDataCopyStrategy::~OutputDataCopyStrategy() {}

bool OutputDataCopyStrategy::CanCopy(OutputDataSourceAdaptor* in_adaptor, korva_int16 in_cType)
{
    Support::SqlTypeMetadata* metadata = in_adaptor->GetMetadata();
    if (!metadata->IsCharacterType() && !metadata->IsWideCharacterType())
    {
        return false;
    }
    return ((SQL_C_CHAR == in_cType) && (metadata->GetEncoding() == korva_wstring::s_appCharEncoding)) ||
           ((SQL_C_WCHAR == in_cType) && (metadata->GetEncoding() == korva_wstring::s_driverManagerEncoding));
}

bool OutputDataCopyStrategy::Convert(SQLLEN* out_length, SQLLEN* out_indicator)
{
    const korva_int32 bufferLength = TargetLength();
    if (bufferLength < m_terminatorSize)
    {
        // Nothing fits, not even the terminator; the indicator still tells NULL, and the length
        // the whole value, as applications ask a zero-length buffer for the size to allocate.
        Support::SqlData* whole = m_adaptor->GetData(m_offset, -1);
        if (whole->IsNull())
        {
            return HandleNull(out_indicator);
        }
        // m_offset stays where it is, so nothing is skipped, and the reported length counts from
        // that offset.
        m_hasMoreData = true;
        if (nullptr != out_indicator)
        {
            WriteAppLength(out_indicator, 0);
        }
        if (nullptr != out_length)
        {
            WriteAppLength(out_length, static_cast<SQLLEN>(whole->GetLength()));
        }
        return true;
    }
    // With 2-byte units an 11-byte buffer leaves 9 bytes after the terminator, rounded down to 8,
    // which is four code units.
    korva_int32 room = bufferLength - m_terminatorSize;
    // A part never ends inside a code unit of the target encoding.
    room -= room % m_terminatorSize;
    Support::SqlData* data = m_adaptor->GetData(m_offset, room);
    if (data->IsNull())
    {
        return HandleNull(out_indicator);
    }
    const korva_int32 available = static_cast<korva_int32>(data->GetLength());
    const korva_int32 copied = std::min(room, available);
    // Must be read before the GetData call for the total further down, which makes a new request
    // to the adaptor.
    m_hasMoreData = m_adaptor->IsDataAvailable();
    m_offset += copied;
    unsigned char* target = TargetAddress();
    if (copied > 0)
    {
        std::memcpy(target, data->GetBuffer(), static_cast<size_t>(copied));
    }
    // Always fits, because copied is at most the buffer length less the terminator.
    std::memset(target + copied, 0, m_terminatorSize);
    m_target->SetConvertedLength(static_cast<korva_uint32>(copied));
    if (nullptr != out_indicator)
    {
        WriteAppLength(out_indicator, 0);
    }
    // A whole value delivered at once (an output parameter) can be longer than the room.
    const bool isCut = available > copied;
    if (nullptr != out_length)
    {
        // With nothing left in the adaptor, a cut value still reports its full size: 100 bytes
        // delivered against a room of 8 give 100, not 8.
        if (!m_hasMoreData)
        {
            WriteAppLength(out_length, isCut ? available : copied);
        }
        else if (m_computeTotals)
        {
            // The offset is already past this part, so the copied bytes are added back: 8 copied
            // and 12 left report 20.
            WriteAppLength(out_length,
                           copied + static_cast<SQLLEN>(m_adaptor->GetData(m_offset, -1)->GetLength()));
        }
        else
        {
            WriteAppLength(out_length, SQL_NO_TOTAL);
        }
    }
    // A cut value counts as unfinished even though the adaptor has nothing more to give.
    return m_hasMoreData || isCut;
}
} // namespace ODBC
} // namespace Korva
