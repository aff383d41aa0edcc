/*
 * Drains the operand into a temporary table on the first Open and answers moves and reads from
 * that table. ETRelationalRetriever builds and fills it, DoMove positions it and RetrieveData
 * copies out of it. The operand stays open after the fill, because the table's bookmarks lead back
 * to it for the rest of long values. A null m_cache means "not open"; Close and the destructor
 * clear it.
 */
#include "sqlengine/ETree/Relational/ETRelationalCache.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/ETree/Relational/ETRelationalRetriever.h"
#include "sqlengine/Execution/ETRowStoreErrors.h"
#include "sqlengine/Execution/ETTemporaryTable.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const korva_uint32 ET_RELATIONAL_CACHE_BLOCK_SIZE = 16384;
const korva_uint64 ET_RELATIONAL_CACHE_RESIDENT_BLOCKS = 4;
} // namespace

ETRelationalCache::ETRelationalCache(Support::AutoPtr<ETRelationalExpr> in_operand,
                                     Support::AutoPtr<DSI::IColumns> in_columns,
                                     const std::atomic<bool>& in_isCanceled)
    : ETUnaryRelationalExpr(in_operand), m_columns(in_columns), m_isCanceled(in_isCanceled),
      m_isFirstMove(true)
{
    if (m_columns.IsNull())
    {
        PSThrow::InvalidArgument("ETree/ETRelationalCache", __LINE__);
    }
    SetCachesSubtree();
    // Open resets the operand after draining it, so the operand must permit Reset even when this
    // node itself may not be reset.
    m_operand->SetCanBeReset(true);
}

// Left to reverse declaration order, m_columns would be released before m_cache; the explicit
// Attach drops the table while both columns and operand still exist.
ETRelationalCache::~ETRelationalCache()
{
    // The cache may read long values back from the operand: it goes first.
    m_cache.Attach(nullptr);
}

void ETRelationalCache::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitRelationalCache(this);
}

ETNodeType ETRelationalCache::GetNodeType() const
{
    return ET_NT_RELATIONAL_CACHE;
}

Support::korva_wstring ETRelationalCache::GetLogString() const
{
    return Support::korva_wstring("ETRelationalCache");
}

void ETRelationalCache::Close()
{
    m_operand->Close();
    m_cache.Attach(nullptr);
    m_isFirstMove = true;
}

bool ETRelationalCache::IsOpen() const
{
    return !m_cache.IsNull();
}

void ETRelationalCache::Reset()
{
    m_isFirstMove = true;
}

void ETRelationalCache::Open(DSI::DSICursorType in_cursorType)
{
    if (m_cache.IsNull())
    {
        // The operand is read once, front to back; the caller's cursor type applies to the table
        // instead.
        m_operand->Open(DSI::DSI_FORWARD_ONLY);
        m_cache.Attach(ETRelationalRetriever::CreateTable(m_columns.Get(), m_operand.Get(),
                                                          ET_RELATIONAL_CACHE_BLOCK_SIZE,
                                                          ET_RELATIONAL_CACHE_RESIDENT_BLOCKS, true));
        ETRelationalRetriever::RetrieveAll(m_columns.Get(), m_operand.Get(), m_cache.Get(), m_isCanceled);
    }
    m_operand->Reset();
    m_cache->SetCursorType(in_cursorType);
    Reset();
}

korva_uint16 ETRelationalCache::GetColumnCount() const
{
    return m_columns->GetColumnCount();
}

korva_int32 ETRelationalCache::GetRowCount()
{
    return m_cache.IsNull() ? -1 : static_cast<korva_int32>(m_cache->GetRowCount());
}

bool ETRelationalCache::IsOffsetSupported()
{
    return m_operand->IsOffsetSupported();
}

bool ETRelationalCache::RetrieveData(korva_uint16 in_column, ETDataRequest& io_request)
{
    if (m_cache.IsNull())
    {
        PSThrow::InvalidOperation("RetrieveData", "ETree/ETRelationalCache", __LINE__);
    }
    return m_cache->RetrieveData(in_column, io_request.GetSqlData(), io_request.GetOffset(),
                                 io_request.GetMaxSize());
}

bool ETRelationalCache::DoMove(const ETMoveRequest& in_request)
{
    // RetrieveAll stops quietly when cancelled and leaves a partly filled table. Testing the flag
    // before anything else turns that into an error instead of serving the kept rows as a complete
    // result.
    if (m_isCanceled.load(std::memory_order_relaxed))
    {
        ThrowETOperationCanceled();
    }
    if (m_cache.IsNull())
    {
        PSThrow::InvalidOperation("DoMove", "ETree/ETRelationalCache", __LINE__);
    }
    // The first move after Open or Reset goes to the first row whatever move type was asked for.
    // If the last scan stopped on row 3, a "next" after Reset lands on row 1, not row 4.
    if (m_isFirstMove)
    {
        m_isFirstMove = false;
        return m_cache->Move(DSI::DSI_DIR_FIRST, in_request.m_offset);
    }
    return m_cache->Move(in_request.m_moveType, in_request.m_offset);
}
} // namespace SQLEngine
} // namespace Korva
