// What INSERT and UPDATE share: the request a written column is read into (long values in pieces
// of the driver-wide chunk size) and the truncation error with the column's 1-based position.
#ifndef KORVA_SQLENGINE_ETDMLSUPPORT_H
#define KORVA_SQLENGINE_ETDMLSUPPORT_H

#include "dsi/Driver/DSIDriverSingleton.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/Relational/ETTable.h"
#include "sqlengine/SESqlError.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

namespace Korva
{
namespace SQLEngine
{
// Gives io_request a value of in_metadata's type and the piece size of one write.
inline void InitETWriteRequest(ETDataRequest& io_request, Support::SqlTypeMetadata* in_metadata,
                               bool in_copyMetadata)
{
    io_request.CreateSqlData(in_metadata, in_copyMetadata);
    const korva_int32 chunk = DSI::DSIDriverSingleton::m_maxRetrieveDataChunkSize;
    io_request.SetMaxSize((in_metadata->IsLOBType() && (0 < chunk)) ? chunk : -1);
}

[[noreturn]] inline void ThrowETRightDataTruncation(korva_int32 in_row, korva_int32 in_column)
{
    throw SESqlErrorException(SESqlError(SE_ERR_RIGHT_DATA_TRUNCATION, in_row, in_column));
}

// Reads one value through in_retrieve in pieces of the request's size limit and writes each piece
// into the column of the table's current row; a DEFAULT answer writes the column's default
// instead. A write that truncates raises 22001 with in_row and in_position.
template <typename Retrieve>
void WriteETColumnValue(ETTable& io_table, korva_uint16 in_column, ETDataRequest& io_request,
                        Retrieve in_retrieve, korva_int32 in_row, korva_int32 in_position)
{
    io_request.SetOffset(0);
    io_request.SetDefault(false);
    bool hasMore = true;
    while (hasMore)
    {
        io_request.GetSqlData()->SetNull(false);
        hasMore = in_retrieve(io_request);
        bool truncated = false;
        if (io_request.IsDefault())
        {
            truncated = io_table.WriteData(in_column, nullptr, 0, true);
            hasMore = false;
        }
        else
        {
            truncated = io_table.WriteData(in_column, io_request.GetSqlData(), io_request.GetOffset(), false);
            io_request.SetOffset(io_request.GetOffset() + io_request.GetMaxSize());
        }
        if (truncated)
        {
            ThrowETRightDataTruncation(in_row, in_position);
        }
    }
}

// Drops the unfinished row of a failed statement; the statement's own error is the one that
// leaves, whatever the store says.
inline void CancelETRowQuietly(ETTable& io_table)
{
    try
    {
        io_table.OnCancelRowUpdate();
    }
    catch (...)
    {
    }
}
} // namespace SQLEngine
} // namespace Korva

#endif
