/*
 * Passes each call of the query executor interface on to the engine's own executor, which does the
 * real work. It adds something in two places only: Execute holds a wait bound around the engine's
 * run, and CancelExecute also ends waits that belong to the statement. Both reach those waits
 * through the statement.
 */
#include "zevo/DataEngine/DravoEngineQueryExecutor.h"

#include "zevo/DataEngine/DravoStatement.h"
#include "zevo/ZevoClient/Runner/IDravoZevoClient.h"
#include "zevo/ZevoClient/Waits/DravoThreadWaitBound.h"

namespace Korva
{
namespace Dravo
{
DravoEngineQueryExecutor::DravoEngineQueryExecutor(DSI::IQueryExecutor* in_engineExecutor,
                                                   DravoStatement& in_statement)
    : m_engineExecutor(in_engineExecutor), m_statement(in_statement)
{
}

DravoEngineQueryExecutor::~DravoEngineQueryExecutor() = default;

void DravoEngineQueryExecutor::CancelExecute()
{
    // The engine hears of the cancel before the waits end, so a thread released from one returns
    // to an engine already told to stop.
    m_engineExecutor->CancelExecute();
    m_statement.EndWebHdfsWaits();
    IDravoZevoClient* client = m_statement.PeekClient();
    // A statement can be without a client, and then there is no wait to interrupt.
    if (nullptr != client)
    {
        client->InterruptWait();
    }
}

void DravoEngineQueryExecutor::ClearCancel()
{
    m_engineExecutor->ClearCancel();
}

void DravoEngineQueryExecutor::PopulateParameters(DSI::IParameterManager* in_manager)
{
    m_engineExecutor->PopulateParameters(in_manager);
}

void DravoEngineQueryExecutor::PushParamData(korva_uint32 in_parameterSet, DSI::IParameterSource* in_source)
{
    m_engineExecutor->PushParamData(in_parameterSet, in_source);
}

void DravoEngineQueryExecutor::FinalizePushedParamData()
{
    m_engineExecutor->FinalizePushedParamData();
}

void DravoEngineQueryExecutor::Execute(Support::IWarningListener* in_warningListener,
                                       DSI::IParameterSetIter* in_inputParams,
                                       DSI::IParameterSetIter* in_outputParams,
                                       DSI::IParameterSetStatusSet* in_paramSetStatus)
{
    // The bound must be a named local: it then lasts until the engine's Execute returns or throws,
    // where an unnamed temporary would be gone before the engine started.
    DravoThreadWaitBound bound(m_statement.GetWebHdfsBound(), m_statement.GetQueryTimeout(),
                               DravoWaitBound::QUERY_TIMEOUT);
    m_engineExecutor->Execute(in_warningListener, in_inputParams, in_outputParams, in_paramSetStatus);
}

DSI::IResults* DravoEngineQueryExecutor::GetResults()
{
    return m_engineExecutor->GetResults();
}

korva_uint16 DravoEngineQueryExecutor::GetNumParams()
{
    return m_engineExecutor->GetNumParams();
}
} // namespace Dravo
} // namespace Korva
