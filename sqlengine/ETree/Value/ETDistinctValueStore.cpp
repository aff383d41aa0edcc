#include "sqlengine/ETree/Value/ETDistinctValueStore.h"

#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Handles/DSIConnPropertyKey.h"
#include "dsi/RowStore/LongDataCacheTable.h"
#include "dsi/RowStore/MemoryManager.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/Relational/ETRelationalRetriever.h"
#include "sqlengine/Execution/ETMSSwapAssistant.h"
#include "sqlengine/Execution/ETRowStoreErrors.h"
#include "sqlengine/Execution/ETSortedTemporaryTable.h"
#include "sqlengine/Execution/ETTemporaryTableInfo.h"
#include "support/AttributeData.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_DISTINCT_STORE_SOURCE = "ETree/Value/ETDistinctValueStore";

// Keeps the store's long values whole, so that values which agree in the bytes a row keeps are
// still told apart. A value is written in one piece: the buffer handed over already holds it.
class ETDistinctLongValues : public DSI::LongDataCacheTable
{
public:
    using DSI::LongDataCacheTable::LongDataCacheTable;

    bool RetrieveSourceDataToCache(korva_uint16, Support::SqlData*, korva_int32, korva_int32) override
    {
        return false;
    }
};
} // namespace

ETDistinctValueStore::ETDistinctValueStore(Support::SqlTypeMetadata* in_metadata, korva_uint32 in_columnSize,
                                           korva_uint8 in_bytesPerWideChar, korva_uint32 in_blockSize,
                                           korva_uint32 in_fanIn, const std::atomic<bool>& in_isCanceled,
                                           DSIExtDataEngineContext* in_context)
    : m_longValues(nullptr), m_state(STATE_NONE), m_isSorted(false), m_isCanceled(in_isCanceled)
{
    // The type's standard description is enough: values are stored and compared in their binary
    // form. The sign is kept so that unsigned values order by their value.
    Support::SqlTypeMetadata* type =
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            in_metadata->GetSqlType(), in_metadata->IsUnsigned(), Support::TDW_BUFFER_OWNED);
    // The row store sizes a slot by the type's length: a character or binary value keeps the whole
    // column size, not the type's default length of one, or values would be cut and counted alike.
    if ((type->IsCharacterType() || type->IsWideCharacterType() || type->IsBinaryType()) &&
        !type->IsLOBType() && (0 != in_columnSize))
    {
        type->SetLengthOrIntervalPrecision(in_columnSize);
    }
    DSI::DSIColumnMetadata* description = new DSI::DSIColumnMetadata();
    description->m_columnLength = in_columnSize;
    m_columns.Attach(new DSI::DSIResultSetColumns());
    m_columns->AddColumn(new DSI::DSIResultSetColumn(type, description));

    korva_uint32 nullCollation = ET_NC_LOW;
    DSIExtCustomBehaviorProvider* provider = nullptr;
    if (nullptr != in_context)
    {
        nullCollation = in_context->GetProperty(DSI::DSI_NULL_COLLATION)->GetUInt32Value();
        provider = in_context->GetCustomBehaviorProvider();
    }
    Support::AutoPtr<DSI::TemporaryTableInfo> info;
    // Long values, and text longer than its cell, are kept whole in a cache of the store's own.
    if (DSI::LONG_DATA_NONE != DSI::TemporaryTableInfo::GetLongDataFlag(*type))
    {
        Support::AutoPtr<DSI::LongDataCacheInfo> cacheInfo(DSI::LongDataCacheTable::Prepare(m_columns.Get()));
        Support::AutoPtr<DSI::TemporaryTableInfo> cacheTableInfo(
            new DSI::TemporaryTableInfo(&cacheInfo->m_columns));
        m_longValues = new ETDistinctLongValues(
            cacheInfo, cacheTableInfo, in_bytesPerWideChar, in_blockSize,
            new ETMSSwapAssistant(DSI::MemoryManager::GetInstance()->ChooseRowBlockCount(in_fanIn)));
        info.Attach(new ETTemporaryTableInfo(m_columns.Get(), m_longValues));
    }
    else
    {
        info.Attach(new ETTemporaryTableInfo(m_columns.Get(), nullptr, false));
    }
    m_table.Attach(new ETSortedTemporaryTable({SESortSpec{0, true}}, info, nullptr, in_bytesPerWideChar,
                                              in_blockSize, in_fanIn, m_isCanceled, provider, nullCollation));
    m_table->SetMoveMode(ET_MOVE_DISTINCT);
}

ETDistinctValueStore::~ETDistinctValueStore()
{
    m_table.Attach(nullptr);
}

void ETDistinctValueStore::AppendCell()
{
    m_isSorted = false;
    m_table->AppendRow(true);
    m_state = STATE_APPENDING;
}

bool ETDistinctValueStore::WriteData(Support::SqlData* in_data, korva_uint32 in_offset)
{
    if (STATE_APPENDING != m_state)
    {
        PSThrow::InvalidOperation("WriteData", ET_DISTINCT_STORE_SOURCE, __LINE__);
    }
    ETRelationalRetriever::WriteCell(m_table.Get(), 0, m_columns->GetColumn(0), in_data, in_offset);
    return false;
}

bool ETDistinctValueStore::MoveNext()
{
    if (m_isCanceled.load(std::memory_order_relaxed))
    {
        ThrowETOperationCanceled();
    }
    if (!m_isSorted)
    {
        m_table->Sort();
        m_isSorted = true;
    }
    m_state = STATE_READING;
    return m_table->Move(DSI::DSI_DIR_NEXT, 0);
}

bool ETDistinctValueStore::RetrieveValue(ETDataRequest& io_request)
{
    if (STATE_READING != m_state)
    {
        PSThrow::InvalidOperation("RetrieveValue", ET_DISTINCT_STORE_SOURCE, __LINE__);
    }
    return m_table->RetrieveData(0, io_request.GetSqlData(), io_request.GetOffset(), io_request.GetMaxSize());
}

void ETDistinctValueStore::Reset()
{
    m_state = STATE_NONE;
    m_isSorted = false;
    m_table->CloseCursor();
    if (nullptr != m_longValues)
    {
        m_longValues->CloseCursor();
    }
    m_table->SetMoveMode(ET_MOVE_DISTINCT);
}
} // namespace SQLEngine
} // namespace Korva
