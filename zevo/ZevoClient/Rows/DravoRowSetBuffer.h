// One block of Zevo rows as a client fetched it, with the failure the fetch recorded.
#ifndef KORVA_DRAVO_DRAVOROWSETBUFFER_H
#define KORVA_DRAVO_DRAVOROWSETBUFFER_H

#include "TCLIService_types.h"
#include "support/ErrorException.h"
#include "support/KorvaTypes.h"
#include "zevo/ZevoClient/Rows/DravoCompactBlock.h"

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

    // ZevoServer2 reply to FetchResults. Its rows hold the rows that the driver adds (the
    // environment table's); fetched rows are in m_block.
    CLI::TFetchResultsResp m_fetchResultsResp;

    // ZevoServer2 rows as the fetch read them, when m_isCompact.
    DravoCompactBlock m_block;
    bool m_isCompact = false;

    korva_int32 m_numRows = 0;

    // True before the first fetch, so that an untouched buffer is not taken for the end of data.
    bool m_hasRows = true;

    // The error that ended the fetch of this block, either server's (a lost connection, the
    // server's failure, a cancel, a time-out), recorded by the fetch and raised to the reader as
    // it is.
    std::exception_ptr m_error;

    // The fetch ended in a failure that is no error of the driver's.
    bool m_hasGenericError = false;

    // A successful ZevoServer2 reply lacked its row set: nothing tells where the data stands.
    bool m_isRowSetMissing = false;

    // Forgets the failure of the last fetch into this buffer.
    void ClearFailure()
    {
        m_error = nullptr;
        m_hasGenericError = false;
    }

    // Keeps the driver's error in_raise throws as this block's failure.
    template <typename Raise> void KeepFailure(Raise in_raise)
    {
        try
        {
            in_raise();
        }
        catch (const Support::ErrorException&)
        {
            m_error = std::current_exception();
        }
    }

    // Raises the failure the fetch of this block recorded, if any.
    void ThrowFailure() const;
};
} // namespace Dravo
} // namespace Korva

#endif
