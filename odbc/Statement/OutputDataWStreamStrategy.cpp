#include "odbc/Statement/OutputDataWStreamStrategy.h"

#include "dsi/Driver/DSIDriverSingleton.h"
#include "odbc/Descriptors/AppLength.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/Statement/OutputDataMultipartConverter.h"
#include "support/IWStreamConverterFactory.h"
#include "support/Platform.h"
#include "support/TypedDataWrapper/SqlCData.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace ODBC
{
using Support::korva_wstring;

namespace
{
// Scratch room for counting the rest of a cut value.
const korva_int32 SCRATCH_SIZE = 1024;

korva_int32 ChunkSize()
{
    const korva_int32 size = DSI::DSIDriverSingleton::m_maxRetrieveDataChunkSize;
    return (size > 0) ? size : 65532;
}
} // namespace

OutputDataWStreamStrategy::OutputDataWStreamStrategy(OutputDataMultipartConverter* in_converter,
                                                     korva_int16 in_cType, bool in_computeTotals)
    : OutputDataMultipartStrategy(in_converter, in_cType, true, in_computeTotals),
      m_streamConverter(Support::Platform::s_platform->GetWStreamConverterFactory()->MakeNewWStreamConverter(
          in_converter->GetAdaptor()->GetMetadata()->GetEncoding(),
          (SQL_C_CHAR == in_cType) ? korva_wstring::s_appCharEncoding
                                   : korva_wstring::s_driverManagerEncoding,
          true)),
      m_chunkSize(ChunkSize())
{
}

OutputDataWStreamStrategy::~OutputDataWStreamStrategy() {}

void OutputDataWStreamStrategy::ChildReInitialize()
{
    m_streamConverter->ReInitialize();
    m_wholeSource = nullptr;
    m_wholeSourceLength = 0;
    m_total = -1;
    m_delivered = 0;
}

SQLLEN OutputDataWStreamStrategy::RestLength()
{
    if (nullptr == m_wholeSource)
    {
        // A value longer than one chunk is not held in one piece here.
        return SQL_NO_TOTAL;
    }
    if (m_total < 0)
    {
        // Counted once with a converter of its own, so that the parts' converter keeps its place.
        std::unique_ptr<Support::IWStreamConverter> counter(
            Support::Platform::s_platform->GetWStreamConverterFactory()->MakeNewWStreamConverter(
                m_adaptor->GetMetadata()->GetEncoding(),
                (SQL_C_CHAR == GetCType()) ? korva_wstring::s_appCharEncoding
                                           : korva_wstring::s_driverManagerEncoding,
                true));
        unsigned char scratch[SCRATCH_SIZE];
        counter->SetSource(m_wholeSource, m_wholeSourceLength);
        SQLLEN total = 0;
        while (counter->HasTargetDataLeft())
        {
            counter->SetTarget(scratch, SCRATCH_SIZE);
            const korva_int32 written = counter->Convert(false);
            total += (-1 == written) ? counter->Convert(true) : written;
        }
        m_total = total;
    }
    return m_total - m_delivered;
}

bool OutputDataWStreamStrategy::Convert(SQLLEN* out_length, SQLLEN* out_indicator)
{
    m_streamConverter->SetTarget(TargetAddress(), TargetLength());
    for (;;)
    {
        if (m_streamConverter->HasTargetDataLeft())
        {
            const korva_int32 written = m_streamConverter->Convert(false);
            if (-1 == written)
            {
                continue;
            }
            if (m_adaptor->IsDataAvailable() || m_streamConverter->HasTargetDataLeft())
            {
                SetDone(out_indicator, written);
                if (nullptr != out_length)
                {
                    WriteAppLength(out_length,
                                   m_computeTotals ? CalculateLengthToEnd(written) : RestLength());
                }
                m_delivered += written;
                m_hasMoreData = true;
                return true;
            }
            SetDone(out_indicator, written);
            m_hasMoreData = false;
            if (nullptr != out_length)
            {
                WriteAppLength(out_length, written);
            }
            return false;
        }
        if (m_adaptor->IsDataAvailable())
        {
            Support::SqlData* data = m_adaptor->GetData(m_offset, m_chunkSize);
            if (data->IsNull())
            {
                return HandleNull(out_indicator);
            }
            // A value that came in one chunk stays there, whole, while its parts are read.
            const bool isFirst = (0 == m_offset);
            m_offset += static_cast<korva_int32>(data->GetLength());
            m_streamConverter->SetSource(data->GetBuffer(), static_cast<korva_int32>(data->GetLength()));
            if (isFirst && !m_adaptor->IsDataAvailable())
            {
                m_wholeSource = data->GetBuffer();
                m_wholeSourceLength = static_cast<korva_int32>(data->GetLength());
            }
            continue;
        }
        const korva_int32 written = m_streamConverter->Convert(true);
        SetDone(out_indicator, written);
        m_hasMoreData = false;
        if (nullptr != out_length)
        {
            WriteAppLength(out_length, written);
        }
        return false;
    }
}

void OutputDataWStreamStrategy::SetDone(SQLLEN* out_indicator, korva_int32 in_written)
{
    m_target->SetConvertedLength(static_cast<korva_uint32>(in_written));
    if (nullptr != out_indicator)
    {
        WriteAppLength(out_indicator, 0);
    }
}

SQLLEN OutputDataWStreamStrategy::CalculateLengthToEnd(korva_int32 in_written)
{
    const korva_int32 limit = DSI::DSIDriverSingleton::m_maxExtraRetrieveDataChunkSize;
    if (limit <= 0)
    {
        return in_written;
    }
    unsigned char scratch[SCRATCH_SIZE];
    SQLLEN total = in_written;
    korva_int32 read = 0;
    for (;;)
    {
        while (m_streamConverter->HasTargetDataLeft())
        {
            m_streamConverter->SetTarget(scratch, SCRATCH_SIZE);
            const korva_int32 written = m_streamConverter->Convert(false);
            // -1: the loaded source is used up; what it left in the scratch room still counts.
            total += (-1 == written) ? m_streamConverter->Convert(true) : written;
        }
        if (!m_adaptor->IsDataAvailable())
        {
            return total;
        }
        if (read >= limit)
        {
            // Never a length shorter than the value.
            return SQL_NO_TOTAL;
        }
        Support::SqlData* data = m_adaptor->GetData(m_offset + read, m_chunkSize);
        if (data->IsNull())
        {
            throw ODBCInternalException(korva_wstring(L"InvalidSrcData"));
        }
        read += static_cast<korva_int32>(data->GetLength());
        m_streamConverter->SetSource(data->GetBuffer(), static_cast<korva_int32>(data->GetLength()));
    }
}
} // namespace ODBC
} // namespace Korva
