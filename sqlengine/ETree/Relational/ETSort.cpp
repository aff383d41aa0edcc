/*
 * Collects the operand's rows in a temporary table when opened and serves all later moves, reads
 * and bookmarks from that table. Open picks one of three ways to fill it: folding rows into groups
 * while reading, keeping just the first rows of a limited sort, or storing everything and then
 * sorting or grouping. The first two may decline, and they do so before rows are retrieved, so the
 * full way can still start from the beginning. Moves and data requests after that need the table
 * and raise without it.
 */
#include "sqlengine/ETree/Relational/ETSort.h"

#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Handles/DSIConnPropertyKey.h"
#include "dsi/RowStore/MemoryManager.h"
#include "dsi/RowStore/RowBlockProperties.h"
#include "dsi/RowStore/SwapManager.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/ETree/Relational/ETRelationalRetriever.h"
#include "sqlengine/Execution/ETRowStoreErrors.h"
#include "sqlengine/Execution/ETSortedTemporaryTable.h"
#include "sqlengine/Execution/ETTemporaryTableInfo.h"
#include "support/AttributeData.h"
#include "support/ScopeGuard.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <sqlext.h>

#include <algorithm>
#include <cstring>

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_SORT_SOURCE = "ETree/Relational/ETSort";

// Wide characters take two bytes in the sorted rows.
const korva_uint8 ET_SORT_BYTES_PER_WIDE_CHAR = 2;

// A table grouped by hashing keeps up to this share of the row store's budget resident.
const korva_uint64 GROUPING_BUDGET_SHARE = 4;

// The sort's columns and, after them, an INTEGER for the group number of a folded row.
class ColumnsWithGroup : public DSI::IColumns
{
public:
    explicit ColumnsWithGroup(DSI::IColumns* in_columns) : m_columns(in_columns)
    {
        Support::AutoPtr<Support::SqlTypeMetadata> type(
            Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
                SQL_INTEGER, false, Support::TDW_BUFFER_OWNED));
        Support::AutoPtr<DSI::DSIColumnMetadata> description(new DSI::DSIColumnMetadata());
        Support::SqlTypeMetadata* typePtr = type.Detach();
        m_group.reset(new DSI::DSIResultSetColumn(typePtr, description.Detach()));
    }

    DSI::IColumn* GetColumn(korva_uint16 in_column) override
    {
        // With three sort columns, indexes 0 to 2 go to the wrapped columns and 3 answers the
        // group number. The wrapped columns are borrowed and have to outlive this object.
        return (in_column < m_columns->GetColumnCount()) ? m_columns->GetColumn(in_column) : m_group.get();
    }

    korva_uint16 GetColumnCount() override
    {
        return static_cast<korva_uint16>(m_columns->GetColumnCount() + 1);
    }

    void LogColumns(Support::ILogger* in_log) override { m_columns->LogColumns(in_log); }

private:
    DSI::IColumns* m_columns;
    std::unique_ptr<DSI::IColumn> m_group;
};
} // namespace

ETGroupFolder::~ETGroupFolder() {}

// The cancel flag is kept by reference, so it has to outlive this node. Without a context, NULLs
// sort low and no custom comparison behaviour is used.
ETSort::ETSort(Support::AutoPtr<ETRelationalExpr> in_operand, Support::AutoPtr<DSI::IColumns> in_columns,
               const std::vector<SESortSpec>& in_sortSpecs, const std::atomic<bool>& in_isCanceled,
               DSIExtDataEngineContext* in_context, bool in_isOrderNeeded)
    : ETUnaryRelationalExpr(in_operand), m_columns(in_columns), m_sortSpecs(in_sortSpecs),
      m_isFirstMoveDone(false), m_isOrderNeeded(in_isOrderNeeded), m_rowLimit(ROW_LIMIT_NONE),
      m_isCanceled(in_isCanceled), m_provider(nullptr), m_nullCollation(ET_NC_LOW), m_folder(nullptr),
      m_isFolding(false), m_isFilling(false)
{
    if (m_columns.IsNull())
    {
        PSThrow::InvalidArgument(ET_SORT_SOURCE, __LINE__);
    }
    if (nullptr != in_context)
    {
        m_nullCollation = in_context->GetProperty(DSI::DSI_NULL_COLLATION)->GetUInt32Value();
        // The store's comparators order the rows as its WHERE compares them.
        m_provider = in_context->GetCustomBehaviorProvider();
    }
    SetCachesSubtree();
}

ETSort::~ETSort()
{
    // The table may read long values back through the operand: it goes first.
    m_table.Attach(nullptr);
    // Released after the table, which was built over these columns when rows were folded.
    m_tableColumns.reset();
}

void ETSort::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitSort(this);
}

ETNodeType ETSort::GetNodeType() const
{
    return ET_NT_SORT;
}

Support::korva_wstring ETSort::GetLogString() const
{
    return Support::korva_wstring("ETSort");
}

void ETSort::Close()
{
    m_operand->Close();
    m_table.Attach(nullptr);
    m_tableColumns.reset();
    ResetThisOnly();
}

bool ETSort::IsOpen() const
{
    return !m_table.IsNull();
}

// The filled table is not dropped here and the operand gets no call from this method, unlike in
// Close.
void ETSort::Reset()
{
    ResetThisOnly();
}

void ETSort::Open(DSI::DSICursorType in_cursorType)
{
    // Forward only is enough whatever cursor the caller wants: the operand is read through once,
    // and in_cursorType is applied to the table instead.
    m_operand->Open(DSI::DSI_FORWARD_ONLY);
    m_table.Attach(nullptr);
    m_tableColumns.reset();
    ResetThisOnly();
    // Folding gives up the order of the rows, so it is tried only when the caller needs equal rows
    // brought together and nothing more.
    if (!m_isOrderNeeded && m_isFolding && OpenFolded(in_cursorType))
    {
        return;
    }
    // Long values are copied whole: the operand cannot be moved back to a sorted row's bookmark.
    Support::AutoPtr<DSI::TemporaryTableInfo> info(
        new ETTemporaryTableInfo(m_columns.Get(), m_operand.Get(), true));
    // Grouping by hash needs every row resident; a sort merges its runs up to RESIDENT_BLOCKS at a
    // time, and more resident blocks only cost it fresh memory.
    const bool isHashed =
        !m_isOrderNeeded && ETSortedTemporaryTable::CanGroupByHash(m_sortSpecs, m_columns.Get(), m_provider);
    // OpenBounded may consume info even when it declines, but then it puts a fresh one in its
    // place, so the full table below can rely on having one. When it succeeds, no separate Sort
    // call follows the retrieval.
    if (m_isOrderNeeded && (ROW_LIMIT_NONE != m_rowLimit) && OpenBounded(info))
    {
        ETRelationalRetriever::RetrieveTop(m_columns.Get(), m_operand.Get(), m_table.Get(), m_isCanceled);
        m_table->SetCursorType(in_cursorType);
        return;
    }
    m_table.Attach(new ETSortedTemporaryTable(m_sortSpecs, info, m_operand.Get(), ET_SORT_BYTES_PER_WIDE_CHAR,
                                              BLOCK_SIZE, RESIDENT_BLOCKS, m_isCanceled, m_provider,
                                              m_nullCollation, isHashed ? GetGroupingResidentBlocks() : 0));
    ETRelationalRetriever::RetrieveAll(m_columns.Get(), m_operand.Get(), m_table.Get(), m_isCanceled);
    if (m_isOrderNeeded)
    {
        m_table->Sort();
    }
    else
    {
        m_table->Group();
    }
    m_table->SetCursorType(in_cursorType);
}

// Returns false when the keys cannot be hashed, the folder declines or the table refuses. A folder
// with a state size of zero, or no folder, means that rows are only reduced to their groups: no
// extra column is added and no callback runs.
bool ETSort::OpenFolded(DSI::DSICursorType in_cursorType)
{
    if (!ETSortedTemporaryTable::CanGroupByHash(m_sortSpecs, m_columns.Get(), m_provider) ||
        ((nullptr != m_folder) && !m_folder->CanFold()))
    {
        return false;
    }
    const korva_uint32 stateSize = (nullptr == m_folder) ? 0 : m_folder->GetFoldStateSize();
    DSI::IColumns* columns = m_columns.Get();
    if (0 != stateSize)
    {
        m_tableColumns.reset(new ColumnsWithGroup(columns));
        columns = m_tableColumns.get();
    }
    Support::AutoPtr<DSI::TemporaryTableInfo> info(new ETTemporaryTableInfo(columns, m_operand.Get(), true));
    m_table.Attach(new ETSortedTemporaryTable(m_sortSpecs, info, m_operand.Get(), ET_SORT_BYTES_PER_WIDE_CHAR,
                                              BLOCK_SIZE, RESIDENT_BLOCKS, m_isCanceled, m_provider,
                                              m_nullCollation, GetGroupingResidentBlocks()));
    // The second argument is the index of the added column: with three sort columns the group
    // number sits at index 3. On refusal the table goes before the columns it refers to.
    if (!m_table->BeginFold(stateSize, m_columns->GetColumnCount()))
    {
        m_table.Attach(nullptr);
        m_tableColumns.reset();
        return false;
    }
    std::function<void(korva_uint64, bool)> onFold;
    if (0 != stateSize)
    {
        // The state is looked up anew for each row by its group number, and the flag tells the
        // folder when a group starts and its state has no earlier rows.
        onFold = [this](korva_uint64 in_group, bool in_isFirst)
        { m_folder->FoldRow(m_table->GetFoldState(in_group), in_isFirst); };
    }
    {
        // While set, RetrieveData answers from the operand's current row, because the table does
        // not yet hold finished rows to read. The guard clears the flag on an exception too;
        // otherwise later reads would bypass the table.
        m_isFilling = true;
        Support::ScopeGuard fillingEnds([this]() { m_isFilling = false; });
        ETRelationalRetriever::RetrieveFolded(m_columns.Get(), m_operand.Get(), m_table.Get(), m_isCanceled,
                                              onFold);
    }
    m_table->Group();
    m_table->SetCursorType(in_cursorType);
    return true;
}

const char* ETSort::GetFoldState() const
{
    return m_table.IsNull() ? nullptr : m_table->GetCurrentFoldState();
}

bool ETSort::OpenBounded(Support::AutoPtr<DSI::TemporaryTableInfo>& io_info)
{
    if (0 == m_rowLimit)
    {
        return false;
    }
    // The rows and their offsets in one block, rounded up to whole blocks of the usual size; the
    // table never merges, and two resident blocks are the least its assistant takes.
    Support::AutoPtr<DSI::TemporaryTableInfo> probeInfo(
        new ETTemporaryTableInfo(m_columns.Get(), m_operand.Get(), true));
    // Built only to learn the row size of this layout; no rows go into it, and the real table
    // needs that size before it can choose its block size.
    ETSortedTemporaryTable probe(m_sortSpecs, probeInfo, m_operand.Get(), ET_SORT_BYTES_PER_WIDE_CHAR,
                                 BLOCK_SIZE, 2, m_isCanceled, m_provider, m_nullCollation);
    const DSI::RowBlockProperties& layout = probe.GetSwapManager()->GetLayout();
    const korva_uint64 budgetShare = DSI::MemoryManager::GetInstance()->GetMemoryLimit() / 8;
    const korva_uint64 limit = std::min<korva_uint64>(TOP_BLOCK_LIMIT, budgetShare);
    const korva_uint64 perRow = layout.m_rowSize + sizeof(korva_uint64);
    // Dividing instead of multiplying keeps a huge row limit from overflowing. With 100 bytes per
    // row and a limit of 1,000,000, a row limit of 9,999 goes on and 10,000 is refused, which
    // leaves room for one row more than asked for.
    if (m_rowLimit >= limit / perRow)
    {
        return false;
    }
    // Supposing 65,536-byte blocks and 100 bytes per row, ten rows need 11 * 100 + 65,536 = 66,636
    // bytes, rounded up to 131,072. Capping at the limit cannot cut into the rows, since the test
    // above ensured that row limit plus one rows fit in it.
    const korva_uint64 needed = (m_rowLimit + 1) * perRow + BLOCK_SIZE;
    const korva_uint64 blockSize =
        std::min<korva_uint64>(limit, (needed + BLOCK_SIZE - 1) / BLOCK_SIZE * BLOCK_SIZE);
    m_table.Attach(new ETSortedTemporaryTable(
        m_sortSpecs, io_info, m_operand.Get(), ET_SORT_BYTES_PER_WIDE_CHAR,
        static_cast<korva_uint32>(blockSize), 2, m_isCanceled, m_provider, m_nullCollation));
    if (!m_table->BeginTop(m_rowLimit))
    {
        m_table.Attach(nullptr);
        // The first info went to the table just dropped, so the caller gets a new one for its full
        // sort.
        io_info.Attach(new ETTemporaryTableInfo(m_columns.Get(), m_operand.Get(), true));
        return false;
    }
    return true;
}

// The share is a divisor, so 4 means a quarter. A budget of 64 MB with 64 KB blocks would give 16
// MB / 64 KB = 256 blocks; a small budget falls back to RESIDENT_BLOCKS.
korva_uint64 ETSort::GetGroupingResidentBlocks()
{
    const korva_uint64 budget = DSI::MemoryManager::GetInstance()->GetMemoryLimit();
    return std::max<korva_uint64>(RESIDENT_BLOCKS, budget / GROUPING_BUDGET_SHARE / BLOCK_SIZE);
}

DSI::IColumn* ETSort::GetColumn(korva_uint16 in_column)
{
    // Answers from the sort's own columns even after folding, so the added group number stays
    // hidden from the parent.
    return m_columns->GetColumn(in_column);
}

DSI::IColumns* ETSort::GetColumns()
{
    return m_columns.Get();
}

korva_uint16 ETSort::GetColumnCount() const
{
    return m_columns->GetColumnCount();
}

korva_int32 ETSort::GetRowCount()
{
    return m_table.IsNull() ? -1 : static_cast<korva_int32>(m_table->GetRowCount());
}

bool ETSort::IsOffsetSupported()
{
    return !m_table.IsNull();
}

bool ETSort::RetrieveData(korva_uint16 in_column, ETDataRequest& io_request)
{
    // The column index is passed on unchanged, so during filling the sort's columns have to be
    // numbered like the operand's.
    if (m_isFilling)
    {
        return m_operand->RetrieveData(in_column, io_request);
    }
    if (m_table.IsNull())
    {
        PSThrow::InvalidOperation("RetrieveData", ET_SORT_SOURCE, __LINE__);
    }
    return m_table->RetrieveData(in_column, io_request.GetSqlData(), io_request.GetOffset(),
                                 io_request.GetMaxSize());
}

korva_uint16 ETSort::GetBookmarkSize()
{
    return sizeof(korva_uint32);
}

void ETSort::GetBookmark(unsigned char* out_bookmark)
{
    if (m_table.IsNull())
    {
        PSThrow::InvalidOperation("GetBookmark", ET_SORT_SOURCE, __LINE__);
    }
    // A bookmark is the table's row number in four bytes, copied bytewise because the caller's
    // buffer need not be aligned. It refers to this filling of the table and means nothing after
    // another Open.
    const korva_uint32 row = m_table->GetCurrentRow();
    std::memcpy(out_bookmark, &row, sizeof(row));
}

bool ETSort::GotoBookmark(const unsigned char* in_bookmark)
{
    if (m_table.IsNull())
    {
        PSThrow::InvalidOperation("GotoBookmark", ET_SORT_SOURCE, __LINE__);
    }
    korva_int32 row = 0;
    std::memcpy(&row, in_bookmark, sizeof(row));
    return m_table->Move(DSI::DSI_DIR_ABSOLUTE, row);
}

bool ETSort::DoMove(const ETMoveRequest& in_request)
{
    if (m_isCanceled.load(std::memory_order_relaxed))
    {
        ThrowETOperationCanceled();
    }
    if (m_table.IsNull())
    {
        PSThrow::InvalidOperation("DoMove", ET_SORT_SOURCE, __LINE__);
    }
    // The first move goes to the first row whatever the request says; from the second one on, the
    // request's direction and offset are used.
    if (!m_isFirstMoveDone)
    {
        m_isFirstMoveDone = true;
        return m_table->Move(DSI::DSI_DIR_FIRST, 0);
    }
    return m_table->Move(in_request.m_moveType, in_request.m_offset);
}
} // namespace SQLEngine
} // namespace Korva
