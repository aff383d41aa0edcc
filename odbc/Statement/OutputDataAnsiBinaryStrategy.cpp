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
    m_totalLength = 0;
    m_sourceLength = -1;
}

SQLLEN OutputDataAnsiBinaryStrategy::LengthToEnd(korva_int32 in_start)
{
    // The value is in the driver's hands (a fetched block, an engine value): its length is read
    // once per value, so that a value read in many parts is not copied again at each. Clients
    // size their next buffer by it; SQL_NO_TOTAL makes several of them fail.
    if (m_sourceLength < 0)
    {
        m_sourceLength = in_start + static_cast<korva_int64>(m_adaptor->GetData(in_start, -1)->GetLength());
    }
    const SQLLEN bytes = static_cast<SQLLEN>(m_sourceLength - in_start);
    if (SQL_C_CHAR == m_cType)
    {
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
        return (bufferLength > 0) ? (bufferLength - 1) / 2 : 0;
    }
    if (SQL_C_WCHAR == m_cType)
    {
        const korva_int32 unit =
            Support::EncodingInfo::GetNumBytesInCodeUnit(Support::korva_wstring::s_driverManagerEncoding);
        return (bufferLength > unit) ? (bufferLength - unit) / (2 * unit) : 0;
    }
    return bufferLength;
}

bool OutputDataAnsiBinaryStrategy::Convert(SQLLEN* out_length, SQLLEN* out_indicator)
{
    const korva_int32 size = GetSourceBytesPerPart();
    Support::SqlData* data = m_adaptor->GetData(m_offset, size);
    m_hasMoreData = m_adaptor->IsDataAvailable();
    if (data->IsNull())
    {
        return HandleNull(out_indicator);
    }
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
