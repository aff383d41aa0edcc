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
struct DravoSettings;

class DravoTCLIServiceFetcher
{
public:
    DravoTCLIServiceFetcher(Support::ILogger& in_log, DravoSettings& in_settings,
                            DravoTCLIServiceChannel& io_channel);

    DravoTCLIServiceFetcher(const DravoTCLIServiceFetcher&) = delete;
    DravoTCLIServiceFetcher& operator=(const DravoTCLIServiceFetcher&) = delete;

    // The next block of the operation's rows; a failure is kept in the buffer as the driver's
    // error. True when the operation has no more rows; out_isDriverError: the failure is the
    // driver's own (an ended wait among them).
    bool FetchNRows(DravoRowSetBuffer& io_buffer, const CLI::TOperationHandle& in_handle,
                    bool& out_isDriverError);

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
    CLI::TFetchResultsReq m_fetchRequest;
};
} // namespace Dravo
} // namespace Korva

#endif
