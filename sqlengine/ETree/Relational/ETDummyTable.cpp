/*
 * Yields a single row without columns, governed by one flag: DoMove takes the row and clears the
 * flag, and Open, Close and Reset each set it again. There is no other state, so a scan needs no
 * particular order of calls.
 */
#include "sqlengine/ETree/Relational/ETDummyTable.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_DUMMY_TABLE_SOURCE = "ETree/Relational/ETDummyTable";
}

ETDummyTable::ETDummyTable() : m_isRowAvailable(true) {}

ETDummyTable::~ETDummyTable() {}

void ETDummyTable::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitDummyTable(this);
}

ETNodeType ETDummyTable::GetNodeType() const
{
    return ET_NT_DUMMY_TABLE;
}

korva_uint32 ETDummyTable::GetChildCount() const
{
    return 0;
}

ETNode* ETDummyTable::GetChild(korva_uint32)
{
    PSThrow::InvalidOperation("GetChild", ET_DUMMY_TABLE_SOURCE, __LINE__);
}

Support::korva_wstring ETDummyTable::GetLogString() const
{
    return Support::korva_wstring("ETDummyTable");
}

// A closed and reopened table scans again: a correlated subquery without FROM is closed and opened
// for every outer row and must see its one row each time.
void ETDummyTable::Close()
{
    m_isRowAvailable = true;
}

// No open state is kept, so this holds even before Open and after Close.
bool ETDummyTable::IsOpen() const
{
    return true;
}

void ETDummyTable::Reset()
{
    m_isRowAvailable = true;
}

// Sets the flag too, so opening again without a Close in between still offers the row.
void ETDummyTable::Open(DSI::DSICursorType)
{
    m_isRowAvailable = true;
}

// Callers have to go by the column count of 0, since a null description comes back for whatever
// number is given.
DSI::IColumn* ETDummyTable::GetColumn(korva_uint16)
{
    return nullptr;
}

DSI::IColumns* ETDummyTable::GetColumns()
{
    return nullptr;
}

korva_uint16 ETDummyTable::GetColumnCount() const
{
    return 0;
}

bool ETDummyTable::GetDataNeeded(korva_uint16)
{
    return false;
}

korva_int32 ETDummyTable::GetRowCount()
{
    return 1;
}

bool ETDummyTable::IsOffsetSupported()
{
    return false;
}

// The false result says that no further piece of the value follows.
bool ETDummyTable::RetrieveData(korva_uint16, ETDataRequest& io_request)
{
    io_request.GetSqlData()->SetNull(true);
    return false;
}

korva_uint16 ETDummyTable::GetBookmarkSize()
{
    return 0;
}

void ETDummyTable::GetBookmark(unsigned char*)
{
    PSThrow::InvalidOperation("GetBookmark", ET_DUMMY_TABLE_SOURCE, __LINE__);
}

bool ETDummyTable::GotoBookmark(const unsigned char*)
{
    PSThrow::InvalidOperation("GotoBookmark", ET_DUMMY_TABLE_SOURCE, __LINE__);
}

// The request is ignored, direction included: the first move after the flag is set succeeds and
// later ones fail.
bool ETDummyTable::DoMove(const ETMoveRequest&)
{
    if (!m_isRowAvailable)
    {
        return false;
    }
    m_isRowAvailable = false;
    return true;
}

} // namespace SQLEngine
} // namespace Korva
