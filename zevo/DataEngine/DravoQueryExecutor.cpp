#include "zevo/DataEngine/DravoQueryExecutor.h"

#include "SQLEngine/AETree/AESort.h"
#include "SQLEngine/AETree/AETreeWalker.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Statement/AEQuery.h"
#include "SQLEngine/AETree/Statement/AEStatements.h"
#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Data/DSIResults.h"
#include "dsi/Data/IParameterManager.h"
#include "dsi/Data/IParameterSet.h"
#include "dsi/Data/IParameterSetIter.h"
#include "dsi/Data/IParameterSetStatusSet.h"
#include "dsi/Data/IParameterSource.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "support/IWarningListener.h"
#include "support/ScopeGuard.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "zevo/DataEngine/DravoPushedParamSource.h"
#include "zevo/DataEngine/DravoResultSet.h"
#include "zevo/DataEngine/DravoResultTyping.h"
#include "zevo/DataEngine/DravoStatement.h"
#include "zevo/DataEngine/TemporaryTable/DravoTemporaryTable.h"
#include "zevo/SQLizer/DravoSQLizer.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/ZevoClient/Rows/DravoZevoResultSetUtilities.h"
#include "zevo/ZevoClient/Runner/IDravoZevoClient.h"

#include <sql.h>

#include <algorithm>
#include <cctype>
#include <strings.h>

namespace Korva
{
namespace Dravo
{
namespace
{
// The values a row of the translated text carries past the result's columns: a sort by keys
// outside the select list writes them there after the columns.
korva_uint32 TrailingSortKeys(SQLEngine::AEQuery* in_query)
{
    SQLEngine::AEQueryOperation* operation = in_query->GetOperand();
    const SQLEngine::AENodeType type = operation->GetNodeType();
    if ((SQLEngine::AE_NT_SORT != type) && (SQLEngine::AE_NT_TOP_N_SORT != type))
    {
        return 0;
    }
    SQLEngine::AESort* sort = operation->GetAsSort();
    const korva_uint16 written = sort->GetOperand()->GetColumnCount();
    const korva_uint16 visible = sort->GetColumnCount();
    return (written > visible) ? static_cast<korva_uint32>(written - visible) : 0;
}

const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoQueryExecutor";

// Whether the text written so far ends in the word LIMIT: a marker after it is a row count.
bool IsLimitCount(const std::string& in_text)
{
    const size_t end = in_text.find_last_not_of(" \t\r\n");
    if ((end == std::string::npos) || (end < 4) || (0 != strncasecmp(in_text.c_str() + end - 4, "LIMIT", 5)))
    {
        return false;
    }
    return (end == 4) ||
           !(std::isalnum(static_cast<unsigned char>(in_text[end - 5])) || ('_' == in_text[end - 5]));
}
} // namespace

DravoQueryExecutor::DravoQueryExecutor(const std::string& in_query, DravoStatement& in_statement,
                                       DravoSettings& in_settings)
    : m_statement(in_statement), m_results(new DSI::DSIResults()), m_client(nullptr), m_settings(in_settings),
      m_text(in_query, DRAVO_ROAD_NATIVE), m_numParams(0), m_hasExecuted(false), m_isCancelDeclined(false)
{
    m_statement.GetLog()->LogFunctionEntrance(NS, CLS, "DravoQueryExecutor");
    AddResultSet(m_text);
    m_client = static_cast<DravoResultSetBase*>(m_results->GetCurrentResult())->GetZevoClient();
}

DravoQueryExecutor::DravoQueryExecutor(const DravoRoadText& in_text, const std::vector<size_t>& in_markers,
                                       DravoStatement& in_statement, DravoSettings& in_settings,
                                       const std::vector<korva_uint16>& in_markerNumbers,
                                       const std::vector<MarkerType>& in_markerTypes)
    : m_statement(in_statement), m_results(new DSI::DSIResults()), m_client(nullptr), m_settings(in_settings),
      m_text(in_text), m_markers(in_markers), m_markerNumbers(in_markerNumbers),
      m_markerTypes(in_text.WritesMarkerValues() ? in_markerTypes : std::vector<MarkerType>()),
      m_numParams(0), m_hasExecuted(false)
{
    m_statement.GetLog()->LogFunctionEntrance(NS, CLS, "DravoQueryExecutor");
    if (m_markerNumbers.size() != m_markers.size())
    {
        m_markerNumbers.clear();
    }
    // With UseNativeQuery=1 the markers are counted too, so that an application binds its values
    // and hears why they cannot go with the text, rather than a count that does not match.
    m_numParams = static_cast<korva_uint32>(m_markers.size());
    AddPrepareResultSet();
    m_client = static_cast<DravoResultSetBase*>(m_results->GetCurrentResult())->GetZevoClient();
}

DravoQueryExecutor::DravoQueryExecutor(Support::AutoPtr<SQLEngine::AEStatements> in_statements,
                                       Support::AutoPtr<DravoSQLizer> in_sqlizer, const std::string& in_query,
                                       DravoStatement& in_statement,
                                       SQLEngine::DSIExtDataEngineContext* in_context,
                                       DravoSettings& in_settings)
    : m_statement(in_statement), m_results(new DSI::DSIResults()), m_context(in_context), m_client(nullptr),
      m_settings(in_settings), m_text(in_query, DRAVO_ROAD_TRANSLATED), m_numParams(0), m_hasExecuted(false),
      m_isCancelDeclined(false)
{
    // ZevoQL's integer literals are signed integers, and its "/" gives a DOUBLE whatever its
    // operands.
    DravoResultTyping::TypeIntegerLiteralsAsSigned(in_statements->GetStatement(0), in_context);
    DravoResultTyping::TypeDivisionsAsDouble(in_statements->GetStatement(0), in_context);
    m_sqlizer = std::move(in_sqlizer);
    m_statements = std::move(in_statements);
    m_text = DravoRoadText(in_query, DRAVO_ROAD_TRANSLATED, DRAVO_TEXT_RUNS,
                           TrailingSortKeys(m_statements->GetStatement(0)->GetAsQuery()));
    DescribeColumns();
    m_markerFedColumns = DravoResultTyping::FindMarkerFedColumns(m_statements->GetStatement(0)->GetAsQuery());
    m_computedDecimalColumns = DravoResultTyping::FindComputedDecimalColumns(*m_columns);
    m_numParams = static_cast<korva_uint32>(m_context->GetNonDefaultParameters().size());
    m_statement.GetLog()->LogFunctionEntrance(NS, CLS, "DravoQueryExecutor");
    FindTemporaryTables();
    AddResultSet(m_text);
}

void DravoQueryExecutor::FindTemporaryTables()
{
    for (korva_uint32 i = 0; i < m_statements->GetCount(); ++i)
    {
        SQLEngine::AETreeWalker walker(m_statements->GetStatement(i));
        while (walker.HasMore())
        {
            SQLEngine::AENode* node = walker.GetNext();
            if (SQLEngine::AE_NT_TABLE != node->GetNodeType())
            {
                continue;
            }
            DravoTemporaryTable* table =
                dynamic_cast<DravoTemporaryTable*>(static_cast<SQLEngine::AETable*>(node)->GetTable().Get());
            if ((nullptr != table) && (std::find(m_temporaryTables.begin(), m_temporaryTables.end(), table) ==
                                       m_temporaryTables.end()))
            {
                m_temporaryTables.push_back(table);
            }
        }
    }
}

DravoQueryExecutor::~DravoQueryExecutor()
{
    // The generator reads the statements, and the result sets refer to the column holder.
    m_sqlizer = nullptr;
    m_statements = nullptr;
    m_results = nullptr;
    m_columns = nullptr;
}

void DravoQueryExecutor::AddPrepareResultSet()
{
    if (m_markers.empty())
    {
        // Run at most once: for its columns at prepare (unless FastSQLPrepare), else at execution.
        AddResultSet(m_text);
        return;
    }
    if (m_text.WritesMarkerValues())
    {
        // Its values come at execution, where it runs once. The columns asked for before that
        // come from a text that returns no rows, and only a query is sent to be described.
        const std::string describing = DravoResultSet::DescribingQuery(WriteMarkerValues(nullptr));
        if (!describing.empty())
        {
            AddResultSet(m_text.With(describing, DRAVO_TEXT_DESCRIBES));
            return;
        }
    }
    // Sending the markers to learn the columns would only give the server's error, and a text
    // that is no query may write.
    AddResultSet(m_text.With(m_text.WritesMarkerValues() ? WriteMarkerValues(nullptr) : m_text.GetText(),
                             DRAVO_TEXT_RUNS_AT_EXECUTION));
}

bool DravoQueryExecutor::IsDescribeOnly() const
{
    return (1 == m_texts.size()) && (DRAVO_TEXT_DESCRIBES == m_texts.front().GetUse());
}

void DravoQueryExecutor::AddResultSet(const DravoRoadText& in_text)
{
    // Every result set of one execution runs its query before the first is read, so each
    // after the first has a Zevo client of its own: one client runs one query at a time.
    Support::AutoPtr<IDravoZevoClient> ownClient;
    if (m_results->GetResultsCount() > 0)
    {
        ownClient = m_statement.CreateClient();
    }
    m_results->AddResult(
        new DravoResultSet(in_text, m_statement, *this, m_settings, m_columns, std::move(ownClient)));
    m_texts.push_back(in_text);
}

void DravoQueryExecutor::RegisterParameters(
    const std::vector<Support::SharedPtr<SQLEngine::AEParameter>>& in_parameters,
    DSI::IParameterManager* in_manager, korva_uint32 in_textLength)
{
    // The application numbers parameters by their markers, left to right; the builder registers
    // them in the order it builds the tree, which need not be that order. Registering in list
    // order would give values to the wrong markers.
    std::vector<SQLEngine::AEParameter*> parameters;
    for (const Support::SharedPtr<SQLEngine::AEParameter>& parameter : in_parameters)
    {
        parameters.push_back(parameter.Get());
    }
    std::stable_sort(parameters.begin(), parameters.end(),
                     [](SQLEngine::AEParameter* in_left, SQLEngine::AEParameter* in_right)
                     { return in_left->GetIndex() < in_right->GetIndex(); });
    korva_uint16 number = 0;
    for (SQLEngine::AEParameter* parameter : parameters)
    {
        Support::SqlTypeMetadata* metadata = parameter->GetMetadata();
        parameter->SetIndex(++number);
        DSI::IParameterSource* source = in_manager->RegisterParameter(number);
        if (!parameter->IsUnnamed())
        {
            Support::korva_wstring name;
            parameter->GetName(name);
            source->SetName(name);
            source->SetUnnamed(false);
        }
        source->SetParameterType(parameter->GetParameterType());
        if (parameter->IsTypedByBinding() && !parameter->IsTypedAtPlace())
        {
            // Described as an INTEGER, a marker would refuse the text an application binds by
            // the description; its binding gives it its type at execution.
            source->SetSQLType(SQL_VARCHAR);
            source->SetLength(in_textLength);
            continue;
        }
        source->SetSQLType(metadata->GetSqlType());
        source->SetUnsigned(metadata->IsUnsigned());
        source->SetLength(metadata->GetLengthOrIntervalPrecision());
        source->SetPrecision(metadata->GetPrecision());
        source->SetScale(metadata->GetScale());
    }
}

std::vector<std::string> DravoQueryExecutor::GetQueries() const
{
    std::vector<std::string> queries;
    queries.reserve(m_texts.size());
    for (const DravoRoadText& text : m_texts)
    {
        queries.push_back(text.GetText());
    }
    return queries;
}

void DravoQueryExecutor::GenerateParameterSetQueries(DSI::IParameterSetIter* in_inputParams)
{
    m_results = new DSI::DSIResults();
    m_texts.clear();
    m_resultParameterSets.clear();
    std::vector<DSI::IParameterSource*> sources;
    std::vector<std::unique_ptr<DSI::IParameterSource>> pushed;
    std::string query;
    bool isFirstSet = true;
    while (in_inputParams->Next())
    {
        GetSetSources(in_inputParams, sources, pushed);
        if (isFirstSet)
        {
            // Every set of one execution has the same binding.
            TypeMarkersByBinding(sources);
            isFirstSet = false;
            m_describesAsExecuted = std::find(m_markerFedColumns.begin(), m_markerFedColumns.end(), true) !=
                                    m_markerFedColumns.end();
            m_boundTextLength = 0;
            if (m_describesAsExecuted)
            {
                // From the prepared description again: the last execution's values do not
                // describe this one's.
                DescribeColumns();
            }
        }
        for (DSI::IParameterSource* source : sources)
        {
            korva_uint32 length = 0;
            if ((nullptr != source) &&
                Support::SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance->IsAnyCharacterType(
                    source->GetSqlType()) &&
                (nullptr != source->GetInputData(length)))
            {
                m_boundTextLength = std::max({m_boundTextLength, length, source->GetLength()});
            }
        }
        m_sqlizer->SetParamSources(&sources);
        m_sqlizer->Generate(query);
        AddResultSet(m_text.With(query));
        m_resultParameterSets.push_back(in_inputParams->GetParameterSetIndex());
        query.clear();
        sources.clear();
        pushed.clear();
    }
}

void DravoQueryExecutor::GetSetSources(DSI::IParameterSetIter* in_inputParams,
                                       std::vector<DSI::IParameterSource*>& out_sources,
                                       std::vector<std::unique_ptr<DSI::IParameterSource>>& io_pushed)
{
    in_inputParams->GetParameterSet()->GetParamSources(out_sources);
    const korva_uint32 set = in_inputParams->GetParameterSetIndex();
    for (DSI::IParameterSource*& source : out_sources)
    {
        if ((nullptr == source) || !source->IsPushedValue())
        {
            continue;
        }
        auto found = m_pushedValues.find(std::make_pair(set, source->GetParameterNumber()));
        if (m_pushedValues.end() == found)
        {
            // Sent at execution time, yet no piece came: the ODBC layer asks for every one.
            throw Support::ErrorException(
                Support::DIAG_HY000, DRAVO_COMPONENT_ID,
                Support::korva_wstring("DravoPushedParameterMissing"),
                {Support::korva_wstring(std::to_string(source->GetParameterNumber()))}, -1, -1);
        }
        io_pushed.emplace_back(
            new DravoPushedParamSource(*source, found->second.m_bytes, found->second.m_isNull));
        source = io_pushed.back().get();
    }
}

std::string DravoQueryExecutor::WriteMarkerValues(const std::vector<DSI::IParameterSource*>* in_sources) const
{
    std::string text;
    size_t copied = 0;
    for (size_t i = 0; i < m_markers.size(); ++i)
    {
        text.append(m_text.GetText(), copied, m_markers[i] - copied);
        copied = m_markers[i] + 1;
        const korva_uint16 number =
            m_markerNumbers.empty() ? static_cast<korva_uint16>(i + 1) : m_markerNumbers[i];
        DSI::IParameterSource* source = nullptr;
        if (nullptr != in_sources)
        {
            for (DSI::IParameterSource* candidate : *in_sources)
            {
                if (candidate->GetParameterNumber() == number)
                {
                    source = candidate;
                }
            }
        }
        // Without a value (before execution, or a parameter bound for output only) the marker
        // reads NULL, but for a row count, which cannot be NULL: none.
        std::string value;
        if (nullptr == source)
        {
            value = IsLimitCount(text) ? "0" : "NULL";
        }
        else
        {
            DravoSQLizer::WriteParameterText(*source, number, value);
        }
        text += value;
    }
    text.append(m_text.GetText(), copied, std::string::npos);
    return text;
}

void DravoQueryExecutor::GenerateNativeParameterSetQueries(DSI::IParameterSetIter* in_inputParams)
{
    m_results = new DSI::DSIResults();
    // The columns described before execution came from the text with NULL over its markers; the
    // server types the text with the bound values otherwise (CASE WHEN ... THEN ? bound to 2.5 is no
    // INTEGER), so the executed text describes its own.
    m_columns = nullptr;
    m_texts.clear();
    m_resultParameterSets.clear();
    std::vector<DSI::IParameterSource*> sources;
    std::vector<std::unique_ptr<DSI::IParameterSource>> pushed;
    while (in_inputParams->Next())
    {
        GetSetSources(in_inputParams, sources, pushed);
        const std::string query = WriteMarkerValues(&sources);
        // Parameter values may be confidential: the text with them is logged only at TRACE.
        if (m_statement.GetLog()->GetLogLevel() >= Support::LOG_TRACE)
        {
            m_statement.GetLog()->LogTrace(NS, CLS, "Execute", "%s", query.c_str());
        }
        AddResultSet(m_text.With(query));
        m_resultParameterSets.push_back(in_inputParams->GetParameterSetIndex());
        sources.clear();
        pushed.clear();
    }
}

void DravoQueryExecutor::TypeMarkersByBinding(const std::vector<DSI::IParameterSource*>& in_sources)
{
    if (DravoResultTyping::TypeMarkersByBinding(m_context->GetNonDefaultParameters(), in_sources,
                                                m_context.Get()))
    {
        DescribeColumns();
    }
}

void DravoQueryExecutor::DescribeColumns()
{
    SQLEngine::AEQuery* query = m_statements->GetStatement(0)->GetAsQuery();
    Support::AutoPtr<DSI::DSIResultSetColumns> engineColumns = query->CreateResultSetColumns();
    m_columns = DravoZevoResultSetUtilities::CreateResultSetColumns(engineColumns.Get(), m_settings);
    DravoResultTyping::KeepMarkerPrecision(query, m_columns.Get());
}

void DravoQueryExecutor::DescribeAsExecuted(IDravoZevoClient& in_client)
{
    const bool isMarkerFed = m_describesAsExecuted;
    if ((!isMarkerFed && m_computedDecimalColumns.empty()) || m_columns.IsNull())
    {
        return;
    }
    m_describesAsExecuted = false;
    DSI::DSIResultSetColumns server;
    in_client.GetResultSetSchema(server);
    const korva_int16 defaultScale = static_cast<korva_int16>(m_settings.m_decimalColumnScale);
    if (isMarkerFed)
    {
        DravoResultTyping::DescribeAsExecuted(m_markerFedColumns, server, m_boundTextLength, defaultScale,
                                              m_columns.Get());
    }
    // A decimal computed from columns of many places has as many as the server gives it.
    DravoResultTyping::WidenComputedDecimals(m_computedDecimalColumns, server, defaultScale, m_columns.Get());
}

void DravoQueryExecutor::CancelExecute()
{
    m_statement.GetLog()->LogFunctionEntrance(NS, CLS, "CancelExecute");
    // A call waiting for rows from the server is broken off and ends as cancelled. A statement
    // the server runs cannot be stopped: the call goes on to its end and its execution says so.
    // Nothing is posted from here: the running call owns the statement's diagnostics.
    // A temporary table's WebHDFS request under way ends too.
    const bool isWebHdfsEnded = m_statement.EndWebHdfsWaits();
    IDravoZevoClient* client = m_statement.PeekClient();
    const bool isClientEnded = (nullptr != client) && client->InterruptWait();
    if (isWebHdfsEnded || isClientEnded)
    {
        return;
    }
    m_isCancelDeclined = true;
}

void DravoQueryExecutor::ClearCancel()
{
    m_statement.GetLog()->LogFunctionEntrance(NS, CLS, "ClearCancel");
    m_isCancelDeclined = false;
    // Every execution starts here, before its first value sent at execution time: the pieces of
    // one abandoned (SQLCancel while data was needed) must not begin the next one's values.
    m_pushedValues.clear();
}

void DravoQueryExecutor::PopulateParameters(DSI::IParameterManager* in_manager)
{
    m_statement.GetLog()->LogFunctionEntrance(NS, CLS, "PopulateParameters");
    if (!m_text.IsAsWritten())
    {
        RegisterParameters(m_context->GetNonDefaultParameters(), in_manager,
                           static_cast<korva_uint32>(m_settings.m_defaultStringColumnLength));
        return;
    }
    for (korva_uint32 number = 1; number <= m_numParams; ++number)
    {
        DSI::IParameterSource* source = in_manager->RegisterParameter(static_cast<korva_uint16>(number));
        source->SetParameterType(DSI::DSI_PARAM_INPUT);
        const MarkerType* type = (number <= m_markerTypes.size()) ? &m_markerTypes[number - 1] : nullptr;
        if ((nullptr == type) || (0 == type->m_sqlType))
        {
            source->SetSQLType(SQL_VARCHAR);
            source->SetLength(static_cast<korva_uint32>(m_settings.m_defaultStringColumnLength));
            continue;
        }
        // An application that binds by the description (node's odbc does) binds the column's type:
        // a BINARY column's marker described as text would turn every byte value into a string.
        source->SetSQLType(type->m_sqlType);
        source->SetUnsigned(type->m_isUnsigned);
        source->SetLength(type->m_length);
        source->SetPrecision(type->m_precision);
        source->SetScale(type->m_scale);
    }
}

void DravoQueryExecutor::PushParamData(korva_uint32 in_parameterSet, DSI::IParameterSource* in_source)
{
    m_statement.GetLog()->LogFunctionEntrance(NS, CLS, "PushParamData");
    // The ODBC layer refuses pieces after the first for values of fixed length: the pieces of
    // one value are joined in the order they came.
    PushedValue& value = m_pushedValues[std::make_pair(in_parameterSet, in_source->GetParameterNumber())];
    korva_uint32 length = 0;
    const void* bytes = in_source->IsInputDefaultValue() ? nullptr : in_source->GetInputData(length);
    if (nullptr == bytes)
    {
        value.m_isNull = value.m_bytes.empty();
        return;
    }
    value.m_isNull = false;
    const unsigned char* begin = static_cast<const unsigned char*>(bytes);
    value.m_bytes.insert(value.m_bytes.end(), begin, begin + length);
}

void DravoQueryExecutor::FinalizePushedParamData()
{
    m_statement.GetLog()->LogFunctionEntrance(NS, CLS, "FinalizePushedParamData");
}

void DravoQueryExecutor::Execute(Support::IWarningListener* in_warningListener,
                                 DSI::IParameterSetIter* in_inputParams, DSI::IParameterSetIter*,
                                 DSI::IParameterSetStatusSet* in_paramSetStatus)
{
    m_statement.GetLog()->LogFunctionEntrance(NS, CLS, "Execute");
    if (m_text.KeepsMarkers() && !m_markers.empty() && (nullptr != in_inputParams) &&
        (0 < in_inputParams->GetBoundParameterCount()))
    {
        throw Support::ErrorException(Support::DIAG_HY000, DRAVO_COMPONENT_ID,
                                      Support::korva_wstring("DravoNativeQueryParameters"), -1, -1);
    }
    m_describesAsExecuted = false;
    const bool writesValues = !m_text.KeepsMarkers();
    if (writesValues && (0 != m_numParams) && (nullptr != in_inputParams) &&
        (0 < in_inputParams->GetParameterSetCount()))
    {
        Support::ScopeGuard pushedValuesGo([this]() { m_pushedValues.clear(); });
        if (m_text.IsAsWritten())
        {
            GenerateNativeParameterSetQueries(in_inputParams);
        }
        else
        {
            GenerateParameterSetQueries(in_inputParams);
        }
    }
    else if (m_hasExecuted || IsDescribeOnly())
    {
        // A result set runs its query at most once in its life; an execution after the first
        // gets new ones, or it would return nothing. The text that only described the columns
        // never runs as the statement.
        const bool isDescribeOnly = IsDescribeOnly();
        m_results->Clear();
        m_texts.clear();
        m_resultParameterSets.clear();
        if (isDescribeOnly)
        {
            m_columns = nullptr;
        }
        AddResultSet(m_text.WritesMarkerValues() ? m_text.With(WriteMarkerValues(nullptr)) : m_text);
    }
    m_hasExecuted = true;
    // The text names the temporary tables' Zevo tables, which hold only the rows loaded into them:
    // rows inserted since the statement was prepared or last executed are loaded first.
    for (DravoTemporaryTable* table : m_temporaryTables)
    {
        table->LoadWrittenRows();
    }
    m_results->Reset();
    if (m_results->GetResultsCount() > 0)
    {
        // The sets run in order; each one's outcome is told as it ends, the failing one's too.
        std::size_t index = 0;
        do
        {
            const korva_uint32 set =
                (index < m_resultParameterSets.size()) ? m_resultParameterSets[index] : 0;
            ++index;
            try
            {
                static_cast<DravoResultSetBase*>(m_results->GetCurrentResult())->ExecuteQueryAtMostOnce();
            }
            catch (...)
            {
                if ((0 != set) && (nullptr != in_paramSetStatus))
                {
                    in_paramSetStatus->SetStatus(set, DSI::DSI_PARAM_SET_ERROR);
                }
                throw;
            }
            if ((0 != set) && (nullptr != in_paramSetStatus))
            {
                in_paramSetStatus->SetStatus(set, DSI::DSI_PARAM_SET_SUCCESS);
            }
        } while (m_results->Next());
    }
    m_results->Reset();
    if (m_isCancelDeclined.exchange(false))
    {
        Support::IWarningListener* listener =
            (nullptr != in_warningListener) ? in_warningListener : m_statement.GetWarningListener();
        listener->PostWarning(Support::DIAG_01000, DRAVO_COMPONENT_ID,
                              Support::korva_wstring("DravoCancelDeclined"), -1, -1);
    }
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
