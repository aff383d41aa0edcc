/*
 * Reads an operation's rows block by block into a buffer, and turns whatever goes wrong into a
 * failure stored in that buffer rather than an exception, so that the reader of the block meets it
 * later. FetchNRows wraps FetchNRowsInternal, which runs one request and reply on the session's
 * transport under the exchange's lock and wait bound. The status is judged after the exchange has
 * ended, since a server's refusal does not harm the connection. The handlers then sort failures by
 * kind, from the driver's own errors through transport and protocol faults to unknown ones.
 */
#include "zevo/ZevoClient/ZevoServer2/DravoTCLIServiceFetcher.h"

#include "TCLIService.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/Rows/DravoFetchResultsReader.h"
#include "zevo/ZevoClient/Rows/DravoResultSetCurrentRowContext.h"
#include "zevo/ZevoClient/Rows/DravoRowSetBuffer.h"
#include "zevo/ZevoClient/Runner/DravoThriftErrors.h"
#include "zevo/ZevoClient/ThriftTransport/DravoReplyCheckingProtocol.h"
#include "zevo/ZevoClient/ThriftTransport/SaslException.h"
#include "zevo/ZevoClient/ZevoServer2/DravoTCLIServiceChannel.h"
#include "zevo/ZevoClient/ZevoServer2/DravoTCLIServiceClient.h"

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
                                                 DravoTCLIServiceChannel& io_channel)
    : m_log(in_log), m_settings(in_settings), m_channel(io_channel)
{
    // Orientation and block size are set once for the request FetchNRows reuses; each fetch then
    // changes just the operation handle, so a later change of m_rowsFetchedPerBlock does not reach
    // it.
    InitializeFetchResultsReq(m_fetchRequest);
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
        // The inner scope ends the exchange before the status is checked. An exception that leaves
        // an exchange marks the transport broken, so throwing a server error inside it would cost
        // a working connection. The exchange also comes before the client is fetched, so that a
        // reconnect runs under the same lock and bound.
        DravoTCLIServiceExchange exchange = m_channel.Exchange();
        CLI::TCLIServiceClient* client = m_channel.Session().GetZevoThriftClientReopenedIfClosed();
        // Sending and receiving are separate calls so that the reply can be read either by the
        // compact reader or by the generated code.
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
    // FetchNRows passes false here and lets KeepStatusFailure store the failure in the buffer
    // instead.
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
        // The count comes from wherever this reply's rows were put: the compact block or the
        // generated row list. A count of 500 returns false, more may follow; a count of 0 falls
        // through to true, as a failing status does.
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

bool DravoTCLIServiceFetcher::FetchNRows(DravoRowSetBuffer& io_buffer, const CLI::TOperationHandle& in_handle,
                                         bool& out_isDriverError)
{
    bool isEnd = false;
    out_isDriverError = false;
    try
    {
        m_fetchRequest.operationHandle = in_handle;
        isEnd = FetchNRowsInternal(io_buffer, m_fetchRequest, false, true);
        KeepStatusFailure(io_buffer);
    }
    catch (const sasl::SaslExceedRecBufSizeException&)
    {
        io_buffer.KeepFailure([] { ThrowDravoError("DravoFetchSizeTooBig", {}); });
    }
    catch (const ErrorException&)
    {
        // The one handler that sets the flag: the error is already the driver's, so it is stored
        // as it stands instead of being translated.
        out_isDriverError = true;
        io_buffer.m_error = std::current_exception();
    }
    catch (const TTransportException& e)
    {
        // The transport and protocol handlers must stay above the TException one, which is their
        // base class and would otherwise take their exceptions.
        if (DravoThriftErrors::IsReplyTooLarge(e))
        {
            io_buffer.KeepFailure([] { DravoThriftErrors::ThrowReplyTooLarge("FetchResults"); });
        }
        else
        {
            io_buffer.KeepFailure([&] { DravoUtils::ThrowConnectionLost(e.what()); });
        }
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
        if (DravoThriftErrors::IsReplyTooLarge(e))
        {
            io_buffer.KeepFailure([] { DravoThriftErrors::ThrowReplyTooLarge("FetchResults"); });
        }
        else
        {
            io_buffer.KeepFailure([&] { DravoUtils::ThrowConnectionLost(e.what()); });
        }
    }
    catch (const TException& e)
    {
        // A failing status that already arrived is kept, as it says more than the exception. If
        // the status still claims success, it is rewritten as an error with the exception's text,
        // because KeepStatusFailure would find nothing to report in it.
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
        // Thread cancellation unwinds the stack with this exception, and the C library aborts the
        // process if a catch-all swallows it, so it has to be rethrown ahead of the handler below.
        throw;
    }
    catch (...)
    {
        // A failing status the reply brought before it broke off is the failure it tells.
        KeepStatusFailure(io_buffer);
        io_buffer.m_hasGenericError = true;
    }
    // When FetchNRowsInternal throws, its result is never assigned and this is false: the buffer
    // tells of the failure, not the return value. A failing status that arrived in a readable
    // reply does return true.
    return isEnd;
}

void DravoTCLIServiceFetcher::KeepStatusFailure(DravoRowSetBuffer& io_buffer)
{
    io_buffer.KeepFailure(
        [&]
        {
            // The status goes first, and a missing row set is reported only if the status did not
            // throw; with neither, the function returns normally and there is no failure to keep.
            DravoTCLIServiceClient::ThrowOnNotSuccess(io_buffer.m_fetchResultsResp.status, "FetchResults",
                                                      m_log);
            if (io_buffer.m_isRowSetMissing)
            {
                DravoThriftErrors::ThrowReplyFieldMissing("FetchResults", "row set (results)");
            }
        });
}

} // namespace Dravo
} // namespace Korva
