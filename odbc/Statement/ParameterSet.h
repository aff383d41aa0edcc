// The execute sources of one direction for the rows of a parameter array; the same sources
// carry the values of each row in turn.
#ifndef KORVA_ODBC_PARAMETERSET_H
#define KORVA_ODBC_PARAMETERSET_H

#include "dsi/Data/IParameterSet.h"
#include "odbc/Statement/ExecuteParamSource.h"

#include <memory>
#include <vector>

namespace Korva
{
namespace ODBC
{
class ImplParamDescriptor;

class ParameterSet : public DSI::IParameterSet
{
public:
    ~ParameterSet() override;

    ParameterSet(const ParameterSet&) = delete;
    ParameterSet& operator=(const ParameterSet&) = delete;

    void GetParamSources(std::vector<DSI::IParameterSource*>& out_sources) override;

    korva_uint16 GetTotalNumParams() override;

    // The owned sources, in parameter order.
    const std::vector<std::unique_ptr<ExecuteParamSource>>& GetParamSourcesAsExecuteParamSources() const
    {
        return m_sources;
    }

    // 0 before the first set, then the row of the current one.
    korva_uint32 GetParameterSetIndex() const { return m_setIndex; }

    // Moves to the next row.
    void Next() { ++m_setIndex; }

    bool IsEmpty() const { return m_sources.empty(); }

protected:
    // Makes a source for every parameter 1..in_count whose SQL_DESC_PARAMETER_TYPE is one of the
    // two given; a missing IPD record is "DescRecNotFound".
    ParameterSet(ImplParamDescriptor* in_ipd, korva_uint16 in_count, bool in_isInput,
                 SQLSMALLINT in_firstType, SQLSMALLINT in_secondType);

    ImplParamDescriptor* m_ipd;
    korva_uint16 m_totalParams;
    std::vector<std::unique_ptr<ExecuteParamSource>> m_sources;
    korva_uint32 m_setIndex;
};
} // namespace ODBC
} // namespace Korva

#endif
