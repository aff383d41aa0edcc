#include "sqlengine/ETree/Relational/ETCachedTable.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/IColumn.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/ETree/Relational/ETRelationalRetriever.h"
#include "sqlengine/Execution/ETTemporaryTable.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <cstring>

namespace Korva
{
namespace SQLEngine
{
namespace
{
const korva_uint32 ET_CACHED_TABLE_BLOCK_SIZE = 8192;
const korva_uint64 ET_CACHED_TABLE_RESIDENT_BLOCKS = 16;
} // namespace

ETCachedTable::ETCachedTable(Support::SharedPtr<DSIExtResultSet> in_resultSet, bool in_isOuterJoin)
    : ETTable(in_resultSet, in_isOuterJoin), m_position(-1), m_rowsSeen(0), m_hasNoColumns(false),
      m_isCaching(true), m_isComplete(false), m_isCachedOpen(false)
{
}

ETCachedTable::~ETCachedTable()
{
    DropCache();
}

void ETCachedTable::DropCache()
{
    m_cache.Attach(nullptr);
    m_sourceLeaf.Attach(nullptr);
    m_cacheRequests.clear();
    // The entries belong to the store's result set.
    while (0 < m_cachedColumns.GetColumnCount())
    {
        m_cachedColumns.RemoveColumn(static_cast<korva_uint16>(m_cachedColumns.GetColumnCount() - 1));
    }
    m_columnMap.clear();
    m_rowsSeen = 0;
    m_hasNoColumns = false;
    m_isComplete = false;
}

void ETCachedTable::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitCachedTable(this);
}

ETNodeType ETCachedTable::GetNodeType() const
{
    return ET_NT_CACHED_TABLE;
}

void ETCachedTable::Close()
{
    m_position = -1;
    m_isCachedOpen = false;
    if (m_isComplete)
    {
        ETTable::Close();
    }
    if (!CanReopenAfterClose())
    {
        // A new cache starts from the store's first row, so the store's cursor closes with it.
        if (!m_isComplete)
        {
            ETTable::Close();
        }
        DropCache();
    }
}

bool ETCachedTable::IsOpen() const
{
    return m_isCachedOpen;
}

void ETCachedTable::Reset()
{
    if (!m_isCaching)
    {
        ETTable::Reset();
        return;
    }
    SetHasRow(false);
    m_position = -1;
}

void ETCachedTable::Open(DSI::DSICursorType in_cursorType)
{
    m_isCachedOpen = true;
    // A leaf that is never read again gains nothing from a copy of its rows: it reads the store
    // directly, with the store's bookmarks (none when the store has none).
    if (!CanBeReset() && !CanReopenAfterClose())
    {
        m_isCaching = false;
    }
    else if (m_isComplete)
    {
        return;
    }
    ETTable::Open(in_cursorType);
    if (!m_isCaching || m_hasNoColumns || !m_cache.IsNull())
    {
        return;
    }
    DSI::IColumns* columns = GetColumns();
    for (korva_uint16 column = 0; column < columns->GetColumnCount(); ++column)
    {
        if (GetDataNeeded(column))
        {
            m_columnMap[column] = static_cast<korva_uint16>(m_columnMap.size());
            m_cachedColumns.AddColumn(columns->GetColumn(column));
        }
    }
    if (m_columnMap.empty())
    {
        m_hasNoColumns = true;
        return;
    }
    m_sourceLeaf.Attach(new ETTable(GetResultSetShared(), IsOuterJoin()));
    m_cacheRequests.resize(m_columnMap.size());
    ETRelationalRetriever::InitDataRequests(&m_cachedColumns, m_cacheRequests);
    m_cache.Attach(ETRelationalRetriever::CreateTable(&m_cachedColumns, m_sourceLeaf.Get(),
                                                      ET_CACHED_TABLE_BLOCK_SIZE,
                                                      ET_CACHED_TABLE_RESIDENT_BLOCKS, false));
    for (const std::pair<const korva_uint16, korva_uint16>& entry : m_columnMap)
    {
        if (m_cachedColumns.GetColumn(entry.second)->GetMetadata()->IsLOBType())
        {
            m_cache->SetMappedIndex(entry.second, entry.first);
        }
    }
}

bool ETCachedTable::IsOffsetSupported()
{
    return m_isCaching || ETTable::IsOffsetSupported();
}

bool ETCachedTable::DoMove(const ETMoveRequest& in_request)
{
    ++m_position;
    if (!m_isCaching)
    {
        return ETTable::DoMove(in_request);
    }
    if (m_hasNoColumns)
    {
        if (m_position < m_rowsSeen)
        {
            return true;
        }
        if (m_isComplete)
        {
            return false;
        }
    }
    else if (!m_cache.IsNull())
    {
        const bool hasRow =
            (0 == m_position) ? m_cache->Move(DSI::DSI_DIR_FIRST, 0) : m_cache->Move(DSI::DSI_DIR_NEXT, 1);
        SetHasRow(hasRow);
        if (hasRow || m_isComplete)
        {
            return hasRow;
        }
    }
    if (ETTable::DoMove(in_request))
    {
        CacheRow();
        return true;
    }
    m_isComplete = true;
    m_sourceLeaf.Attach(nullptr);
    m_cacheRequests.clear();
    return false;
}

void ETCachedTable::CacheRow()
{
    ++m_rowsSeen;
    if (m_hasNoColumns || m_cache.IsNull())
    {
        return;
    }
    m_cache->AppendRow(true);
    for (const std::pair<const korva_uint16, korva_uint16>& entry : m_columnMap)
    {
        ETDataRequest& request = m_cacheRequests[entry.second];
        request.GetSqlData()->SetNull(false);
        ETTable::RetrieveData(entry.first, request);
        ETRelationalRetriever::WriteCell(m_cache.Get(), entry.second, m_cachedColumns.GetColumn(entry.second),
                                         request.GetSqlData(), request.GetOffset());
    }
}

bool ETCachedTable::RetrieveData(korva_uint16 in_column, ETDataRequest& io_request)
{
    if (!m_isCaching || (IsOuterJoin() && !HasRow()))
    {
        return ETTable::RetrieveData(in_column, io_request);
    }
    std::map<korva_uint16, korva_uint16>::const_iterator mapped = m_columnMap.find(in_column);
    if ((m_columnMap.end() == mapped) || m_cache.IsNull())
    {
        PSThrow::InvalidOperation("RetrieveData", "ETree/ETCachedTable", __LINE__);
    }
    return m_cache->RetrieveData(mapped->second, io_request.GetSqlData(), io_request.GetOffset(),
                                 io_request.GetMaxSize());
}

korva_uint16 ETCachedTable::GetBookmarkSize()
{
    return m_isCaching ? sizeof(korva_int32) : ETTable::GetBookmarkSize();
}

void ETCachedTable::GetBookmark(unsigned char* out_bookmark)
{
    if (m_isCaching)
    {
        std::memcpy(out_bookmark, &m_position, sizeof(m_position));
        return;
    }
    ETTable::GetBookmark(out_bookmark);
}

bool ETCachedTable::GotoBookmark(const unsigned char* in_bookmark)
{
    if (!m_isCaching)
    {
        return ETTable::GotoBookmark(in_bookmark);
    }
    if (m_hasNoColumns)
    {
        return true;
    }
    std::memcpy(&m_position, in_bookmark, sizeof(m_position));
    if (m_cache.IsNull())
    {
        PSThrow::InvalidOperation("GotoBookmark", "ETree/ETCachedTable", __LINE__);
    }
    return m_cache->Move(DSI::DSI_DIR_ABSOLUTE, m_position);
}
} // namespace SQLEngine
} // namespace Korva
