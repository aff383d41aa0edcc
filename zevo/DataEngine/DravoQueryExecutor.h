// The executor of a statement that goes to Zevo as ZevoQL text: it owns the statement's results,
// one result set per text, and executing lets each run its query.
#ifndef KORVA_DRAVO_DRAVOQUERYEXECUTOR_H
#define KORVA_DRAVO_DRAVOQUERYEXECUTOR_H

#include "dsi/IQueryExecutor.h"
#include "support/AutoPtr.h"

#include <string>

namespace Korva
{
namespace DSI
{
class DSIResults;
class DSIResultSetColumns;
} // namespace DSI

namespace Dravo
{
class DravoStatement;
class IDravoZevoClient;
struct DravoSettings;

class DravoQueryExecutor : public DSI::IQueryExecutor
{
public:
    // The native road: the text goes to Zevo as given.
    DravoQueryExecutor(const std::string& in_query, DravoStatement& in_statement, DravoSettings& in_settings);

    ~DravoQueryExecutor() override;

    // Zevo statements cannot be cancelled: "CancelUnsupported".
    void CancelExecute() override;

    void ClearCancel() override;

    // A native statement has no parameters to describe.
    void PopulateParameters(DSI::IParameterManager* in_manager) override;

    void PushParamData(korva_uint32 in_parameterSet, DSI::IParameterSource* in_source) override;
    void FinalizePushedParamData() override;

    // Runs every result set's query; from the second execution on, over fresh result sets, so
    // that each execution returns its rows.
    void Execute(Support::IWarningListener* in_warningListener, DSI::IParameterSetIter* in_inputParams,
                 DSI::IParameterSetIter* in_outputParams,
                 DSI::IParameterSetStatusSet* in_paramSetStatus) override;

    DSI::IResults* GetResults() override;
    korva_uint16 GetNumParams() override;

private:
    void AddResultSet();

    DravoStatement& m_statement;
    Support::AutoPtr<DSI::DSIResults> m_results;
    IDravoZevoClient* m_client;
    DravoSettings& m_settings;
    Support::AutoPtr<DSI::DSIResultSetColumns> m_columns;
    std::string m_query;
    korva_uint32 m_numParams;
    bool m_isNativeQuery;
    bool m_hasExecuted;
};
} // namespace Dravo
} // namespace Korva

#endif
