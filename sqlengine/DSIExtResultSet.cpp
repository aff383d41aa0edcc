/*
 * Gives a result set default answers for its optional operations. Changing rows, using bookmarks,
 * creating, dropping or selecting an index, seeking and resolving columns all end in one helper
 * that throws, while the cell-marking, rowset-size and row-update calls do nothing. The only state
 * handled here is the index list, which is handed out by reference and freed by the destructor.
 */
#include "SQLEngine/DSIExtResultSet.h"

#include "SQLEngine/SEInvalidOperationException.h"
#include "sqlengine/DSIExtIndexMetadata.h"
#include "support/ErrorException.h"

#include <string>

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

namespace
{
// The line comes from the caller because __LINE__ written in here would report the same place for
// every operation. Being noreturn lets value-returning methods such as Seek end with this call and
// no return statement.
[[noreturn]] void Refuse(const char* in_operation, int in_line)
{
    throw SEInvalidOperationException(Support::SI_EK_INVALID_OPR,
                                      {korva_wstring(in_operation), korva_wstring("DSIExtResultSet"),
                                       korva_wstring(std::to_string(in_line).c_str())});
}
} // namespace

DSIExtResultSet::DSIExtResultSet() {}

DSIExtResultSet::~DSIExtResultSet()
{
    // The list owns its entries: whatever is added through GetIndexes must come from new, appear
    // once and not be deleted elsewhere.
    for (DSIExtIndexMetadata* index : m_indexes)
    {
        delete index;
    }
}

void DSIExtResultSet::MarkCell(korva_uint16) {}

DSI::DSIResultType DSIExtResultSet::GetResultType()
{
    return DSI::DSI_RESULT_SET;
}

void DSIExtResultSet::SetFetchRowsetSize(korva_uint32) {}

void DSIExtResultSet::AppendRow()
{
    Refuse("AppendRow", __LINE__);
}

void DSIExtResultSet::CreateIndex(const korva_wstring&, std::vector<DSIExtIndexColumn*>&,
                                  const korva_wstring&, bool)
{
    Refuse("CreateIndex", __LINE__);
}

void DSIExtResultSet::DeleteRow()
{
    Refuse("DeleteRow", __LINE__);
}

void DSIExtResultSet::DropIndex(DSIExtIndexMetadata*)
{
    Refuse("DropIndex", __LINE__);
}

void DSIExtResultSet::GetBookmark(unsigned char*)
{
    Refuse("GetBookmark", __LINE__);
}

korva_uint16 DSIExtResultSet::GetBookmarkSize()
{
    // Zero goes with GetBookmark and GotoBookmark throwing: there are no bookmark bytes to
    // reserve.
    return 0;
}

std::vector<DSIExtIndexMetadata*>& DSIExtResultSet::GetIndexes()
{
    return m_indexes;
}

bool DSIExtResultSet::GotoBookmark(const unsigned char*)
{
    Refuse("GotoBookmark", __LINE__);
}

bool DSIExtResultSet::IsOffsetSupported()
{
    return false;
}

void DSIExtResultSet::OnCancelRowUpdate() {}

void DSIExtResultSet::OnFinishRowUpdate() {}

void DSIExtResultSet::OnStartRowUpdate() {}

korva_int16 DSIExtResultSet::ResolveColumn(Support::SharedPtr<DSIExtResultSet>, korva_uint16)
{
    Refuse("ResolveColumn", __LINE__);
}

bool DSIExtResultSet::Seek(const DSIExtIndexKey&, DSIExtSeekType)
{
    Refuse("Seek", __LINE__);
}

void DSIExtResultSet::SetIndex(DSIExtIndexMetadata*)
{
    Refuse("SetIndex", __LINE__);
}

bool DSIExtResultSet::WriteData(korva_uint16, Support::SqlData*, korva_int32, bool)
{
    Refuse("WriteData", __LINE__);
}
} // namespace SQLEngine
} // namespace Korva
