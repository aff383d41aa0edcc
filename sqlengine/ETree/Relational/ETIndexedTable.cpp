/*
 * Presents a result set as a table node whose single child is a bookmark source. It opens
 * forward-only, gives neither a row count nor offset support, and raises InvalidOperation for
 * Close, AppendRow and DoMove.
 */
#include "sqlengine/ETree/Relational/ETIndexedTable.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const INDEXED_TABLE_SOURCE = "ETree/Relational/ETIndexedTable";
}

ETIndexedTable::ETIndexedTable(Support::SharedPtr<DSIExtResultSet> in_resultSet,
                               Support::AutoPtr<ETBookmarkSource> in_source, bool in_isOuterJoin)
    : ETTable(in_resultSet, in_isOuterJoin), m_source(in_source)
{
    // A source is required: GetChildCount reports one child unconditionally, so GetChild(0) must
    // have a node to return.
    if (m_source.IsNull())
    {
        PSThrow::InvalidArgument(INDEXED_TABLE_SOURCE, __LINE__);
    }
}

ETIndexedTable::~ETIndexedTable() {}

void ETIndexedTable::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitIndexedTable(this);
}

ETNodeType ETIndexedTable::GetNodeType() const
{
    return ET_NT_INDEXED_TABLE;
}

Support::korva_wstring ETIndexedTable::GetLogString() const
{
    return Support::korva_wstring("ETIndexedTable");
}

korva_uint32 ETIndexedTable::GetChildCount() const
{
    return 1;
}

ETNode* ETIndexedTable::GetChild(korva_uint32 in_index)
{
    if (0 != in_index)
    {
        PSThrow::InvalidArgument(INDEXED_TABLE_SOURCE, __LINE__);
    }
    // The node keeps the source; the caller gets a plain pointer that is valid no longer than this
    // table holds it.
    return m_source.Get();
}

void ETIndexedTable::Open(DSI::DSICursorType in_cursorType)
{
    // Any other cursor type is refused before the base class is opened, so a failed call leaves
    // the base untouched.
    if (DSI::DSI_FORWARD_ONLY != in_cursorType)
    {
        PSThrow::InvalidArgument(INDEXED_TABLE_SOURCE, __LINE__);
    }
    ETTable::Open(DSI::DSI_FORWARD_ONLY);
}

void ETIndexedTable::Close()
{
    PSThrow::InvalidOperation("Close", INDEXED_TABLE_SOURCE, __LINE__);
}

void ETIndexedTable::AppendRow()
{
    PSThrow::InvalidOperation("AppendRow", INDEXED_TABLE_SOURCE, __LINE__);
}

korva_int32 ETIndexedTable::GetRowCount()
{
    // The same answer in every state, before and after Open.
    return -1;
}

bool ETIndexedTable::IsOffsetSupported()
{
    return false;
}

bool ETIndexedTable::DoMove(const ETMoveRequest&)
{
    // No path yields a value: each move request, whatever its kind, ends in this raise.
    PSThrow::InvalidOperation("DoMove", INDEXED_TABLE_SOURCE, __LINE__);
}
} // namespace SQLEngine
} // namespace Korva
