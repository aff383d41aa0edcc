// One block of Zevo rows as a client fetched it, with the failure the fetch recorded.
#ifndef KORVA_DRAVO_DRAVOROWSETBUFFER_H
#define KORVA_DRAVO_DRAVOROWSETBUFFER_H

#include "TCLIService_types.h"
#include "support/KorvaTypes.h"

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

    // ZevoServer2 reply to FetchResults; its status records a failed fetch.
    CLI::TFetchResultsResp m_fetchResultsResp;

    // Text of a ZevoServer1 fetch failure.
    std::string m_errorMessage;

    korva_int32 m_numRows = 0;

    // True before the first fetch, so that an untouched buffer is not taken for the end of data.
    bool m_hasRows = true;

    bool m_hasClientError = false;
    bool m_isFetchSizeTooBig = false;
    bool m_hasGenericError = false;
};
} // namespace Dravo
} // namespace Korva

#endif
