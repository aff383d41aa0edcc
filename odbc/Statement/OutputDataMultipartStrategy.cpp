#include "odbc/Statement/OutputDataMultipartStrategy.h"

#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/Statement/OutputDataMultipartConverter.h"
#include "support/TypedDataWrapper/SqlCData.h"

namespace Korva
{
namespace ODBC
{
OutputDataMultipartStrategy::OutputDataMultipartStrategy(OutputDataMultipartConverter* in_converter,
                                                         korva_int16 in_cType, bool in_needsReInitialize,
                                                         bool in_computeTotals)
    : m_converter(in_converter), m_adaptor(in_converter->GetAdaptor()), m_target(nullptr), m_cType(in_cType),
      m_offset(0), m_hasMoreData(true), m_needsReInitialize(in_needsReInitialize),
      m_computeTotals(in_computeTotals)
{
}

OutputDataMultipartStrategy::~OutputDataMultipartStrategy() {}

void OutputDataMultipartStrategy::ReInitialize()
{
    m_offset = 0;
    m_hasMoreData = true;
    if (m_needsReInitialize)
    {
        ChildReInitialize();
    }
}

void OutputDataMultipartStrategy::ChildReInitialize() {}

bool OutputDataMultipartStrategy::HandleNull(SQLLEN* out_indicator)
{
    if (0 != m_offset)
    {
        throw ODBCInternalException(Support::korva_wstring(L"InvalidSrcData"));
    }
    m_target->SetNull(true);
    m_converter->SetTargetNull(out_indicator);
    m_hasMoreData = false;
    return false;
}

unsigned char* OutputDataMultipartStrategy::TargetAddress() const
{
    return static_cast<unsigned char*>(m_target->GetBuffer()) + m_target->GetOffset();
}

korva_int32 OutputDataMultipartStrategy::TargetLength() const
{
    return static_cast<korva_int32>(m_target->GetMetadata()->GetBufferLength());
}
} // namespace ODBC
} // namespace Korva
