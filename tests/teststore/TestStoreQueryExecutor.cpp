#include "TestStoreQueryExecutor.h"

#include "TestStoreResult.h"
#include "TestStoreScript.h"
#include "dsi/Data/DSISimpleRowCountResult.h"
#include "dsi/Data/IParameterSet.h"
#include "dsi/Data/IParameterSetIter.h"
#include "dsi/Data/IParameterSetStatusSet.h"
#include "dsi/Data/IParameterSource.h"
#include "support/TypedDataWrapper/Conversions/IntervalFieldAlgebra.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <sql.h>

#include <algorithm>
#include <vector>

namespace Korva
{
namespace TestStore
{
TestStoreQueryExecutor::TestStoreQueryExecutor(const std::string& in_text)
    : m_isQuery(0 == in_text.rfind("SELECT", 0)),
      m_numParams(static_cast<korva_uint16>(std::count(in_text.begin(), in_text.end(), '?')))
{
    GetScript().m_preparedTexts.push_back(in_text);
    MakeResults();
}

void TestStoreQueryExecutor::MakeResults()
{
    m_results.Clear();
    const TestStoreScript& script = GetScript();
    if (m_isQuery)
    {
        std::vector<ScriptedColumn> columns = script.m_typedQueryColumns;
        if (columns.empty())
        {
            for (const std::string& name : script.m_queryColumns)
            {
                columns.push_back(ScriptedColumn{name, SQL_VARCHAR, 128});
            }
        }
        m_results.AddResult(
            new TestStoreResult(columns, script.m_queryRows, script.m_nullCell, script.m_generatedRowCount));
    }
    else
    {
        m_results.AddResult(
            new DSI::DSISimpleRowCountResult(static_cast<korva_uint32>(script.m_queryRowCount)));
    }
}

void TestStoreQueryExecutor::CancelExecute()
{
    ++GetScript().m_executorCancels;
}

namespace
{
// A parameter's value as the store records it: interval values in their text form at the value's
// own precisions, anything else as its bytes.
std::string ValueText(Support::SqlData* in_value, const void* in_bytes, korva_uint32 in_length)
{
    const Support::SqlTypeMetadata* metadata = (nullptr == in_value) ? nullptr : in_value->GetMetadata();
    const Support::TDWType type = (nullptr == metadata) ? Support::TDW_SQL_C_CHAR : metadata->GetTDWType();
    if ((type < Support::TDW_SQL_INTERVAL_DAY) || (type > Support::TDW_SQL_INTERVAL_YEAR_TO_MONTH))
    {
        return std::string(static_cast<const char*>(in_bytes), in_length);
    }
    const Support::IntervalLayout layout = Support::IntervalLayoutOf(type);
    const korva_int32 precision = layout.HasSeconds() ? metadata->GetPrecision() : 0;
    return Support::IntervalFieldAlgebra::Format(
        Support::IntervalFieldAlgebra::ReadValue(in_bytes, layout, precision), layout, 9, precision, false);
}
} // namespace

void TestStoreQueryExecutor::PushParamData(korva_uint32 in_parameterSet, DSI::IParameterSource* in_source)
{
    korva_uint32 length = 0;
    const void* bytes = in_source->IsInputDefaultValue() ? nullptr : in_source->GetInputData(length);
    GetScript().m_pushedPieces.push_back(
        std::to_string(in_parameterSet) + ":" +
        ((nullptr == bytes) ? std::string(in_source->IsInputDefaultValue() ? "DEFAULT" : "NULL")
                            : std::string(static_cast<const char*>(bytes), length)));
}

void TestStoreQueryExecutor::Execute(Support::IWarningListener*, DSI::IParameterSetIter* in_inputParams,
                                     DSI::IParameterSetIter* in_outputParams,
                                     DSI::IParameterSetStatusSet* in_paramSetStatus)
{
    TestStoreScript& script = GetScript();
    ++script.m_executions;
    if (script.m_duringExecute)
    {
        script.m_duringExecute();
    }
    MakeResults();
    if (nullptr != in_outputParams)
    {
        in_outputParams->Next();
    }
    while ((nullptr != in_inputParams) && in_inputParams->Next())
    {
        std::vector<DSI::IParameterSource*> sources;
        in_inputParams->GetParameterSet()->GetParamSources(sources);
        std::string row = std::to_string(in_inputParams->GetParameterSetIndex()) + ":";
        for (DSI::IParameterSource* source : sources)
        {
            if (source->IsPushedValue())
            {
                row += " pushed";
                continue;
            }
            if (source->IsInputDefaultValue())
            {
                row += " DEFAULT";
                continue;
            }
            korva_uint32 length = 0;
            const void* bytes = source->GetInputData(length);
            row += (nullptr == bytes) ? std::string(" NULL")
                                      : " " + ValueText(source->GetInputSqlData(), bytes, length);
        }
        script.m_executedRows.push_back(row);
        if (nullptr != in_paramSetStatus)
        {
            in_paramSetStatus->SetStatus(in_inputParams->GetParameterSetIndex(), DSI::DSI_PARAM_SET_SUCCESS);
        }
        if (nullptr != in_outputParams)
        {
            in_outputParams->Next();
        }
    }
}
} // namespace TestStore
} // namespace Korva
