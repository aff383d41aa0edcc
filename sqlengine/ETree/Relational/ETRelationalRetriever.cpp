#include "SQLEngine/ETree/ETRelationalRetriever.h"

#include "SQLEngine/ETree/ETMoveRequest.h"
#include "SQLEngine/ETree/ETRelationalExpr.h"
#include "dsi/IColumn.h"
#include "dsi/IColumns.h"
#include "dsi/MemoryManager.h"
#include "dsi/TemporaryTable.h"
#include "sqlengine/Execution/ETMSSwapAssistant.h"
#include "sqlengine/Execution/ETTemporaryTable.h"
#include "sqlengine/Execution/ETTemporaryTableInfo.h"
#include "support/AutoPtr.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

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
    const korva_uint16 count = in_columns->GetColumnCount();
    for (korva_uint16 column = 0; column < count; ++column)
    {
        Support::SqlTypeMetadata* metadata = in_columns->GetColumn(column)->GetMetadata();
        ETDataRequest& request = io_requests[column];
        request.CreateSqlData(metadata, true);
        request.SetMaxSize(metadata->IsLOBType()
                               ? static_cast<korva_int32>(DSI::TemporaryTable::GetMaxCachedLOBSize())
                               : -1);
    }
}

ETTemporaryTable* ETRelationalRetriever::CreateTable(DSI::IColumns* in_columns, ETRelationalExpr* in_source,
                                                     korva_uint32 in_blockSize,
                                                     korva_uint64 in_residentBlockLimit, bool in_useBookmarks)
{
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
    while (!in_cancel.load(std::memory_order_relaxed) && in_source->Move(next))
    {
        io_table->AppendRow(true);
        for (korva_uint16 column = 0; column < count; ++column)
        {
            ETDataRequest& request = requests[column];
            request.GetSqlData()->SetNull(false);
            in_source->RetrieveData(column, request);
            io_table->WriteData(column, request.GetSqlData(), static_cast<korva_uint32>(request.GetOffset()));
        }
    }
}

} // namespace SQLEngine
} // namespace Korva
