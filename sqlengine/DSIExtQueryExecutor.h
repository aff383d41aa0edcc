// The engine's query executor: holds the prepared algebraic statements, turns each into an
// execution-tree result per parameter set, hands the parameter values to the tree before each set,
// checks the application's bindings against the declared parameters, keeps data pushed at
// execution time, and can be cancelled from another thread.
#ifndef KORVA_SQLENGINE_DSIEXTQUERYEXECUTOR_H
#define KORVA_SQLENGINE_DSIEXTQUERYEXECUTOR_H

#include "SQLEngine/AETree/Statement/AEStatements.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/DSIExtOperationHandlerFactory.h"
#include "SQLEngine/DSIExtPassdownInformation.h"
#include "dsi/DataEngine/IQueryExecutor.h"
#include "sqlengine/DSIExtExecutorContext.h"
#include "sqlengine/DSIExtParameterCacheManager.h"
#include "support/AutoPtr.h"
#include "support/CriticalSection.h"
#include "support/SharedPtr.h"

#include <memory>
#include <vector>

namespace Korva
{
namespace Support
{
class ILogger;
}
namespace DSI
{
class IParameterSource;
}
namespace SQLEngine
{
class AEParameter;
class ETMaterializer;
class ETResults;

class DSIExtQueryExecutor : public DSI::IQueryExecutor
{
public:
    // Takes the statements; the executor context shares the prepare context and holds the data
    // engine's pass-down objects, which the executor owns.
    DSIExtQueryExecutor(Support::AutoPtr<AEStatements> in_statements,
                        Support::SharedPtr<DSIExtDataEngineContext> in_context, Support::ILogger* in_log);

    ~DSIExtQueryExecutor() override;

    // Sets the cancel flag and frees the pushed data once nothing reads it.
    void CancelExecute() override;

    void ClearCancel() override;

    // Describes every non-default parameter to the ODBC layer, renumbering them from 1 when some
    // parameters take their defaults or the first is a return value.
    void PopulateParameters(DSI::IParameterManager* in_manager) override;

    // Keeps one piece of a value sent at execution time.
    void PushParamData(korva_uint32 in_parameterSet, DSI::IParameterSource* in_source) override;

    // Joins each parameter's pieces into one value.
    void FinalizePushedParamData() override;

    // Runs every statement for every input parameter set.
    void Execute(Support::IWarningListener* in_warningListener, DSI::IParameterSetIter* in_inputParams,
                 DSI::IParameterSetIter* in_outputParams,
                 DSI::IParameterSetStatusSet* in_paramSetStatus) override;

    DSI::IResults* GetResults() override;

    // The number of non-default parameters.
    korva_uint16 GetNumParams() override;

    // A new materializer over the executor context, owned by the caller; a store may supply its own.
    virtual Support::AutoPtr<ETMaterializer> CreateMaterializer();

    // Adds the results of one parameter set.
    void PrepareResults();

    DSIExtExecutorContext* GetContext() { return m_executorContext.get(); }

    // A reference that keeps the pushed data alive; "OperationCanceled" once cancelled.
    DSIExtParameterCacheManager::ParameterCacheReference GetParameterCacheReference();

private:
    DSIExtQueryExecutor(const DSIExtQueryExecutor&) = delete;
    DSIExtQueryExecutor& operator=(const DSIExtQueryExecutor&) = delete;

    DSIExtDataEngineContext* GetDataEngineContext() { return m_executorContext->GetDataEngineContext(); }

    // Checks the bindings of the first parameter set against the declared parameters.
    void ValidateParameterTypes(const std::vector<DSI::IParameterSource*>& in_inputs,
                                const std::vector<DSI::IParameterSource*>& in_outputs);
    void ValidateParameterType(DSI::IParameterSource* in_source, AEParameter* in_parameter);

    // Hands set k's values and output buffers to the parameters; on the first set also their
    // bound types, and refreshes the types derived from them.
    void UpdateParameters(const std::vector<DSI::IParameterSource*>& in_inputs,
                          const std::vector<DSI::IParameterSource*>& in_outputs, korva_uint32 in_set);
    void UpdateAETrees();

    Support::AutoPtr<AEStatements> m_statements;
    [[maybe_unused]] Support::ILogger* m_log;
    Support::CriticalSection m_cancelLock;
    std::unique_ptr<DSIExtExecutorContext> m_executorContext;
    Support::AutoPtr<DSIExtOperationHandlerFactory> m_operationHandlerFactory;
    Support::AutoPtr<DSIExtPassdownInformation> m_passdownInformation;
    // Declared after what its trees read, so it goes first.
    std::unique_ptr<ETResults> m_results;
    korva_int32 m_numParams;
    DSIExtParameterCacheManager m_parameterCache;
    bool m_aggregateRowCounts;
};
} // namespace SQLEngine
} // namespace Korva

#endif
