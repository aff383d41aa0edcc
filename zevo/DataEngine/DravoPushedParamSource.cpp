#include "zevo/DataEngine/DravoPushedParamSource.h"

namespace Korva
{
namespace Dravo
{
namespace
{
// A value of no bytes still has an address: null means NULL to the readers.
const unsigned char EMPTY_VALUE = 0;
} // namespace

DravoPushedParamSource::DravoPushedParamSource(DSI::IParameterSource& in_source,
                                               const std::vector<unsigned char>& in_bytes, bool in_isNull)
    : m_source(in_source), m_bytes(in_bytes), m_isNull(in_isNull)
{
}

korva_uint32 DravoPushedParamSource::GetOctetLength()
{
    return static_cast<korva_uint32>(m_bytes.size());
}

const void* DravoPushedParamSource::GetInputData(korva_uint32& out_length)
{
    out_length = m_isNull ? 0 : static_cast<korva_uint32>(m_bytes.size());
    if (m_isNull)
    {
        return nullptr;
    }
    return m_bytes.empty() ? &EMPTY_VALUE : m_bytes.data();
}
} // namespace Dravo
} // namespace Korva
