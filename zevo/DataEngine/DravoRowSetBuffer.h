// One block of Zevo rows as a client fetched it, with the failure the fetch recorded.
#ifndef KORVA_DRAVO_DRAVOROWSETBUFFER_H
#define KORVA_DRAVO_DRAVOROWSETBUFFER_H

#include "TCLIService_types.h"
#include "support/KorvaTypes.h"
#include "zevo/DataEngine/DravoCompactBlock.h"

#include <exception>
#include <string>
#include <vector>

namespace Korva
{
namespace Dravo
{
struct DravoRowSetBuffer
{
    // ZevoServer1 rows: one tab-separated text per row.
    std::vector<std::string> m_rows;

    // ZevoServer2 reply to FetchResults; its status records a failed fetch. Its rows hold the rows
    // that the driver adds (the environment table's); fetched rows are in m_block.
    CLI::TFetchResultsResp m_fetchResultsResp;

    // ZevoServer2 rows as the fetch read them, when m_isCompact.
    DravoCompactBlock m_block;
    bool m_isCompact = false;

    // Text of a ZevoServer1 fetch failure.
    std::string m_errorMessage;

    korva_int32 m_numRows = 0;

    // True before the first fetch, so that an untouched buffer is not taken for the end of data.
    bool m_hasRows = true;

    bool m_hasClientError = false;
    bool m_isFetchSizeTooBig = false;
    bool m_hasGenericError = false;

    // The driver's own error that ended the fetch of this block (a cancel, a time-out), raised
    // to the reader as it is.
    std::exception_ptr m_error;

    // The connection failed during the fetch; m_errorMessage holds the transport's words.
    bool m_isConnectionLost = false;

    // A successful reply lacked its row set: nothing tells where the data stands.
    bool m_isRowSetMissing = false;
};
} // namespace Dravo
} // namespace Korva

#endif
