/*
 * Delivers a binary value as raw bytes or hexadecimal text over repeated Convert calls. Each call
 * works out how many source bytes fit the target, fetches them at m_offset, runs them through the
 * factory converter and returns true while more is left. A text buffer too small for both digits
 * of a byte is served by ConvertOneDigit instead, one digit a call. The offset, the running total,
 * the cached source length and the pending digit carry over between calls, so they hold for one
 * value only.
 */
#include "odbc/Statement/OutputDataAnsiBinaryStrategy.h"

#include "odbc/Descriptors/AppLength.h"
#include "odbc/ODBCDiagnostics/DiagManager.h"
#include "odbc/Statement/OutputDataMultipartConverter.h"
#include "support/EncodingInfo.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConversionUtilities.h"
#include "support/TypedDataWrapper/SqlCData.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/korva_wstring.h"

#include <cstring>

namespace Korva
{
namespace ODBC
{
OutputDataAnsiBinaryStrategy::OutputDataAnsiBinaryStrategy(OutputDataMultipartConverter* in_converter,
                                                           korva_int16 in_cType, bool in_computeTotals)
    : OutputDataMultipartStrategy(in_converter, in_cType, true, in_computeTotals), m_totalLength(0),
      m_sourceLength(-1)
{
}

OutputDataAnsiBinaryStrategy::~OutputDataAnsiBinaryStrategy() {}

void OutputDataAnsiBinaryStrategy::ChildReInitialize()
{
    // The factory converter is kept for the next value, but these three must go: a stale source
    // length would report the previous value's size, and a stale pending flag would start the new
    // value with a low digit.
    m_totalLength = 0;
    m_sourceLength = -1;
    m_isLowDigitPending = false;
}

SQLLEN OutputDataAnsiBinaryStrategy::LengthToEnd(korva_int32 in_start)
{
    // The value is in the driver's hands (a fetched block, an engine value): its length is read
    // once per value, so that a value read in many parts is not copied again at each. Clients
    // size their next buffer by it; SQL_NO_TOTAL makes several of them fail.
    if (m_sourceLength < 0)
    {
        // Adding in_start turns the remainder into the length of the whole value, so that later
        // parts can subtract their own start. With 90 bytes left at offset 10 it stores 100, and a
        // part starting at 30 then gets 70.
        m_sourceLength = in_start + static_cast<korva_int64>(m_adaptor->GetData(in_start, -1)->GetLength());
    }
    const SQLLEN bytes = static_cast<SQLLEN>(m_sourceLength - in_start);
    if (SQL_C_CHAR == m_cType)
    {
        // Two digits per byte; the terminator is not counted.
        return 2 * bytes;
    }
    if (SQL_C_WCHAR == m_cType)
    {
        return 2 * bytes *
               Support::EncodingInfo::GetNumBytesInCodeUnit(Support::korva_wstring::s_driverManagerEncoding);
    }
    return bytes;
}

korva_int32 OutputDataAnsiBinaryStrategy::GetSourceBytesPerPart() const
{
    const korva_int32 bufferLength = TargetLength();
    if (SQL_C_CHAR == m_cType)
    {
        // One byte is set aside for the terminator and an odd leftover stays unused: a 10-byte
        // buffer takes (10 - 1) / 2 = 4 source bytes, written as 8 digits.
        return (bufferLength > 0) ? (bufferLength - 1) / 2 : 0;
    }
    if (SQL_C_WCHAR == m_cType)
    {
        const korva_int32 unit =
            Support::EncodingInfo::GetNumBytesInCodeUnit(Support::korva_wstring::s_driverManagerEncoding);
        // The same sum in code units: with 2-byte units a 20-byte buffer takes (20 - 2) / 4 = 4
        // source bytes.
        return (bufferLength > unit) ? (bufferLength - unit) / (2 * unit) : 0;
    }
    return bufferLength;
}

korva_int32 OutputDataAnsiBinaryStrategy::DigitSize() const
{
    if (SQL_C_CHAR == m_cType)
    {
        return 1;
    }
    if (SQL_C_WCHAR == m_cType)
    {
        return Support::EncodingInfo::GetNumBytesInCodeUnit(Support::korva_wstring::s_driverManagerEncoding);
    }
    return 0;
}

bool OutputDataAnsiBinaryStrategy::ConvertOneDigit(SQLLEN* out_length, SQLLEN* out_indicator)
{
    Support::SqlData* data = m_adaptor->GetData(m_offset, 1);
    if (data->IsNull())
    {
        return HandleNull(out_indicator);
    }
    const bool isLow = m_isLowDigitPending;
    const korva_int32 unit = DigitSize();
    // The byte and the answer about further data are taken out now, because LengthToEnd below may
    // call GetData on the same adaptor again.
    const unsigned char byte = *static_cast<const unsigned char*>(data->GetBuffer());
    const bool isMoreAfterByte = m_adaptor->IsDataAvailable();
    // The indicator first: the length may be written to the same place.
    if (nullptr != out_indicator)
    {
        WriteAppLength(out_indicator, 0);
    }
    if (nullptr != out_length)
    {
        // The digits left before this part: the low digit of a split byte counts alone.
        WriteAppLength(out_length, LengthToEnd(m_offset) - (isLow ? unit : 0));
    }
    // Byte 0x3F gives '3' in the first call and 'F' in the second, where nibble 15 becomes 'A' +
    // 5.
    const unsigned int nibble = isLow ? (byte & 0x0F) : (byte >> 4);
    const char32_t digit = static_cast<char32_t>((nibble < 10) ? ('0' + nibble) : ('A' + nibble - 10));
    unsigned char* target = TargetAddress();
    // Two units are zeroed, so the one after the digit serves as the terminator.
    std::memset(target, 0, 2 * static_cast<size_t>(unit));
    if (1 == unit)
    {
        target[0] = static_cast<unsigned char>(digit);
    }
    else if (2 == unit)
    {
        const char16_t wide = static_cast<char16_t>(digit);
        std::memcpy(target, &wide, sizeof(wide));
    }
    else
    {
        std::memcpy(target, &digit, sizeof(digit));
    }
    m_target->SetConvertedLength(static_cast<korva_uint32>(unit));
    m_totalLength += static_cast<korva_uint32>(unit);
    m_isLowDigitPending = !isLow;
    // The offset moves only after the low digit; until then the next call has to fetch the same
    // byte again.
    if (isLow)
    {
        m_offset += 1;
    }
    // After a high digit there is more to come even when this is the last byte.
    m_hasMoreData = m_isLowDigitPending || isMoreAfterByte;
    if (!m_hasMoreData && (nullptr != out_length))
    {
        // On the last part, a length sharing the indicator's address gets this part's size, a
        // separate one the size of all parts. Byte 0x3F as SQL_C_CHAR in 2-byte buffers reports 2
        // first, then 1 if shared or 2 if separate.
        WriteAppLength(out_length, (out_length == out_indicator) ? static_cast<SQLLEN>(unit)
                                                                 : static_cast<SQLLEN>(m_totalLength));
    }
    return m_hasMoreData;
}

bool OutputDataAnsiBinaryStrategy::Convert(SQLLEN* out_length, SQLLEN* out_indicator)
{
    const korva_int32 size = GetSourceBytesPerPart();
    // The unit is 0 for SQL_C_BINARY, which has no digits to split. An empty value also fails the
    // test below, having no digit to write.
    const korva_int32 unit = DigitSize();
    // A buffer with room for one digit and its terminator, not for a byte's two, gets one digit a
    // part: every part moves on. A byte split so ends with its low digit alone.
    if (m_isLowDigitPending || ((0 == size) && (0 != unit) && (TargetLength() >= 2 * unit) &&
                                (m_adaptor->GetData(m_offset, -1)->GetLength() > 0)))
    {
        return ConvertOneDigit(out_length, out_indicator);
    }
    Support::SqlData* data = m_adaptor->GetData(m_offset, size);
    m_hasMoreData = m_adaptor->IsDataAvailable();
    if (data->IsNull())
    {
        return HandleNull(out_indicator);
    }
    // Keeps this part's beginning, since the length reported below counts from there while
    // m_offset already moves on.
    const korva_int32 start = m_offset;
    m_offset += size;
    if (m_sqlToCConverter.IsNull())
    {
        m_sqlToCConverter =
            Support::SingletonWrapperT<Support::SqlConverterFactory>::s_instance->CreateNewSqlToCConverter(
                *data, *m_target, m_converter->GetDiagManager());
    }
    m_target->SetNull(false);
    Support::AutoPtr<Support::ConversionResult> result(m_sqlToCConverter->Convert(*data, *m_target));
    if (nullptr != out_indicator)
    {
        WriteAppLength(out_indicator, 0);
    }
    if (nullptr != out_length)
    {
        // Provisional: both ways out below replace it, so it stays only if control leaves earlier,
        // such as by an exception.
        WriteAppLength(out_length, SQL_NO_TOTAL);
    }
    if (!result.IsNull())
    {
        Support::ConversionUtilities::CheckConversionResultUnsafe(m_converter->GetDiagManager(),
                                                                  result.Get());
    }
    m_totalLength += m_target->GetConvertedLength();
    if (m_hasMoreData)
    {
        if (nullptr != out_length)
        {
            // Counts from the start of this part, not from its end: 10 bytes read as SQL_C_CHAR
            // through a 9-byte buffer go 4 at a time and report 20, then 12.
            WriteAppLength(out_length, LengthToEnd(start));
        }
        return true;
    }
    if (nullptr != out_length)
    {
        WriteAppLength(out_length, (out_length == out_indicator)
                                       ? static_cast<SQLLEN>(m_target->GetConvertedLength())
                                       : static_cast<SQLLEN>(m_totalLength));
    }
    return false;
}
} // namespace ODBC
} // namespace Korva
