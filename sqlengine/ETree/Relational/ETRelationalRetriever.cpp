/*
 * Pulls rows from an operator one at a time and writes them cell by cell into a temporary table.
 * The three loops share InitDataRequests, which prepares one reusable request per column, and
 * WriteColumnCell, which refuses a value the table cannot keep whole. RetrieveAll appends each
 * row, RetrieveTop reuses the slots of rows that fall out, and RetrieveFolded appends nothing for
 * a row that joins a kept group. A cancel ends each loop without an error, so callers must check
 * the flag themselves.
 */
#include "sqlengine/ETree/Relational/ETRelationalRetriever.h"

#include "dsi/Data/IColumn.h"
#include "dsi/Data/IColumns.h"
#include "dsi/RowStore/MemoryManager.h"
#include "dsi/RowStore/TemporaryTable.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "sqlengine/Execution/ETMSSwapAssistant.h"
#include "sqlengine/Execution/ETSortedTemporaryTable.h"
#include "sqlengine/Execution/ETTemporaryTable.h"
#include "sqlengine/Execution/ETTemporaryTableInfo.h"
#include "sqlengine/SESqlEngineException.h"
#include "support/AutoPtr.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <string>

namespace Korva
{
namespace SQLEngine
{
namespace
{
// Temporary tables keep wide characters as UTF-16.
constexpr korva_uint8 ET_RETRIEVER_BYTES_PER_WIDE_CHAR = 2;
} // namespace

void ETRelationalRetriever::InitDataRequests(DSI::IColumns* in_columns,
                                             std::vector<ETDataRequest>& io_requests)
{
    // The caller must have sized io_requests to at least the column count; nothing is added here.
    const korva_uint16 count = in_columns->GetColumnCount();
    for (korva_uint16 column = 0; column < count; ++column)
    {
        Support::SqlTypeMetadata* metadata = in_columns->GetColumn(column)->GetMetadata();
        ETDataRequest& request = io_requests[column];
        request.CreateSqlData(metadata, true);
        // A long type is limited to the part the table keeps in its row: at a limit of 256 bytes,
        // a value of 1000 bytes is read only as far as its first 256. The -1 for other types sets
        // no limit.
        request.SetMaxSize(metadata->IsLOBType()
                               ? static_cast<korva_int32>(DSI::TemporaryTable::GetMaxCachedLOBSize())
                               : -1);
    }
}

namespace
{
// The 22001 of a value the table cannot keep whole, naming its column and size.
[[noreturn]] void RaiseValueTooLong(DSI::IColumn* in_description)
{
    Support::korva_wstring name;
    in_description->GetName(name);
    const Support::SqlTypeMetadata* metadata = in_description->GetMetadata();
    const Support::korva_wstring size(
        std::to_string(metadata->GetColumnSize(metadata->GetLengthOrIntervalPrecision())).c_str());
    // A value without a column of its own (an aggregate's argument) is named by its size alone.
    if (name.GetLength() == 0)
    {
        throw SESqlEngineException(Support::DIAG_22001, Support::korva_wstring("ValueLongerThanSize"), {size},
                                   -1, -1);
    }
    throw SESqlEngineException(Support::DIAG_22001, Support::korva_wstring("ValueLongerThanColumnSize"),
                               {name, size}, -1, -1);
}

// WriteCell for the copying loops: the column's description is looked up only for the refusal,
// not for every cell of every row.
inline void WriteColumnCell(DSI::TemporaryTable* io_table, korva_uint16 in_column, DSI::IColumns* in_columns,
                            ETDataRequest& in_request)
{
    // True from WriteData is the refusal, not success.
    if (io_table->WriteData(in_column, in_request.GetSqlData(),
                            static_cast<korva_uint32>(in_request.GetOffset())))
    {
        RaiseValueTooLong(in_columns->GetColumn(in_column));
    }
}
} // namespace

void ETRelationalRetriever::WriteCell(DSI::TemporaryTable* io_table, korva_uint16 in_column,
                                      DSI::IColumn* in_description, Support::SqlData* in_value,
                                      korva_uint32 in_offset)
{
    if (io_table->WriteData(in_column, in_value, in_offset))
    {
        RaiseValueTooLong(in_description);
    }
}

ETTemporaryTable* ETRelationalRetriever::CreateTable(DSI::IColumns* in_columns, ETRelationalExpr* in_source,
                                                     korva_uint32 in_blockSize,
                                                     korva_uint64 in_residentBlockLimit, bool in_useBookmarks)
{
    // The last argument is the inverse of in_useBookmarks: a table without bookmarks cannot go
    // back to the source, so it has to copy long values itself.
    Support::AutoPtr<DSI::TemporaryTableInfo> info(
        new ETTemporaryTableInfo(in_columns, in_source, !in_useBookmarks));
    DSI::ISwapAssistant* assistant =
        new ETMSSwapAssistant(DSI::MemoryManager::GetInstance()->ChooseRowBlockCount(in_residentBlockLimit));
    return new ETTemporaryTable(info, in_source, ET_RETRIEVER_BYTES_PER_WIDE_CHAR, in_blockSize, assistant);
}

void ETRelationalRetriever::RetrieveAll(DSI::IColumns* in_columns, ETRelationalExpr* in_source,
                                        DSI::TemporaryTable* io_table, const std::atomic<bool>& in_cancel)
{
    const korva_uint16 count = in_columns->GetColumnCount();
    std::vector<ETDataRequest> requests(count);
    InitDataRequests(in_columns, requests);
    const ETMoveRequest next(DSI::DSI_DIR_NEXT, 1);
    // The flag is tested before Move, so a cancelled copy does not pull one more row from the
    // source.
    while (!in_cancel.load(std::memory_order_relaxed) && in_source->Move(next))
    {
        io_table->AppendRow(true);
        for (korva_uint16 column = 0; column < count; ++column)
        {
            ETDataRequest& request = requests[column];
            // The request still holds the previous row's value; without this, a null there could
            // carry over into this row.
            request.GetSqlData()->SetNull(false);
            // The returned "more remains" is deliberately not followed up: one piece goes into the
            // cell, and the rest of a long value is reached through the bookmark or the long-data
            // cache.
            in_source->RetrieveData(column, request);
            WriteColumnCell(io_table, column, in_columns, request);
        }
    }
}

void ETRelationalRetriever::RetrieveTop(DSI::IColumns* in_columns, ETRelationalExpr* in_source,
                                        ETSortedTemporaryTable* io_table, const std::atomic<bool>& in_cancel)
{
    const korva_uint16 count = in_columns->GetColumnCount();
    std::vector<ETDataRequest> requests(count);
    InitDataRequests(in_columns, requests);
    // The keys are read first: a row that cannot be among the first is left before its other
    // columns are read.
    const std::vector<korva_uint16>& keyColumns = io_table->GetKeyColumns();
    std::vector<korva_uint16> otherColumns;
    {
        // Splits the columns into keys and the rest. With four columns and keys {2, 0}, isKey
        // becomes {true, false, true, false} and otherColumns {1, 3}.
        std::vector<bool> isKey(count, false);
        for (korva_uint16 column : keyColumns)
        {
            isKey[column] = true;
        }
        for (korva_uint16 column = 0; column < count; ++column)
        {
            if (!isKey[column])
            {
                otherColumns.push_back(column);
            }
        }
    }
    const auto write = [&](korva_uint16 in_column)
    {
        ETDataRequest& request = requests[in_column];
        request.GetSqlData()->SetNull(false);
        in_source->RetrieveData(in_column, request);
        WriteColumnCell(io_table, in_column, in_columns, request);
    };
    const ETMoveRequest next(DSI::DSI_DIR_NEXT, 1);
    // True when the next row needs a newly appended slot, false when the last slot was left free
    // for reuse.
    bool needsRow = true;
    while (!in_cancel.load(std::memory_order_relaxed) && in_source->Move(next))
    {
        if (needsRow)
        {
            io_table->AppendRow(true);
        }
        else
        {
            // The slot left by a row that was not kept is prepared again, so rejected rows do not
            // make the table grow.
            io_table->PrepareTopSlot();
        }
        for (korva_uint16 column : keyColumns)
        {
            write(column);
        }
        // The keys must already be in the slot at this point, since the table judges the row by
        // them.
        if (!io_table->IsTopCandidate())
        {
            needsRow = false;
            continue;
        }
        for (korva_uint16 column : otherColumns)
        {
            write(column);
        }
        // The complete row is offered, and the answer says whether its slot is now taken, so that
        // the next row has to append one.
        needsRow = io_table->OfferTopRow();
    }
    // Tells the table whether an unused slot is left over. An empty source never clears needsRow
    // and passes false; a last row rejected on its keys passes true. This also runs after a
    // cancel.
    io_table->FinishTop(!needsRow);
}

void ETRelationalRetriever::RetrieveFolded(DSI::IColumns* in_columns, ETRelationalExpr* in_source,
                                           ETSortedTemporaryTable* io_table,
                                           const std::atomic<bool>& in_cancel,
                                           const std::function<void(korva_uint64, bool)>& in_onFold)
{
    const korva_uint16 count = in_columns->GetColumnCount();
    std::vector<ETDataRequest> requests(count);
    InitDataRequests(in_columns, requests);
    const std::vector<korva_uint16>& keyColumns = io_table->GetKeyColumns();
    std::vector<bool> isKey(count, false);
    // These pointers reach into the requests, which are read anew for each row; the vector must
    // not be resized while they are in use. They follow the order of GetKeyColumns, not column
    // order.
    std::vector<Support::SqlData*> keys;
    for (korva_uint16 column : keyColumns)
    {
        isKey[column] = true;
        keys.push_back(requests[column].GetSqlData());
    }
    // Unlike the lambda in RetrieveTop this one only writes, because the keys have been read
    // before the row is known to be needed.
    const auto write = [&](korva_uint16 in_column)
    { WriteColumnCell(io_table, in_column, in_columns, requests[in_column]); };
    const ETMoveRequest next(DSI::DSI_DIR_NEXT, 1);
    while (!in_cancel.load(std::memory_order_relaxed) && in_source->Move(next))
    {
        // The keys are read first: a row that joins a kept group is not written at all.
        for (korva_uint16 column : keyColumns)
        {
            ETDataRequest& request = requests[column];
            request.GetSqlData()->SetNull(false);
            in_source->RetrieveData(column, request);
        }
        korva_uint64 group = 0;
        const ETSortedTemporaryTable::FoldResult fold = io_table->OfferFoldKeys(keys.data(), group);
        if (ETSortedTemporaryTable::ET_FOLD_JOINED == fold)
        {
            // An empty std::function would throw when called, so the callback is optional. It runs
            // before the next Move, while the source still stands on the joined row.
            if (in_onFold)
            {
                in_onFold(group, false);
            }
            continue;
        }
        io_table->AppendRow(true);
        for (korva_uint16 column = 0; column < count; ++column)
        {
            // Key values are already in their requests and are written from there without a second
            // read.
            if (!isKey[column])
            {
                ETDataRequest& request = requests[column];
                request.GetSqlData()->SetNull(false);
                in_source->RetrieveData(column, request);
            }
            write(column);
        }
        // A row that neither joined nor started a group is still appended, but it is not
        // registered as folded and the callback does not hear of it. For folded rows with keys 7,
        // 7, 9 the callback gets true, false, true.
        if (ETSortedTemporaryTable::ET_FOLD_NEW == fold)
        {
            io_table->AddFoldedRow();
            if (in_onFold)
            {
                in_onFold(group, true);
            }
        }
    }
    // Reached after a cancel as well, so the table does not stay in fold mode.
    io_table->FinishFold();
}
} // namespace SQLEngine
} // namespace Korva
