#include "sqlengine/ETree/Relational/ETJoin.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace SQLEngine
{
ETJoin::ETJoin(Support::AutoPtr<ETRelationalExpr> in_left, Support::AutoPtr<ETRelationalExpr> in_right)
    : ETBinaryRelationalExpr(in_left, in_right), m_bookmarkSizesKnown(false), m_leftBookmarkSize(-1),
      m_rightBookmarkSize(-1)
{
}

ETJoin::~ETJoin() {}

bool ETJoin::IsJoinExpr() const
{
    return true;
}

ETJoin* ETJoin::GetAsJoin()
{
    return this;
}

bool ETJoin::GetDataNeeded(korva_uint16 in_column)
{
    const korva_uint16 firstCount = m_left->GetColumnCount();
    if (in_column < firstCount)
    {
        return m_left->GetDataNeeded(in_column);
    }
    if (in_column < GetColumnCount())
    {
        return m_right->GetDataNeeded(static_cast<korva_uint16>(in_column - firstCount));
    }
    PSThrow::InvalidArgument("ETree/Relational/ETJoin", __LINE__);
}

void ETJoin::LearnBookmarkSizes()
{
    if (!m_bookmarkSizesKnown)
    {
        m_leftBookmarkSize = static_cast<korva_int16>(m_left->GetBookmarkSize());
        m_rightBookmarkSize = static_cast<korva_int16>(m_right->GetBookmarkSize());
        m_bookmarkSizesKnown = true;
    }
}

korva_uint16 ETJoin::GetBookmarkSize()
{
    LearnBookmarkSizes();
    if ((0 == m_leftBookmarkSize) || (0 == m_rightBookmarkSize))
    {
        return 0;
    }
    return static_cast<korva_uint16>(m_leftBookmarkSize + m_rightBookmarkSize);
}

void ETJoin::GetBookmark(unsigned char* out_bookmark)
{
    LearnBookmarkSizes();
    m_left->GetBookmark(out_bookmark);
    m_right->GetBookmark(out_bookmark + m_leftBookmarkSize);
}

bool ETJoin::GotoBookmark(const unsigned char* in_bookmark)
{
    LearnBookmarkSizes();
    if (!m_left->GotoBookmark(in_bookmark))
    {
        return false;
    }
    return m_right->GotoBookmark(in_bookmark + m_leftBookmarkSize);
}

bool ETJoin::IsOffsetSupported()
{
    return m_left->IsOffsetSupported() && m_right->IsOffsetSupported();
}

DSI::IColumn* ETJoin::GetSideColumn(korva_uint16 in_column, korva_uint16 in_firstCount)
{
    return (in_column < in_firstCount)
               ? m_left->GetColumn(in_column)
               : m_right->GetColumn(static_cast<korva_uint16>(in_column - in_firstCount));
}

bool ETJoin::RetrieveSide(korva_uint16 in_column, korva_uint16 in_firstCount, ETDataRequest& io_request)
{
    return (in_column < in_firstCount)
               ? m_left->RetrieveData(in_column, io_request)
               : m_right->RetrieveData(static_cast<korva_uint16>(in_column - in_firstCount), io_request);
}

bool ETJoin::RetrieveNull(ETDataRequest& io_request)
{
    io_request.GetSqlData()->SetNull(true);
    return false;
}

} // namespace SQLEngine
} // namespace Korva
