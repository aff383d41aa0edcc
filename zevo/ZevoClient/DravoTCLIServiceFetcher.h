// The rows of one ZevoServer2 client: FetchResults into the fetch thread's buffers, the failure of
// a block kept in the buffer until its reader takes it. DravoRowReader reads the rows.
#ifndef KORVA_DRAVO_DRAVOTCLISERVICEFETCHER_H
#define KORVA_DRAVO_DRAVOTCLISERVICEFETCHER_H

#include "TCLIService_types.h"
#include "support/KorvaTypes.h"

#include <string>
#include <vector>

namespace Korva
{
namespace Support
{
class ILogger;
} // namespace Support

namespace Dravo
{
struct DravoRowSetBuffer;
class DravoTCLIServiceChannel;
class DravoTCLIServiceExecution;
struct DravoSettings;

class DravoTCLIServiceFetcher
{
public:
    DravoTCLIServiceFetcher(Support::ILogger& in_log, DravoSettings& in_settings,
                            DravoTCLIServiceChannel& io_channel, DravoTCLIServiceExecution& io_execution);

    DravoTCLIServiceFetcher(const DravoTCLIServiceFetcher&) = delete;
    DravoTCLIServiceFetcher& operator=(const DravoTCLIServiceFetcher&) = delete;

    // The next block of the executed query's rows; a failure is kept in the buffer as the
    // driver's error.
    void FetchNRows(DravoRowSetBuffer& io_buffer, korva_int32 in_rowCount);

    // One FetchResults call into the buffer, its rows into the compact block or into the reply. True
    // when the operation has no more rows (none came, or the status is no success): the caller
    // closes it. A cancel may break the wait for the reply.
    bool FetchNRowsInternal(DravoRowSetBuffer& io_buffer, CLI::TFetchResultsReq& in_request,
                            bool in_checkStatus, bool in_isCompact);

    // A request for the next block of the operation's rows.
    void InitializeFetchResultsReq(CLI::TFetchResultsReq& out_request,
                                   const CLI::TOperationHandle& in_handle);

private:
    void InitializeFetchResultsReq(CLI::TFetchResultsReq& out_request);

    // Keeps the failure of a reply whose status is no success, or that lacked its row set.
    void KeepStatusFailure(DravoRowSetBuffer& io_buffer);

    Support::ILogger& m_log;
    DravoSettings& m_settings;
    DravoTCLIServiceChannel& m_channel;
    DravoTCLIServiceExecution& m_execution;
    CLI::TFetchResultsReq m_fetchRequest;
};
} // namespace Dravo
} // namespace Korva

#endif
