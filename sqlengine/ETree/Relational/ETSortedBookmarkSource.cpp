/*
 * Collects the bookmarks of an unsorted source into a one-column row store, sorts that store and
 * hands the bookmarks out again in order. Open, and Reset when the source reports a change, drain
 * the source through RetrieveAndSort; MoveNext then reads from the sorted store alone. The
 * bookmark handed to the base class points into the row block held in m_block. That block
 * therefore stays held while its bookmark is current, and is given back before the store is
 * emptied, replaced or destroyed.
 */
#include "sqlengine/ETree/Relational/ETSortedBookmarkSource.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/RowStore/MemoryManager.h"
#include "dsi/RowStore/RowBlock.h"
#include "dsi/RowStore/SwapManager.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/Execution/ETKeySet.h"
#include "sqlengine/Execution/ETMSSwapAssistant.h"
#include "sqlengine/Execution/ETMergeSort.h"
#include "sqlengine/Execution/ETRowComparator.h"
#include "sqlengine/IBookmarkComparator.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <sqlext.h>

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_SORTED_BOOKMARK_SOURCE = "ETree/Relational/ETSortedBookmarkSource";
// The row store: 64 MiB blocks, at most 256 resident under the default memory strategy, merged
// with a fan-in of 256.
const korva_uint32 ET_SORTED_BOOKMARK_BLOCK_SIZE = 67108864;
// An upper bound passed to ChooseRowBlockCount: 256 blocks of 64 MiB come to 16 GiB.
const korva_uint64 ET_SORTED_BOOKMARK_RESIDENT_BLOCKS = 256;
const korva_uint32 ET_SORTED_BOOKMARK_FAN_IN = 256;
const korva_uint32 ET_SORTED_BOOKMARK_INLINE_LONG_DATA = 256;
const korva_uint8 ET_SORTED_BOOKMARK_BYTES_PER_WIDE_CHAR = 4;

// A null or already sorted source raises "InvalidArgument".
ETBookmarkSource* CheckUnsortedBookmarkSource(ETBookmarkSource* in_source)
{
    if ((nullptr == in_source) || in_source->IsSorted())
    {
        PSThrow::InvalidArgument(ET_SORTED_BOOKMARK_SOURCE, __LINE__);
    }
    return in_source;
}
} // namespace

// The base class is initialised before m_source, so the check and the comparator lookup run while
// in_source still holds the source. A null or sorted source raises its error before its comparator
// is asked for.
ETSortedBookmarkSource::ETSortedBookmarkSource(Support::AutoPtr<ETBookmarkSource> in_source,
                                               const std::atomic<bool>& in_cancel)
    : ETBookmarkSource(GetBookmarkComparatorHelper(CheckUnsortedBookmarkSource(in_source.Get()))),
      m_source(in_source), m_cancel(in_cancel), m_columns(new DSI::DSIResultSetColumns()), m_block(nullptr),
      m_isBeforeFirst(true), m_bookmarkSize(GetBookmarkComparator()->GetBookmarkSize()), m_bookmarkOffset(0),
      m_currentRow(0)
{
    Support::AutoPtr<Support::SqlTypeMetadata> type(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            SQL_BINARY, false, Support::TDW_BUFFER_OWNED));
    // The length is the comparator's bookmark size, set on both the type and the description:
    // 4-byte bookmarks give a binary column of length 4.
    type->SetLengthOrIntervalPrecision(m_bookmarkSize);
    Support::AutoPtr<DSI::DSIColumnMetadata> description(new DSI::DSIColumnMetadata());
    description->m_columnLength = m_bookmarkSize;
    Support::SqlTypeMetadata* typePtr = type.Detach();
    m_columns->AddColumn(new DSI::DSIResultSetColumn(typePtr, description.Detach()));
    m_rows.reset(
        new DSI::SwapManager(ET_SORTED_BOOKMARK_BLOCK_SIZE, m_columns.get(), nullptr,
                             ET_SORTED_BOOKMARK_INLINE_LONG_DATA, ET_SORTED_BOOKMARK_BYTES_PER_WIDE_CHAR,
                             new ETMSSwapAssistant(DSI::MemoryManager::GetInstance()->ChooseRowBlockCount(
                                 ET_SORTED_BOOKMARK_RESIDENT_BLOCKS))));
    // The offset comes from the row store's layout, so the key set can only be built once the
    // store exists.
    m_bookmarkOffset = m_rows->GetColumnOffset(0);
    m_keySet.reset(new ETKeySet(GetBookmarkComparator(), m_bookmarkOffset));
}

ETSortedBookmarkSource::~ETSortedBookmarkSource()
{
    ReleaseBlock();
}

void ETSortedBookmarkSource::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitSortedBookmarkSource(this);
}

ETNodeType ETSortedBookmarkSource::GetNodeType() const
{
    return ET_NT_SORTED_BOOKMARK_SOURCE;
}

Support::korva_wstring ETSortedBookmarkSource::GetLogString() const
{
    return Support::korva_wstring("ETSortedBookmarkSource");
}

korva_uint32 ETSortedBookmarkSource::GetChildCount() const
{
    return 1;
}

ETNode* ETSortedBookmarkSource::GetChild(korva_uint32 in_index)
{
    if (0 != in_index)
    {
        PSThrow::InvalidArgument(ET_SORTED_BOOKMARK_SOURCE, __LINE__);
    }
    return m_source.Get();
}

void ETSortedBookmarkSource::ReleaseBlock()
{
    // Clearing m_block makes a second call harmless, which matters because Reset releases the
    // block and RetrieveAndSort then releases again.
    if ((nullptr != m_block) && (nullptr != m_rows))
    {
        m_rows->MarkFinishRetrieving(m_block);
    }
    m_block = nullptr;
}

// Reads the source from wherever it stands to its end, so callers open or reset it first. An empty
// source leaves an empty store, and the first MoveNext then returns false.
void ETSortedBookmarkSource::RetrieveAndSort()
{
    ReleaseBlock();
    // Drops the rows of an earlier run, which would otherwise be replayed together with the new
    // ones.
    m_rows->Reset();
    while (m_source->MoveNext())
    {
        const unsigned char* bookmark = m_source->GetBookmark();
        DSI::RowBlock* block = m_rows->AppendRow();
        block->WriteData(0, bookmark, m_bookmarkSize, 0);
    }
    m_rows->MarkFinishAppending();
    ETRowComparator comparator(m_keySet.get());
    ETMergeSort sort(ET_SORTED_BOOKMARK_FAN_IN, comparator);
    DSI::SwapManager* sorted = sort.Sort(m_rows.get(), m_cancel);
    // The sort may hand back the store it was given, in which case m_rows simply keeps it. For a
    // different store, m_rows has to let go of the old one first, or it would be deleted twice.
    if (sorted != m_rows.get())
    {
        // The sort deletes the unsorted store when it goes.
        m_rows.release();
        m_rows.reset(sorted);
    }
}

void ETSortedBookmarkSource::Open()
{
    m_source->Open();
    RetrieveAndSort();
    m_isBeforeFirst = true;
    SetCurrentBookmark(nullptr);
}

void ETSortedBookmarkSource::Close()
{
    m_source->Close();
    ReleaseBlock();
    m_rows->Reset();
    SetCurrentBookmark(nullptr);
}

bool ETSortedBookmarkSource::IsSorted() const
{
    return true;
}

// When the source reports no change, the sorted rows stay and only the position goes back, so
// neither reading nor sorting is repeated. The current bookmark is cleared in both cases because
// it pointed into the block just released.
bool ETSortedBookmarkSource::Reset()
{
    ReleaseBlock();
    const bool changed = m_source->Reset();
    if (changed)
    {
        RetrieveAndSort();
    }
    m_isBeforeFirst = true;
    SetCurrentBookmark(nullptr);
    return changed;
}

bool ETSortedBookmarkSource::MoveNext()
{
    if (m_isBeforeFirst)
    {
        m_isBeforeFirst = false;
        m_currentRow = 0;
    }
    else
    {
        ++m_currentRow;
    }
    // With three rows, the calls visit rows 0, 1 and 2; the fourth makes m_currentRow 3, clears
    // the bookmark and returns false.
    if (m_currentRow >= m_rows->GetRowCount())
    {
        SetCurrentBookmark(nullptr);
        return false;
    }
    m_rows->MoveToRow(m_block, m_currentRow);
    const char* cell = m_block->GetCell(0);
    const bool isVariable = m_rows->GetLayout().m_columns[0].m_isVariable;
    // The first byte of a cell is its null mark: 0 gives a null bookmark, though the move still
    // returns true. Otherwise the value starts after a header whose size depends on whether the
    // column is stored as variable or fixed.
    SetCurrentBookmark((0 == cell[0]) ? nullptr
                                      : reinterpret_cast<const unsigned char*>(
                                            cell + (isVariable ? DSI::RowBlockProperties::VARIABLE_HEADER
                                                               : DSI::RowBlockProperties::FIXED_HEADER)));
    return true;
}
} // namespace SQLEngine
} // namespace Korva
