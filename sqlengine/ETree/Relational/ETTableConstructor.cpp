/*
 * Serves one row whose cells are the expressions of a value list. Control runs Open, then Move
 * (which lands in DoMove), then RetrieveData, which hands the column number straight to the list
 * as the position of the value. The only state of its own is m_isRowDelivered, which DoMove sets
 * and which Reset and Close clear, so the row can be offered again afterwards.
 */
#include "sqlengine/ETree/Relational/ETTableConstructor.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_TABLE_CONSTRUCTOR_SOURCE = "ETree/Relational/ETTableConstructor";
}

ETTableConstructor::ETTableConstructor(Support::AutoPtr<ETValueList> in_values)
    : ETUnaryExprT(in_values), m_isRowDelivered(false)
{
}

ETTableConstructor::~ETTableConstructor() {}

void ETTableConstructor::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitTableConstructor(this);
}

ETNodeType ETTableConstructor::GetNodeType() const
{
    return ET_NT_TABLE_CONSTRUCTOR;
}

Support::korva_wstring ETTableConstructor::GetLogString() const
{
    return Support::korva_wstring("ETTableConstructor");
}

void ETTableConstructor::Close()
{
    m_operand->Close();
    m_isRowDelivered = false;
}

bool ETTableConstructor::IsOpen() const
{
    // One closed value is enough to answer false. With no values the loop body does not run and
    // the answer is true.
    const korva_uint32 count = m_operand->GetChildCount();
    for (korva_uint32 index = 0; index < count; ++index)
    {
        if (!m_operand->IsOpen(static_cast<korva_int16>(index)))
        {
            return false;
        }
    }
    return true;
}

void ETTableConstructor::Reset()
{
    m_operand->Reset();
    m_isRowDelivered = false;
}

// The cursor type is ignored, and m_isRowDelivered is left as it is: opening alone does not offer
// a delivered row again, only Close or Reset does.
void ETTableConstructor::Open(DSI::DSICursorType)
{
    m_operand->Open();
}

korva_uint16 ETTableConstructor::GetColumnCount() const
{
    return static_cast<korva_uint16>(m_operand->GetChildCount());
}

korva_int32 ETTableConstructor::GetRowCount()
{
    return 1;
}

bool ETTableConstructor::IsOffsetSupported()
{
    return false;
}

bool ETTableConstructor::RetrieveData(korva_uint16 in_column, ETDataRequest& io_request)
{
    return m_operand->RetrieveData(in_column, io_request);
}

korva_uint16 ETTableConstructor::GetBookmarkSize()
{
    return 0;
}

void ETTableConstructor::GetBookmark(unsigned char*)
{
    PSThrow::InvalidOperation("GetBookmark", ET_TABLE_CONSTRUCTOR_SOURCE, __LINE__);
}

bool ETTableConstructor::GotoBookmark(const unsigned char*)
{
    PSThrow::InvalidOperation("GotoBookmark", ET_TABLE_CONSTRUCTOR_SOURCE, __LINE__);
}

// The request is not looked at: the first move in any direction lands on the row, and each later
// one reports no row until the flag is cleared.
bool ETTableConstructor::DoMove(const ETMoveRequest&)
{
    if (m_isRowDelivered)
    {
        return false;
    }
    m_isRowDelivered = true;
    return true;
}

} // namespace SQLEngine
} // namespace Korva
