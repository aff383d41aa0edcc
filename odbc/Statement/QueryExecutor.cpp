/*
 * Runs a statement for its parameter sets, after feeding the data store the values that the
 * application supplies at execution time. FindNextNeedDataParam finishes the current value and
 * moves to the next; PutData takes that value's pieces and streams, joins or converts them, and
 * Push hands the results on. Once no value is left, Execute runs the sets and reports statuses and
 * counts. The position, the size left and the pending text or bytes are members shared by these
 * calls, so a value's last piece is complete only when the next search begins.
 */
#include "odbc/Statement/QueryExecutor.h"

#include "dsi/Data/IResult.h"
#include "dsi/Data/IResults.h"
#include "dsi/DataEngine/IQueryExecutor.h"
#include "dsi/Diagnostics/BadDefaultParamException.h"
#include "dsi/Driver/DSIDriverSingleton.h"
#include "odbc/Connection/Connection.h"
#include "odbc/Descriptors/AppDescriptor.h"
#include "odbc/Descriptors/ImplParamDescriptor.h"
#include "odbc/Descriptors/ImplRowDescriptor.h"
#include "odbc/Environment.h"
#include "odbc/EnvironmentAttributes.h"
#include "odbc/Exceptions/CalculateNumParamSetsProcessed.h"
#include "odbc/Exceptions/NoDataException.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/ODBCDiagnostics/DiagManager.h"
#include "odbc/ODBCMessageKeys.h"
#include "odbc/Statement/OutputParamSetIter.h"
#include "odbc/Statement/ParamValueConverter.h"
#include "odbc/Statement/ParameterSetStatusSet.h"
#include "odbc/Statement/PushParamSource.h"
#include "odbc/Statement/Statement.h"
#include "support/AttributeData.h"
#include "support/CriticalSection.h"
#include "support/EncodingInfo.h"
#include "support/ErrorException.h"
#include "support/IWStreamConverterFactory.h"
#include "support/IWStringConverter.h"
#include "support/Platform.h"
#include "support/ScopeGuard.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/CharacterBoundaries.h"
#include "support/TypedDataWrapper/SqlCDataPool.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TypeConversionInfo.h"
#include "support/korva_wstring.h"

#include <algorithm>
#include <cstring>
#include <cxxabi.h>

namespace Korva
{
namespace ODBC
{
using Support::AutoPtr;
using Support::korva_wstring;
using Support::ScopeGuard;

namespace
{
korva_int32 ChunkSize()
{
    const korva_int32 size = DSI::DSIDriverSingleton::m_maxRetrieveDataChunkSize;
    // A size of 0 or less could hold no converted text, so a fixed size takes its place.
    return (size > 0) ? size : 65532;
}

SQLSMALLINT ParameterType(ImplParamDescriptor* in_ipd, korva_uint16 in_parameter)
{
    SQLSMALLINT type = 0;
    in_ipd->GetRecordOrDefault(in_parameter)
        ->GetField(nullptr, SQL_DESC_PARAMETER_TYPE, &type, SQL_IS_SMALLINT, nullptr, false);
    return type;
}

// The row (parameter set) the exception being handled names, SQL_NO_ROW_NUMBER when none.
korva_int32 FailedRow()
{
    try
    {
        // Throws the exception in flight again to learn its type. This works only inside a catch
        // handler; with no exception being handled, the program would terminate.
        throw;
    }
    catch (const Support::ErrorException& e)
    {
        return e.GetRowNumber();
    }
    catch (...)
    {
        return SQL_NO_ROW_NUMBER;
    }
}
} // namespace

QueryExecutor::QueryExecutor(DSI::IQueryExecutor* in_executor, Statement* in_statement)
    : m_executor(in_executor), m_statement(in_statement), m_isNeedDataActive(false),
      m_isNullOrDefaultPut(false), m_arePiecesAllowed(false), m_needDataRow(0), m_needDataParameter(0),
      m_chunkSize(ChunkSize()), m_sizeLeft(-1), m_isChunkHandedOver(false), m_isDataPut(false),
      m_isJoinedBeforeConversion(false)
{
    // Checked before Reset, which already calls the executor.
    if ((nullptr == in_executor) || (nullptr == in_statement))
    {
        throw ODBCInternalException(korva_wstring(L"InvalidExecResults"));
    }
    Reset();
}

QueryExecutor::~QueryExecutor() {}

void QueryExecutor::Reset()
{
    // With the flag cleared, the next search starts at the first row and parameter again. The
    // per-value fields need no reset here, as SetNeedDataValueInfo sets them for each new value.
    m_isNeedDataActive = false;
    m_pushedValues.clear();
    m_streamConverter.reset();
    m_joinedPieces.clear();
    m_executor->ClearCancel();
}

void QueryExecutor::CancelExecute()
{
    m_executor->CancelExecute();
}

void QueryExecutor::AbandonExecution()
{
    // Reset must come first: it calls ClearCancel, which after CancelExecute would take the
    // cancellation back.
    Reset();
    m_executor->CancelExecute();
}

korva_uint16 QueryExecutor::GetNumParams()
{
    return m_executor->GetNumParams();
}

void QueryExecutor::CheckExecuteErrors()
{
    const korva_uint16 count = GetNumParams();
    m_statement->GetAPD()->CheckSequentialRecords(count);
    m_statement->GetIPD()->CheckSequentialRecords(count);
}

void QueryExecutor::TakeBindOffset(AppDescriptor* io_apd)
{
    SQLLEN* bindOffsetPtr = nullptr;
    io_apd->GetHeaderField(SQL_DESC_BIND_OFFSET_PTR, &bindOffsetPtr, nullptr);
    // The offset is read through the application's pointer at this moment, so the application can
    // move all its buffers between executions without binding them again.
    io_apd->SetBindOffsetInEffect((nullptr == bindOffsetPtr) ? 0 : *bindOffsetPtr);
}

bool QueryExecutor::FindNextNeedDataParam()
{
    const korva_uint16 count = GetNumParams();
    if (0 == count)
    {
        return false;
    }
    // Row first, then parameter, both counted from 1.
    std::pair<korva_uint32, korva_uint16> position(1, 1);
    bool isFirst = true;
    if (m_isNeedDataActive)
    {
        position = std::make_pair(m_needDataRow, m_needDataParameter);
        isFirst = false;
        // Only the next search shows that the previous value has no more pieces, so the text still
        // waiting in its chunk goes out here. A NULL or default value left nothing in the stream.
        if (m_streamConverter && m_isDataPut && !m_isNullOrDefaultPut)
        {
            FlushWStreamData();
        }
        m_streamConverter.reset();
        // All the pieces are here now and can be converted as one value: "12" followed by "34" for
        // an integer parameter becomes 1234, not two numbers.
        if (m_isJoinedBeforeConversion && m_isDataPut && !m_isNullOrDefaultPut)
        {
            std::vector<unsigned char> joined;
            joined.swap(m_joinedPieces);
            // A vector without bytes may hold no buffer: the value is empty, never missing.
            unsigned char none = 0;
            ConvertAndPush(joined.empty() ? &none : joined.data(), static_cast<SQLLEN>(joined.size()));
        }
        m_joinedPieces.clear();
    }
    AppDescriptor* apd = m_statement->GetAPD();
    ImplParamDescriptor* ipd = m_statement->GetIPD();
    if (isFirst)
    {
        // The scan reads each set's lengths and indicators, which sit at the bind offset as much
        // as the values do.
        TakeBindOffset(apd);
    }
    while (apd->FindNextNeedDataAtExecParamValue(isFirst, position))
    {
        isFirst = false;
        // The application may have bound more parameters than the statement has. Such a position
        // is passed over, not taken as the end, because later rows may still need data.
        if (position.second > count)
        {
            continue;
        }
        SQLSMALLINT type = 0;
        try
        {
            ipd->GetNonStringField(position.second, SQL_DESC_PARAMETER_TYPE, &type);
        }
        catch (NoDataException&)
        {
            // Without a record for the parameter the search ends as if no value were left.
            m_isNeedDataActive = false;
            return false;
        }
        // A pure output parameter takes no input, whatever its indicator says.
        if (SQL_PARAM_OUTPUT == type)
        {
            continue;
        }
        SetNeedDataValueInfo(position.first, position.second);
        return true;
    }
    m_isNeedDataActive = false;
    return false;
}

void QueryExecutor::SetNeedDataValueInfo(korva_uint32 in_row, korva_uint16 in_parameter)
{
    m_isNeedDataActive = true;
    m_needDataRow = in_row;
    m_needDataParameter = in_parameter;
    m_isNullOrDefaultPut = false;
    m_isDataPut = false;
    m_streamConverter.reset();
    const korva_int16 cType =
        m_statement->GetAPD()->GetRecordOrDefault(in_parameter)->GetSqlCData()->GetMetadata()->GetSqlCType();
    ImplParamDescriptorRecord* record = m_statement->GetIPD()->GetRecordOrDefault(in_parameter);
    Support::SqlTypeMetadata* metadata = record->GetMetadata();
    const bool isText = metadata->IsCharacterType() || metadata->IsWideCharacterType();
    const bool isTextOrBinary = isText || metadata->IsBinaryType();
    // Character and binary data may come in pieces whatever the SQL type: the pieces make one value.
    const bool isPiecesCType = (SQL_C_BINARY == cType) || (SQL_C_CHAR == cType) || (SQL_C_WCHAR == cType);
    // Other types arrive whole, and CheckPutDataErrors answers a second piece with HY019.
    m_arePiecesAllowed = isPiecesCType || ((SQL_C_DEFAULT == cType) && isTextOrBinary);
    // Text converted into text streams, and bytes into text or bytes convert piece by piece; any
    // other piece may cut a number, a date or a pair of hexadecimal digits in two.
    m_isJoinedBeforeConversion = isPiecesCType && !isText && !((SQL_C_BINARY == cType) && isTextOrBinary);
    m_joinedPieces.clear();
    if (((SQL_C_CHAR == cType) || (SQL_C_WCHAR == cType) || (SQL_C_DEFAULT == cType)) && isText)
    {
        const Support::EncodingType source = (SQL_C_WCHAR == cType) ? korva_wstring::s_driverManagerEncoding
                                                                    : korva_wstring::s_appCharEncoding;
        m_streamConverter.reset(
            Support::Platform::s_platform->GetWStreamConverterFactory()->MakeNewWStreamConverter(
                source, metadata->GetEncoding(), false));
    }
    // The declared size counts characters for text, bytes for binary; 0 declares no limit.
    const korva_uint32 declared = metadata->GetLengthOrIntervalPrecision();
    // The countdown for the whole value, across all its pieces; -1 stands for no limit.
    m_sizeLeft = (isTextOrBinary && (0 != declared)) ? static_cast<korva_int64>(declared) : -1;
    if (m_streamConverter)
    {
        ResetWStreamTarget();
    }
    // While values are being asked for, the application's processed counter shows which row the
    // current one belongs to.
    SQLULEN* processed = nullptr;
    m_statement->GetIPD()->GetHeaderField(SQL_DESC_ROWS_PROCESSED_PTR, &processed, nullptr);
    if (nullptr != processed)
    {
        *processed = in_row;
    }
}

void QueryExecutor::ResetWStreamTarget()
{
    // The buffer is allocated for the first streamed value and then kept for later ones, always at
    // the chunk size.
    if (m_chunkBuffer.empty())
    {
        m_chunkBuffer.resize(static_cast<std::size_t>(m_chunkSize));
    }
    // The converter starts again at the front of the buffer, so this may be called only when the
    // old content has been pushed or is not wanted.
    m_isChunkHandedOver = false;
    m_streamConverter->SetTarget(m_chunkBuffer.data(), m_chunkSize);
}

void QueryExecutor::ThrowForCurrent(Support::DiagState in_state, const wchar_t* in_key)
{
    throw Support::ErrorException(in_state, ODBC_COMPONENT_ID, korva_wstring(in_key),
                                  static_cast<korva_int32>(m_needDataRow), m_needDataParameter);
}

void QueryExecutor::AdjustSizeLeft(const void* in_bytes, korva_int32 in_count)
{
    // Values without a limit skip the count, and an empty piece uses up nothing.
    if ((m_sizeLeft < 0) || (in_count <= 0))
    {
        return;
    }
    const ImplParamDescriptorRecord* record = m_statement->GetIPD()->GetRecordOrDefault(m_needDataParameter);
    const Support::SqlTypeMetadata* metadata = record->GetMetadata();
    const korva_uint32 count = static_cast<korva_uint32>(in_count);
    // With a declared size of 10, pieces of 6 and 5 characters leave 4 and then -1, and the second
    // piece raises 22001. The callers count before they push, so the piece that goes over is not
    // sent, though earlier ones already were.
    m_sizeLeft -=
        metadata->IsBinaryType()
            ? count
            : Support::CharacterBoundaries::CountCharacters(metadata->GetEncoding(), in_bytes, count);
    if (m_sizeLeft < 0)
    {
        ParamValueConverter::ThrowTooLong(m_needDataRow, m_needDataParameter,
                                          metadata->GetLengthOrIntervalPrecision(),
                                          record->GetDescribedLength());
    }
}

void* QueryExecutor::GetNeedDataPtr()
{
    if (!m_isNeedDataActive)
    {
        throw ODBCInternalException(korva_wstring(L"NoDataAtExecParameter"));
    }
    // For a value supplied at execution time the bound pointer is a token by which the application
    // knows the parameter, so it is returned as bound, with no offset added.
    return m_statement->GetAPD()->GetRecordOrDefault(m_needDataParameter)->GetSqlCData()->GetBuffer();
}

void QueryExecutor::CheckPutDataErrors(void* in_data, SQLLEN in_length)
{
    if (m_isDataPut)
    {
        if (!m_arePiecesAllowed)
        {
            ThrowForCurrent(Support::DIAG_HY019, L"SendNonCharBinaryConcatData");
        }
        // NULL and default stand for a whole value: they may be the only piece, but can neither
        // follow data nor be followed by it.
        if (m_isNullOrDefaultPut || (SQL_NULL_DATA == in_length) || (SQL_DEFAULT_PARAM == in_length) ||
            (nullptr == in_data))
        {
            ThrowForCurrent(Support::DIAG_HY020, L"SendConcatDataForDefaultOrNullParam");
        }
    }
    const korva_int16 cType = m_statement->GetAPD()
                                  ->GetRecordOrDefault(m_needDataParameter)
                                  ->GetSqlCData()
                                  ->GetMetadata()
                                  ->GetSqlCType();
    const korva_int16 sqlType =
        m_statement->GetIPD()->GetRecordOrDefault(m_needDataParameter)->GetMetadata()->GetSqlType();
    // This runs on the first piece too, so an impossible pair of types is refused before anything
    // is converted or pushed.
    if (!Support::TypeConversionInfo::s_instance.CanConvertCToSql(cType, sqlType))
    {
        ThrowForCurrent(Support::DIAG_07006, L"DataConvNotSupported");
    }
}

void QueryExecutor::Push(DSI::IParameterSource* in_source)
{
    try
    {
        m_executor->PushParamData(m_needDataRow, in_source);
    }
    catch (DSI::BadDefaultParamException& e)
    {
        // A default the data store cannot accept is reported as 07S01, keeping the message, row
        // and column of the original error.
        throw Support::ErrorException(Support::DIAG_07S01, e.GetComponentId(), e.GetMessageKeyOrText(),
                                      e.GetRowNumber(), e.GetColumnNumber());
    }
}

void QueryExecutor::PushChunk(korva_int32 in_count)
{
    // Each chunk gets its own source, which is deleted when this method ends, so the pointer is
    // good only during the push.
    std::unique_ptr<PushParamSource> source(
        m_statement->GetIPD()->MakeNewPushParamSource(m_needDataParameter));
    Support::SqlData* value = source->GetSqlData();
    // The length is set before the copy because it makes the room that GetBuffer returns.
    value->SetLength(static_cast<korva_uint32>(in_count));
    // A count of 0 copies nothing but still pushes a value, so empty text arrives as empty and not
    // as NULL.
    if (in_count > 0)
    {
        std::memcpy(value->GetBuffer(), m_chunkBuffer.data(), static_cast<std::size_t>(in_count));
    }
    value->SetNull(false);
    Push(source.get());
    // Set only after the push has succeeded. From then on the buffer holds nothing unsent, which
    // is what PutData and FlushWStreamData look for.
    m_isChunkHandedOver = true;
}

void QueryExecutor::PutData(void* in_data, SQLLEN in_length)
{
    AppDescriptor* apd = m_statement->GetAPD();
    ImplParamDescriptor* ipd = m_statement->GetIPD();
    // Both locks are held to the end, as the records are read at several steps. Code that needs
    // both should take them in this order, or two threads could block each other.
    Support::CriticalSectionGuard apdGuard(apd->GetLock());
    Support::CriticalSectionGuard ipdGuard(ipd->GetLock());
    if (!m_isNeedDataActive)
    {
        throw ODBCInternalException(korva_wstring(L"NoDataAtExecParameter"));
    }
    CheckPutDataErrors(in_data, in_length);
    // NULL and default have no text to stream, so they skip this branch and the joining one and
    // are converted directly.
    if (m_streamConverter && (SQL_NULL_DATA != in_length) && (SQL_DEFAULT_PARAM != in_length) &&
        (nullptr != in_data))
    {
        SQLLEN length = in_length;
        const SQLLEN sourceLength =
            ParamValueConverter::GetLengthOfSourceData(in_data, &length, m_needDataRow, m_needDataParameter);
        m_streamConverter->SetSource(in_data, static_cast<korva_int32>(sourceLength));
        // If the last chunk went out, the buffer can be filled from the start. Otherwise it holds
        // text from the previous piece, and this piece is added behind it.
        if (m_isChunkHandedOver)
        {
            ResetWStreamTarget();
        }
        for (;;)
        {
            const korva_int32 written = m_streamConverter->Convert(false);
            // At -1 the chunk is not ready to send: its content waits for the next piece or for
            // the final flush.
            if (-1 == written)
            {
                break;
            }
            if (written < -1)
            {
                throw ODBCInternalException(korva_wstring(L"InvalidConvResult"));
            }
            // Counted first, so that a chunk exceeding the declared size is refused and not
            // pushed.
            AdjustSizeLeft(m_chunkBuffer.data(), written);
            PushChunk(written);
            // Nothing more is waiting for room, so the loop ends with the buffer handed over, and
            // there is nothing to flush unless another piece comes.
            if (!m_streamConverter->HasTargetDataLeft())
            {
                break;
            }
            // The converter still has output for this piece and needs the buffer back before the
            // next round.
            ResetWStreamTarget();
        }
    }
    else if (m_isJoinedBeforeConversion && (SQL_NULL_DATA != in_length) && (SQL_DEFAULT_PARAM != in_length) &&
             (nullptr != in_data))
    {
        SQLLEN length = in_length;
        SQLLEN sourceLength =
            ParamValueConverter::GetLengthOfSourceData(in_data, &length, m_needDataRow, m_needDataParameter);
        // Copying needs a real byte count, so terminated text is measured here and not left to the
        // converter.
        if (SQL_NTS == sourceLength)
        {
            const korva_int16 cType =
                apd->GetRecordOrDefault(m_needDataParameter)->GetSqlCData()->GetMetadata()->GetSqlCType();
            if (SQL_C_BINARY == cType)
            {
                // Bytes have no terminator to end them.
                ThrowForCurrent(Support::DIAG_HY090, L"InvalidStrOrBuffLen");
            }
            sourceLength =
                (SQL_C_CHAR == cType)
                    ? static_cast<SQLLEN>(std::strlen(static_cast<const char*>(in_data)))
                    : static_cast<SQLLEN>(
                          Support::Platform::s_platform->GetWStringConverter()->GetNulTerminatedStringLength(
                              in_data, korva_wstring::s_driverManagerEncoding));
        }
        const unsigned char* bytes = static_cast<const unsigned char*>(in_data);
        // The bytes are copied because the application may reuse its buffer for the next piece as
        // soon as this call returns.
        m_joinedPieces.insert(m_joinedPieces.end(), bytes, bytes + sourceLength);
    }
    else
    {
        // NULLs, defaults, fixed-size values, and bytes meant for text or binary parameters each
        // convert on their own and go out at once.
        ConvertAndPush(in_data, in_length);
    }
    // Execute hands these positions to the input iterator. The position is recorded only after the
    // piece has been accepted, as any failure above leaves by an exception.
    m_pushedValues.insert(std::make_pair(m_needDataRow, m_needDataParameter));
    m_isDataPut = true;
}

void QueryExecutor::ConvertAndPush(void* in_data, SQLLEN in_length)
{
    AppDescriptor* apd = m_statement->GetAPD();
    ImplParamDescriptor* ipd = m_statement->GetIPD();
    AutoPtr<Support::SqlCData> wrapper = CreateDataWrapperForPushData(apd, m_needDataParameter, in_data);
    std::unique_ptr<PushParamSource> source(ipd->MakeNewPushParamSource(m_needDataParameter));
    {
        // Gives the wrapper back to the pool even when the conversion throws. The converter is
        // declared after the guard and so is destroyed before the wrapper it was made for goes
        // back.
        ScopeGuard wrapperGoesBack([&wrapper]() { Support::SqlCDataPool::GetInstance().Release(wrapper); });
        AutoPtr<Support::ICToSqlConverter> converter =
            Support::SingletonWrapperT<Support::SqlConverterFactory>::s_instance->CreateNewCToSqlConverter(
                *wrapper, *source->GetSqlData(), m_statement->GetDiagManager());
        SQLLEN length = in_length;
        // A put call has a single length argument that also carries NULL and default, so the same
        // variable serves as length and indicator.
        ParamValueConverter::ConvertInputParamValue(&length, &length, wrapper.Get(), m_needDataRow,
                                                    m_needDataParameter, source.get(),
                                                    m_statement->GetDiagManager(), converter.Get());
    }
    if ((SQL_NULL_DATA == in_length) || (SQL_DEFAULT_PARAM == in_length))
    {
        // Remembered so that a further piece is rejected and the next search neither flushes nor
        // joins anything.
        m_isNullOrDefaultPut = true;
    }
    else
    {
        AdjustSizeLeft(source->GetSqlData()->GetBuffer(),
                       static_cast<korva_int32>(source->GetSqlData()->GetLength()));
    }
    Push(source.get());
}

void QueryExecutor::FlushWStreamData()
{
    // If the last chunk was handed over, no text is waiting, and another push would only add an
    // empty piece.
    if (!m_isChunkHandedOver)
    {
        // Passing true ends the text. A result of 0 is valid and lets an empty value through.
        const korva_int32 written = m_streamConverter->Convert(true);
        if (written < 0)
        {
            throw ODBCInternalException(korva_wstring(L"FlushFailed"));
        }
        AdjustSizeLeft(m_chunkBuffer.data(), written);
        PushChunk(written);
        // What is left must fit into one chunk, since no further round follows here.
        if (m_streamConverter->HasTargetDataLeft())
        {
            throw ODBCInternalException(korva_wstring(L"FlushFailed"));
        }
    }
    m_streamConverter.reset();
}

AutoPtr<Support::SqlCData>
QueryExecutor::CreateDataWrapperForPushData(AppDescriptor* in_apd, korva_uint16 in_parameter, void* in_data)
{
    Support::SqlCData* bound = in_apd->GetRecordOrDefault(in_parameter)->GetSqlCData();
    const Support::SqlCTypeMetadata* boundMetadata = bound->GetMetadata();
    // A separate wrapper is used because the data lies where the put call points, not in the bound
    // buffer. The bound record keeps its pointer, which GetNeedDataPtr returns.
    AutoPtr<Support::SqlCData> wrapper =
        Support::SqlCDataPool::GetInstance().Get(boundMetadata->GetSqlCType());
    Support::SqlCTypeMetadata* metadata = wrapper->GetMetadata();
    metadata->SetLengthOrIntervalPrecision(boundMetadata->GetLengthOrIntervalPrecision());
    metadata->SetPrecision(boundMetadata->GetPrecision());
    metadata->SetScale(boundMetadata->GetScale());
    wrapper->SetBuffer(in_data);
    // The data starts exactly at the given pointer, so an offset left from earlier use of a pooled
    // object must not shift it.
    wrapper->SetOffset(0);
    return wrapper;
}

void QueryExecutor::CheckForIllegalConversion(AppDescriptor* in_apd, ImplParamDescriptor* in_ipd,
                                              korva_uint16 in_count)
{
    const Support::TypeConversionInfo& info = Support::TypeConversionInfo::s_instance;
    // Counted wider than the numbers: the highest number there is must end the loop.
    for (korva_uint32 next = 1; next <= in_count; ++next)
    {
        const korva_uint16 parameter = static_cast<korva_uint16>(next);
        if (!in_apd->DynamicHasRecord(parameter) || !in_ipd->DynamicHasRecord(parameter))
        {
            throw ODBCInternalException(korva_wstring(L"DescRecNotFound"));
        }
        const korva_int16 cType =
            in_apd->GetRecordOrDefault(parameter)->GetSqlCData()->GetMetadata()->GetSqlCType();
        const korva_int16 sqlType = in_ipd->GetRecordOrDefault(parameter)->GetMetadata()->GetSqlType();
        const SQLSMALLINT type = ParameterType(in_ipd, parameter);
        bool isConvertible = true;
        // An input/output parameter has to pass both tests, since its value travels in each
        // direction; the second is skipped once the first has failed.
        if ((SQL_PARAM_INPUT == type) || (SQL_PARAM_INPUT_OUTPUT == type))
        {
            isConvertible = info.CanConvertCToSql(cType, sqlType);
        }
        if (isConvertible && ((SQL_PARAM_INPUT_OUTPUT == type) || (SQL_PARAM_OUTPUT == type)))
        {
            isConvertible = info.CanConvertSqlToC(sqlType, cType);
        }
        if (!isConvertible)
        {
            // Row 0, because the fault lies in the binding and not in a particular row.
            throw Support::ErrorException(Support::DIAG_07006, ODBC_COMPONENT_ID,
                                          korva_wstring(L"DataConvNotSupported"), 0, parameter);
        }
    }
}

void QueryExecutor::DescribeResultsAfterFailure()
{
    ImplRowDescriptor* ird = m_statement->GetIRD();
    try
    {
        DSI::IResults* results = m_executor->GetResults();
        DSI::IResult* result = (nullptr == results) ? nullptr : results->GetCurrentResult();
        // Without a current result the row descriptor is populated from nothing, so it does not go
        // on describing an earlier one.
        if (nullptr == result)
        {
            ird->PopulateRecords(nullptr);
            return;
        }
        ird->PopulateRecordsOnDemand(result);
    }
    catch (const abi::__forced_unwind&)
    {
        // Thread cancellation unwinds the stack with this exception, and swallowing it would abort
        // the process, so it is passed on once the records are dropped.
        ird->ForgetRecords();
        throw;
    }
    catch (...)
    {
        // The execution's own error is the one the application hears of.
        ird->ForgetRecords();
    }
}

SQLRETURN QueryExecutor::Execute()
{
    AppDescriptor* apd = m_statement->GetAPD();
    ImplParamDescriptor* ipd = m_statement->GetIPD();
    // Taken before the iterators are made, because the values and lengths they read lie at this
    // offset.
    TakeBindOffset(apd);
    const korva_uint16 count = GetNumParams();
    // Done before the counters and statuses are written, so a wrong pair of types fails without
    // touching the application's arrays.
    CheckForIllegalConversion(apd, ipd, count);

    SQLULEN* processed = nullptr;
    ipd->GetHeaderField(SQL_DESC_ROWS_PROCESSED_PTR, &processed, nullptr);
    SQLUSMALLINT* statuses = nullptr;
    ipd->GetHeaderField(SQL_DESC_ARRAY_STATUS_PTR, &statuses, nullptr);
    SQLULEN arraySize = 0;
    apd->GetHeaderField(SQL_DESC_ARRAY_SIZE, &arraySize, nullptr);
    if (nullptr != processed)
    {
        *processed = 0;
    }
    if ((nullptr != statuses) && (0 != arraySize))
    {
        // Sets that are never reached keep this mark. If set 3 of 5 fails and the run stops there,
        // entries 4 and 5 still read as unused.
        std::fill(statuses, statuses + arraySize, static_cast<SQLUSMALLINT>(SQL_PARAM_UNUSED));
    }
    DiagManager* diagManager = m_statement->GetDiagManager();
    ParameterSetStatusSet statusSet(static_cast<korva_uint32>(arraySize), ipd);
    try
    {
        InputParamSetIter input(diagManager, m_statement->GetLog(), apd, ipd, count, m_pushedValues);
        OutputParamSetIter output(diagManager, m_statement->GetLog(), apd, ipd, &statusSet, count);
        // All pushed values must be closed off before the run that uses them.
        m_executor->FinalizePushedParamData();
        try
        {
            m_executor->Execute(diagManager, &input, &output, &statusSet);
        }
        catch (DSI::BadDefaultParamException& e)
        {
            throw Support::ErrorException(Support::DIAG_07S01, e.GetComponentId(), e.GetMessageKeyOrText(),
                                          e.GetRowNumber(), e.GetColumnNumber());
        }
    }
    catch (const abi::__forced_unwind&)
    {
        // Thread cancellation passes straight through; the handler below would otherwise treat it
        // as a failed execution and do its bookkeeping.
        throw;
    }
    catch (...)
    {
        // The set the execution failed in ran, in error, and is counted with those before it.
        statusSet.RecordOutcomes(diagManager->GetRecordRows(), FailedRow());
        // The count is worked out from the statuses, so without a status array the counter is left
        // at the 0 written above.
        if ((nullptr != processed) && (nullptr != statuses))
        {
            *processed = CalculateNumParamSetsProcessed(statuses, static_cast<korva_uint32>(arraySize));
        }
        DescribeResultsAfterFailure();
        // Passes on the original execution error, even if describing the results ran into an error
        // of its own.
        throw;
    }
    // A successful run may still have left records that name rows, and their sets get the matching
    // status. SQL_NO_ROW_NUMBER names no failed set.
    statusSet.RecordOutcomes(diagManager->GetRecordRows(), SQL_NO_ROW_NUMBER);
    if (nullptr != processed)
    {
        *processed = arraySize;
    }
    DSI::IResults* results = m_executor->GetResults();
    DSI::IResult* result = (nullptr == results) ? nullptr : results->GetCurrentResult();
    if (nullptr == result)
    {
        return SQL_NO_DATA;
    }
    // A result set is a success even without rows. For other results only a row count of exactly 0
    // goes on to the version test.
    if ((DSI::DSI_RESULT_SET == result->GetResultType()) || (0 != result->GetRowCount()))
    {
        return SQL_SUCCESS;
    }
    Support::AttributeData* version =
        m_statement->GetParentConnection()->GetParentEnvironment()->GetAttributes()->GetAttribute(
            SQL_ATTR_ODBC_VERSION);
    const bool isOdbc2 = (nullptr != version) && (SQL_OV_ODBC2 == version->GetInt32Value());
    // ODBC 3 reports a statement that affected no rows as SQL_NO_DATA, while ODBC 2 applications
    // expect SQL_SUCCESS. An environment without the version attribute is treated as not being
    // ODBC 2.
    return isOdbc2 ? SQL_SUCCESS : SQL_NO_DATA;
}
} // namespace ODBC
} // namespace Korva
