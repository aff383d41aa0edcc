/*
 * Runs prepared statements once for each set of parameters and collects their results.
 * PopulateParameters describes the markers to the caller, PushParamData and
 * FinalizePushedParamData gather values sent at execution, and Execute then validates, binds and
 * materializes set by set. PrepareResults builds one result per statement and is called again for
 * each further set, because a result serves a single set. The markers are shared by all sets, so
 * each set overwrites the values of the one before. Cancellation works through a flag in the
 * executor context, and m_cancelLock ties that flag to access to the pushed values.
 */
#include "sqlengine/DSIExtQueryExecutor.h"

#include "SQLEngine/AETree/Statement/AEStatement.h"
#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/DSIExtSqlDataEngine.h"
#include "dsi/Data/DSITypeUtilities.h"
#include "dsi/Data/IColumns.h"
#include "dsi/Data/IParameterManager.h"
#include "dsi/Data/IParameterSet.h"
#include "dsi/Data/IParameterSetIter.h"
#include "dsi/Data/IParameterSetStatusSet.h"
#include "dsi/Data/IParameterSource.h"
#include "dsi/Diagnostics/DSIException.h"
#include "sqlengine/AETree/AEBoundTypes.h"
#include "sqlengine/ETree/Materializer/ETKorvaMaterializer.h"
#include "sqlengine/ETree/Result/ETResultFactory.h"
#include "sqlengine/ETree/Result/ETResults.h"
#include "sqlengine/Execution/ETRowStoreErrors.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/AttributeData.h"
#include "support/NumberConverter.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <sql.h>

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;
using Support::NumberConverter;

namespace
{
const char* const EXECUTOR_SOURCE = "DSIExtQueryExecutor";

// SQL_PARAM_ARRAY_ROW_COUNTS answering SQL_PARC_NO_BATCH: one count for the whole array.
const korva_uint32 EXECUTOR_PARC_NO_BATCH = 2;

Support::SqlDataTypeUtilities& ExecutorTypeUtilities()
{
    return *Support::SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance;
}

korva_wstring ExecutorNumberText(korva_int64 in_value)
{
    return NumberConverter::ConvertInt64ToWString(in_value);
}

// Return values are output values for every check.
DSI::DSIParameterType AsCheckedDirection(DSI::DSIParameterType in_type)
{
    return (DSI::DSI_PARAM_RETURN_VALUE == in_type) ? DSI::DSI_PARAM_OUTPUT : in_type;
}

bool IsInputDirection(DSI::DSIParameterType in_type)
{
    return (DSI::DSI_PARAM_INPUT == in_type) || (DSI::DSI_PARAM_INPUT_OUTPUT == in_type);
}

bool IsOutputDirection(DSI::DSIParameterType in_type)
{
    return (DSI::DSI_PARAM_OUTPUT == in_type) || (DSI::DSI_PARAM_INPUT_OUTPUT == in_type) ||
           (DSI::DSI_PARAM_RETURN_VALUE == in_type);
}

// Finds the source by its number, not by its place in the list, since inputs and outputs come as
// separate lists and either may skip numbers. It throws when nothing matches, so callers use the
// answer without a null check.
DSI::IParameterSource* FindExecutorSource(const std::vector<DSI::IParameterSource*>& in_sources,
                                          korva_uint16 in_number)
{
    for (DSI::IParameterSource* source : in_sources)
    {
        if (source->GetParameterNumber() == in_number)
        {
            return source;
        }
    }
    ThrowETInvalidArgument(EXECUTOR_SOURCE, __LINE__);
}

// The length a marker typed only by its binding is described with: the connection's longest
// character literal, or a column's default length when it sets none.
korva_uint32 ExecutorDescribedTextLength(DSIExtDataEngineContext* in_context)
{
    const Support::AttributeData* value = in_context->GetProperty(DSI::DSI_MAX_CHAR_LITERAL_LEN);
    const korva_uint32 length = (nullptr == value) ? 0 : value->GetUInt32Value();
    return (0 == length) ? 255 : length;
}

// The joined value sent at execution for the parameter in the set; null when it was not sent so.
const PushedParamData* FindPushedValue(DSIExtParameterCacheManager::ParameterCache& in_cache,
                                       korva_uint32 in_set, korva_uint16 in_parameter)
{
    // Uses find instead of the index operator so that a lookup adds no entries to the cache.
    auto set = in_cache.find(in_set);
    if (in_cache.end() == set)
    {
        return nullptr;
    }
    auto found = set->second.find(in_parameter);
    // Reads the first piece only. FinalizePushedParamData has to run beforehand, or a value sent
    // in several pieces would be cut to its first one.
    return ((set->second.end() == found) || found->second.empty()) ? nullptr : &found->second.front();
}

// Whether a value sent at execution for the parameter, in any set, came with a new binding.
bool IsPushedBindingChanged(DSIExtParameterCacheManager::ParameterCache& in_cache, korva_uint16 in_parameter)
{
    for (auto& set : in_cache)
    {
        auto found = set.second.find(in_parameter);
        if ((set.second.end() != found) &&
            std::any_of(found->second.begin(), found->second.end(),
                        [](const PushedParamData& in_piece) { return in_piece.m_isBindingChanged; }))
        {
            return true;
        }
    }
    return false;
}

// A new type from the application's binding of the parameter.
void UpdateParameterMetadata(DSI::IParameterSource* in_source, AEParameter* io_parameter)
{
    io_parameter->TypeAsBinding(*in_source);
}
} // namespace

DSIExtQueryExecutor::DSIExtQueryExecutor(Support::AutoPtr<AEStatements> in_statements,
                                         Support::SharedPtr<DSIExtDataEngineContext> in_context,
                                         Support::ILogger* in_log)
    : m_statements(in_statements), m_log(in_log), m_numParams(-1), m_aggregateRowCounts(false)
{
    if (m_statements.IsNull())
    {
        ThrowETInvalidArgument(EXECUTOR_SOURCE, __LINE__);
    }
    // The context receives plain pointers to the handler factory and the passdown information,
    // while the members of this executor own them. Both have to stay alive as long as the context
    // can use them.
    m_executorContext.reset(new DSIExtExecutorContext(in_context, this));
    DSIExtSqlDataEngine* engine = in_context->GetDataEngine();
    m_operationHandlerFactory = engine->CreateOperationHandlerFactory();
    m_passdownInformation = engine->CreatePassdownInformation();
    m_executorContext->SetOperationHandlerFactory(m_operationHandlerFactory.Get());
    m_executorContext->SetPassdownInformation(m_passdownInformation.Get());
}

DSIExtQueryExecutor::~DSIExtQueryExecutor() {}

// Builds a fresh result for each statement and appends them to m_results. They are gathered in a
// local list first, so an error in a later statement leaves m_results as it was.
void DSIExtQueryExecutor::PrepareResults()
{
    std::vector<std::unique_ptr<ETResult>> results;
    bool sawResultSet = false;
    const korva_uint32 count = m_statements->GetCount();
    for (korva_uint32 index = 0; index < count; ++index)
    {
        std::unique_ptr<ETResult> result(
            ETResultFactory::Create(m_statements->GetStatement(index), m_executorContext.get()));
        if (DSI::DSI_RESULT_SET == result->GetResultType())
        {
            // A limit of 0 means no limit. With a limit of 100, a result set of 100 columns passes
            // and one of 101 is refused.
            const korva_uint16 limit =
                GetDataEngineContext()->GetProperty(DSI::DSI_MAX_COLUMNS_IN_SELECT)->GetUInt16Value();
            if ((0 != limit) && (limit < result->GetSelectColumns()->GetColumnCount()))
            {
                throw SESqlErrorException(SESqlError(SE_ERR_MAX_COLUMNS_IN_SELECT_EXCEEDED),
                                          {ExecutorNumberText(limit)});
            }
            sawResultSet = true;
        }
        results.push_back(std::move(result));
    }
    // Only the first call makes the container and decides on aggregation; later calls just append.
    // Counts are summed up over the array only for a single statement that returns no result set,
    // and only when the connection asks for one count for the whole array.
    if (!m_results)
    {
        m_results.reset(new ETResults(static_cast<korva_uint16>(count)));
        m_aggregateRowCounts =
            !sawResultSet && (1 == count) &&
            (EXECUTOR_PARC_NO_BATCH ==
             GetDataEngineContext()->GetProperty(DSI::DSI_PARAM_ARRAY_ROW_COUNTS)->GetUInt32Value());
    }
    m_results->AddResults(results);
}

DSI::IResults* DSIExtQueryExecutor::GetResults()
{
    return m_results.get();
}

korva_uint16 DSIExtQueryExecutor::GetNumParams()
{
    // A negative value marks the count as not taken yet; after the first call the stored count is
    // used.
    if (m_numParams < 0)
    {
        m_numParams = static_cast<korva_int32>(GetDataEngineContext()->GetNonDefaultParameters().size());
    }
    return static_cast<korva_uint16>(m_numParams);
}

Support::AutoPtr<ETMaterializer> DSIExtQueryExecutor::CreateMaterializer()
{
    DSIExtCustomBehaviorProvider* provider = GetDataEngineContext()->GetCustomBehaviorProvider();
    return Support::AutoPtr<ETMaterializer>(new ETKorvaMaterializer(
        m_executorContext.get(), provider->GetFunctorFactory(), provider->GetCollatorFactory()));
}

void DSIExtQueryExecutor::CancelExecute()
{
    // Setting the flag and clearing the cache happen under the lock that
    // GetParameterCacheReference takes. A thread asking for the cache either gets it before the
    // cancel or sees the flag and throws; it cannot slip in between the two steps.
    Support::CriticalSectionGuard guard(m_cancelLock);
    m_executorContext->SetIsCanceled(true);
    m_parameterCache.ClearCache();
}

void DSIExtQueryExecutor::ClearCancel()
{
    // Until this is called, Execute and the handling of pushed data keep failing as canceled.
    m_executorContext->SetIsCanceled(false);
}

DSIExtParameterCacheManager::ParameterCacheReference DSIExtQueryExecutor::GetParameterCacheReference()
{
    // The flag is tested and the reference made under one lock, so that CancelExecute cannot run
    // between them.
    Support::CriticalSectionGuard guard(m_cancelLock);
    if (m_executorContext->IsCanceled().load())
    {
        ThrowETOperationCanceled();
    }
    return m_parameterCache.GetParameterCacheReference();
}

// Registers a source for each marker and copies name, direction and type into it. The numbers
// settled here matter later: ValidateParameterTypes uses number minus one as an index into the
// same list, and UpdateParameters finds sources by the same number.
void DSIExtQueryExecutor::PopulateParameters(DSI::IParameterManager* in_manager)
{
    DSIExtDataEngineContext* context = GetDataEngineContext();
    const std::vector<Support::SharedPtr<AEParameter>>& parameters = context->GetNonDefaultParameters();
    // A procedure call numbers its markers by argument position: a literal argument leaves a gap,
    // and the first argument shares the number of a {? = ...} marker. The application numbers
    // markers in the order they stand, which is the order a call registers them in.
    const bool isProcedureCall = (0 < m_statements->GetCount()) &&
                                 (AE_NT_PROCEDURE_CALL == m_statements->GetStatement(0)->GetNodeType());
    const bool renumber =
        isProcedureCall || !context->GetDefaultParameters().empty() ||
        (!parameters.empty() && (DSI::DSI_PARAM_RETURN_VALUE == parameters[0]->GetParameterType()));
    // Counts up before use, so the markers get 1, 2, 3 in list order. Markers that stood at 1, 1
    // and 3 end up as 1, 2 and 3, without the duplicate and the gap.
    korva_uint16 number = 0;
    for (const Support::SharedPtr<AEParameter>& parameter : parameters)
    {
        if (renumber)
        {
            parameter->SetIndex(++number);
        }
        // Has to follow the renumbering, since the source is registered under the marker's final
        // index.
        DSI::IParameterSource* source = in_manager->RegisterParameter(parameter->GetIndex());
        if (!parameter->IsUnnamed())
        {
            korva_wstring name;
            parameter->GetName(name);
            source->SetName(name);
            source->SetUnnamed(false);
        }
        Support::SqlTypeMetadata* metadata = parameter->GetMetadata();
        source->SetParameterType(parameter->GetParameterType());
        if (parameter->IsTypedByBinding() && !parameter->IsTypedAtPlace() &&
            (DSI::DSI_PARAM_INPUT == parameter->GetParameterType()))
        {
            // Described as an INTEGER, a marker would refuse the text an application binds by the
            // description; its binding gives it its type at execution, and every value converts
            // into text.
            source->SetSQLType(SQL_VARCHAR);
            source->SetUnsigned(false);
            source->SetLength(ExecutorDescribedTextLength(context));
            // Skips the general description below, which would overwrite the text type and length
            // just set.
            continue;
        }
        source->SetSQLType(metadata->GetSqlType());
        source->SetUnsigned(metadata->IsUnsigned());
        // The metadata keeps length and interval precision in one field, so the type decides which
        // of the two the source is given.
        if (metadata->IsIntervalType())
        {
            source->SetIntervalPrecision(static_cast<korva_int32>(metadata->GetLengthOrIntervalPrecision()));
        }
        else
        {
            source->SetLength(metadata->GetLengthOrIntervalPrecision());
        }
        source->SetPrecision(metadata->GetPrecision());
        source->SetScale(metadata->GetScale());
    }
}

// Adds one piece of a value sent at execution to the cache, under its set and parameter number.
// Pieces of the same value are kept in the order they arrive, and FinalizePushedParamData joins
// them in that order.
void DSIExtQueryExecutor::PushParamData(korva_uint32 in_parameterSet, DSI::IParameterSource* in_source)
{
    DSIExtParameterCacheManager::ParameterCacheReference reference(GetParameterCacheReference());
    PushedParamData piece;
    piece.m_sqlType = in_source->GetSqlType();
    piece.m_isBindingChanged = in_source->HasBindingChanged();
    korva_uint32 length = 0;
    // A default or null value leaves the piece without data, so m_data stays empty.
    const void* bytes = in_source->IsInputDefaultValue() ? nullptr : in_source->GetInputData(length);
    if (nullptr != bytes)
    {
        piece.m_length = length;
        // An empty value still gets a buffer of one byte. Its pointer is then not null, which
        // tells an empty value from a null one when the marker is given its data.
        piece.m_data.reset(new unsigned char[(0 == length) ? 1 : length]);
        if (0 != length)
        {
            std::memcpy(piece.m_data.get(), bytes, length);
        }
    }
    // The index operators create the set and the parameter on the first piece; later pieces go to
    // the end of the list.
    reference.GetParameterCache()[in_parameterSet][in_source->GetParameterNumber()].push_back(
        std::move(piece));
}

// Reduces each pushed value to one piece, which is what FindPushedValue reads. For text sent as
// "abc" and "de" the total is 5, the buffer has 6 bytes with a closing zero, and the length stays
// 5.
void DSIExtQueryExecutor::FinalizePushedParamData()
{
    DSIExtParameterCacheManager::ParameterCacheReference reference(GetParameterCacheReference());
    for (auto& set : reference.GetParameterCache())
    {
        for (auto& parameter : set.second)
        {
            std::list<PushedParamData>& pieces = parameter.second;
            if (pieces.empty())
            {
                throw SESqlErrorException(SESqlError(SE_ERR_INVALID_PUSHED_PARAM_CONVERSION));
            }
            // A value sent in one piece stays as it is, whatever its type; the type checks below
            // apply only to values sent in parts.
            if (1 == pieces.size())
            {
                continue;
            }
            const korva_int16 sqlType = pieces.front().m_sqlType;
            korva_uint64 total = 0;
            for (const PushedParamData& piece : pieces)
            {
                if (!ExecutorTypeUtilities().IsCharacterOrBinaryType(piece.m_sqlType))
                {
                    throw SESqlErrorException(SESqlError(SE_ERR_CANT_PUSH_FIXED_LENGTH_DATA_IN_PARTS));
                }
                total += piece.m_length;
                // The sum is kept in 64 bits and tested after every piece, so it cannot wrap, and
                // the later cast to 32 bits loses nothing.
                if (total > std::numeric_limits<korva_uint32>::max())
                {
                    throw SESqlErrorException(SESqlError(SE_ERR_PUSHED_PARAM_DATA_TOO_LARGE));
                }
                // The pieces must all share the first one's type, because their bytes are joined
                // without conversion.
                if (piece.m_sqlType != sqlType)
                {
                    throw SESqlErrorException(SESqlError(SE_ERR_INVALID_PUSHED_PARAM_CONVERSION));
                }
            }
            // Character data keeps a zero byte after the joined text; the value's length leaves it
            // out, as a value sent in one piece has none.
            const bool isText = ExecutorTypeUtilities().IsAnyCharacterType(sqlType);
            const korva_uint64 size = isText ? total + 1 : total;
            PushedParamData joined;
            joined.m_sqlType = sqlType;
            // The pieces are dropped below, so a new binding seen by any one of them is carried
            // over here. IsPushedBindingChanged would miss it otherwise.
            joined.m_isBindingChanged =
                std::any_of(pieces.begin(), pieces.end(),
                            [](const PushedParamData& in_piece) { return in_piece.m_isBindingChanged; });
            joined.m_length = static_cast<korva_uint32>(total);
            // At least one byte, so that empty binary data keeps a pointer that is not null.
            joined.m_data.reset(new unsigned char[(0 == size) ? 1 : size]);
            korva_uint64 offset = 0;
            for (PushedParamData& piece : pieces)
            {
                if (piece.m_data)
                {
                    std::memcpy(joined.m_data.get() + offset, piece.m_data.get(), piece.m_length);
                    offset += piece.m_length;
                    // Each piece is freed as soon as it is copied, so a large value is not held
                    // twice in full until the end.
                    piece.m_data.reset();
                }
            }
            if (isText)
            {
                joined.m_data[total] = 0;
            }
            // Leaves exactly one entry in the list, so running this method again changes nothing.
            pieces.clear();
            pieces.push_back(std::move(joined));
        }
    }
}

void DSIExtQueryExecutor::Execute(Support::IWarningListener* in_warningListener,
                                  DSI::IParameterSetIter* in_inputParams,
                                  DSI::IParameterSetIter* in_outputParams,
                                  DSI::IParameterSetStatusSet* in_paramSetStatus)
{
    // The pushed data of this execution stays readable until the reference goes at the end.
    DSIExtParameterCacheManager::ParameterCacheReference reference(GetParameterCacheReference());
    // UpdateParameters reads the same cache for every set of this run, so the reference above has
    // to be taken before this clear.
    m_parameterCache.ClearCache();

    m_executorContext->SetWarningListener(in_warningListener);
    if (!m_results)
    {
        // A store that made the executor itself may not have prepared the first set's results.
        PrepareResults();
    }
    // Moves both iterators to the first set. If there is no input set, the count below is 0 and
    // nothing is materialized, so a statement without markers still needs one set.
    const bool hasInput = in_inputParams->Next();
    in_outputParams->Next();
    // Removes what an earlier execution left: the combined count and the results of its later
    // sets. The results of the first set are kept and used again, and the reset puts the cursor on
    // them.
    m_results->EraseAggregateResult();
    m_results->ClearAllButFirstResults();
    m_results->Reset();

    const bool hasParameters = 0 != GetNumParams();
    const korva_uint32 setCount = hasInput ? in_inputParams->GetParameterSetCount() : 0;
    std::vector<DSI::IParameterSource*> inputs;
    std::vector<DSI::IParameterSource*> outputs;
    // For one statement and three sets, PrepareResults runs after the first and the second set, so
    // each set has its own result and three exist at the end.
    for (korva_uint32 set = 1; set <= setCount; ++set)
    {
        // Checked before each set, so a cancel between two sets stops the run before the next one
        // binds its values.
        if (m_executorContext->IsCanceled().load())
        {
            ThrowETOperationCanceled();
        }
        try
        {
            if (hasParameters)
            {
                in_inputParams->GetParameterSet()->GetParamSources(inputs);
                in_outputParams->GetParameterSet()->GetParamSources(outputs);
                // Directions and types are compared for the first set only. This comes before
                // UpdateParameters, so a mismatch is reported before any marker is retyped or
                // given data.
                if (1 == set)
                {
                    ValidateParameterTypes(inputs, outputs);
                }
                UpdateParameters(inputs, outputs, set);
            }
            // There is no reset between sets. The walk goes on from where the last set stopped,
            // into the results PrepareResults has appended since.
            for (DSI::IResult* result = m_results->GetCurrentResult(); nullptr != result;
                 result = m_results->Next() ? m_results->GetCurrentResult() : nullptr)
            {
                // The cast holds because PrepareResults adds nothing but ETResult objects.
                static_cast<ETResult*>(result)->Materialize();
            }
        }
        catch (...)
        {
            // The set the execution stops in ran, in error; the sets after it did not run.
            if (nullptr != in_paramSetStatus)
            {
                in_paramSetStatus->SetStatus(in_inputParams->GetParameterSetIndex(),
                                             DSI::DSI_PARAM_SET_ERROR);
            }
            // Passed on unchanged once the status is recorded; the sets before it keep their
            // success status.
            throw;
        }
        if (nullptr != in_paramSetStatus)
        {
            in_paramSetStatus->SetStatus(in_inputParams->GetParameterSetIndex(), DSI::DSI_PARAM_SET_SUCCESS);
        }
        in_outputParams->Next();
        // New results are built only when another set will follow, so the last pass leaves no
        // unexecuted results behind.
        if ((set < setCount) && in_inputParams->Next())
        {
            PrepareResults();
        }
    }
    // A single set already has just one count, so there is nothing to combine.
    if ((setCount > 1) && m_aggregateRowCounts)
    {
        m_results->AggregateResults();
    }
    // Puts the cursor back on the first result for whoever reads the results next.
    m_results->Reset();
}

void DSIExtQueryExecutor::ValidateParameterTypes(const std::vector<DSI::IParameterSource*>& in_inputs,
                                                 const std::vector<DSI::IParameterSource*>& in_outputs)
{
    const std::vector<Support::SharedPtr<AEParameter>>& parameters =
        GetDataEngineContext()->GetNonDefaultParameters();
    // With two markers, source numbers 1 and 2 pass. Number 3 fails because 2 is not below the
    // count, and number 0 becomes 65535 and fails the same way.
    const korva_uint16 count = static_cast<korva_uint16>(parameters.size());
    for (const std::vector<DSI::IParameterSource*>* sources : {&in_inputs, &in_outputs})
    {
        for (DSI::IParameterSource* source : *sources)
        {
            const korva_uint16 number = source->GetParameterNumber();
            // Unsigned 16-bit arithmetic: number 0 wraps and fails too.
            if (static_cast<korva_uint16>(number - 1) >= count)
            {
                throw SESqlErrorException(SESqlError(SE_ERR_INVALID_NUMBER_PARAMETERS),
                                          {ExecutorNumberText(count)});
            }
            // Indexing by number minus one relies on markers being numbered from 1 without gaps,
            // in the order of this list.
            ValidateParameterType(source, parameters[number - 1].Get());
        }
    }
}

// Checks one binding against its marker: first the use of a default value, then the direction,
// then the SQL type where a value is handed back.
void DSIExtQueryExecutor::ValidateParameterType(DSI::IParameterSource* in_source, AEParameter* in_parameter)
{
    const DSI::DSIParameterType declared = AsCheckedDirection(in_parameter->GetParameterType());
    const DSI::DSIParameterType bound = AsCheckedDirection(in_source->GetParameterType());
    // Only this binding's marker counts: a default taken by an earlier execution does not stick.
    if (in_source->IsInputDefaultValue())
    {
        if ((DSI::DSI_PARAM_OUTPUT == declared) && in_parameter->UseDefaultValue())
        {
            throw SESqlErrorException(SESqlError(SE_ERR_INVALID_DEFAULT_PARAM),
                                      {ExecutorNumberText(in_parameter->GetIndex() - 1)});
        }
        if ((DSI::DSI_PARAM_OUTPUT != declared) && !in_parameter->HasDefaultValue())
        {
            throw SESqlErrorException(SESqlError(SE_ERR_DEFAULT_SPEC_FOR_NON_DEFAULT_PARAM),
                                      {ExecutorNumberText(in_parameter->GetIndex())});
        }
        in_parameter->SetUseDefaultValue(true);
    }
    // A binding as input-output fits a marker of any direction; otherwise the two must agree. A
    // return value bound as output passes, because both sides were mapped to output above.
    if ((declared != bound) && (DSI::DSI_PARAM_INPUT_OUTPUT != bound))
    {
        throw DSI::DSIException(Support::DIAG_HY105, korva_wstring("IncompatibleParameterTypes"),
                                {ExecutorNumberText(in_source->GetParameterNumber())}, -1, -1);
    }
    // Input needs no type match, as UpdateParameters can give the marker the type of its binding.
    // Only values written back to the application go on to the comparison below.
    if (DSI::DSI_PARAM_INPUT == declared)
    {
        return;
    }
    const korva_int16 declaredType = in_parameter->GetMetadata()->GetSqlType();
    const korva_int16 boundType = in_source->GetSqlType();
    Support::SqlDataTypeUtilities& types = ExecutorTypeUtilities();
    // Types match when equal or within one family of character, wide character or binary types.
    // Two binary types that differ are accepted, while a BIGINT bound to an INTEGER marker is
    // refused.
    const bool compatible =
        (declaredType == boundType) ||
        (types.IsCharacterType(declaredType) && types.IsCharacterType(boundType)) ||
        (types.IsWideCharacterType(declaredType) && types.IsWideCharacterType(boundType)) ||
        (types.IsBinaryType(declaredType) && types.IsBinaryType(boundType));
    if (!compatible)
    {
        korva_wstring boundName;
        DSI::DSITypeUtilities::GetDefaultTypeName(boundType, boundName);
        korva_wstring declaredName;
        DSI::DSITypeUtilities::GetDefaultTypeName(declaredType, declaredName);
        throw DSI::DSIException(
            korva_wstring("IncompatibleParameterSqlTypes"),
            {ExecutorNumberText(in_source->GetParameterNumber()), boundName, declaredName}, -1, -1);
    }
}

// Gives every marker its data for one set and, in the first set, its type as well. The types found
// there hold for all later sets, so the statement trees are updated once per execution.
void DSIExtQueryExecutor::UpdateParameters(const std::vector<DSI::IParameterSource*>& in_inputs,
                                           const std::vector<DSI::IParameterSource*>& in_outputs,
                                           korva_uint32 in_set)
{
    {
        // The inner block releases this reference before the trees are updated. Taking it also
        // throws if the execution was canceled in the meantime.
        DSIExtParameterCacheManager::ParameterCacheReference reference(GetParameterCacheReference());
        DSIExtParameterCacheManager::ParameterCache& cache = reference.GetParameterCache();
        for (const Support::SharedPtr<AEParameter>& parameter :
             GetDataEngineContext()->GetNonDefaultParameters())
        {
            const DSI::DSIParameterType type = parameter->GetParameterType();
            if (IsInputDirection(type))
            {
                // Matches by the number PopulateParameters gave the marker.
                DSI::IParameterSource* source = FindExecutorSource(in_inputs, parameter->GetIndex());
                // A value sent at execution is typed as the same value bound: the source of its
                // first piece saw the new binding, the set's source no longer does.
                if ((1 == in_set) &&
                    (source->HasBindingChanged() || IsPushedBindingChanged(cache, parameter->GetIndex())))
                {
                    UpdateParameterMetadata(source, parameter.Get());
                }
                if (source->IsInputDefaultValue())
                {
                    if (!parameter->HasDefaultValue())
                    {
                        throw SESqlErrorException(SESqlError(SE_ERR_DEFAULT_SPEC_FOR_NON_DEFAULT_PARAM),
                                                  {ExecutorNumberText(parameter->GetIndex())});
                    }
                    // Marks the default as used; no input data is set for the marker in this set.
                    parameter->SetUseDefaultValue(true);
                }
                else
                {
                    // The marker is shared by all sets, so a default used by an earlier set has to
                    // be switched off before this set's own value is given.
                    parameter->SetUseDefaultValue(false);
                    const PushedParamData* piece = FindPushedValue(cache, in_set, parameter->GetIndex());
                    // A value sent at execution goes before the one in the bound buffer. Null data
                    // in the piece is passed on as a null pointer.
                    if (nullptr != piece)
                    {
                        parameter->SetInputData(piece->m_data.get(), piece->m_length);
                    }
                    else
                    {
                        korva_uint32 length = 0;
                        const void* bytes = source->GetInputData(length);
                        // The length is forced to 0 for null, so that no leftover length goes with
                        // a null pointer.
                        parameter->SetInputData(bytes, (nullptr == bytes) ? 0 : length);
                    }
                }
            }
            // Not an alternative to the branch above: an input-output marker passes through both
            // and gets input data as well as a place for its output.
            if (IsOutputDirection(type))
            {
                DSI::IParameterSource* source = FindExecutorSource(in_outputs, parameter->GetIndex());
                // An input-output marker has taken its type from the input source already, so only
                // plain output markers are retyped here.
                if ((DSI::DSI_PARAM_OUTPUT == type) && (1 == in_set) && source->HasBindingChanged())
                {
                    UpdateParameterMetadata(source, parameter.Get());
                }
                parameter->SetOutputData(source->GetSqlDataForOutput());
            }
        }
    }
    if (1 == in_set)
    {
        // Runs after the loop, when every marker has its type, because a node above several
        // markers is typed from all of them.
        UpdateAETrees();
    }
}

// Carries the new marker types up through the statement trees, in a first walk that tolerates
// refusals, a forced second walk if there was one, and a final pass over subqueries and
// predicates.
void DSIExtQueryExecutor::UpdateAETrees()
{
    DSIExtDataEngineContext* context = GetDataEngineContext();
    // Each marker's walk types what is above it from the types below as they stand: a node where
    // two markers meet (a UNION of a marker and a CASE of markers) may refuse the first walk while
    // the second is still to come. Such a refusal is heard only if the walks, all forced the second
    // time, meet it again.
    bool isRefused = false;
    for (const Support::SharedPtr<AEParameter>& parameter : context->GetParameters())
    {
        try
        {
            parameter->UpdateAncestorsMetadata(context);
        }
        catch (const Support::ErrorException&)
        {
            // Only remembered, so that the remaining markers still get their walk and the nodes
            // above them their types.
            isRefused = true;
        }
    }
    if (isRefused)
    {
        for (const Support::SharedPtr<AEParameter>& parameter : context->GetParameters())
        {
            // Nothing is caught here: by now every marker has been walked once, so an error that
            // remains is a real conflict and ends the execution.
            parameter->UpdateAncestorsMetadata(context, true);
        }
    }
    // Comes last because subqueries and predicates take their types from the nodes the walks above
    // have just settled.
    for (korva_uint32 index = 0; index < m_statements->GetCount(); ++index)
    {
        AEBoundTypes::RetypeValueSubQueries(m_statements->GetStatement(index), context);
        AEBoundTypes::RetypePredicates(m_statements->GetStatement(index), context);
    }
}
} // namespace SQLEngine
} // namespace Korva
