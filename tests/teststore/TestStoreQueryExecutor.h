// A query executor over the scripted results; it records what the ODBC side hands it.
#ifndef ZEVO_TESTS_TESTSTORE_TESTSTOREQUERYEXECUTOR_H
#define ZEVO_TESTS_TESTSTORE_TESTSTOREQUERYEXECUTOR_H

#include "dsi/Data/DSIResults.h"
#include "dsi/DataEngine/IQueryExecutor.h"

#include <string>

namespace Korva
{
namespace TestStore
{
class TestStoreQueryExecutor : public DSI::IQueryExecutor
{
public:
    explicit TestStoreQueryExecutor(const std::string& in_text);

    void CancelExecute() override;
    void ClearCancel() override {}
    void PopulateParameters(DSI::IParameterManager*) override {}
    void PushParamData(korva_uint32 in_parameterSet, DSI::IParameterSource* in_source) override;
    void FinalizePushedParamData() override {}
    void Execute(Support::IWarningListener* in_warningListener, DSI::IParameterSetIter* in_inputParams,
                 DSI::IParameterSetIter* in_outputParams,
                 DSI::IParameterSetStatusSet* in_paramSetStatus) override;
    DSI::IResults* GetResults() override { return &m_results; }
    korva_uint16 GetNumParams() override { return m_numParams; }

private:
    // The results as the text describes them, before and after each execution.
    void MakeResults();

    bool m_isQuery;
    korva_uint16 m_numParams;
    DSI::DSIResults m_results;
};
} // namespace TestStore
} // namespace Korva

#endif
