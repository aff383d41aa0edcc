// The application's parameter status array (SQL_ATTR_PARAM_STATUS_PTR) as the data store
// records the outcome of each parameter set.
#ifndef KORVA_ODBC_PARAMETERSETSTATUSSET_H
#define KORVA_ODBC_PARAMETERSETSTATUSSET_H

#include "dsi/Data/IParameterSetStatusSet.h"

#include <sql.h>
#include <sqlext.h>

#include <utility>
#include <vector>

namespace Korva
{
namespace ODBC
{
class ImplParamDescriptor;

class ParameterSetStatusSet : public DSI::IParameterSetStatusSet
{
public:
    // The status array is the IPD's SQL_DESC_ARRAY_STATUS_PTR; without one nothing is recorded.
    ParameterSetStatusSet(korva_uint32 in_arraySize, ImplParamDescriptor* in_ipd);

    ~ParameterSetStatusSet() override;

    // Error without a status array.
    DSI::DSIParamSetStatus GetStatus(korva_uint32 in_set) override;

    // An error is never overwritten; "InvalidExecStatusCode" for an unknown status.
    void SetStatus(korva_uint32 in_set, DSI::DSIParamSetStatus in_status) override;

    korva_uint32 GetStatusSetCount() override;

    // What an execution's records tell of its sets: a set a warning names reads
    // SQL_PARAM_SUCCESS_WITH_INFO, a set an error names (in_failedSet too, the set the execution
    // failed in, when it is one) SQL_PARAM_ERROR. Rows outside the array are no sets.
    void RecordOutcomes(const std::vector<std::pair<korva_int32, bool>>& in_recordRows,
                        korva_int32 in_failedSet);

    bool IsEmpty() override;

private:
    korva_uint32 m_statusCount;
    [[maybe_unused]] ImplParamDescriptor* m_ipd;
    SQLUSMALLINT* m_statusArray;
};
} // namespace ODBC
} // namespace Korva

#endif
