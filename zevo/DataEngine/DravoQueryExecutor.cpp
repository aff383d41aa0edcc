#include "zevo/DataEngine/DravoQueryExecutor.h"

#include "dsi/DSIResultSetColumns.h"
#include "dsi/DSIResults.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "zevo/Core/DravoDriver.h"
#include "zevo/Core/DravoStatement.h"
#include "zevo/DataEngine/DravoResultSet.h"

namespace Korva
{
namespace Dravo
{
namespace
{
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoQueryExecutor";
} // namespace

DravoQueryExecutor::DravoQueryExecutor(const std::string& in_query, DravoStatement& in_statement,
                                       DravoSettings& in_settings)
    : m_statement(in_statement), m_results(new DSI::DSIResults()), m_client(nullptr), m_settings(in_settings),
      m_query(in_query), m_numParams(0), m_isNativeQuery(true), m_hasExecuted(false)
{
    m_statement.GetLog()->LogFunctionEntrance(NS, CLS, "DravoQueryExecutor");
    AddResultSet();
}

DravoQueryExecutor::~DravoQueryExecutor()
{
    // The result sets refer to the column holder, so they go first.
    m_results = nullptr;
    m_columns = nullptr;
}

void DravoQueryExecutor::AddResultSet()
{
    DravoResultSet* resultSet = new DravoResultSet(m_query, m_statement, *this, m_settings, m_columns);
    m_results->AddResult(resultSet);
    m_client = resultSet->GetZevoClient();
}

void DravoQueryExecutor::CancelExecute()
{
    m_statement.GetLog()->LogFunctionEntrance(NS, CLS, "CancelExecute");
    throw Support::ErrorException(Support::DIAG_HY000, DRAVO_COMPONENT_ID,
                                  Support::korva_wstring("CancelUnsupported"), -1, -1);
}

void DravoQueryExecutor::ClearCancel()
{
    m_statement.GetLog()->LogFunctionEntrance(NS, CLS, "ClearCancel");
}

void DravoQueryExecutor::PopulateParameters(DSI::IParameterManager*)
{
    m_statement.GetLog()->LogFunctionEntrance(NS, CLS, "PopulateParameters");
}

void DravoQueryExecutor::PushParamData(korva_uint32, DSI::IParameterSource*)
{
    m_statement.GetLog()->LogFunctionEntrance(NS, CLS, "PushParamData");
}

void DravoQueryExecutor::FinalizePushedParamData()
{
    m_statement.GetLog()->LogFunctionEntrance(NS, CLS, "FinalizePushedParamData");
}

void DravoQueryExecutor::Execute(Support::IWarningListener*, DSI::IParameterSetIter*, DSI::IParameterSetIter*,
                                 DSI::IParameterSetStatusSet*)
{
    m_statement.GetLog()->LogFunctionEntrance(NS, CLS, "Execute");
    // A result set runs its query at most once in its life; an execution after the first gets new
    // ones, or it would return nothing.
    if (m_hasExecuted)
    {
        m_results->Clear();
        AddResultSet();
    }
    m_hasExecuted = true;
    m_results->Reset();
    if (m_results->GetResultsCount() > 0)
    {
        do
        {
            static_cast<DravoResultSetBase*>(m_results->GetCurrentResult())->ExecuteQueryAtMostOnce();
        } while (m_results->Next());
    }
    m_results->Reset();
}

DSI::IResults* DravoQueryExecutor::GetResults()
{
    m_statement.GetLog()->LogFunctionEntrance(NS, CLS, "GetResults");
    return m_results.Get();
}

korva_uint16 DravoQueryExecutor::GetNumParams()
{
    m_statement.GetLog()->LogFunctionEntrance(NS, CLS, "GetNumParams");
    return static_cast<korva_uint16>(m_numParams);
}
} // namespace Dravo
} // namespace Korva
