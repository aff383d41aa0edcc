// The query executor that the ODBC statement drives: it runs one prepared statement for every
// parameter set and holds the statement's results.
#ifndef KORVA_DSI_IQUERYEXECUTOR_H
#define KORVA_DSI_IQUERYEXECUTOR_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
class IWarningListener;
}

namespace DSI
{
class IParameterManager;
class IParameterSetIter;
class IParameterSetStatusSet;
class IParameterSource;
class IResults;

class IQueryExecutor
{
public:
    virtual ~IQueryExecutor() {}

    // May be called from another thread while Execute runs.
    virtual void CancelExecute() = 0;

    virtual void ClearCancel() = 0;

    // Describes every parameter of the statement to the ODBC layer.
    virtual void PopulateParameters(IParameterManager* in_manager) = 0;

    // Appends one piece of a data-at-execution value; the source is deleted after the call.
    virtual void PushParamData(korva_uint32 in_parameterSet, IParameterSource* in_source) = 0;

    // Called once before each Execute, also when nothing was pushed.
    virtual void FinalizePushedParamData() = 0;

    // Runs the statement for every input parameter set.
    virtual void Execute(Support::IWarningListener* in_warningListener, IParameterSetIter* in_inputParams,
                         IParameterSetIter* in_outputParams, IParameterSetStatusSet* in_paramSetStatus) = 0;

    // The results; they stay owned by the executor.
    virtual IResults* GetResults() = 0;

    virtual korva_uint16 GetNumParams() = 0;
};
} // namespace DSI
} // namespace Korva

#endif
