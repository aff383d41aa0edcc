/*
 * Forwards reads, writes, bookmarks and row updates to one shared result set, adding little state
 * of its own. DoMove stores whether a row was found, and RetrieveData consults that for an outer
 * join: without a row it delivers NULL and leaves the result set alone. Open and Close keep a
 * separate open mark, which is what IsOpen reports. Open only sets the cursor type, and Close
 * closes the cursor while the result set object stays referenced.
 */
#include "sqlengine/ETree/Relational/ETTable.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/IColumns.h"
#include "dsi/Data/IResult.h"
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
const char* const ET_TABLE_SOURCE = "ETree/Relational/ETTable";
}

ETTable::ETTable(Support::SharedPtr<DSIExtResultSet> in_resultSet, bool in_isOuterJoin)
    : m_resultSet(in_resultSet), m_isOuterJoin(in_isOuterJoin), m_hasRow(false), m_isOpen(false)
{
    // Rejecting null here lets the other methods use m_resultSet without a check.
    if (m_resultSet.IsNull())
    {
        PSThrow::InvalidArgument(ET_TABLE_SOURCE, __LINE__);
    }
}

ETTable::~ETTable() {}

void ETTable::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitTable(this);
}

ETNodeType ETTable::GetNodeType() const
{
    return ET_NT_TABLE;
}

korva_uint32 ETTable::GetChildCount() const
{
    return 0;
}

ETNode* ETTable::GetChild(korva_uint32)
{
    PSThrow::InvalidOperation("GetChild", ET_TABLE_SOURCE, __LINE__);
}

Support::korva_wstring ETTable::GetLogString() const
{
    Support::korva_wstring catalog;
    Support::korva_wstring schema;
    Support::korva_wstring table;
    m_resultSet->GetCatalogName(catalog);
    m_resultSet->GetSchemaName(schema);
    m_resultSet->GetTableName(table);
    // With empty catalog and schema names and a table named T, the text is "ETTable: ..T".
    Support::korva_wstring text("ETTable: ");
    text += catalog;
    text += Support::korva_wstring(".");
    text += schema;
    text += Support::korva_wstring(".");
    text += table;
    return text;
}

void ETTable::Close()
{
    m_resultSet->CloseCursor();
    m_isOpen = false;
}

bool ETTable::IsOpen() const
{
    return m_isOpen;
}

void ETTable::Reset()
{
    m_resultSet->Reset();
    // The old row no longer counts after a restart, so an outer-join table reads NULLs again until
    // DoMove finds one.
    m_hasRow = false;
}

void ETTable::Open(DSI::DSICursorType in_cursorType)
{
    m_resultSet->SetCursorType(in_cursorType);
    m_isOpen = true;
}

ETTable* ETTable::GetAsTable()
{
    return this;
}

DSI::IColumn* ETTable::GetColumn(korva_uint16 in_column)
{
    return m_resultSet->GetSelectColumns()->GetColumn(in_column);
}

DSI::IColumns* ETTable::GetColumns()
{
    return m_resultSet->GetSelectColumns();
}

korva_uint16 ETTable::GetColumnCount() const
{
    return m_resultSet->GetSelectColumns()->GetColumnCount();
}

bool ETTable::GetDataNeeded(korva_uint16 in_column)
{
    return m_resultSet->GetDataNeeded(in_column);
}

korva_int32 ETTable::GetRowCount()
{
    const korva_uint32 count = m_resultSet->GetRowCount();
    // The result set marks an unknown count with a constant of its own, which is turned into -1
    // for callers of this tree.
    return (DSI::DSI_UNKNOWN_ROW_COUNT == count) ? -1 : static_cast<korva_int32>(count);
}

bool ETTable::IsOffsetSupported()
{
    return m_resultSet->IsOffsetSupported();
}

bool ETTable::RetrieveData(korva_uint16 in_column, ETDataRequest& io_request)
{
    // Both conditions are needed: a table outside an outer join passes the read on even without a
    // row, leaving the outcome to the result set.
    if (m_isOuterJoin && !m_hasRow)
    {
        // The result set does not see this request, so the column is checked here; with 3 columns,
        // 0 to 2 are accepted and 3 raises the error.
        if (in_column >= GetColumnCount())
        {
            PSThrow::InvalidArgument(ET_TABLE_SOURCE, __LINE__);
        }
        io_request.GetSqlData()->SetNull(true);
        // False means that nothing was truncated or left to fetch, as a NULL has no further
        // pieces.
        return false;
    }
    return m_resultSet->RetrieveData(in_column, io_request.GetSqlData(), io_request.GetOffset(),
                                     io_request.GetMaxSize());
}

void ETTable::AppendRow()
{
    m_resultSet->AppendRow();
}

void ETTable::DeleteRow()
{
    m_resultSet->DeleteRow();
}

bool ETTable::WriteData(korva_uint16 in_column, Support::SqlData* in_data, korva_int32 in_offset,
                        bool in_isDefault)
{
    return m_resultSet->WriteData(in_column, in_data, in_offset, in_isDefault);
}

korva_uint16 ETTable::GetBookmarkSize()
{
    return m_resultSet->GetBookmarkSize();
}

void ETTable::GetBookmark(unsigned char* out_bookmark)
{
    m_resultSet->GetBookmark(out_bookmark);
}

bool ETTable::GotoBookmark(const unsigned char* in_bookmark)
{
    return m_resultSet->GotoBookmark(in_bookmark);
}

void ETTable::OnStartRowUpdate()
{
    m_resultSet->OnStartRowUpdate();
}

void ETTable::OnFinishRowUpdate()
{
    m_resultSet->OnFinishRowUpdate();
}

void ETTable::OnCancelRowUpdate()
{
    m_resultSet->OnCancelRowUpdate();
}

bool ETTable::DoMove(const ETMoveRequest& in_request)
{
    // A move that finds nothing clears the mark, so an outer-join table whose match fails reads as
    // NULLs even if an earlier move had found a row.
    m_hasRow = m_resultSet->Move(in_request.m_moveType, in_request.m_offset);
    return m_hasRow;
}

} // namespace SQLEngine
} // namespace Korva
