#include "zevo/ZevoClient/DravoTCLIServiceFetcher.h"

#include "TCLIService.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "zevo/Core/DravoSettings.h"
#include "zevo/DataEngine/DravoResultSetCurrentRowContext.h"
#include "zevo/DataEngine/DravoRowSetBuffer.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/DravoColumnReaders.h"
#include "zevo/ZevoClient/DravoFetchResultsReader.h"
#include "zevo/ZevoClient/DravoRetrievalCell.h"
#include "zevo/ZevoClient/DravoTCLIServiceChannel.h"
#include "zevo/ZevoClient/DravoTCLIServiceClient.h"
#include "zevo/ZevoClient/DravoTCLIServiceExecution.h"
#include "zevo/ZevoClient/DravoThriftErrors.h"
#include "zevo/ZevoClient/ThriftTransport/DravoReplyCheckingProtocol.h"
#include "zevo/ZevoClient/ThriftTransport/SaslException.h"

#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TTransportException.h>

#include <algorithm>
#include <cxxabi.h>
#include <exception>

namespace Korva
{
namespace Dravo
{
using apache::thrift::TException;
using apache::thrift::transport::TTransportException;
using Support::ErrorException;
using Support::korva_wstring;

DravoTCLIServiceFetcher::DravoTCLIServiceFetcher(Support::ILogger& in_log, DravoSettings& in_settings,
                                                 DravoTCLIServiceChannel& io_channel,
                                                 DravoTCLIServiceExecution& io_execution,
                                                 Support::IWarningListener& in_retrievalListener)
    : m_log(in_log), m_settings(in_settings), m_channel(io_channel), m_execution(io_execution),
      m_retrievalListener(in_retrievalListener)
{
    InitializeFetchResultsReq(m_fetchRequest);
}

void DravoTCLIServiceFetcher::AddSysEnvTableRowToBuffer(const std::string& in_key,
                                                        const std::string& in_value,
                                                        DravoRowSetBuffer& io_buffer)
{
    CLI::TRow row;
    CLI::TColumnValue value;
    value.stringVal.value = in_key + "=" + in_value;
    value.stringVal.__isset.value = true;
    value.__isset.stringVal = true;
    row.colVals.push_back(value);
    io_buffer.m_fetchResultsResp.results.rows.push_back(row);
}

void DravoTCLIServiceFetcher::InitializeFetchResultsReq(CLI::TFetchResultsReq& out_request)
{
    out_request.orientation = CLI::TFetchOrientation::FETCH_NEXT;
    out_request.maxRows = static_cast<int64_t>(m_settings.m_rowsFetchedPerBlock);
}

void DravoTCLIServiceFetcher::InitializeFetchResultsReq(CLI::TFetchResultsReq& out_request,
                                                        const CLI::TOperationHandle& in_handle)
{
    InitializeFetchResultsReq(out_request);
    out_request.operationHandle = in_handle;
}

bool DravoTCLIServiceFetcher::FetchNRowsInternal(DravoRowSetBuffer& io_buffer,
                                                 CLI::TFetchResultsReq& in_request, bool in_checkStatus,
                                                 bool in_isCompact)
{
    // A reply that leaves its status or row set out must not inherit an earlier one's.
    io_buffer.m_fetchResultsResp.status = CLI::TStatus();
    io_buffer.m_fetchResultsResp.__isset.results = false;
    io_buffer.m_isRowSetMissing = false;
    {
        DravoTCLIServiceExchange exchange = m_channel.Exchange();
        CLI::TCLIServiceClient* client = m_channel.Session().GetZevoThriftClientForRequest();
        client->send_FetchResults(in_request);
        if (in_isCompact)
        {
            io_buffer.m_isCompact = true;
            DravoFetchResultsReader::ReadReply(*client->getInputProtocol(), io_buffer.m_fetchResultsResp,
                                               io_buffer.m_block);
        }
        else
        {
            io_buffer.m_isCompact = false;
            client->recv_FetchResults(io_buffer.m_fetchResultsResp);
        }
    }
    if (in_checkStatus)
    {
        DravoTCLIServiceClient::ThrowOnNotSuccess(io_buffer.m_fetchResultsResp.status, "FetchResults", m_log);
    }
    const int code = io_buffer.m_fetchResultsResp.status.statusCode;
    if (code == CLI::TStatusCode::SUCCESS_STATUS || code == CLI::TStatusCode::SUCCESS_WITH_INFO_STATUS)
    {
        // A successful FetchResults carries its row set, empty at the end of the data: one without
        // it is not the end, and taking it for one would end the data quietly.
        if (!io_buffer.m_fetchResultsResp.__isset.results)
        {
            io_buffer.m_isRowSetMissing = true;
            if (in_checkStatus)
            {
                DravoThriftErrors::ThrowReplyFieldMissing("FetchResults", "row set (results)");
            }
            return false;
        }
        io_buffer.m_numRows =
            static_cast<korva_int32>(in_isCompact ? io_buffer.m_block.GetRowCount()
                                                  : io_buffer.m_fetchResultsResp.results.rows.size());
        io_buffer.m_hasRows = io_buffer.m_numRows > 0;
        if (io_buffer.m_hasRows)
        {
            return false;
        }
    }
    return true;
}

void DravoTCLIServiceFetcher::FetchNRows(DravoRowSetBuffer& io_buffer, korva_int32 in_rowCount)
{
    m_channel.LogSignature("FetchNRows",
                           "FetchNRows(std::vector<korva_string>& out_rows, korva_int32 in_numRows)",
                           "in_numRows=\"" + std::to_string(in_rowCount) + "\"");
    io_buffer.ClearFailure();
    // Often on the fetch thread, outside any call of the application's: the query time-out
    // bounds each block's wait from the moment it is asked for.
    DravoClientWaits& waits = m_channel.Waits();
    DravoWaitBoundScope scope(waits.GetBound(), waits.StatementSeconds(), waits.StatementKind());
    try
    {
        // A fetch is never sent again nor its query run again: the server may have moved past
        // the rows of a lost reply, and running the query anew would give rows twice.
        m_fetchRequest.operationHandle = m_execution.GetOperationHandle();
        if (FetchNRowsInternal(io_buffer, m_fetchRequest, false, true))
        {
            // Every row has come: a close that fails only tidies up, it does not fail the fetch.
            m_execution.CloseOwnOperationQuietly();
        }
        // The end of the data is left for the reader to mark (OnEndOfData): clearing the executed
        // flag here would let a reader still on the last block run the query again.
        KeepStatusFailure(io_buffer);
    }
    catch (const sasl::SaslExceedRecBufSizeException&)
    {
        io_buffer.KeepFailure([] { ThrowDravoError("DravoFetchSizeTooBig", {}); });
    }
    catch (const ErrorException&)
    {
        m_execution.TidyUpIfEnded();
        io_buffer.m_error = std::current_exception();
    }
    catch (const TTransportException& e)
    {
        io_buffer.KeepFailure([&] { DravoUtils::ThrowConnectionLost(e.what()); });
    }
    catch (const DravoRefusedReply& e)
    {
        // A reply to another call, or no reply: 08S01 naming the fetch; the exchange that read it
        // has dropped the connection.
        io_buffer.KeepFailure([&] { DravoThriftErrors::ThrowMalformedReply(e.GetCall(), e.what()); });
    }
    catch (const apache::thrift::protocol::TProtocolException& e)
    {
        // A reply that cannot be read leaves the connection out of step: it is broken.
        io_buffer.KeepFailure([&] { DravoUtils::ThrowConnectionLost(e.what()); });
    }
    catch (const TException& e)
    {
        CLI::TStatus& status = io_buffer.m_fetchResultsResp.status;
        if (status.statusCode == CLI::TStatusCode::SUCCESS_STATUS ||
            (status.statusCode == CLI::TStatusCode::SUCCESS_WITH_INFO_STATUS && !io_buffer.m_hasRows))
        {
            status.statusCode = CLI::TStatusCode::ERROR_STATUS;
            status.errorMessage = e.what();
            status.__isset.errorMessage = true;
        }
        KeepStatusFailure(io_buffer);
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        // A failing status the reply brought before it broke off is the failure it tells.
        KeepStatusFailure(io_buffer);
        io_buffer.m_hasGenericError = true;
    }
}

void DravoTCLIServiceFetcher::KeepStatusFailure(DravoRowSetBuffer& io_buffer)
{
    io_buffer.KeepFailure(
        [&]
        {
            DravoTCLIServiceClient::ThrowOnNotSuccess(io_buffer.m_fetchResultsResp.status, "FetchResults",
                                                      m_log);
            if (io_buffer.m_isRowSetMissing)
            {
                DravoThriftErrors::ThrowReplyFieldMissing("FetchResults", "row set (results)");
            }
        });
}

void DravoTCLIServiceFetcher::ParseCurrentRow(DravoResultSetCurrentRowContext& io_context,
                                              bool in_isKeyValueRow)
{
    if (!in_isKeyValueRow)
    {
        return;
    }
    static const char* const NULL_MARKER = "NULL";
    std::vector<CLI::TColumnValue>& values = KeyValueRow(io_context);
    // A server's row without any value reads as an empty key without a value.
    if (values.empty())
    {
        values.emplace_back();
    }
    values.emplace_back();
    CLI::TColumnValue& key = values[values.size() - 2];
    CLI::TColumnValue& value = values.back();

    const std::string text = key.stringVal.value;
    const korva_uint32 count = io_context.m_columnCount;
    io_context.m_columnStarts.assign(count, NULL_MARKER);
    io_context.m_columnLengths.assign(count, 4);
    std::vector<std::string> pieces;
    size_t pieceStart = 0;
    size_t position = 0;
    for (; position < text.size() && pieces.size() < count; ++position)
    {
        if (text[position] == '=')
        {
            pieces.push_back(text.substr(pieceStart, position - pieceStart));
            pieceStart = position + 1;
        }
    }
    if (position >= text.size() && pieces.size() < count)
    {
        pieces.push_back(text.substr(std::min(pieceStart, text.size())));
    }

    // The pieces are kept in the values themselves, which the starts then point into.
    auto setPiece = [&](CLI::TColumnValue& io_value, size_t in_index)
    {
        io_value.__isset.stringVal = true;
        if (in_index >= pieces.size())
        {
            io_value.stringVal.__isset.value = false;
            io_value.stringVal.value.clear();
            return;
        }
        io_value.stringVal.value = pieces[in_index];
        io_value.stringVal.__isset.value = true;
        if (in_index < count)
        {
            io_context.m_columnStarts[in_index] = io_value.stringVal.value.data();
            io_context.m_columnLengths[in_index] = static_cast<korva_uint32>(io_value.stringVal.value.size());
        }
    };
    setPiece(value, 1);
    setPiece(key, 0);
}

std::vector<CLI::TColumnValue>&
DravoTCLIServiceFetcher::KeyValueRow(DravoResultSetCurrentRowContext& io_context)
{
    DravoRowSetBuffer& buffer = *io_context.m_currentBuffer;
    if (!buffer.m_isCompact)
    {
        return buffer.m_fetchResultsResp.results.rows[io_context.m_currentRow].colVals;
    }
    // A compact row cannot grow a value: the row is split in a copy of its own.
    std::vector<CLI::TColumnValue>& values = io_context.m_keyValueRow;
    values.clear();
    size_t count = 0;
    const DravoCompactCell* cells =
        buffer.m_block.GetRow(static_cast<size_t>(io_context.m_currentRow), count);
    for (size_t i = 0; i < count; ++i)
    {
        const DravoRetrievalCell cell = DravoRetrievalCell::Of(buffer.m_block, cells[i]);
        values.emplace_back();
        CLI::TStringValue& text = values.back().stringVal;
        values.back().__isset.stringVal = true;
        if (cell.m_kind == DravoCellKind::STRING)
        {
            text.__isset.value = cell.m_hasValue;
            text.value.assign(cell.m_text, cell.m_textLength);
        }
        else
        {
            text.__isset.value = cell.ToText(text.value);
        }
    }
    io_context.m_keyValueBuffer = &buffer;
    io_context.m_keyValueRowNumber = io_context.m_currentRow;
    return values;
}

bool DravoTCLIServiceFetcher::RetrieveData(korva_int32 in_row, korva_int16 in_column,
                                           Support::SqlData* io_data, korva_int32 in_offset,
                                           korva_int32 in_maxSize,
                                           DravoResultSetCurrentRowContext& io_context)
{
    const DravoRowSetBuffer& buffer = *io_context.m_currentBuffer;
    const CLI::TColumnValue* values = nullptr;
    const DravoCompactCell* cells = nullptr;
    size_t count = 0;
    if (!buffer.m_isCompact)
    {
        const std::vector<CLI::TColumnValue>& row =
            buffer.m_fetchResultsResp.results.rows[io_context.m_currentRow].colVals;
        values = row.data();
        count = row.size();
    }
    else if (io_context.m_keyValueBuffer == &buffer &&
             io_context.m_keyValueRowNumber == io_context.m_currentRow)
    {
        values = io_context.m_keyValueRow.data();
        count = io_context.m_keyValueRow.size();
    }
    else
    {
        cells = buffer.m_block.GetRow(static_cast<size_t>(io_context.m_currentRow), count);
    }
    // A server may send a row with fewer values than its result has columns; the missing value is
    // an error, never a read past the row.
    if (in_column < 0 || static_cast<size_t>(in_column) >= count)
    {
        ThrowDravoError("DravoRowTooShort", {korva_wstring(std::to_string(count)),
                                             korva_wstring(std::to_string(io_context.m_columnCount))});
    }
    DravoRetrievalCell cell = (cells != nullptr) ? DravoRetrievalCell::Of(buffer.m_block, cells[in_column])
                                                 : DravoRetrievalCell::Of(values[in_column]);
    const DravoColumnReader& reader =
        HeldDravoColumnReader(io_context, static_cast<size_t>(in_column), &ChooseDravoColumnReader);
    DravoCellRead read{cell,
                       *io_data,
                       in_offset,
                       in_maxSize,
                       io_context,
                       in_row,
                       in_column,
                       m_retrievalListener,
                       static_cast<korva_int16>(m_settings.m_decimalColumnScale)};
    return reader.m_read(read);
}
} // namespace Dravo
} // namespace Korva
