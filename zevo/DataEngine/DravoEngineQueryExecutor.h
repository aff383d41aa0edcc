// The query executor of a statement the SQL engine runs itself (temporary tables, the environment
// table): the engine's executor, with the statement's waits on the network tied to it. While it
// executes, the statement's WebHDFS requests run under the query time-out; SQLCancel also ends
// them and the statement's Zevo client's wait (HY008).
#ifndef KORVA_DRAVO_DRAVOENGINEQUERYEXECUTOR_H
#define KORVA_DRAVO_DRAVOENGINEQUERYEXECUTOR_H

#include "dsi/DataEngine/IQueryExecutor.h"
#include "zevo/DataEngine/DravoRoadText.h"

#include <memory>

namespace Korva
{
namespace Dravo
{
class DravoStatement;

class DravoEngineQueryExecutor : public DSI::IQueryExecutor
{
public:
    // Owns in_engineExecutor; the statement outlives the executor.
    DravoEngineQueryExecutor(DSI::IQueryExecutor* in_engineExecutor, DravoStatement& in_statement);

    ~DravoEngineQueryExecutor() override;

    DravoEngineQueryExecutor(const DravoEngineQueryExecutor&) = delete;
    DravoEngineQueryExecutor& operator=(const DravoEngineQueryExecutor&) = delete;

    // The road of every statement this executor runs.
    static constexpr DravoRoad GetRoad() { return DRAVO_ROAD_ENGINE; }

    void CancelExecute() override;
    void ClearCancel() override;
    void PopulateParameters(DSI::IParameterManager* in_manager) override;
    void PushParamData(korva_uint32 in_parameterSet, DSI::IParameterSource* in_source) override;
    void FinalizePushedParamData() override;
    void Execute(Support::IWarningListener* in_warningListener, DSI::IParameterSetIter* in_inputParams,
                 DSI::IParameterSetIter* in_outputParams,
                 DSI::IParameterSetStatusSet* in_paramSetStatus) override;
    DSI::IResults* GetResults() override;
    korva_uint16 GetNumParams() override;

private:
    std::unique_ptr<DSI::IQueryExecutor> m_engineExecutor;
    DravoStatement& m_statement;
};
} // namespace Dravo
} // namespace Korva

#endif
