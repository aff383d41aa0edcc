/*
 * Collects, in parameter order, an owned source for each parameter of the wanted direction. A
 * derived class names the one or two parameter types it takes, and hands out the sources while it
 * steps through the rows.
 */
#include "odbc/Statement/ParameterSet.h"

#include "odbc/Descriptors/ImplParamDescriptor.h"
#include "odbc/Exceptions/ODBCInternalException.h"

namespace Korva
{
namespace ODBC
{
ParameterSet::ParameterSet(ImplParamDescriptor* in_ipd, korva_uint16 in_count, bool in_isInput,
                           SQLSMALLINT in_firstType, SQLSMALLINT in_secondType)
    : m_ipd(in_ipd), m_totalParams(in_count), m_setIndex(0)
{
    // Counted wider than the numbers: the highest number there is must end the loop.
    for (korva_uint32 next = 1; next <= in_count; ++next)
    {
        const korva_uint16 parameter = static_cast<korva_uint16>(next);
        if (!in_ipd->DynamicHasRecord(parameter))
        {
            throw ODBCInternalException(Support::korva_wstring(L"DescRecNotFound"));
        }
        SQLSMALLINT type = 0;
        in_ipd->GetRecordOrDefault(parameter)->GetField(nullptr, SQL_DESC_PARAMETER_TYPE, &type,
                                                        SQL_IS_SMALLINT, nullptr, false);
        // Parameters of other types get no source, so there may be fewer sources than
        // GetTotalNumParams reports, and a source's index is not its parameter number.
        if ((in_firstType == type) || (in_secondType == type))
        {
            m_sources.emplace_back(in_ipd->MakeNewExecuteParamSource(parameter, in_isInput));
        }
    }
}

ParameterSet::~ParameterSet() {}

void ParameterSet::GetParamSources(std::vector<DSI::IParameterSource*>& out_sources)
{
    out_sources.clear();
    for (const std::unique_ptr<ExecuteParamSource>& source : m_sources)
    {
        // The pointers stay owned by this set and must not be used after it is destroyed.
        out_sources.push_back(source.get());
    }
}

korva_uint16 ParameterSet::GetTotalNumParams()
{
    return m_totalParams;
}
} // namespace ODBC
} // namespace Korva
