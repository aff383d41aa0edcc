/*
 * Reads two operands one after the other through a single switch, m_isReadingLeft. DoMove turns it
 * off when the left operand has no further row, RetrieveData and GetBookmark follow it to the side
 * that holds the current row, and Open and Reset turn it back on. Both operands are opened
 * together, so the right one is ready when the switch falls.
 */
#include "sqlengine/ETree/Relational/ETUnionAll.h"

#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
ETUnionAll::ETUnionAll(Support::AutoPtr<ETRelationalExpr> in_left,
                       Support::AutoPtr<ETRelationalExpr> in_right)
    : ETBinaryRelationalExpr(in_left, in_right), m_isReadingLeft(true)
{
}

ETUnionAll::~ETUnionAll() {}

void ETUnionAll::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitUnionAll(this);
}

ETNodeType ETUnionAll::GetNodeType() const
{
    return ET_NT_UNION_ALL;
}

Support::korva_wstring ETUnionAll::GetLogString() const
{
    return Support::korva_wstring("ETUnionAll");
}

void ETUnionAll::Close()
{
    m_left->Close();
    m_right->Close();
}

bool ETUnionAll::IsOpen() const
{
    return m_left->IsOpen() && m_right->IsOpen();
}

void ETUnionAll::Reset()
{
    m_left->Reset();
    m_right->Reset();
    m_isReadingLeft = true;
}

void ETUnionAll::Open(DSI::DSICursorType in_cursorType)
{
    m_left->Open(in_cursorType);
    m_right->Open(in_cursorType);
    m_isReadingLeft = true;
}

korva_uint16 ETUnionAll::GetColumnCount() const
{
    // The left operand speaks for both, as the two have the same shape.
    return m_left->GetColumnCount();
}

bool ETUnionAll::GetDataNeeded(korva_uint16 in_column)
{
    return m_left->GetDataNeeded(in_column);
}

korva_int32 ETUnionAll::GetRowCount()
{
    const korva_int32 left = m_left->GetRowCount();
    const korva_int32 right = m_right->GetRowCount();
    // A sum with one unknown part would be wrong, so one negative count makes the whole count
    // unknown.
    if ((left < 0) || (right < 0))
    {
        return -1;
    }
    return left + right;
}

bool ETUnionAll::IsOffsetSupported()
{
    return m_left->IsOffsetSupported() && m_right->IsOffsetSupported();
}

bool ETUnionAll::RetrieveData(korva_uint16 in_column, ETDataRequest& io_request)
{
    return m_isReadingLeft ? m_left->RetrieveData(in_column, io_request)
                           : m_right->RetrieveData(in_column, io_request);
}

korva_uint16 ETUnionAll::GetBookmarkSize()
{
    const korva_uint16 left = m_left->GetBookmarkSize();
    const korva_uint16 right = m_right->GetBookmarkSize();
    // Callers get one buffer size for both sides: 8 and 8 give 8, while 8 and 4 give 0.
    return ((0 == left) || (left != right)) ? 0 : left;
}

void ETUnionAll::GetBookmark(unsigned char* out_bookmark)
{
    if (m_isReadingLeft)
    {
        m_left->GetBookmark(out_bookmark);
        // The set keeps the address of the buffer, not its bytes. GotoBookmark therefore
        // recognises a left bookmark only when it is handed the same buffer, not a copy of it.
        m_leftBookmarks.insert(out_bookmark);
        return;
    }
    m_right->GetBookmark(out_bookmark);
}

bool ETUnionAll::GotoBookmark(const unsigned char* in_bookmark)
{
    auto found = m_leftBookmarks.find(in_bookmark);
    if (m_leftBookmarks.end() != found)
    {
        m_leftBookmarks.erase(found);
        return m_left->GotoBookmark(in_bookmark);
    }
    return m_right->GotoBookmark(in_bookmark);
}

bool ETUnionAll::DoMove(const ETMoveRequest& in_request)
{
    if (m_isReadingLeft)
    {
        if (m_left->Move(in_request))
        {
            return true;
        }
        // The same call goes on to the right operand, so the change of side is not seen as a
        // missing row. With 2 rows on the left, the third NEXT fails there and returns the first
        // row of the right; an empty left operand is passed over on the first move.
        m_isReadingLeft = false;
    }
    return m_right->Move(in_request);
}
} // namespace SQLEngine
} // namespace Korva
