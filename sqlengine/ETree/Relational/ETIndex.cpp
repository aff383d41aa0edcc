/*
 * Walks the index rows that fit a seek condition, putting off the first seek until the first move.
 * DoMove and outside callers share MoveToNextRow, and Reset goes through SeekAndReset, so the seek
 * state is kept in one place. A condition that can match nothing is remembered in m_hasNoRows
 * instead of being sent to the index. m_hasRow keeps the result of the last move, which decides
 * whether an outer join reads NULLs.
 */
#include "sqlengine/ETree/Relational/ETIndex.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/IColumns.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_INDEX_SOURCE = "ETree/Relational/ETIndex";
}

ETIndex::ETIndex(Support::AutoPtr<DSIExtIndex> in_index,
                 Support::AutoPtr<ETSeekConditionGenerator> in_generator, bool in_isOuterJoin)
    : m_isOpen(false), m_isSought(false), m_isOuterJoin(in_isOuterJoin), m_hasRow(false), m_hasNoRows(false),
      m_index(in_index), m_generator(in_generator)
{
    if (m_index.IsNull())
    {
        PSThrow::InvalidArgument(ET_INDEX_SOURCE, __LINE__);
    }
}

ETIndex::~ETIndex() {}

void ETIndex::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitIndex(this);
}

ETNodeType ETIndex::GetNodeType() const
{
    return ET_NT_INDEX;
}

Support::korva_wstring ETIndex::GetLogString() const
{
    return Support::korva_wstring("ETIndex");
}

korva_uint32 ETIndex::GetChildCount() const
{
    return m_generator.IsNull() ? 0 : 1;
}

ETNode* ETIndex::GetChild(korva_uint32 in_index)
{
    if ((0 != in_index) || m_generator.IsNull())
    {
        PSThrow::InvalidArgument(ET_INDEX_SOURCE, __LINE__);
    }
    return m_generator.Get();
}

void ETIndex::Open(DSI::DSICursorType in_cursorType)
{
    // DoMove can only go to the next row, so a cursor of another type is refused at once.
    if (DSI::DSI_FORWARD_ONLY != in_cursorType)
    {
        PSThrow::InvalidArgument(ET_INDEX_SOURCE, __LINE__);
    }
    if (!m_generator.IsNull())
    {
        m_generator->Open();
    }
    m_isOpen = true;
}

void ETIndex::Close()
{
    if (!m_generator.IsNull())
    {
        m_generator->Close();
    }
    m_isOpen = false;
    // The first move after another Open must seek again.
    m_isSought = false;
}

bool ETIndex::IsOpen() const
{
    return m_isOpen;
}

void ETIndex::Reset()
{
    // The caller of Reset gets no word on whether the rows changed; those who need it call
    // SeekAndReset.
    SeekAndReset();
}

DSI::IColumn* ETIndex::GetColumn(korva_uint16 in_column)
{
    if (in_column >= GetColumnCount())
    {
        PSThrow::InvalidArgument(ET_INDEX_SOURCE, __LINE__);
    }
    return m_index->GetColumns()->GetColumn(in_column);
}

DSI::IColumns* ETIndex::GetColumns()
{
    return m_index->GetColumns();
}

korva_uint16 ETIndex::GetColumnCount() const
{
    return m_index->GetColumns()->GetColumnCount();
}

bool ETIndex::GetDataNeeded(korva_uint16 in_column)
{
    return m_index->GetDataNeeded(in_column);
}

korva_int32 ETIndex::GetRowCount()
{
    return -1;
}

bool ETIndex::IsOffsetSupported()
{
    return false;
}

bool ETIndex::RetrieveData(korva_uint16 in_column, ETDataRequest& io_request)
{
    if (m_isOuterJoin && !m_hasRow)
    {
        // The index is not asked for anything on this path, so the column number has to be checked
        // here.
        if (in_column >= GetColumnCount())
        {
            PSThrow::InvalidArgument(ET_INDEX_SOURCE, __LINE__);
        }
        io_request.GetSqlData()->SetNull(true);
        // False says that no further piece of the value follows.
        return false;
    }
    return m_index->RetrieveData(in_column, io_request.GetSqlData(), io_request.GetOffset(),
                                 io_request.GetMaxSize());
}

bool ETIndex::Seek()
{
    // Without a generator the null condition stands for the whole index, which gives no different
    // rows from one seek to the next, hence false.
    if (m_generator.IsNull())
    {
        m_index->Seek(nullptr);
        return false;
    }
    switch (m_generator->GenerateSeekCondition())
    {
    case ET_SEEK_CONDITION_UNCHANGED:
        m_hasNoRows = false;
        m_index->RepeatSeek();
        return false;
    case ET_SEEK_CONDITION_NO_MATCH:
    {
        // No seek is issued: the index would be asked for a key its column cannot hold.
        const bool wasEmpty = m_hasNoRows;
        m_hasNoRows = true;
        // Rows differ only when the previous seek was not already empty: two such outer rows in a
        // row give true, then false.
        return !wasEmpty;
    }
    case ET_SEEK_CONDITION_CHANGED:
        // A later outer row whose values can match finds rows again.
        m_hasNoRows = false;
        m_index->Seek(&m_generator->GetGeneratedSeekCondition());
        return true;
    }
    // Reached only when the generator returns a value that none of the cases names.
    PSThrow::InvalidOperation("Seek", ET_INDEX_SOURCE, __LINE__);
}

bool ETIndex::MoveToNextRow()
{
    // The seek waits until here so that the generator reads its values at the first move, not at
    // Open. Its result is not needed, as there are no earlier rows to compare with.
    if (!m_isSought)
    {
        Seek();
        m_isSought = true;
    }
    // When nothing can match, the index is left alone, because it would still stand on the rows of
    // an earlier seek.
    m_hasRow = m_hasNoRows ? false : m_index->MoveToNextRow();
    return m_hasRow;
}

bool ETIndex::SeekAndReset()
{
    // Until the next move there is no current row, so an outer join reads NULL rather than the
    // previous outer row's match.
    m_hasRow = false;
    if (m_generator.IsNull())
    {
        // Before the first move there is no seek to repeat: that move reads the whole index.
        if (m_isSought)
        {
            m_index->RepeatSeek();
        }
        return false;
    }
    // The generator must be reset before Seek, which asks it for a condition from the values then
    // current.
    m_generator->Reset();
    return Seek();
}

bool ETIndex::DoMove(const ETMoveRequest& in_request)
{
    if (DSI::DSI_DIR_NEXT != in_request.m_moveType)
    {
        PSThrow::InvalidArgument(ET_INDEX_SOURCE, __LINE__);
    }
    return MoveToNextRow();
}
} // namespace SQLEngine
} // namespace Korva
